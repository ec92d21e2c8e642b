#pragma once

#include "app/ViewSlot.h"
#include "device/M_BAR_PN.h"

#include <functional>

class SpoolClass;

// What the widget-free code reaches of the progress panel (M_BAR_PN; no open
// flag, no Edit-menu code of its own): the
// progress window of small send queues, and the fetch of one object that
// M_BAR_PN::ShowRecR starts. The panel class installs the hooks at start-up;
// without them a queue runs on without a window and a fetch is only recorded.
namespace M_BAR_PNView {

struct Hooks {
    // Shows the queue's progress; returns when the panel has closed.
    std::function<void(SpoolClass& queue)> RunQueue;
    // Closes the panel that shows a queue's progress: its run has finished.
    std::function<void()> CloseQueue;
    // Starts the fetch (M_BAR_PN::StartFetch), shows the panel modally and
    // returns when it has closed.
    std::function<void(const M_BAR_PN::Reception& request, int objectType)> RunFetch;
};

inline ViewSlot<Hooks> Slot;

} // namespace M_BAR_PNView
