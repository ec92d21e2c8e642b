#include "organ/DW6SlowSend.h"

#include "app/Declaration_Module.h"
#include "controls/QvSVirPRGCont.h"

#include <QCoreApplication>
#include <QPointer>

namespace {

// The control's current value, sent for the current channel and layer with
// sending on.
void sendNow(QvSVirPRGCont& control)
{
    control.CEXE_ValueChanging(Declaration_Module::CUR_CHANNEL, Declaration_Module::CUR_LAYER, control.xIndex,
                               control.mValue);
}

} // namespace

DW6SlowSend::DW6SlowSend(QObject* parent) : QObject(parent)
{
    ParTimer.setSingleShot(true);
    ParTimer.setInterval(Period);
    connect(&ParTimer, &QTimer::timeout, this, &DW6SlowSend::ParTimer_Action);
}

DW6SlowSend& DW6SlowSend::Shared()
{
    // Owned by the application, so its timer goes before the event loop does.
    static QPointer<DW6SlowSend> shared;
    if (!shared) {
        shared = new DW6SlowSend(QCoreApplication::instance());
        QvSVirPRGCont::DeferSend = [](QvSVirPRGCont& control) { Shared().SlowParChange(control); };
    }
    return *shared;
}

void DW6SlowSend::SlowParChange(QvSVirPRGCont& control)
{
    if (ParTimer.isActive() && ParRef && ParRef != &control)
        sendNow(*ParRef);
    ParRef = &control;
    if (!ParTimer.isActive())
        ParTimer.start();
}

void DW6SlowSend::ParTimer_Action()
{
    ParTimer.stop();
    if (ParRef)
        sendNow(*ParRef);
}

void DW6SlowSend::Cancel()
{
    ParTimer.stop();
    ParRef = nullptr;
}
