// The send queue sends one entry per acknowledgement of the keyboard, shows
// its progress, ends on a refusal with one message, holds on a pause, and
// ends well only when its last entry is acknowledged. Replies go through the receive engine as whole
// messages, so the status road and the object-transfer road are both used.
#include "DeviceWire.h"

#include "app/Declaration_Module_Objects.h"
#include "device/FIFOClass.h"
#include "device/IOClass.h"
#include "device/M_BAR_PN.h"
#include "device/M_BAR_PNView.h"
#include "device/Model_Module.h"
#include "device/ObjectModule.h"
#include "device/Opcode_Module.h"
#include "device/ReceptionControls.h"
#include "device/SpoolClass.h"
#include "midi/MIDI_Module.h"
#include "support/ProgressStandIn.h"
#include "support/ScriptedSeams.h"
#include "support/StandInHooks.h"
#include "midi/NQ4_MIDI_Declarations_Module.h"
#include "model/NQ4Class.h"
#include "platform/VirtualMidiBackend.h"

#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QTimer>

#include <functional>
#include <memory>

namespace {

using namespace device_wire;

// A stored program's part: type 2, number, source 32, part, index, opcode 3.
QByteArray entry(int number, int part) { return dumpReply(2, number, 32, part, 0, 3, bytes({0x11, 0x22, 0xF7})); }

// The keyboard's status reply to a dump message: it echoes the message's
// type, number, source, part and index.
QByteArray answerTo(const QByteArray& message, int status = 0)
{
    return Header + message.mid(5, 6) + bytes({status, 0xF7});
}

// Messages as hex text, so a failure shows which one differs.
std::vector<std::string> hexOf(const QList<QByteArray>& messages)
{
    std::vector<std::string> out;
    for (const QByteArray& m : messages)
        out.push_back(m.toHex(' ').toStdString());
    return out;
}

QByteArray acknowledgementOfEither(const QByteArray& message)
{
    return message.size() > 5 && message[5] == 0x5A ? acknowledgementOf(message) : answerTo(message);
}

// The acknowledgement of the current queue's entry on its way, on its road.
QByteArray acknowledgement()
{
    const SpoolClass& queue = *Write_Module::SendSpool;
    return acknowledgementOfEither(queue.Item.value(queue.Current()));
}

// A stored program's save message (object type 138).
QByteArray objectEntry(int number) { return Header + bytes({0x5A, 0x21, 0, 138 % 128, 138 / 128, number % 128, number / 128, 0xF7}); }

void receive(const QByteArray& message) { NQ4_MIDI_Declarations_Module::FIFO->Receive(message); }

// The progress window a run attaches to: its close is what the queue's
// Finish asks of the window's slot.
struct FakeWindow {
    int closes = 0;
};

class SendQueue : public KeyboardOutput {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(KeyboardOutput::SetUp());
        NQ4_MIDI_Declarations_Module::FIFO = std::make_shared<FIFOClass>();
        ObjectModule::I_O_I = std::make_shared<IOClass>();
        Opcode_Module::ACK_OPCODE = 0;
        Write_Module::SendSpoolON = false;
        Write_Module::SendSpool = std::make_shared<SpoolClass>();
        installProgressStandIn(
            this,
            [this](SpoolClass& queue, int mode) {
                shown.push_back(mode);
                queue.Attach(&stat, &bar);
                openCaption = stat.Caption();
                openMaximum = bar.Maximum();
                if (duringProgress)
                    duringProgress(queue);
            },
            [this] { ++window.closes; });
    }
    void TearDown() override
    {
        removeProgressStandIn(this);
        Write_Module::SendSpool.reset();
        Write_Module::SendSpoolON = false;
        ObjectModule::I_O_I.reset();
        NQ4_MIDI_Declarations_Module::FIFO.reset();
        KeyboardOutput::TearDown();
    }

