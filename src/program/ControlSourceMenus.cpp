/*
 * Builds the control source menu from constant tables, filtered twice: by the kind of menu and, on
 * request, down to sources that are not per voice. The result runs from the head entries through
 * the captioned groups and the numbered MIDI controllers to the tail entries. The same filter
 * serves the top level and the groups' contents, so a source is added or moved by editing a table
 * alone.
 */
#include "program/ControlSourceMenus.h"

#include <span>

namespace {

using ControlSourceMenus::SourceMenu;
using Menu_Module::MenuItem;

// Which menus an entry or a group stands in.
enum In { Both, LayerOnly, EffectsOnly };

// One selectable source. The last two fields have defaults, so a plain entry needs only caption
// and code; an entry bound to one menu must spell out perVoice too, as {"-ON", 128, false,
// LayerOnly} does.
struct Choice {
    const char* caption;
    // Not unique across the tables: 110 is "ASR 1" in the layer menu and "FX ASR 1" in the effects
    // menu, and 12 is both "KNOB FILTER 1" and "MIDI 12". A caption therefore can't be looked up
    // from the code alone.
    int code;
    bool perVoice = false; // a source of each voice, which the global-only list leaves out
    In in = Both;
};

struct Group {
    const char* caption;
    // Only a view of one of the tables below, which are constants and so outlive it. Two groups
    // may share a table, as the two switch groups do.
    std::span<const Choice> choices;
    In in = Both;
};

bool standsIn(In in, SourceMenu menu)
{
    // For an entry bound to one menu, the two comparisons must agree: EffectsOnly in the effects
    // menu gives false == false, so it stands; LayerOnly there gives true == false, so it doesn't.
    // This relies on there being just two menus, as anything but Layer counts as effects.
    return in == Both || (in == LayerOnly) == (menu == SourceMenu::Layer);
}

// Keeps table order, which is the order shown. The result may be empty if the filters reject
// everything.
QList<MenuItem> itemsOf(std::span<const Choice> choices, SourceMenu menu, bool globalOnly)
{
    QList<MenuItem> items;
    for (const Choice& choice : choices)
        if (standsIn(choice.in, menu) && !(globalOnly && choice.perVoice))
            items.append({QString::fromLatin1(choice.caption), choice.code});
    return items;
}

// The menu's texts are its own: several differ from the value texts under
// which a control shows the same number, irregular spellings included. In the
// effects menu the chain's own envelopes, functions and LFOs carry "FX ", and
// take numbers of their own (38 to 42) besides the layer's.
constexpr Choice SourceHead[] = {{"OFF", 0}, {"ON", 127}, {"-ON", 128, false, LayerOnly}};
constexpr Choice Knobs[] = {
    {"KNOB FILTER 1", 12}, {"KNOB FILTER 2", 13}, {"KNOB ATTACK", 22}, {"KNOB RELEASE", 23},
    {"KNOB FX 1", 25},     {"KNOB FX 2", 26},     {"KNOB DELAY", 27},  {"KNOB REVERB", 28},
};
// The layer menu gets only "Variation SW" from this table; the effects menu gets all five.
constexpr Choice Switches[] = {
    {"Variation SW", 29},         {"Zone 1 Switch", 71, false, EffectsOnly}, {"Zone 2 Switch", 72, false, EffectsOnly},
    {"Zone 3 Switch", 73, false, EffectsOnly}, {"Zone 4 Switch", 79, false, EffectsOnly},
};
constexpr Choice Wheel[] = {
    {"Mod Wheel", 1}, {"Pitch Wheel", 35}, {"MPrs+MW", 253}, {"PB Rate", 124, true}, {"Bi-Mw1", 36}, {"Abs Pw1", 37},
    {"Data + Mpr", 41, false, EffectsOnly},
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
// Number 117 stands here twice under different captions, one for each menu, so a menu shows it
// once.
constexpr Choice Controllers[] = {
    {"Breath", 2},       {"Foot", 4},        {"Port Time", 5},      {"Data", 6},           {"Volume", 7},
    {"Balance", 8},      {"Pan", 10},        {"Expression", 11},    {"Sustain", 64},       {"Port Switch", 65},
    {"Legato Switch", 68}, {"FX Depth", 91}, {"Channel St", 32},    {"Volume Ctl", 43},    {"Balance Ctl", 44},
    {"Pan Ctl", 45},     {"Channel Cnt", 46}, {"Data+MPr", 117, false, LayerOnly}, {"Data+MP", 117, false, EffectsOnly},
};
constexpr Choice Velocity[] = {
    {"G Attack Velocity", 130},       {"Attack Velocity", 100, true}, {"Inv Attack Velocity", 101, true},
    {"Release Velocity", 104, true}, {"B-A Velocity", 105, true},
};
constexpr Choice Pressure[] = {{"M Pressure", 33}, {"BM Pressure", 34}, {"P Pressure", 102, true}, {"BP Pressure", 103, true}};
constexpr Choice Random[] = {{"G Rand 1", 62}, {"G Rand 2", 63}, {"Rand V1", 108, true}, {"Rand V2", 109, true}};
// "ASR 1" is per voice but "FX ASR 1" is not, though both send 110: a global-only list drops it
// from the layer menu and keeps it in the effects menu. LFO 1 and functions 1 and 3 are split the
// same way.
constexpr Choice Envelope[] = {
    {"ASR 1", 110, true, LayerOnly}, {"FX ASR 1", 110, false, EffectsOnly}, {"ASR 2", 111},
    {"FX ASR 2", 38, false, EffectsOnly}, {"AMP ENV", 120}, {"ENV 2", 121, true}, {"ENV 3", 122, true},
    {"Loop St", 123, true}, {"Release State", 126, true},
};
constexpr Choice Lfo[] = {
    {"LFO 1", 114, true, LayerOnly},     {"FX LFO 1", 114, false, EffectsOnly},
    {"LFO 1 PH", 115, true, LayerOnly}, {"FX LFO 1 PH", 115, false, EffectsOnly},
    {"LFO 2", 116},                      {"FX LFO 2", 40, false, EffectsOnly},
};
constexpr Choice Functions[] = {
    {"FUN 1", 112, true, LayerOnly}, {"FX FUN 1", 112, false, EffectsOnly}, {"FUN 2", 113},
    {"FUN 3", 118, true, LayerOnly}, {"FX FUN 3", 118, false, EffectsOnly}, {"FUN 4", 119},
    {"FX FUN 2", 39, false, EffectsOnly}, {"FX FUN 4", 42, false, EffectsOnly},
};
constexpr Choice Clock[] = {
    {"Tempo", 55},  {"A Clk4", 47},  {"~AClk4", 48},  {"BClk4", 49},   {"~BCkl4", 50},  {"A CLk2", 51}, {"~A Ckl2", 52},
    {"BCkl2", 53},  {"~BCkl2", 54}, {"AClock", 56},  {"~A Clk", 57},  {"BClock", 58},  {"~ Bckl", 59},
};
// Menu order. The switches are listed twice because their caption differs between the menus; the
// two marks exclude each other, so one of them appears.
constexpr Group SourceGroups[] = {
    {"RT9 KNOBS", Knobs},
    {"SWITCHES", Switches, LayerOnly},
    {"RT9 SWITCHES", Switches, EffectsOnly},
    {"WHEEL", Wheel},
    {"PEDAL", Pedal},
    {"GEN. PURP. CONTROLS", GeneralPurpose},
    {"KEY / NOTE", KeyNote},
    {"CONTROLLERS", Controllers},
    {"VELOCITY", Velocity},
    {"PRESSURE", Pressure},
    {"RANDOM", Random},
    {"ENVELOPE", Envelope},
    {"LFO", Lfo},
    {"FUNCTIONS", Functions},
    {"CLOCK", Clock},
};
// The MIDI controllers that have no role of their own on the keyboard, plus
// the knob and switch controllers 12, 13 and 22 to 31 once more by number.
constexpr struct {
    // Both ends are included; a single controller has the same number twice.
    int first, last;
} MidiControllers[] = {{3, 3}, {9, 9}, {12, 15}, {20, 31}, {70, 79}, {84, 90}, {92, 95}};
// These stand at the top level after the MIDI group. With global only, just the two phases, 60 and
// 61, are left.
constexpr Choice SourceTail[] = {
    {"G Phase 1", 60},           {"G Phase 2", 61},          {"V Trig 1", 106, true},
    {"V Trig 2", 107, true},     {"Atk State", 125, true},   {"Roll Off", 252, true},
};

} // namespace

namespace ControlSourceMenus {

QList<MenuItem> SourceItems(SourceMenu menu, bool globalOnly)
{
    QList<MenuItem> items = itemsOf(SourceHead, menu, globalOnly);
    // The group is tested for the menu only, not for its remaining items, so its position doesn't
    // depend on globalOnly.
    for (const Group& group : SourceGroups)
        if (standsIn(group.in, menu))
            items.append({QString::fromLatin1(group.caption), 0, true, itemsOf(group.choices, menu, globalOnly)});
    // Neither the menu nor globalOnly filters this group; the range {12, 15}, for example, gives
    // "MIDI 12" to "MIDI 15" with codes 12 to 15.
    QList<MenuItem> midi;
    for (const auto& range : MidiControllers)
        for (int n = range.first; n <= range.last; ++n)
            midi.append({QStringLiteral("MIDI ") + QString::number(n), n});
    items.append({QStringLiteral("MIDI"), 0, true, midi});
    return items + itemsOf(SourceTail, menu, globalOnly);
}

} // namespace ControlSourceMenus
