// Status replies: the keyboard's acknowledgements (status 0) and refusals
// (any status but 0 and 1) of what the editor sent, including the FX box
// exchange and paste that advance one message per acknowledgement.
#include "DeviceWire.h"

#include "app/Declaration_Module.h"
#include "app/Declaration_Module_Objects.h"
#include "device/DumpReq_Module.h"
#include "device/Error_Handlers.h"
#include "device/FIFOClass.h"
#include "device/Model_Module.h"
#include "device/ObjectModule.h"
#include "device/Opcode_Module.h"
#include "device/ProtocolNumbers.h"
#include "device/SpoolClass.h"
#include "effects/FXBoxObjClass.h"
#include "effects/GetFXAlg.h"
#include "effects/New_FXModule.h"
#include "midi/MIDI_Module.h"
#include "midi/MIDI_codec_Module.h"
#include "midi/NQ4_MIDI_Declarations_Module.h"
#include "model/FXChainClass.h"
#include "platform/VirtualMidiBackend.h"

#include <gtest/gtest.h>

namespace {

using namespace device_wire;

QByteArray ack(int type, int number, int source, int part, int index)
{
    return statusReply(type, number, source, part, index, 0);
}
// The acknowledgement of an edit-buffer message to a chain slot.
QByteArray chainAck(int part, int slot) { return ack(13, 0, 0, part, slot); }

QByteArray queued(int n) { return Header + bytes({2, 0, n, 32, 0, 0, 3, n, 0xF7}); }

// An unpacked chain block: box count, effect ids, modulation row r naming
// box r % 4.
QByteArray numberedChainBlock(int boxes, std::initializer_list<int> ids)
{
    QByteArray block(384, '\0');
    block[351] = char(boxes);
    int box = 0;
    for (int id : ids) {
        block[352 + 2 * box] = char(id / 256);
        block[353 + 2 * box] = char(id % 256);
        ++box;
    }
    for (int row = 0; row < 30; ++row) {
        block[50 + 10 * row] = char(row + 1);
        block[50 + 10 * row + 1] = char(row % 4);
    }
    return block;
}

// An edit-buffer message to a chain slot with opcode 1.
QByteArray chainMessage(int part, int slot, const QByteArray& data)
{
    return dumpReply(13, 0, 0, part, slot, 1, data);
}

class StatusReplies : public KeyboardOutput {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(KeyboardOutput::SetUp());
        Declaration_Module::NQ4Chain.clear();
        for (int slot = 0; slot < 4; ++slot)
            Declaration_Module::NQ4Chain.push_back(std::make_unique<FXChainClass>());
        NQ4_MIDI_Declarations_Module::Reset_FIFO();
        Opcode_Module::Clear_ACK();
        Declaration_Module::CUR_CHANNEL = 0;
        ObjectModule::Cur_Chain = 0;
    }
    void TearDown() override
    {
        Declaration_Module::NQ4Chain.clear();
        NQ4_MIDI_Declarations_Module::FIFO.reset();
        Opcode_Module::Clear_ACK();
        Write_Module::SendSpool.reset();
        Write_Module::SendSpoolON = false;
        Declaration_Module::CUR_CHANNEL = 0;
        ObjectModule::Cur_Chain = 0;
        New_FXModule::RecFX_ON = false;
        RecFX::FlagX = RecFX::Exchange_A = RecFX::Exchange_B = 0;
        FX_menu_Module::Copy_FXBox.reset();
        FX_menu_Module::Exchange_FXBox.reset();
        KeyboardOutput::TearDown();
    }

