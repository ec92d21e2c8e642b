// Every dump request the editor sends, byte for byte, and the requests that
// send nothing.
#include "MultiImageFixture.h"

#include "app/Declaration_Module_Objects.h"
#include "device/DumpReq_Module.h"
#include "device/Model_Module.h"
#include "midi/MIDI_Module.h"
#include "model/NQ4Class.h"
#include "multi/ZoneArrayCont.h"
#include "platform/VirtualMidiBackend.h"
#include "DeviceWire.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using device_wire::Header;

// Drives the request functions and compares what reaches the virtual output. They turn a number,
// channel, layer or box into the address fields of one message; number 0 means the edit buffer and
// any stored number replaces the channel by source 20 hex. One request also touches the screen:
// the zone summary of a stored multi fills the shared zone strip from NQ4OBJ before it asks the
// keyboard. That is why the teardown clears the strip's callback and the store as well as the
// backend.
class DumpRequests : public ::testing::Test {
protected:
    void SetUp() override
    {
        Model_Module::SetRT9();
        ASSERT_TRUE(backend.openOutput(QStringLiteral("RT9 Virtual In")));
        MIDI_Module::setBackend(&backend);
    }
    void TearDown() override
    {
        MIDI_Module::setBackend(nullptr);
        // The strip is shared between tests and its callback refers to local variables of the test
        // that set it, so it must not stay behind.
        ZoneArrayCont::ZoneArr().Changed = nullptr;
        Declaration_Module::NQ4OBJ.reset();
    }

    VirtualMidiBackend backend;
};

TEST_F(DumpRequests, EachRequestSendsItsThirteenBytes)
{
    using namespace DumpReq_Module;
    // The rows come mostly in pairs, edit buffer and stored. Program 300 becomes 02 2c, since 300
    // is 2 * 128 + 44, and its channel 2 gives way to 20 hex. For a stored algorithm or chain the
    // layer or slot is dropped to 0 too. An effect box travels as part 16 plus its number, so box
    // 15 is 1f. The master store differs in its opcode, 11 instead of 00.
    const struct {
        const char* name;
        std::function<void()> send;
        const char* afterHeader; // type, number hi, number lo, source, part, index, opcode, F7
    } cases[] = {
        {"program common, edit buffer ch 5", [] { ASK_PROGRAM_COMM(0, 5); }, "020000050000 00f7"},
        {"program common, stored 1", [] { ASK_PROGRAM_COMM(1, 5); }, "020001200000 00f7"},
        {"layer 2 of ch 3", [] { ASK_PROGRAM_LAYER(0, 3, 2); }, "020000030102 00f7"},
        {"layer 2 of stored 1025, channel ignored", [] { ASK_PROGRAM_LAYER(1025, 3, 2); }, "020801200102 00f7"},
        {"layer 31 of ch 15", [] { ASK_PROGRAM_LAYER(0, 15, 31); }, "0200000f011f 00f7"},
        {"organ block ch 1", [] { ASK_PROGRAM_DW6(0, 1); }, "020000010200 00f7"},
        {"organ block stored 2048", [] { ASK_PROGRAM_DW6(2048, 1); }, "021000200200 00f7"},
        {"layer summary ch 2", [] { ASK_SUMMARY_PROGRAM(0, 2); }, "020000020300 00f7"},
        {"layer summary stored 300", [] { ASK_SUMMARY_PROGRAM(300, 2); }, "02022c200300 00f7"},
        {"info ch 4", [] { ASK_PROGRAM_INFO(0, 4); }, "020000040400 00f7"},
        {"info stored 129", [] { ASK_PROGRAM_INFO(129, 4); }, "020101200400 00f7"},
        {"virtual parameters ch 6", [] { ASK_PROGRAM_VPT(0, 6); }, "020000060500 00f7"},
        {"virtual parameters stored 2", [] { ASK_PROGRAM_VPT(2, 6); }, "020002200500 00f7"},
        {"arpeggiator ch 7", [] { ASK_PROGRAM_ARP(0, 7); }, "020000070600 00f7"},
        {"arpeggiator stored 3", [] { ASK_PROGRAM_ARP(3, 7); }, "020003200600 00f7"},
        {"extra ch 8", [] { ASK_PROGRAM_EXTRA(0, 8); }, "020000080700 00f7"},
        {"extra stored 4", [] { ASK_PROGRAM_EXTRA(4, 8); }, "020004200700 00f7"},
        {"master MIDI", [] { ASK_MASTER_MIDI(); }, "040000000000 00f7"},
        {"master effects", [] { ASK_MASTER_FX(); }, "040000000100 00f7"},
        {"master edit", [] { ASK_MASTER_EDIT(); }, "040000000200 00f7"},
        {"master volume and pan", [] { ASK_MASTER_VOLP(); }, "040000000300 00f7"},
        {"master messages", [] { ASK_MASTER_MESS(); }, "040000000500 00f7"},
        {"algorithm of layer 4 of ch 1", [] { ASK_ALG(0, 1, 4); }, "050000010104 00f7"},
        {"stored algorithm 7, channel and layer ignored", [] { ASK_ALG(7, 1, 4); }, "050007200000 00f7"},
        {"multi base, edit buffer", [] { ASK_SETUP_BASE(0); }, "0b0000000000 00f7"},
        {"multi base, stored 1025", [] { ASK_SETUP_BASE(1025); }, "0b0801200000 00f7"},
        {"multi effects, edit buffer", [] { ASK_SETUP_FX(0); }, "0b0000000100 00f7"},
        {"multi effects, stored 5", [] { ASK_SETUP_FX(5); }, "0b0005200100 00f7"},
        {"zone 15, edit buffer", [] { ASK_SETUP_ZONE(0, 15); }, "0b000000020f 00f7"},
        {"zone 3, stored 128", [] { ASK_SETUP_ZONE(128, 3); }, "0b0100200203 00f7"},
        {"zone summary, edit buffer", [] { ASK_SUMMARY_SETUP(0); }, "0b0000000300 00f7"},
        {"zone summary, stored 9", [] { ASK_SUMMARY_SETUP(9); }, "0b0009200300 00f7"},
        {"effect preset 1 part 2 index 3", [] { ASK_FX_PRESET(1, 2, 3); }, "0c0001000203 00f7"},
        {"effect preset 200 part 0 index 0", [] { ASK_FX_PRESET(200, 0, 0); }, "0c0148000000 00f7"},
        {"chain base, ch 2 slot 9", [] { ASK_FX_CHAIN(0, 2, 9); }, "0d0000020009 00f7"},
        {"chain base, stored 8100, slot ignored", [] { ASK_FX_CHAIN(8100, 2, 9); }, "0d3f24200000 00f7"},
        {"chain modulation, ch 0 slot 1", [] { ASK_FX_VP(0, 0, 1); }, "0d0000000401 00f7"},
        {"chain modulation, stored 12", [] { ASK_FX_VP(12, 0, 1); }, "0d000c200400 00f7"},
        {"box 15 of slot 2, ch 0", [] { ASK_FX_CHAINBOX(0, 0, 15, 2); }, "0d0000001f02 00f7"},
        {"box 0 of stored chain 1", [] { ASK_FX_CHAINBOX(1, 4, 0, 6); }, "0d0001201000 00f7"},
        {"master store", [] { WRITE_MASTER(); }, "040000000000 11f7"},
    };
    for (const auto& c : cases) {
        backend.clearSent();
        c.send();
        // The gap before the opcode is there for the reader and is taken out before decoding.
        const QByteArray expected = Header + QByteArray::fromHex(QByteArray(c.afterHeader).replace(' ', ""));
        // A table entry with a digit too many or too few stops the test here, before it is blamed
        // on the sender.
        ASSERT_EQ(expected.size(), 13) << c.name;
        EXPECT_EQ(backend.sent(), QList<QByteArray>{expected}) << c.name;
    }
}

