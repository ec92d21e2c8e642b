// Where every complete message from the keyboard goes: the receive engine's
// routing by kind, type, part, source and status, and its echo twin.
#include "app/Declaration_Module.h"
#include "device/FIFOClass.h"
#include "device/Model_Module.h"
#include "device/ObjectModule.h"
#include "device/Opcode_Module.h"
#include "effects/New_FXModule.h"
#include "midi/MIDI_Module.h"
#include "multi/NewMLTModule.h"
#include "platform/VirtualMidiBackend.h"
#include "DeviceWire.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace {

using device_wire::Header;

// The argument runs type, number high, number low, source, part, index, status, data and F7. In
// "020801200000 01 11f7" that is type 2, number 8 * 128 + 1 = 1025, source 32, part 0, index 0,
// status 1 and one data byte. fromHex skips the spaces, which merely set the status apart.
QByteArray keyboardMessage(const char* afterHeader) { return Header + QByteArray::fromHex(afterHeader); }

QString hexText(const QByteArray& bytes) { return QString::fromLatin1(bytes.toHex()); }

// Records each handler the dispatcher calls, with its arguments.
class RecordingDispatch : public FIFOClass {
public:
    // One string per handler call, in call order, so a comparison also catches a handler that ran
    // twice or too early.
    QStringList calls;

    // Logs the whole block as the handler gets it: the five header bytes are replaced by four zero
    // bytes, so a block is one byte shorter than its message.
    void NQ4ERRORMESS(const QByteArray& block) override { calls << "status " + hexText(block); }
    // Unlike the other handlers, this one receives the raw message with its F0 start.
    void DeviceInq(const QByteArray& message) override { calls << "identity " + hexText(message); }
    void ReceiveROM(const QByteArray&, int number, int type, int part, int index, int status) override
    {
        calls << QStringLiteral("rom %1 %2 %3 %4 %5").arg(number).arg(type).arg(part).arg(index).arg(status);
    }
    // Takes the same arguments as ReceiveROM; the different word in the log tells which of the two
    // roads was chosen.
    void ReceiveROMCur(const QByteArray&, int number, int type, int part, int index, int status) override
    {
        calls << QStringLiteral("romcur %1 %2 %3 %4 %5").arg(number).arg(type).arg(part).arg(index).arg(status);
    }
    void ReceiveBUFR_Program(const QByteArray& block, int source, int type, int part, int index, int status) override
    {
        // The payload is logged too, to show that it begins right after the status byte and keeps
        // the closing F7.
        calls << QStringLiteral("program %1 %2 %3 %4 %5 %6")
                     .arg(source)
                     .arg(type)
                     .arg(part)
                     .arg(index)
                     .arg(status)
                     .arg(hexText(ReplyBlock::Payload(block)));
    }
    void ReceiveBUFR_Master(const QByteArray&, int part) override { calls << QStringLiteral("master %1").arg(part); }
    void Receive_Edit_Alg(int channel, int layer, const QByteArray& data) override
    {
        calls << QStringLiteral("alg %1 %2 %3").arg(channel).arg(layer).arg(data.size());
    }
    // The last two numbers are block sizes, not message sizes.
    void SendAgain(int number, int type, int part, int index, int status, int received, int expected) override
    {
        calls << QStringLiteral("size %1 %2 %3 %4 %5 %6 %7")
                     .arg(number)
                     .arg(type)
                     .arg(part)
                     .arg(index)
                     .arg(status)
                     .arg(received)
                     .arg(expected);
    }
    // Multi blocks have two possible receivers, this one and ReceiveBUFR_Setup; the part alone is
    // logged, since the tests check the choice between them.
    void ReceiveFUN_Multi(const QByteArray&, int, int, int part, int, int) override
    {
        calls << QStringLiteral("multi transfer %1").arg(part);
    }
    void ReceiveBUFR_Setup(const QByteArray&, int, int, int part, int, int) override
    {
        calls << QStringLiteral("multi buffer %1").arg(part);
    }
    void ReceiveROM_FXBox(const QByteArray&, int number, int, int, int, int) override
    {
        calls << QStringLiteral("preset %1").arg(number);
    }
    void Receive_Edit_FX_Chain(const QByteArray& data, int slot) override
    {
        calls << QStringLiteral("chain %1 %2").arg(slot).arg(hexText(data));
    }
    void Receive_Edit_FX_ChainBox(const QByteArray&, int box) override { calls << QStringLiteral("box %1").arg(box); }
    void Receive_Edit_FX_VP(const QByteArray&, int slot) override { calls << QStringLiteral("modulation %1").arg(slot); }
};

