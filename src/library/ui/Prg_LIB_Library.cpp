#include "library/ui/Prg_LIB.h"

// The library grid: placeholder bodies until the grid is built.
void Prg_LIB::LIBGrid_Open() {}
void Prg_LIB::LIBGrid_ValueChanged(int, int) {}
QString Prg_LIB::LIBGrid_GetCaption(int, int) { return {}; }
void Prg_LIB::LIBGrid_Pop(int, int, int, int) {}
void Prg_LIB::LIBGrid_DropObject(const QMimeData&) {}
QString Prg_LIB::LIBGrid_GetDragType() { return QLatin1String(LibraryKind); }
void Prg_LIB::LIBGrid_DoubleClick() {}
void Prg_LIB::RenameCon_RenameObj(const QString&, int, const QString&) {}
void Prg_LIB::CopyFromLibrary() {}
void Prg_LIB::Delete_FromLib(int) {}
void Prg_LIB::Paste_ToLib() {}
void Prg_LIB::Rename_Lib() {}
void Prg_LIB::Edit_LibProg() {}
