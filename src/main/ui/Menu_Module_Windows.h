#pragma once

// The windows the menus open: the program arrangement window (ProgramLoader:
// ShowMeX, LoadProgram, SaveProgram) and the multi arrangement window
// (SetupLoader: ShowMeX, LoadSetup, SaveSetup), which this build does not
// have yet and which open as placeholder windows under the names the real
// windows will have (the arguments go unused until then), and the program
// info window (VinfoP).
namespace Menu_Module::Windows {

inline constexpr const char* ProgramLoaderName = "ProgramLoader";
inline constexpr const char* SetupLoaderName = "SetupLoader";

void ProgramArrangement(int channel, int program);
void MultiArrangement(int multi);
// Closes the open info window first, then opens it afresh on the stored
// program; a number the store does not hold opens nothing.
void ProgramInfo(int program);

// Installs the openers of the program info window and of the program, multi
// and object write dialogs, which the Edit menu, the channel selector and the
// browser's WRITE and PARAMS buttons open. An info window hook already
// installed is kept.
void Install();

} // namespace Menu_Module::Windows
