// Parameter messages and the command message: runs of control changes whose
// address controllers depend on the previous message.
#include "ControlRuns.h"

#include "app/Declaration_Module.h"
#include "device/NRPN_Module.h"
#include "midi/MIDI_Module.h"
#include "midi/NQ4_MIDI_Module.h"
#include "platform/VirtualMidiBackend.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using ControlRuns::Controls;
using ControlRuns::cc;

// The sender's address cache, the recorded controller values and the backend pointer are globals.
// The fixture puts them in a known state, and sentControls and cache turn the sent bytes and the
// six cache variables into comparable lists.
class ParameterMessage : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(backend.openOutput(QStringLiteral("RT9 Virtual In")));
        MIDI_Module::setBackend(&backend);
        // As at program start.
        using namespace NRPN_Module;
        // Channel 0 in the cache already equals the channel of many messages below; it is the
        // cached page 0 that differs from their page and makes the first one carry its whole
        // address.
        NRPN_0 = NRPN_1 = NRPN_2 = NRPN_3 = NRPN_4 = NRPN_5 = 0;
        NQ4_MIDI_Module::CC_DATA = {};
        Declaration_Module::GONOT = false;
    }
    void TearDown() override
    {
        // The backend belongs to the fixture, so the global must not point to it once the test is
        // over.
        MIDI_Module::setBackend(nullptr);
        Declaration_Module::GONOT = false;
    }

    Controls sentControls() const
    {
        Controls run;
        for (const QByteArray& m : backend.sent()) {
            // The size is tested first, so a message of another length is never indexed.
            if (m.size() != 3 || (quint8(m[0]) & 0xF0) != 0xB0) {
                // An unexpected message stays in the list as hex text: the comparison then fails
                // at its position and prints what was sent.
                run.push_back("not a control change: " + m.toHex(' ').toStdString());
                continue;
            }
            run.push_back(cc(quint8(m[0]) & 0x0F, quint8(m[1]), quint8(m[2])));
        }
        return run;
    }

    // Order: channel, page, then the values last sent on 111, 112, 113 and 114.
    std::vector<int> cache() const
    {
        using namespace NRPN_Module;
        return {NRPN_0, NRPN_1, NRPN_2, NRPN_3, NRPN_4, NRPN_5};
    }

    VirtualMidiBackend backend;
};

// Whole address, then parameter and value, on channel ch.
Controls fullRun(int ch, int page, int a, int b, int c, int p, int hi, int lo)
{
    return {cc(ch, 110, page), cc(ch, 111, a), cc(ch, 112, b), cc(ch, 113, c), cc(ch, 114, p), cc(ch, 118, hi),
            cc(ch, 119, lo)};
}

// The part that goes out with each message, even if the parameter on 114 is the same as before;
// 118 is the high half of the value and 119 the low half.
Controls tailRun(int ch, int p, int hi, int lo) { return {cc(ch, 114, p), cc(ch, 118, hi), cc(ch, 119, lo)}; }

using ControlRuns::operator+;

