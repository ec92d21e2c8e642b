#pragma once

// The windows the menus open that this build does not have yet: the program
// arrangement window (ProgramLoader: ShowMeX, LoadProgram, SaveProgram), the
// multi arrangement window (SetupLoader: ShowMeX, LoadSetup, SaveSetup) and
// the program info window (VinfoP: ShowMeObj). Each opens as a placeholder
// window under the name the real window will have; the arguments go unused
// until then.
namespace Menu_Module::Windows {

inline constexpr const char* ProgramLoaderName = "ProgramLoader";
inline constexpr const char* SetupLoaderName = "SetupLoader";
inline constexpr const char* ProgramInfoName = "VinfoP";

void ProgramArrangement(int channel, int program);
void MultiArrangement(int multi);
// Closes the open info window first, as the real window is reopened afresh
// on the new program.
void ProgramInfo(int program);

// Points the program info window's and the write dialogs' hooks at these
// placeholders, so the Edit menu, the channel selector and the browser's
// WRITE and PARAMS buttons open something the user can see. Hooks already
// installed are kept.
void Install();

} // namespace Menu_Module::Windows
