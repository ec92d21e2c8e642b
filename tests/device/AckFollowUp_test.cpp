// Follow-ups that a keyboard command registers and the keyboard's
// acknowledgement runs, and stored-object names turned into display text.
#include "app/Declaration_Module.h"
#include "device/FIFOClass.h"
#include "device/IOClass.h"
#include "device/Model_Module.h"
#include "device/Opcode_Module.h"
#include "midi/MIDI_Module.h"
#include "platform/VirtualMidiBackend.h"
#include "DeviceWire.h"
#include "device/M_BAR_PNView.h"
#include "support/StandInHooks.h"

#include <gtest/gtest.h>

#include <tuple>

namespace {

using device_wire::Header;

struct ReRead {
    int code, second, a, b, number;
    int registrationSeen;
    bool operator==(const ReRead&) const = default;
};

class AckFollowUp : public ::testing::Test {
protected:
    void SetUp() override
    {
        Model_Module::SetRT9();
        ASSERT_TRUE(backend.openOutput(QStringLiteral("RT9 Virtual In")));
        MIDI_Module::setBackend(&backend);
        Opcode_Module::Clear_ACK();
        setStandInHook(M_BAR_PNView::Slot, this, &M_BAR_PNView::Hooks::RunFetch, [this](const M_BAR_PN::Reception& r, int) {
            reReads.push_back({r.code, r.second, r.a, r.b, r.number, Opcode_Module::ACK_OPCODE});
        });
    }
    void TearDown() override
    {
        MIDI_Module::setBackend(nullptr);
        M_BAR_PNView::Slot.remove(this);
        Opcode_Module::Clear_ACK();
        Declaration_Module::CUR_CHANNEL = 0;
    }

    // The keyboard's acknowledgement (status 0) of a message about this object.
    static bool ack(int number, int type) { return Opcode_Module::ACK_ACTION(number, type, 0, 0, 0, 0); }

