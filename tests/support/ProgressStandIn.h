#pragma once

#include "device/M_BAR_PNView.h"
#include "device/M_TRNView.h"
#include "device/SpoolClass.h"
#include "support/StandInHooks.h"

#include <functional>

// Widget-free tests drive a send queue's progress window by hand: this stands
// in for both progress windows (the panel of small queues, the transmit
// dialog of the others) and hands every shown queue with its mode to one
// function, which returns when the "window" closes, and the close a
// finished run asks of either window to `closed`. Other hooks the owner set in
// the same slots stay. The windows themselves are tested in the widget tests.
inline void installProgressStandIn(const void* owner, std::function<void(SpoolClass& queue, int mode)> shown,
                                   std::function<void()> closed = {})
{
    setStandInHook(M_BAR_PNView::Slot, owner, &M_BAR_PNView::Hooks::RunQueue,
                   [shown](SpoolClass& queue) { shown(queue, SpoolClass::Small); });
    setStandInHook(M_TRNView::Slot, owner, &M_TRNView::Hooks::RunQueue, std::move(shown));
    setStandInHook(M_BAR_PNView::Slot, owner, &M_BAR_PNView::Hooks::CloseQueue, closed);
    setStandInHook(M_TRNView::Slot, owner, &M_TRNView::Hooks::CloseQueue, std::move(closed));
}

inline void removeProgressStandIn(const void* owner)
{
    M_BAR_PNView::Slot.remove(owner);
    M_TRNView::Slot.remove(owner);
}
