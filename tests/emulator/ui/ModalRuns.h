#pragma once

#include <QPointer>
#include <QTest>
#include <QWidget>

namespace emulator_testing {

// A modal progress window run as the desktop runs it: shown, and up while
// the keyboard answers and the timers fire, until it closes (at most five
// seconds). For ScriptedDialogs::onModal.
inline void runUntilClosed(QObject* window)
{
    QPointer<QWidget> panel = qobject_cast<QWidget*>(window);
    if (!panel)
        return;
    panel->show();
    QTest::qWaitFor([&] { return !panel || panel->isHidden(); }, 5000);
}

} // namespace emulator_testing
