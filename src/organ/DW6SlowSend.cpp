/*
 * Holds back organ edits and sends them from a one-shot timer, one waiting control at a time.
 * SlowParChange notes the control with its channel, layer and value; sendWaiting later passes
 * these to the control's CEXE_ValueChanging.
 */
#include "organ/DW6SlowSend.h"

#include "app/Declaration_Module.h"
#include "controls/QvSVirPRGCont.h"

#include <QCoreApplication>
#include <QPointer>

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
    // DeferSend is installed along with the instance, so menu choices are deferred only once
    // Shared has been called.
    if (!shared) {
        shared = new DW6SlowSend(QCoreApplication::instance());
        QvSVirPRGCont::DeferSend = [](QvSVirPRGCont& control) { Shared().SlowParChange(control); };
    }
    return *shared;
}

void DW6SlowSend::SlowParChange(QvSVirPRGCont& control)
{
    if (ParTimer.isActive() && ParRef && ParRef != &control)
        sendWaiting();
    ParRef = &control;
    channel_ = Declaration_Module::CUR_CHANNEL;
    layer_ = Declaration_Module::CUR_LAYER;
    value_ = control.mValue;
    // A running timer is not restarted, so a long drag still sends at each period instead of
    // waiting for the hand to stop.
    if (!ParTimer.isActive())
        ParTimer.start();
}

void DW6SlowSend::ParTimer_Action()
{
    ParTimer.stop();
    if (ParRef)
        sendWaiting();
}

void DW6SlowSend::sendWaiting()
{
    QvSVirPRGCont& control = *ParRef;
    // While the channel and layer are unchanged the live mValue is newest; otherwise it may belong
    // to another program, and the noted value_ is sent.
    const bool stillShown = channel_ == Declaration_Module::CUR_CHANNEL && layer_ == Declaration_Module::CUR_LAYER;
    control.CEXE_ValueChanging(channel_, layer_, control.xIndex, stillShown ? control.mValue : value_);
}

void DW6SlowSend::Cancel()
{
    ParTimer.stop();
    ParRef = nullptr;
}
