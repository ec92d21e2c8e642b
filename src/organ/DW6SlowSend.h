#pragma once

#include <QObject>
#include <QTimer>

class QvSVirPRGCont;

// The organ editor's timed send. Organ values edited on its panels by drag,
// release or wheel are stored and shown at once but go to the keyboard from
// a one-shot timer of 100 ms, which sends the value current at its tick: a
// drag sends one parameter message per tick, not one per pixel.
//
// One control waits at a time (ParRef). The timer is armed by the first
// control handed over and runs out once, whatever is handed over while it
// runs; a different control handed over while one waits has the waiting
// one's value sent at once first, so no edit is lost.
class DW6SlowSend : public QObject {
    Q_OBJECT
public:
    static constexpr int Period = 100;

    // The one instance, made on first use; it also takes the values chosen
    // from the menus of held-back organ controls (QvSVirPRGCont::DeferSend).
    static DW6SlowSend& Shared();

    // The control that waits to be sent; kept after the tick.
    QvSVirPRGCont* ParRef = nullptr;
    QTimer ParTimer;

    // Hands a control over for the edited program of the current channel
    // and layer.
    void SlowParChange(QvSVirPRGCont& control);
    // The tick: sends ParRef's current value with sending on, for the
    // channel and layer it was handed over for. Should the user have moved
    // to another channel or layer within the 100 ms, the controls show that
    // one's program by then, so the value last handed over goes to the
    // program it was edited in, never into the other.
    void ParTimer_Action();
    // Stops the timer and forgets the waiting control unsent, for tables that
    // are built afresh under it.
    void Cancel();

private:
    explicit DW6SlowSend(QObject* parent);
    void sendWaiting();

    // Where and what the waiting control was last handed over with.
    int channel_ = 0;
    int layer_ = 0;
    int value_ = 0;
};
