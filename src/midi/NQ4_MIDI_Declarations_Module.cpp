#include "midi/NQ4_MIDI_Declarations_Module.h"

#include "device/ObjectModule.h"

namespace NQ4_MIDI_Declarations_Module {

void Reset_FIFO() { FIFO = std::make_shared<FIFOClass>(); }

void Reset_IOI() { ObjectModule::I_O_I = std::make_shared<IOClass>(); }

} // namespace NQ4_MIDI_Declarations_Module
