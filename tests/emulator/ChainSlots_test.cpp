// The emulator's effects-chain edit slots: a parameter message on page 8
// (the layer's slot) or page 7 (the global slots from 32) changes the one
// field of the slot's chain block that its address names, and nothing else.
#include "emulator/Emulator.h"
#include "emulator/EmulatorTesting.h"
#include "emulator/KeyboardState.h"
#include "emulator/ObjectServer.h"

#include <gtest/gtest.h>

namespace {

using namespace rt9emu;
using emulator_testing::hex;
using emulator_testing::sameBytes;

wire::Address slotBase(int slot) { return {13, 0, 0, 0, slot}; }

TEST(ChainSlots, AParameterMessageChangesTheFieldItsAddressNames)
{
    struct Case {
        const char* name;
        KeyboardState::ParameterAddress address; // channel, page, 111, 112, 113, 114
        int value;
        int slot;
        int at;            // -1: nothing changes
        QByteArray bytes;
    };
    const Case cases[] = {
        {"LFO 2 shape, layer 5", {0, 8, 5, 0, 1, 3}, 7, 5, 16, hex("07")},
        {"LFO 1 rate control", {0, 8, 0, 0, 0, 2}, 90, 0, 4, hex("5a")},
        {"ASR 1 release, slot 32", {3, 7, 0, 1, 0, 4}, 200, 32, 25, hex("c8")},
        {"function 4 second input, slot 33", {0, 7, 1, 2, 3, 2}, 12, 33, 49, hex("0c")},
        {"last row's box, slot 35", {0, 7, 3, 3, 29, 0}, 3, 35, 340, hex("0002")},
        {"a row's box is sent as its index plus 1", {0, 8, 1, 3, 0, 0}, 1, 1, 50, hex("0000")},
        {"row 13's parameter", {0, 8, 2, 3, 13, 1}, 300, 2, 182, hex("012c")},
        {"an adjust below zero", {0, 8, 2, 3, 0, 2}, -3, 2, 54, hex("fffd")},
        {"the lowest depth", {0, 8, 2, 3, 0, 4}, -256, 2, 58, hex("ff00")},
        {"the highest source", {0, 8, 2, 3, 0, 3}, 255, 2, 56, hex("00ff")},
        {"a row beyond the last", {0, 8, 2, 3, 30, 2}, 5, 2, -1, {}},
        {"an LFO parameter beyond the last", {0, 8, 2, 0, 0, 5}, 5, 2, -1, {}},
        {"a third ASR", {0, 8, 2, 1, 2, 0}, 5, 2, -1, {}},
        {"a segment without fields", {0, 8, 2, 4, 0, 0}, 5, 2, -1, {}},
    };
    for (const Case& c : cases) {
        KeyboardState keyboard;
        const QByteArray blank = keyboard.block(slotBase(99)).data;
        ASSERT_EQ(blank.size(), 384);
        QByteArray expected = blank;
        if (c.at >= 0)
            expected.replace(c.at, c.bytes.size(), c.bytes);
        keyboard.applyParameter(c.address, c.value);
        EXPECT_TRUE(sameBytes(keyboard.block(slotBase(c.slot)).data, expected)) << c.name;
        EXPECT_EQ(keyboard.parameters.value(c.address, -999), c.value) << c.name << ": recorded";
    }
}

TEST(ChainSlots, AnEmptySlotHoldsAChainWithoutBoxesOrRowsInUse)
{
    KeyboardState keyboard;
    const QByteArray block = keyboard.block(slotBase(0)).data;
    ASSERT_EQ(block.size(), 384);
    EXPECT_EQ(int(block[351]), 0);
    for (int row = 0; row < 30; ++row)
        EXPECT_EQ(uchar(block[50 + 10 * row]), 0xFF) << "row " << row << " is out of use";
    // Box 0 for a row takes it out of use again.
    keyboard.applyParameter({0, 8, 0, 3, 4, 0}, 16);
    EXPECT_EQ(keyboard.block(slotBase(0)).data.mid(90, 2), hex("000f"));
    keyboard.applyParameter({0, 8, 0, 3, 4, 0}, 0);
    EXPECT_EQ(keyboard.block(slotBase(0)).data.mid(90, 2), hex("ffff"));
    // A stored chain's base keeps the size its reply has always had.
    EXPECT_EQ(keyboard.block({13, 5, 32, 0, 0}).data.size(), 234);
}

// The box commands of the chain window's menus: an insertion and a deletion
// move the boxes behind with their preset numbers, and the modulation rows
// follow their boxes; what the chain cannot take changes nothing.
TEST(ChainSlots, InsertingAndDeletingABoxMoveTheBoxesBehindIt)
{
    constexpr int Slot = 3;
    KeyboardState keyboard;
    auto base = [&keyboard]() -> QByteArray& { return keyboard.block(slotBase(Slot)).data; };
    auto box = [&keyboard](int b) -> QByteArray& { return keyboard.block({13, 0, 0, 16 + b, Slot}).data; };
    base()[351] = char(3);
    base().replace(352, 6, hex("0101 0202 0303"));
    for (int b = 0; b < 3; ++b)
        box(b) = QByteArray(100, char('a' + b));
    // Rows 0, 1 and 2 modulate boxes 1, 2 and 0.
    base().replace(50, 2, hex("0001"));
    base().replace(60, 2, hex("0002"));
    base().replace(70, 2, hex("0000"));

    ASSERT_TRUE(keyboard.insertChainBox(Slot, 1));
    EXPECT_EQ(int(base()[351]), 4);
    EXPECT_EQ(base().mid(352, 8), hex("0101 0000 0202 0303"));
    EXPECT_EQ(box(1), QByteArray(100, '\0')) << "the new box is empty";
    EXPECT_EQ(box(2), QByteArray(100, 'b'));
    EXPECT_EQ(box(3), QByteArray(100, 'c'));
    EXPECT_EQ(base().mid(50, 2) + base().mid(60, 2) + base().mid(70, 2), hex("0002 0003 0000"));

    ASSERT_TRUE(keyboard.deleteChainBox(Slot, 2));
    EXPECT_EQ(int(base()[351]), 3);
    EXPECT_EQ(base().mid(352, 8), hex("0101 0000 0303 0000"));
    EXPECT_EQ(box(2), QByteArray(100, 'c'));
    EXPECT_EQ(box(3), QByteArray(100, '\0'));
    EXPECT_EQ(base().mid(50, 10), QByteArray(10, char(0xFF))) << "the deleted box's row goes out of use";
    EXPECT_EQ(base().mid(60, 2) + base().mid(70, 2), hex("0002 0000"));

    const QByteArray before = base();
    EXPECT_FALSE(keyboard.insertChainBox(Slot, 4)) << "past the box after the last";
    EXPECT_FALSE(keyboard.deleteChainBox(Slot, 3)) << "a box the chain lacks";
    base()[351] = char(16);
    EXPECT_FALSE(keyboard.insertChainBox(Slot, 0)) << "a full chain";
    base()[351] = char(1);
    EXPECT_FALSE(keyboard.deleteChainBox(Slot, 0)) << "the last box";
    base()[351] = char(3);
    EXPECT_EQ(base(), before);
}

} // namespace

