// The destination the write dialogs share, as a user types into it: the
// number field chooses its row without being written back, or no number at
// all where it holds no listed one, a picked row shows its number, and a
// limited name field refuses typing past its limit but keeps a longer name
// it was given; and while "Write" waits for the keyboard, the focus it had
// moves to no other control.
#include "app/WriteDestination.h"
#include "app/ui/SpokenFocus.h"
#include "app/ui/WriteDialogParts.h"
#include "device/ProtocolNumbers.h"
#include "support/ScriptedSeams.h"
#include "support/SpokenFeedback.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

// A dialog of user numbers 1025 to 1030, driven as the write dialogs drive
// their destination.
struct UserNumbers : QDialog, WriteDialogParts::Destination {
    static constexpr int First = 1025;
    static constexpr int Last = 1030;
    int chosen = -1;
    bool gonX = false;

    UserNumbers()
    {
        WriteDialogParts::Layout layout;
        layout.columns = {60, 160, 100};
        BuildDestination(*this, layout,
                         {[this](int row) {
                              if (row < 0)
                                  return;
                              chosen = First + row;
                              WriteDialogParts::ShowChosen(*this, chosen, gonX);
                          },
                          [this](const QString& text) {
                              if (!WriteDialogParts::ChooseTyped(*this, WriteDestination::TypedRow(text, First, Last),
                                                                 gonX))
                                  chosen = -1;
                          },
                          {}});
        WriteDialogParts::FillRows(*BankList, First, Last, [](int n) {
            return QStringList{QString::number(n), QStringLiteral("Name %1").arg(n), QStringLiteral("Cat")};
        });
    }
};

TEST(WriteDialogParts, TheTypedNumberChoosesItsRowAndAPickedRowShowsItsNumber)
{
    UserNumbers dialog;
    ASSERT_EQ(dialog.BankList->topLevelItemCount(), 6);
    EXPECT_EQ(dialog.BankList->columnCount(), 4);
    EXPECT_EQ(dialog.BankList->topLevelItem(5)->text(2), QStringLiteral("Cat"));
    EXPECT_EQ(dialog.DestID->text(), QStringLiteral("-"));
    EXPECT_TRUE(dialog.WriteB->isDefault());

    // A text that is no listed number chooses no number, whatever was
    // chosen before: the list selects none.
    const struct {
        const char* typed;
        int chosen;
    } typed[] = {{"1030", 1030}, {"1031", -1}, {"1026", 1026}, {"1024", -1}, {"1027", 1027}, {"abc", -1},
                 {" 1027x", 1027}, {"", -1}, {"1025", 1025}};
    for (const auto& t : typed) {
        dialog.EFT->setText(QLatin1String(t.typed));
        EXPECT_EQ(dialog.chosen, t.chosen) << t.typed;
        EXPECT_EQ(dialog.DestID->text(), QStringLiteral("As ID# %1").arg(t.chosen)) << t.typed;
        const QList<QTreeWidgetItem*> selected = dialog.BankList->selectedItems();
        EXPECT_EQ(selected.isEmpty() ? -1 : UserNumbers::First + dialog.BankList->indexOfTopLevelItem(selected[0]),
                  t.chosen)
            << t.typed;
        EXPECT_EQ(dialog.EFT->text(), QLatin1String(t.typed)) << "the field keeps what was typed";
    }
    dialog.BankList->setCurrentItem(dialog.BankList->topLevelItem(3));
    EXPECT_EQ(dialog.chosen, 1028);
    EXPECT_EQ(dialog.EFT->text(), QStringLiteral("1028")) << "a picked row shows its number";
    EXPECT_EQ(dialog.DestID->text(), QStringLiteral("As ID# 1028"));
}

