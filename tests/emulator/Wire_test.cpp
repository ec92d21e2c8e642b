// The emulator's own framing against bytes written out by hand: identity
// replies, status and data replies, the 7-in-8 groups and the reading of the
// editor's dump messages.
#include "emulator/Wire.h"
#include "emulator/EmulatorTesting.h"

#include <QByteArray>

#include <gtest/gtest.h>

namespace {

using namespace rt9emu;

using emulator_testing::hex;
using emulator_testing::hexOf;

TEST(Wire, IdentityRepliesCarryEachModelsFamilyAndModelBytes)
{
    const struct {
        Model model;
        const char* reply;
    } cases[] = {
        {Model::RT9, "f0 7e 7f 06 02 7d 0a 00 02 00 31 2e 30 32 f7"},
        {Model::Tarvo, "f0 7e 7f 06 02 7d 0b 00 01 00 31 2e 30 32 f7"},
        {Model::TarvoSE, "f0 7e 7f 06 02 7d 0c 00 01 00 31 2e 30 32 f7"},
        {Model::NQ4LE, "f0 7e 7f 06 02 7d 00 05 00 02 31 2e 30 32 f7"},
        {Model::NQ4, "f0 7e 7f 06 02 7d 00 05 00 07 31 2e 30 32 f7"},
        {Model::VNex, "f0 7e 7f 06 02 7d 00 05 00 08 31 2e 30 32 f7"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(hexOf(wire::identityReply(c.model, "1.02")), hexOf(hex(c.reply))) << int(c.model);
    // A short version is filled with zero bytes: "1.5" reads as 1.05.
    EXPECT_EQ(hexOf(wire::identityReply(Model::RT9, "1.5")), hexOf(hex("f07e7f06027d0a000200312e3500f7")));
    EXPECT_EQ(hexOf(wire::headerOf(Model::RT9)), "f0 7d 0a 02 00");
    EXPECT_EQ(hexOf(wire::headerOf(Model::Tarvo)), "f0 7d 0b 01 00");

    EXPECT_TRUE(wire::isIdentityRequest(hex("f07e7f0601f7")));
    EXPECT_TRUE(wire::isIdentityRequest(hex("f07e000601f7")));
    EXPECT_FALSE(wire::isIdentityRequest(hex("f07e7f0602f7")));
    EXPECT_FALSE(wire::isIdentityRequest(hex("f07e7f0601")));
}

TEST(Wire, SevenBitGroupsPackLowBitsFirst)
{
    const struct {
        const char* block;
        const char* packed;
    } cases[] = {
        {"", ""},
        {"ff", "7f 01"},
        {"81 00 00 00 00 00 00", "01 01 00 00 00 00 00 00"},
        {"00 00 00 00 00 00 80", "00 00 00 00 00 00 00 40"},
        {"01 00 00 00 00 00 00 02", "01 00 00 00 00 00 00 00 02 00"},
        {"7f 7f", "7f 7e 01"},
    };
    for (const auto& c : cases) {
        const QByteArray block = hex(c.block);
        EXPECT_EQ(hexOf(wire::pack(block)), hexOf(hex(c.packed))) << c.block;
        EXPECT_EQ(wire::packedLength(int(block.size())), hex(c.packed).size()) << c.block;
        EXPECT_EQ(hexOf(wire::unpack(hex(c.packed) + char(0xF7))), hexOf(block)) << c.block;
    }
    // The blocks whose sizes the editor checks.
    EXPECT_EQ(wire::packedLength(133), 152);
    EXPECT_EQ(wire::packedLength(318), 364);
    EXPECT_EQ(wire::packedLength(92), 106);
    EXPECT_EQ(wire::packedLength(24), 28);
}

TEST(Wire, RepliesAreFramedByteForByte)
{
    const QByteArray rt9 = wire::headerOf(Model::RT9);
    // A store of channel 3's program as user number 1030, accepted.
    EXPECT_EQ(hexOf(wire::statusReply(rt9, {2, 1030, 3, 0, 0}, wire::Accepted)),
              "f0 7d 0a 02 00 02 08 06 03 00 00 00 f7");
    // Layer 5 of stored program 1025 refused with code 3.
    EXPECT_EQ(hexOf(wire::statusReply(rt9, {2, 1025, 32, 1, 5}, 3)), "f0 7d 0a 02 00 02 08 01 20 01 05 03 f7");
    // A data reply: status 1, the plain name, the packed block, F7.
    EXPECT_EQ(hexOf(wire::dataReply(rt9, {13, 8100, 32, 0, 0}, "AB", hex("ff"))),
              "f0 7d 0a 02 00 0d 3f 24 20 00 00 01 41 42 7f 01 f7");
}

TEST(Wire, DumpMessagesAreReadFieldByField)
{
    // Layer 5 of stored program 1025, asked for.
    const auto request = wire::parseDump(hex("f07d0a0200 02 08 01 20 01 05 00 f7"));
    ASSERT_TRUE(request);
    EXPECT_EQ(request->address.type, 2);
    EXPECT_EQ(request->address.number, 1025);
    EXPECT_EQ(request->address.source, 32);
    EXPECT_TRUE(request->address.stored());
    EXPECT_EQ(request->address.part, 1);
    EXPECT_EQ(request->address.index, 5);
    EXPECT_EQ(request->opcode, wire::Request);
    EXPECT_TRUE(request->data.isEmpty());

    // A store of channel 3 as 1030 under "Strings": the 18 raw name bytes.
    const QByteArray name = QByteArray("Strings").leftJustified(18, '\0');
    const auto store = wire::parseDump(hex("f07d0a0200 02 08 06 03 00 00 11") + name + char(0xF7));
    ASSERT_TRUE(store);
    EXPECT_EQ(store->address.number, 1030);
    EXPECT_EQ(store->address.source, 3);
    EXPECT_EQ(store->opcode, wire::Store);
    EXPECT_EQ(store->data, name);

    // Not dump messages: too short, no F7, an object-transfer message.
    EXPECT_FALSE(wire::parseDump(hex("f07d0a0200 04 00 00 00 00 00 f7")));
    EXPECT_FALSE(wire::parseDump(hex("f07d0a0200 04 00 00 00 00 00 00 00")));
    EXPECT_FALSE(wire::parseDump(hex("f07d0a0200 5a 00 00 00 00 00 00 f7")));
}

} // namespace