namespace chain_slots_store {

using namespace rt9emu;
using emulator_testing::hex;
using emulator_testing::sameBytes;

// A stored chain of two boxes as the object transfer carries it.
QByteArray twoBoxImage()
{
    QByteArray chain(352, '\0');
    chain[2] = char(20);
    chain[4] = char(9);
    chain[351] = char(2);
    return QByteArray("Stone Hall").leftJustified(20, '\0') + chain + hex("0005 0000 0007 0001 002a")
           + hex("012c 0000 0258 0002 0001 0002");
}

TEST(ChainSlots, AStoredChainIsTheSameObjectToTheDumpSideAndTheObjectTransfer)
{
    KeyboardState keyboard;
    EXPECT_TRUE(keyboard.storedChainImage(77).isEmpty()) << "never stored";

    keyboard.putStoredChain(77, twoBoxImage());
    const KeyboardState::Block& base = keyboard.block({13, 77, 32, 0, 0});
    EXPECT_EQ(base.name, QByteArray("Stone Hall").leftJustified(20, '\0'));
    ASSERT_EQ(base.data.size(), 384);
    EXPECT_EQ(base.data[4], char(9));
    EXPECT_EQ(base.data.mid(352, 6), hex("0005 012c 0000")) << "each box's preset behind the box count";
    EXPECT_TRUE(sameBytes(keyboard.block({13, 77, 32, 16, 0}).data, hex("0000 0007 0001 002a").leftJustified(100, '\0')));
    EXPECT_TRUE(
        sameBytes(keyboard.block({13, 77, 32, 17, 0}).data, hex("0000 0258 0002 0001 0002").leftJustified(100, '\0')));

    EXPECT_TRUE(sameBytes(keyboard.storedChainImage(77), twoBoxImage())) << "and back, byte for byte";
}

// The box-preset command puts the stored preset into the box: the preset's
// block (its algorithm, value count and values) and its number. What the
// keyboard cannot load leaves the slot as it was.
TEST(ChainSlots, TheBoxPresetCommandLoadsThePresetsAlgorithmAndValuesIntoTheBox)
{
    // Preset 300: algorithm 600, two values; bytes past the last value are
    // not the box's.
    const QByteArray preset = QByteArray("Glass Hall").leftJustified(20, '\0') + hex("0000 0258 0002 0011 ff22 7777");
    const QByteArray loaded = hex("0000 0258 0002 0011 ff22").leftJustified(100, '\0');
    const struct {
        const char* name;
        int box;
        QByteArray image;
        bool loads;
    } cases[] = {
        {"a held preset", 1, preset, true},
        {"the last box", 15, preset, true},
        {"no box 17", 16, preset, false},
        {"a preset the keyboard does not hold", 1, {}, false},
        {"a preset of its name alone", 1, preset.left(20), false},
    };
    for (const auto& c : cases) {
        KeyboardState keyboard;
        const QByteArray blank = keyboard.block({13, 0, 0, 0, 3}).data;
        const QByteArray box = keyboard.block({13, 0, 0, 16 + c.box, 3}).data;
        keyboard.loadBoxPreset(3, c.box, 300, c.image);
        QByteArray expected = blank;
        if (c.loads)
            expected.replace(352 + 2 * c.box, 2, hex("012c"));
        EXPECT_TRUE(sameBytes(keyboard.block({13, 0, 0, 0, 3}).data, expected)) << c.name;
        EXPECT_TRUE(sameBytes(keyboard.block({13, 0, 0, 16 + c.box, 3}).data, c.loads ? loaded : box)) << c.name;
    }
}

// A chain sent whole under number 0 (as a pasted or loaded chain goes) is the
// chain edit buffer's: the slot whose box editing is on takes it, and no
// stored chain appears. The chain editor's own block sends name their slot.
TEST(ChainSlots, AChainSentToTheEditBufferGoesIntoTheSlotBeingEdited)
{
    const QByteArray base = QByteArray("Pasted").leftJustified(20, '\0') + wire::pack(QByteArray(384, char(5)));
    const QByteArray box = wire::pack(QByteArray(100, char(9)));
    const auto send = [](int source, int part, int index, const QByteArray& data) {
        return wire::dumpMessage(emulator_testing::Header, {13, 0, source, part, index}, wire::SendLast, data);
    };
    const auto command = [](int code, int channel, int slot) {
        return emulator_testing::Header + char(code) + char(channel) + char(slot) + char(0xF7);
    };
    const struct {
        const char* name;
        QList<QByteArray> before;  // commands first
        int source;
        int index;
        int slot;                  // the slot that takes the chain; -1 none
    } cases[] = {
        {"box editing on slot 33", {command(0x12, 2, 33)}, 32, 0, 33},
        {"the slot entered last", {command(0x12, 2, 33), command(0x12, 5, 4)}, 32, 0, 4},
        {"box editing left again", {command(0x12, 2, 33), command(0x13, 2, 33)}, 32, 0, -1},
        {"no box editing", {}, 32, 0, -1},
        {"an edit-buffer send names its slot", {command(0x12, 2, 33)}, 0, 7, 7},
    };
    for (const auto& c : cases) {
        Emulator emulator;
        for (const QByteArray& message : c.before)
            emulator.receive(message);
        QCoreApplication::processEvents();
        emulator.replied.clear();
        emulator.receive(send(c.source, 16, c.index, box));
        emulator.receive(send(c.source, 0, c.index, base));
        QCoreApplication::processEvents();
        ASSERT_EQ(emulator.replied.size(), 2) << c.name;
        const int status = c.slot >= 0 ? wire::Accepted : wire::RefusedAddress;
        EXPECT_EQ(uchar(emulator.replied[1].at(wire::OpcodeAt)), status) << c.name;
        KeyboardState& k = emulator.keyboard();
        EXPECT_FALSE(k.contains({13, 0, 32, 0, 0})) << c.name << ": no stored chain 0";
        EXPECT_FALSE(emulator.objects().has(156, 0)) << c.name;
        for (int slot : {0, 4, 7, 33}) {
            const bool takes = slot == c.slot;
            EXPECT_EQ(k.block({13, 0, 0, 0, slot}).name.startsWith("Pasted"), takes) << c.name << ", slot " << slot;
            EXPECT_EQ(k.block({13, 0, 0, 16, slot}).data == QByteArray(100, char(9)), takes) << c.name << ", slot " << slot;
        }
    }
}

} // namespace chain_slots_store
