#pragma once

#include <functional>

// What the controller follow-up reaches of a controller panel (the knobs
// window, the sliders window): each panel shows one fixed controller per
// control on a channel of its own, and its own view header declares the slot
// it installs while it is open. Controls are counted in the order of the
// panel's controller table (NQ4_MIDI_Module::KnobControllers,
// SliderControllers).
namespace ControllerPanelView {
struct Hooks {
    // The channel the panel's controls send on (they all share it).
    std::function<int()> Channel;
    // The control takes the value and draws it; nothing is sent.
    std::function<void(int control, int value)> Set_Value;
    // Deferred drawing (macOS): the control stores the value undrawn, and
    // StartTimCC arms the panel's one pass that draws every control anew.
    std::function<void(int control, int value)> SetPending;
    std::function<void()> StartTimCC;
};
} // namespace ControllerPanelView