// A new channel or page repeats the whole address, a new 111 repeats 111 to 113, and a new 112 or
// 113 sends just itself.
TEST_F(ParameterMessage, AddressControllersFollowWhatChangedSinceTheLastMessage)
{
    using NRPN_Module::Send_NRPN;
    const struct {
        const char* name;
        std::function<void()> send;
        Controls expected;
    } cases[] = {
        {"first message after start sends the whole address",
         [] { Send_NRPN(0, 2, 1, 3, 4, 10, 64, 0); },
         fullRun(0, 2, 1, 3, 4, 10, 64, 0)},
        {"same address, other parameter: only 114, 118, 119",
         [] {
             Send_NRPN(0, 2, 1, 3, 4, 10, 64, 0);
             Send_NRPN(0, 2, 1, 3, 4, 11, 70, 5);
             // Parameter 11 is repeated here and 114 still goes out: the cached parameter saves
             // nothing.
             Send_NRPN(0, 2, 1, 3, 4, 11, 71, 5);
         },
         fullRun(0, 2, 1, 3, 4, 10, 64, 0) + tailRun(0, 11, 70, 5) + tailRun(0, 11, 71, 5)},
        {"only 112 changed",
         [] {
             Send_NRPN(0, 2, 1, 3, 4, 10, 64, 0);
             Send_NRPN(0, 2, 1, 9, 4, 10, 64, 1);
         },
         fullRun(0, 2, 1, 3, 4, 10, 64, 0) + Controls{cc(0, 112, 9)} + tailRun(0, 10, 64, 1)},
        {"only 113 changed",
         [] {
             Send_NRPN(0, 2, 1, 3, 4, 10, 64, 0);
             // Zero counts as a new value like any other, since it differs from the cached 4.
             Send_NRPN(0, 2, 1, 3, 0, 10, 64, 1);
         },
         fullRun(0, 2, 1, 3, 4, 10, 64, 0) + Controls{cc(0, 113, 0)} + tailRun(0, 10, 64, 1)},
        {"112 and 113 changed",
         [] {
             Send_NRPN(0, 2, 1, 3, 4, 10, 64, 0);
             Send_NRPN(0, 2, 1, 5, 6, 10, 64, 1);
         },
         fullRun(0, 2, 1, 3, 4, 10, 64, 0) + Controls{cc(0, 112, 5), cc(0, 113, 6)} + tailRun(0, 10, 64, 1)},
        {"another layer sends 111 to 113 even when 112 and 113 are unchanged",
         [] {
             Send_NRPN(0, 2, 1, 3, 4, 10, 64, 0);
             Send_NRPN(0, 2, 2, 3, 4, 10, 64, 0);
         },
         fullRun(0, 2, 1, 3, 4, 10, 64, 0) + Controls{cc(0, 111, 2), cc(0, 112, 3), cc(0, 113, 4)} + tailRun(0, 10, 64, 0)},
        {"the cache follows the last layer: back to one layer and on within it",
         [] {
             Send_NRPN(0, 2, 1, 3, 4, 10, 64, 0);
             Send_NRPN(0, 2, 2, 3, 4, 10, 64, 0);
             Send_NRPN(0, 2, 2, 7, 4, 12, 64, 0);
             // Going back to layer 1 sends 112 and 113 although both equal the cache: there is one
             // cache for the last address, not one for each layer.
             Send_NRPN(0, 2, 1, 7, 4, 12, 64, 0);
         },
         fullRun(0, 2, 1, 3, 4, 10, 64, 0) + Controls{cc(0, 111, 2), cc(0, 112, 3), cc(0, 113, 4)} + tailRun(0, 10, 64, 0)
             + Controls{cc(0, 112, 7)} + tailRun(0, 12, 64, 0) + Controls{cc(0, 111, 1), cc(0, 112, 7), cc(0, 113, 4)}
             + tailRun(0, 12, 64, 0)},
        {"same address on another channel sends all seven there",
         [] {
             Send_NRPN(0, 2, 1, 3, 4, 10, 64, 0);
             // The cache holds a single channel, so what channel 0 received says nothing about
             // channel 5.
             Send_NRPN(5, 2, 1, 3, 4, 10, 64, 0);
         },
         fullRun(0, 2, 1, 3, 4, 10, 64, 0) + fullRun(5, 2, 1, 3, 4, 10, 64, 0)},
        {"another page on the same channel sends all seven",
         [] {
             Send_NRPN(3, 4, 0, 1, 0, 20, 64, 0);
             Send_NRPN(3, 5, 0, 1, 0, 20, 64, 0);
         },
         fullRun(3, 4, 0, 1, 0, 20, 64, 0) + fullRun(3, 5, 0, 1, 0, 20, 64, 0)},
        {"after a reset the same address goes out whole again",
         [] {
             Send_NRPN(0, 2, 1, 3, 4, 10, 64, 0);
             // The reset sets the six entries to -1, which no valid address can equal.
             NRPN_Module::Reset_NRPNs();
             Send_NRPN(0, 2, 1, 3, 4, 10, 64, 0);
         },
         fullRun(0, 2, 1, 3, 4, 10, 64, 0) + fullRun(0, 2, 1, 3, 4, 10, 64, 0)},
        {"an editor window activating (cached page 0) forces the whole address",
         [] {
             Send_NRPN(0, 2, 1, 3, 4, 10, 64, 0);
             // Clearing the page alone is enough: the channel still matches, yet the seven
             // controllers go out.
             NRPN_Module::NRPN_1 = 0;
             Send_NRPN(0, 2, 1, 3, 4, 10, 64, 0);
         },
         fullRun(0, 2, 1, 3, 4, 10, 64, 0) + fullRun(0, 2, 1, 3, 4, 10, 64, 0)},
        {"a refused message in between leaves the cache as it was",
         [] {
             Send_NRPN(0, 2, 1, 3, 4, 10, 64, 0);
             // The high half 128 is refused. Had page 3 been cached before the check, the next
             // message on page 2 would send its whole address instead of three controllers.
             Send_NRPN(0, 3, 1, 3, 4, 10, 128, 0);
             Send_NRPN(0, 2, 1, 3, 4, 11, 64, 0);
         },
         fullRun(0, 2, 1, 3, 4, 10, 64, 0) + tailRun(0, 11, 64, 0)},
    };
    for (const auto& c : cases) {
        // The cases share one test body, for which the framework calls SetUp just once; calling it
        // here gives each case the cache of a program start.
        SetUp();
        backend.clearSent();
        c.send();
        EXPECT_EQ(sentControls(), c.expected) << c.name;
    }
}

