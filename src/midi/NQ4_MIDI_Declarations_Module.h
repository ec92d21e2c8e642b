#pragma once

#include "device/FIFOClass.h"

#include <memory>

namespace NQ4_MIDI_Declarations_Module {

// The receive engine that takes every complete system-exclusive message.
inline std::unique_ptr<FIFOClass> FIFO;

} // namespace NQ4_MIDI_Declarations_Module
