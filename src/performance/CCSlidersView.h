#pragma once

#include "app/ViewSlot.h"
#include "performance/ControllerPanelView.h"

// The controller sliders window (CC_Sliders; open flag
// Declaration_Module::CC_Sliders_Win; no Edit-menu code of its own) installs
// these hooks while it is open, so that every control change on the sliders'
// channel, received or sent by any window, moves the slider of its
// controller. Sliders are counted 0 to 8 in the order of
// NQ4_MIDI_Module::SliderControllers.
namespace CCSlidersView {
using Hooks = ControllerPanelView::Hooks;
inline ViewSlot<Hooks> Slot;
} // namespace CCSlidersView
