#include "master/MasterEQTimer.h"

#include "device/Sent_Module.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTimer>

namespace MasterEQTimer {

QTimer* TimerEQ()
{
    static QPointer<QTimer> timer;
    if (!timer) {
        timer = new QTimer(QCoreApplication::instance());
        timer->setObjectName(QStringLiteral("TimerEQ"));
        timer->setSingleShot(true);
        timer->setInterval(IntervalMs);
        QObject::connect(timer, &QTimer::timeout, [] { TimerEQ_Action(); });
    }
    return timer;
}

void FireOnce() { TimerEQ()->start(); }

void TimerEQ_Action() { Sent_Module::Send_Edit_MasterFX(QByteArray(), 1, true); }

} // namespace MasterEQTimer
