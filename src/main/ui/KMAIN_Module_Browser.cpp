#include "main/ui/KMAIN_Module_Browser.h"

namespace KMAIN_Module {

void Prog_Functions(int, int, int, int) {}
void Multi_Functions(int, int, int, int) {}
void BarButPClick_prg(int, int, int) {}
void RenameProgramHere_prg() {}
void RenameSetupHere_mlt() {}
void RT9_Frame_It(QPainter&, int, int, const QString&) {}

} // namespace KMAIN_Module
