// Whole blocks sent to the keyboard's edit buffers, byte for byte, with the
// local objects they update and the blocks they mirror into the receive
// engine.
#include "algorithm/AlgControl.h"
#include "app/Declaration_Module.h"
#include "app/Declaration_Module_Objects.h"
#include "device/FIFOClass.h"
#include "device/Model_Module.h"
#include "device/ObjectModule.h"
#include "device/Sent_Module.h"
#include "main/Program_Banks_Module_Edited.h"
#include "midi/MIDI_Module.h"
#include "midi/MIDI_codec_Module.h"
#include "midi/NQ4_MIDI_Declarations_Module.h"
#include "model/FXChainClass.h"
#include "model/MasterClass.h"
#include "model/MultiClass.h"
#include "model/NQ4ProgClass.h"
#include "platform/VirtualMidiBackend.h"
#include "DeviceWire.h"
#include "program/New_ProgramModule.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using device_wire::Header;

using device_wire::hex;

// Sends whole blocks through Sent_Module and checks three results: the bytes on the output, the
// local edit objects, and what the receive engine applied. An empty block generally means that the
// sender builds it from the edit object, while a given block is used as the source; the chain,
// info, virtual parameter and arpeggiator senders have no such fallback and send nothing. With the
// mirror on, the block also goes through the FIFO object as if the keyboard had sent it. The edit
// objects, the current chain slot and the parameter tables are global, so setup builds them and
// teardown empties them.
class EditBufferSends : public ::testing::Test {
protected:
    void SetUp() override
    {
        Model_Module::SetRT9();
        ASSERT_TRUE(backend.openOutput(QStringLiteral("RT9 Virtual In")));
        MIDI_Module::setBackend(&backend);
        for (auto& program : Program_Banks_Module::NQ4EDIT)
            program = std::make_unique<NQ4ProgClass>();
        Program_Banks_Module::NQ4SET = std::make_unique<MultiClass>();
        Declaration_Module::NQ4MASTER = std::make_unique<MasterClass>();
        Declaration_Module::NQ4Chain.clear();
        // 501 slots, far more than the 128 a message can address, so a refusal of slot 128 or 200
        // cannot come from a missing object.
        for (int slot = 0; slot <= 500; ++slot)
            Declaration_Module::NQ4Chain.push_back(std::make_unique<FXChainClass>());
        // The mirror needs this engine; the last test takes it away to show that a send works
        // without it.
        NQ4_MIDI_Declarations_Module::FIFO = std::make_shared<FIFOClass>();
        ObjectModule::Cur_Chain = 0;
    }
    void TearDown() override
    {
        MIDI_Module::setBackend(nullptr);
        for (auto& program : Program_Banks_Module::NQ4EDIT)
            program.reset();
        Program_Banks_Module::NQ4SET.reset();
        Declaration_Module::NQ4MASTER.reset();
        Declaration_Module::NQ4Chain.clear();
        NQ4_MIDI_Declarations_Module::FIFO.reset();
        ObjectModule::Cur_Chain = 0;
        Declaration_Module::CUR_CHANNEL = 0;
        // These tables and flags are global plain values that receiving writes to, so they are put
        // back by hand.
        Declaration_Module::DW6_MODE.fill(false);
        New_ProgramModule::PRG_COM = {};
        New_ProgramModule::PRG_LAY = {};
    }

    // Dereferences the pointer, so it must not be called for a channel whose program a test has
    // reset.
    NQ4ProgClass& program(int channel) { return *Program_Banks_Module::NQ4EDIT[std::size_t(channel)]; }
    FXChainClass& chain(int slot) { return *Declaration_Module::NQ4Chain[std::size_t(slot)]; }
    // The list for exactly one message: comparing with it also fails when a second one goes out.
    QList<QByteArray> one(const QByteArray& afterHeader) { return {Header + afterHeader}; }

    // The mirror shows in the channel's parameter tables, which the send
    // itself never writes: they hold this until the engine applies a block.
    static constexpr int Unapplied = -12345;

    VirtualMidiBackend backend;
};

