#pragma once

#include "app/ViewSlot.h"

#include <functional>

// The multi editor (SetupWin) as the core reaches it; the editor installs
// these hooks while it exists.
namespace SetupView {

struct Hooks {
    // The editor's no-dump state: set when a whole multi has arrived, so the
    // editor does not ask for it again when it is activated.
    std::function<void(bool flag)> Set_No_Dump;
};

inline ViewSlot<Hooks> Slot;

} // namespace SetupView
