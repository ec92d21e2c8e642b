#pragma once

// Values shared by the drawn controls and the windows.
namespace Global_Module {

// Highest program and multi numbers of the user range.
inline int Bank_USER_Prg_end = 0;
inline int Bank_USER_Mlt_end = 0;
// Set while the program quits without asking (the system asked it to stop).
inline bool Force_Quit = false;

} // namespace Global_Module
