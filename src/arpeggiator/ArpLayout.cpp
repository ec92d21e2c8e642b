/*
 * Gives each arpeggiator control its place and decides from the values in Arp_Module::ARP_VAL
 * which ones the panel shows. Placing comes first and leaves only Mode visible; UpdateARP then
 * picks one of three mode layouts, and ApplySwitches redoes just the part that a single edit
 * touches. Both paths share the same show helpers, so an edit and a full layout end in the same
 * picture. Nothing here stores a value: changes reach the panel only through the callbacks in
 * Panel, so ARP_VAL must hold the new value before either is called.
 */
#include "arpeggiator/ArpLayout.h"

#include "arpeggiator/ArpParameters.h"
#include "arpeggiator/Arp_Module.h"
#include "controls/ParameterFamily.h"
#include "controls/QvSVirPRGCont.h"

namespace ArpLayout {

namespace {

using namespace ArpParameters;

// One row per control; id is both the parameter id and the index into the controls vector.
struct Placement {
    int id;
    int left;
    int top;
    int width;
    int kind;
    int valueLabWidth;
    bool bevel;
    int sliderSize;
};

// Rows lie 28 apart, so a height of 24 leaves a gap of 4 between them.
constexpr int ControlHeight = 24;
constexpr int EditorColour = 1;
constexpr int AlignRight = 1;
// Left of the panel: the key-zone ends carry values but are never drawn.
constexpr int OffPanel = -815;

// Several entries share a place on purpose: ShiftMode with NumberSteps at top 90, ShiftAmount with
// ShiftPattern at 118, FixedVelocity with VelocityPattern at 174, Duration with DurationPattern at
// 230. The layouts must leave at most one of each pair visible, or they draw over each other.
constexpr Placement BothFamilies[] = {
    {State, 90, 2, 50, ControlKind::Led, 86, false, 0},
    {Mode, 390, 2, 140, ControlKind::ValueBox, 100, false, 0},
    {Latch, 40, 62, 184, ControlKind::ValueBox, 100, false, 0},
    {ShiftMode, 40, 90, 184, ControlKind::ValueBox, 100, true, 198},
    {NumberSteps, 40, 90, 336, ControlKind::HorizontalSlider, 50, true, 198},
    {ShiftAmount, 40, 118, 336, ControlKind::HorizontalSlider, 50, true, 198},
    {ShiftPattern, 40, 118, 248, ControlKind::ValueBox, 164, false, 0},
    {Velocity, 40, 146, 184, ControlKind::ValueBox, 100, false, 0},
    {FixedVelocity, 40, 174, 336, ControlKind::HorizontalSlider, 50, true, 198},
    {VelocityPattern, 40, 174, 248, ControlKind::ValueBox, 164, false, 0},
    {DurationMode, 40, 202, 184, ControlKind::ValueBox, 100, true, 198},
    {Duration, 40, 230, 336, ControlKind::HorizontalSlider, 50, true, 198},
    {DurationPattern, 40, 230, 248, ControlKind::ValueBox, 164, false, 0},
    {KeyZoneLow, OffPanel, 96, 54, ControlKind::DragBox, 50, true, 0},
    {KeyZoneHigh, OffPanel, 119, 54, ControlKind::DragBox, 50, true, 0},
};

// LimitOption to PlayOrder stand again in ZoneOnly, 56 higher (118 becomes 62), so a change to
// their size or spacing belongs in both tables.
constexpr Placement ProgramOnly[] = {
    {Tempo, 460, 62, 336, ControlKind::HorizontalSlider, 66, true, 198},
    {Fraction, 460, 90, 336, ControlKind::HorizontalSlider, 50, true, 198},
    {LimitOption, 460, 118, 184, ControlKind::ValueBox, 100, false, 0},
    {Beats, 460, 146, 336, ControlKind::HorizontalSlider, 50, true, 198},
    {ShiftLimit, 460, 174, 336, ControlKind::HorizontalSlider, 50, true, 198},
    {PlayOrder, 460, 202, 184, ControlKind::ValueBox, 100, false, 0},
};

// Without "Tempo" and "Fraction" the right column moves up two rows, and
// "Sync Type" takes the row above it.
constexpr Placement ZoneOnly[] = {
    {SyncType, 460, 34, 184, ControlKind::ValueBox, 100, false, 0},
    {LimitOption, 460, 62, 184, ControlKind::ValueBox, 100, false, 0},
    {Beats, 460, 90, 336, ControlKind::HorizontalSlider, 50, true, 198},
    {ShiftLimit, 460, 118, 336, ControlKind::HorizontalSlider, 50, true, 198},
    {PlayOrder, 460, 146, 184, ControlKind::ValueBox, 100, false, 0},
};

template <std::size_t N>
void place(std::vector<QvSVirPRGCont>& controls, const Placement (&table)[N])
{
    // at() throws when the vector is too short for an id, so the parameters must be defined before
    // they are placed.
    for (const Placement& p : table) {
        QvSVirPRGCont& control = controls.at(std::size_t(p.id));
        control.InitBounds(p.left, p.top, p.width, ControlHeight, p.id == Mode, EditorColour);
        control.InitApear(p.kind, p.valueLabWidth, AlignRight, p.bevel, true, p.sliderSize);
    }
}

int value(int id) { return Arp_Module::ARP_VAL[std::size_t(id)]; }
// Every family other than Multi is laid out as a program.
bool isZone(int family) { return family == ParameterFamily::Multi; }

// The callbacks are called unchecked; an empty std::function would throw, so a Panel needs all
// three set.
void show(const Panel& panel, std::initializer_list<int> ids, bool visible)
{
    for (int id : ids)
        panel.Par_SetVisibleS(id, visible);
}

void redrawAll(const Panel& panel, int family)
{
    for (int id : CntP(family))
        panel.Par_SetValueS(id);
}

void showKeyRange(const Panel& panel) { panel.KeyRange(true, value(KeyZoneLow), value(KeyZoneHigh)); }

// "Tempo" 19 reads "System": no fraction of a tempo the keyboard takes
// from elsewhere.
void showTempo(const Panel& panel)
{
    panel.Par_SetVisibleS(Tempo, true);
    panel.Par_SetVisibleS(Fraction, value(Tempo) > 19);
}

// A program's tempo, or a zone's sync type.
void showFamilyRow(const Panel& panel, int family)
{
    // SyncType has no place for a program and Tempo has none for a zone, so each family must show
    // only its own.
    if (isZone(family))
        panel.Par_SetVisibleS(SyncType, true);
    else
        showTempo(panel);
}

// While the shift follows a pattern the play order has no say.
void showShift(const Panel& panel)
{
    switch (value(ShiftMode)) {
    case 0:
        show(panel, {ShiftAmount}, true);
        show(panel, {ShiftPattern}, false);
        show(panel, {PlayOrder}, true);
        break;
    case 1:
        show(panel, {ShiftAmount}, false);
        show(panel, {ShiftPattern}, true);
        show(panel, {PlayOrder}, false);
        break;
    // Any other value leaves all three controls as they were.
    default:
        break;
    }
}

void showVelocity(const Panel& panel)
{
    constexpr int FixedVelocityMode = 5;
    constexpr int PatternVelocityMode = 6;
    // Both lines run for every value, so at most one control stays: 5 shows FixedVelocity, 6 shows
    // VelocityPattern, and a value such as 0 hides both.
    show(panel, {FixedVelocity}, value(Velocity) == FixedVelocityMode);
    show(panel, {VelocityPattern}, value(Velocity) == PatternVelocityMode);
}

void showDuration(const Panel& panel)
{
    switch (value(DurationMode)) {
    case 0:
        show(panel, {Duration}, true);
        show(panel, {DurationPattern}, false);
        break;
    case 1:
        show(panel, {Duration}, false);
        show(panel, {DurationPattern}, true);
        break;
    default:
        break;
    }
}

} // namespace

// Must follow Initialize_QVSPRG_ini_Arp, which replaces every control with a fresh one and so
// wipes out any placement made before it.
void Initialize_QVSPRG_IF_Arp(std::vector<QvSVirPRGCont>& controls, int family)
{
    place(controls, BothFamilies);
    if (isZone(family))
        place(controls, ZoneOnly);
    else
        place(controls, ProgramOnly);
}

std::vector<int> CntP(int family)
{
    std::vector<int> ids;
    // Relies on Beats to State being the unbroken ids 1 to 16; a new id in that range joins the
    // list by itself.
    for (int id = Beats; id <= State; ++id)
        ids.push_back(id);
    if (!isZone(family))
        ids.insert(ids.end(), {Tempo, Fraction});
    ids.insert(ids.end(), {Velocity, FixedVelocity, VelocityPattern});
    if (isZone(family))
        ids.push_back(SyncType);
    return ids;
}

bool UpdateARP(const Panel& panel, int family)
{
    switch (value(Mode)) {
    case ModeOff:
        Mode_0(panel, family);
        return true;
    case ModeClassic:
        Mode_1(panel, family);
        return true;
    case ModeStepSequencer:
        Mode_2(panel, family);
        return true;
    default:
        return false;
    }
}

void Mode_0(const Panel& panel, int family)
{
    // The range still goes along, though hidden, because the callback takes it in either case.
    panel.KeyRange(false, value(KeyZoneLow), value(KeyZoneHigh));
    // Everything but Mode is hidden; Mode stays so that the user can leave "Off" again.
    show(panel,
         {Beats, Duration, DurationMode, DurationPattern, KeyZoneLow, KeyZoneHigh, Latch, LimitOption, NumberSteps,
          PlayOrder, ShiftAmount, ShiftLimit, ShiftMode, ShiftPattern, State, Velocity, VelocityPattern,
          FixedVelocity},
         false);
    if (isZone(family))
        show(panel, {SyncType}, false);
    else
        show(panel, {Tempo, Fraction}, false);
    redrawAll(panel, family);
}

void Mode_1(const Panel& panel, int family)
{
    // Redraws only what the previous layout left visible; the controls shown below appear through
    // Par_SetVisibleS.
    redrawAll(panel, family);
    showKeyRange(panel);
    show(panel, {KeyZoneLow, KeyZoneHigh, State}, true);
    // NumberSteps goes before ShiftMode appears, since both occupy the same place.
    show(panel, {NumberSteps}, false);
    show(panel, {Latch}, true);
    showFamilyRow(panel, family);
    show(panel, {LimitOption, Beats, ShiftLimit, ShiftMode}, true);
    // The shift, velocity and duration helpers choose between controls that share a place, so the
    // values decide here and not a fixed list.
    showShift(panel);
    show(panel, {Velocity}, true);
    showVelocity(panel);
    show(panel, {DurationMode}, true);
    showDuration(panel);
}

void Mode_2(const Panel& panel, int family)
{
    showKeyRange(panel);
    show(panel, {KeyZoneLow, KeyZoneHigh, State, Latch, NumberSteps}, true);
    showFamilyRow(panel, family);
    show(panel, {LimitOption}, true);
    show(panel,
         {Beats, PlayOrder, ShiftAmount, ShiftLimit, ShiftMode, ShiftPattern, Velocity, VelocityPattern,
          FixedVelocity, Duration, DurationMode, DurationPattern},
         false);
    // Comes after the hiding, so that NumberSteps is painted once more when ShiftMode no longer
    // occupies its place.
    redrawAll(panel, family);
}

void ApplySwitches(const Panel& panel, int family, int id)
{
    // A new mode changes nearly every row, so the whole layout runs; with an unknown mode
    // UpdateARP leaves the panel alone.
    if (id == Mode) {
        UpdateARP(panel, family);
        return;
    }
    // Only "Classic" shows the shift, velocity and duration rows; the
    // tempo row shows in both modes that play.
    const bool classic = value(Mode) == ModeClassic;
    // An edit to a row the current mode hides needs no work now, because Mode_1 reads the values
    // afresh. For example, Velocity going from 5 to 6 swaps FixedVelocity for VelocityPattern at
    // once in "Classic", but in "Step Sequencer" shows nothing until the mode changes.
    switch (id) {
    case ShiftMode:
        if (classic)
            showShift(panel);
        break;
    case Velocity:
        if (classic)
            showVelocity(panel);
        break;
    case DurationMode:
        if (classic)
            showDuration(panel);
        break;
    case Tempo:
        if (!isZone(family) && (classic || value(Mode) == ModeStepSequencer))
            showTempo(panel);
        break;
    default:
        break;
    }
}

} // namespace ArpLayout
