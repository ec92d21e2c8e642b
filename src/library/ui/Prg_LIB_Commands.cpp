#include "library/ui/Prg_LIB.h"

// The window's commands: placeholder bodies until built.
void Prg_LIB::MenuFunctions_Bank(int, int) {}
void Prg_LIB::MenuFunctions_Lib(int, int) {}
void Prg_LIB::UpdateMenus() {}
void Prg_LIB::LShow_MIDI_Setup() {}
void Prg_LIB::ShowPiano() {}
