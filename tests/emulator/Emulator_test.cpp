// The emulator alone, fed hand-made messages: the exact size of every block
// it answers, sends and stores applied and acknowledged, what it refuses,
// keyboard commands, parameter messages, and the faults on demand.
#include "emulator/Emulator.h"
#include "emulator/KeyboardState.h"
#include "emulator/LostAcknowledgements.h"
#include "emulator/StoredImages.h"
#include "emulator/ObjectServer.h"
#include "emulator/Wire.h"
#include "emulator/EmulatorTesting.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace rt9emu;

using emulator_testing::hex;
using emulator_testing::hexOf;

using emulator_testing::Header;

QByteArray dump(int type, int number, int source, int part, int index, int opcode, const QByteArray& data = {})
{
    QByteArray m = Header;
    for (int v : {type, number / 128, number % 128, source, part, index, opcode})
        m += char(v);
    return m + data + char(0xF7);
}

QByteArray request(int type, int number, int source, int part, int index)
{
    return dump(type, number, source, part, index, 0);
}

using emulator_testing::waitFor;

class EmulatorAlone : public ::testing::Test {
protected:
    EmulatorAlone()
    {
        emulator.send = [this](const QByteArray& m) { out.append(m); };
    }
    // Everything the emulator answers to one message (its replies are queued).
    QList<QByteArray> ask(const QByteArray& message)
    {
        out.clear();
        emulator.receive(message);
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        return out;
    }
    QByteArray askOne(const QByteArray& message)
    {
        const QList<QByteArray> replies = ask(message);
        EXPECT_EQ(replies.size(), 1) << hexOf(message);
        return replies.value(0);
    }
    QByteArray status(int type, int number, int source, int part, int index, int code)
    {
        return dump(type, number, source, part, index, code);
    }

    Emulator emulator;
    QList<QByteArray> out;
};

TEST_F(EmulatorAlone, EveryRequestIsAnsweredWithItsAddressAndTheExactBlockSize)
{
    const struct {
        const char* name;
        QByteArray request;
        int length;  // the whole reply, F0 to F7
    } cases[] = {
        {"program common of channel 3", request(2, 0, 3, 0, 0), 185},
        {"layer 2 of channel 3", request(2, 0, 3, 1, 2), 377},
        {"organ block", request(2, 0, 3, 2, 0), 119},
        {"layer summary, one layer", request(2, 0, 3, 3, 0), 13 + 1 + 60},
        {"stored program 1025 common", request(2, 1025, 32, 0, 0), 185},
        {"stored program layer", request(2, 1025, 32, 1, 5), 377},
        {"info", request(2, 0, 0, 4, 0), 13 + 78},
        {"virtual parameters", request(2, 0, 0, 5, 0), 13 + 151},
        {"arpeggiator, behind its length header", request(2, 0, 0, 6, 0), 13 + 90},
        {"extra", request(2, 0, 0, 7, 0), 13 + 19},
        {"master MIDI", request(4, 0, 0, 0, 0), 13 + 147},
        {"master edit", request(4, 0, 0, 2, 0), 13 + 1029},
        {"master volume and pan", request(4, 0, 0, 3, 0), 13 + 147},
        {"edited algorithm of layer 4", request(5, 0, 1, 1, 4), 41},
        {"stored algorithm 7", request(5, 7, 32, 0, 0), 41},
        {"multi base", request(11, 0, 0, 0, 0), 64},
        {"multi effects", request(11, 0, 0, 1, 0), 378},
        {"multi summary, one zone", request(11, 0, 0, 3, 0), 13 + 1 + 6},
        {"stored chain 8100", request(13, 8100, 32, 0, 0), 301},
        {"chain box 15 of slot 2", request(13, 0, 0, 31, 2), 13 + 115},
    };
    for (const auto& c : cases) {
        const QByteArray reply = askOne(c.request);
        EXPECT_EQ(reply.size(), c.length) << c.name;
        // The request's address with status 1.
        QByteArray expectedHead = c.request.left(11) + char(1);
        EXPECT_EQ(hexOf(reply.left(12)), hexOf(expectedHead)) << c.name;
        EXPECT_EQ(uchar(reply.back()), 0xF7) << c.name;
        for (int i = 1; i < reply.size() - 1; ++i)
            ASSERT_LT(uchar(reply[i]), 0x80) << c.name << " byte " << i;
    }
    // Named blocks lead with their 20-byte name, recognisable at once.
    EXPECT_EQ(askOne(request(2, 0, 3, 0, 0)).mid(12, 20), QByteArray("Init 4").leftJustified(20, '\0'));
    EXPECT_EQ(askOne(request(2, 1025, 32, 0, 0)).mid(12, 20), QByteArray("Program 1025").leftJustified(20, '\0'));
    EXPECT_EQ(askOne(request(11, 0, 0, 0, 0)).mid(12, 20), QByteArray("Init Multi").leftJustified(20, '\0'));
}

