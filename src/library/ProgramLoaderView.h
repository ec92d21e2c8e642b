#pragma once

#include "app/ViewSlot.h"

#include <functional>

// What the widget-free code reaches of the program arrangement window
// (ProgramLoader, "Program Loader"; open flag ProgramLoader_ON): its panel
// "ArrPrgC", which shows ProgCont's arrangement.
namespace ProgramLoaderView {

inline bool ProgramLoader_ON = false;

struct Hooks {
    // The arrangement changed: the display, the dependency list and the
    // "Options" button show it afresh.
    std::function<void()> ShowArrangement;
    // Fetches the program edited on a channel from the keyboard into that
    // channel's edit buffer; returns once the receive window has closed.
    std::function<void(int channel)> FetchEdited;
    // Selects a stored program on a channel, its copy loaded into the
    // channel's edit buffer.
    std::function<void(int channel, int number)> SelectProgram;
};
inline ViewSlot<Hooks> Slot;

} // namespace ProgramLoaderView
