// A delete whose answer does not come, in a started editor against the
// keyboard emulator: programs 1025 to 1032 and multis 1025 to 1026 received
// from the keyboard into the editor's bank, then the list's right click on
// the last one > Delete > Yes, the keyboard losing the delete's answers in
// one way or another. The delete goes again as every unanswered message does
// (twice, a wait apart); a keyboard that does not answer it at all is asked
// what it holds under the number, and the editor follows what it says:
//   every answer lost: the keyboard has deleted it, holds nothing there, and
//     the editor lists it no more, nor writes it to its data folder;
//   the first answer lost: the repeat's "not found" completes the delete;
//   the delete lost on its way each time: the keyboard still holds it, which
//     is said once, and it stays listed and in the data folder;
//   the keyboard silent after the delete: nothing says what it holds, which
//     is said once, and the editor keeps its copy;
//   refused: said once, with the reason, and not sent again;
//   the keyboard's ports gone: said at once, before the question, and
//     nothing is sent.
#include "e2e/ui/EmulatedKeyboard.h"

#include "emulator/KeyboardForm.h"
#include "emulator/LostAcknowledgements.h"
#include "emulator/MultiImage.h"
#include "emulator/ui/ModalRuns.h"
#include "support/FileBytes.h"
#include "support/GridRows.h"

#include "app/Declaration_Module.h"
#include "app/Declaration_Module_Objects.h"
#include "controls/ui/LCDClass.h"
#include "device/ClockWin.h"
#include "device/ProtocolNumbers.h"
#include "device/SpoolClass.h"
#include "device/ui/CommandModule.h"
#include "device/ui/SpoolProgress.h"
#include "files/TaggedText.h"
#include "main/ui/BankCont.h"
#include "main/ui/KMAIN_Module_PrgViews.h"
#include "model/NQ4Class.h"
#include "midi/MIDI_OSX_Module.h"

#include <QScopeGuard>
#include <QTest>

#include <algorithm>

namespace lost_delete_answers {
namespace {

using namespace e2e;
using rt9emu::AckedKind;

constexpr int First = 1025;
constexpr int Programs = 8;
constexpr int Multis = 2;
// Shorter than the editor's waits, so that a test does not wait 3 s a try.
constexpr int WaitMs = 200;

enum class Fault { EveryAnswerLost, FirstAnswerLost, LostOnItsWay, SilentAfter, Refused, PortsGone };

struct Kind {
    const char* name;
    int type;
    int deleted;            // the number deleted, the last received
    const char* question;   // the delete's question
    QByteArray message;     // the delete, as the keyboard reads it
    const char* dataFile;   // the data folder's file of the kind
    QByteArray record;      // what stands before the deleted number's image there
};

const Kind ProgramKind{"program", ProgramType, First + Programs - 1, "Delete Program: 1032   Road 1032?",
                       // The dump delete: type 2, number 1032, stored, opcode 18.
                       QByteArray::fromHex("f07d0a0200 02 0808 20 0000 12 f7"), "Program Data.dat",
                       "Prog*Dat*>" + TaggedText::Number4(First + Programs - 1) + "Prog_Dat*>"};
const Kind MultiKind{"multi", TransferType::Multi, First + Multis - 1, "Delete Multi 1026   Road 1026?",
                     // The object-transfer delete: type 155, number 1026.
                     QByteArray::fromHex("f07d0a0200 5a 07 00 1b01 0208 f7"), "Setup Data.dat",
                     "Set**Dat*>" + TaggedText::Number4(First + Multis - 1) + "Set*-Dat*>"};

class LostDeleteAnswers : public ShortenedWaits {
protected:
    void TearDown() override
    {
        dialogs.onModal = nullptr;
        endProcess();
    }

    // The keyboard's user programs and multis, each named "Road " and its
    // number, received into the editor's bank as a user receives them.
    void receiveTheBanks()
    {
        for (int i = 0; i < Programs; ++i) {
            ProgramImageFixture::Options options;
            options.layers = 1 + i % 3;
            emulator.putProgram(First + i, "Road " + QByteArray::number(First + i),
                                rt9emu::keyboardForm(ProgramImageFixture::build(options)));
        }
        for (int i = 0; i < Multis; ++i)
            emulator.putMulti(First + i,
                              rt9emu::MultiImage::blank(true, "Road " + QByteArray::number(First + i), 2 + i));
        receiveRange("ReceiveProgramBank", Programs, [](int) {}, First);
        receiveRange("ReceiveSetupBank", Multis, [](int) {}, First);
    }

