#pragma once

#include "app/ViewSlot.h"
#include "device/M_BAR_PN.h"

#include <functional>

class SpoolClass;

// What the widget-free code reaches of the progress panel (M_BAR_PN; no open
// flag, no Edit-menu code of its own): the
// progress window of small send queues, the fetch of one object that
// M_BAR_PN::ShowRecR starts, and the asking about many numbers before a
// send of many. The panel class installs the hooks at start-up;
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
    // Asks about every number of the checks in one modal run of the panel,
    // with their count and a Stop (M_BAR_PN::FetchAllToCheck); returns when
    // it has closed.
    std::function<void(M_BAR_PN::Checks& checks)> RunChecks;
};

inline ViewSlot<Hooks> Slot;

} // namespace M_BAR_PNView
