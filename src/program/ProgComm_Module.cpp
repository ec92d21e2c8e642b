#include "program/ProgComm_Module.h"

#include "app/Declaration_Module.h"
#include "device/ClockWin.h"
#include "device/NRPN_Module_Program.h"
#include "main/Program_Banks_Module_Edited.h"
#include "model/NQ4ProgClass.h"
#include "model/SendTypeIds.h"
#include "program/MixerPView.h"
#include "program/ProgramEditViews.h"

#include <algorithm>
#include <initializer_list>

namespace ProgComm_Module {

namespace {

constexpr int Aux1SendType = SendTypeIds::Aux1;
constexpr int Aux2SendType = SendTypeIds::Aux2;
constexpr int SendLevelOffset = SendTypeIds::LevelOffset;
constexpr int Globals = 100;

bool among(std::initializer_list<int> ids, int id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

void showOnCommonWindow(int id)
{
    CommonPageView::Slot.run(&CommonPageView::Hooks::Par_SetValueC, id);
}

void showOnOrganWindow(int id)
{
    OrganPageView::Slot.run(&OrganPageView::Hooks::Par_SetValueC, id);
}

// The ids the mode's window shows apart from its group refresh: a send type
// with its send level (whose store the caller has cleared), and Globals with
// the program's flag.
bool showSendTypeOrGlobals(void (*show)(int), NQ4ProgClass& program, int id, int value)
{
    if (id == Aux1SendType || id == Aux2SendType) {
        show(id);
        show(id - SendLevelOffset);
        return true;
    }
    if (id == Globals) {
        show(Globals);
        program.GlobalsON = value != 0;
        return true;
    }
    return false;
}

void refreshStandardWindow(NQ4ProgClass& program, int id, int value)
{
    if (Declaration_Module::PrgCOMM_Win > 0)
        showSendTypeOrGlobals(&showOnCommonWindow, program, id, value);
}

void refreshOrganWindow(NQ4ProgClass& program, int id, int value)
{
    using namespace Declaration_Module;
    if (!DW6Win_win || showSendTypeOrGlobals(&showOnOrganWindow, program, id, value))
        return;
    // Bend ranges, output and the program effects sit on the organ page.
    if (among({37, 53, 55, 57, 58, 83, 84, 86, 87, 90, 91, 95, 96, 107, 108, 186, 187}, id)) {
        showOnOrganWindow(id);
        return;
    }
    // Mono and portamento live on the program common window only; it is
    // refreshed when open, never created hidden for it.
    if (among({38, 101, 102, 103, 104, 105, 199}, id))
        showOnCommonWindow(id);
}

void refreshMixer(int channel, int id, int value)
{
    if (id == Aux1SendType || id == Aux2SendType) {
        MixerPView::Slot.run(&MixerPView::Hooks::Set_dbt, channel, MixerPView::SendTypeEntry(id), value);
        return;
    }
    if (among({55, 58, 83, 84, 86, 87, 95, 96, 100, 107, 108, 186, 187}, id))
        MixerPView::Slot.run(&MixerPView::Hooks::xMIX_Parameter, channel, id, value);
}

} // namespace

void COM_Parameter(int channel, int id, int value)
{
    NQ4ProgClass* program = Program_Banks_Module::EditedProgram(channel);
    if (!program || id < 0 || id >= int(program->CMN_E.size()))
        return;
    const bool organ = Declaration_Module::DW6_MODE[std::size_t(channel)];
    if (organ)
        refreshOrganWindow(*program, id, value);
    else
        refreshStandardWindow(*program, id, value);
    refreshMixer(channel, id, value);

    // Stored before the send: the message carries the values that share its
    // byte.
    program->CMN_E[std::size_t(id)] = value;
    // The send level follows its type to 0 in the edited channel's program,
    // whichever windows are open, so the block send and the packed message
    // agree with the value store.
    if (id == Aux1SendType || id == Aux2SendType)
        program->CMN_E[std::size_t(id - SendLevelOffset)] = 0;
    if (Declaration_Module::GONOT)
        return;
    // A value the keyboard has no message for travels in the common block;
    // an organ-mode program's too, or the keyboard would never hear of it.
    if (!NRPN_Module::Send_NRPN_Prg(channel, 0, id, value))
        ClockWin::instance().Arm_PrgCOMM_snd(channel);
}

} // namespace ProgComm_Module
