#pragma once

#include "controls/QvSVirPRGCont.h"

#include <vector>

// The multi parameter tables, one parameter control per parameter number.
namespace New_SetupModule {

inline std::vector<QvSVirPRGCont> MLT_ZONE; // 0..5300: the zone page
inline std::vector<QvSVirPRGCont> MLT_CNT;  // 0..5300: wheels, pressure, sliders, continuous pedals
inline std::vector<QvSVirPRGCont> MLT_SW;   // 0..3000: switches, switch pedals, keys
inline std::vector<QvSVirPRGCont> MLT_MFX;  // 0..5300: multi effects
inline std::vector<QvSVirPRGCont> MLT_RIFF; // 0..5300: the riff page
inline std::vector<QvSVirPRGCont> MLT_MEQ;  // 0..5300: multi EQ and compressor
inline std::vector<QvSVirPRGCont> MLT_COMM; // 0..5300: the common page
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

// The build routines Initialize_QVSSTP runs, in this order; each first makes
// its ids new blank entries, then sets up the ones it uses.
void Initialize_QVSST_ini_IF_Common();
void Initialize_QVSST_effect();
void Initialize_QVSST_meq();
void Initialize_QVSSTP_ini_Zone();
void Initialize_QVSSTP_ini_Wheels();
void Initialize_QVSSTP_ini_Pressure();
void Initialize_QVSSTP_ini_PedalCC();
void Initialize_QVSSTP_ini_Sliders_RT9();
void Initialize_QVSSTP_ini_PedalSW();
void Initialize_QVSSTP_ini_KeySW();
void Initialize_QVSSTP_ini_Switches_RT9();
void Initialize_QVSSTP_ini_Riff();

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
