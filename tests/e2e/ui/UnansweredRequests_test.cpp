// Only a request the keyboard leaves unanswered is called unanswered, in a
// started editor against the keyboard emulator:
//   a busy keyboard, which works through what it is asked one message at a
//     time and answers each a little under or just at the editor's time
//     limit, fills the multi editor (MULTI, then EDIT) and the program page
//     (EDIT) with what it holds, and nothing is told;
//   a Write whose store the keyboard, gone away, never answers says that the
//     store got no answer and that the keyboard is being asked what it holds,
//     asks nothing about that read, and ends telling that the store may have
//     been made (the only question is the one before the store, which the
//     keyboard did not answer either: write there all the same?).
#include "e2e/ui/EmulatedKeyboard.h"
#include "support/SpokenFeedback.h"

#include "emulator/MultiImage.h"
#include "emulator/Wire.h"
#include "emulator/ui/ModalRuns.h"

#include "app/WriteDestination.h"
#include "app/Speech_Module.h"
#include "controls/ui/Button_Class.h"
#include "controls/ui/LCDClass.h"
#include "device/ClockWin.h"
#include "device/FIFOClass.h"
#include "device/StoreSettle.h"
#include "device/ui/M_BAR_PN_Panel.h"
#include "device/ui/SpoolProgress.h"
#include "library/WritePRG.h"
#include "library/WriteDialogs.h"
#include "main/Win_Manage_Module.h"
#include "main/ui/BankCont.h"
#include "model/NQ4Class.h"
#include "multi/ui/SetupWin.h"
#include "program/ui/PrgCOMM.h"

#include <QLabel>
#include <QPointer>
#include <QTest>

namespace unanswered_requests {
namespace {

using namespace e2e;
namespace wire = rt9emu::wire;

// The editor's time limit, and the keyboard's time for each message, both a
// tenth of what a user meets (3 s, and 2.5 s or 3 s), so that a test does
// not wait long.
constexpr int LimitMs = 300;

class UnansweredRequests : public ShortenedWaits {
protected:
    void SetUp() override
    {
        // The keyboard's edit buffers: channel 1's program and the multi.
        rt9emu::KeyboardState& k = emulator.keyboard();
        k.block({ProgramDumpType, 0, 0, ProgramCommonPart, 0}).name = QByteArray("Busy Grand").leftJustified(20, '\0');
        keyboardCommon(0)[35] = 1;
        keyboardLayer(0, 0) = QByteArray(318, '\x01');
        k.setLayerCount(0, 0, 1);
        emulator.putMulti(0, rt9emu::MultiImage::blank(true, "Busy Split", 3));
        ASSERT_NO_FATAL_FAILURE(startEditor());
    }
    void TearDown() override
    {
        dialogs.onModal = nullptr;
        endProcess();
    }

    // A click on a button of the main window's bank browser, as the user
    // gives it (the main window active first).
    static void click(Button_Class* button)
    {
        QApplication::setActiveWindow(KMAIN::existing());
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(10, 10));
    }
    // The editor's requests of the multi edit buffer's base.
    int multiBaseRequests() const
    {
        int count = 0;
        for (const wire::Dump& d : wire::dumpsAmong(emulator.received))
            count += d.opcode == wire::Request && d.address.type == 11 && d.address.number == 0 && d.address.part == 0;
        return count;
    }
};

TEST_F(UnansweredRequests, ABusyKeyboardFillsTheEditorsAndNothingIsTold)
{
    const struct {
        const char* name;
        bool multi;
        int lateMs;
    } rows[] = {
        {"MULTI then EDIT, each answer 2.5 s after the one before", true, LimitMs * 5 / 6},
        {"MULTI then EDIT, each answer 3 s after the one before", true, LimitMs},
        {"EDIT of the program, each answer 2.5 s after the one before", false, LimitMs * 5 / 6},
        {"EDIT of the program, each answer 3 s after the one before", false, LimitMs},
    };
    FIFOClass::AnswerTimeoutMs = LimitMs;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        delete SetupWin::existing();
        delete PrgCOMM::existing();
        settle();
        emulator.received.clear();
        dialogs.messages.clear();
        Speech_Module::SpeakText.clear();
        emulator.faults.replyDelayMs = row.lateMs;
        emulator.faults.inTurn = true;

        BankCont& browser = *KMAIN::existing()->BankCnt;
        if (row.multi) {
            click(browser.ButMLT);
            ASSERT_EQ(Win_Manage_Module::NQ4_Mode, Win_Manage_Module::MultiMode);
        } else {
            click(browser.ButPRG);
            ASSERT_EQ(Win_Manage_Module::NQ4_Mode, Win_Manage_Module::ProgramMode);
        }
        click(browser.ButEDIT);
        const auto shown = [&] {
            if (row.multi)
                return SetupWin::existing()
                    && SetupWin::existing()->LCD->Caption[0] == QStringLiteral("1   Busy Split");
            return PrgCOMM::existing() && PrgCOMM::existing()->LCD->Caption[0] == QStringLiteral("Busy Grand");
        };
        EXPECT_TRUE(waitFor(shown, 30000)) << "the editor never showed the keyboard's";
        // The keyboard done with all it was asked, and longer.
        ASSERT_TRUE(waitFor([&] {
            const int replied = int(emulator.replied.size());
            QTest::qWait(3 * LimitMs);
            return int(emulator.replied.size()) == replied;
        }, 60000));
        EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join('|').toStdString();
        EXPECT_FALSE(Speech_Module::SpeakText.contains(QLatin1String("did not answer")))
            << Speech_Module::SpeakText.toStdString();
        if (row.multi)
            EXPECT_LE(multiBaseRequests(), 2) << "a busy keyboard is asked again at most once";
        emulator.faults = {};
    }
}

