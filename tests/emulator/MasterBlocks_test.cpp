// The emulator's master effects block: a parameter message on page 15
// changes the one setting its address names, in the form the block keeps
// it, and a master store keeps the master blocks as they stand.
#include "emulator/EmulatorTesting.h"
#include "emulator/KeyboardState.h"

#include <gtest/gtest.h>

namespace master_blocks {

using namespace rt9emu;
using emulator_testing::hex;
using emulator_testing::sameBytes;

// Type 4, number 0, source 0, part 1, index 0: the block that applyMasterEffectsParameter edits.
const wire::Address Effects{4, 0, 0, 1, 0};

TEST(MasterBlocks, AParameterMessageChangesTheSettingItsAddressNames)
{
    struct Case {
        const char* name;
        KeyboardState::ParameterAddress address; // channel, page, 111, 112, 113, 114
        int value;
        // Counted from 0 within the block's data.
        int at; // -1: nothing changes
        QByteArray bytes;
    };
    // Channels count from 0 in the address, and paired settings take two bytes each: the Aux 1
    // send of channel 4 is instance 3, at 34 + 2 * 3 = 40. A chain number is kept high byte first,
    // so 300 becomes 01 2c. The last five rows name a setting with no place, or a channel,
    // setting, instance or segment out of range, and must leave the block as it was.
    const Case cases[] = {
        {"allocation of channel 1", {0, 15, 0, 1, 0, 0}, 1, 2, hex("01")},
        {"allocation of channel 16", {0, 15, 0, 1, 15, 0}, 1, 17, hex("01")},
        {"Aux 1 send of channel 4", {0, 15, 0, 1, 3, 2}, 127, 40, hex("007f")},
        {"Aux 1 send following the program", {0, 15, 0, 1, 3, 2}, -1, 40, hex("ffff")},
        {"Aux 2 send of channel 16", {0, 15, 0, 1, 15, 3}, 96, 96, hex("0060")},
        {"Aux 1 send point of channel 2", {0, 15, 0, 1, 1, 4}, 2, 100, hex("0002")},
        {"Aux 2 send point of channel 1", {0, 15, 0, 1, 0, 5}, 1, 130, hex("0001")},
        {"Aux 1 chain", {0, 15, 0, 0, 0, 0}, 300, 162, hex("012c")},
        {"Aux 2 chain", {0, 15, 0, 0, 0, 1}, 8100, 164, hex("1fa4")},
        {"Aux 1 override", {0, 15, 0, 0, 0, 2}, 2, 167, hex("02")},
        {"Aux 2 override", {0, 15, 0, 0, 0, 3}, 1, 169, hex("01")},
        {"Aux 1 override output", {0, 15, 0, 0, 0, 4}, 1, 171, hex("01")},
        {"Aux 2 override output", {0, 15, 0, 0, 0, 5}, 2, 173, hex("02")},
        {"Aux 1 modulation override", {0, 15, 0, 0, 0, 6}, 200, 174, hex("c8")},
        {"Aux 2 modulation override", {0, 15, 0, 0, 0, 7}, 3, 175, hex("03")},
        {"a channel setting without a place", {0, 15, 0, 1, 3, 1}, 5, -1, {}},
        {"a seventeenth channel", {0, 15, 0, 1, 16, 0}, 1, -1, {}},
        {"a bus setting beyond the last", {0, 15, 0, 0, 0, 8}, 1, -1, {}},
        {"a bus setting of another instance", {0, 15, 0, 0, 1, 0}, 1, -1, {}},
        {"another segment", {0, 15, 0, 2, 0, 0}, 1, -1, {}},
    };
    for (const Case& c : cases) {
        // A new keyboard for each row keeps one row's change out of the next row's blank block.
        KeyboardState keyboard;
        const QByteArray blank = keyboard.block(Effects).data;
        QByteArray expected = blank;
        // As many bytes go in as come out, so the length holds, and comparing the whole block also
        // catches a write to a wrong position.
        if (c.at >= 0)
            expected.replace(c.at, c.bytes.size(), c.bytes);
        keyboard.applyParameter(c.address, c.value);
        EXPECT_TRUE(sameBytes(keyboard.block(Effects).data, expected)) << c.name;
    }
}

TEST(MasterBlocks, AStoreKeepsTheMasterBlocksAsTheyStand)
{
    KeyboardState keyboard;
    keyboard.applyParameter({0, 15, 0, 0, 0, 2}, 1);
    keyboard.storeMaster();
    // Stored blocks are keyed by part, and 1 is the effects part.
    const QByteArray stored = keyboard.storedMaster.value(1);
    // Setting 2 of segment 0 is the single byte at 167.
    EXPECT_EQ(stored.at(167), 1);
    // The value has to differ from the stored 1, or the check below would pass even if the store
    // shared the live block's data.
    keyboard.applyParameter({0, 15, 0, 0, 0, 2}, 0);
    EXPECT_EQ(keyboard.storedMaster.value(1), stored) << "a later edit leaves the stored master alone";
}

} // namespace master_blocks
