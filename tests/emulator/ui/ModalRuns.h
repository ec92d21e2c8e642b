#pragma once

#include "device/ReceptionControls.h"
#include "device/SpoolClass.h"
#include "emulator/EmulatorTesting.h"
#include "app/ui/WriteDialogParts.h"
#include "library/ui/WriteSTPDialog.h"

#include <QCoreApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>

#include <functional>

#include <QPointer>
#include <QString>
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
    // A window that stays up is the test's own finding, told by what it checks next.
    static_cast<void>(QTest::qWaitFor([&] { return !panel || panel->isHidden(); }, 5000));
}

// The multi write dialog answered as the user answers it: shown, the number
// typed and Write clicked. False, touching nothing, for another window.
inline bool writtenAs(QObject* window, int number)
{
    auto* write = qobject_cast<WriteSTP::Dialog*>(window);
    if (!write)
        return false;
    write->show();
    write->EFT->clear();
    QTest::keyClicks(write->EFT, QString::number(number));
    QTest::mouseClick(write->WriteB, Qt::LeftButton);
    return true;
}

// A write dialog of any kind answered as the user answers it: shown, the
// number typed and the name given once what the opening asked for has come
// (the program write names itself after the keyboard's edit buffer),
// "Write" clicked, and up until it closes or `enough` holds (at most twenty
// seconds: a store may be settled by asking the keyboard). False, touching
// nothing, for a window that is no write dialog.
inline bool writtenThrough(QObject* window, int number, const QString& name, const std::function<bool()>& enough)
{
    auto* dialog = qobject_cast<QDialog*>(window);
    auto* write = dynamic_cast<WriteDialogParts::Destination*>(window);
    if (!dialog || !write)
        return false;
    const QPointer<QDialog> up(dialog);
    dialog->show();
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents();
    write->EFT->clear();
    QTest::keyClicks(write->EFT, QString::number(number));
    write->NameText->setText(name);
    QTest::mouseClick(write->WriteB, Qt::LeftButton);
    waitFor([&] { return !up || !up->isVisible() || enough(); }, 20000);
    return true;
}

// For ScriptedDialogs::onModal: a write dialog answered as writtenThrough
// answers it, until `told` holds, and then cancelled if it is still open (it
// stays for another try after a message); every other window is run by
// `other`, as the desktop runs it unless given.
inline std::function<void(QObject*)> writingUntil(int number, const QString& name, std::function<bool()> told,
                                                  std::function<void(QObject*)> other = runUntilClosed)
{
    return [=](QObject* window) {
        const QPointer<QDialog> dialog = qobject_cast<QDialog*>(window);
        if (!writtenThrough(window, number, name, told)) {
            other(window);
            return;
        }
        for (int i = 0; i < 20; ++i)
            QCoreApplication::processEvents();
        if (dialog && dialog->isVisible())
            dialog->reject();
    };
}

// The send queue's progress window as the user meets it: up until the queue
// closes it, as it does at the end of its run, a refusal's included (whose
// message comes once the window has gone). Returns whether the run ended on
// a refusal.
inline bool runUntilClosedOrRefused(QObject* window)
{
    const std::shared_ptr<SpoolClass> queue = Write_Module::SendSpool;
    if (!qobject_cast<QWidget*>(window))
        return false;
    runUntilClosed(window);
    return queue && queue->Refused();
}

// The send queue's progress window stopped by the user: shown, and closed
// as soon as `until` holds (at most ten seconds), as the user closes it on a
// run that hangs. Returns whether it held.
template <class F>
bool closedWhen(QObject* window, F until)
{
    QPointer<QWidget> panel = qobject_cast<QWidget*>(window);
    if (!panel)
        return false;
    panel->show();
    const bool held = waitFor(until);
    if (panel)
        panel->close();
    return held;
}

} // namespace emulator_testing
