#include "library/ui/Prg_LIB.h"

// The category panel: placeholder bodies until the panel is built.
void Prg_LIB::CatN_MouseEnter(int) {}
void Prg_LIB::CatN_MouseExit(int) {}
bool Prg_LIB::CatN_DragEnter(int) { return false; }
void Prg_LIB::CatN_DragExit(int) {}
bool Prg_LIB::CatN_MouseDown(int) { return true; }
void Prg_LIB::CatN_DropObject(int, const QMimeData&) {}
void Prg_LIB::CatNu_DropObject(int, const QMimeData&) {}
bool Prg_LIB::CatNu_MouseDown(int) { return true; }
void Prg_LIB::MoveToCatBut_OpenMe() {}
void Prg_LIB::MoveToLibBut_OpenMe() {}
void Prg_LIB::MoveToBankBut_OpenMe() {}
void Prg_LIB::MoveToCatBut_Click() {}
void Prg_LIB::MoveToLibBut_Click() {}
void Prg_LIB::MoveToBankBut_Click() {}
void Prg_LIB::AddCur_Click() {}
void Prg_LIB::Libbut_Click(int) {}
void Prg_LIB::CatArr_Open() {}
void Prg_LIB::Libra_DisplayCat(int) {}
void Prg_LIB::Libra_DispNumsInCat() {}
void Prg_LIB::Libra_ClearCat(int) {}
bool Prg_LIB::Libra_CheckYes() { return false; }
void Prg_LIB::Libra_AddCurrent() {}
void Prg_LIB::Change_LibSelection(int, bool) {}
void Prg_LIB::Move_LibToCat(int) {}
void Prg_LIB::Move_BankToCat(int) {}