    // A started editor whose waits are short, the banks received.
    void startWithTheBanks()
    {
        ASSERT_NO_FATAL_FAILURE(startEditor());
        SpoolClass::AckTimeoutMs = WaitMs;
        ClockWin::instance().TimerRR->setInterval(WaitMs);
        receiveTheBanks();
    }

    const StoredObject* entry(const Kind& kind) const { return entry(kind, kind.deleted); }
    static const StoredObject* entry(const Kind& kind, int number)
    {
        return Declaration_Module::NQ4OBJ->Entry(kind.type, number);
    }
    // The main window's list of the kind holds the number, as its user view
    // shows it.
    bool listed(const Kind& kind) const { return listed(kind, kind.deleted); }
    bool listed(const Kind& kind, int number) const
    {
        const std::string row = QStringLiteral("%1 Road %1").arg(number).toStdString();
        std::vector<std::string> rows;
        if (kind.type == ProgramType) {
            KMAIN_Module::Org_User_Prg();
            rows = GridRows(*KMAIN::existing()->BankCnt->PRGGrid);
        } else {
            rows = GridRows(*KMAIN::existing()->BankCnt->SpGrid);
        }
        return std::find(rows.begin(), rows.end(), row) != rows.end();
    }
    // The keyboard holds the user object.
    bool keyboardHolds(const Kind& kind)
    {
        return emulator.objects().hasUser(kind.type, kind.deleted);
    }

