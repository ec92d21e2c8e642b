#pragma once

// The developer windows.
namespace Debug_Module {

// True from the object window's opening to its closing.
inline bool DebugOb_Win = false;

} // namespace Debug_Module
