#include "program/Layer_Module_Menus.h"

#include <span>

namespace {

using Menu_Module::MenuItem;

struct Choice {
    const char* caption;
    int code;
    bool perVoice = false;   // a source of each voice, which the global-only list leaves out
};

struct Group {
    const char* caption;
    std::span<const Choice> choices;
};

QList<MenuItem> itemsOf(std::span<const Choice> choices, bool globalOnly)
{
    QList<MenuItem> items;
    for (const Choice& choice : choices)
        if (!(globalOnly && choice.perVoice))
            items.append({QString::fromLatin1(choice.caption), choice.code});
    return items;
}

QList<MenuItem> groupsOf(std::span<const Group> groups, bool globalOnly)
{
    QList<MenuItem> items;
    for (const Group& group : groups)
        items.append({QString::fromLatin1(group.caption), 0, true, itemsOf(group.choices, globalOnly)});
    return items;
}

// The menu's texts are its own: several differ from the value texts under
// which a control shows the same number, irregular spellings included.
constexpr Choice SourceHead[] = {{"OFF", 0}, {"ON", 127}, {"-ON", 128}};
constexpr Choice Knobs[] = {
    {"KNOB FILTER 1", 12}, {"KNOB FILTER 2", 13}, {"KNOB ATTACK", 22}, {"KNOB RELEASE", 23},
    {"KNOB FX 1", 25},     {"KNOB FX 2", 26},     {"KNOB DELAY", 27},  {"KNOB REVERB", 28},
};
constexpr Choice Switches[] = {{"Variation SW", 29}};
constexpr Choice Wheel[] = {
    {"Mod Wheel", 1}, {"Pitch Wheel", 35}, {"MPrs+MW", 253}, {"PB Rate", 124, true}, {"Bi-Mw1", 36}, {"Abs Pw1", 37},
};
constexpr Choice Pedal[] = {{"Frez Pedal", 69}, {"Sos Pedal", 66}, {"Soft Pedal", 67}, {"Soft Pedal + MW", 255}};
constexpr Choice GeneralPurpose[] = {
    {"Control A", 16}, {"Control B", 17}, {"Control C", 18}, {"Control D", 19},
    {"Control E", 80}, {"Control F", 81}, {"Control G", 82}, {"Control H", 83},
};
constexpr Choice KeyNote[] = {
    {"Key St", 97, true}, {"Key Num", 98, true}, {"B Key Num", 99, true}, {"G Key Num", 129},
    {"G Low Key", 131},   {"G Hi Key", 132},     {"Note St", 96, true},
};
constexpr Choice Controllers[] = {
    {"Breath", 2},       {"Foot", 4},        {"Port Time", 5},      {"Data", 6},           {"Volume", 7},
    {"Balance", 8},      {"Pan", 10},        {"Expression", 11},    {"Sustain", 64},       {"Port Switch", 65},
    {"Legato Switch", 68}, {"FX Depth", 91}, {"Channel St", 32},    {"Volume Ctl", 43},    {"Balance Ctl", 44},
    {"Pan Ctl", 45},     {"Channel Cnt", 46}, {"Data+MPr", 117},
};
constexpr Choice Velocity[] = {
    {"G Attack Velocity", 130},       {"Attack Velocity", 100, true}, {"Inv Attack Velocity", 101, true},
    {"Release Velocity", 104, true}, {"B-A Velocity", 105, true},
};
constexpr Choice Pressure[] = {{"M Pressure", 33}, {"BM Pressure", 34}, {"P Pressure", 102, true}, {"BP Pressure", 103, true}};
constexpr Choice Random[] = {{"G Rand 1", 62}, {"G Rand 2", 63}, {"Rand V1", 108, true}, {"Rand V2", 109, true}};
constexpr Choice Envelope[] = {
    {"ASR 1", 110, true}, {"ASR 2", 111},          {"AMP ENV", 120},           {"ENV 2", 121, true},
    {"ENV 3", 122, true}, {"Loop St", 123, true}, {"Release State", 126, true},
};
constexpr Choice Lfo[] = {{"LFO 1", 114, true}, {"LFO 1 PH", 115, true}, {"LFO 2", 116}};
constexpr Choice Functions[] = {{"FUN 1", 112, true}, {"FUN 2", 113}, {"FUN 3", 118, true}, {"FUN 4", 119}};
constexpr Choice Clock[] = {
    {"Tempo", 55},  {"A Clk4", 47},  {"~AClk4", 48},  {"BClk4", 49},   {"~BCkl4", 50},  {"A CLk2", 51}, {"~A Ckl2", 52},
    {"BCkl2", 53},  {"~BCkl2", 54}, {"AClock", 56},  {"~A Clk", 57},  {"BClock", 58},  {"~ Bckl", 59},
};
constexpr Group SourceGroups[] = {
    {"RT9 KNOBS", Knobs},       {"SWITCHES", Switches},     {"WHEEL", Wheel},           {"PEDAL", Pedal},
    {"GEN. PURP. CONTROLS", GeneralPurpose}, {"KEY / NOTE", KeyNote}, {"CONTROLLERS", Controllers},
    {"VELOCITY", Velocity},     {"PRESSURE", Pressure},     {"RANDOM", Random},         {"ENVELOPE", Envelope},
    {"LFO", Lfo},               {"FUNCTIONS", Functions},   {"CLOCK", Clock},
};
// The MIDI controllers that have no role of their own on the keyboard, plus
// the knob and switch controllers 12, 13 and 22 to 31 once more by number.
constexpr struct {
    int first, last;
} MidiControllers[] = {{3, 3}, {9, 9}, {12, 15}, {20, 31}, {70, 79}, {84, 90}, {92, 95}};
constexpr Choice SourceTail[] = {
    {"G Phase 1", 60},           {"G Phase 2", 61},          {"V Trig 1", 106, true},
    {"V Trig 2", 107, true},     {"Atk State", 125, true},   {"Roll Off", 252, true},
};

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
constexpr Group FunctionGroups[] = {
    {"Warp", Warp}, {"Ramp", Ramp}, {"Sample", Sample}, {"Track", Track}, {"Diode", Diode},
};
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
    QList<MenuItem> midi;
    for (const auto& range : MidiControllers)
        for (int n = range.first; n <= range.last; ++n)
            midi.append({QStringLiteral("MIDI ") + QString::number(n), n});
    return itemsOf(SourceHead, globalOnly) + groupsOf(SourceGroups, globalOnly)
        + QList<MenuItem>{{QStringLiteral("MIDI"), 0, true, midi}} + itemsOf(SourceTail, globalOnly);
}

int PopMenuAltContol(int x, int y, bool globalOnly)
{
    return Menu_Module::ShowItems(AltControlItems(globalOnly), x, y, NothingChosen);
}

QList<MenuItem> FunControlItems()
{
    return itemsOf(FunctionHead, false) + groupsOf(FunctionGroups, false) + itemsOf(FunctionTail, false);
}

int PopMenuFunContol(int x, int y) { return Menu_Module::ShowItems(FunControlItems(), x, y, NothingChosen); }

} // namespace Layer_Module