TEST_F(ParameterMessage, CacheHoldsTheLastAddress)
{
    // Six different numbers, so that two entries exchanged in the cache would be noticed.
    NRPN_Module::Send_NRPN(7, 3, 2, 1, 5, 40, 64, 0);
    EXPECT_EQ(cache(), (std::vector<int>{7, 3, 2, 1, 5, 40}));
    NRPN_Module::Reset_NRPNs();
    EXPECT_EQ(cache(), (std::vector<int>{-1, -1, -1, -1, -1, -1}));
}

// For example 128 + 8192 = 8320 = 65 * 128 + 0, and -128 + 8192 = 8064 = 63 * 128 + 0. The ends of
// the range, -8192 and 8191, become 0, 0 and 127, 127.
TEST_F(ParameterMessage, SignedValueGoesOutAsValuePlus8192InTwoHalves)
{
    const struct {
        int value, high, low;
    } cases[] = {
        {0, 64, 0}, {-1, 63, 127}, {1, 64, 1}, {100, 64, 100}, {127, 64, 127}, {128, 65, 0},
        {-128, 63, 0}, {8191, 127, 127}, {-8192, 0, 0}, {-8191, 0, 1},
    };
    for (const auto& c : cases) {
        // Both entry points take the same arguments and must give the same run.
        for (auto entry : {&NRPN_Module::Send_NRPN_Any, &NRPN_Module::Send_NRPN_Arp}) {
            backend.clearSent();
            entry(2, 12, 0, 0, 0, 11, c.value);
            EXPECT_EQ(sentControls(), Controls({cc(2, 110, 12), cc(2, 111, 0), cc(2, 112, 0), cc(2, 113, 0)})
                                     + tailRun(2, 11, c.high, c.low))
                << c.value;
            // The next pass uses the same address; without the reset it would send only 114, 118
            // and 119.
            NRPN_Module::Reset_NRPNs();
        }
    }
}

TEST_F(ParameterMessage, OutOfRangeMessagesSendNothingAndKeepTheCache)
{
    using namespace NRPN_Module;
    // Each row puts one argument out of range, most of them by a single step. The command rows
    // with a bad first or third value show that the whole message is checked before its first
    // controller is sent.
    const struct {
        const char* name;
        std::function<void()> send;
    } cases[] = {
        {"value 8192", [] { Send_NRPN_Any(0, 2, 0, 0, 0, 1, 8192); }},
        {"value -8193", [] { Send_NRPN_Any(0, 2, 0, 0, 0, 1, -8193); }},
        {"arp value 20000", [] { Send_NRPN_Arp(0, 2, 0, 0, 0, 1, 20000); }},
        {"channel 16", [] { Send_NRPN_Any(16, 2, 0, 0, 0, 1, 0); }},
        {"channel -1", [] { Send_NRPN(-1, 2, 0, 0, 0, 1, 64, 0); }},
        {"page 128", [] { Send_NRPN(0, 128, 0, 0, 0, 1, 64, 0); }},
        {"111 = 128", [] { Send_NRPN(0, 2, 128, 0, 0, 1, 64, 0); }},
        {"112 = 200", [] { Send_NRPN(0, 2, 0, 200, 0, 1, 64, 0); }},
        {"113 = -1", [] { Send_NRPN(0, 2, 0, 0, -1, 1, 64, 0); }},
        {"parameter 128", [] { Send_NRPN(0, 2, 0, 0, 0, 128, 64, 0); }},
        {"high half 128", [] { Send_NRPN(0, 2, 0, 0, 0, 1, 128, 0); }},
        {"low half -1", [] { Send_NRPN(0, 2, 0, 0, 0, 1, 64, -1); }},
        {"command 128", [] { Send_KSA(0, 128, 0, 0, 0, 0, 0); }},
        {"command channel 16", [] { Send_KSA(16, 12, 0, 0, 0, 0, 0); }},
        {"command 112 = 128", [] { Send_KSA(0, 4, 0, 128, 0, 1, 3); }},
        {"command value 1 = 8192", [] { Send_KSA(0, 4, 0, 6, 8192, 1, 3); }},
        {"command value 3 = -8193", [] { Send_KSA(0, 4, 0, 6, 0, 1, -8193); }},
    };
    for (const auto& c : cases) {
        SetUp();
        // The seed differs from the start values in each entry, so a refused message that wrote or
        // cleared part of the cache would be caught.
        NRPN_Module::Send_NRPN(1, 2, 3, 4, 5, 6, 64, 0);
        const std::vector<int> before = cache();
        backend.clearSent();
        c.send();
        EXPECT_EQ(sentControls(), Controls{}) << c.name;
        EXPECT_EQ(cache(), before) << c.name;
    }
}

