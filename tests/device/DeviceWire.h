#pragma once

// The keyboard's system-exclusive messages as the tests build them: the
// header every message starts with, then a dump's address (type, number high
// and low, source, part, index) and its status byte. Also the virtual
// keyboard output the receive tests start from.

#include "device/DumpReq_Module.h"
#include "device/Model_Module.h"
#include "midi/MIDI_Module.h"
#include "platform/VirtualMidiBackend.h"
#include "support/ClearedNumbers.h"
#include "support/KeyboardPorts.h"

#include <QByteArray>

#include <gtest/gtest.h>

#include <initializer_list>

namespace device_wire {

inline const QByteArray Header = QByteArray::fromHex("f07d0a0200");

inline QByteArray hex(const char* text) { return QByteArray::fromHex(text); }

// The end of a system-exclusive message, alone.
inline const QByteArray F7(1, char(0xF7));

inline QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray out;
    for (int v : values)
        out.append(char(v));
    return out;
}

// A controller message on the first channel.
inline QByteArray controlChange(int controller, int value) { return bytes({0xB0, controller, value}); }

// A name as a message carries it: 20 bytes, padded with zeros.
inline QByteArray nameField(const QByteArray& name) { return name + QByteArray(20 - name.size(), '\0'); }

// Object bytes that differ from one position to the next (and from one seed
// to another), so a misplaced slice shows.
inline QByteArray pattern(int size, int seed = 0)
{
    QByteArray out;
    for (int i = 0; i < size; ++i)
        out.append(char((i * 37 + 11 + seed) & 0xFF));
    return out;
}

// A dump request: the address, status 0 and F7.
inline QByteArray dumpRequest(int type, int number, int source, int part, int index)
{
    return Header + bytes({type, number / 128, number % 128, source, part, index, 0, 0xF7});
}

// A dump reply: the address, the status and what follows it (status 1 data
// replies carry their data field, which ends in F7).
inline QByteArray dumpReply(int type, int number, int source, int part, int index, int status, const QByteArray& data)
{
    return Header + bytes({type, number / 128, number % 128, source, part, index, status}) + data;
}

// The keyboard's 13-byte status reply about an object: 0 accepted, any
// status but 0 and 1 refused.
inline QByteArray statusReply(int type, int number, int source, int part, int index, int status)
{
    return dumpReply(type, number, source, part, index, status, QByteArray(1, char(0xF7)));
}

// The editor had asked for what a dump reply is about before the test began
// to watch what goes out, so the reply answers a request. The request itself
// reaches no port.
inline void askedFor(const QByteArray& reply)
{
    const auto at = [&reply](int i) { return static_cast<unsigned char>(reply.at(i)); };
    MidiBackend* const port = MIDI_Module::backend();
    MIDI_Module::setBackend(nullptr);
    DumpReq_Module::Dump_Request(at(6) * 128 + at(7), at(5), at(8), at(9), at(10));
    MIDI_Module::setBackend(port);
}

// The object-transfer engine's data acknowledgement (code 5A 02), bare: it
// echoes no message.
inline QByteArray dataAcknowledgement() { return Header + hex("5a020000f7"); }

// The keyboard's acknowledgement of an object-transfer message it received:
// code 02, then the message's type and number and, for a data slice (code
// 01), its offset and length, at the positions a data message has them;
// zeros where the message has none.
inline QByteArray acknowledgementOf(const QByteArray& message)
{
    constexpr int TypeAt = 8, OffsetAt = 12, FieldsEnd = 18;
    QByteArray fields(FieldsEnd - TypeAt, 0);
    const bool slice = message.size() > 6 && message[6] == 0x01;
    for (int i = TypeAt; i < FieldsEnd && i < message.size() - 1; ++i) {
        if (i < OffsetAt || slice)
            fields[i - TypeAt] = message[i];
    }
    return Header + hex("5a0200") + fields + hex("f7");
}

// An RT9 whose messages go to a virtual output, its instrument input open as
// a start-up that found the keyboard leaves it. A fixture's own SetUp calls
// this one first (ASSERT_NO_FATAL_FAILURE), its own TearDown this one last.
// What the editor sends the keyboard, below the questions that clear a write:
// every number a test writes is cleared.
class KeyboardOutput : public ::testing::Test {
protected:
    void SetUp() override
    {
        Model_Module::SetRT9();
        ASSERT_TRUE(keyboard_ports::Open(backend));
        MIDI_Module::setBackend(&backend);
    }
    void TearDown() override { MIDI_Module::setBackend(nullptr); }

    VirtualMidiBackend backend;
    StoreGate::Clearance cleared = cleared_numbers::All();
};

} // namespace device_wire
