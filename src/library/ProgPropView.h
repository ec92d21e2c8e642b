#pragma once

#include "app/ViewSlot.h"

#include <functional>

class ObjProgramClass;

// What the widget-free code reaches of the program properties window
// (ProgProp; open flag Declaration_Module::ProgProp_Win; no Edit-menu code of
// its own).
namespace ProgPropView {

// Showing a program in the window, which opens it when it is closed. The
// window class installs it at start-up.
struct Hooks {
    // Fills the window with the program (number 0 for a library program) and
    // shows it.
    std::function<void(const ObjProgramClass& program, int number)> Display;
};

inline ViewSlot<Hooks> Slot;

// Held only while the window is open: the program in use, selected on a
// channel or received from the keyboard, is shown in the open window in
// place of the one it shows.
struct FollowHooks {
    std::function<void(const ObjProgramClass& program, int number)> ShowProgram;
};

inline ViewSlot<FollowHooks> Follow;

} // namespace ProgPropView
