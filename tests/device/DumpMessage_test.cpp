// The dump message builder: layout, number splitting and refusal of fields
// that do not fit their byte.
#include "app/MacModule.h"
#include "device/DumpReq_Module.h"
#include "device/Model_Module.h"
#include "midi/MIDI_Module.h"
#include "midi/MIDI_codec_Module.h"
#include "platform/VirtualMidiBackend.h"
#include "DeviceWire.h"
#include "support/ClearedNumbers.h"

#include <gtest/gtest.h>

namespace {

using device_wire::Header;
using device_wire::F7;

// Checks the two ways to a dump message: Dump_Print returns the bytes, Dump_Send builds the same
// ones, puts them on the output and keeps them in MIDI_Module::SysexSend. The tests therefore
// watch three places, the returned array, the backend's list and SysexSend. Header and address
// come from the builder, everything after the opcode from the caller.
class DumpMessage : public ::testing::Test {
protected:
    // What is written here is below the question that clears it.
    StoreGate::Clearance cleared = cleared_numbers::All();

    void SetUp() override
    {
        Model_Module::SetRT9();
        ASSERT_TRUE(backend.openOutput(QStringLiteral("RT9 Virtual In")));
        MIDI_Module::setBackend(&backend);
        // SysexSend is global and outlives a test; leftovers would break the check that printing
        // stores nothing.
        MIDI_Module::SysexSend.clear();
    }
    void TearDown() override { MIDI_Module::setBackend(nullptr); }

    VirtualMidiBackend backend;
};

TEST(DumpNumbers, SplitIntoTwoSevenBitBytes)
{
    // The high byte is the number divided by 128, the low byte the remainder: 8100 is 63 * 128 +
    // 36. 16383 is the largest number that fits, with 127 in both.
    const struct {
        int number, high, low;
    } cases[] = {
        {0, 0, 0}, {1, 0, 1}, {127, 0, 127}, {128, 1, 0}, {1025, 8, 1}, {2048, 16, 0}, {8100, 63, 36}, {16383, 127, 127},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DumpReq_Module::GET_BANK_N(c.number), c.high) << c.number;
        EXPECT_EQ(DumpReq_Module::GET_PROG_N(c.number), c.low) << c.number;
    }
}

TEST_F(DumpMessage, PrintAndSendBuildTheSameBytesOnlySendKeepsThem)
{
    const QByteArray data = MIDI_codec_Module::Data_Pack(QByteArray::fromHex("00ff10203040506070"));
    const QByteArray printed = Model_Module::Dump_Print(1025, 2, 32, 1, 5, data, Model_Module::OpBlockMore);
    EXPECT_EQ(printed, Header + QByteArray::fromHex("02080120010503") + data);
    EXPECT_TRUE(backend.sent().isEmpty());
    EXPECT_TRUE(MIDI_Module::SysexSend.isEmpty());

    Model_Module::Dump_Send(1025, 2, 32, 1, 5, data, Model_Module::OpBlockMore);
    EXPECT_EQ(backend.sent(), QList<QByteArray>{printed});
    EXPECT_EQ(MIDI_Module::SysexSend, printed);
}

TEST_F(DumpMessage, DataIsTheWholeTailAndNothingIsAppended)
{
    // A tail without its F7 gives a message without one: the caller owns the tail.
    EXPECT_EQ(Model_Module::Dump_Print(0, 11, 0, 0, 0, QByteArray::fromHex("0102"), Model_Module::OpBlock),
              Header + QByteArray::fromHex("0b0000000000010102"));
    // A delete has no data, so the caller's tail is F7 alone.
    EXPECT_EQ(Model_Module::Dump_Print(7, 13, 32, 0, 0, F7, Model_Module::OpDelete),
              Header + QByteArray::fromHex("0d000720000012f7"));
}

TEST_F(DumpMessage, StoreCarriesTheFittedNameRaw)
{
    // The edit buffer of channel 3 stored as program 1030 under a six-letter name.
    const QByteArray name = MacModule::FixName("Strata");
    ASSERT_EQ(name.size(), 18);
    // Number and source name different things here: 1030, sent as 08 06, is the destination, and
    // source 3 is the edit buffer it is taken from.
    Model_Module::Dump_Send(1030, 2, 3, 0, 0, name + F7, Model_Module::OpStore);

    // The letters go out unpacked. 5 header bytes, 7 of address and opcode, 18 of name and F7 make
    // the 31 bytes checked below.
    const QByteArray expected = Header + QByteArray::fromHex("02080603000011") + QByteArray("Strata")
        + QByteArray(12, '\0') + F7;
    EXPECT_EQ(backend.sent(), QList<QByteArray>{expected});
    EXPECT_EQ(expected.size(), 31);
}

TEST_F(DumpMessage, FieldsAtTheTopOfTheirByteStillGoOut)
{
    Model_Module::Dump_Send(16383, 127, 127, 127, 127, F7, 127);
    EXPECT_EQ(backend.sent(), QList<QByteArray>{Header + QByteArray::fromHex("7f7f7f7f7f7f7ff7")});
}

TEST_F(DumpMessage, FieldThatDoesNotFitItsByteRefusesTheMessage)
{
    // One field per row is out of range, so a row fails for that field only. 16384 would need a
    // high byte of 128, one more than seven bits hold.
    const struct {
        const char* name;
        int number, type, source, part, index, opcode;
    } cases[] = {
        {"number 16384", 16384, 2, 32, 0, 0, 1},
        {"number 20000", 20000, 2, 32, 0, 0, 1},
        {"negative number", -1, 2, 32, 0, 0, 1},
        {"type 128", 1, 128, 32, 0, 0, 1},
        {"negative type", 1, -2, 32, 0, 0, 1},
        {"source 128", 1, 2, 128, 0, 0, 1},
        {"negative source", 0, 2, -1, 0, 0, 1},
        {"part 128", 1, 2, 32, 128, 0, 1},
        {"index 200", 1, 2, 32, 1, 200, 1},
        {"negative index", 1, 2, 32, 1, -1, 1},
        {"opcode 255", 1, 2, 32, 0, 0, 255},
    };
    // A known message placed in SysexSend before the call shows that a refusal neither overwrites
    // nor clears it.
    const QByteArray before = QByteArray::fromHex("f07e7f0601f7");
    for (const auto& c : cases) {
        backend.clearSent();
        MIDI_Module::SysexSend = before;
        EXPECT_TRUE(Model_Module::Dump_Print(c.number, c.type, c.source, c.part, c.index, F7, c.opcode).isEmpty())
            << c.name;
        Model_Module::Dump_Send(c.number, c.type, c.source, c.part, c.index, F7, c.opcode);
        // Dump_Request takes no opcode, so in the row with opcode 255 its remaining fields are
        // valid and the request would rightly go out.
        if (c.opcode == 1)
            DumpReq_Module::Dump_Request(c.number, c.type, c.source, c.part, c.index);
        EXPECT_TRUE(backend.sent().isEmpty()) << c.name;
        EXPECT_EQ(MIDI_Module::SysexSend, before) << c.name;
    }
}

} // namespace
