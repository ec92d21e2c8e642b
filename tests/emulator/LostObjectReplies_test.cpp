// A bank reception against the emulator when the keyboard's answer is lost:
// to the reception's first open, or to the first or a later read of an
// object. The repeat timer
// asks for the object again instead of leaving the reception waiting, and a
// second loss of the same object, once the keyboard has stayed silent for a
// while, is the user's call, with "Yes" on Return.
#include "support/WholeImages.h"
#include "emulator/ObjectServer.h"
#include "emulator/TransferRoad.h"
#include "emulator/TransferRoadFixture.h"

#include "device/IOClass.h"

#include <gtest/gtest.h>

namespace {

using rt9emu::ObjectServer;

constexpr int ProgramType = 138;
constexpr int Chunk = 1000;
constexpr int ObjectSize = 2500;  // read as slices at 0, 1000 and 2000
constexpr int First = 1;
constexpr int Last = 3;

QByteArray image(int number)
{
    return QByteArray("Program ").append(QByteArray::number(number)).leftJustified(20, ' ')
        + WholeImages::programData(ObjectSize, number);
}

class LostObjectReplies : public rt9emu::road::TransferRoadTest {
protected:
    LostObjectReplies() : TransferRoadTest(Chunk) {}
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(TransferRoadTest::SetUp());
        Declaration_Module::NQ4OBJ = std::make_unique<NQ4Class>();
        for (int n = First; n <= Last; ++n)
            emulator.objects().put(ProgramType, n, image(n));
    }

    IOClass& engine() { return *ObjectModule::I_O_I; }

    // A new reception of programs First to Last, as the receive range
    // dialog starts one: a new engine, then the bank request.
    void startBank()
    {
        NQ4_MIDI_Declarations_Module::Reset_IOI();
        emulator.received.clear();
        engine().PREPARE_CONTROLS(&progress, &status, &closeTimer);
        engine().REQUEST_ROM_BANK(ProgramType, First, Last, 0, 0);
    }

    // Lets every queued answer, and every message it leads to, play out.
    // The repeat timer is never waited for: it is fired by repeat().
    void settle() { rt9emu::road::settle(emulator); }
    void repeat() { rt9emu::road::fireRepeat(); }

    // The editor's messages, framed by the emulator's own hand.
    QByteArray message(int code, std::initializer_list<int> twoGroups, std::initializer_list<int> threeGroups)
    {
        return rt9emu::road::transferMessage(emulator.objects().header(), code, twoGroups, threeGroups);
    }
    QByteArray open(int number) { return message(ObjectServer::Open, {ProgramType, number}, {}); }
    QByteArray read(int number, int offset, int length)
    {
        return message(ObjectServer::Read, {ProgramType, number}, {offset, length});
    }
    // The keyboard will not answer that message once.
    void loseAnswer(const struct LostRead& lost);

    // One whole object asked for: its open and its reads, up to the read at
    // offset stop when one is given.
    QList<QByteArray> objectMessages(int number, int stop = -1)
    {
        QList<QByteArray> out{open(number)};
        for (int offset = 0; offset < ObjectSize; offset += Chunk) {
            out.append(read(number, offset, qMin(Chunk, ObjectSize - offset)));
            if (offset == stop)
                break;
        }
        return out;
    }

    // The reception has ended and every program is filed as the keyboard holds it.
    void expectComplete(const char* row)
    {
        EXPECT_FALSE(engine().Receive_ON) << row;
        EXPECT_FALSE(engine().Transfer_Failed) << row;
        EXPECT_FALSE(clock().TimerRR->isActive()) << row;
        for (int n = First; n <= Last; ++n)
            EXPECT_EQ(Declaration_Module::NQ4OBJ->Program[n].DATA, emulator.objects().get(ProgramType, n))
                << row << " program " << n;
    }

};