// Feeds single messages to an engine whose handlers just take notes, so the tests see the routing
// without the handlers' own effects. The routing also depends on global flags, the current channel
// and chain and the pending follow-up, which tests set directly and TearDown puts back.
class ReplyDispatcher : public ::testing::Test {
protected:
    void SetUp() override
    {
        Model_Module::SetRT9();
        ASSERT_TRUE(backend.openOutput(QStringLiteral("RT9 Virtual In")));
        MIDI_Module::setBackend(&backend);
        // The effect module's step is noted in the same list as the handlers, which makes its
        // place among them visible.
        RecFX::ActionHook = [this] { engine.calls << "fx step"; };
    }
    void TearDown() override
    {
        MIDI_Module::setBackend(nullptr);
        // The hook captures the fixture and would outlive it.
        RecFX::ActionHook = nullptr;
        New_FXModule::RecFX_ON = false;
        NewMLTModule::RecMLT_ON = false;
        Declaration_Module::FXMODWin_Win = 0;
        Declaration_Module::CUR_CHANNEL = 0;
        Opcode_Module::ACK_OPCODE = 0;
        ObjectModule::Cur_Chain = 0;
    }

    // Clears the log first, so the result covers this one message. Messages sent out and the
    // engine's other state carry over from call to call. With echo set, the message takes the path
    // for dumps the program itself has sent.
    QStringList receive(const QByteArray& message, bool echo = false)
    {
        engine.calls.clear();
        if (echo)
            engine.Receive_OFF(message);
        else
            engine.Receive(message);
        return engine.calls;
    }

    VirtualMidiBackend backend;
    RecordingDispatch engine;
};

TEST_F(ReplyDispatcher, RoutesEachReplyByTypePartAndStatus)
{
    // Status 0 and 5 go to the status handler, while status 1 marks data and is routed by type,
    // part and source. For type 2, source 3 means the edit buffer of channel 3 and source 32 a
    // stored program. For type 0d, part 0 is the chain base, part 4 its modulation and parts 16 to
    // 31 the boxes 0 to 15: hex 1f is 31, so box 15, while hex 20 is 32 and reaches no handler.
    const struct {
        const char* what;
        QByteArray message;
        QStringList calls;
    } cases[] = {
        {"identity reply, whatever follows", QByteArray::fromHex("f07e000602010203f7"),
         {"identity f07e000602010203f7"}},
        {"acknowledgement", keyboardMessage("0b0806200000 00f7"), {"status 000000000b080620000000f7"}},
        {"refusal", keyboardMessage("0b0806200000 05f7"), {"status 000000000b080620000005f7"}},
        {"data reply without data", keyboardMessage("020000030100 01f7"), {}},
        {"program layer of channel 3", keyboardMessage("020000030102 01 1122f7"), {"program 3 2 1 2 1 1122f7"}},
        {"stored program, no reception", keyboardMessage("020801200000 01 11f7"), {"romcur 1025 2 0 0 1"}},
        {"master block 3", keyboardMessage("040000000300 01 11f7"), {"master 3"}},
        {"type 3", keyboardMessage("030000000000 01 11f7"), {}},
        {"unknown type", keyboardMessage("630000000000 01 11f7"), {}},
        {"effect preset", keyboardMessage("0c0005000000 01 11f7"), {"preset 5"}},
        {"multi block", keyboardMessage("0b0000000200 01 11f7"), {"multi buffer 2"}},
        {"chain base of slot 7", keyboardMessage("0d0000000007 01 11f7"), {"chain 7 11f7"}},
        {"box 0", keyboardMessage("0d0000001000 01 11f7"), {"box 0"}},
        {"box 15", keyboardMessage("0d0000001f00 01 11f7"), {"box 15"}},
        {"part 32 is not a box", keyboardMessage("0d0000002000 01 11f7"), {}},
        {"part 33", keyboardMessage("0d0000002100 01 11f7"), {}},
        {"chain modulation of slot 2", keyboardMessage("0d0000000402 01 11f7"), {"modulation 2"}},
        {"another device's dump", QByteArray::fromHex("f07d0b0100020000030102011122f7"), {}},
        {"too short for its address", keyboardMessage("0200f7"), {}},
        {"object transfer, never the status road", keyboardMessage("5a0200000000 00f7"), {}},
        {"object transfer data", keyboardMessage("5b0100000000 05f7"), {}},
    };
    // EXPECT rather than ASSERT, so one misrouted message does not hide the rows after it.
    for (const auto& c : cases)
        EXPECT_EQ(receive(c.message), c.calls) << c.what;
}

TEST_F(ReplyDispatcher, AnAlgorithmReplyMustBeFortyOneBytes)
{
    // Type 5, number 0, channel 4, part 0, layer 3, status 1: seven bytes between header and data.
    const QByteArray fields = QByteArray::fromHex("050000040003 01");
    const QByteArray exact = Header + fields + QByteArray(28, 0x11) + QByteArray(1, char(0xF7));
    // Header 5, fields 7, data 28 and F7 make 41; the lengths derived below rest on this.
    ASSERT_EQ(exact.size(), 41);
    // The 29 bytes handed on are the 28 of data and the F7.
    EXPECT_EQ(receive(exact), QStringList{"alg 4 3 29"});
    // 39 bytes and a new F7 make a message of 40, counted as a block of 39 against the expected
    // 40.
    EXPECT_EQ(receive(exact.left(40 - 1) + QByteArray(1, char(0xF7))), QStringList{"size 0 5 0 3 1 39 40"});
    // Keeps the old F7 and adds another: 42 bytes, a block of 41. A reply too long is refused like
    // one too short.
    EXPECT_EQ(receive(exact.left(41) + QByteArray(1, char(0xF7))), QStringList{"size 0 5 0 3 1 41 40"});
}