    void feed(const QByteArray& message)
    {
        const std::shared_ptr<FIFOClass> engine = NQ4_MIDI_Declarations_Module::FIFO;
        engine->Receive(message);
    }
    // A queue of entries 1 to count, started: entry 1 has gone out.
    void startQueue(int count)
    {
        Write_Module::SendSpool = std::make_shared<SpoolClass>();
        for (int n = 1; n <= count; ++n)
            Write_Module::SendSpool->Add(queued(n), QStringLiteral("entry %1").arg(n), -1);
        Write_Module::SendSpool->Start(SpoolClass::Large);
        ASSERT_EQ(backend.sent(), QList<QByteArray>{queued(1)});
        backend.clearSent();
    }
    FXChainClass& chain(int slot) { return *Declaration_Module::NQ4Chain[std::size_t(slot)]; }

};

// ---- acknowledgements and the send queue -------------------------------------

TEST_F(StatusReplies, AnAcknowledgementWithNoFollowUpSendsExactlyTheNextEntry)
{
    startQueue(3);
    feed(ack(2, 1, 32, 0, 0));
    EXPECT_EQ(backend.sent(), QList<QByteArray>{queued(2)});
    backend.clearSent();
    feed(ack(2, 2, 32, 0, 0));
    EXPECT_EQ(backend.sent(), QList<QByteArray>{queued(3)});
}

TEST_F(StatusReplies, AFollowUpTakesItsAcknowledgementAndTheQueueWaits)
{
    startQueue(3);
    Declaration_Module::CUR_CHANNEL = 4;
    Opcode_Module::Register_ACK(Opcode_Module::AckChainAfterBoxInsert, 13, 0, 2, 0);

    feed(ack(13, 0, 4, 16, 2));
    EXPECT_EQ(backend.sent(), QList<QByteArray>{Header + bytes({13, 0, 0, 4, 0, 2, 0, 0xF7})})
        << "the chain is asked for and no entry goes out";
    EXPECT_EQ(Opcode_Module::ACK_OPCODE, 0);

    // With the follow-up done, the next acknowledgement releases the queue.
    backend.clearSent();
    feed(ack(2, 1, 32, 0, 0));
    EXPECT_EQ(backend.sent(), QList<QByteArray>{queued(2)});
}

TEST_F(StatusReplies, AnAcknowledgementOfAnotherObjectThanTheFollowUpsReleasesTheQueue)
{
    startQueue(2);
    Opcode_Module::Register_ACK(3011, 11, 1030);
    feed(ack(2, 1, 32, 0, 0));
    EXPECT_EQ(backend.sent(), QList<QByteArray>{queued(2)});
    EXPECT_EQ(Opcode_Module::ACK_OPCODE, 3011) << "still waiting for its multi";
}

// ---- refusals --------------------------------------------------------------

TEST_F(StatusReplies, RefusalsStopTheRunningQueueOrAreDroppedButEffectPresets)
{
    // With no queue running, an effect preset refusal is the algorithm
    // capture's empty reply: it asks for the next number, when it answers
    // the capture's request. A refusal of anything but the queue's entry on
    // its way is taken the same way while the queue runs.
    const QList<QByteArray> nothing;
    const QList<QByteArray> nextInfo{dumpRequest(12, 301, 0, 0, 0)};
    const struct {
        const char* name;
        bool queueRuns;
        int type, number, status;
        const QList<QByteArray>& sent;
        bool held;  // the queue holds at its entry
        bool asked = true;
    } cases[] = {
        {"program refused, no queue", false, 2, 300, 2, nothing, false},
        {"chain refused, no queue", false, 13, 300, 127, nothing, false},
        {"effect preset refused, no queue", false, 12, 300, 2, nextInfo, false},
        {"effect preset refused unasked, no queue", false, 12, 300, 2, nothing, false, false},
        {"effect preset refused, queue runs", true, 12, 300, 2, nextInfo, false},
        {"another program refused, queue runs", true, 2, 300, 5, nothing, false},
        {"the queue's entry refused", true, 2, 1, 5, nothing, true},
    };
    GetFXAlg::Shared();  // the capture window, opened from its menu
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Write_Module::SendSpool.reset();
        Write_Module::SendSpoolON = false;
        DumpReq_Module::ForgetRequests();
        if (c.asked)
            DumpReq_Module::Dump_Request(c.number, c.type, 0, 0, 0);
        backend.clearSent();
        if (c.queueRuns)
            startQueue(3);
        feed(statusReply(c.type, c.number, 32, 0, 0, c.status));
        EXPECT_EQ(backend.sent(), c.sent);
        backend.clearSent();
        if (c.queueRuns) {
            // Held at the refused entry, an acknowledgement arriving later
            // sends nothing more; otherwise it sends the next entry.
            feed(ack(2, 1, 32, 0, 0));
            EXPECT_EQ(backend.sent(), c.held ? nothing : QList<QByteArray>{queued(2)});
            backend.clearSent();
        }
    }
    GetFXAlg::Close();
}

