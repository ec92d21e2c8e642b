/*
 * Sends the master effects through one shared deferred send, so changes in quick succession end in
 * a single transmission.
 */
#include "master/MasterEQTimer.h"

#include "device/DeferredSend.h"
#include "device/Sent_Module.h"

namespace MasterEQTimer {

namespace {
DeferredSend& deferred()
{
    // Built on first call, then shared.
    static DeferredSend send("TimerEQ", &TimerEQ_Action);
    return send;
}
} // namespace

QTimer* TimerEQ() { return deferred().timer(); }

void FireOnce() { deferred().fireOnce(); }

void TimerEQ_Action() { Sent_Module::Send_Edit_MasterFX(QByteArray(), 1, true); }

} // namespace MasterEQTimer