TEST_F(EditBufferSends, CommonBlockIsMadeFromTheProgramWithItsNameAndMirroredOnRequest)
{
    NQ4ProgClass& p = program(5);
    p.pName = QByteArray("Grand") + QByteArray(15, '\0');
    // Seven bytes, the last two being 05 and 06. The sender must replace them with the categories
    // 3 and 4 set below.
    p.DAT_C = hex("80010203040506");
    p.ProgramCatM = 3;
    p.ProgramCatS = 4;
    Declaration_Module::CUR_CHANNEL = 9; // the channel given wins
    // Filled with a value the engine would not leave, so one changed entry proves that the block
    // was applied.
    New_ProgramModule::PRG_COM[5].fill(Unapplied);

    Sent_Module::Send_Edit_ProgCom(5, {}, 1, true);

    const QByteArray name = QByteArray("Grand") + QByteArray(15, '\0');
    // Categories collected into bytes 5 and 6, then 80 01 02 03 04 03 04 packed.
    const QByteArray expected = Header + hex("02000005000001") + name + hex("0003081840600002f7");
    EXPECT_EQ(backend.sent(), QList<QByteArray>{expected});
    EXPECT_EQ(MIDI_Module::SysexSend, expected);
    // The collected categories stay in the program and are not only in the message.
    EXPECT_EQ(p.DAT_C, hex("80010203040304"));
    EXPECT_NE(New_ProgramModule::PRG_COM[5][8], Unapplied) << "mirrored";

    // The deferred send passes the mirror clear: nothing is applied again.
    New_ProgramModule::PRG_COM[5].fill(Unapplied);
    backend.clearSent();
    Sent_Module::Send_Edit_ProgCom(5, {}, 1, false);
    EXPECT_EQ(backend.sent(), QList<QByteArray>{expected});
    EXPECT_EQ(New_ProgramModule::PRG_COM[5][8], Unapplied);
}

TEST_F(EditBufferSends, AGivenCommonBlockIsSentAsItIsAndTheMirrorAppliesIt)
{
    // A 20-byte name followed by packed data. The packing puts the low bits first: 01 05 01 gives
    // 81, which is 01 plus the lowest bit of 05 as bit 7, and then 42.
    const QByteArray text = QByteArray("Strings") + QByteArray(13, '\0') + hex("010501f7");
    Sent_Module::Send_Edit_ProgCom(2, text, 3, true);

    EXPECT_EQ(backend.sent(), one(hex("02000002000003") + text));
    // The mirror strips the zeros that fill up the name.
    EXPECT_EQ(program(2).pName, QByteArray("Strings"));
    EXPECT_EQ(program(2).DAT_C, hex("8142"));
}

TEST_F(EditBufferSends, ANonAsciiNameNeverPutsAByteAbove7FOnTheWire)
{
    // Inside a system-exclusive message a byte of 80 or more would be taken for a status byte and
    // end it. The letter here is two bytes long, and both become a space, so the name field keeps
    // its 20 bytes and the data behind it does not move.
    program(0).pName = QByteArray("Caf\xc3\xa9") + QByteArray(15, '\0');
    program(0).DAT_C = hex("01000000000000");
    Sent_Module::Send_Edit_ProgCom(0, {}, 1, false);
    ASSERT_EQ(backend.sent().size(), 1);
    EXPECT_EQ(backend.sent()[0], Header + hex("02000000000001") + QByteArray("Caf  ") + QByteArray(15, '\0') + hex("0100000000000000f7"));

    backend.clearSent();
    // Here the block is given and not built, and the name is one byte over 7F, so a single space
    // replaces it.
    const QByteArray base = QByteArray("\xe9tude") + QByteArray(15, '\0') + hex("0100f7");
    Sent_Module::Send_Edit_FXBase(3, base, 1, false);
    ASSERT_EQ(backend.sent().size(), 1);
    EXPECT_EQ(backend.sent()[0], Header + hex("0d000000000301") + QByteArray(" tude") + QByteArray(15, '\0') + hex("0100f7"));
}

