#pragma once

#include "app/ViewSlot.h"

#include <functional>

class SpoolClass;

// What the widget-free code reaches of the transmit dialog (M_TRN; no open
// flag, no Edit-menu code of its own): the
// progress window of large and mixed send queues, and the range dialog that
// transmits a bank of the user's objects. The window class installs the hooks
// at start-up; without them a queue runs on without a window and no range
// dialog opens.
namespace M_TRNView {

struct Hooks {
    // Shows the queue's progress; returns when the window has closed.
    std::function<void(SpoolClass& queue, int mode)> RunQueue;
    // Closes the dialog that shows a queue's progress: its run has finished.
    std::function<void()> CloseQueue;
    // Opens the transmit range dialog for a RangeKind (the user programs, the
    // multis or the algorithms).
    std::function<void(int kind)> ShowTransmitRange;
};

inline ViewSlot<Hooks> Slot;

} // namespace M_TRNView
