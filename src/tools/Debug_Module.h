#pragma once

// The developer windows.
namespace Debug_Module {

// True from the object window's opening to its closing.
inline bool DebugOb_Win = false;
// True from the traffic monitor's opening to its closing.
inline bool Debug_Win = false;
// True while the buffer list window of that name is open.
inline bool DebDw6_ON = false;
inline bool DebPcomm_ON = false;
inline bool DebFX_ON = false;
inline bool DebExtra_ON = false;
inline bool DebMst_ON = false;
// True while the arpeggiator buffer window is open.
inline bool DebArp_ON = false;
// True while the virtual parameter table dump is open.
inline bool DebVPT_ON = false;
// The developer's switch for the parameter-message log: while it is on and
// the log is open, every parameter message sent is listed there.
inline bool DEBUGNRPN_WIN = false;

} // namespace Debug_Module