TEST_F(EditBufferSends, ALayerGoesWithItsOwnChannelsAlgorithmBlocks)
{
    // The same layer index on two channels, with other block settings: the
    // one received last must not reach the other channel's layer.
    auto recordWith = [](char blockByte) {
        QByteArray record(318, '\0');
        // Four block records, each a function code followed by 14 setting bytes. The settings are
        // what tells one channel's layer from the other's.
        for (int first : {163, 185, 229, 251}) {
            record[first] = char(60);
            for (int k = 1; k <= 14; ++k)
                record[first + k] = blockByte;
        }
        return record;
    };
    // The second value is above 7F, so it also has to survive the packing.
    const QByteArray three = recordWith(char(0x11)), six = recordWith(char(0xC8));
    // Both layers are stored before the first one is sent; channel 6 is then the one received last
    // when channel 3 goes out.
    program(3).Set_Layer(7, three);
    program(6).Set_Layer(7, six);
    Sent_Module::Send_Edit_Layer(3, 7, {}, 1);
    Sent_Module::Send_Edit_Layer(6, 7, {}, 1);
    ASSERT_EQ(backend.sent().size(), 2);
    // 12 bytes are the header and the address with its opcode; the packed layer starts right after
    // them.
    EXPECT_EQ(backend.sent()[0].left(12), Header + hex("02000003010701"));
    EXPECT_EQ(MIDI_codec_Module::Data_Unpack(backend.sent()[0].mid(12)), three);
    EXPECT_EQ(backend.sent()[1].left(12), Header + hex("02000006010701"));
    EXPECT_EQ(MIDI_codec_Module::Data_Unpack(backend.sent()[1].mid(12)), six);
}

TEST_F(EditBufferSends, LayerGoesPackedAndIsReappliedOnlyWithOpcodeOne)
{
    // A full layer record: 318 bytes pack to 364, then F7.
    QByteArray record(318, '\0');
    // 81 42 packs to 01 05 01, which the check of the first three data bytes relies on.
    record[0] = char(0x81);
    record[1] = char(0x42);
    // Block function codes the editor keeps as they are, so that the layer
    // collected from its values gives the received record back.
    for (int at : {163, 185, 229, 251})
        record[at] = char(60);
    // Loads the layer directly, without a send, so the tables filled on the next line can only
    // change through the mirror.
    program(3).LAY_X[7].SETLayer(3, 7, record);
    New_ProgramModule::PRG_LAY[3][7].fill(Unapplied);

    Sent_Module::Send_Edit_Layer(3, 7, {}, 1);
    ASSERT_EQ(backend.sent().size(), 1);
    const QByteArray& message = backend.sent()[0];
    EXPECT_EQ(message.left(12), Header + hex("02000003010701"));
    // 318 bytes are 2544 bits, and 2544 / 7 rounds up to 364 data bytes; F7 follows.
    EXPECT_EQ(message.size(), 12 + 364 + 1);
    EXPECT_EQ(message.mid(12, 3), hex("010501"));
    EXPECT_EQ(message.back(), char(0xF7));
    // The local copy holds the unpacked record, not the form that was sent.
    EXPECT_EQ(program(3).LAY_X[7].MLbL, record);
    const auto& applied = New_ProgramModule::PRG_LAY[3][7];
    const auto& layer = program(3).LAY_X[7].DAT_L;
    // The applier copies the ids a layer page shows, the first 77 among them.
    EXPECT_EQ(std::vector<int>(applied.begin(), applied.begin() + 77), std::vector<int>(layer.begin(), layer.begin() + 77))
        << "applied by the engine";

    // After an algorithm block the layer goes with opcode 5: the engine reads
    // that as a status and does not apply the layer a second time.
    New_ProgramModule::PRG_LAY[3][7].fill(Unapplied);
    backend.clearSent();
    // Unlike a given common block, a given layer is raw and gets packed on its way out: 01 02
    // becomes 01 04 00 and F7.
    Sent_Module::Send_Edit_Layer(3, 7, hex("0102"), 5);
    EXPECT_EQ(backend.sent(), one(hex("02000003010705") + hex("010400f7")));
    EXPECT_EQ(program(3).LAY_X[7].MLbL, hex("0102"));
    // The first entry still holds the marker, so the engine ran without applying the layer.
    EXPECT_EQ(New_ProgramModule::PRG_LAY[3][7][0], Unapplied);
}

