#pragma once

#include <QPointer>

class QTimer;

// A whole block sent once, a moment after the last of a run of edits: every
// edit arms the single-shot timer again, so a drag over a control sends one
// block rather than one per step. The timer lives with the application
// rather than with a window, so an edit still reaches the keyboard when the
// window that made it has just closed.
class DeferredSend {
public:
    static constexpr int IntervalMs = 100;

    // name is the timer's object name; send runs when it fires.
    DeferredSend(const char* name, void (*send)()) : name_(name), send_(send) {}

    // The timer, created off on first use.
    QTimer* timer();
    // Fires once, IntervalMs from now; arming it again before it fires
    // restarts it.
    void fireOnce();

private:
    const char* name_;
    void (*send_)();
    QPointer<QTimer> timer_;
};
