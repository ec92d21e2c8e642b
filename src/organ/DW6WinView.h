#pragma once

#include "app/ViewSlot.h"

#include <QStringList>

#include <functional>

// What the widget-free code reaches of the organ-mode editor window (DW6Win;
// open flag Declaration_Module::DW6Win_win, open from its creation until it
// closes, shown or hidden; Edit-menu code EditMenuCode::OrganEditor).
namespace DW6WinView {

// Set by the organ page's File menu just before it opens over the window;
// the window's next activation only clears it, asking the keyboard for
// nothing.
inline bool NoDump = false;

// The window while it is open.
struct Hooks {
    std::function<void()> Close;
    // The program display: the name, the main and the sub-category.
    std::function<void(const QStringList& captions)> SetCaptions;
    // The full displays of the current channel's program-common, layer 0
    // and organ values; the arguments the callers pass are not used.
    std::function<void(int channel)> DisplayCOM;
    std::function<void()> DisplayLayer;
    std::function<void()> DisplayKB;
};
inline ViewSlot<Hooks> Slot;

} // namespace DW6WinView