TEST_F(EditBufferSends, AlgorithmIsKeptByTheProgramAndSentToTheChannelsLayer)
{
    // The diagram shows one block over all four positions feeding the
    // output: its record joins positions 1 to 3 and names outputs 8 and 9.
    Alg_Fun_Module::AlgCnt = std::make_unique<AlgControl>();
    Alg_Fun_Module::AlgCnt->AlgTypeNo = 7;
    // The two outputs of the diagram that the record below names as 8 and 9.
    Alg_Fun_Module::AlgCnt->ConnectIN[4] = {2, 3};
    QByteArray algorithm(24, '\0');
    algorithm[1] = algorithm[2] = algorithm[3] = 2;
    // Replaces bytes 5 to 14: eight times 0a, then 08 at byte 13 and 09 at byte 14.
    algorithm.replace(5, 10, QByteArray(8, '\x0a') + hex("0809"));
    const QByteArray packed = MIDI_codec_Module::Data_Pack(algorithm);
    // Kept for comparing addresses only; the object behind it may be gone after the send.
    const AlgControl* before = Alg_Fun_Module::AlgCnt.get();
    // With no block given, the record is built from the current diagram, not from the program.
    Sent_Module::Send_Edit_Alg(1, 4, {}, 1, true);

    EXPECT_EQ(backend.sent(), one(hex("05000001010401") + packed));
    // The program keeps the algorithm in its packed form with the F7, just as it was sent.
    EXPECT_EQ(program(1).AlgData(4), packed);
    EXPECT_NE(Alg_Fun_Module::AlgCnt.get(), before) << "mirrored: the engine draws a fresh diagram";

    backend.clearSent();
    // A given text is taken as already packed: it is sent and stored unchanged.
    Sent_Module::Send_Edit_Alg(1, 4, hex("7f01f7"), 3, false);
    EXPECT_EQ(backend.sent(), one(hex("05000001010403") + hex("7f01f7")));
    EXPECT_EQ(program(1).AlgData(4), hex("7f01f7"));
    // This diagram is the one the mirror made in the first send, so the outputs 2 and 3 have also
    // survived the way through the record and back.
    EXPECT_EQ(Alg_Fun_Module::AlgCnt->ConnectIN[4], (std::array<int, 2>{2, 3})) << "no mirror, diagram untouched";
    // The diagram is global and not covered by the teardown, so the test drops it itself.
    Alg_Fun_Module::AlgCnt.reset();
}

TEST_F(EditBufferSends, InfoVirtualParameterAndArpeggiatorBlocks)
{
    const QByteArray block = hex("0a0bf7");
    // The three senders differ in the part byte, 04, 05 and 06. The third argument is the opcode
    // for the first two and the index for the arpeggiator, whose opcode is 1.
    const struct {
        const char* name;
        std::function<void(const QByteArray&)> send;
        const char* afterHeader;
    } cases[] = {
        {"info pages", [](const QByteArray& b) { Sent_Module::Send_Edit_Prog_Info(6, b, 3, true); }, "02000006040003"},
        {"virtual parameters", [](const QByteArray& b) { Sent_Module::Send_Edit_Prog_VPS(6, b, 3, false); }, "02000006050003"},
        {"arpeggiator, index 1", [](const QByteArray& b) { Sent_Module::Send_Edit_Prog_Arp(15, b, 1, true); }, "0200000f060101"},
    };
    for (const auto& c : cases) {
        backend.clearSent();
        c.send(block);
        EXPECT_EQ(backend.sent(), one(hex(c.afterHeader) + block)) << c.name;
        backend.clearSent();
        // These blocks have no edit object to be built from, so an empty one is not sent.
        c.send({});
        EXPECT_TRUE(backend.sent().isEmpty()) << c.name << ", empty block";
    }

    // Mirrored, the arpeggiator message reaches the edited program as the
    // keyboard's reply would, its header dropped.
    const QByteArray arp = MIDI_codec_Module::Data_Pack(hex("00000003050607"));
    program(15).DAT_ARP.clear();
    // The result tells whether a message was sent, and does not depend on the mirror.
    EXPECT_TRUE(Sent_Module::Send_Edit_Prog_Arp(15, arp, 1, false));
    EXPECT_TRUE(program(15).DAT_ARP.isEmpty());
    EXPECT_TRUE(Sent_Module::Send_Edit_Prog_Arp(15, arp, 1, true));
    EXPECT_EQ(program(15).DAT_ARP, hex("050607"));
    // An empty block is reported as not sent, even with the mirror on.
    EXPECT_FALSE(Sent_Module::Send_Edit_Prog_Arp(15, {}, 1, true));
}

