#include "program/New_ProgramModule_Changes.h"

#include "app/Declaration_Module.h"
#include "main/Program_Banks_Module_Edited.h"
#include "model/NQ4ProgClass.h"

#include <vector>

// The Globals switch of a program: with common 100 on, the second ASR, LFO 2
// and functions 2 and 4 are the program's own, shared by all layers, and the
// layer and organ pages show the program-common entries in their place.
namespace New_ProgramModule {

namespace {

constexpr std::uint32_t GlobalColor = 0x0DB7CA;
constexpr std::uint32_t TitleColor = 0xD4D4D4;

// The layer ids of the four switched blocks, in the order both pages
// refresh them with Globals off.
const std::vector<int> LayerSet = {91, 92, 93, 94, 95, 101, 102, 103, 104, 105, 113, 117, 121, 115, 119, 123};

// Shows the values of the set now in force: the common ids with Globals on,
// the layer ids with it off.
template <typename Hooks>
void refreshSwitched(const Hooks& page, bool global, const std::vector<int>& commonIds)
{
    const auto& hook = global ? page.Par_SetValueC : page.Par_SetValueL;
    if (hook)
        for (int id : global ? commonIds : LayerSet)
            hook(id);
}

} // namespace

bool CurrentGlobals()
{
    const NQ4ProgClass* program = Program_Banks_Module::EditedProgram(Declaration_Module::CUR_CHANNEL);
    return program && program->GlobalsON;
}

GlobalsLook GlobalsLookOf(bool global, bool organPage)
{
    GlobalsLook look;
    look.global = global;
    look.envelopeGlobal = global;
    look.globalAsrCaption = global;
    look.globalLfoCaption = global;
    look.asr2Caption = organPage ? !global : true;
    look.function2Title = global ? QStringLiteral("GLB FUN 2") : QStringLiteral("FUNCTION 2");
    look.function4Title = global ? QStringLiteral("GLB FUN 4") : QStringLiteral("FUNCTION 4");
    look.titleColor = global ? GlobalColor : TitleColor;
    return look;
}

void PRGGLB_SET_L()
{
    // A closed window is not created to be switched: it runs the switch
    // itself when it shows a layer.
    if (!LayerPageView::Slot.installed())
        return;
    const bool global = CurrentGlobals();
    const LayerPageView::Hooks page = LayerPageView::Slot.current();
    if (page.ShowGlobals)
        page.ShowGlobals(GlobalsLookOf(global, false), global);
    refreshSwitched(page, global, {67, 68, 69, 77, 78, 79, 61, 62, 63, 64, 65, 71, 72, 73, 74, 75});
}

void PRGGLB_SET_K()
{
    if (!OrganPageView::Slot.installed())
        return;
    const bool global = CurrentGlobals();
    const OrganPageView::Hooks page = OrganPageView::Slot.current();
    if (page.ShowGlobals)
        page.ShowGlobals(GlobalsLookOf(global, true));
    // The organ page leaves the function 2 entries 67..69 as they are.
    refreshSwitched(page, global, {61, 62, 63, 64, 65, 71, 72, 73, 74, 75, 77, 78, 79});
}

} // namespace New_ProgramModule
