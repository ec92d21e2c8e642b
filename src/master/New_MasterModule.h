#pragma once

#include "controls/QvSVirPRGCont.h"

#include <vector>

// The master parameter table, one parameter control per master parameter id,
// and the master family's change path: an edit is stored in the master
// object, sent to the keyboard by its group and redrawn in the open master
// views.
namespace New_MasterModule {

// Ids 0 to 4000; only the ids the build routines make hold a control, every
// other index is a blank entry (family 0, group 0) that routes nothing.
inline std::vector<QvSVirPRGCont> MSTPAR;
inline constexpr int TableSize = 4001;

// The SysEx ID warning has been shown once this run.
inline bool WarnB = false;

// The group codes of master entries: what the change handler, the refresh
// and the chooser do with an entry.
namespace MasterGroup {
inline constexpr int Compressor = 1;
inline constexpr int EQ = 3;
inline constexpr int EQBar = 5;
inline constexpr int FXAllocation = 7;
inline constexpr int Aux1Extra = 9;
inline constexpr int Aux1Send = 11;
inline constexpr int PA1 = 13;
inline constexpr int Aux2Extra = 15;
inline constexpr int Aux2Send = 19;
inline constexpr int PA2 = 21;
inline constexpr int Aux1Chain = 23;
inline constexpr int Aux1ChainOutput = 25;
inline constexpr int Aux2Chain = 27;
inline constexpr int Aux2ChainOutput = 29;
// Global settings: 31, 32 and 34 are sent, then redrawn; 33 is redrawn,
// then sent.
inline constexpr int Settings = 31;
inline constexpr int SettingLists = 32;
inline constexpr int MainSettings = 33;
inline constexpr int ClockAndLevel = 34;
} // namespace MasterGroup

// Master ids the change path and the choosers treat apart.
inline constexpr int IntonationId = 12;
// The default sequence (a song) and the master's multi ("Control Multi"):
// their value menus are the song and the multi choosers.
inline constexpr int DefaultSequenceId = 32;
inline constexpr int MasterMultiId = 42;
inline constexpr int SysExId = 58;
inline constexpr int OutClockId = 80;
inline constexpr int AudioInputChainId = 89;
inline constexpr int RotaryId = 211;
inline constexpr int MultiChangeId = 301;
inline constexpr int Aux1ChainId = 3162;
inline constexpr int Aux2ChainId = 3164;
inline constexpr int Aux1OverrideId = 3167;
inline constexpr int Aux2OverrideId = 3169;
inline constexpr int Aux1ModOverrideId = 3174;
inline constexpr int Aux2ModOverrideId = 3175;
// The multi's choice between the master's EQ and its own, kept in the master
// table with the EQ entries but shown by no master panel.
inline constexpr int EQModeId = 284;

// Builds the table at start-up and installs the master family's handlers:
// ids 0 to 320, then the global settings, the effect entries and the EQ and
// compressor entries.
void Initialize_MSTPAR();

// The tempo of the global settings: whole beats per minute and hundredths.
inline constexpr int TempoBeatsId = 400;
inline constexpr int TempoHundredthsId = 401;
// Sets up the entries of the global settings page, creating the two tempo
// entries; the bare entries 0 to 320 must exist. Reads and sends nothing.
void Initialize_MSTPAR_RT9();
// The ids it sets up, in set-up order.
const std::vector<int>& GlobalSettingsIds();
// Sets up the two settings only the speaking front end's master pages show,
// with the values the master's words name: the pressure map among the
// common settings, the MIDI destination among the MIDI settings.
inline constexpr int PressureMapId = 10;
inline constexpr int DestinationId = 43;
void Initialize_MSTFrontEndSettings();
// The per-channel effect entries and the Aux chain settings.
void Initialize_QVSMSTeffect();
// The master EQ, compressor and EQ bar entries.
void Initialize_MSTeqcomp();
// The audio input's FX chain entry.
void Initialize_MSTAudioInput();

// The entry of a master id, or null when the table holds none there.
QvSVirPRGCont* Entry(int id);

// The change handler of every master control: stores the value in the master
// object first, then acts by the entry's group (sends it, redraws it). The
// SysEx ID is only stored: changing it could end the connection.
void MST_ValueChanged(int id, int value);
// Redraws one master id in whichever master views are open; only draws.
void MST_Update(int id);
// A click on a master value box: flips the value, opens its value menu or a
// chooser, or warns once before the SysEx ID can be changed. A choice goes
// into the entry with PutValue, so it is stored and sent as an edit; nothing
// chosen changes nothing. dx, dy place a menu from the pointer.
void MST_ShowMenu(QvSVirPRGCont& control, int id, int dx, int dy);
// The release and right-click hooks: nothing to do.
void MST_Par_MouseUp(int id, int value);
void MST_RightClick(int id);

} // namespace New_MasterModule
