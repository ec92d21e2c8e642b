// A write dialog's number field given numbers its list does not hold, over
// the number it had chosen, each followed by Return, as a user mistypes a
// destination.
#pragma once

#include "e2e/ui/EmulatedKeyboard.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <QTreeWidget>

namespace e2e {

// The numbers typed, and what each Return must tell.
inline const char* const RefusedNumbers[] = {"5", "3000"};
inline QStringList refusedNumbersTold()
{
    return {QStringLiteral("Nothing was written: \"5\" is no number in the list. Type or choose one from 1025 to 2048."),
            QStringLiteral(
                "Nothing was written: \"3000\" is no number in the list. Type or choose one from 1025 to 2048.")};
}

// Each refused number typed and Return pressed: the dialog chooses no number
// and stays open. What went to the keyboard meanwhile is returned.
template <typename Dialog>
QList<QByteArray> typeRefusedNumbers(Dialog& dialog, rt9emu::Emulator& emulator)
{
    emulator.received.clear();
    const QPointer<Dialog> open(&dialog);
    for (const char* refused : RefusedNumbers) {
        SCOPED_TRACE(refused);
        dialog.EFT->clear();
        QTest::keyClicks(dialog.EFT, QLatin1String(refused));
        EXPECT_EQ(dialog.DestID->text(), QStringLiteral("As ID# -1"));
        EXPECT_TRUE(dialog.BankList->selectedItems().isEmpty());
        QTest::keyClick(dialog.EFT, Qt::Key_Return);
        settle();
        if (!open || !open->isVisible()) {
            ADD_FAILURE() << "the dialog closed: it stays for a number it can take";
            break;
        }
    }
    return emulator.received;
}

} // namespace e2e
