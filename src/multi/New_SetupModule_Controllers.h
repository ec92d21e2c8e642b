#pragma once

#include "multi/SetupGroups.h"

// The zone's controller, switch, switch-pedal and key pages of the multi
// editor: the routines that place their entries when a page opens. The entries are built at start-up with the other multi tables
// (New_SetupModule.h).
namespace New_SetupModule {

// In MLT_CNT an id is 10 × controller + field, in MLT_SW 100 × switch +
// field; the controller or switch is the instance (CC113) of the zone
// message. The group codes (SetupGroup) name the page an edit redraws.
inline constexpr int ControllerStride = 10;
inline constexpr int SwitchStride = 100;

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
    return group == SetupGroup::Wheels || group == SetupGroup::Pressure || group == SetupGroup::PedalCC || group == SetupGroup::Sliders;
}
constexpr bool IsSwitchGroup(int group)
{
    return group == SetupGroup::Switches || group == SetupGroup::PedalSwitches || group == SetupGroup::Keys;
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