// A refusal that is not the awaited deletion's own: the box insertion's
// follow-up waits for its acknowledgement, and a deletion's for its object's
// answer.
TEST_F(StatusReplies, ARefusalLeavesTheFollowUpAndTheFXStepsAlone)
{
    const struct {
        const char* name;
        int code, type, number;
    } rows[] = {
        {"a box insertion", Opcode_Module::AckChainAfterBoxInsert, CommandCode::InsertBox, Opcode_Module::AnyField},
        {"the deletion of another program", 3002, 2, 41},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Opcode_Module::Register_ACK(row.code, row.type, row.number);
        New_FXModule::RecFX_ON = true;
        RecFX::FlagX = RecFX::ModInfoSent;
        feed(statusReply(2, 40, 32, 0, 0, 3));
        EXPECT_EQ(Opcode_Module::ACK_OPCODE, row.code);
        EXPECT_TRUE(New_FXModule::RecFX_ON);
        EXPECT_EQ(RecFX::FlagX, RecFX::ModInfoSent);
    }
}

// ---- the channel report and the modulation send ------------------------------

TEST_F(StatusReplies, TheGetChannelAcknowledgementSelectsChannelZero)
{
    // Selecting the channel asks the keyboard for its common block.
    Declaration_Module::CUR_CHANNEL = 5;
    backend.clearSent();
    feed(ack(51, 0, 0, 0, 0));
    EXPECT_EQ(Declaration_Module::CUR_CHANNEL, 0);
    EXPECT_EQ(backend.sent(), (QList<QByteArray>{Header + hex("4000f7"), Header + hex("02000000000000f7")}));

    backend.clearSent();
    feed(ack(51, 0, 0, 0, 0));
    feed(ack(64, 0, 0, 0, 0));
    EXPECT_TRUE(backend.sent().isEmpty()) << "channel 0 is already current";
}

TEST_F(StatusReplies, TheModulationBlocksAcknowledgementClosesTheProgressWindow)
{
    New_FXModule::RecFX_ON = true;
    RecFX::FlagX = RecFX::ModInfoSent;
    NQ4_MIDI_Declarations_Module::FIFO->RecType = 502;
    feed(chainAck(4, 0));
    EXPECT_FALSE(New_FXModule::RecFX_ON);
    EXPECT_EQ(NQ4_MIDI_Declarations_Module::FIFO->RecType, 0);
}

// ---- acknowledgement patterns ----------------------------------------------

