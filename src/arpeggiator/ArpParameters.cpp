/*
 * Turns one table of parameter definitions into the controls of either a program or a zone. Both
 * families share captions, ranges and formats; the family decides the segment, and for ArpPreset
 * the parameter number too. Each call rebuilds all the controls, so switching family leaves
 * nothing behind from the last one.
 */
#include "arpeggiator/ArpParameters.h"

#include "arpeggiator/ArpValues.h"
#include "controls/ParameterFamily.h"
#include "controls/QvSVirPRGCont.h"

namespace ArpParameters {

namespace {

// The segment is missing here because it depends on the family; parameter is the number within
// that segment.
struct Definition {
    int id;
    const char* caption;
    int min;
    int max;
    int format;
    int parameter;
};

// In the order the keyboard's editor defines them.
constexpr Definition Definitions[] = {
    {State, "State", 0, 1, 30, 2},
    {Latch, "Latch", 0, 9, 31, 3},
    {PlayOrder, "Play Order", 0, 8, 32, 4},
    {VelocityPattern, "Velocity Pattern", 0, 2560, 82, 7},
    {Beats, "Beats", 1, 384, 33, 8},
    {Mode, "Mode", -1, 1, 9, 28},
    {LimitOption, "Limit Option", 0, 6, 34, 16},
    {DurationMode, "Duration Mode", 0, 1, 3, 26},
    {ShiftMode, "Shift Mode", 0, 1, 14, 18},
    {Duration, "Duration", 1, 100, 2, 9},
    {FixedVelocity, "Fixed Velocity", 1, 127, 0, 12},
    {ShiftPattern, "Shift Pattern", 0, 2560, 81, 29},
    {Velocity, "Velocity", 0, 23, 35, 11},
    {ShiftLimit, "Shift Limit", 0, 60, 0, 15},
    {ShiftAmount, "Shift Amount", -88, 88, 10, 14},
    {DurationPattern, "Duration Pattern", 0, 7, 4, 27},
    {KeyZoneLow, "Key Zone Low", 0, 127, 1000, 0},
    {KeyZoneHigh, "Key Zone High", 0, 127, 1000, 1},
    {NumberSteps, "Number Steps", 1, 48, 0, 33},
    {Tempo, "Tempo", 19, 320, 17, 24},
    {Fraction, "Fraction", 0, 99, 18, 25},
    {SyncType, "Sync Type", 0, 2, 51, 19},
    {ArpPreset, "Arp Preset", 1, 2560, 22, 0},
};

// Where "Arp Preset" goes: a zone's in segment 0 as parameter 37, a
// program's in the extra segment 10 as parameter 2, the same parameter as
// the program's own extra "Arp Preset".
constexpr int ZonePresetSegment = 0;
// Replaces the table's 0 for ArpPreset, which would otherwise give it the same address as
// KeyZoneLow.
constexpr int ZonePresetParameter = 37;
constexpr int ProgramPresetSegment = 10;
constexpr int ProgramPresetParameter = 2;

} // namespace

void Initialize_QVSPRG_ini_Arp(std::vector<QvSVirPRGCont>& controls, int family)
{
    Arp_Module::InstallArpeggiatorValues();
    if (controls.size() != std::size_t(ControlCount))
        controls.resize(std::size_t(ControlCount));
    // Assigned in place, which also clears bounds and visibility; ids without a definition, 0 and
    // 24 to 50, stay in this default state.
    for (QvSVirPRGCont& control : controls)
        control = QvSVirPRGCont();
    const bool zone = family == ParameterFamily::Multi;
    // Mode, for example, becomes segment 6, parameter 28 for a program and segment 5, parameter 28
    // for a zone.
    for (const Definition& d : Definitions) {
        int segment = zone ? ZoneSegment : ProgramSegment;
        int parameter = d.parameter;
        if (d.id == ArpPreset) {
            segment = zone ? ZonePresetSegment : ProgramPresetSegment;
            parameter = zone ? ZonePresetParameter : ProgramPresetParameter;
        }
        // Indexed by id and not by table position, so rows may be reordered freely, but each id
        // must stay below ControlCount.
        controls[std::size_t(d.id)].SetCont(d.id, QString::fromLatin1(d.caption), d.min, d.max, family,
                                            ParameterFamily::ArpeggiatorGroup, segment, 0, parameter, d.format);
    }
}

} // namespace ArpParameters
