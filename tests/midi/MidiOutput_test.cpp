// The system-exclusive header and the bytes Send_CC puts on the wire.
#include "device/Model_Module.h"
#include "midi/MIDI_Module.h"
#include "platform/VirtualMidiBackend.h"

#include <gtest/gtest.h>

namespace {

// Checks outgoing MIDI bytes by giving the static MIDI_Module a virtual back end that records what
// it is sent. SetUp opens one output and hands over a pointer to the fixture's own back end; the
// tests then call the module's send functions and compare sent() with exact bytes. TearDown clears
// that pointer before the back end is destroyed with the fixture.
class MidiOutput : public ::testing::Test {
protected:
    void SetUp() override
    {
        Model_Module::SetRT9();
        ASSERT_TRUE(backend.openOutput(QStringLiteral("RT9 Virtual In")));
        MIDI_Module::setBackend(&backend);
    }
    void TearDown() override { MIDI_Module::setBackend(nullptr); }

    VirtualMidiBackend backend;
};

TEST_F(MidiOutput, TheHeaderNamesTheMakerTheRT9AndDevice0)
{
    EXPECT_EQ(MIDI_Module::SYSEX_HEADER(), QByteArray::fromHex("f07d0a0200"));
}

TEST_F(MidiOutput, SendCCPutsTheStatusAndTheDataBytesItCallsFor)
{
    const struct {
        const char* name;
        // Where a status takes fewer than two data bytes, the surplus value must not reach the
        // wire: 0xC5 with 17 and 99 gives c5 11. Values above 127 lose their upper bits, so 0x83
        // goes out as 03.
        int status, data1, data2;
        const char* wire; // hex
    } cases[] = {
        {"note on, channel 1", 0x90, 60, 100, "903c64"},
        {"note off, channel 16", 0x8F, 60, 0, "8f3c00"},
        {"control change", 0xB3, 110, 5, "b36e05"},
        {"all notes off", 0xB0, 123, 0, "b07b00"},
        {"pitch bend", 0xE2, 0, 64, "e20040"},
        {"poly pressure", 0xA0, 1, 2, "a00102"},
        {"program change: two bytes", 0xC5, 17, 99, "c511"},
        {"channel pressure: two bytes", 0xD0, 80, 99, "d050"},
        {"song position", 0xF2, 1, 2, "f20102"},
        {"song select", 0xF3, 4, 9, "f304"},
        {"clock alone", 0xF8, 1, 2, "f8"},
        {"active sensing alone", 0xFE, 0, 0, "fe"},
        {"data bytes kept to 7 bits", 0x90, 0x83, 0xFF, "90037f"},
    };
    for (const auto& c : cases) {
        // sent() accumulates, and the comparison below expects a list of exactly one message.
        backend.clearSent();
        MIDI_Module::Send_CC(c.status, c.data1, c.data2);
        EXPECT_EQ(backend.sent(), QList<QByteArray>{QByteArray::fromHex(c.wire)}) << c.name;
    }
}

TEST_F(MidiOutput, NothingGoesOutWithoutAStatusByteOrAnOutput)
{
    MIDI_Module::Send_CC(0x40, 1, 2);
    MIDI_Module::Send_CC(-1, 1, 2);
    // The low byte of 0x190 is 0x90, a valid note on, so this shows that the status is not cut
    // down to a byte and then sent.
    MIDI_Module::Send_CC(0x190, 1, 2);
    EXPECT_TRUE(backend.sent().isEmpty());

    backend.setAvailable(false);
    MIDI_Module::Send_CC(0x90, 60, 100);
    MIDI_Module::Send_sysex(QByteArray::fromHex("f07e7f0601f7"));
    // The back end is available again but has no open output, so that condition alone must stop
    // the next send.
    backend.setAvailable(true);
    backend.closeAll();
    MIDI_Module::Send_CC(0x90, 60, 100);
    EXPECT_TRUE(backend.sent().isEmpty());

    MIDI_Module::setBackend(nullptr);
    MIDI_Module::Send_CC(0x90, 60, 100); // no back end: nothing, and no crash
    MIDI_Module::Send_sysex(QByteArray::fromHex("f07e7f0601f7"));
}

TEST_F(MidiOutput, SendSysexPassesTheMessageWhole)
{
    const QByteArray message = QByteArray::fromHex("f07e7f0601f7");
    MIDI_Module::Send_sysex(message);
    MIDI_Module::Send_sysex(message);
    EXPECT_EQ(backend.sent(), (QList<QByteArray>{message, message}));
}

} // namespace

#include "controls/Global_Module.h"
#include "midi/NQ4_MIDI_Module.h"

namespace {

using MidiConnection = MidiOutput;

TEST_F(MidiConnection, APollAsksForTheIdentityAndRestartsTheRequestChain)
{
    // Both start values differ from the ones checked below, so false and 101 can only come from
    // POLL.
    Global_Module::offline = true;
    MIDI_Module::ON_START_Sequence = 404;
    MIDI_Module::POLL();
    EXPECT_EQ(backend.sent(), QList<QByteArray>({QByteArray::fromHex("f07e7f0601f7")}));
    EXPECT_EQ(MIDI_Module::ConnectionStatus, "Not Connected");
    EXPECT_EQ(MIDI_Module::ON_START_Sequence, 101);
    EXPECT_FALSE(Global_Module::offline);
    EXPECT_EQ(MIDI_Module::SysexSend, QByteArray::fromHex("f07e7f0601f7"));
}

TEST_F(MidiConnection, SilenceSendsAllNotesOffOnEveryChannelInOrder)
{
    MIDI_Module::Set_Silence();
    QList<QByteArray> expected;
    // Channel 0 gives b07b00 and channel 15 gives bf7b00, where 7b is controller 123, all notes
    // off.
    for (int channel = 0; channel < 16; ++channel)
        expected << QByteArray::fromHex(QByteArray::number(0xB0 + channel, 16) + "7b00");
    EXPECT_EQ(backend.sent(), expected);
}

TEST_F(MidiConnection, WithoutAnOutputTheLastSysexIsStillKept)
{
    backend.closeAll();
    // fromHex skips the space, so nine bytes are sent and kept.
    MIDI_Module::Send_sysex(QByteArray::fromHex("f07d0a02001100 07f7"));
    EXPECT_TRUE(backend.sent().isEmpty());
    EXPECT_EQ(MIDI_Module::SysexSend, QByteArray::fromHex("f07d0a0200110007f7"));
}

TEST_F(MidiConnection, SentControllersReachTheEditorsOwnHandlers)
{
    // These tables are static, so the entries are zeroed first. The low four bits of status 0xB5
    // select index 5.
    NQ4_MIDI_Module::MIDI_bn.fill(0);
    NQ4_MIDI_Module::CC_DATA[5][0] = 0;
    NQ4_MIDI_Module::CC_DATA[5][7] = 0;
    MIDI_Module::Send_CC(0xB5, 0, 9);  // bank select MSB: recorded nowhere
    MIDI_Module::Send_CC(0xB5, 32, 3); // bank select LSB: the channel's bank
    MIDI_Module::Send_CC(0xB5, 7, 99);
    MIDI_Module::Send_CC(0x95, 7, 99); // a note reaches neither handler
    EXPECT_EQ(backend.sent().size(), 4);
    EXPECT_EQ(NQ4_MIDI_Module::CC_DATA[5][0], 0);
    EXPECT_EQ(NQ4_MIDI_Module::MIDI_bn[5], 3);
    EXPECT_EQ(NQ4_MIDI_Module::CC_DATA[5][7], 99);
}

} // namespace
