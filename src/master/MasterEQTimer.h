#pragma once

#include "device/DeferredSend.h"

// The master EQ and compressor window's deferred send (TimerEQ): a change of
// a master EQ value arms it, and 100 ms later the whole master effects block
// goes to the keyboard's edit buffer and is mirrored into the receive path,
// so the master object and its windows follow by the usual road. It lives
// with the application rather than with the window, so an EQ change still
// reaches the keyboard when the window has just closed.
namespace MasterEQTimer {

constexpr int IntervalMs = DeferredSend::IntervalMs;

// The single-shot timer, created off on first use.
QTimer* TimerEQ();
// Sets the timer to fire once; arming it again before it fires restarts it.
void FireOnce();
// What the timer does when it fires.
void TimerEQ_Action();

} // namespace MasterEQTimer
