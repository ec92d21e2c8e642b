#include "library/ui/Prg_LIB.h"

// Moves between the bank and the library: placeholder bodies until built.
void Prg_LIB::Move_BankToLib() {}
void Prg_LIB::Move_LibToBank() {}
void Prg_LIB::Load_LibFromBank(int) {}
