#include "library/ui/Prg_LIB.h"

// The bank grid: placeholder bodies until the grid is built.
void Prg_LIB::PRGGrid_Open() {}
void Prg_LIB::PRGGrid_ValueChanged(int, int) {}
QString Prg_LIB::PRGGrid_GetCaption(int, int) { return {}; }
void Prg_LIB::PRGGrid_DropObject(const QMimeData&) {}
QString Prg_LIB::PRGGrid_GetDragType() { return QLatin1String(BankKind); }
void Prg_LIB::PRGGrid_Pop(int, int, int, int) {}
void Prg_LIB::PRGGrid_PopHeader(int) {}
void Prg_LIB::PRGGrid_DoubleClick() {}
void Prg_LIB::PushEditBut_Click() {}
void Prg_LIB::ButBankF_Click() {}
void Prg_LIB::Bank_DisplayAllx(int bank) { LibCur_objBank = bank; }
void Prg_LIB::CopyFromBank() {}
void Prg_LIB::Delete_FromBank(int) {}
void Prg_LIB::Paste_ToBank() {}
void Prg_LIB::Rename_Bank() {}
void Prg_LIB::Edit_BankProg() {}
void Prg_LIB::M_Receive_Bank(int) {}
void Prg_LIB::M_Transmit_Bank(int) {}
