// Requests answered inside the editor: built exactly as the keyboard's dump
// request, never sent.
#include "controls/Global_Module.h"
#include "device/DataReq_Module.h"
#include "device/DumpReq_Module.h"
#include "device/Model_Module.h"
#include "device/Off_Line_Module.h"
#include "midi/MIDI_Module.h"
#include "platform/VirtualMidiBackend.h"
#include "DeviceWire.h"

#include <gtest/gtest.h>

namespace {

using device_wire::Header;

// Each test runs on a virtual output registered as the global MIDI backend, so whatever the
// request modules send can be read back from backend.sent().
class OffLineRequests : public ::testing::Test {
protected:
    void SetUp() override
    {
        Model_Module::SetRT9();
        ASSERT_TRUE(backend.openOutput(QStringLiteral("RT9 Virtual In")));
        MIDI_Module::setBackend(&backend);
    }
    void TearDown() override
    {
        // The backend is a member of the fixture and dies with it, so the global pointer has to be
        // cleared first.
        MIDI_Module::setBackend(nullptr);
        // The flag is global, and the on/off-line test leaves it true after its last pass.
        Global_Module::offline = false;
    }
    VirtualMidiBackend backend;
};

TEST_F(OffLineRequests, RequestIsTheKeyboardsDumpRequestByteForByte)
{
    // After the header come type, number in two 7-bit halves (high first), source, part, index, 00
    // and the closing f7. Number 1025 is 8 * 128 + 1, hence 08 01.
    const struct {
        const char* name;
        int number, type, source, part, index;
        QByteArray expected;
    } cases[] = {
        {"edit buffer of channel 3", 0, 2, 3, 0, 0, QByteArray::fromHex("02000003000000f7")},
        {"stored program 1025", 1025, 2, 32, 0, 0, QByteArray::fromHex("02080120000000f7")},
        {"every field", 16383, 13, 32, 16, 7, QByteArray::fromHex("0d7f7f20100700f7")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QByteArray message = DataReq_Module::Print_Request(c.number, c.type, c.source, c.part, c.index);
        EXPECT_EQ(message, Header + c.expected);
        EXPECT_EQ(message.size(), 13);
        // The same message the keyboard gets from the real request.
        backend.clearSent();
        DumpReq_Module::Dump_Request(c.number, c.type, c.source, c.part, c.index);
        EXPECT_EQ(backend.sent(), QList<QByteArray>{message});
    }
    // 16384 is 128 * 128, one more than two 7-bit halves can carry; the result is an empty
    // message, not a truncated number.
    EXPECT_TRUE(DataReq_Module::Print_Request(16384, 2, 0, 0, 0).isEmpty());
}

TEST_F(OffLineRequests, NothingIsSentOnOrOffLineAndOnlyTheRealRequestReachesTheKeyboard)
{
    for (bool offline : {false, true}) {
        SCOPED_TRACE(offline);
        Global_Module::offline = offline;
        backend.clearSent();
        // A known message placed in this shared buffer shows whether building a request overwrites
        // it.
        MIDI_Module::SysexSend = QByteArray::fromHex("f07e7f0601f7");

        // Making channel 3 current: the off-line request, then the real one.
        DataReq_Module::GDT_PROGRAM_COMM(0, 3);
        DataReq_Module::GDT_PROGRAM_COMM(1025, 3);
        DataReq_Module::Data_Request(5, 11, 32, 0, 0);
        Off_Line_Module::Get_OFFLINE(false, QByteArray());
        EXPECT_TRUE(backend.sent().isEmpty());
        EXPECT_EQ(MIDI_Module::SysexSend, QByteArray::fromHex("f07e7f0601f7"));

        // This one goes out in both passes: the off-line flag does not hold it back.
        DumpReq_Module::ASK_PROGRAM_COMM(0, 3);
        EXPECT_EQ(backend.sent(), QList<QByteArray>{Header + QByteArray::fromHex("02000003000000f7")});
        EXPECT_EQ(Global_Module::offline, offline);
    }
}

} // namespace
