#pragma once

#include "app/ViewSlot.h"

#include <functional>

// The controller knobs window (CC_Knobs; open flag
// Declaration_Module::CC_Knobs_Win; no Edit-menu code of its own) installs
// these hooks while it is open, so that the controllers arriving on its
// knobs' channel move them. Knobs are counted 0 to 11 in the order of
// NQ4_MIDI_Module::KnobControllers.
namespace CCKnobsView {
struct Hooks {
    // The channel the knobs send on (all twelve share it).
    std::function<int()> Channel;
    // The knob takes the value and draws it when it changed; nothing is sent.
    std::function<void(int knob, int value)> Set_Value;
    // Deferred drawing: the knob stores the value undrawn, and StartTimCC
    // arms the window's one pass that draws every knob whose value changed.
    std::function<void(int knob, int value)> SetPending;
    std::function<void()> StartTimCC;
};
inline ViewSlot<Hooks> Slot;
} // namespace CCKnobsView
