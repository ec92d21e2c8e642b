#include "tools/VPScan.h"

#include "app/Declaration_Module.h"
#include "app/Declaration_Module_Objects.h"
#include "main/Menu_Module_Items.h"
#include "model/NQ4Class.h"
#include "program/ProgramInfoWindow.h"
#include "program/VP_Module.h"

namespace VPScan {

bool Step()
{
    if (Menu_Module::test_PN >= NQ4Class::LastEntry)
        return false;
    const int number = ++Menu_Module::test_PN;
    using ProgramInfoWindow::Hooks;
    // The info window shows one program at a time: the one before goes
    // before anything else of this step (a closed window has none to close).
    ProgramInfoWindow::Slot.run(&Hooks::Close);
    const ObjProgramClass* found =
        Declaration_Module::NQ4OBJ ? Declaration_Module::NQ4OBJ->Program.find(number) : nullptr;
    const bool more = number < NQ4Class::LastEntry;
    if (!found || !found->OK())
        return more;
    // A copy: the info window's loading may change the store's entry.
    const ObjProgramClass program = *found;
    PVP_Class& list = ProgramInfoWindow::Table().PVP;
    Window.run(&VPScan::Hooks::ShowRows, list.Debug(&program));
    ProgramInfoWindow::Slot.run(&Hooks::ShowMeObj, number, program);
    Window.run(&VPScan::Hooks::ShowTitle, list.Compare(number));
    return more;
}

} // namespace VPScan