TEST_F(EmulatorAlone, SendsAreAppliedAndAcknowledgedAndMisfitsRefused)
{
    QByteArray layer(318, '\0');
    layer[0] = char(0x55);
    layer[317] = char(0xAA);
    const QByteArray packedLayer = wire::pack(layer);

    // A layer send into channel 3's layer 6, acknowledged with status 0.
    EXPECT_EQ(hexOf(askOne(dump(2, 0, 3, 1, 6, 1, packedLayer))), hexOf(status(2, 0, 3, 1, 6, 0)));
    EXPECT_EQ(askOne(request(2, 0, 3, 1, 6)).mid(12, 364), packedLayer);
    EXPECT_EQ(emulator.keyboard().layerCount(0, 3), 7) << "the layer summary grows with it";
    // Opcode 5 (a layer right after its algorithm) and 3 are taken the same.
    EXPECT_EQ(hexOf(askOne(dump(2, 0, 3, 1, 0, 5, packedLayer))), hexOf(status(2, 0, 3, 1, 0, 0)));

    // A common block sent with a new name: the name comes back with it.
    const QByteArray name = QByteArray("Brass").leftJustified(20, '\0');
    EXPECT_EQ(hexOf(askOne(dump(2, 0, 0, 0, 0, 1, name + wire::pack(QByteArray(133, 1))))),
              hexOf(status(2, 0, 0, 0, 0, 0)));
    EXPECT_EQ(askOne(request(2, 0, 0, 0, 0)).mid(12, 20), name);

    // What the keyboard refuses: a layer one byte short (code 2), a block it
    // has no part for (code 3), a fault-ordered refusal (code 8), each
    // leaving the edit buffer as it was.
    const QByteArray shortLayer = wire::pack(layer.left(317));
    EXPECT_EQ(hexOf(askOne(dump(2, 0, 3, 1, 6, 1, shortLayer))), hexOf(status(2, 0, 3, 1, 6, 2)));
    EXPECT_EQ(hexOf(askOne(dump(2, 0, 3, 9, 0, 1, packedLayer))), hexOf(status(2, 0, 3, 9, 0, 3)));
    emulator.faults.refuseNextStore = true;
    EXPECT_EQ(hexOf(askOne(dump(2, 0, 3, 1, 6, 1, wire::pack(QByteArray(318, 7))))), hexOf(status(2, 0, 3, 1, 6, 8)));
    EXPECT_FALSE(emulator.faults.refuseNextStore) << "a one-shot fault";
    EXPECT_EQ(askOne(request(2, 0, 3, 1, 6)).mid(12, 364), packedLayer);
    // Requests for blocks the keyboard does not have are refused too.
    EXPECT_EQ(hexOf(askOne(request(4, 0, 0, 4, 0))), hexOf(status(4, 0, 0, 4, 0, 3)));
}

TEST_F(EmulatorAlone, AProgramsArpeggiatorBlockIsTakenOnlyWholeAndBehindItsHeader)
{
    const auto arp = [](int mode, int steps, int length) {
        QByteArray b(length, '\0');
        for (int k = 0; k < length; ++k)
            b[k] = char((k * 3 + 1) & 0x7F);
        b[41] = char(mode);
        b[51] = char(steps);
        return b;
    };
    const auto headed = [](const QByteArray& block, int length) {
        return QByteArray(2, '\0') + char(length / 256) + char(length % 256) + block;
    };
    const struct {
        const char* name;
        QByteArray decoded;
        bool taken;
    } cases[] = {
        {"classic", headed(arp(0, 9, 74), 74), true},
        {"three steps", headed(arp(1, 3, 86), 86), true},
        {"48 steps", headed(arp(1, 48, 266), 266), true},
        {"steps cut off", headed(arp(1, 3, 85), 85), false},
        {"classic with steps behind it", headed(arp(0, 3, 86), 86), false},
        {"no header", arp(0, 0, 74), false},
        {"a header of another length", headed(arp(0, 0, 74), 73), false},
        {"nine bytes", headed(arp(0, 0, 74).left(9), 9), false},
    };
    QByteArray kept(74, '\0');
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Sent to index 1, asked for at index 0: one block.
        EXPECT_EQ(hexOf(askOne(dump(2, 0, 2, 6, 1, 1, wire::pack(c.decoded)))),
                  hexOf(status(2, 0, 2, 6, 1, c.taken ? 0 : 2)));
        if (c.taken)
            kept = c.decoded.mid(4);
        EXPECT_EQ(hexOf(askOne(request(2, 0, 2, 6, 0)).mid(12).chopped(1)),
                  hexOf(wire::pack(headed(kept, int(kept.size())))));
    }
}

TEST_F(EmulatorAlone, StoresCopyTheEditBufferUnderTheUserNumberAndDeletesRemoveIt)
{
    QByteArray layer(318, '\0');
    layer[10] = 42;
    ask(dump(2, 0, 3, 1, 1, 3, wire::pack(layer)));
    const QByteArray name = QByteArray("Strings").leftJustified(18, '\0');

    // Store channel 3 as program 1030.
    EXPECT_EQ(hexOf(askOne(dump(2, 1030, 3, 0, 0, 17, name))), hexOf(status(2, 1030, 3, 0, 0, 0)));
    EXPECT_EQ(askOne(request(2, 1030, 32, 0, 0)).mid(12, 20), QByteArray("Strings").leftJustified(20, '\0'));
    EXPECT_EQ(wire::unpack(askOne(request(2, 1030, 32, 1, 1)).mid(12)), layer);
    EXPECT_EQ(emulator.keyboard().layerCount(1030, 32), 2);

    // A program change brings it back into another channel's edit buffer.
    EXPECT_EQ(ask(hex("f07d0a0200 20 05 08 06 f7")).size(), 1);
    EXPECT_EQ(emulator.keyboard().currentProgram[5], 1030);
    EXPECT_EQ(askOne(request(2, 0, 5, 0, 0)).mid(12, 20), QByteArray("Strings").leftJustified(20, '\0'));
    // The volume and pan block tells each channel's program (high, low at
    // the third and fourth of its eight values): 1 until a change.
    QByteArray volumePan = askOne(request(4, 0, 0, 3, 0)).mid(12);
    volumePan.chop(1);
    volumePan = wire::unpack(volumePan);
    ASSERT_EQ(volumePan.size(), 128);
    EXPECT_EQ(hexOf(volumePan.mid(5 * 8 + 2, 2)), "04 06");
    EXPECT_EQ(hexOf(volumePan.mid(4 * 8 + 2, 2)), "00 01");

    // The master store carries no name and no number.
    EXPECT_EQ(hexOf(askOne(dump(4, 0, 0, 0, 0, 17))), hexOf(status(4, 0, 0, 0, 0, 0)));
    // Refused stores: number 0, a name that is not 18 bytes, a type with no edit buffer.
    EXPECT_EQ(hexOf(askOne(dump(2, 0, 3, 0, 0, 17, name))), hexOf(status(2, 0, 3, 0, 0, 8)));
    EXPECT_EQ(hexOf(askOne(dump(2, 9, 3, 0, 0, 17, "Short"))), hexOf(status(2, 9, 3, 0, 0, 8)));
    EXPECT_EQ(hexOf(askOne(dump(5, 9, 0, 0, 0, 17, name))), hexOf(status(5, 9, 0, 0, 0, 8)));

    // Delete: the user object goes, a second delete finds nothing (code 4).
    EXPECT_EQ(hexOf(askOne(dump(2, 1030, 32, 0, 0, 18))), hexOf(status(2, 1030, 32, 0, 0, 0)));
    EXPECT_EQ(hexOf(askOne(dump(2, 1030, 32, 0, 0, 18))), hexOf(status(2, 1030, 32, 0, 0, 4)));
    EXPECT_EQ(askOne(request(2, 1030, 32, 0, 0)).mid(12, 20), QByteArray("Program 1030").leftJustified(20, '\0'));
}

