// Dump requests and the multi-select command, byte for byte.
#include "app/Declaration_Module.h"
#include "device/DumpReq_Module.h"
#include "device/Master_Module.h"
#include "device/Model_Module.h"
#include "midi/MIDI_Module.h"
#include "platform/VirtualMidiBackend.h"
#include "DeviceWire.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using device_wire::Header;

// Calls the request and multi-select functions against a virtual output and compares the captured
// bytes with hex tables. The fixture opens the output first and then hands it to MIDI_Module,
// which the device functions send through. A multi select has a second effect besides its message,
// the number kept in CUR_SetNo, so those tests check both.
class DeviceMessages : public ::testing::Test {
protected:
    void SetUp() override
    {
        Model_Module::SetRT9();
        ASSERT_TRUE(backend.openOutput(QStringLiteral("RT9 Virtual In")));
        MIDI_Module::setBackend(&backend);
        // Starts at a value other than 0, so that selecting multi 0 first is a visible change.
        Declaration_Module::CUR_SetNo = 1;
    }
    // The backend is a member of the fixture, so the global pointer to it must be cleared before
    // it is destroyed.
    void TearDown() override { MIDI_Module::setBackend(nullptr); }

    VirtualMidiBackend backend;
};

TEST_F(DeviceMessages, DumpRequestsAreThirteenBytes)
{
    // Numbers travel as two 7-bit bytes: 1025 is 8 * 128 + 1, hence 08 01. A stored object has
    // source 20 hex, the edit buffer has its channel there.
    const struct {
        const char* name;
        std::function<void()> send;
        const char* afterHeader; // hex: type, number hi, number lo, source, part, index, opcode, F7
    } cases[] = {
        {"master edit", [] { DumpReq_Module::ASK_MASTER_EDIT(); }, "04000000020000f7"},
        {"master volume and pan", [] { DumpReq_Module::ASK_MASTER_VOLP(); }, "04000000030000f7"},
        {"edit multi base", [] { DumpReq_Module::ASK_SETUP_BASE(0); }, "0b000000000000f7"},
        {"stored multi base 1025", [] { DumpReq_Module::ASK_SETUP_BASE(1025); }, "0b080120000000f7"},
        {"stored multi base 127", [] { DumpReq_Module::ASK_SETUP_BASE(127); }, "0b007f20000000f7"},
        {"edit multi summary", [] { DumpReq_Module::ASK_SUMMARY_SETUP(0); }, "0b000000030000f7"},
        {"stored multi summary 128", [] { DumpReq_Module::ASK_SUMMARY_SETUP(128); }, "0b010020030000f7"},
        {"any block", [] { DumpReq_Module::Dump_Request(1025, 2, 32, 1, 2); }, "02080120010200f7"},
        {"edit buffer of channel 3", [] { DumpReq_Module::Dump_Request(0, 2, 3, 1, 2); }, "02000003010200f7"},
        {"last multi", [] { DumpReq_Module::Dump_Request(2048, 11, 32, 0, 0); }, "0b100020000000f7"},
    };
    for (const auto& c : cases) {
        backend.clearSent();
        c.send();
        const QByteArray expected = Header + QByteArray::fromHex(c.afterHeader);
        // Checks the table itself: five header bytes and eight of address, opcode and F7. A
        // mistyped entry fails here and not as a wrong message.
        ASSERT_EQ(expected.size(), 13) << c.name;
        EXPECT_EQ(backend.sent(), QList<QByteArray>{expected}) << c.name;
    }
}

TEST_F(DeviceMessages, SummaryOfMultiMinus1SendsNothing)
{
    DumpReq_Module::ASK_SUMMARY_SETUP(-1);
    EXPECT_TRUE(backend.sent().isEmpty());
}

// The command is short, 11 hex, the two number bytes and F7. The pair 127 and 128 shows the carry
// from 00 7f to 01 00.
TEST_F(DeviceMessages, MultiSelectRecordsTheMultiAndSendsItsNumber)
{
    const struct {
        int number;
        const char* afterHeader;
    } cases[] = {
        {0, "110000f7"},
        {1025, "110801f7"},
        {127, "11007ff7"},
        {128, "110100f7"},
    };
    for (const auto& c : cases) {
        backend.clearSent();
        Master_Module::COM_ChangeSetup(c.number);
        EXPECT_EQ(backend.sent(), QList<QByteArray>{Header + QByteArray::fromHex(c.afterHeader)}) << c.number;
        EXPECT_EQ(Declaration_Module::CUR_SetNo, c.number);
    }

    backend.clearSent();
    // 12 is none of the numbers selected above, so it can only survive if -1 leaves the record
    // alone.
    Declaration_Module::CUR_SetNo = 12;
    Master_Module::COM_ChangeSetup(-1);
    EXPECT_TRUE(backend.sent().isEmpty());
    EXPECT_EQ(Declaration_Module::CUR_SetNo, 12);
}

TEST_F(DeviceMessages, WithoutAnOutputTheMultiIsStillRecorded)
{
    // The backend stays attached but has no open port, which is a different case from having no
    // backend.
    backend.closeAll();
    Master_Module::COM_ChangeSetup(5);
    DumpReq_Module::ASK_MASTER_EDIT();
    EXPECT_TRUE(backend.sent().isEmpty());
    EXPECT_EQ(Declaration_Module::CUR_SetNo, 5);
}

} // namespace
