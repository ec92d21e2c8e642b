/*
 * Builds the control-source and function menus as item lists and shows them at a screen position.
 * The control-source list comes ready made from ControlSourceMenus, while the function list is
 * joined from the constant tables below. Both pop-ups pass NothingChosen as the result for a
 * closed menu, so a caller must test for it before applying the value.
 */
#include "program/Layer_Module_Menus.h"

#include "program/ControlSourceMenus.h"

namespace {

using Menu_Module::MenuItem;
using Menu_Module::Choice;
using Group = Menu_Module::ChoiceGroup;

constexpr Choice FunctionHead[] = {{"NONE", 0}};
constexpr Choice Warp[] = {
    {"Warp 1 (a,b)", 35}, {"Warp 2 (a,b)", 36}, {"Warp 3 (a,b)", 37}, {"Warp 4 (a,b)", 38}, {"Warp 8 (a,b)", 39},
};
constexpr Choice Ramp[] = {
    {"Ramp(f = a + b)", 47},  {"Ramp(f = a - b)", 48},    {"Ramp(f = (a + b) / 2)", 49}, {"Ramp(f = a * b)", 50},
    {"Ramp(f = -a + b)", 51}, {"Ramp(f = a * 10^b)", 52}, {"Ramp(f =(a + b)/4)", 53},
};
constexpr Choice Sample[] = {{"Sample B on A", 61}, {"Sample B on ~A", 62}};
constexpr Choice Track[] = {{"Track B While A", 63}, {"Track B While ~A", 69}};
constexpr Choice Diode[] = {
    {"diode(a - b)", 64},       {"diode(a - b + .5)", 65},  {"diode(a - b - .5)", 66},
    {"diode(a - b + .25)", 67}, {"diode(a - b - .25)", 68},
};
// The numbers of all the tables end up in one result, so they must differ across groups too: Track
// holds 63 and 69, Diode the 64 to 68 between them.
constexpr Group FunctionGroups[] = {
    {"Warp", Warp}, {"Ramp", Ramp}, {"Sample", Sample}, {"Track", Track}, {"Diode", Diode},
};
// Picking "Max(a,b)" gives 19. Rows stand in display order, not number order (41 follows 58), so a
// row may move but must keep its number.
constexpr Choice FunctionTail[] = {
    {"a + b", 1},             {"a - b", 2},            {"(a + b) /2", 3},       {"a / 2 + b", 4},
    {"a / 4 + b / 2", 5},     {"(a + 2b) / 3", 6},     {"a * b", 9},            {"-a * b", 10},
    {"a * 10^b", 13},         {"|a + b|", 16},         {"|a - b|", 17},         {"Min(a,b)", 18},
    {"Max(a,b)", 19},         {"Quantize b to a", 20}, {"LowPass (f=a,b)", 22}, {"HiPass (f=a,b)", 23},
    {"b/(1 - a)", 25},        {"a(b - y)", 27},        {"(a + b)^2", 29},       {"Sin (a + b)", 31},
    {"Cos (a + b)", 32},      {"Tri (a,b)", 33},       {"a(y + b)", 54},        {"ay + b", 55},
    {"(a + 1)y+b", 56},       {"y + a(y + b)", 57},    {"a|y| + b", 58},        {"a AND b", 41},
    {"a OR b", 42},           {"b > a", 43},           {"a * (1-b)", 70},
};

} // namespace

namespace Layer_Module {

QList<MenuItem> AltControlItems(bool globalOnly)
{
    return ControlSourceMenus::SourceItems(ControlSourceMenus::SourceMenu::Layer, globalOnly);
}

int PopMenuAltContol(int x, int y, bool globalOnly)
{
    return Menu_Module::ShowItems(AltControlItems(globalOnly), x, y, NothingChosen);
}

QList<MenuItem> FunControlItems()
{
    using Menu_Module::GroupsOf;
    using Menu_Module::ItemsOf;
    return ItemsOf(FunctionHead) + GroupsOf(FunctionGroups) + ItemsOf(FunctionTail);
}

// 999 must stay free of function numbers, or that choice would read as a closed menu; the highest
// here is 70.
int PopMenuFunContol(int x, int y) { return Menu_Module::ShowItems(FunControlItems(), x, y, NothingChosen); }

} // namespace Layer_Module
