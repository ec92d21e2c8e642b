#include "midi/NQ4_MIDI_Declarations_Module.h"

#include "device/ClockWin.h"
#include "device/ObjectModule.h"

namespace NQ4_MIDI_Declarations_Module {

void Reset_FIFO() { FIFO = std::make_shared<FIFOClass>(); }

void Reset_IOI()
{
    ObjectModule::I_O_I = std::make_shared<IOClass>();
    // The reception the repeat question asks about is gone with its engine.
    if (ClockWin* clock = ClockWin::existing())
        clock->Withdraw_Question();
}

} // namespace NQ4_MIDI_Declarations_Module
