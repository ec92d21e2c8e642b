#pragma once

#include "device/FIFOClass.h"

#include <memory>

namespace NQ4_MIDI_Declarations_Module {

// The receive engine that takes every complete system-exclusive message.
// Shared, so that an engine still handling a message lives on when a window
// starting a reception of its own replaces it in the meantime.
inline std::shared_ptr<FIFOClass> FIFO;

// Gives the receive engine, or the object-transfer engine, a fresh instance
// before a new reception starts: every state of an earlier reception is
// dropped with the old one.
void Reset_FIFO();
void Reset_IOI();

} // namespace NQ4_MIDI_Declarations_Module
