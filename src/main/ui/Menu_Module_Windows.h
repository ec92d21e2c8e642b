#pragma once

// The windows the menus open: the program arrangement window
// (ProgramLoader), the multi arrangement window (SetupLoader) and the
// program info window (VinfoP).
namespace Menu_Module::Windows {

// How the program arrangement window is entered for a program of a channel.
enum class ProgramEntry {
    Show, // ProgramLoader::ShowMeX
    Save, // ProgramLoader::SaveProgram
    Load, // ProgramLoader::LoadProgram
};
void ProgramArrangement(int channel, int program, ProgramEntry entry);
// How the multi arrangement window is entered for a multi.
enum class MultiEntry {
    Show, // SetupLoader::ShowMeX
    Save, // SetupLoader::SaveSetup
    Load, // SetupLoader::LoadSetup
};
void MultiArrangement(int multi, MultiEntry entry);
// Closes the open info window first, then opens it afresh on the stored
// program; a number the store does not hold opens nothing.
void ProgramInfo(int program);

// Installs the openers of the program info window, of the program, multi
// and object write dialogs and of the arrangement choosers, which the Edit menu, the channel selector and the
// browser's WRITE and PARAMS buttons open. An info window hook already
// installed is kept.
void Install();

} // namespace Menu_Module::Windows