TEST_F(UnansweredRequests, AWriteToAKeyboardGoneAwayAsksNothingAndSaysTheStoreGotNoAnswer)
{
    constexpr int Number = 1060;
    StoreSettle::AnswerWaitMs = LimitMs;
    ClockWin::instance().TimerRR->setInterval(LimitMs);
    const QByteArray before = Declaration_Module::NQ4OBJ->Program[Number].DATA;
    // Gone away: whatever the editor sends reaches nothing.
    QObject::disconnect(&midi, nullptr, &emulator, nullptr);
    midi.clearSent();
    dialogs.messages.clear();
    dialogs.asked.clear();
    // Asked what it holds under 1060 before the store, the keyboard says
    // nothing, and the user writes all the same.
    dialogs.answers = {Dialogs::Yes};
    // What the fetch's panel shows, and what is said, as it opens.
    SpokenFeedback speech;
    QStringList panelSaid, panelHeard;
    const auto panelRun = [&](QObject* window) {
        if (auto* panel = qobject_cast<M_BAR_PN::Panel*>(window)) {
            const QPointer<M_BAR_PN::Panel> up(panel);
            panel->show();
            for (int i = 0; i < 5; ++i)
                QCoreApplication::processEvents();
            if (up) {
                panelSaid << panel->Stat->text();
                panelHeard << speech.voice.said.value(speech.voice.said.size() - 1);
            }
        }
        emulator_testing::runUntilClosed(window);
    };
    dialogs.onModal = emulator_testing::writingUntil(Number, QStringLiteral("Gone Tune"),
                                                     [this] { return !dialogs.messages.isEmpty(); }, panelRun);
    WritePRG::ShowMe(0, WritePRG::EditedKind, "Busy Grand", 1, 0);
    settle();
    dialogs.onModal = nullptr;

    EXPECT_EQ(panelSaid, (QStringList{"Asking what 1060 holds", "No answer: asking what 1060 holds"}));
    EXPECT_EQ(panelHeard, (QStringList{"Asking the keyboard what Program 1060 holds",
                                       "No answer to the store: asking the keyboard what Program 1060 holds"}));
    EXPECT_EQ(dialogs.asked,
              QStringList{"The keyboard did not say what it holds under Program 1060. Write there all the same?"})
        << "nothing asked about the read after the store";
    EXPECT_EQ(dialogs.messages, QStringList{WriteDestination::StoreUnsettledText(QStringLiteral("program"), Number)});
    EXPECT_EQ(dialogs.messages.value(0).toStdString(),
              "The keyboard did not answer the store of program 1060, nor say what it holds there: it may have been "
              "stored. The edited program is still in its edit buffer.");
    // What went out: the keyboard asked what it holds there and that once
    // more, unasked, then the store once, and after it the keyboard asked
    // once more what it holds: its repeat of that object went unanswered
    // already, so none follows.
    const QByteArray store = QByteArray::fromHex("f07d0a0200 02 0824 00 00 00 11")
        + QByteArray("Gone Tune").leftJustified(18, '\0') + char(0xF7);
    const QByteArray open = openMessage(ProgramType, Number);
    const qsizetype stored = midi.sent().indexOf(store);
    EXPECT_EQ(midi.sent().count(store), 1);
    EXPECT_EQ(midi.sent().mid(0, stored).count(open), 2);
    EXPECT_EQ(midi.sent().mid(stored).count(open), 1);
    EXPECT_EQ(Declaration_Module::NQ4OBJ->Program[Number].DATA, before) << "nothing the keyboard did not say";
}

} // namespace
} // namespace unanswered_requests
