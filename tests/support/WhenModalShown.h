#pragma once

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <utility>

// Runs act on the modal window once it is up, whichever window shows it: a
// test answers a real box or question the way a user would, from inside the
// box's own run.
inline void whenModalShown(std::function<void(QWidget&)> act)
{
    auto* poll = new QTimer;
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, act = std::move(act)] {
        if (QWidget* window = QApplication::activeModalWidget(); window && window->isVisible()) {
            poll->stop();
            poll->deleteLater();
            act(*window);
        }
    });
    poll->start();
}
