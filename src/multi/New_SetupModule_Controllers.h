#pragma once

#include "multi/SetupGroups.h"

// The zone's controller, switch, switch-pedal and key pages of the multi
// editor: their group codes and the routines that place their entries when a
// page opens. The entries are built at start-up with the other multi tables
// (New_SetupModule.h).
namespace New_SetupModule {

// Group codes of the entries; each names the page an edit redraws. In
// MLT_CNT an id is 10 × controller + field, in MLT_SW 100 × switch + field;
// the controller or switch is the instance (CC113) of the zone message.
inline constexpr int WheelsGroup = SetupGroup::Wheels;
inline constexpr int PressureGroup = SetupGroup::Pressure;
inline constexpr int PedalCCGroup = SetupGroup::PedalCC;
inline constexpr int SlidersGroup = SetupGroup::Sliders;
inline constexpr int SwitchesGroup = SetupGroup::Switches;
inline constexpr int PedalSWGroup = SetupGroup::PedalSwitches;
inline constexpr int KeysGroup = SetupGroup::Keys;

// Segments (CC112) of the zone messages of controllers and switches.
inline constexpr int ControllerSegment = 2;
inline constexpr int SwitchSegment = 3;

// Field numbers (id mod 10 or id mod 100) of the "Mode" entries, whose value
// decides which of a row's entries a page shows.
inline constexpr int ControllerModeField = 7;
inline constexpr int SwitchModeField = 7;

// Whether a group's entries live in MLT_CNT (a controller field) or MLT_SW
// (a switch field).
constexpr bool IsControllerGroup(int group)
{
    return group == WheelsGroup || group == PressureGroup || group == PedalCCGroup || group == SlidersGroup;
}
constexpr bool IsSwitchGroup(int group)
{
    return group == SwitchesGroup || group == PedalSWGroup || group == KeysGroup;
}

// Placement routines, run by each page container when it opens and before it
// lists its entries. Every placed entry is visible afterwards except the
// chord keys and velocity of a switch; the page then shows and hides by each
// row's "Mode".
void Initialize_QVSSTP_IF_Wheels();
void Initialize_QVSSTP_IF_Pressure();
void Initialize_QVSSTP_IF_PedalCC();
void Initialize_QVSSTP_IF_sliders_RT9();
void Initialize_QVSSTP_IF_Switches_RT9();
void Initialize_QVSSTP_IF_PedalSW();
void Initialize_QVSSTP_IF_KeySW();

} // namespace New_SetupModule
