#pragma once

#include "app/ViewSlot.h"

#include <functional>

class QvSVirPRGCont;

// What the widget-free controls reach of the value pop-up window (Cnt_POP; no
// open flag, no Edit-menu code of its own): opening it at the mouse for a
// control. The application installs the hook at start-up; without it no
// pop-up opens.
namespace Cnt_POPView {

struct Hooks {
    // Opens the pop-up for the control of that channel and layer.
    std::function<void(QvSVirPRGCont& control, int channel, int layer)> OpenAtMouse;
};
inline ViewSlot<Hooks> Slot;

} // namespace Cnt_POPView