TEST_F(ReplyDispatcher, ARunningReceptionTakesTheStoredObjectReplies)
{
    const QByteArray stored = keyboardMessage("020801200000 01 11f7");
    EXPECT_EQ(receive(stored), QStringList{"romcur 1025 2 0 0 1"});
    // FON marks a running reception; with it set, the same bytes go to the reception's handler
    // instead of the one for single replies.
    engine.FON = true;
    EXPECT_EQ(receive(stored), QStringList{"rom 1025 2 0 0 1"});
}

TEST_F(ReplyDispatcher, ADataReplyCancelsOnlyTheShortFollowUps)
{
    const QByteArray data = keyboardMessage("020000030100 01 11f7");
    // The boundary lies between 1999 and 2000: follow-ups below it are dropped when data arrives,
    // those from 2000 on survive.
    for (const auto& [pending, after] : {std::pair{1301, 0}, {1999, 0}, {2000, 2000}, {3002, 3002}}) {
        // Set anew for each pair, because the reply before may have cleared it.
        Opcode_Module::ACK_OPCODE = pending;
        receive(data);
        EXPECT_EQ(Opcode_Module::ACK_OPCODE, after) << pending;
    }
    // A data reply without data leaves every follow-up in place.
    Opcode_Module::ACK_OPCODE = 1301;
    // 1301 was cancelled in the loop above, so its survival here is due to the missing data byte.
    receive(keyboardMessage("020000030100 01f7"));
    EXPECT_EQ(Opcode_Module::ACK_OPCODE, 1301);
}

TEST_F(ReplyDispatcher, ModuleFlagsSteerMultiAndChainReplies)
{
    // This flag alone moves the block from the edit buffer handler to the transfer handler.
    NewMLTModule::RecMLT_ON = true;
    EXPECT_EQ(receive(keyboardMessage("0b0000000200 01 11f7")), QStringList{"multi transfer 2"});

    // With the modulation window open a chain base is followed by the
    // request of its modulation block, for the current channel and chain.
    Declaration_Module::FXMODWin_Win = 1;
    // The reply below carries source 0, yet the request goes out with 04: the channel comes from
    // here, not from the reply.
    Declaration_Module::CUR_CHANNEL = 4;
    ObjectModule::Cur_Chain = 9;
    EXPECT_EQ(receive(keyboardMessage("0d0000000009 01 11f7")), QStringList{"chain 9 11f7"});
    // The sent list was not cleared before, so this also shows that the multi reply caused no
    // request.
    EXPECT_EQ(backend.sent(), QList<QByteArray>{keyboardMessage("0d0000040409 00f7")});

    New_FXModule::RecFX_ON = true;
    // The step follows the handler, so it finds the block already taken in.
    EXPECT_EQ(receive(keyboardMessage("0d0000000409 01 11f7")), (QStringList{"modulation 9", "fx step"}));
}

TEST_F(ReplyDispatcher, TheEchoActsOnlyWhereARealReplyWould)
{
    // All three flags are switched on because they would change the route of a real reply; what
    // stays away below is therefore held back by the echo path itself.
    NewMLTModule::RecMLT_ON = true;
    New_FXModule::RecFX_ON = true;
    Declaration_Module::FXMODWin_Win = 1;
    // Presets and modulation blocks are dropped here, although a real reply would reach a handler.
    // The two layer rows differ in the opcode alone, which sits where a reply has its status: 5
    // goes to the status handler, data included, and 1 is taken as program data.
    const struct {
        const char* what;
        QByteArray message;
        QStringList calls;
    } cases[] = {
        {"multi goes to the edit buffer", keyboardMessage("0b0000000200 01 11f7"), {"multi buffer 2"}},
        {"chain base, no modulation request", keyboardMessage("0d0000000001 01 11f7"), {"chain 1 11f7"}},
        {"modulation block", keyboardMessage("0d0000000401 01 11f7"), {}},
        {"effect preset", keyboardMessage("0c0005000000 01 11f7"), {}},
        {"a layer sent with opcode 5 takes the status road", keyboardMessage("020000030102 05 11f7"),
         {"status 0000000002000003010205" + hexText(QByteArray::fromHex("11f7"))}},
        {"a layer sent with opcode 1", keyboardMessage("020000030102 01 11f7"), {"program 3 2 1 2 1 11f7"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(receive(c.message, true), c.calls) << c.what;
    // Checked after the loop, for all rows together: the chain base would have asked for its
    // modulation block had it been a real reply.
    EXPECT_TRUE(backend.sent().isEmpty());
}

} // namespace
