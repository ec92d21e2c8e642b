#pragma once

#include "app/ViewSlot.h"

#include <functional>

// What the controller follow-up reaches of the controller sliders window
// (CC_Sliders; open flag Declaration_Module::CC_Sliders_Win, no Edit-menu
// code): a control change sent or received is offered to it, and the window
// moves the slider of that controller when the change is on the sliders'
// channel. The window holds the hook while it is open.
namespace CCSlidersView {

struct Hooks {
    std::function<void(int channel, int controller, int value)> Follow;
};

inline ViewSlot<Hooks> Slot;

} // namespace CCSlidersView
