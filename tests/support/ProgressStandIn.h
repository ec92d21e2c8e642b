#pragma once

#include "device/M_BAR_PNView.h"
#include "device/M_TRNView.h"
#include "device/SpoolClass.h"

#include <functional>

// Widget-free tests drive a send queue's progress window by hand: this stands
// in for both progress windows (the panel of small queues, the transmit
// dialog of the others) and hands every shown queue with its mode to one
// function, which returns when the "window" closes. The windows themselves are
// tested in the widget tests.
inline void installProgressStandIn(const void* owner, std::function<void(SpoolClass& queue, int mode)> shown)
{
    M_BAR_PNView::Slot.install(owner, {[shown](SpoolClass& queue) { shown(queue, SpoolClass::Small); }, {}});
    M_TRNView::Slot.install(owner, {shown, {}});
}

inline void removeProgressStandIn(const void* owner)
{
    M_BAR_PNView::Slot.remove(owner);
    M_TRNView::Slot.remove(owner);
}
