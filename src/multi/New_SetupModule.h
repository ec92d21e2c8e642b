#pragma once

#include "controls/QvSVirPRGCont.h"

#include <vector>

// The multi parameter tables, one parameter control per parameter number.
namespace New_SetupModule {

inline std::vector<QvSVirPRGCont> MLT_ZONE; // 0..5300
inline std::vector<QvSVirPRGCont> MLT_RIFF; // 0..5300
// The multi FX window is open.
inline bool MultiFX_ON = false;

// Zone entries the program choice goes through.
inline constexpr int MidiBankId = 11;
inline constexpr int MidiProgramId = 12;
inline constexpr int ProgramAssignId = 93;
// Zone entries of the key and velocity range.
inline constexpr int KeyZoneLowId = 17;
inline constexpr int KeyZoneHighId = 18;
inline constexpr int VelocityLowId = 34;
inline constexpr int VelocityHighId = 35;

// Builds the tables and installs the multi family's change handler.
void Initialize_QVSSTP();

// The multi family's change handler, reached through QvSVirPRGCont::PutValue.
// Nothing is stored or sent while controls are being filled
// (Declaration_Module::GONOT). A zone entry (group 43) is stored in the zone
// of the edited multi where the image holds it and sent as a zone parameter
// message with the entry's address; when the image has a field for the entry
// but not the zone, nothing is stored or sent. "Program Assign" first puts
// the program into the zone's bank and program entries and keeps its caption
// as the entry's value text. Entries of other groups are not handled yet.
void STP_ValueChanged(QvSVirPRGCont& control, int zone, int id, int value);

} // namespace New_SetupModule
