// The multi write dialog in a started editor against the keyboard emulator,
// as a user meets it: in multi mode the browser's WRITE opens "Write Multi"
// on the first user multi without a name; a number typed and a name given,
// "Write" stores the keyboard's edit multi there, selects it and reads it
// back, and the browser lists it and selects it, once the keyboard has
// answered the store. A store the keyboard refuses leaves the edit where it
// was and the dialog open, with one message; a read-back whose answer never
// comes leaves the editor's store as it was, after its question. Pressed by
// keys, Write says no other place of the dialog while the keyboard is
// waited for.
#include "e2e/ui/EmulatedKeyboard.h"
#include "emulator/ui/RefusedDestination.h"

#include "emulator/MultiImage.h"
#include "emulator/ui/ModalRuns.h"

#include "app/Declaration_Module.h"
#include "app/WriteDestination.h"
#include "app/ui/SpokenFocus.h"
#include "device/StoreSettle.h"
#include "controls/ui/Button_Class.h"
#include "controls/ui/QvsGridControl.h"
#include "device/ui/M_BAR_PN_Panel.h"
#include "device/ui/SpoolProgress.h"
#include "library/WriteSTP.h"
#include "library/ui/WriteSTPDialog.h"
#include "main/Program_Banks_Module_Edited.h"
#include "main/Win_Manage_Module.h"
#include "main/ui/BankCont.h"
#include "model/MultiClass.h"
#include "support/SpokenFeedback.h"

#include <QLabel>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>

namespace {

using namespace e2e;
using rt9emu::MultiImage;

constexpr int MultiType = 155;

class MultiWriteRoad : public EmulatedKeyboard {
protected:
    // As the program does before it starts up.
    MultiWriteRoad() { SpoolProgress::install(); }
    ~MultiWriteRoad() override { SpoolProgress::uninstall(); }
    void SetUp() override
    {
        // The keyboard's user multis 1025 to 1029 and its edit multi.
        for (int n = 1025; n <= 1029; ++n)
            emulator.putMulti(n, MultiImage::blank(true, "Used " + QByteArray::number(n), 2));
        emulator.putMulti(0, MultiImage::blank(true, "Emu Split", 5));
        ASSERT_NO_FATAL_FAILURE(startEditor());
        // The editor knows the user multis as a bank reception leaves them.
        for (int n = 1025; n <= 1029; ++n) {
            Declaration_Module::NQ4OBJ->MultisToWrite()[std::size_t(n)].DATA = emulator.objects().get(MultiType, n);
            Declaration_Module::NQ4OBJ->MarkRead(MultiType, n);
        }
        BankCont& browser = *KMAIN::Browser();
        QTest::mouseClick(browser.ButMLT, Qt::LeftButton, {}, QPoint(10, 10));
        ASSERT_EQ(Win_Manage_Module::NQ4_Mode, Win_Manage_Module::MultiMode);
        settle();
        // The edit multi as the editor received it from the keyboard.
        Program_Banks_Module::NQ4SET->OBJ_Set_Multi_Data(emulator.keyboard().multi(0).used());
    }
    void TearDown() override { endProcess(); }

