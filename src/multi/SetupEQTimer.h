#pragma once

#include "device/DeferredSend.h"

// The multi EQ and compressor window's deferred send (TimerEQ): an edit of
// the multi's EQ, compressor or their routing arms it, and 100 ms later the
// edited multi's whole effects block goes to the keyboard's multi edit buffer
// and is mirrored into the receive path, so the edited multi and its windows
// follow by the usual road. The keyboard has no parameter message for these
// settings: the block is how they reach it.
namespace SetupEQTimer {

// What the timer does when it fires.
void TimerEQ_Action();
// The timer (TimerEQ.timer()) and its arming (TimerEQ.fireOnce()).
extern DeferredSend TimerEQ;

} // namespace SetupEQTimer