TEST_F(DumpRequests, GuardedOrOutOfRangeRequestsSendNothing)
{
    using namespace DumpReq_Module;
    // The first three rows are refused for their meaning, the others because a field leaves the
    // range 0 to 127. Cut down to seven bits, 16384 would become 0, the edit buffer, and 16512
    // would become multi 128. Box 112 looks valid by itself but gives part 16 + 112 = 128.
    const struct {
        const char* name;
        std::function<void()> send;
    } cases[] = {
        {"zone summary -1", [] { ASK_SUMMARY_SETUP(-1); }},
        {"effect preset 0", [] { ASK_FX_PRESET(0, 1, 1); }},
        {"effect preset -3", [] { ASK_FX_PRESET(-3, 1, 1); }},
        // Beyond what two 7-bit bytes hold: never folded onto another object.
        {"program 16384", [] { ASK_PROGRAM_COMM(16384, 0); }},
        {"multi 16512", [] { ASK_SETUP_BASE(16512); }},
        {"channel 200 of edit buffer", [] { ASK_PROGRAM_COMM(0, 200); }},
        {"layer 128", [] { ASK_PROGRAM_LAYER(0, 0, 128); }},
        {"box 112 makes part 128", [] { ASK_FX_CHAINBOX(0, 0, 112, 0); }},
        {"negative zone", [] { ASK_SETUP_ZONE(0, -1); }},
    };
    for (const auto& c : cases) {
        backend.clearSent();
        c.send();
        EXPECT_TRUE(backend.sent().isEmpty()) << c.name;
    }
}

TEST_F(DumpRequests, ZoneSummaryOfAStoredMultiShowsTheLocalCopyFirst)
{
    // The fixture makes no store, so this test brings its own, with one multi whose first zone
    // plays program 1025.
    Declaration_Module::NQ4OBJ = std::make_unique<NQ4Class>();
    Declaration_Module::NQ4OBJ->MultisToWrite()[130].DATA = multi_image::multiImage("Stack", {{.program = 1025}});
    struct Shown {
        int program;
        qsizetype sentBefore;
    };
    QList<Shown> shown;
    ZoneArrayCont& strip = ZoneArrayCont::ZoneArr();
    // Notes, at the moment the strip changes, what it shows and how many messages have gone out;
    // this is how the order of the two steps is seen.
    strip.Changed = [&] { shown.append({strip.ZoneSum[0].Program(), backend.sent().size()}); };

    DumpReq_Module::ASK_SUMMARY_SETUP(130);
    // One change exactly, and the entry must exist before shown[0] is read.
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0].program, 1025);
    // Zero messages at that moment means that the local copy was on screen before the request
    // left.
    EXPECT_EQ(shown[0].sentBefore, 0);
    EXPECT_EQ(backend.sent(), QList<QByteArray>{Header + QByteArray::fromHex("0b0102200300 00f7")});

    // The edit buffer and -1 leave the strip alone.
    DumpReq_Module::ASK_SUMMARY_SETUP(0);
    DumpReq_Module::ASK_SUMMARY_SETUP(-1);
    EXPECT_EQ(shown.size(), 1);
    // Two messages in total: the request for 130 and the one for the edit buffer. The call with -1
    // adds none.
    EXPECT_EQ(backend.sent().size(), 2);
}

} // namespace
