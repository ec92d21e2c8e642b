// The system-exclusive header and the bytes Send_CC puts on the wire.
#include "device/Model_Module.h"
#include "midi/MIDI_Module.h"
#include "platform/VirtualMidiBackend.h"

#include <gtest/gtest.h>

namespace {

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
        backend.clearSent();
        MIDI_Module::Send_CC(c.status, c.data1, c.data2);
        EXPECT_EQ(backend.sent(), QList<QByteArray>{QByteArray::fromHex(c.wire)}) << c.name;
    }
}

TEST_F(MidiOutput, NothingGoesOutWithoutAStatusByteOrAnOutput)
{
    MIDI_Module::Send_CC(0x40, 1, 2);
    MIDI_Module::Send_CC(-1, 1, 2);
    MIDI_Module::Send_CC(0x190, 1, 2);
    EXPECT_TRUE(backend.sent().isEmpty());

    backend.setAvailable(false);
    MIDI_Module::Send_CC(0x90, 60, 100);
    MIDI_Module::Send_Sysex(QByteArray::fromHex("f07e7f0601f7"));
    backend.setAvailable(true);
    backend.closeAll();
    MIDI_Module::Send_CC(0x90, 60, 100);
    EXPECT_TRUE(backend.sent().isEmpty());

    MIDI_Module::setBackend(nullptr);
    MIDI_Module::Send_CC(0x90, 60, 100); // no back end: nothing, and no crash
    MIDI_Module::Send_Sysex(QByteArray::fromHex("f07e7f0601f7"));
}

TEST_F(MidiOutput, SendSysexPassesTheMessageWhole)
{
    const QByteArray message = QByteArray::fromHex("f07e7f0601f7");
    MIDI_Module::Send_Sysex(message);
    MIDI_Module::Send_Sysex(message);
    EXPECT_EQ(backend.sent(), (QList<QByteArray>{message, message}));
}

} // namespace
