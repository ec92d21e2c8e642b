// The controller keyboard's pass-through: which messages reach the output,
// in what shape, and how its system-exclusive messages are reassembled.
#include "midi/MIDIInPortClasses.h"
#include "midi/MIDI_Module.h"
#include "midi/NQ4_MIDI_Module.h"
#include "platform/VirtualMidiBackend.h"

#include <gtest/gtest.h>

namespace {

// Each string stays a packet of its own, so the cases decide where packet boundaries fall.
QList<QByteArray> fromHexList(std::initializer_list<const char*> hex)
{
    QList<QByteArray> list;
    for (const char* h : hex)
        list << QByteArray::fromHex(h);
    return list;
}

class ControllerKeyboard : public ::testing::Test {
protected:
    ControllerKeyboard()
    {
        midi.openOutput(QStringLiteral("RT9 Virtual In"));
        MIDI_Module::setBackend(&midi);
        MIDI_Module::MC_SysexOn = true;
        // Programs start at 0, so the 0x11 checked after a program change must come from the
        // message.
        NQ4_MIDI_Module::MIDI_Pr.fill(0);
    }
    ~ControllerKeyboard() override
    {
        // The module was given a pointer to midi, a member of this fixture, so it has to be
        // detached before midi is destroyed.
        MIDI_Module::setBackend(nullptr);
        MIDI_Module::MC_SysexOn = false;
        MIDI_Module::SysexSend.clear();
    }

    VirtualMidiBackend midi;
    MIDIInPortKbdClass port;
};

TEST_F(ControllerKeyboard, PassesThroughTheKindsItPlaysWith)
{
    const struct {
        const char* name;
        std::initializer_list<const char*> packets; // hex, one packet list
        std::initializer_list<const char*> out;     // hex, what reaches the output
    } cases[] = {
        {"note on, controller, note off: each once, in order", {"913c64", "b10740", "813c00"},
         {"913c64", "b10740", "813c00"}},
        {"a packet of two note-ons: only the first", {"903c64903e64"}, {"903c64"}},
        {"a note on of velocity 0 is a note on", {"903c00"}, {"903c00"}},
        {"program change: two bytes", {"c5117f"}, {"c511"}},
        {"clock and active sensing: the byte alone", {"f8", "fe"}, {"f8", "fe"}},
        {"song position", {"f20102"}, {"f20102"}},
        {"a short packet: missing bytes count as 0", {"b5"}, {"b50000"}},
        {"pitch bend, channel and key pressure stay behind", {"e00040", "d05a", "a03c10", "903c64"}, {"903c64"}},
        {"a whole system-exclusive message goes out at once", {"f0431020f7"}, {"f0431020f7"}},
        {"split over three packets: once, whole, at the end", {"f04310", "2030", "40f7"}, {"f04310203040f7"}},
    };
    for (const auto& c : cases) {
        midi.clearSent();
        // The port is shared by the cases, so a half-collected message would run into the next
        // one.
        port.VMIDIMes.clear();
        port.Event_Read(fromHexList(c.packets));
        EXPECT_EQ(midi.sent(), fromHexList(c.out)) << c.name;
    }
}

TEST_F(ControllerKeyboard, AProgramChangeAlsoReachesTheProgramChangeHandler)
{
    // The low half of C5 is the channel, 5, and the next byte the program, 0x11; the 7F after it
    // is no part of a program change.
    port.Event_Read(fromHexList({"c5117f"}));
    EXPECT_EQ(NQ4_MIDI_Module::MIDI_Pr[5], 0x11);
}

TEST_F(ControllerKeyboard, WithSysexPassThroughOffAListStartingOneSendsNothing)
{
    MIDI_Module::MC_SysexOn = false;
    port.Event_Read(fromHexList({"f0431020f7", "903c64"}));
    // The list before this one must send nothing, not even its note. This one starts with a note,
    // which goes out, but the packet 2030 starts with a data byte and ends the list, so the
    // controller message behind it is not sent either.
    port.Event_Read(fromHexList({"903c64", "2030", "b10740"}));
    EXPECT_EQ(midi.sent(), fromHexList({"903c64"}));
    EXPECT_TRUE(port.VMIDIMes.isEmpty());
}

TEST_F(ControllerKeyboard, ReassemblesSystemExclusivePieces)
{
    // Collected bytes survive from one SysFilt call to the next. With F0 01 02 F7 F0 03 followed
    // by 04 F7, the first call sends F0 01 02 F7 and keeps F0 03, and the second completes F0 03
    // 04 F7.
    const struct {
        const char* name;
        std::initializer_list<const char*> pieces; // hex, one SysFilt call each
        std::initializer_list<const char*> out;    // hex, messages sent
        const char* collecting;                    // hex, VMIDIMes afterwards
    } cases[] = {
        {"one piece", {"f00102f7"}, {"f00102f7"}, ""},
        {"three pieces", {"f001", "02", "03f7"}, {"f0010203f7"}, ""},
        {"an F0 piece drops the half message", {"f00102", "f00304f7"}, {"f00304f7"}, ""},
        {"a message that never ends is kept", {"f00102", "03"}, {}, "f0010203"},
        {"one message ends and the next starts in the same piece", {"f00102f7f003", "04f7"},
         {"f00102f7", "f00304f7"}, ""},
        {"two whole messages in one piece", {"f001f7f002f7"}, {"f001f7", "f002f7"}, ""},
        {"data with nothing collected starts nothing", {"0102", "03f7", "f7"}, {}, ""},
        {"an empty piece changes nothing", {"f001", "", "f7"}, {"f001f7"}, ""},
        {"a piece starting with another status byte is ignored", {"f001", "90f7"}, {}, "f001"},
    };
    for (const auto& c : cases) {
        midi.clearSent();
        port.VMIDIMes.clear();
        for (const char* piece : c.pieces)
            port.SysFilt(QByteArray::fromHex(piece));
        EXPECT_EQ(midi.sent(), fromHexList(c.out)) << c.name;
        EXPECT_EQ(port.VMIDIMes, QByteArray::fromHex(c.collecting)) << c.name;
        // MinmV is compared only where the case sends a message: the port is reused, so it may
        // still hold an earlier case's message, and an empty list has no last element to read.
        if (c.out.size() > 0)
            EXPECT_EQ(port.MinmV, QByteArray::fromHex(*(c.out.end() - 1))) << c.name;
    }
    // What was passed on is the last message sent.
    EXPECT_EQ(MIDI_Module::SysexSend, QByteArray::fromHex("f001f7"));
}

} // namespace
