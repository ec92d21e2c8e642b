/*
 * Creates the timer on first use and restarts it at each arming: calls at 0, 40 and 80 ms give one
 * send at 180 ms.
 */
#include "device/DeferredSend.h"

#include <QCoreApplication>
#include <QTimer>

QTimer* DeferredSend::timer()
{
    if (!timer_) {
        timer_ = new QTimer(QCoreApplication::instance());
        timer_->setObjectName(QString::fromLatin1(name_));
        timer_->setSingleShot(true);
        timer_->setInterval(IntervalMs);
        // Captures the function pointer by value, not this, so the timer does not depend on the
        // DeferredSend's lifetime.
        QObject::connect(timer_, &QTimer::timeout, [send = send_] { send(); });
    }
    return timer_;
}

void DeferredSend::fireOnce() { timer()->start(); }
