#pragma once

#include <QString>
#include <QStringList>

#include <array>

// The editing state nearly every window and module reads: what is being
// edited, the per-channel mode flags, a few values of the settings file,
// coordination flags and most editor windows' open flags (the others live
// beside their module or their window's slot; DESIGN.md names them). The
// shared data objects are in Declaration_Module_Objects.h.
namespace Declaration_Module {

// Current selection.
inline int CUR_CHANNEL = 0;
inline int CUR_LAYER = 0;
inline std::array<int, 17> CUR_Prg{};
inline int CUR_Zone = 0;
inline int CUR_SetNo = 0;
inline int CUR_MULTI = 0;
inline int MSC_channel = 0;
inline int Cur_FXChain = 0;
inline int Cur_FXChannel = 0;
inline int Cur_LayerPlus = 0;

// Per-channel mode flags and the file history.
inline std::array<bool, 16> DW6_MODE{};
inline QStringList NQ4_File_Hist;

// Values of the settings file and of keyboard playing.
inline int MIDIVolume = 0;
inline int Octave = 0;
inline QString NL;
inline std::array<QString, 101> sss;
inline QString CubasePatchFileName;
inline QString CakePatchFileName;

// Coordination values.
inline int OKSelect = 0;
inline bool GONOT = false;
inline std::array<int, 51> TransPar{};

// Window-open flags: 1 (true) while the window is open. A built window binds
// its flag to the window base (ViewWindow), which alone sets and clears it.
inline int LAYR_Win = 0;
inline bool ArpEdit_ON = false;
inline int ALG_Win = 0;
inline int PrgCOMM_Win = 0;
inline int MixerP_Win = 0;
inline bool ArpSelect_win = false;
inline bool DW6Win_win = false;
inline int Setup_Win = 0;
inline int FXSelect_Win = 0;
inline int LayMix_Win = 0;
inline int PatShiftEdit_win = 0;
inline int PatVelEdit_win = 0;
inline int PatIntEdit_win = 0;
inline int VinfoP_Win = 0;
inline int DebNRPN_win = 0;
inline int FXWin_Win = 0;
inline int FXMore_Win = 0;
inline int FXMODWin_Win = 0;
inline int FXSelectPstID_Win = 0;
inline int WinCopyFXBox_Win = 0;
inline int LRMake_Win = 0;
inline int LRARR_Win = 0;
inline int LFAVORG_Win = 0;
inline int WhatPlay_Win = 0;
inline int KeyZones_Win = 0;
inline int VelZones_Win = 0;
inline int WinCopyLayer_Win = 0;
inline int WinCopyZone_Win = 0;
inline int SetupEQCOMP_Win = 0;
inline int SetupSel_Win = 0;
inline int SongSelect_Win = 0;
inline int MasterTab_Win = 0;
inline int Master_AFX_win = 0;
inline int MasterEQCOMP_Win = 0;
inline int ProgProp_Win = 0;
inline int ALGBank_Win = 0;
inline int WriteAlg_Win = 0;
inline int KeyMSel_win = 0;
inline bool CC_Knobs_Win = false;
inline bool CC_Sliders_Win = false;
inline int Slid_Win = 0;
inline int NoteCatch_Win = 0;
inline int VeloCatch_Win = 0;

// Turns a typed key into a navigation code: Enter or Return 100, Escape 999,
// left or down -1, right or up 1, anything else -999.
int Select_Key(const QString& key);

// A contextual menu built from items: "-" is a separator, an empty entry ends
// the list. Returns the chosen entry's index in items, or -1. The menu itself
// is the desktop's (installed at start-up); without one nothing is chosen.
int Pop_Up_Menu(const QStringList& items, int x, int y);

} // namespace Declaration_Module