TEST(WriteDialogParts, ALimitedNameFieldKeepsALongerNameGivenButRefusesTypingPastTheLimit)
{
    UserNumbers dialog;
    WriteDialogParts::LimitTyping(*dialog.NameText, 16);
    dialog.NameText->setText(QStringLiteral("A name of twenty chars"));
    EXPECT_EQ(dialog.NameText->text(), QStringLiteral("A name of twenty chars")) << "given, not typed";

    QTest::keyClick(dialog.NameText, Qt::Key_End);
    QTest::keyClicks(dialog.NameText, QStringLiteral("x"));
    EXPECT_EQ(dialog.NameText->text(), QStringLiteral("A name of twenty chars")) << "no typing past the limit";
    QTest::keyClick(dialog.NameText, Qt::Key_Backspace);
    EXPECT_EQ(dialog.NameText->text(), QStringLiteral("A name of twenty char")) << "shortened by hand";

    dialog.NameText->clear();
    QTest::keyClicks(dialog.NameText, QStringLiteral("Sixteen letters!+"));
    EXPECT_EQ(dialog.NameText->text(), QStringLiteral("Sixteen letters!"));
    QTest::keyClick(dialog.NameText, Qt::Key_Backspace);
    QTest::keyClicks(dialog.NameText, QStringLiteral("?"));
    EXPECT_EQ(dialog.NameText->text(), QStringLiteral("Sixteen letters?"));
}

// Someone working by ear Tabs to "Write" and presses it. While the keyboard
// is waited for, "Write" is off and no other control has the focus: none
// says itself as though Tab had reached it, and no key meant for "Write"
// goes into a field. Once "Write" is on again it has the focus back, unless
// a key moved the focus meanwhile.
TEST(WriteDialogParts, WhileWriteWaitsForTheKeyboardNoOtherControlTakesItsFocus)
{
    ScriptedDialogs dialogs;
    SpokenFeedback speech;
    const struct {
        const char* name;
        bool nameAwaited;  // else a store on its way, which the keyboard refuses
        bool tabMeanwhile;
        const char* heard;
        const char* focusAfter;
    } rows[] = {
        {"a store on its way", false, false, "", "WriteB"},
        {"a store on its way, Tab pressed meanwhile", false, true, "Destination: 1026 Name 1026 Cat", "EFT"},
        {"the edit buffer's name awaited", true, false, "", "WriteB"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        UserNumbers dialog;
        auto* store = new WriteDialogParts::StoreWait(
            dialog, *dialog.WriteB, {TransferType::Multi, QStringLiteral("multi"), [](int) {}, [](int) {}});
        auto* names = new WriteDialogParts::NameWait(dialog, *dialog.WriteB, *dialog.NameText, QString(), [] {});
        dialog.EFT->setText(QStringLiteral("1026"));
        const SpokenFocus spoken(dialog);
        dialog.show();
        dialog.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
        dialog.WriteB->setFocus(Qt::TabFocusReason);
        SpokenFeedback::speakPending();
        ASSERT_EQ(speech.voice.said, QStringList{QStringLiteral("Write")});
        speech.voice.said.clear();

        if (row.nameAwaited) {
            names->Open(false);
            ASSERT_FALSE(names->Ready());
        } else {
            store->Begin(1026);
        }
        EXPECT_FALSE(dialog.WriteB->isEnabled());
        EXPECT_EQ(QApplication::focusWidget(), &dialog) << "the focus is on no control";
        if (row.tabMeanwhile)
            QTest::keyClick(&dialog, Qt::Key_Tab);
        if (row.nameAwaited)
            names->Came("Pad");
        else
            store->Answered(1026, 1);
        EXPECT_TRUE(QTest::qWaitFor([&] { return dialog.WriteB->isEnabled(); }));
        SpokenFeedback::speakPending();
        EXPECT_EQ(speech.voice.said.join(QStringLiteral(" | ")).toStdString(), row.heard);
        speech.voice.said.clear();
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        EXPECT_EQ(QApplication::focusWidget()->objectName().toStdString(), row.focusAfter);
    }
}

} // namespace
