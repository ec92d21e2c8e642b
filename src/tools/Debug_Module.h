#pragma once

// The developer windows.
namespace Debug_Module {

// True from the object window's opening to its closing.
inline bool DebugOb_Win = false;
// True from the traffic monitor's opening to its closing.
inline bool Debug_Win = false;

} // namespace Debug_Module
