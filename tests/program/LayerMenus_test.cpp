// The control-source and function menus: what each entry gives back, which
// entries the global-only list leaves out, and the numbers each menu offers.
#include "program/Layer_Module_Menus.h"

#include "support/MenuCaptions.h"
#include "support/ScriptedSeams.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace {

using Menu_Module::MenuItem;

// Every number the menu offers, groups opened in place.
QList<int> codesOf(const QList<MenuItem>& items)
{
    QList<int> codes;
    for (const MenuItem& item : items) {
        if (item.submenu.isEmpty())
            codes << item.code;
        else
            codes << codesOf(item.submenu);
    }
    return codes;
}

QList<MenuItem> without(const QList<MenuItem>& items, const std::set<int>& codes)
{
    QList<MenuItem> kept;
    for (MenuItem item : items) {
        if (!item.submenu.isEmpty())
            item.submenu = without(item.submenu, codes);
        else if (codes.count(item.code))
            continue;
        kept << item;
    }
    return kept;
}

struct MenuClick {
    QStringList path;   // captions clicked through; none closes the menu
    int expected;
};

TEST(ControlSourceMenu, AnEntryGivesItsSourceNumberAndClosingGives999)
{
    const struct {
        bool globalOnly;
        MenuClick click;
    } cases[] = {
        {false, {{}, 999}},
        {true, {{}, 999}},
        {false, {{"OFF"}, 0}},
        {true, {{"OFF"}, 0}},
        {false, {{"ON"}, 127}},
        {false, {{"-ON"}, 128}},
        {false, {{"RT9 KNOBS", "KNOB DELAY"}, 27}},
        {false, {{"RT9 KNOBS", "KNOB REVERB"}, 28}},
        {false, {{"MIDI", "MIDI 27"}, 27}},
        {true, {{"MIDI", "MIDI 28"}, 28}},
        {false, {{"PEDAL", "Soft Pedal + MW"}, 255}},
        {false, {{"PEDAL", "Frez Pedal"}, 69}},
        {false, {{"WHEEL", "MPrs+MW"}, 253}},
        {false, {{"WHEEL", "PB Rate"}, 124}},
        {false, {{"CLOCK", "~BCkl4"}, 50}},
        {true, {{"CLOCK", "~ Bckl"}, 59}},
        {false, {{"KEY / NOTE", "Key Num"}, 98}},
        {true, {{"KEY / NOTE", "G Hi Key"}, 132}},
        {true, {{"VELOCITY", "G Attack Velocity"}, 130}},
        {false, {{"ENVELOPE", "ASR 1"}, 110}},
        {true, {{"ENVELOPE", "AMP ENV"}, 120}},
        {true, {{"G Phase 2"}, 61}},
        {false, {{"Roll Off"}, 252}},
        {false, {{"RT9 KNOBS"}, 999}},   // a group only opens its submenu
        {true, {{"FUNCTIONS"}, 999}},
    };
    for (const auto& c : cases) {
        AnsweringMenu menu;
        menu.path = c.click.path;
        EXPECT_EQ(Layer_Module::PopMenuAltContol(40, 50, c.globalOnly), c.click.expected)
            << c.click.path.join(" > ").toStdString() << (c.globalOnly ? " (global only)" : "");
        EXPECT_EQ(menu.shown, Layer_Module::AltControlItems(c.globalOnly));
    }
}

TEST(ControlSourceMenu, GlobalOnlyLeavesOutThePerVoiceSourcesAndKeepsEveryGroup)
{
    const QList<MenuItem> full = Layer_Module::AltControlItems(false);
    const QList<MenuItem> global = Layer_Module::AltControlItems(true);
    EXPECT_EQ(captions(full),
              QStringList({"OFF", "ON", "-ON", "RT9 KNOBS", "SWITCHES", "WHEEL", "PEDAL", "GEN. PURP. CONTROLS",
                           "KEY / NOTE", "CONTROLLERS", "VELOCITY", "PRESSURE", "RANDOM", "ENVELOPE", "LFO",
                           "FUNCTIONS", "CLOCK", "MIDI", "G Phase 1", "G Phase 2", "V Trig 1", "V Trig 2",
                           "Atk State", "Roll Off"}));

    // The per-voice numbers appear nowhere else in the menu, so the global
    // list is the full one without them, in the same order.
    const std::set<int> perVoice{96,  97,  98,  99,  100, 101, 102, 103, 104, 105, 106, 107, 108,
                                 109, 110, 112, 114, 115, 118, 121, 122, 123, 124, 125, 126, 252};
    EXPECT_EQ(global, without(full, perVoice));
    for (const int code : codesOf(global))
        EXPECT_EQ(perVoice.count(code), 0u) << code;

    EXPECT_EQ(captions(submenuOf(global, "KEY / NOTE")), QStringList({"G Key Num", "G Low Key", "G Hi Key"}));
    EXPECT_EQ(captions(submenuOf(global, "LFO")), QStringList({"LFO 2"}));
    EXPECT_EQ(captions(submenuOf(global, "FUNCTIONS")), QStringList({"FUN 2", "FUN 4"}));
    EXPECT_EQ(global.last().caption, "G Phase 2");
    for (const MenuItem& item : global)
        if (item.code == 0 && item.caption != "OFF")
            EXPECT_FALSE(item.submenu.isEmpty()) << item.caption.toStdString();
}

