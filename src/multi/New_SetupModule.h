#pragma once

#include "controls/QvSVirPRGCont.h"
#include "multi/New_SetupModule_Riff.h"
#include "multi/SetupGroups.h"
#include "multi/SetupRows.h"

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
// The multi effects entries of the two override chains.
inline constexpr int Aux1OverrideChainId = 3162;
inline constexpr int Aux2OverrideChainId = 3164;
// Zone entries of the key and velocity range.
inline constexpr int KeyZoneLowId = 17;
inline constexpr int KeyZoneHighId = 18;
inline constexpr int VelocityLowId = 34;
inline constexpr int VelocityHighId = 35;
inline constexpr int ZoneActiveId = 2;
inline constexpr int ZoneChannelId = 3;

// Assigns a program to a zone of the edited multi through "Program Assign",
// whose change path stores and sends it; a zone the multi does not have is
// left alone, and so is a program outside the entry's range.
void AssignZoneProgram(int zone, int program);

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

// The rows of the multi EQ, compressor and EQ bar entries, in the order they
// are set up (ids are the master's plus 2000).
std::vector<SetupRow> EQCompRows();

// Places the zone page's entries; the zone page runs it when it opens.
void Initialize_QVSSTP_IF_Zone();

// The multi family's change handler, reached through QvSVirPRGCont::PutValue
// and every edit of a multi control. By the control's group it stores the
// value in the edited multi, sends it to the keyboard (always on MIDI channel
// 1, whatever Declaration_Module::GONOT says), has the open views redraw it
// and marks the multi changed. A zone-level value the edited multi cannot
// hold (a zone it does not have) is neither stored nor sent.
void STP_ValueChanged(QvSVirPRGCont& control, int zone, int id, int value);

// Redraws an edited multi-wide value (effects, EQ and compressor, common
// page) in the windows that are open, and shows or hides what depends on it.
// Only draws: nothing is stored, sent or opened.
void STP_Update(const QvSVirPRGCont& control, int zone, int id);
// Redraws an edited zone value on the multi editor's page that shows it,
// when the editor is open on that zone. Only draws.
void STP_UpdateZones(const QvSVirPRGCont& control, int zone, int id);

// The value pop-up of a multi control's value box (dx, dy place it from the
// pointer): a value list, the destination or control-source menu, the chain
// or song chooser, or a switch stepped on. A choice is put into the control,
// so it is stored and sent as an edit; nothing chosen changes nothing.
void STP_ShowMenu(QvSVirPRGCont& control, int zone, int id, int dx, int dy);

// The mouse-up and right-click hooks of multi controls, and the editor's
// developer button: none has anything to do.
void STP_Par_MouseUp(QvSVirPRGCont& control, int zone, int id, int value);
void STP_RightClick(QvSVirPRGCont& control, int zone, int id);
void FinishMakeNRPNS();

} // namespace New_SetupModule