    SpoolClass& queue() { return *Write_Module::SendSpool; }
    // Entries for programs 1025.. with descriptions "Entry k": dump parts,
    // or object-transfer messages while objectRoad is set.
    void fill(int count)
    {
        for (int k = 0; k < count; ++k)
            queue().Add(queued(k), QStringLiteral("Entry %1").arg(k), 0);
    }
    QList<QByteArray> expectedFirst(int count) const
    {
        QList<QByteArray> list;
        for (int k = 0; k < count; ++k)
            list << queued(k);
        return list;
    }
    QByteArray queued(int k) const { return objectRoad ? objectEntry(1025 + k) : entry(1025 + k, 0); }
    bool objectRoad = false;

    FakeWindow window;
    StaticText stat;
    ProgressBar bar;
    std::vector<int> shown;
    QString openCaption;
    int openMaximum = -1;
    std::function<void(SpoolClass&)> duringProgress;
    ScriptedDialogs dialogs;

    // The repeat timer's period has passed; only an armed timer may fire.
    static void fire(SpoolClass& q)
    {
        ASSERT_TRUE(q.RepeatTimer() && q.RepeatTimer()->isActive()) << "no acknowledgement is awaited";
        q.RepeatTimer()->stop();
        q.RepeatTimer_Action();
    }
};

TEST_F(SendQueue, OneEntryPerAcknowledgementWithItsProgressOnEitherRoad)
{
    for (const bool objectTransfer : {false, true}) {
        SCOPED_TRACE(objectTransfer ? "data acknowledgements" : "status-0 dump replies");
        objectRoad = objectTransfer;
        const auto ack = [&] { return objectTransfer ? acknowledgementOf(backend.sent().last()) : acknowledgement(); };
        backend.clearSent();
        shown.clear();
        window.closes = 0;
        Write_Module::SendSpool = std::make_shared<SpoolClass>();
        fill(4);
        std::vector<std::pair<QString, int>> progress;
        duringProgress = [&](SpoolClass&) {
            EXPECT_EQ(backend.sent(), expectedFirst(1)) << "the first entry goes out at the start";
            EXPECT_TRUE(Write_Module::SendSpoolON);
            for (int k = 1; k <= 3; ++k) {
                receive(ack());
                EXPECT_EQ(backend.sent(), expectedFirst(k + 1)) << "exactly one more entry";
                progress.emplace_back(stat.Caption(), bar.Value());
            }
            EXPECT_EQ(window.closes, 0) << "the last entry is not yet acknowledged";
            EXPECT_TRUE(Write_Module::SendSpoolON);
            receive(ack());
            EXPECT_EQ(window.closes, 1);
        };
        queue().Start(SpoolClass::Large);
        EXPECT_EQ(shown, std::vector<int>{0});
        EXPECT_EQ(openCaption, QStringLiteral("Entry 0"));
        EXPECT_EQ(openMaximum, 4);
        const std::vector<std::pair<QString, int>> expected = {
            {QStringLiteral("Entry 1"), 1}, {QStringLiteral("Entry 2"), 2}, {QStringLiteral("Entry 3"), 3}};
        EXPECT_EQ(progress, expected);
        EXPECT_EQ(backend.sent(), expectedFirst(4));
        EXPECT_FALSE(Write_Module::SendSpoolON);
        EXPECT_EQ(queue().Count(), 0);
        EXPECT_EQ(queue().Pointer, 0);

        receive(ack());
        EXPECT_EQ(backend.sent().size(), 4) << "a late acknowledgement reaches no queue";
    }
}

