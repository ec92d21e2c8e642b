#include "program/ProgComm_Module.h"

#include "app/Declaration_Module.h"
#include "device/ClockWin.h"
#include "device/NRPN_Module_Program.h"
#include "main/Program_Banks_Module.h"

namespace ProgComm_Module {

void COM_Parameter(int channel, int id, int value)
{
    NQ4ProgClass* program = Program_Banks_Module::EditedProgram(channel);
    if (!program || id < 0 || id >= int(program->CMN_E.size()))
        return;
    // Stored first: the message carries the values that share its byte.
    program->CMN_E[std::size_t(id)] = value;
    // The send level follows its type to 0 in the edited channel's program,
    // so the block send and the packed message agree with the value store.
    if (id == 176 || id == 177)
        program->CMN_E[std::size_t(id - 90)] = 0;
    if (Declaration_Module::GONOT)
        return;
    const bool sent = NRPN_Module::Send_NRPN_Prg(channel, 0, id, value);
    if (!sent && !Declaration_Module::DW6_MODE[std::size_t(channel)])
        ClockWin::instance().Arm_PrgCOMM_snd(channel);
}

} // namespace ProgComm_Module