TEST_F(EditBufferSends, MultiAndMasterEffectsAreMadeFromTheirObjectsOrTakenBackByTheMirror)
{
    // The multi's effects are the 319 bytes at 50 of its (old-layout) image.
    QByteArray fx(319, '\0');
    // Marks the first and last byte of the range, so a slice that is off by one at either end
    // changes the message.
    fx[0] = char(0xff);
    fx[318] = char(0x12);
    Program_Banks_Module::NQ4SET->DATA = QByteArray(50, '\0') + fx + QByteArray(10, '\0');
    // Packs to 01 04 0c 00: 02 is shifted by one bit and 03 by two.
    Declaration_Module::NQ4MASTER->DAT_F = hex("010203");

    Sent_Module::Send_Edit_SetupFX({}, 1, false);
    Sent_Module::Send_Edit_MasterFX({}, 1, false);
    EXPECT_EQ(backend.sent(),
              (QList<QByteArray>{Header + hex("0b000000010001") + MIDI_codec_Module::Data_Pack(fx),
                                 Header + hex("04000000010001") + hex("01040c00f7")}));

    backend.clearSent();
    // The three packed bytes unpack to 81 42, far less than the 319 bytes of the range, so the
    // mirror has to write over the start and leave the rest.
    Sent_Module::Send_Edit_SetupFX(hex("010501f7"), 1, true);
    Sent_Module::Send_Edit_MasterFX(hex("010501f7"), 1, false);
    EXPECT_EQ(backend.sent().size(), 2);
    EXPECT_EQ(Program_Banks_Module::NQ4SET->DATA.mid(50, 3), hex("814200"));
    // Byte 368 is 50 + 318, the last one of the effects.
    EXPECT_EQ(Program_Banks_Module::NQ4SET->DATA[368], char(0x12)) << "the effects' other bytes kept";
    EXPECT_EQ(Declaration_Module::NQ4MASTER->DAT_F, hex("010203")) << "mirror off";
}

TEST_F(EditBufferSends, ChainBaseAndBoxesMakeTheirSlotCurrentAndKeepTheText)
{
    const QByteArray base = QByteArray("Chain") + QByteArray(15, '\0') + hex("0100f7");
    Sent_Module::Send_Edit_FXBase(32, base, 1, false);
    EXPECT_EQ(backend.sent(), one(hex("0d000000002001") + base));
    EXPECT_EQ(ObjectModule::Cur_Chain, 32) << "current even with the mirror off";
    // The slot keeps the text exactly as given, packed and with its F7.
    EXPECT_EQ(chain(32).Chain, base);

    backend.clearSent();
    // The box number is added to 16, so box 15 is part 1f, and slot 33 goes out as index 21 hex.
    // This call also makes slot 33 current, which the next send depends on.
    Sent_Module::Send_Edit_FXChainBox(33, 15, hex("1122f7"), 3, true);
    EXPECT_EQ(backend.sent(), one(hex("0d0000001f2103") + hex("1122f7"))) << "box 15 travels as part 31";
    EXPECT_EQ(ObjectModule::Cur_Chain, 33);
    EXPECT_EQ(chain(33).ChainBox[15], hex("1122f7"));

    // The modulation-info block goes to the current slot, whatever slot is given.
    backend.clearSent();
    Sent_Module::Send_Edit_FXBase_Info(7, hex("33f7"), 1, true);
    // Index 21 hex is slot 33, the current one; the 7 passed in has no effect on the message.
    EXPECT_EQ(backend.sent(), one(hex("0d000000042101") + hex("33f7")));
    EXPECT_EQ(chain(33).FVP, hex("33f7"));
    EXPECT_TRUE(chain(7).FVP.isEmpty());
}

TEST_F(EditBufferSends, EmptyChainTextsSendNothingAndChangeNothing)
{
    // The calls name slot 9, so a change of the current slot would show.
    ObjectModule::Cur_Chain = 5;
    Sent_Module::Send_Edit_FXBase(9, {}, 1, true);
    Sent_Module::Send_Edit_FXChainBox(9, 0, {}, 1, true);
    Sent_Module::Send_Edit_FXBase_Info(9, {}, 1, true);
    Sent_Module::Send_Edit_FXBase_JS(9, {}, 1);
    Sent_Module::Send_Edit_FXChainBox_JS(9, 0, {}, 1);
    EXPECT_TRUE(backend.sent().isEmpty());
    EXPECT_EQ(ObjectModule::Cur_Chain, 5);
}

