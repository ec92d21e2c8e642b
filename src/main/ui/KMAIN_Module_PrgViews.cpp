#include "main/ui/KMAIN_Module_PrgViews.h"

namespace KMAIN_Module {

void BOrgClick_prg(int) {}
void Org_User_Prg() {}
void BBankClick_prg(int) {}
void PRGGridPop_prg(int, int, int, int) {}

} // namespace KMAIN_Module
