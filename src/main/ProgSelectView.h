#pragma once

#include "app/ViewSlot.h"

#include <functional>

// What the widget-free code reaches of the floating program chooser
// (ProgSelect; no open flag, it exists while it is open; no Edit-menu code
// of its own). The window holds the hooks for as long as it exists.
namespace ProgSelectView {

struct Hooks {
    // The store's programs changed as a whole (a reception, a bank file
    // load, a deletion, a write): the list shows them in the view it shows,
    // and the search entries, while they are shown, list them again.
    std::function<void()> StoreChanged;
};

inline ViewSlot<Hooks> Slot;

} // namespace ProgSelectView