// A refusal, of the last entry as of any other, ends the run at once: its
// window closes, nothing more goes out, not even on a stray acknowledgement,
// the store gives back what the keyboard did not take, and one message says
// in words what was not stored and why, and lists what was and was not.
TEST_F(SendQueue, ARefusalEndsTheRunAndSaysInWordsWhatWasAndWasNotStored)
{
    const QString stopped = QStringLiteral("; the transmission was stopped.\n");
    const struct {
        const char* name;
        bool objectRoad;
        int refused;  // the entry refused
        std::function<QByteArray(const QByteArray& entry)> refusal;
        QString message;
    } rows[] = {
        {"a dump refused in the middle", false, 1, [](const QByteArray& e) { return answerTo(e, 2); },
         "The keyboard did not store Entry 1 (the keyboard refused it)" + stopped
             + "Stored (1 of 3): Entry 0\nNot stored (2 of 3): Entry 1, Entry 2"},
        {"the last dump refused", false, 2, [](const QByteArray& e) { return answerTo(e, 3); },
         "The keyboard did not store Entry 2 (the keyboard refused it)" + stopped
             + "Stored (2 of 3): Entry 0, Entry 1\nNot stored (1 of 3): Entry 2"},
        {"an object refused for want of memory", true, 1,
         [](const QByteArray&) { return Header + bytes({0x5A, 0x03, 0x00, IOClass::NackNoMemToProcess, 0xF7}); },
         "The keyboard did not store Entry 1 (the keyboard's memory is full)" + stopped
             + "Stored (1 of 3): Entry 0\nNot stored (2 of 3): Entry 1, Entry 2"},
        {"the last object refused, no reason given", true, 2,
         [](const QByteArray&) { return Header + bytes({0x5A, 0x03, 0x00, 0xF7}); },
         "The keyboard did not store Entry 2 (the keyboard refused it)" + stopped
             + "Stored (2 of 3): Entry 0, Entry 1\nNot stored (1 of 3): Entry 2"},
    };
    Declaration_Module::NQ4OBJ = std::make_unique<NQ4Class>();
    NQ4Class& store = *Declaration_Module::NQ4OBJ;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        objectRoad = row.objectRoad;
        backend.clearSent();
        dialogs.messages.clear();
        window.closes = 0;
        Write_Module::SendSpool = std::make_shared<SpoolClass>();
        fill(3);
        // The refused entry's program took its image as it was queued.
        store.ProgramsToWrite()[1025].DATA = "before";
        queue().AddUndo(row.refused, row.refused, [&store] { store.ProgramsToWrite()[1025].DATA = "before"; });
        store.ProgramsToWrite()[1025].DATA = "queued";
        duringProgress = [&](SpoolClass& q) {
            for (int k = 0; k < row.refused; ++k)
                receive(acknowledgement());
            ASSERT_EQ(backend.sent(), expectedFirst(row.refused + 1));
            receive(row.refusal(queued(row.refused)));
            EXPECT_EQ(window.closes, 1) << "the window closes at once";
            EXPECT_FALSE(Write_Module::SendSpoolON);
            EXPECT_TRUE(q.Refused());
            EXPECT_TRUE(dialogs.messages.isEmpty()) << "told once the window has gone";
            receive(answerTo(queued(row.refused)));
            receive(dataAcknowledgement());
        };
        queue().Start(SpoolClass::Large);
        EXPECT_EQ(backend.sent(), expectedFirst(row.refused + 1)) << "nothing more went out";
        EXPECT_EQ(dialogs.messages, QStringList{row.message});
        EXPECT_FALSE(queue().Completed());
        EXPECT_EQ(store.Program[1025].DATA, QByteArray("before"));
    }
    Declaration_Module::NQ4OBJ.reset();
}

TEST_F(SendQueue, StopHoldsTheNextEntryUntilContinue)
{
    fill(4);
    duringProgress = [&](SpoolClass& q) {
        receive(acknowledgement()); // entry 1 goes out
        q.Pause = true;             // Stop while entry 1 is on its way
        receive(acknowledgement()); // entry 1 acknowledged: entry 2 held
        EXPECT_TRUE(q.Paused);
        EXPECT_EQ(backend.sent(), expectedFirst(2));
        q.Contin();
        EXPECT_EQ(backend.sent(), expectedFirst(3));
        receive(acknowledgement());
        receive(acknowledgement());
        EXPECT_EQ(window.closes, 1);
    };
    queue().Start(SpoolClass::Large);
    EXPECT_EQ(backend.sent(), expectedFirst(4));
}