TEST(ControlSourceMenu, TheMidiGroupOffersTheControllersByNumber)
{
    const QList<MenuItem> midi = submenuOf(Layer_Module::AltControlItems(true), "MIDI");
    EXPECT_EQ(captions(midi),
              QStringList({"MIDI 3",  "MIDI 9",  "MIDI 12", "MIDI 13", "MIDI 14", "MIDI 15", "MIDI 20", "MIDI 21",
                           "MIDI 22", "MIDI 23", "MIDI 24", "MIDI 25", "MIDI 26", "MIDI 27", "MIDI 28", "MIDI 29",
                           "MIDI 30", "MIDI 31", "MIDI 70", "MIDI 71", "MIDI 72", "MIDI 73", "MIDI 74", "MIDI 75",
                           "MIDI 76", "MIDI 77", "MIDI 78", "MIDI 79", "MIDI 84", "MIDI 85", "MIDI 86", "MIDI 87",
                           "MIDI 88", "MIDI 89", "MIDI 90", "MIDI 92", "MIDI 93", "MIDI 94", "MIDI 95"}));
    for (const MenuItem& item : midi)
        EXPECT_EQ(QStringLiteral("MIDI ") + QString::number(item.code), item.caption);
}

TEST(FunctionMenu, AnEntryGivesItsOperationAndClosingGives999)
{
    const MenuClick cases[] = {
        {{}, 999},
        {{"NONE"}, 0},
        {{"Diode", "diode(a - b)"}, 64},
        {{"Diode", "diode(a - b - .25)"}, 68},
        {{"a(y + b)"}, 54},
        {{"Track", "Track B While ~A"}, 69},
        {{"a * (1-b)"}, 70},
        {{"|a + b|"}, 16},
        {{"a|y| + b"}, 58},
        {{"(a + b) /2"}, 3},
        {{"Ramp", "Ramp(f =(a + b)/4)"}, 53},
        {{"Warp", "Warp 8 (a,b)"}, 39},
        {{"Sample", "Sample B on ~A"}, 62},
        {{"Diode"}, 999},
    };
    for (const MenuClick& c : cases) {
        AnsweringMenu menu;
        menu.path = c.path;
        EXPECT_EQ(Layer_Module::PopMenuFunContol(40, 50), c.expected) << c.path.join(" > ").toStdString();
        EXPECT_EQ(menu.shown, Layer_Module::FunControlItems());
    }
}

TEST(FunctionMenu, OffersEachOperationOnceAndNoOther)
{
    const QList<MenuItem> items = Layer_Module::FunControlItems();
    EXPECT_EQ(captions(items).mid(0, 7), QStringList({"NONE", "Warp", "Ramp", "Sample", "Track", "Diode", "a + b"}));
    QList<int> codes = codesOf(items);
    std::sort(codes.begin(), codes.end());
    EXPECT_EQ(codes, QList<int>({0,  1,  2,  3,  4,  5,  6,  9,  10, 13, 16, 17, 18, 19, 20, 22, 23, 25,
                                 27, 29, 31, 32, 33, 35, 36, 37, 38, 39, 41, 42, 43, 47, 48, 49, 50, 51,
                                 52, 53, 54, 55, 56, 57, 58, 61, 62, 63, 64, 65, 66, 67, 68, 69, 70}));
}

TEST(ValueMenus, ATestAnswersWithANumber)
{
    AnsweringMenu menu;
    menu.code = 98;
    EXPECT_EQ(Layer_Module::PopMenuAltContol(0, 0, false), 98);
    EXPECT_EQ(Layer_Module::PopMenuAltContol(0, 0, true), 999);   // not offered in the global list
    menu.code = 0;
    EXPECT_EQ(Layer_Module::PopMenuFunContol(0, 0), 0);
    menu.code = 7;
    EXPECT_EQ(Layer_Module::PopMenuFunContol(0, 0), 999);
}

} // namespace