TEST_F(EditBufferSends, TheExchangeSendsLeaveTheChainObjectAlone)
{
    // Markers in the two places that the ordinary chain sends would overwrite.
    chain(4).Chain = hex("aa");
    chain(6).ChainBox[2] = hex("bb");
    ObjectModule::Cur_Chain = 4;

    // Needs slot 4 to be current, so it has to run before the box send below, which moves the
    // current slot to 6.
    Sent_Module::Send_Edit_FXBase_JS(6, hex("0102f7"), 1);
    EXPECT_EQ(backend.sent(), one(hex("0d000000000401") + hex("0102f7"))) << "the current slot, not the one given";
    EXPECT_EQ(ObjectModule::Cur_Chain, 4);
    EXPECT_EQ(chain(4).Chain, hex("aa"));

    backend.clearSent();
    Sent_Module::Send_Edit_FXChainBox_JS(6, 2, hex("0304f7"), 3);
    // Part 12 hex is 16 + 2. Unlike the base, the box goes to the slot it was given.
    EXPECT_EQ(backend.sent(), one(hex("0d000000120603") + hex("0304f7")));
    EXPECT_EQ(ObjectModule::Cur_Chain, 6);
    EXPECT_EQ(chain(6).ChainBox[2], hex("bb"));
}

// Nothing may be half done: a value that cannot travel in its byte sends
// nothing, changes no local object and mirrors nothing.
TEST_F(EditBufferSends, UnaddressableValuesSendAndChangeNothing)
{
    // No call below names slot 1, so a send that switches slots before it refuses would be
    // noticed.
    ObjectModule::Cur_Chain = 1;
    // The values lie just past a limit or further out: 128 does not fit a 7-bit byte, box 16 comes
    // after the last box 15, and channel 16 after the last channel 15. The opcode rows have a
    // valid address, which shows that the opcode is checked before the local object is written.
    const struct {
        const char* name;
        std::function<void()> send;
    } cases[] = {
        {"slot 128", [] { Sent_Module::Send_Edit_FXBase(128, hex("01f7"), 1, true); }},
        {"box slot 200", [] { Sent_Module::Send_Edit_FXChainBox(200, 0, hex("01f7"), 1, true); }},
        {"box 16", [] { Sent_Module::Send_Edit_FXChainBox(2, 16, hex("01f7"), 1, true); }},
        {"channel 16", [] { Sent_Module::Send_Edit_ProgCom(16, {}, 1, true); }},
        {"layer 33", [] { Sent_Module::Send_Edit_Layer(0, 33, hex("01"), 1); }},
        {"program opcode 128", [] { Sent_Module::Send_Edit_ProgCom(0, {}, 128, true); }},
        {"layer opcode 200", [] { Sent_Module::Send_Edit_Layer(0, 0, hex("01"), 200); }},
        {"chain opcode 128", [] { Sent_Module::Send_Edit_FXBase(2, hex("01f7"), 128, true); }},
    };
    // The capture is not cleared between rows, because nothing may have been sent by any of them.
    for (const auto& c : cases) {
        c.send();
        EXPECT_TRUE(backend.sent().isEmpty()) << c.name;
        EXPECT_EQ(ObjectModule::Cur_Chain, 1) << c.name;
    }
    // Slot 128 exists in this fixture, so its empty text shows that the object was left alone and
    // not that it was missing.
    EXPECT_TRUE(chain(128).Chain.isEmpty());
    EXPECT_TRUE(chain(2).Chain.isEmpty());
    EXPECT_TRUE(program(0).LAY_X[0].MLbL.isEmpty());
    // Box 16 cut down to four bits would land here, in box 0 of slot 2.
    EXPECT_TRUE(chain(2).ChainBox[0].isEmpty());
}

TEST_F(EditBufferSends, WithoutEditObjectsNothingIsSent)
{
    // The teardown resets these pointers once more, which does nothing on an empty one.
    Program_Banks_Module::NQ4EDIT[0].reset();
    Program_Banks_Module::NQ4SET.reset();
    Declaration_Module::NQ4MASTER.reset();
    NQ4_MIDI_Declarations_Module::FIFO.reset();

    // The blocks are empty and the objects they would be built from are gone, so the senders must
    // return before they touch either.
    Sent_Module::Send_Edit_ProgCom(0, {}, 1, true);
    Sent_Module::Send_Edit_Layer(0, 0, {}, 1);
    Sent_Module::Send_Edit_Alg(0, 0, {}, 1, true);
    Sent_Module::Send_Edit_SetupFX({}, 1, true);
    Sent_Module::Send_Edit_MasterFX({}, 1, true);
    EXPECT_TRUE(backend.sent().isEmpty());

    // A given block still goes out; only the mirror is skipped.
    Sent_Module::Send_Edit_SetupFX(hex("01f7"), 1, true);
    EXPECT_EQ(backend.sent(), one(hex("0b000000010001") + hex("01f7")));
}

} // namespace
