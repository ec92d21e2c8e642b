/*
 * Switches to multi mode for 0, then selects the current multi, raising a number below 1 to 1
 * first; 1 switches to program mode, other values do nothing.
 */
#include "main/KMAIN_Module.h"

#include "app/Declaration_Module.h"
#include "device/Master_Module.h"
#include "main/Win_Manage_Module.h"

namespace KMAIN_Module {

void Tarvo_SelectMode(int mode)
{
    if (mode == 0) {
        Win_Manage_Module::Change_Mode(Win_Manage_Module::MultiMode);
        if (Declaration_Module::CUR_MULTI < 1)
            Declaration_Module::CUR_MULTI = 1;
        Master_Module::COM_ChangeSetup(Declaration_Module::CUR_MULTI);
    } else if (mode == 1) {
        Win_Manage_Module::Change_Mode(Win_Manage_Module::ProgramMode);
    }
}

} // namespace KMAIN_Module
