#pragma once

#include "support/ScriptedSeams.h"

#include <QLabel>
#include <QLineEdit>
#include <QObject>
#include <QString>

#include <gtest/gtest.h>

#include <functional>

// What a receive or transmit range dialog shows as it opens: its status line
// and the two ends of its range.
struct RangeDialogShown {
    QString status;
    int first = 0;
    int last = 0;
};

// Runs open and returns what the range dialog it runs modally shows (all
// empty when none runs).
inline RangeDialogShown rangeDialogShownBy(ScriptedDialogs& dialogs, const std::function<void()>& open)
{
    RangeDialogShown shown;
    dialogs.onModal = [&shown](QObject* window) {
        // Both range dialogs name their status line and range fields alike.
        auto* statT = window->findChild<QLabel*>(QStringLiteral("StatT"));
        auto* from = window->findChild<QLineEdit*>(QStringLiteral("E_From"));
        auto* to = window->findChild<QLineEdit*>(QStringLiteral("E_To"));
        ASSERT_TRUE(statT && from && to) << window->objectName().toStdString();
        shown = {statT->text(), from->text().toInt(), to->text().toInt()};
    };
    open();
    dialogs.onModal = nullptr;
    return shown;
}
