#pragma once

#include "support/SpokenFeedback.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <utility>

// Runs act on the modal window once it is up, whichever window shows it (and,
// given ready, once ready holds too): a test answers a real box or question
// the way a user would, from inside the box's own run.
inline void whenModalShown(std::function<void(QWidget&)> act, std::function<bool()> ready = {})
{
    auto* poll = new QTimer;
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, act = std::move(act), ready = std::move(ready)] {
        if (QWidget* window = QApplication::activeModalWidget();
            window && window->isVisible() && (!ready || ready())) {
            poll->stop();
            poll->deleteLater();
            act(*window);
        }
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