    VirtualMidiBackend backend;
    std::vector<ReRead> reReads;
};

TEST_F(AckFollowUp, BoxInsertAskedForTheChainBaseOnceOnItsAcknowledgement)
{
    Declaration_Module::CUR_CHANNEL = 4;
    Opcode_Module::Register_ACK(Opcode_Module::AckChainAfterBoxInsert, 13, 0, 32, 3);

    EXPECT_TRUE(ack(0, 13));
    // Chain base (part 0) of slot 32 in channel 4's edit buffer.
    EXPECT_EQ(backend.sent(), QList<QByteArray>{Header + QByteArray::fromHex("0d0000040020 00f7")});
    EXPECT_EQ(Opcode_Module::ACK_OPCODE, 0);

    backend.clearSent();
    EXPECT_FALSE(ack(0, 13));
    EXPECT_TRUE(backend.sent().isEmpty());
}

// The keyboard acknowledges every message it accepts, so an acknowledgement of
// some other message (a queued store, another command) may come first; it must
// neither run the follow-up with its own number nor use it up.
TEST_F(AckFollowUp, AnAcknowledgementOfAnotherObjectNeitherRunsNorClearsTheFollowUp)
{
    Opcode_Module::Register_ACK(3011, 11, 1030);

    EXPECT_FALSE(ack(1031, 11)) << "another multi";
    EXPECT_FALSE(ack(1030, 2)) << "a program of the same number";
    EXPECT_TRUE(reReads.empty());
    EXPECT_EQ(Opcode_Module::ACK_OPCODE, 3011);

    EXPECT_TRUE(ack(1030, 11));
    EXPECT_EQ(reReads, (std::vector<ReRead>{{508, 10, 0, 0, 1030, 0}}));

    Declaration_Module::CUR_CHANNEL = 2;
    Opcode_Module::Register_ACK(Opcode_Module::AckChainAfterBoxInsert, 13, 0, 5, 0);
    EXPECT_FALSE(ack(7, 2));
    EXPECT_TRUE(backend.sent().isEmpty());
    EXPECT_TRUE(ack(0, 13));
    EXPECT_EQ(backend.sent(), QList<QByteArray>{Header + QByteArray::fromHex("0d0000020005 00f7")});
}

TEST_F(AckFollowUp, DeletionCodesReReadProgramsMultisAndChainsOnly)
{
    const struct {
        int type;
        std::vector<ReRead> expected; // the re-read opens with the registration already cleared
    } cases[] = {
        {2, {{506, 5, 0, 0, 1025, 0}}},     // "Receiving Program...", stored program 1025
        {11, {{508, 10, 0, 0, 1025, 0}}},   // "Receiving Multi"
        {13, {{501, 502, 0, 0, 1025, 0}}},  // "Receiving FX Chain..."
        {5, {}},                            // an algorithm: nothing to read back
        {12, {}},
        {0, {}},                            // 3000 itself
    };
    for (const auto& c : cases) {
        reReads.clear();
        Opcode_Module::Register_ACK(3000 + c.type, c.type, 1025);
        EXPECT_TRUE(ack(1025, c.type)) << c.type;
        EXPECT_EQ(reReads, c.expected) << c.type;
        EXPECT_EQ(Opcode_Module::ACK_OPCODE, 0) << c.type;
    }
    EXPECT_TRUE(backend.sent().isEmpty());
}

TEST_F(AckFollowUp, OtherCodesOnlyClearTheRegistration)
{
    for (int code : {1, 999, 1300, 1302, 2999, 4001}) {
        Opcode_Module::Register_ACK(code, Opcode_Module::AnyField, Opcode_Module::AnyField);
        EXPECT_TRUE(ack(2, 2)) << code;
        EXPECT_EQ(Opcode_Module::ACK_OPCODE, 0) << code;
    }
    // 4000 is still a deletion code; its type (1000) has no re-read.
    Opcode_Module::Register_ACK(4000, Opcode_Module::AnyField, Opcode_Module::AnyField);
    EXPECT_TRUE(ack(2, 2));
    EXPECT_TRUE(backend.sent().isEmpty());
    EXPECT_TRUE(reReads.empty());
}

TEST_F(AckFollowUp, NothingRegisteredMeansTheAcknowledgementIsNotConsumed)
{
    EXPECT_FALSE(ack(0, 13));
    EXPECT_FALSE(ack(0, 0));
    EXPECT_TRUE(backend.sent().isEmpty());
}

TEST_F(AckFollowUp, ARefusalLeavesTheFollowUpForTheAcknowledgement)
{
    Opcode_Module::Register_ACK(3002, 2, 1025);
    for (int status : {1, 2, 5, 127})
        EXPECT_FALSE(Opcode_Module::ACK_ACTION(1025, 2, 32, 0, 0, status)) << status;
    EXPECT_EQ(Opcode_Module::ACK_OPCODE, 3002);
    EXPECT_TRUE(reReads.empty());

    EXPECT_TRUE(ack(1025, 2));
    EXPECT_EQ(reReads.size(), 1u);
}

TEST_F(AckFollowUp, ADataReplyCancelsTheChainRequestButNotADeletionReRead)
{
    Opcode_Module::Register_ACK(Opcode_Module::AckChainAfterBoxInsert, 13, 0, 32, 3);
    Opcode_Module::Data_Reply_Arrived();
    EXPECT_FALSE(ack(0, 13));
    EXPECT_TRUE(backend.sent().isEmpty());

    Opcode_Module::Register_ACK(3002, 2, 40);
    Opcode_Module::Data_Reply_Arrived();
    EXPECT_TRUE(ack(40, 2));
    EXPECT_EQ(reReads, (std::vector<ReRead>{{506, 5, 0, 0, 40, 0}}));
}

// Deletes follow one another faster than the keyboard answers: each one
// waits for its own answer however many were registered after it, in
// whichever order the answers come, while a follow-up of another kind takes
// the place of the one before it.
TEST_F(AckFollowUp, EveryDeletionWaitsForItsOwnAnswerBesideLaterRegistrations)
{
    Opcode_Module::Register_ACK(3011, 11, 1030);
    Opcode_Module::Register_ACK(3002, 2, 7);
    Opcode_Module::Register_ACK(3002, 2, 8);
    Opcode_Module::Register_ACK(Opcode_Module::AckChainAfterBoxInsert, 13, 0, 32, 3);
    Opcode_Module::Register_ACK(Opcode_Module::AckChainAfterBoxInsert, 13, 0, 33, 1);
    for (auto [code, type, number] : {std::tuple{3011, 11, 1030}, std::tuple{3002, 2, 7}, std::tuple{3002, 2, 8}})
        EXPECT_TRUE(Opcode_Module::ACK_Owed(code, type, number)) << number;
    EXPECT_FALSE(Opcode_Module::ACK_Owed(3002, 2, 1030)) << "another kind of the same number";

    // The chain request lapses with a data reply; no deletion does.
    Opcode_Module::Data_Reply_Arrived();
    EXPECT_FALSE(ack(0, 13));
    EXPECT_TRUE(backend.sent().isEmpty());

    EXPECT_TRUE(ack(8, 2));
    EXPECT_TRUE(ack(1030, 11));
    EXPECT_FALSE(ack(1030, 11)) << "answered once";
    // A refusal answers its own deletion too: "not found" settles it.
    EXPECT_TRUE(Opcode_Module::REFUSED_ACTION(7, 2, IOClass::NackObjectNotFound));
    EXPECT_EQ(reReads, (std::vector<ReRead>{{506, 5, 0, 0, 8, 0}, {508, 10, 0, 0, 1030, 0}, {506, 5, 0, 0, 7, 0}}));
    EXPECT_FALSE(Opcode_Module::ACK_Matches(7, 2));

    // One settled another way is forgotten alone.
    Opcode_Module::Register_ACK(3002, 2, 20);
    Opcode_Module::Register_ACK(3002, 2, 21);
    Opcode_Module::Forget_ACK(3002, 2, 20);
    EXPECT_FALSE(ack(20, 2));
    EXPECT_TRUE(ack(21, 2));
}

TEST_F(AckFollowUp, WithoutAProgressWindowTheRegistrationIsStillCleared)
{
    M_BAR_PNView::Slot.remove(this);
    Opcode_Module::Register_ACK(3013, 13, 9);
    EXPECT_TRUE(ack(9, 13));
    EXPECT_EQ(Opcode_Module::ACK_OPCODE, 0);
}

// The receive engine hands a status-0 reply over with its number and type;
// another object's refusal goes to error handling and leaves the follow-up
// waiting.
TEST_F(AckFollowUp, TheReceiveEnginesStatusHandlerPassesTheAcknowledgementOn)
{
    FIFOClass engine;
    Opcode_Module::Register_ACK(3011, 11, 1030);

    engine.Receive(Header + QByteArray::fromHex("0b0807200000 05f7")); // multi 1031 refused
    EXPECT_TRUE(reReads.empty());
    EXPECT_EQ(Opcode_Module::ACK_OPCODE, 3011);
    engine.Receive(Header + QByteArray::fromHex("0b0807200000 00f7")); // multi 1031
    EXPECT_TRUE(reReads.empty());
    engine.Receive(Header + QByteArray::fromHex("0b0806200000 00f7")); // multi 1030
    EXPECT_EQ(reReads, (std::vector<ReRead>{{508, 10, 0, 0, 1030, 0}}));
}

TEST(TrimSpaceName, TurnsANameFieldIntoTwentyCharactersOfText)
{
    const struct {
        const char* name;
        QByteArray field;
        QString expected;
    } cases[] = {
        {"five letters and 15 zero bytes", QByteArray("Piano") + QByteArray(15, '\0'), "Piano               "},
        {"byte 31 stays", QByteArray("A\x1f" "B") + QByteArray(17, '\0'), QString("A\x1f" "B") + QString(17, ' ')},
        {"byte 20 stays, 19 goes", QByteArray("\x14\x13") + QByteArray(18, 'x'), QString("\x14 ") + QString(18, 'x')},
        {"byte 200 becomes a space", QByteArray("Ab\xc8" "c"), QString("Ab c") + QString(16, ' ')},
        {"byte 127 stays, 128 goes", QByteArray("\x7f\x80"), QString("\x7f ") + QString(18, ' ')},
        {"short block filled to 20", QByteArray("Organ"), "Organ               "},
        {"empty block", QByteArray(), QString(20, ' ')},
        {"longer block keeps its length", QByteArray(22, 'z'), QString(22, 'z')},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Opcode_Module::TrimSpaceName(c.field), c.expected) << c.name;
}

} // namespace
