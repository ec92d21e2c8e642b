// A write dialog's number field given numbers its list does not hold, or
// emptied, over the number it had chosen, each followed by Return, as a user
// mistypes a destination.
#pragma once

#include "emulator/Emulator.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QPointer>
#include <QStringList>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <initializer_list>

namespace emulator_testing {

// The numbers a dialog over the user numbers 1025 to 2048 is given (the
// last one the field emptied), and what each Return must tell.
inline const std::initializer_list<const char*> RefusedUserNumbers{"5", "3000", ""};
inline QStringList refusedUserNumbersTold()
{
    return {QStringLiteral("Nothing was written: \"5\" is no number in the list. Type or choose one from 1025 to 2048."),
            QStringLiteral(
                "Nothing was written: \"3000\" is no number in the list. Type or choose one from 1025 to 2048."),
            QStringLiteral("Nothing was written: no number is chosen. Type or choose one from 1025 to 2048.")};
}

// Each refused number typed and Return pressed: the dialog chooses no number
// and stays open. What went to the keyboard meanwhile is returned.
template <typename Dialog>
QList<QByteArray> typeRefusedNumbers(Dialog& dialog, rt9emu::Emulator& emulator,
                                     std::initializer_list<const char*> refused = RefusedUserNumbers)
{
    emulator.received.clear();
    const QPointer<Dialog> open(&dialog);
    for (const char* number : refused) {
        SCOPED_TRACE(number);
        dialog.EFT->clear();
        QTest::keyClicks(dialog.EFT, QLatin1String(number));
        EXPECT_EQ(dialog.DestID->text(), QStringLiteral("As ID# -1"));
        EXPECT_TRUE(dialog.BankList->selectedItems().isEmpty());
        QTest::keyClick(dialog.EFT, Qt::Key_Return);
        for (int i = 0; i < 20; ++i)
            QCoreApplication::processEvents();
        if (!open || !open->isVisible()) {
            ADD_FAILURE() << "the dialog closed: it stays for a number it can take";
            break;
        }
    }
    return emulator.received;
}

} // namespace emulator_testing
