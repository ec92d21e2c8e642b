#include "main/ui/KMAIN_Module_MltViews.h"

namespace KMAIN_Module {

void BOrgClick_mlt(int) {}
void Org_User_Mlt() {}
void Show_Search_Box_mlt(bool) {}

} // namespace KMAIN_Module