TEST_F(EmulatorAlone, ParameterAndCommandMessagesOnControllers110To119)
{
    // Page 1, segment 1, parameter 3 ("Pitch Bend Range Up", byte 37) = 7 on
    // channel 2, whole address; then parameter 19 ("Pitch Bend Range Dn",
    // byte 53) = 12 with only 114, 118 and 119.
    for (const char* cc : {"b2 6e 01", "b2 6f 00", "b2 70 01", "b2 71 00", "b2 72 03", "b2 76 40", "b2 77 07",
                           "b2 72 13", "b2 76 40", "b2 77 0c"})
        EXPECT_TRUE(ask(hex(cc)).isEmpty()) << "parameter messages are not answered";
    const QByteArray common = emulator.keyboard().block({2, 0, 2, 0, 0}).data;
    EXPECT_EQ(int(common[37]), 7);
    EXPECT_EQ(int(common[53]), -12) << "kept as the signed range down it stands for";
    using A = KeyboardState::ParameterAddress;
    EXPECT_EQ(emulator.keyboard().parameters.value(A{2, 1, 0, 1, 0, 19}, -999), 12);

    // A signed value below zero, on a layer page: recorded by address.
    for (const char* cc : {"b0 6e 02", "b0 6f 04", "b0 70 0b", "b0 71 00", "b0 72 0d", "b0 76 3f", "b0 77 7f"})
        ask(hex(cc));
    EXPECT_EQ(emulator.keyboard().parameters.value(A{0, 2, 4, 11, 0, 13}, -999), -1);

    // The command message: command 12 on channel 0, all values 0.
    for (const char* cc : {"b0 73 0c", "b0 6f 00", "b0 70 00", "b0 71 40", "b0 72 00", "b0 74 40", "b0 75 00",
                           "b0 76 40", "b0 77 00"})
        ask(hex(cc));
    ASSERT_EQ(emulator.commandMessages.size(), 1);
    EXPECT_EQ(emulator.commandMessages[0], (Emulator::CommandMessage{0, 12, 0, 0, 0, 0, 0}));
    // Its 113 and 114 were values, not a parameter address.
    EXPECT_EQ(emulator.keyboard().parameters.size(), 3);

    // The mode switch: page 12, parameter 11, value 2 = multi mode.
    for (const char* cc : {"b0 6e 0c", "b0 6f 00", "b0 70 00", "b0 71 00", "b0 72 0b", "b0 76 40", "b0 77 02"})
        ask(hex(cc));
    EXPECT_EQ(emulator.keyboard().mode, 1);
}

TEST_F(EmulatorAlone, ModeSwitchesSetOnlyTheirOwnBitOfCommonByte36)
{
    // Channel 2, page 1, segment 1: parameter, bit of byte 36.
    const std::pair<int, int> switches[] = {{24, 0}, {25, 1}, {2, 2}, {28, 7}};
    const QByteArray& common = emulator.keyboard().block({2, 0, 2, 0, 0}).data;
    for (const auto& [parameter, bit] : switches) {
        SCOPED_TRACE(parameter);
        emulator.keyboard().block({2, 0, 2, 0, 0}).data[36] = char(0x68);
        for (int value : {1, 0}) {
            const QByteArray ccs[] = {hex("b2 6e 01"), hex("b2 6f 00"), hex("b2 70 01"), hex("b2 71 00"),
                                      QByteArray("\xb2\x72", 2) + char(parameter), hex("b2 76 40"),
                                      QByteArray("\xb2\x77", 2) + char(value)};
            for (const QByteArray& cc : ccs)
                ask(cc);
            EXPECT_EQ(uchar(common[36]), value ? (0x68 | 1 << bit) : (0x68 & ~(1 << bit))) << value;
        }
    }
}