TEST_F(StatusReplies, CompareERRMatchesTheAddressBytesNotTheStatus)
{
    const QByteArray pattern = bytes({13, 0, 0, 0, 17, 2});
    const QByteArray block = QByteArray(4, '\0') + bytes({13, 0, 0, 0, 17, 2, 0, 0xF7});
    const struct {
        const char* name;
        QByteArray block, pattern;
        bool matches;
    } cases[] = {
        {"acknowledgement", block, pattern, true},
        {"refusal with the same address", QByteArray(block).replace(10, 1, "\x05"), pattern, true},
        {"another part", QByteArray(block).replace(8, 1, "\x10"), pattern, false},
        {"another slot", QByteArray(block).replace(9, 1, "\x03"), pattern, false},
        {"no pattern yet", block, QByteArray(), false},
        {"block too short", block.left(9), pattern, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Error_Handlers::CompareERR(c.block, c.pattern), c.matches) << c.name;
}

TEST_F(StatusReplies, WithoutExchangeOrClipboardTheFXHandlersDoNothing)
{
    const QByteArray block = QByteArray(4, '\0') + bytes({13, 0, 0, 0, 16, 0, 0, 0xF7});
    Error_Handlers::Handle_Err_ExchangeFX(block);
    Error_Handlers::Handle_Err_Paste_BaseFX(block);
    Error_Handlers::Handle_Err_BoxPasted_FX(block);
    EXPECT_TRUE(backend.sent().isEmpty());
}

// ---- the box exchange --------------------------------------------------------

// Boxes 0 and 2 of the chain in slot 1 change places: the two boxes are read,
// then box A, box B and the base go out one per acknowledgement, and the
// base's acknowledgement asks for both boxes again.
TEST_F(StatusReplies, TheBoxExchangeSendsOneMessagePerAcknowledgement)
{
    ObjectModule::Cur_Chain = 1;
    const QByteArray block = numberedChainBlock(3, {100, 200, 300});
    const QByteArray boxA = QByteArray::fromHex("0000000a00020101");
    const QByteArray boxB = QByteArray::fromHex("0000000b00020202");

    RecFX::ShowMe(RecFX::ExchangeBoxes, 0, 2);
    EXPECT_EQ(RecFX::Stat, "Moving Boxes 1 and 3");
    feed(Header + bytes({13, 0, 0, 0, 0, 1, 1}) + nameField("Swap") + MIDI_codec_Module::Data_Pack(block));
    feed(Header + bytes({13, 0, 0, 0, 16, 1, 1}) + MIDI_codec_Module::Data_Pack(boxA));
    feed(Header + bytes({13, 0, 0, 0, 18, 1, 1}) + MIDI_codec_Module::Data_Pack(boxB));
    EXPECT_EQ(backend.sent(), (QList<QByteArray>{
                                  Header + bytes({13, 0, 0, 0, 0, 1, 0, 0xF7}),  // the base
                                  Header + bytes({13, 0, 0, 0, 16, 1, 0, 0xF7}), // box A
                                  Header + bytes({13, 0, 0, 0, 18, 1, 0, 0xF7}), // box B
                                  chainMessage(16, 1, MIDI_codec_Module::Data_Pack(boxB)),
                              }));
    ASSERT_TRUE(FX_menu_Module::Exchange_FXBox);
    EXPECT_EQ(FX_menu_Module::Exchange_FXBox->FID, (std::array<int, 2>{100, 300}));
    EXPECT_TRUE(New_FXModule::RecFX_ON) << "the window stays open";

    backend.clearSent();
    feed(chainAck(18, 1)); // nothing sent as box B yet: not this step's
    EXPECT_TRUE(backend.sent().isEmpty());
    feed(chainAck(16, 1));
    EXPECT_EQ(backend.sent(), QList<QByteArray>{chainMessage(18, 1, MIDI_codec_Module::Data_Pack(boxA))});

    backend.clearSent();
    feed(chainAck(16, 1)); // a repeated acknowledgement sends nothing twice
    EXPECT_TRUE(backend.sent().isEmpty());
    feed(chainAck(18, 1));
    QByteArray exchanged = block;
    exchanged[352] = 0x01; // position 0 takes 300, position 2 takes 100
    exchanged[353] = char(300 % 256);
    exchanged[356] = 0;
    exchanged[357] = 100;
    for (int row = 0; row < 30; ++row) {
        const qsizetype at = 50 + 10 * row + 1;
        if (exchanged[at] == 0)
            exchanged[at] = 2;
        else if (exchanged[at] == 2)
            exchanged[at] = 0;
    }
    EXPECT_EQ(backend.sent(),
              QList<QByteArray>{chainMessage(0, 1, nameField("Swap") + MIDI_codec_Module::Data_Pack(exchanged))});
    EXPECT_TRUE(chain(1).DAT_C == block) << "the local chain follows by the replies, not the sends";

    backend.clearSent();
    feed(chainAck(0, 1));
    EXPECT_EQ(RecFX::FlagX, RecFX::RequestBoxes);
    EXPECT_EQ(RecFX::Stat, "Requesting Boxes 1 and 3");
    EXPECT_EQ(backend.sent(), QList<QByteArray>{Header + bytes({13, 0, 0, 0, 0, 1, 0, 0xF7})});
}

TEST_F(StatusReplies, AnExchangeWaitsUntilBothBoxesHoldData)
{
    ObjectModule::Cur_Chain = 1;
    RecFX::ShowMe(RecFX::ExchangeBoxes, 0, 2);
    backend.clearSent();
    FX_menu_Module::Exchange_FXBox->DATAX[0] = QByteArray::fromHex("01");
    RecFX::Action();
    EXPECT_TRUE(backend.sent().isEmpty());
    EXPECT_TRUE(New_FXModule::RecFX_ON);
}

// ---- the box paste -----------------------------------------------------------

TEST_F(StatusReplies, ThePasteSendsTheBoxThenTheBaseThenAsksForTheChain)
{
    ObjectModule::Cur_Chain = 2;
    const QByteArray block = numberedChainBlock(3, {100, 200, 300});
    auto clipboard = std::make_shared<FXBoxObjClass>();
    clipboard->FID[0] = 0x0405;
    clipboard->DATAX[0] = QByteArray::fromHex("0000003300020909");
    FX_menu_Module::Copy_FXBox = clipboard;

    clipboard->SendCopy(1);
    EXPECT_EQ(RecFX::FlagX, RecFX::SendBox);
    EXPECT_EQ(RecFX::Stat, "Sending Box 2");
    backend.clearSent();
    feed(Header + bytes({13, 0, 0, 0, 0, 2, 1}) + nameField("Paste") + MIDI_codec_Module::Data_Pack(block));
    EXPECT_EQ(RecFX::FlagX, RecFX::PasteBoxSent);
    const QByteArray box = MIDI_codec_Module::Data_Pack(clipboard->DATAX[0]);
    EXPECT_EQ(backend.sent(), QList<QByteArray>{chainMessage(17, 2, box)});
    EXPECT_EQ(chain(2).ChainBox[1], box) << "the chain keeps what was pasted";
    EXPECT_TRUE(New_FXModule::RecFX_ON) << "the pasted box is the last one, yet the paste goes on";

    backend.clearSent();
    feed(chainAck(17, 2));
    EXPECT_EQ(RecFX::FlagX, RecFX::PasteBaseSent);
    QByteArray pasted = block;
    pasted[354] = 0x04;
    pasted[355] = 0x05;
    for (int row = 0; row < 30; ++row) {
        if (row % 4 != 1)
            continue;
        const QByteArray cleared = bytes({0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0, 0, 0});
        pasted.replace(50 + 10 * row, 10, cleared);
    }
    EXPECT_EQ(backend.sent(),
              QList<QByteArray>{chainMessage(0, 2, nameField("Paste") + MIDI_codec_Module::Data_Pack(pasted))});

    // At step 116 a second acknowledgement of the box does nothing.
    backend.clearSent();
    feed(chainAck(17, 2));
    EXPECT_TRUE(backend.sent().isEmpty());
    EXPECT_EQ(RecFX::FlagX, RecFX::PasteBaseSent);

    feed(chainAck(0, 2));
    EXPECT_EQ(RecFX::FlagX, 0);
    EXPECT_EQ(backend.sent(), QList<QByteArray>{Header + bytes({13, 0, 0, 0, 0, 2, 0, 0xF7})});
}

} // namespace