    // The list's right click on the number > Delete, the question answered
    // Yes; every window the delete opens (the fetch asking the keyboard what
    // it holds) runs as the desktop runs it.
    void deleteFromTheList(const Kind& kind) { deleteFromTheList(kind, kind.deleted); }
    void deleteFromTheList(const Kind& kind, int number)
    {
        dialogs.onModal = [](QObject* window) { emulator_testing::runUntilClosed(window); };
        dialogs.answers = {Dialogs::Yes};
        AnsweringMenu menu;
        menu.path = {QStringLiteral("Delete (%1)  Road %1").arg(number)};
        BankCont& browser = *KMAIN::existing()->BankCnt;
        QvsGridControl* grid = kind.type == ProgramType ? browser.PRGGrid : browser.SpGrid;
        emit grid->Pop(number, 0, 10, 10);
    }
};

TEST_F(LostDeleteAnswers, ADeleteWhoseAnswerDoesNotComeIsSentAgainThenSettledByWhatTheKeyboardHolds)
{
    const auto stillHeld = [](const char* named) {
        return QStringLiteral("The keyboard did not answer the delete of %1 and still holds it; it stays listed.")
            .arg(QLatin1String(named));
    };
    const auto unsettled = [](const char* named) {
        return QStringLiteral(
                   "The keyboard did not answer the delete of %1, nor say what it holds there; it stays listed.")
            .arg(QLatin1String(named));
    };
    const QString portsGone = QStringLiteral("The keyboard's ports are gone: nothing was deleted. Switch the keyboard "
                                             "on or plug it in, then delete again.");
    const struct {
        const char* name;
        const Kind& kind;
        Fault fault;
        int sent;             // deletes the keyboard was sent
        bool asked;           // the keyboard is asked what it holds there
        bool keyboardHolds;   // after all
        bool editorKeeps;     // its bank, its list, its data folder
        QStringList told;
    } rows[] = {
        {"every answer lost", ProgramKind, Fault::EveryAnswerLost, 3, true, false, false, {}},
        {"the first answer lost", ProgramKind, Fault::FirstAnswerLost, 2, false, false, false, {}},
        {"the delete lost on its way", ProgramKind, Fault::LostOnItsWay, 3, true, true, true,
         {stillHeld("Program: 1032   Road 1032")}},
        {"the keyboard silent after the delete", ProgramKind, Fault::SilentAfter, 3, true, false, true,
         {unsettled("Program: 1032   Road 1032")}},
        {"refused", ProgramKind, Fault::Refused, 1, false, true, true,
         {"The keyboard did not delete Program: 1032   Road 1032 (the keyboard's memory is full)."}},
        {"every answer of a multi's delete lost", MultiKind, Fault::EveryAnswerLost, 3, true, false, false, {}},
        {"a multi's delete lost on its way", MultiKind, Fault::LostOnItsWay, 3, true, true, true,
         {stillHeld("Multi 1026   Road 1026")}},
        {"the keyboard's ports gone", ProgramKind, Fault::PortsGone, 0, false, true, true, {portsGone}},
        {"the keyboard's ports gone, a multi", MultiKind, Fault::PortsGone, 0, false, true, true, {portsGone}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const Kind& kind = row.kind;
        ASSERT_NO_FATAL_FAILURE(startWithTheBanks());
        ASSERT_NE(entry(kind), nullptr);
        const QByteArray own = entry(kind)->DATA;
        ASSERT_EQ(own, emulator.objects().get(kind.type, kind.deleted)) << "received as the keyboard holds it";
        ASSERT_TRUE(listed(kind));
        // The channel plays the program deleted: the program display names
        // it, and once the keyboard has deleted it names the copy the
        // channel's edit buffer still holds.
        const auto display = [] { return KMAIN::existing()->BankCnt->LCD_prg->Caption[0].toStdString(); };
        if (kind.type == ProgramType) {
            CommandModule::Select_Program(Declaration_Module::CUR_CHANNEL, kind.deleted, false);
            settle();
            ASSERT_EQ(display(), "1032   Road 1032");
        }

        emulator.received.clear();
        dialogs.messages.clear();
        dialogs.asked.clear();
        switch (row.fault) {
        case Fault::EveryAnswerLost: emulator.lostAcknowledgements.loseOf(AckedKind::Delete, kind.deleted); break;
        case Fault::FirstAnswerLost: emulator.lostAcknowledgements.lose(AckedKind::Delete, 1); break;
        case Fault::LostOnItsWay: emulator.faults.loseDeletesOf = kind.deleted; break;
        case Fault::SilentAfter:
            emulator.lostAcknowledgements.loseOf(AckedKind::Delete, kind.deleted);
            emulator.objects().faults.silent = true;
            break;
        case Fault::Refused: emulator.faults.refuseNextStore = true; break;
        case Fault::PortsGone: midi.setPorts({}, {}); break;
        }
        deleteFromTheList(kind);
        if (row.fault == Fault::PortsGone) {
            // At once, before anything is asked: no delete could reach the
            // keyboard, nor its answer come back.
            settle();
            EXPECT_EQ(dialogs.messages, row.told) << "at once";
            EXPECT_EQ(dialogs.asked, QStringList{});
            midi.setPorts({PortName}, {PortName});
            PortWatch::Watch();
        }
        const auto settled = [&] { return !dialogs.messages.isEmpty() || entry(kind)->IsEmpty(); };
        ASSERT_TRUE(waitFor(settled, 20000)) << "neither deleted nor told";
        // Nothing more comes of it.
        QTest::qWait(4 * WaitMs);
        settle();
        emulator.lostAcknowledgements.clear();
        emulator.faults = {};
        emulator.objects().faults = {};

        if (row.fault != Fault::PortsGone)
            EXPECT_EQ(dialogs.asked, QStringList{QLatin1String(kind.question)}) << "the delete's question alone";
        EXPECT_EQ(dialogs.messages, row.told);
        EXPECT_EQ(emulator.received.count(kind.message), row.sent);
        const QList<QByteArray> otherDeletes = [&] {
            QList<QByteArray> others;
            for (const QByteArray& m : emulator.received)
                if (m != kind.message && m.size() == 13 && (m[5] == 0x5A ? m[6] == 0x07 : m[11] == 0x12))
                    others.append(m);
            return others;
        }();
        EXPECT_TRUE(otherDeletes.isEmpty()) << "no other object's delete";
        if (row.asked)
            EXPECT_GE(opened().count({kind.type, kind.deleted}), 1) << "the keyboard is asked what it holds";
        if (row.fault == Fault::Refused)
            EXPECT_EQ(opened().count({kind.type, kind.deleted}), 0) << "a refusal says what the keyboard holds";
        EXPECT_EQ(keyboardHolds(kind), row.keyboardHolds);
        EXPECT_EQ(entry(kind)->DATA, row.editorKeeps ? own : QByteArray());
        EXPECT_EQ(listed(kind), row.editorKeeps);
        if (kind.type == ProgramType)
            EXPECT_EQ(display(), std::string(row.editorKeeps ? "1032   Road 1032" : "1032   Road 1032 *"));

        ASSERT_NO_FATAL_FAILURE(quitEditor());
        const QByteArray data = FileBytes::read(dataFilePath(kind.dataFile));
        endProcess();
        ASSERT_FALSE(data.isEmpty()) << kind.dataFile;
        EXPECT_EQ(data.contains(kind.record + own), row.editorKeeps) << kind.dataFile;
        emulator.objects().clear();
    }
}

// Two deletes in quick succession, the first one's answers all lost: the
// first is sent again and settled as a single one is, the second taken at
// its answer, in either order; the editor lists neither afterwards, nor
// writes either to its data folder, and nothing is said. Where the second
// one's answers are all lost too, it comes due while the keyboard is still
// being asked about the first (whose answer comes late), waits, and is
// settled in its turn.
TEST_F(LostDeleteAnswers, EveryDeleteUnderWayIsSettledHoweverManyFollowOneAnother)
{
    const QByteArray delete1031 = QByteArray::fromHex("f07d0a0200 02 0807 20 0000 12 f7");
    const QByteArray deleteMulti1025 = QByteArray::fromHex("f07d0a0200 5a 07 00 1b01 0108 f7");
    const struct {
        const char* name;
        const Kind& kind;
        int first;   // deleted first, every answer to it lost
        int second;  // deleted at once after it
        QByteArray firstMessage;
        QByteArray secondMessage;
        bool secondLost; // every answer to the second lost too
    } rows[] = {
        {"the last program, then the one before", ProgramKind, 1032, 1031, ProgramKind.message, delete1031, false},
        {"a program, then the last one", ProgramKind, 1031, 1032, delete1031, ProgramKind.message, false},
        {"the last multi, then the one before", MultiKind, 1026, 1025, MultiKind.message, deleteMulti1025, false},
        {"a multi, then the last one", MultiKind, 1025, 1026, deleteMulti1025, MultiKind.message, false},
        {"two programs, every answer lost", ProgramKind, 1032, 1031, ProgramKind.message, delete1031, true},
        {"two multis, every answer lost", MultiKind, 1026, 1025, MultiKind.message, deleteMulti1025, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const Kind& kind = row.kind;
        ASSERT_NO_FATAL_FAILURE(startWithTheBanks());
        QByteArray own[2];
        for (int i = 0; i < 2; ++i) {
            const int number = i == 0 ? row.first : row.second;
            ASSERT_NE(entry(kind, number), nullptr);
            own[i] = entry(kind, number)->DATA;
            ASSERT_FALSE(own[i].isEmpty());
            ASSERT_TRUE(listed(kind, number));
        }

        emulator.received.clear();
        dialogs.messages.clear();
        dialogs.asked.clear();
        emulator.lostAcknowledgements.loseOf(AckedKind::Delete, row.first);
        if (row.secondLost) {
            emulator.lostAcknowledgements.loseOf(AckedKind::Delete, row.second);
            // The keyboard says it holds nothing under the first number only
            // after the second delete's last wait has run out.
            emulator.objects().lostAnswers.delay(rt9emu::ObjectAnswer::Refusal, row.first, 1, 3 * WaitMs);
        }
        deleteFromTheList(kind, row.first);
        deleteFromTheList(kind, row.second);
        const auto settled = [&] {
            return !dialogs.messages.isEmpty()
                || (entry(kind, row.first)->IsEmpty() && entry(kind, row.second)->IsEmpty());
        };
        ASSERT_TRUE(waitFor(settled, 20000)) << "not both deleted, nor told";
        QTest::qWait(4 * WaitMs);
        settle();
        emulator.lostAcknowledgements.clear();
        emulator.objects().lostAnswers.clear();

        EXPECT_EQ(dialogs.messages, QStringList{});
        EXPECT_EQ(emulator.received.count(row.firstMessage), 3) << "sent again twice, then settled";
        EXPECT_GE(opened().count({kind.type, row.first}), 1) << "the keyboard is asked what it holds";
        if (row.secondLost) {
            EXPECT_EQ(emulator.received.count(row.secondMessage), 3) << "the second sent again twice too";
            EXPECT_GE(opened().count({kind.type, row.second}), 1)
                << "the keyboard is asked what it holds under the second";
        } else {
            EXPECT_EQ(emulator.received.count(row.secondMessage), 1) << "the second, answered, sent once";
        }
        for (const int number : {row.first, row.second}) {
            SCOPED_TRACE(number);
            EXPECT_FALSE(emulator.objects().hasUser(kind.type, number));
            EXPECT_TRUE(entry(kind, number)->DATA.isEmpty());
            EXPECT_FALSE(listed(kind, number));
        }

        ASSERT_NO_FATAL_FAILURE(quitEditor());
        const QByteArray data = FileBytes::read(dataFilePath(kind.dataFile));
        endProcess();
        ASSERT_FALSE(data.isEmpty()) << kind.dataFile;
        for (int i = 0; i < 2; ++i)
            EXPECT_FALSE(data.contains(own[i])) << kind.dataFile << " keeps the " << (i == 0 ? "first" : "second");
        emulator.objects().clear();
    }
}

} // namespace
} // namespace lost_delete_answers
