#pragma once

#include "app/ViewSlot.h"

#include <functional>

class ObjProgramClass;

// What the widget-free code reaches of the program properties window
// (ProgProp; open flag Declaration_Module::ProgProp_Win; no Edit-menu code of
// its own): showing a program in it, which opens it when it is closed. The
// window class installs the hook at start-up, so the flag, not the slot, says
// whether the window is open.
namespace ProgPropView {

struct Hooks {
    // Fills the window with the program (number 0 for a library program) and
    // shows it.
    std::function<void(const ObjProgramClass& program, int number)> Display;
};

inline ViewSlot<Hooks> Slot;

} // namespace ProgPropView