TEST_F(SendQueue, StartModesAndWhatTheyShow)
{
    // Nothing for an empty queue or an unknown mode.
    queue().Start(SpoolClass::Large);
    fill(3);
    queue().Start(3);
    queue().Start(-1);
    EXPECT_TRUE(shown.empty());
    EXPECT_TRUE(backend.sent().isEmpty());
    EXPECT_FALSE(Write_Module::SendSpoolON);

    // The small mode shows the second description from the start.
    queue().Start(SpoolClass::Small);
    EXPECT_EQ(shown, std::vector<int>{1});
    EXPECT_EQ(openCaption, QStringLiteral("Entry 1"));
    EXPECT_EQ(openMaximum, 3);
    EXPECT_FALSE(Write_Module::SendSpoolON) << "the window closed by the user ends the run";
    EXPECT_EQ(queue().Count(), 0);
    EXPECT_EQ(backend.sent(), expectedFirst(1));

    // A single entry in small mode shows its own description.
    fill(1);
    queue().Start(SpoolClass::Mixed);
    EXPECT_EQ(openCaption, QStringLiteral("Entry 0"));
    fill(1);
    queue().Start(SpoolClass::Small);
    EXPECT_EQ(openCaption, QStringLiteral("Entry 0"));
}

TEST_F(SendQueue, AReusedPausedQueueSendsItsFirstEntryThenHolds)
{
    queue().Pause = true;
    fill(3);
    duringProgress = [&](SpoolClass& q) {
        EXPECT_EQ(backend.sent(), expectedFirst(1)) << "the first entry ignores the pause";
        receive(acknowledgement());
        EXPECT_EQ(backend.sent(), expectedFirst(1));
        EXPECT_TRUE(q.Paused);
    };
    queue().Start(SpoolClass::Large);
    queue().Clear();
    EXPECT_TRUE(queue().Pause) << "Clear leaves the pause request";
}

TEST_F(SendQueue, AcknowledgementsOutsideARunChangeNothing)
{
    // A queue being filled, never started, keeps its entries.
    fill(2);
    Write_Module::SendSpoolON = true;
    queue().Send();
    EXPECT_FALSE(Write_Module::SendSpoolON);
    EXPECT_EQ(queue().Count(), 2);
    EXPECT_TRUE(backend.sent().isEmpty());

    // A refusal with no queue running is not shown by the queue.
    queue().Refuse(SpoolClass::DumpRefused);
    EXPECT_FALSE(queue().Refused());
}

// ---- whose answer moves the run ---------------------------------------------

// While entry 1 is on its way the keyboard also answers what the editor sent
// outside the queue, such as a solo of layer 1 and a mute of layer 2 on
// channel 0 (their answers carry the command as the type and its three
// fields where the address goes). Only the answer to entry 1 moves the run,
// or ends it.
TEST_F(SendQueue, OnlyTheAnswerToTheEntryOnItsWayMovesOrEndsTheRun)
{
    const QByteArray soloAck = statusReply(0x22, 0, 0, 1, 1, 0);
    const QByteArray muteAck = statusReply(0x21, 0, 0, 2, 2, 0);
    const struct {
        const char* name;
        bool objectRoad;
        std::function<QByteArray()> reply;  // while entry 1 is on its way
        bool next;  // entry 2 goes out
        bool held;  // the run ends refused
    } rows[] = {
        {"its acknowledgement", false, [this] { return answerTo(queued(1)); }, true, false},
        {"a solo's acknowledgement", false, [&] { return soloAck; }, false, false},
        {"a mute's acknowledgement", false, [&] { return muteAck; }, false, false},
        {"the entry before's, again", false, [this] { return answerTo(queued(0)); }, false, false},
        {"another part of its number", false, [] { return statusReply(2, 1026, 32, 1, 0, 0); }, false,
         false},
        {"another index of its part", false, [] { return statusReply(2, 1026, 32, 0, 1, 0); }, false,
         false},
        {"its refusal", false, [this] { return answerTo(queued(1), 2); }, false, true},
        {"a solo's refusal", false, [] { return statusReply(0x22, 0, 0, 1, 1, 2); }, false, false},
        {"its data acknowledgement", true, [this] { return acknowledgementOf(queued(1)); }, true,
         false},
        {"a dump acknowledgement of its number", true,
         [] { return statusReply(2, 1026, 32, 0, 0, 0); }, false, false},
        {"a solo's acknowledgement", true, [&] { return soloAck; }, false, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.name) + (row.objectRoad ? ", object transfer" : ", dump"));
        objectRoad = row.objectRoad;
        Write_Module::SendSpool = std::make_shared<SpoolClass>();
        fill(3);
        backend.clearSent();
        duringProgress = [&](SpoolClass& q) {
            receive(acknowledgement());
            ASSERT_EQ(backend.sent(), expectedFirst(2));
            receive(row.reply());
            EXPECT_EQ(backend.sent(), expectedFirst(row.next ? 3 : 2));
            EXPECT_EQ(q.Refused(), row.held);
            if (!row.next && !row.held) {
                // The run goes on with its own acknowledgement.
                receive(acknowledgement());
                EXPECT_EQ(backend.sent(), expectedFirst(3));
            }
        };
        queue().Start(SpoolClass::Large);
    }
}