TEST_F(ParameterMessage, CommandMessageSendsNineControllersAndInvalidatesTheAddress)
{
    // The 3 and 11 leave non-zero values for 113 and 114 in the cache, which makes visible that
    // the command clears the entries before them and not these two.
    NRPN_Module::Send_NRPN(0, 12, 0, 0, 3, 11, 64, 1);
    backend.clearSent();

    // The command goes on 115, and its three values follow as pairs on 113/114, 116/117 and
    // 118/119, each offset by 8192, so a zero is sent as 64, 0.
    NRPN_Module::Send_KSA(0, 12, 0, 0, 0, 0, 0);
    EXPECT_EQ(sentControls(), (Controls{cc(0, 115, 12), cc(0, 111, 0), cc(0, 112, 0), cc(0, 113, 64), cc(0, 114, 0),
                              cc(0, 116, 64), cc(0, 117, 0), cc(0, 118, 64), cc(0, 119, 0)}));
    // 113 and 114 of the cache stay; channel, page, 111 and 112 are cleared.
    EXPECT_EQ(cache(), (std::vector<int>{0, 0, 0, 0, 3, 11}));

    // The master window's close: the command, then the page-12 message, which
    // carries its whole address again.
    backend.clearSent();
    // Channel, 111 and 112 equal the cleared cache; the cached page 0 is what brings the whole
    // address back.
    NRPN_Module::Send_NRPN_Any(0, 12, 0, 0, 0, 11, 1);
    EXPECT_EQ(sentControls(), fullRun(0, 12, 0, 0, 0, 11, 64, 1));

    // The multi window's command 4: values 0, 1 and 3 on channel 9, extremes too.
    backend.clearSent();
    // -8192 becomes 0, 0 on 113/114, 1 becomes 64, 1 on 116/117, and 8191 becomes 127, 127 on
    // 118/119.
    NRPN_Module::Send_KSA(9, 4, 0, 6, -8192, 1, 8191);
    EXPECT_EQ(sentControls(), (Controls{cc(9, 115, 4), cc(9, 111, 0), cc(9, 112, 6), cc(9, 113, 0), cc(9, 114, 0),
                              cc(9, 116, 64), cc(9, 117, 1), cc(9, 118, 127), cc(9, 119, 127)}));
}

TEST_F(ParameterMessage, SentControllersAreRecordedAsTheChannelsLastValues)
{
    // An old value that the message must overwrite with its own 3.
    NQ4_MIDI_Module::CC_DATA[4][112] = 99;
    NRPN_Module::Send_NRPN_Any(4, 2, 1, 3, 4, 10, -1);
    // Same address, so only 114, 118 and 119 are sent and recorded; 110 to 113 keep the values of
    // the first message. 300 + 8192 = 8492 = 66 * 128 + 44.
    NRPN_Module::Send_NRPN_Any(4, 2, 1, 3, 4, 20, 300);
    const auto& row = NQ4_MIDI_Module::CC_DATA[4];
    EXPECT_EQ(row[110], 2);
    EXPECT_EQ(row[111], 1);
    EXPECT_EQ(row[112], 3);
    EXPECT_EQ(row[113], 4);
    EXPECT_EQ(row[114], 20);
    EXPECT_EQ(row[118], 66);
    EXPECT_EQ(row[119], 44);
    // The rows are kept by channel: a message on channel 4 leaves channel 0 alone.
    EXPECT_EQ(NQ4_MIDI_Module::CC_DATA[0][110], 0);
}

TEST_F(ParameterMessage, PrimitiveDoesNotLookAtTheFillingFlag)
{
    // The change handlers test the flag before they ask for a message; the
    // primitive and the command message are also used by commands that must
    // go out while controls are being filled.
    Declaration_Module::GONOT = true;
    NRPN_Module::Send_NRPN_Any(0, 2, 0, 0, 0, 1, 0);
    NRPN_Module::Send_KSA(0, 12, 0, 0, 0, 0, 0);
    // Seven controllers for the parameter message with its whole address and nine for the command.
    EXPECT_EQ(sentControls().size(), 7u + 9u);
}

} // namespace