TEST_F(EmulatorAlone, OrganAndVirtualParameterMessagesLandInTheirBlocks)
{
    KeyboardState& k = emulator.keyboard();
    // Channel 1's virtual parameter table: length header, version 1, two
    // entries (subsystem, control number, value, controller).
    k.block({2, 0, 1, 5, 0}).data = hex("0000000c 00010002 02060000 02170000");
    const struct {
        const char* name;
        std::vector<const char*> ccs;
        int organId; // -1: the organ block does not change
        int organByte;
        int entry; // -1: no entry changes
        int entryValue;
    } cases[] = {
        {"key click on (organ 9: segment 0, parameter 8)",
         {"b1 6e 03", "b1 6f 00", "b1 70 00", "b1 71 00", "b1 72 08", "b1 76 41", "b1 77 7f"}, 9, 255, -1, 0},
        {"a signed level below zero (organ 14)", {"b1 72 0d", "b1 76 3f", "b1 77 7f"}, 14, 0xFF, -1, 0},
        {"drawbar 72 (segment 1, parameter 30)", {"b1 70 01", "b1 72 1e", "b1 76 40", "b1 77 05"}, 72, 5, -1, 0},
        {"percussion level (organ 52)", {"b1 72 0d", "b1 76 40", "b1 77 21"}, 52, 33, -1, 0},
        {"virtual parameter entry 1 of subsystem 2",
         {"b1 6e 01", "b1 6f 02", "b1 70 09", "b1 71 01", "b1 72 01", "b1 76 40", "b1 77 31"}, -1, 0, 1, 49},
        {"an entry the table does not have", {"b1 71 07", "b1 72 01", "b1 76 40", "b1 77 31"}, -1, 0, -1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QByteArray organBefore = k.block({2, 0, 1, 2, 0}).data;
        const QByteArray tableBefore = k.block({2, 0, 1, 5, 0}).data;
        for (const char* cc : c.ccs)
            EXPECT_TRUE(ask(hex(cc)).isEmpty());
        QByteArray organ = organBefore;
        if (c.organId >= 0)
            organ[c.organId] = char(c.organByte);
        EXPECT_EQ(hexOf(k.block({2, 0, 1, 2, 0}).data), hexOf(organ));
        for (int n = 0; n < 2; ++n)
            EXPECT_EQ(k.virtualParameter(1, n), n == c.entry ? c.entryValue : int(uchar(tableBefore[8 + 4 * n + 2])));
        EXPECT_EQ(k.block({2, 0, 1, 5, 0}).data.size(), tableBefore.size());
    }
}

TEST_F(EmulatorAlone, PatternNumbersAndMasterSettingsLandWhereTheKeyboardKeepsThem)
{
    KeyboardState& k = emulator.keyboard();
    const wire::Address arp{2, 0, 3, 6, 0};
    const wire::Address main{4, 0, 0, 0, 0};
    k.block(arp).data = QByteArray(74, '\0');
    k.block(main).data = QByteArray(200, '\0');
    const struct {
        const char* name;
        std::vector<const char*> ccs;   // on channel 4 (b3)
        bool inArp;                     // else the master's main block
        int at;                         // -1: no block changes
        QByteArray bytes;
    } cases[] = {
        {"shift pattern 7 (segment 6, parameter 29)",
         {"b3 6e 01", "b3 6f 00", "b3 70 06", "b3 71 00", "b3 72 1d", "b3 76 40", "b3 77 07"}, true, 45, hex("07")},
        {"velocity pattern 130 keeps its low byte (parameter 7)", {"b3 72 07", "b3 76 41", "b3 77 02"}, true, 11,
         hex("82")},
        {"the key zone's low end (parameter 0)", {"b3 72 00", "b3 76 40", "b3 77 24"}, true, 4, hex("24")},
        {"the key zone's high end (parameter 1)", {"b3 72 01", "b3 76 40", "b3 77 60"}, true, 5, hex("60")},
        {"another arpeggiator setting is only recorded", {"b3 72 03", "b3 76 40", "b3 77 02"}, true, -1, {}},
        {"the intonation map (segment 10, parameter 0) is only recorded",
         {"b3 70 0a", "b3 72 00", "b3 76 54", "b3 77 00"}, true, -1, {}},
        {"the master intonation (page 14, segment 0, parameter 5)",
         {"b3 6e 0e", "b3 70 00", "b3 72 05", "b3 76 4f", "b3 77 7f"}, false, 15, hex("07ff")},
        {"the master tune below zero (parameter 1)", {"b3 72 01", "b3 76 3f", "b3 77 7d"}, false, 3, hex("fffd")},
        {"the master pressure map (parameter 4)", {"b3 72 04", "b3 76 40", "b3 77 05"}, false, 14, hex("05")},
        {"a common setting kept nowhere (parameter 6)", {"b3 72 06", "b3 76 40", "b3 77 05"}, false, -1, {}},
        {"the MIDI destination (segment 1, parameter 1)", {"b3 70 01", "b3 72 01", "b3 76 40", "b3 77 06"}, false, 47,
         hex("06")},
        {"a MIDI setting kept nowhere (parameter 9)", {"b3 72 09", "b3 76 40", "b3 77 02"}, false, -1, {}},
        {"the MIDI segment's parameter 4 is not the pressure map", {"b3 72 04", "b3 76 40", "b3 77 03"}, false, -1,
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QByteArray arpBefore = k.block(arp).data;
        const QByteArray mainBefore = k.block(main).data;
        for (const char* cc : c.ccs)
            EXPECT_TRUE(ask(hex(cc)).isEmpty());
        QByteArray arpExpected = arpBefore, mainExpected = mainBefore;
        if (c.at >= 0)
            (c.inArp ? arpExpected : mainExpected).replace(c.at, c.bytes.size(), c.bytes);
        EXPECT_EQ(hexOf(k.block(arp).data), hexOf(arpExpected));
        EXPECT_EQ(hexOf(k.block(main).data), hexOf(mainExpected));
    }
    EXPECT_EQ(k.programIntonationMap(3), 2560);
    EXPECT_EQ(k.programIntonationMap(2), std::nullopt);
}

TEST_F(EmulatorAlone, KeyboardCommandsAreActedOnAndAcknowledged)
{
    EXPECT_EQ(hexOf(askOne(hex("f07d0a0200 40 09 f7"))), hexOf(status(0x40, 0, 9, 0, 0, 0)));
    EXPECT_EQ(emulator.keyboard().currentChannel, 9);
    // Get channel: the channel report names the current channel.
    EXPECT_EQ(hexOf(askOne(hex("f07d0a0200 33 f7"))), hexOf(status(0x33, 0, 9, 0, 0, 0)));
    EXPECT_EQ(hexOf(askOne(hex("f07d0a0200 11 01 05 f7"))), hexOf(status(0x11, 0, 1, 5, 0, 0)));
    EXPECT_EQ(emulator.keyboard().currentMulti, 133);
    // The effects-box insertion, whose acknowledgement the editor follows up.
    EXPECT_EQ(hexOf(askOne(hex("f07d0a0200 23 00 23 04 f7"))), hexOf(status(0x23, 0, 0, 0x23, 4, 0)));
}

// The soloed layer of every channel that has one, then the muted layers by
// channel: "solo 2:3 | mute 0:5,6".
std::string soloAndMute(const KeyboardState& k)
{
    std::string solo, mute;
    for (std::size_t c = 0; c < 16; ++c) {
        if (k.soloedLayer[c] != KeyboardState::NoSolo)
            solo += " " + std::to_string(c) + ":" + std::to_string(k.soloedLayer[c]);
        std::string layers;
        for (std::size_t l = 0; l < k.mutedLayers[c].size(); ++l)
            if (k.mutedLayers[c][l])
                layers += (layers.empty() ? "" : ",") + std::to_string(l);
        if (!layers.empty())
            mute += " " + std::to_string(c) + ":" + layers;
    }
    return "solo" + solo + " | mute" + mute;
}

TEST_F(EmulatorAlone, LayerSoloAndMuteCommandsAreLearnt)
{
    // One conversation: each command, then the keyboard's solo and mute.
    const struct {
        const char* name;
        const char* message;
        const char* state;
    } steps[] = {
        {"solo layer 1 of channel 2", "f07d0a0200 22 02 01 01 f7", "solo 2:1 | mute"},
        {"solo layer 3 of channel 2 ends layer 1's", "f07d0a0200 22 02 03 01 f7", "solo 2:3 | mute"},
        {"solo on another channel", "f07d0a0200 22 0f 1f 01 f7", "solo 2:3 15:31 | mute"},
        {"solo off", "f07d0a0200 22 02 03 00 f7", "solo 15:31 | mute"},
        {"mute layer 5 of channel 0", "f07d0a0200 21 00 05 02 f7", "solo 15:31 | mute 0:5"},
        {"mute layer 6 of channel 0", "f07d0a0200 21 00 06 02 f7", "solo 15:31 | mute 0:5,6"},
        {"mute layer 0 of channel 1", "f07d0a0200 21 01 00 02 f7", "solo 15:31 | mute 0:5,6 1:0"},
        {"unmute layer 5", "f07d0a0200 21 00 05 01 f7", "solo 15:31 | mute 0:6 1:0"},
        {"unmute every layer of channel 0", "f07d0a0200 21 00 09 00 f7", "solo 15:31 | mute 1:0"},
        {"mute kind 3 is no mute", "f07d0a0200 21 01 02 03 f7", "solo 15:31 | mute 1:0"},
        {"solo state 2 is no solo", "f07d0a0200 22 01 02 02 f7", "solo 15:31 | mute 1:0"},
        {"channel 16", "f07d0a0200 22 10 00 01 f7", "solo 15:31 | mute 1:0"},
        {"layer 32", "f07d0a0200 21 01 20 02 f7", "solo 15:31 | mute 1:0"},
        {"a field short", "f07d0a0200 21 01 02 f7", "solo 15:31 | mute 1:0"},
        {"a field too many", "f07d0a0200 22 01 02 01 00 f7", "solo 15:31 | mute 1:0"},
    };
    for (const auto& step : steps) {
        ask(hex(step.message));
        EXPECT_EQ(soloAndMute(emulator.keyboard()), step.state) << step.name;
    }
}

TEST_F(EmulatorAlone, IdentityAndMessagesForAnotherKeyboard)
{
    EXPECT_EQ(hexOf(askOne(hex("f07e7f0601f7"))), hexOf(wire::identityReply(Model::RT9, "1.02")));
    emulator.setModel(Model::Tarvo);
    emulator.version = "2.10";
    EXPECT_EQ(hexOf(askOne(hex("f07e7f0601f7"))), "f0 7e 7f 06 02 7d 0b 00 01 00 32 2e 31 30 f7");
    // A Tarvo answers in its own header and ignores the RT9's.
    EXPECT_TRUE(ask(request(4, 0, 0, 0, 0)).isEmpty());
    EXPECT_EQ(hexOf(askOne(hex("f07d0b0100 04 00 00 00 00 00 00 f7")).left(12)), "f0 7d 0b 01 00 04 00 00 00 00 00 01");
    // Notes and other channel messages are ignored.
    EXPECT_TRUE(ask(hex("90 3c 40")).isEmpty());
}

TEST_F(EmulatorAlone, FaultsOnDemand)
{
    const QByteArray ask185 = request(2, 0, 0, 0, 0);
    // Dropped: no answer, once.
    emulator.faults.dropNextReply = true;
    EXPECT_TRUE(ask(ask185).isEmpty());
    EXPECT_EQ(ask(ask185).size(), 1);

    // Wrong size, once, either way.
    emulator.faults.wrongSizeNext = 1;
    EXPECT_EQ(askOne(ask185).size(), 186);
    emulator.faults.wrongSizeNext = -2;
    EXPECT_EQ(askOne(ask185).size(), 183);
    EXPECT_EQ(askOne(ask185).size(), 185);

    // Too late: nothing until the delay has passed, then the reply.
    emulator.faults.replyDelayMs = 150;
    QElapsedTimer clock;
    clock.start();
    EXPECT_TRUE(ask(ask185).isEmpty());
    EXPECT_TRUE(waitFor([this] { return !out.isEmpty(); }));
    EXPECT_GE(clock.elapsed(), 140);
    emulator.faults.replyDelayMs = 0;

    // Object transfer goes to the object server; a stalled slice is never
    // answered, once.
    emulator.objects().put(138, 5, QByteArray("Seven").leftJustified(20, ' ') + hex("01020304050607"));
    const QByteArray read = Header + hex("5a00000a010500 000000 070000 f7");
    emulator.faults.stallNextSlice = true;
    EXPECT_TRUE(ask(read).isEmpty());
    EXPECT_EQ(hexOf(askOne(read).left(8)), "f0 7d 0a 02 00 5a 01 00");

    // Unsolicited dumps arrive without a request.
    out.clear();
    emulator.sendUnsolicitedDump({4, 0, 0, 2, 0});
    EXPECT_TRUE(out.isEmpty()) << "queued, never from inside the call";
    EXPECT_TRUE(waitFor([this] { return !out.isEmpty(); }));
    EXPECT_EQ(out.value(0).size(), 13 + 1029);
    EXPECT_TRUE(emulator.received.size() >= 6);
}

// A delete's answers lost, in either form: every answer to a delete of the
// number (its done status, or the refusal of one that finds nothing there;
// the object form's info or refusal) is lost while the keyboard deletes; a
// delete lost on its way is neither taken nor answered. Other numbers are
// answered as ever.
TEST_F(EmulatorAlone, ADeletesAnswersOrTheDeleteItselfAreLostOnDemand)
{
    const QByteArray dumpDelete = dump(2, 1030, 32, 0, 0, 18);
    const QByteArray objectDelete = Header + hex("5a 07 00 0a01 0608 f7");
    const QByteArray otherDelete = dump(2, 1031, 32, 0, 0, 18);
    const auto holds = [this](int number) { return emulator.keyboard().isUserObject(2, number); };
    const auto program = [](int n) {
        images::Program p;
        p.layers << QByteArray(318, char(n));
        return p;
    };
    emulator.putProgram(1030, "Lost Answers", program(1));
    emulator.putProgram(1031, "Kept Answers", program(2));

    emulator.lostAcknowledgements.loseOf(AckedKind::Delete, 1030);
    EXPECT_TRUE(ask(dumpDelete).isEmpty());
    EXPECT_FALSE(holds(1030)) << "deleted all the same";
    EXPECT_TRUE(ask(dumpDelete).isEmpty()) << "the refusal of a second delete is lost too";
    EXPECT_TRUE(ask(objectDelete).isEmpty()) << "and the object form's answer";
    EXPECT_EQ(emulator.lostAcknowledgements.lost(), 3);
    EXPECT_EQ(hexOf(askOne(otherDelete)), hexOf(status(2, 1031, 32, 0, 0, 0)));
    emulator.lostAcknowledgements.clear();

    emulator.putProgram(1030, "Lost Deletes", program(3));
    emulator.faults.loseDeletesOf = 1030;
    EXPECT_TRUE(ask(dumpDelete).isEmpty());
    EXPECT_TRUE(ask(objectDelete).isEmpty());
    EXPECT_TRUE(holds(1030)) << "never taken";
    EXPECT_TRUE(emulator.objects().hasUser(138, 1030));
    EXPECT_EQ(hexOf(askOne(request(2, 1030, 32, 0, 0)).left(8)), "f0 7d 0a 02 00 02 08 06")
        << "other messages answered";
    emulator.faults.loseDeletesOf = 0;
    EXPECT_EQ(hexOf(askOne(dumpDelete)), hexOf(status(2, 1030, 32, 0, 0, 0)));
    EXPECT_FALSE(holds(1030));
}

// A keyboard that answers in turn takes its time for each message after the
// one before: two requests at once are answered one after the other.
TEST_F(EmulatorAlone, AKeyboardThatAnswersInTurnAnswersOneMessageAfterTheOther)
{
    emulator.faults.replyDelayMs = 100;
    emulator.faults.inTurn = true;
    out.clear();
    emulator.receive(request(2, 0, 0, 0, 0));
    emulator.receive(request(2, 0, 1, 0, 0));
    ASSERT_TRUE(waitFor([this] { return !out.isEmpty(); }));
    EXPECT_EQ(out.size(), 1) << "the second waits for the first";
    ASSERT_TRUE(waitFor([this] { return out.size() == 2; }));
    EXPECT_EQ(out.value(0).at(8), 0) << "in the order asked";
    EXPECT_EQ(out.value(1).at(8), 1);
}

// A program's description and virtual parameter tables travel behind their
// length header, 7-in-8 packed: answered from the edit buffer and from stored
// programs, replaced by sends (status 3) next to the common block (status 1),
// carried by stores and program changes.
TEST_F(EmulatorAlone, ProgramTablesAreAnsweredReplacedStoredAndLoaded)
{
    KeyboardState& k = emulator.keyboard();
    // Version 1, one description (control 7, no value, "Cut"); version 3,
    // two entries (synth control 20 at 64 on controller 74, aux 1 control 6
    // without value or controller).
    const QByteArray info = images::infoBlock(1, {{7, -1, "Cut"}});
    const QByteArray vps = images::virtualParameterBlock(3, {{1, 20, 64, 74}, {2, 6, 255, 255}});
    EXPECT_EQ(hexOf(info), "00 01 00 01 00 00 00 07 ff ff 00 03 43 75 74");
    EXPECT_EQ(hexOf(vps), "00 03 00 02 01 14 40 4a 02 06 ff ff");
    ASSERT_TRUE(k.putPayloadBlock({2, 1025, 32, 4, 0}, info));
    ASSERT_TRUE(k.putPayloadBlock({2, 1025, 32, 5, 0}, vps));
    EXPECT_FALSE(k.putPayloadBlock({2, 1025, 32, 0, 0}, info)) << "only the two tables have a header";

    const auto held = [&](const QByteArray& request) {
        QByteArray data = askOne(request).mid(12);
        data.chop(1);
        return hexOf(wire::unpack(data));
    };
    EXPECT_EQ(held(request(2, 1025, 32, 4, 0)), "00 00 00 0f " + hexOf(info));
    EXPECT_EQ(held(request(2, 1025, 32, 5, 0)), "00 00 00 0c " + hexOf(vps));

    // Sends, each acknowledged with status 0 at its own address: into
    // stored program 1026 and into channel 2's edit buffer.
    const QByteArray newInfo = images::infoBlock(1, {{7, -1, "Cut"}, {74, 0, "Bright"}});
    const QByteArray headedInfo = hex("0000001d") + newInfo;
    const QByteArray headedVps = hex("0000000c") + vps;
    const QByteArray common = QByteArray("Bells").leftJustified(20, '\0') + wire::pack(QByteArray(133, 5));
    for (const int number : {1026, 0}) {
        const int source = number ? 32 : 2;
        SCOPED_TRACE(number);
        EXPECT_EQ(hexOf(askOne(dump(2, number, source, 4, 0, 3, wire::pack(headedInfo)))),
                  hexOf(status(2, number, source, 4, 0, 0)));
        EXPECT_EQ(hexOf(askOne(dump(2, number, source, 5, 0, 3, wire::pack(headedVps)))),
                  hexOf(status(2, number, source, 5, 0, 0)));
        EXPECT_EQ(hexOf(askOne(dump(2, number, source, 0, 0, 1, common))), hexOf(status(2, number, source, 0, 0, 0)));
        EXPECT_EQ(k.payloadBlock({2, number, source, 4, 0}), std::optional<QByteArray>(newInfo));
        EXPECT_EQ(k.payloadBlock({2, number, source, 5, 0}), std::optional<QByteArray>(vps));
        EXPECT_EQ(k.nameOf({2, number, source, 0, 0}), "Bells");
    }
    // A table whose header does not give the length that follows (here the
    // bare table), or that is shorter than a header, is refused and changes
    // nothing.
    for (const QByteArray& misfit : {newInfo, hex("0000")}) {
        EXPECT_EQ(hexOf(askOne(dump(2, 1025, 32, 4, 0, 3, wire::pack(misfit)))), hexOf(status(2, 1025, 32, 4, 0, 2)));
        EXPECT_EQ(k.payloadBlock({2, 1025, 32, 4, 0}), std::optional<QByteArray>(info));
    }

    // Channel 2 stored as 1030 carries its tables; a program change brings
    // 1025's into channel 6.
    ASSERT_EQ(hexOf(askOne(dump(2, 1030, 2, 0, 0, 17, QByteArray("Bells").leftJustified(18, '\0')))),
              hexOf(status(2, 1030, 2, 0, 0, 0)));
    EXPECT_EQ(held(request(2, 1030, 32, 4, 0)), hexOf(headedInfo));
    EXPECT_EQ(held(request(2, 1030, 32, 5, 0)), hexOf(headedVps));
    ASSERT_EQ(ask(hex("f07d0a0200 20 06 08 01 f7")).size(), 1);
    EXPECT_EQ(k.payloadBlock({2, 0, 6, 4, 0}), std::optional<QByteArray>(info));
    EXPECT_EQ(k.payloadBlock({2, 0, 6, 5, 0}), std::optional<QByteArray>(vps));
}

// Parameter messages on page 1, segment 9 edit one entry of the channel's
// virtual parameter table: parameter 1 its value, parameter 2 its MIDI
// controller; the keyboard keeps a value of -1 as 255 and leaves alone an
// entry its table does not hold.
TEST_F(EmulatorAlone, VirtualParameterMessagesEditTheEntrysValueOrController)
{
    KeyboardState& k = emulator.keyboard();
    const QByteArray vps = images::virtualParameterBlock(3, {{1, 20, 64, 74}, {4, 6, 10, 255}});
    const struct {
        const char* name;
        std::vector<const char*> ccs;
        const char* entries;   // the two entries afterwards
    } cases[] = {
        {"entry 1 of subsystem 4 to -1", {"b3 6e 01", "b3 6f 04", "b3 70 09", "b3 71 01", "b3 72 01", "b3 76 3f", "b3 77 7f"},
         "01 14 40 4a 04 06 ff ff"},
        {"controller 7 for entry 0 of subsystem 1",
         {"b3 6e 01", "b3 6f 01", "b3 70 09", "b3 71 00", "b3 72 02", "b3 76 40", "b3 77 07"}, "01 14 40 07 04 06 0a ff"},
        {"value 127 for entry 0", {"b3 6e 01", "b3 6f 01", "b3 70 09", "b3 71 00", "b3 72 01", "b3 76 40", "b3 77 7f"},
         "01 14 7f 4a 04 06 0a ff"},
        {"entry 2, past the table", {"b3 6e 01", "b3 6f 01", "b3 70 09", "b3 71 02", "b3 72 02", "b3 76 40", "b3 77 07"},
         "01 14 40 4a 04 06 0a ff"},
        {"parameter 3 names no field", {"b3 6e 01", "b3 6f 01", "b3 70 09", "b3 71 00", "b3 72 03", "b3 76 40", "b3 77 07"},
         "01 14 40 4a 04 06 0a ff"},
        {"another channel", {"b4 6e 01", "b4 6f 01", "b4 70 09", "b4 71 00", "b4 72 01", "b4 76 40", "b4 77 07"},
         "01 14 40 4a 04 06 0a ff"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(k.putPayloadBlock({2, 0, 3, 5, 0}, vps));
        for (const char* cc : c.ccs)
            EXPECT_TRUE(ask(hex(cc)).isEmpty());
        EXPECT_EQ(hexOf(*k.payloadBlock({2, 0, 3, 5, 0})), "00 03 00 02 " + std::string(c.entries));
    }
    EXPECT_FALSE(k.contains({2, 0, 4, 5, 0})) << "a channel without a table gets none";
}

// A stored effects chain as the object server keeps it: the name, the chain
// block found by its 0, 0, 20 mark at byte 20, the box count at byte 371,
// the boxes from byte 372 and the FX info block, with the chain's subsystem
// in its first record, from the first byte behind the last box to the end.
TEST_F(EmulatorAlone, AStoredChainCarriesItsInfoBlockBehindItsBoxes)
{
    const QByteArray info = images::infoBlock(2, {{6, 100, "Rate"}, {9, -1, "Mix"}}, 4);
    EXPECT_EQ(hexOf(info), "00 02 00 02 00 04 00 06 00 64 00 04 52 61 74 65 00 00 00 09 ff ff 00 03 4d 69 78");
    const QByteArray image = ObjectServer::makeImage(
        156, "Chorus", images::chainData({{5, 42, {7, 2, 0x7D01, 0xFFFF}}, {300, 9, {}}}, info));
    emulator.objects().put(156, 17, image);

    const QByteArray held = emulator.objects().get(156, 17);
    EXPECT_EQ(held.left(20), QByteArray("Chorus").leftJustified(20, '\0'));
    EXPECT_EQ(hexOf(held.mid(20, 3)), "00 00 14");
    EXPECT_EQ(int(held[371]), 2);
    EXPECT_EQ(hexOf(held.mid(372, 16)), "00 05 00 00 00 2a 00 04 00 07 00 02 7d 01 ff ff");
    EXPECT_EQ(hexOf(held.mid(388, 8)), "01 2c 00 00 00 09 00 00");
    EXPECT_EQ(held.mid(396), info);
}

// A program given to the keyboard is one program on both roads: its dump
// blocks under the number and its stored image as object 138, the tables
// behind the layers (after the end byte of a program of fewer than 32).
TEST_F(EmulatorAlone, APutProgramIsTheSameOnTheDumpAndTheObjectRoad)
{
    images::Program p;
    p.common[35] = 2;
    p.common[84] = 0x01;   // the insert chain, 300, high byte first
    p.common[85] = 0x2C;
    p.common[132] = 3;
    p.organ[0] = 3;
    p.organ[91] = 0x5A;
    p.layers = {QByteArray(318, 0x11), QByteArray(318, 0x22)};
    p.info = images::infoBlock(1, {{74, 0, "Bright"}});
    p.vps = images::virtualParameterBlock(3, {{1, 20, 64, 74}});
    emulator.putProgram(1025, "Grand", p);

    EXPECT_EQ(askOne(request(2, 1025, 32, 0, 0)).mid(12, 20), QByteArray("Grand").leftJustified(20, '\0'));
    KeyboardState& k = emulator.keyboard();
    EXPECT_EQ(k.block({2, 1025, 32, 0, 0}).data, p.common);
    EXPECT_EQ(k.block({2, 1025, 32, 2, 0}).data, p.organ);
    EXPECT_EQ(k.block({2, 1025, 32, 1, 1}).data, p.layers[1]);
    EXPECT_EQ(k.layerCount(1025, 32), 2);
    EXPECT_EQ(k.payloadBlock({2, 1025, 32, 4, 0}), std::optional<QByteArray>(p.info));
    EXPECT_EQ(k.payloadBlock({2, 1025, 32, 5, 0}), std::optional<QByteArray>(p.vps));

    const QByteArray image = emulator.objects().get(138, 1025);
    EXPECT_EQ(image.left(25), QByteArray("Grand").leftJustified(20, '\0') + QByteArrayLiteral("NQ4\x04\x05"));
    EXPECT_EQ(image.mid(25, 133), p.common);
    EXPECT_EQ(hexOf(image.mid(25 + 84, 2)), "01 2c");
    EXPECT_EQ(image.mid(157, 92), p.organ);
    EXPECT_EQ(image.mid(249 + 318, 318), p.layers[1]);
    EXPECT_EQ(int(image[249 + 2 * 318]), 0) << "the layer end byte";
    EXPECT_EQ(image.mid(250 + 2 * 318), p.info + p.vps + p.arp + p.pad);
}

} // namespace
