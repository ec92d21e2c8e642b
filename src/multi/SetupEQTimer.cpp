/*
 * Defines the one shared timer and binds it to the action it runs.
 */
#include "multi/SetupEQTimer.h"

#include "device/Sent_Module.h"

namespace SetupEQTimer {

void TimerEQ_Action() { Sent_Module::Send_Edit_SetupFX(QByteArray(), 1, true); }

DeferredSend TimerEQ("SetupTimerEQ", &TimerEQ_Action);

} // namespace SetupEQTimer