    // WRITE in the browser, with the dialog answered by `inside` while it is
    // up, and up until it closes; the progress window of the read-back runs
    // as the desktop runs it.
    void write(const std::function<void(WriteSTP::Dialog&)>& inside)
    {
        dialogs.onModal = [&](QObject* window) {
            if (auto* dialog = qobject_cast<WriteSTP::Dialog*>(window)) {
                const QPointer<WriteSTP::Dialog> open(dialog);
                dialog->show();
                inside(*dialog);
                EXPECT_TRUE(waitFor([&] { return !open || !open->isVisible(); })) << "the dialog closes";
            } else {
                emulator_testing::runUntilClosed(window);
            }
        };
        QTest::mouseClick(KMAIN::Browser()->mButWRITE, Qt::LeftButton, {}, QPoint(10, 10));
        EXPECT_TRUE(waitFor([] { return !Win_Manage_Module::Write_Set_ON; })) << "the dialog closes";
        settle();
        dialogs.onModal = nullptr;
    }
    static void typeAndWrite(WriteSTP::Dialog& dialog, const char* number, const char* name)
    {
        dialog.EFT->clear();
        QTest::keyClicks(dialog.EFT, QLatin1String(number));
        dialog.NameText->clear();
        QTest::keyClicks(dialog.NameText, QLatin1String(name));
        QTest::mouseClick(dialog.WriteB, Qt::LeftButton);
    }
    // The indexes of the editor's messages that begin with these bytes
    // after the header.
    QList<int> sentIndexes(const QByteArray& afterHeader) const
    {
        QList<int> at;
        for (int i = 0; i < emulator.received.size(); ++i)
            if (emulator.received[i].mid(5).startsWith(afterHeader))
                at << i;
        return at;
    }
    static QString browserName(int multi) { return BankCont::MultiCaption(multi, 1).trimmed(); }
};

TEST_F(MultiWriteRoad, TheEditMultiIsStoredUnderTheChosenNumberAndNameAndTheBrowserShowsIt)
{
    const QByteArray edited = emulator.keyboard().multi(0).used();
    write([&](WriteSTP::Dialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Write Multi"));
        EXPECT_EQ(dialog.DestID->text(), QStringLiteral("As ID# 1030")) << "the first user multi without a name";
        EXPECT_EQ(dialog.NameText->text(), QStringLiteral("Emu Split"));
        EXPECT_TRUE(Win_Manage_Module::Write_Set_ON);
        typeAndWrite(dialog, "1040", "My Split");
    });

    // The keyboard stored its edit multi as 1040 under the name, and serves
    // it as object 155.
    const QByteArray expected = QByteArray("My Split").leftJustified(20, '\0') + edited.mid(20);
    EXPECT_EQ(emulator.keyboard().multi(1040).used(), expected);
    EXPECT_EQ(emulator.objects().get(MultiType, 1040), expected);
    // Store, select and request, in this order.
    const QList<int> store = sentIndexes(QByteArray::fromHex("0b0810000000 11") + "My Split");
    const QList<int> select = sentIndexes(QByteArray::fromHex("110810f7"));
    ASSERT_EQ(store.size(), 1);
    ASSERT_EQ(select.size(), 1);
    EXPECT_LT(store.first(), select.first());
    EXPECT_EQ(emulator.keyboard().currentMulti, 1040);

    // Read back into the editor's store; the browser lists it and selects it.
    EXPECT_EQ(Declaration_Module::NQ4OBJ->Multi[1040].DATA, expected);
    EXPECT_EQ(browserName(1040), QStringLiteral("My Split"));
    EXPECT_EQ(KMAIN::Browser()->SpGrid->GetValue(), 1040);
    EXPECT_EQ(Program_Banks_Module::NQ4SET->DATA, edited) << "the edit multi is still the one written";
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join(QLatin1Char('|')).toStdString();
}

// The dialog closes as the keyboard's answer to the store comes, not once
// its wait for that answer has run out: an answer that only the wait's end
// takes would have the dialog settle the store by asking the keyboard what
// it holds, and close long after the keyboard had said so. The wait is made
// longer than the test waits, so that its end cannot close the dialog here,
// and the dialog's own timer of it must never have run out.
TEST_F(MultiWriteRoad, TheDialogClosesAsTheKeyboardAnswersTheStoreWithinItsWait)
{
    const int wait = StoreSettle::AnswerWaitMs;
    const auto restoreWait = qScopeGuard([wait] { StoreSettle::AnswerWaitMs = wait; });
    StoreSettle::AnswerWaitMs = 10 * 60 * 1000;
    int waitsRunOut = -1;
    write([&](WriteSTP::Dialog& dialog) {
        auto* answerWait = dialog.findChild<QTimer*>(QStringLiteral("AnswerTimer"));
        ASSERT_NE(answerWait, nullptr);
        waitsRunOut = 0;
        QObject::connect(answerWait, &QTimer::timeout, [&waitsRunOut] { ++waitsRunOut; });
        typeAndWrite(dialog, "1027", "My Split");
    });
    EXPECT_FALSE(Win_Manage_Module::Write_Set_ON) << "the dialog closed on the keyboard's answer";
    EXPECT_EQ(waitsRunOut, 0) << "the wait for the answer ran out";
    EXPECT_NE(M_BAR_PN::Caption, M_BAR_PN::SettlingCaption(1027)) << "the keyboard was asked what it holds";
    EXPECT_EQ(emulator.keyboard().multi(1027).name(), QByteArray("My Split").leftJustified(20, '\0'));
    EXPECT_EQ(Declaration_Module::NQ4OBJ->Multi[1027].DATA, emulator.objects().get(MultiType, 1027))
        << "read back";
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join(QLatin1Char('|')).toStdString();
}

// A number typed that the list does not hold, over the proposed 1030: Return
// stores nothing anywhere, the dialog says why and stays; the number typed
// over it then writes there.
TEST_F(MultiWriteRoad, ATypedNumberTheListDoesNotHoldWritesNothingUntilOneItHoldsIsTyped)
{
    QStringList told;
    QList<QByteArray> sentMeanwhile;
    write([&](WriteSTP::Dialog& dialog) {
        ASSERT_EQ(dialog.DestID->text(), QStringLiteral("As ID# 1030"));
        sentMeanwhile = emulator_testing::typeRefusedNumbers(dialog, emulator);
        told = dialogs.messages;
        if (!dialog.isVisible())
            return;
        typeAndWrite(dialog, "1031", "My Split");
    });
    EXPECT_EQ(told, emulator_testing::refusedUserNumbersTold());
    EXPECT_EQ(sentMeanwhile, QList<QByteArray>{}) << "nothing went to the keyboard";
    EXPECT_TRUE(sentIndexes(QByteArray::fromHex("0b0806")).isEmpty()) << "nothing stored into 1030";
    EXPECT_EQ(emulator.keyboard().multi(1031).name(), QByteArray("My Split").leftJustified(20, '\0'));
    EXPECT_EQ(dialogs.messages, told) << "the write into 1031 is told nothing more";
}

// Someone working by ear Tabs to Write and presses Space. The keyboard is
// asked what the empty 1040 holds through its panel, and the window system
// gives the dialog the activation back as each panel closes, before the
// store goes out. While the keyboard's answer is awaited no other place of
// the dialog says itself, nor takes the keys: the words once the panel has
// gone are the write's.
TEST_F(MultiWriteRoad, WritePressedByKeysSaysNoOtherPlaceOnceTheCheckPanelHasGone)
{
    SpokenFeedback speech;
    const SpokenFeedback::HeldBack inOrder;
    QStringList focusedAfterPanels;
    bool closed = false;
    dialogs.onModal = [&](QObject* window) {
        auto* dialog = qobject_cast<WriteSTP::Dialog*>(window);
        if (!dialog) {
            emulator_testing::runUntilClosed(window);
            SpokenFeedback::speakPending();
            if (WriteSTP::Dialog* write = WriteSTP::Dialog::existing(); write && write->isVisible()) {
                write->activateWindow();
                EXPECT_TRUE(QTest::qWaitForWindowActive(write));
                const QWidget* focused = write->focusWidget();
                focusedAfterPanels << (focused ? focused->objectName() : QStringLiteral("none"));
            }
            return;
        }
        const QPointer<WriteSTP::Dialog> open(dialog);
        const SpokenFocus spoken(*dialog);
        dialog->show();
        dialog->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
        dialog->EFT->clear();
        QTest::keyClicks(dialog->EFT, QStringLiteral("1040"));
        dialog->WriteB->setFocus(Qt::TabFocusReason);
        SpokenFeedback::speakPending();
        EXPECT_EQ(speech.voice.said.join(QStringLiteral(" | ")).toStdString(), "Write");
        speech.voice.said.clear();
        QTest::keyClick(dialog->WriteB, Qt::Key_Space);
        closed = waitFor([&] { return !open || !open->isVisible(); });
    };
    QTest::mouseClick(KMAIN::Browser()->mButWRITE, Qt::LeftButton, {}, QPoint(10, 10));
    dialogs.onModal = nullptr;
    settle();
    SpokenFeedback::speakPending();

    EXPECT_TRUE(closed);
    EXPECT_EQ(emulator.keyboard().multi(1040).name(), QByteArray("Emu Split").leftJustified(20, '\0'));
    EXPECT_EQ(focusedAfterPanels.join(QStringLiteral(", ")).toStdString(), "WriteB, WriteB")
        << "after the check and after the read-back";
    EXPECT_EQ(speech.voice.said.join(QStringLiteral(" | ")).toStdString(),
              "Asking the keyboard what Multi 1040 holds | Stored multi 1040");
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join(QLatin1Char('|')).toStdString();
}

// Multi 1 edited, written over 1027 (which holds a multi) or into an empty
// number (which the keyboard is first asked about), the keyboard refusing:
// neither the select nor the read-back goes out, so the edit stays in the
// keyboard's edit multi and on screen, and the dialog stays with its number
// and name for another try.
TEST_F(MultiWriteRoad, AStoreTheKeyboardRefusesLeavesTheEditTheStoreAndTheBrowserAsTheyWere)
{
    const struct {
        const char* name;
        const char* number;
        int multi;
        bool asked; // what it holds, before the store
    } cases[] = {
        {"over a stored multi", "1027", 1027, false},
        {"into an empty number", "1040", 1040, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QByteArray kept = Declaration_Module::NQ4OBJ->Multi[std::size_t(c.multi)].DATA;
        const QByteArray keyboardKept = emulator.keyboard().multi(c.multi).used();
        const QByteArray keyboardEdit = emulator.keyboard().multi(0).used();
        const QString shown = browserName(c.multi);
        const QByteArray edited = Program_Banks_Module::NQ4SET->DATA;
        dialogs.messages.clear();
        emulator.received.clear();
        emulator.faults.refuseNextStore = true;
        write([&](WriteSTP::Dialog& dialog) {
            typeAndWrite(dialog, c.number, "My Split");
            ASSERT_TRUE(waitFor([&] { return !dialogs.messages.isEmpty(); }));
            settle();
            EXPECT_TRUE(dialog.isVisible()) << "the dialog stays for another try";
            EXPECT_TRUE(dialog.WriteB->isEnabled());
            EXPECT_EQ(dialog.EFT->text(), QLatin1String(c.number));
            EXPECT_EQ(dialog.DestID->text(), QStringLiteral("As ID# %1").arg(c.multi));
            EXPECT_EQ(dialog.NameText->text(), QStringLiteral("My Split"));
            QTest::mouseClick(dialog.CancelB, Qt::LeftButton);
        });

        const QList<int> stores = sentIndexes(QByteArray::fromHex("0b"));
        ASSERT_EQ(stores.size(), 1) << "the store alone";
        EXPECT_TRUE(sentIndexes(QByteArray::fromHex("11")).isEmpty()) << "no select";
        EXPECT_EQ(objectMessages(emulator.received.mid(0, stores.first())),
                  c.asked ? QList<QByteArray>{openMessage(MultiType, c.multi)} : QList<QByteArray>{});
        EXPECT_TRUE(objectMessages(emulator.received.mid(stores.first())).isEmpty()) << "no read-back";
        EXPECT_EQ(emulator.keyboard().multi(0).used(), keyboardEdit) << "the keyboard keeps the edit";
        EXPECT_EQ(emulator.keyboard().multi(c.multi).used(), keyboardKept);
        EXPECT_EQ(Declaration_Module::NQ4OBJ->Multi[std::size_t(c.multi)].DATA, kept);
        // Asked, the keyboard said it holds nothing there: the number is
        // read, and empty.
        EXPECT_EQ(browserName(c.multi), c.asked ? QString() : shown);
        EXPECT_EQ(Program_Banks_Module::NQ4SET->DATA, edited) << "the edited multi is not lost";
        EXPECT_EQ(dialogs.messages, QStringList{QStringLiteral("The keyboard did not store multi %1 (the keyboard's "
                                                               "memory is full): the edited multi is still in its edit "
                                                               "buffer.")
                                                    .arg(c.multi)});
    }
}

TEST_F(MultiWriteRoad, AReadBackThatNeverComesKeepsTheStoredCopyAndEndsAfterItsQuestion)
{
    const QByteArray kept = Declaration_Module::NQ4OBJ->Multi[1028].DATA;
    emulator.objects().faults.silent = true;
    // The object is asked for again once unasked; asking once more is the
    // user's call, answered No, and the waiting window then closes by itself.
    dialogs.answers = {Dialogs::No};
    bool left = false;
    dialogs.onModal = [&](QObject* window) {
        if (auto* dialog = qobject_cast<WriteSTP::Dialog*>(window)) {
            const QPointer<WriteSTP::Dialog> open(dialog);
            dialog->show();
            typeAndWrite(*dialog, "1028", "My Split");
            EXPECT_TRUE(waitFor([&] { return !open || !open->isVisible(); }, 15000)) << "the dialog closes";
            return;
        }
        QPointer<QWidget> panel = qobject_cast<QWidget*>(window);
        ASSERT_EQ(panel->objectName(), QStringLiteral("M_BAR_PN"));
        panel->show();
        ASSERT_TRUE(waitFor([&] { return !dialogs.asked.isEmpty(); })) << "no question came";
        left = waitFor([&] { return panel.isNull() || panel->isHidden(); });
    };
    QTest::mouseClick(KMAIN::Browser()->mButWRITE, Qt::LeftButton, {}, QPoint(10, 10));
    dialogs.onModal = nullptr;
    EXPECT_TRUE(left) << "the waiting window closes after the No";
    EXPECT_FALSE(Win_Manage_Module::Write_Set_ON) << "the dialog has closed";
    settle();

    EXPECT_EQ(dialogs.asked, QStringList{QStringLiteral("Request object ID# 1028 again?")});
    EXPECT_EQ(emulator.keyboard().multi(1028).name(), QByteArray("My Split").leftJustified(20, '\0'))
        << "the keyboard has stored it";
    EXPECT_EQ(Declaration_Module::NQ4OBJ->Multi[1028].DATA, kept) << "nothing half read is filed";
    EXPECT_EQ(M_BAR_PN::Panel::existing(), nullptr);
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join(QLatin1Char('|')).toStdString();
}

// An editor that never read the edit multi ("Emu Split", which the keyboard
// plays): WRITE asks the keyboard for it first, and the dialog proposes its
// name, which the store carries. Where the keyboard's answer never comes,
// "Write" waits for it, then says so once, and only a second "Write" stores
// the multi without a name.
TEST_F(MultiWriteRoad, WriteProposesTheNameOfTheMultiPlayedAndStoresNoNamelessMultiUnasked)
{
    const struct {
        const char* answer;
        bool lost;
        QByteArray stored;
        QStringList told;
    } cases[] = {
        {"the keyboard sends it", false, "Emu Split", {}},
        {"its answer lost", true, "",
         {QStringLiteral("The keyboard has not sent the multi's name. Type a name, or press Write again to store "
                         "the multi without one.")}},
    };
    const int wait = StoreSettle::AnswerWaitMs;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        Program_Banks_Module::NQ4SET = std::make_unique<MultiClass>();
        StoreSettle::AnswerWaitMs = c.lost ? 300 : wait;
        emulator.faults.dropNextReply = c.lost;
        emulator.received.clear();
        dialogs.messages.clear();
        write([&](WriteSTP::Dialog& dialog) {
            EXPECT_EQ(dialog.DestID->text(), QStringLiteral("As ID# 1030"));
            if (!c.lost)
                EXPECT_TRUE(waitFor([&] { return dialog.NameText->text() == QStringLiteral("Emu Split"); }))
                    << dialog.NameText->text().toStdString();
            QTest::mouseClick(dialog.WriteB, Qt::LeftButton);
            if (c.lost) {
                EXPECT_EQ(dialog.WriteB->text(), QStringLiteral("Waiting"));
                EXPECT_TRUE(sentIndexes(QByteArray::fromHex("0b0806")).isEmpty()) << "no store without the name";
                ASSERT_TRUE(waitFor([&] { return !dialogs.messages.isEmpty(); }));
                QTest::mouseClick(dialog.WriteB, Qt::LeftButton);
            }
        });
        EXPECT_EQ(emulator.keyboard().multi(1030).name(), c.stored.leftJustified(20, '\0'));
        EXPECT_EQ(sentIndexes(QByteArray::fromHex("0b0806")).size(), 1) << "one store";
        EXPECT_EQ(dialogs.messages, c.told);
        emulator.objects().remove(MultiType, 1030);
        Declaration_Module::NQ4OBJ->MultisToWrite()[1030].DATA.clear();
    }
    StoreSettle::AnswerWaitMs = wait;
}

} // namespace

