#pragma once

#include "support/SpokenFeedback.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <utility>

// Runs act on the modal window once it is up, whichever window shows it (and,
// given ready, once ready holds too): a test answers a real box or question
// the way a user would, from inside the box's own run. A window up for a
// generous while without ready holding is acted on all the same, so that the
// test fails on what it finds there instead of waiting for ever.
inline void whenModalShown(std::function<void(QWidget&)> act, std::function<bool()> ready = {})
{
    auto* poll = new QTimer;
    poll->setInterval(10);
    QDeadlineTimer upFor(QDeadlineTimer::Forever);
    QObject::connect(poll, &QTimer::timeout, poll, [=, act = std::move(act), ready = std::move(ready)]() mutable {
        QWidget* window = QApplication::activeModalWidget();
        if (!window || !window->isVisible())
            return;
        if (upFor.isForever())
            upFor.setRemainingTime(10000);
        if (ready && !ready() && !upFor.hasExpired())
            return;
        poll->stop();
        poll->deleteLater();
        act(*window);
    });
    poll->start();
}

// Runs act on the modal window once it is up, has the keys (it is the active
// window and the focus is in it) and has said what someone working by ear
// hears as it opens (its text, then the button the focus is on, which the
// speech's own timer says a moment later): a key pressed then answers what
// was heard, however this poll, the window system and that timer fall on a
// busy machine.
inline void whenModalHeard(std::function<void(QWidget&)> act)
{
    whenModalShown(std::move(act), [] {
        QWidget* window = QApplication::activeModalWidget();
        const QWidget* focus = QApplication::focusWidget();
        return QApplication::activeWindow() == window && focus && window->isAncestorOf(focus)
            && SpokenFeedback::allSaid();
    });
}
