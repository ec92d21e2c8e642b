#pragma once

#include "app/ui/App.h"
#include "app/ui/Intr.h"

#include <QApplication>
#include <QDialog>
#include <QTimer>

#include <functional>
#include <vector>

// One step of what the user (and then the system) does in a launched editor:
// once `ready` holds, `act` runs on its own turn of the event loop, since it
// may open a modal window that runs a loop of its own.
struct LaunchedStep {
    std::function<bool()> ready;
    std::function<void()> act;
};

// Launches the editor (the splash without its wait) and runs the
// application's own event loop until the editor has ended, playing the steps
// in their order; `eachTurn`, when given, runs every turn first. Returns
// false when only a long watchdog could end the loop (it closes every dialog
// still up); `played` counts the steps that came.
inline bool runLaunchedEditor(const std::vector<LaunchedStep>& steps, std::size_t& played,
                              const std::function<void()>& eachTurn = {})
{
    App::Launch();
    Intr::instance().Timer3.setInterval(0);
    played = 0;
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (eachTurn)
            eachTurn();
        if (played < steps.size() && steps[played].ready()) {
            QTimer::singleShot(0, qApp, steps[played].act);
            ++played;
        }
    });
    poll.start();
    bool watchdogFired = false;
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [&] {
        watchdogFired = true;
        // Whatever still waits is closed by hand, so the test ends.
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (auto* dialog = qobject_cast<QDialog*>(window); dialog && dialog->isVisible())
                dialog->done(QDialog::Rejected);
        }
        QCoreApplication::exit(0);
    });
    watchdog.start(30000);
    QApplication::exec();
    return !watchdogFired;
}