// ---- no acknowledgement ------------------------------------------------------

TEST_F(SendQueue, AnUnansweredEntryIsSentAgainWhereTheKeyboardCanTakeItUp)
{
    Declaration_Module::NQ4OBJ = std::make_unique<NQ4Class>();
    // The entries of two stored programs, as a bank transmit queues them:
    // 1025 in three slices (0, 1024, 2048), 1026 in one.
    const auto objects = [] {
        ObjectModule::I_O_I->SPOOL_OBJECT(pattern(2500), "A", 138, 1025, QStringLiteral("Program: 1025 A"));
        ObjectModule::I_O_I->SPOOL_OBJECT(pattern(300), "B", 138, 1026, QStringLiteral("Program: 1026 B"));
    };
    const struct {
        const char* name;
        std::function<void()> fill;
        int unanswered;               // the entry whose acknowledgement does not come
        QList<int> sentAgain;         // the entries then sent once more, in order
    } rows[] = {
        // A dump block stands alone: the keyboard stores it on its own.
        {"a dump entry", [this] { fill(3); }, 1, {1, 2}},
        // A slice of an object: the object goes again from its prepare.
        {"an object's slice", objects, 2, {0, 1, 2, 3, 4, 5, 6, 7}},
        {"an object's save", objects, 4, {0, 1, 2, 3, 4, 5, 6, 7}},
        {"an object's prepare", objects, 5, {5, 6, 7}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Write_Module::SendSpool = std::make_shared<SpoolClass>();
        row.fill();
        backend.clearSent();
        window.closes = 0;
        duringProgress = [&](SpoolClass& q) {
            const QList<QByteArray> entries = q.Item;
            while (q.Current() < row.unanswered)
                receive(acknowledgement());
            QList<QByteArray> expected = entries.mid(0, row.unanswered + 1);
            ASSERT_EQ(hexOf(backend.sent()), hexOf(expected)) << "the run stands at the unanswered entry";
            ASSERT_NO_FATAL_FAILURE(fire(q));
            for (int answers = 0; answers < 100 && Write_Module::SendSpoolON; ++answers)
                receive(acknowledgement());
            for (const int entry : row.sentAgain)
                expected << entries.value(entry);
            EXPECT_EQ(hexOf(backend.sent()), hexOf(expected));
            EXPECT_EQ(window.closes, 1) << "the run ended with its last entry acknowledged";
        };
        queue().Start(SpoolClass::Large);
        EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join('\n').toStdString();
        EXPECT_FALSE(Write_Module::SendSpoolON);
    }
    Declaration_Module::NQ4OBJ.reset();
}

// The keyboard takes programs 1025 and 1026 and then answers nothing more:
// 1027 is sent again twice, then the run ends, tells the user what the
// keyboard stored, what it did not and, the keyboard not saying what it
// holds as 1027 (no fetch can run here), what may have been stored, and
// gives the store back the images it never delivered. Nothing of the run is
// left for a late answer or for the next transmission to trip over.
TEST_F(SendQueue, WhenTheRepeatsRunOutTheRunEndsAndTellsWhatWasStored)
{
    Declaration_Module::NQ4OBJ = std::make_unique<NQ4Class>();
    NQ4Class& store = *Declaration_Module::NQ4OBJ;
    const QByteArray names = "ABCDEFGH";
    for (int k = 0; k < names.size(); ++k) {
        const int number = 1025 + k;
        const int first = queue().Count();
        ObjectModule::I_O_I->SPOOL_OBJECT(pattern(100, k), names.mid(k, 1), 138, number,
                                          QStringLiteral("Program: %1 %2").arg(number).arg(QChar(names[k])));
        queue().AddUndo(first, queue().Count() - 1, [&store, number] { store.ProgramsToWrite()[number].DATA = "before"; });
        store.ProgramsToWrite()[number].DATA = "queued";
    }
    duringProgress = [&](SpoolClass& q) {
        while (q.Current() < 7)  // 1025 and 1026 acknowledged, 1027's prepare too
            receive(acknowledgement());
        const QByteArray slice1027 = q.Item[7];
        const QByteArray prepare1027 = q.Item[6];
        ASSERT_EQ(backend.sent().last(), slice1027);
        for (int tries = 1; tries <= SpoolClass::MaxRepeats; ++tries) {
            ASSERT_NO_FATAL_FAILURE(fire(q));
            EXPECT_EQ(backend.sent().last(), prepare1027) << "try " << tries + 1;
            EXPECT_TRUE(dialogs.messages.isEmpty());
        }
        ASSERT_NO_FATAL_FAILURE(fire(q));
        EXPECT_EQ(window.closes, 1) << "the failed run closes its window";
        EXPECT_TRUE(dialogs.messages.isEmpty()) << "the report waits until the window has gone";
        EXPECT_EQ(backend.sent().size(), 10) << "nothing goes out after the last try";
    };
    queue().Start(SpoolClass::Large);

    EXPECT_EQ(dialogs.messages,
              QStringList{QStringLiteral(
                  "The keyboard did not acknowledge Program: 1027 C after 3 tries; the transmission was stopped.\n"
                  "Stored (2 of 8): Program: 1025 A, Program: 1026 B\n"
                  "Not stored (5 of 8): Program: 1028 D, Program: 1029 E, Program: 1030 F, Program: 1031 G, "
                  "Program: 1032 H\n"
                  "May have been stored (1 of 8): Program: 1027 C (the keyboard did not say what it holds there)")});
    EXPECT_FALSE(Write_Module::SendSpoolON);
    for (int k = 0; k < names.size(); ++k)
        EXPECT_EQ(store.Program[1025 + k].DATA, QByteArray(k < 2 ? "queued" : "before")) << 1025 + k;

    // A late acknowledgement finds no run, and the timer stays off.
    receive(acknowledgementOf(backend.sent().last()));
    receive(answerTo(entry(1027, 0)));
    EXPECT_EQ(backend.sent().size(), 10);
    EXPECT_FALSE(queue().RepeatTimer()->isActive());
    EXPECT_EQ(dialogs.messages.size(), 1);

    // The next transmission starts afresh.
    backend.clearSent();
    Write_Module::SendSpool = std::make_shared<SpoolClass>();
    fill(2);
    duringProgress = [&](SpoolClass&) {
        receive(acknowledgement());
        receive(acknowledgement());
    };
    queue().Start(SpoolClass::Large);
    EXPECT_EQ(backend.sent(), expectedFirst(2));
    EXPECT_FALSE(Write_Module::SendSpoolON);
    EXPECT_EQ(dialogs.messages.size(), 1);
    Declaration_Module::NQ4OBJ.reset();
}

// Program 1025 "Warm" is sent whole and the keyboard's answer to its save
// never comes, however often it goes: before the user hears anything, the
// keyboard is asked what it holds as 1025, and the store and the report
// follow its answer. Only when it does not answer is 1025 in doubt.
TEST_F(SendQueue, AnObjectLeftUnansweredIsSettledByWhatTheKeyboardHolds)
{
    const QByteArray data = pattern(300, 5);
    const QByteArray sent = nameField("Warm") + data;
    const QByteArray old = nameField("Old Tune") + pattern(300, 6);
    const QString headline = QStringLiteral(
        "The keyboard did not acknowledge Program: 1025 Warm after 3 tries; the transmission was stopped.\n");
    const struct {
        const char* name;
        std::optional<QByteArray> holds;  // what the keyboard answers; none: no answer
        QByteArray filed;                 // what the store then holds
        QStringList messages;
        bool completed;
    } rows[] = {
        {"it holds what was sent", sent, sent, {}, true},
        {"it holds its old program", old, old,
         {headline + "Stored (0 of 1): none\nNot stored (1 of 1): Program: 1025 Warm"}, false},
        {"it holds the name alone", nameField("Warm"), nameField("Warm"),
         {headline + "Stored (0 of 1): none\nNot stored (1 of 1): Program: 1025 Warm"}, false},
        {"it holds nothing", QByteArray(), QByteArray(),
         {headline + "Stored (0 of 1): none\nNot stored (1 of 1): Program: 1025 Warm"}, false},
        {"it does not answer", std::nullopt, "before",
         {headline
          + "Stored (0 of 1): none\nNot stored (0 of 1): none\nMay have been stored (1 of 1): Program: 1025 Warm "
            "(the keyboard did not say what it holds there)"},
         false},
    };
    Declaration_Module::NQ4OBJ = std::make_unique<NQ4Class>();
    NQ4Class& store = *Declaration_Module::NQ4OBJ;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        dialogs.messages.clear();
        QList<M_BAR_PN::Reception> fetches;
        setStandInHook(M_BAR_PNView::Slot, this, &M_BAR_PNView::Hooks::RunFetch,
                       [&](const M_BAR_PN::Reception& request, int type) {
                           fetches << request;
                           ASSERT_EQ(type, 138);
                           if (!row.holds)
                               return;
                           store.ProgramsToWrite()[1025].DATA = *row.holds;
                           M_BAR_PN::Actions();
                       });
        Write_Module::SendSpool = std::make_shared<SpoolClass>();
        store.ProgramsToWrite()[1025].DATA = "before";
        ObjectModule::I_O_I->SPOOL_OBJECT(data, "Warm", 138, 1025, QStringLiteral("Program: 1025 Warm"));
        queue().AddUndo(0, queue().Count() - 1, [&store] { store.ProgramsToWrite()[1025].DATA = "before"; });
        store.ProgramsToWrite()[1025].DATA = sent;
        duringProgress = [&](SpoolClass& q) {
            for (int step = 0; step < 20 && Write_Module::SendSpoolON; ++step) {
                const std::optional<IOClass::Message> m = IOClass::ParseMessage(q.Item.value(q.Current()));
                ASSERT_TRUE(m);
                if (m->code == IOClass::CodeSave)
                    ASSERT_NO_FATAL_FAILURE(fire(q));
                else
                    receive(acknowledgement());
            }
            EXPECT_TRUE(fetches.isEmpty()) << "asked only once the window has gone";
        };
        queue().Start(SpoolClass::Small);
        ASSERT_EQ(fetches.size(), 1);
        EXPECT_EQ(fetches[0].code, M_BAR_PN::CodeProgram);
        EXPECT_EQ(fetches[0].number, 1025);
        EXPECT_EQ(store.Program[1025].DATA, row.filed);
        EXPECT_EQ(dialogs.messages, row.messages);
        EXPECT_EQ(queue().Completed(), row.completed);
    }
    Declaration_Module::NQ4OBJ.reset();
}

// With no progress window the run goes on by itself, and so does its timer:
// a keyboard that never answers gets the entry three times, at the timer's
// own pace, and the user one message.
TEST_F(SendQueue, TheRepeatTimerRunsOnItsOwn)
{
    removeProgressStandIn(this);
    const int period = SpoolClass::AckTimeoutMs;
    SpoolClass::AckTimeoutMs = 1;
    fill(1);
    queue().Start(SpoolClass::Small);
    QDeadlineTimer deadline(10000);
    while (dialogs.messages.isEmpty() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 20);
    SpoolClass::AckTimeoutMs = period;
    EXPECT_EQ(backend.sent(), QList<QByteArray>(3, queued(0)));
    EXPECT_EQ(dialogs.messages, QStringList{QStringLiteral(
                                    "The keyboard did not acknowledge Entry 0 after 3 tries; the transmission was "
                                    "stopped.\nStored (0 of 1): none\nNot stored (0 of 1): none\nMay have been "
                                    "stored (1 of 1): Entry 0 (the keyboard did not say what it holds there)")});
    EXPECT_FALSE(Write_Module::SendSpoolON);
}

} // namespace