const struct LostRead {
    const char* row;
    int offset;  // of the read whose answer is lost; -1: the first open's
} LostReads[] = {{"first open", -1}, {"first read", 0}, {"later read", Chunk}};

void LostObjectReplies::loseAnswer(const LostRead& lost)
{
    if (lost.offset < 0)
        emulator.objects().faults.dropNextReply = true;
    else
        emulator.objects().faults.stallSliceAt = lost.offset;
}

TEST_F(LostObjectReplies, ALostAnswerIsAskedForAgainUnaskedAndTheBankCompletes)
{
    for (const LostRead& lost : LostReads) {
        loseAnswer(lost);
        startBank();
        settle();
        // The reception stands at the message whose answer never came, with
        // the repeat armed.
        const QList<QByteArray> beforeLoss = lost.offset < 0 ? QList<QByteArray>{open(First)}
                                                             : objectMessages(First, lost.offset);
        EXPECT_EQ(emulator.received, beforeLoss) << lost.row;
        EXPECT_TRUE(engine().Receive_ON) << lost.row;

        repeat();
        EXPECT_EQ(emulator.received.mid(beforeLoss.size()), QList<QByteArray>{open(First)}) << lost.row;
        EXPECT_TRUE(dialogs.asked.isEmpty()) << lost.row;

        // The object starts over from its open; the bank goes on to its end.
        settle();
        EXPECT_EQ(emulator.received, beforeLoss + objectMessages(First) + objectMessages(2) + objectMessages(3))
            << lost.row;
        expectComplete(lost.row);
        clock().nOb_ID = clock().nOb_Type = 0;  // each row starts with no object repeated yet
    }
}

TEST_F(LostObjectReplies, LostAgainTheUserIsAskedWithYesOnReturn)
{
    const Dialogs::Answer answers[] = {Dialogs::Yes, Dialogs::No};
    for (const LostRead& lost : LostReads) {
        for (const Dialogs::Answer answer : answers) {
            const std::string row = std::string(lost.row) + (answer == Dialogs::Yes ? ", Yes" : ", No");
            loseAnswer(lost);
            startBank();
            settle();
            loseAnswer(lost);  // the same answer is lost again
            repeat();
            settle();
            EXPECT_TRUE(clock().TimerRR->isActive()) << row;

            dialogs.asked.clear();
            dialogs.defaults.clear();
            dialogs.answers = {answer};
            const qsizetype before = emulator.received.size();
            // The keyboard is silent after the repeat: it is waited for a
            // few periods, with nothing sent, before the user is asked.
            for (int period = 1; period < ClockWin::QuietPeriodsBeforeAsking; ++period) {
                repeat();
                EXPECT_TRUE(dialogs.asked.isEmpty()) << row;
            }
            EXPECT_EQ(emulator.received.size(), before) << row;
            repeat();
            EXPECT_EQ(dialogs.asked, QStringList{QStringLiteral("Request object ID# 1 again?")}) << row;
            EXPECT_EQ(dialogs.defaults, QList<Dialogs::Answer>{Dialogs::Yes}) << row;
            if (answer == Dialogs::No) {
                // Nothing more goes out; the reception waits for its caller,
                // and says so.
                EXPECT_EQ(emulator.received.size(), before) << row;
                EXPECT_FALSE(clock().TimerRR->isActive()) << row;
                EXPECT_TRUE(engine().Receive_ON) << row;
                EXPECT_EQ(status.Caption(), QStringLiteral("No answer for 0001: Cancel ends the reception")) << row;
                engine().STOP_RECEIVE();
            } else {
                EXPECT_EQ(emulator.received.mid(before), QList<QByteArray>{open(First)}) << row;
                settle();
                EXPECT_EQ(emulator.received.mid(before), objectMessages(First) + objectMessages(2) + objectMessages(3))
                    << row;
                expectComplete(row.c_str());
            }
            clock().nOb_ID = clock().nOb_Type = 0;
        }
    }
}

} // namespace
