#pragma once

#include "app/ViewSlot.h"
#include "performance/ControllerPanelView.h"

// The controller knobs window (CC_Knobs; open flag
// Declaration_Module::CC_Knobs_Win; no Edit-menu code of its own) installs
// these hooks while it is open, so that the controllers arriving on its
// knobs' channel move them. Knobs are counted 0 to 11 in the order of
// NQ4_MIDI_Module::KnobControllers.
namespace CCKnobsView {
using Hooks = ControllerPanelView::Hooks;
inline ViewSlot<Hooks> Slot;
} // namespace CCKnobsView
