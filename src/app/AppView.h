#pragma once

#include "app/ViewSlot.h"

#include <QString>

#include <functional>

// What the widget-free code reaches of the application itself: its Edit menu
// and its windows by name. The application installs the hooks at start-up.
namespace AppView {

struct Hooks {
    // Sets the Edit menu up for the window with this code (App.FRM_FunctionSet).
    std::function<void(int code)> FRM_FunctionSet;
    // Closes every window called name (its own close handling clears its
    // open flag).
    std::function<void(const QString& name)> CloseWindow;
};

inline ViewSlot<Hooks> Slot;

} // namespace AppView
