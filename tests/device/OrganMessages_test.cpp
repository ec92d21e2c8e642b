// Organ-mode parameter messages: organ parameters on page 3 and the layer
// parameters of an organ-mode program on page 2 with their own encodings.
#include "EditedProgramFixture.h"

#include "device/NRPN_Module_Layer.h"
#include "device/NRPN_Module_Organ.h"
#include "main/Program_Banks_Module_Edited.h"

#include <functional>

namespace {

using namespace EditedProgram;
using NRPN_Module::Send_NRPN_DW6;
using NRPN_Module::Send_NRPN_LayerSTDW6;

// The organ and layer senders fill their address tables on first use and keep them in globals, so
// each test starts with the tables emptied and the address cache under its own control.
class OrganMessages : public Fixture {
protected:
    void SetUp() override
    {
        Fixture::SetUp();
        using namespace NRPN_Module;
        // The flag and its tables are reset together: while the flag is set the sender does not
        // refill, so an entry changed by one test would otherwise reach the next one.
        DW6SetNRPN = false;
        NR_DW6_S = {};
        NR_DW6_I = {};
        NR_DW6_P = {};
        LayerSetNRPN = false;
        NR_LAY_S = {};
        NR_LAY_I = {};
        NR_LAY_P = {};
    }
};

TEST_F(OrganMessages, OrganIdsGoOutOnPage3AtTheirAddress)
{
    struct Case {
        int id, segment, parameter;
    };
    // The parameter is not the id minus a constant. Segment 0 skips 27 between ids 29 and 30, and
    // ids 64 and 65 come back to it for 27 and 36, while 66 continues segment 1 where 63 left off.
    const Case cases[] = {{2, 0, 1},   {25, 0, 24}, {28, 0, 25}, {29, 0, 26}, {30, 0, 28}, {37, 0, 35},
                          {38, 1, 0},  {40, 1, 1},  {63, 1, 24}, {64, 0, 27}, {65, 0, 36}, {66, 1, 25},
                          {70, 1, 29}, {72, 1, 30}, {85, 1, 43}, {87, 1, 44}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // Without this, a case that shares page and segment with the one before would send a
        // shortened run, and the comparison with a whole message would fail.
        forgetAddress();
        backend.clearSent();
        EXPECT_TRUE(Send_NRPN_DW6(11, c.id, 100));
        EXPECT_EQ(sent(), message(11, 3, 0, c.segment, 0, c.parameter, 100));
    }
}

// The value travels as value + 8192 in two 7-bit halves: -1 becomes 8191, which is 63 * 128 + 127.
// The four calls share one address, so after the first only 114, 118 and 119 follow.
TEST_F(OrganMessages, OrganValueSplitsAsASignedValue)
{
    EXPECT_TRUE(Send_NRPN_DW6(0, 2, 0));
    EXPECT_TRUE(Send_NRPN_DW6(0, 2, -1));
    EXPECT_TRUE(Send_NRPN_DW6(0, 2, 8191));
    EXPECT_TRUE(Send_NRPN_DW6(0, 2, -8192));
    const Controls expected = {cc(0, 110, 3), cc(0, 111, 0), cc(0, 112, 0), cc(0, 113, 0), cc(0, 114, 1),
                               cc(0, 118, 64), cc(0, 119, 0), cc(0, 114, 1), cc(0, 118, 63), cc(0, 119, 127),
                               cc(0, 114, 1), cc(0, 118, 127), cc(0, 119, 127), cc(0, 114, 1), cc(0, 118, 0),
                               cc(0, 119, 0)};
    EXPECT_EQ(sent(), expected);
}

TEST_F(OrganMessages, OrganIdsWithoutAMessageOrOutOfRangeSendNothing)
{
    // A valid message first, so that the cache holds page 3 and segment 1 and a refused message
    // that touched it would show.
    ASSERT_TRUE(Send_NRPN_DW6(0, 38, 1));
    const std::vector<int> before = cache();
    struct Case {
        int channel, id, value;
    };
    // The first ten rows use ids around the gaps of the table, such as 39 between 38 and 40. Then
    // come ids outside it, channels just beyond 0 to 15, and values one step beyond -8192 to 8191.
    const Case cases[] = {{0, 0, 1},  {0, 1, 1},   {0, 26, 1},  {0, 27, 1},     {0, 39, 1},    {0, 71, 1},
                          {0, 86, 1}, {0, 88, 1},  {0, 100, 1}, {0, 150, 1},    {0, 151, 1},   {0, -1, 1},
                          {-1, 2, 1}, {16, 2, 1},  {0, 2, 8192}, {0, 2, -8193}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.channel << "/" << c.id << "/" << c.value);
        backend.clearSent();
        EXPECT_FALSE(Send_NRPN_DW6(c.channel, c.id, c.value));
        EXPECT_EQ(sent(), Controls{});
        EXPECT_EQ(cache(), before);
    }
}

TEST_F(OrganMessages, FirstOrganMessageFillsTheTableOnce)
{
    ASSERT_FALSE(NRPN_Module::DW6SetNRPN);
    EXPECT_FALSE(Send_NRPN_DW6(0, 1, 0)); // even a message refused fills it
    EXPECT_TRUE(NRPN_Module::DW6SetNRPN);
    EXPECT_EQ(NRPN_Module::NR_DW6_P[87], 44);

    // A changed entry serves as a marker: 50 in the next message proves that the table was read as
    // it stands, while 44 would mean it had been filled again.
    NRPN_Module::NR_DW6_P[87] = 50;
    EXPECT_TRUE(Send_NRPN_DW6(0, 87, 0));
    EXPECT_EQ(sent(), message(0, 3, 0, 1, 0, 50, 0));
}

// One layer parameter: stored prepares the layer's data and may be empty, id and value are what
// the caller passes, and sent is the composed value expected at the address segment, instance,
// parameter.
struct LayerCase {
    const char* name;
    std::function<void(LayerIntClass&)> stored;
    int id;
    int value;
    int segment, instance, parameter;
    int sent;
};

// Several parameters are packed or shifted before they go out. Enable Min adds 192 from -63 to 63,
// subtracts 64 from 64 upwards and adds 191 from -64 downwards, so -64 gives 127. Enable Max adds
// 129 from 0 to 126 and 128 to negative values down to -127; 127 gives 0. Alt Method is 32 or 0.
const LayerCase layerCases[] = {
    {"Low Velocity under the address of Hi Velocity",
     [](LayerIntClass& l) {
         // Both velocities share one byte: the 3 of entry 11 is shifted up three bits to 24, the 6
         // of entry 10 appears as 1 in the low bits, and 64 is kept from byte 4 of the record.
         l.MLbL = record({{4, 0x40}});
         l.DAT_L[10] = 6;
         l.DAT_L[11] = 3;
     },
     11, 3, 1, 0, 5, 64 + 24 + 1},
    {"Alt Method on", {}, 5, 1, 10, 0, 9, 32},
    {"Alt Method off", {}, 5, 0, 10, 0, 9, 0},
    {"XPose sends the stored value", [](LayerIntClass& l) { l.DAT_L[2] = 4; }, 2, 0, 10, 0, 1, 4},
    {"Pitch Coarse with the timbre shift",
     [](LayerIntClass& l) {
         // The two stored entries are added: 2 + -5 = -3.
         l.DAT_L[218] = 2;
         l.DAT_L[7] = -5;
     },
     218, 2, 10, 0, 15, -3},
    {"Enable Min -128", [](LayerIntClass& l) { l.DAT_L[19] = -128; }, 19, -128, 1, 0, 0, 63},
    {"Enable Min -64", [](LayerIntClass& l) { l.DAT_L[19] = -64; }, 19, -64, 1, 0, 0, 127},
    {"Enable Min -63", [](LayerIntClass& l) { l.DAT_L[19] = -63; }, 19, -63, 1, 0, 0, 129},
    {"Enable Min 0", [](LayerIntClass& l) { l.DAT_L[19] = 0; }, 19, 0, 1, 0, 0, 192},
    {"Enable Min 63", [](LayerIntClass& l) { l.DAT_L[19] = 63; }, 19, 63, 1, 0, 0, 255},
    {"Enable Min 64", [](LayerIntClass& l) { l.DAT_L[19] = 64; }, 19, 64, 1, 0, 0, 0},
    {"Enable Min 127", [](LayerIntClass& l) { l.DAT_L[19] = 127; }, 19, 127, 1, 0, 0, 63},
    {"Enable Min out of its range unchanged", [](LayerIntClass& l) { l.DAT_L[19] = 128; }, 19, 128, 1, 0, 0, 128},
    {"Enable Max 0", [](LayerIntClass& l) { l.DAT_L[20] = 0; }, 20, 0, 1, 0, 10, 129},
    {"Enable Max 126", [](LayerIntClass& l) { l.DAT_L[20] = 126; }, 20, 126, 1, 0, 10, 255},
    {"Enable Max 127", [](LayerIntClass& l) { l.DAT_L[20] = 127; }, 20, 127, 1, 0, 10, 0},
    {"Enable Max -1", [](LayerIntClass& l) { l.DAT_L[20] = -1; }, 20, -1, 1, 0, 10, 127},
    {"Enable Max -127", [](LayerIntClass& l) { l.DAT_L[20] = -127; }, 20, -127, 1, 0, 10, 1},
    {"Enable Max -128 unchanged", [](LayerIntClass& l) { l.DAT_L[20] = -128; }, 20, -128, 1, 0, 10, -128},
    {"pedal byte",
     [](LayerIntClass& l) {
         // 229 is 192 + 37. The 192 matches the top two bits of the record's 200, but bit 3 of
         // that byte is gone, so the lower bits are composed from the stored switches.
         l.MLbL = record({{6, 200}});
         l.DAT_L[22] = 1;
         l.DAT_L[23] = 0;
         l.DAT_L[24] = 1;
         l.DAT_L[25] = 1;
         l.DAT_L[26] = 0;
         l.DAT_L[27] = 1;
     },
     24, 1, 1, 0, 7, 229},
    {"switch byte keeps bit 6 of its own byte",
     [](LayerIntClass& l) {
         // One message carries two stored entries: the 3 of entry 12 lies in the low bits beside
         // the switch of entry 13, and bit 6 is taken over from the record.
         l.MLbL = record({{7, 0x40}, {12, 0xC0}});
         l.DAT_L[13] = 1;
         l.DAT_L[12] = 3;
     },
     13, 1, 1, 0, 8, 128 + 64 + 3},
    {"Playback Mode", [](LayerIntClass& l) {
         // The mode is shifted up one bit and bit 0 of the record byte is kept: 3 * 2 + 1 = 7.
         l.MLbL = record({{159, 0x01}});
         l.DAT_L[8] = 3;
     },
     8, 3, 10, 0, 25, 7},
    {"envelope 2 loop X", [](LayerIntClass& l) {
         // The passed 10 goes above the low three bits, which hold entry 58: 10 * 8 + 2 = 82.
         l.DAT_L[58] = 2;
         l.DAT_L[59] = 10;
     },
     59, 10, 9, 1, 0, 82},
    {"Aux 1 Pre/Post", [](LayerIntClass& l) {
         // The switch becomes bit 7 above the value of entry 278: 128 + 10 = 138.
         l.DAT_L[278] = 10;
         l.DAT_L[292] = 1;
     },
     292, 1, 12, 0, 2, 138},
    {"Pan Mode", [](LayerIntClass& l) { l.DAT_L[320] = 3; }, 320, 3, 11, 0, 18, 96},
    // No signed-byte rule and no envelope-time adjustment in organ mode.
    {"envelope time 200 unchanged", {}, 28, 200, 9, 0, 2, 200},
    {"envelope control source 130 unchanged", {}, 136, 130, 6, 0, 4, 130},
    {"block D slot 4 unchanged", {}, 256, 200, 11, 4, 5, 200},
};

TEST_F(OrganMessages, OrganLayerIdsComposeTheirOwnValues)
{
    for (const LayerCase& c : layerCases) {
        SCOPED_TRACE(c.name);
        // The composed bytes read neighbouring entries and the record, so leftovers of the
        // previous case would change the result.
        layer(3, 1) = LayerIntClass();
        // Calling an empty std::function throws, and some cases store nothing.
        if (c.stored)
            c.stored(layer(3, 1));
        forgetAddress();
        backend.clearSent();

        EXPECT_TRUE(Send_NRPN_LayerSTDW6(3, 1, c.id, c.value));
        EXPECT_EQ(sent(), message(3, 2, 1, c.segment, c.instance, c.parameter, c.sent));
    }
    EXPECT_TRUE(NRPN_Module::LayerSetNRPN);
}

TEST_F(OrganMessages, OrganLayerIdsThatCannotBeSentSendNothing)
{
    struct Refused {
        const char* name;
        std::function<void()> prepare;
        int channel, layerIndex, id, value;
    };
    // Id 76 is one that does go out, as the cache test below shows, so in its rows the channel,
    // layer, program or value is what causes the refusal.
    const Refused cases[] = {
        {"id without a message", {}, 0, 0, 302, 1},
        {"id beyond the tables", {}, 0, 0, 513, 1},
        {"negative id", {}, 0, 0, -1, 1},
        {"channel above 15", {}, 16, 0, 76, 1},
        {"layer above 32", {}, 0, 33, 76, 1},
        {"layer below 0", {}, 0, -1, 76, 1},
        {"channel without an edited program", [] { Program_Banks_Module::NQ4EDIT[0].reset(); }, 0, 0, 76, 1},
        {"value above 8191", {}, 0, 0, 76, 8192},
        {"velocity byte with no layer record", {}, 0, 0, 11, 1},
        {"pedal switch stored as 3",
         [this] {
             // The record is present here, so the refusal comes from the stored 3, which does not
             // fit a single switch bit, and not from a lacking record as in the row above.
             layer(0, 0).MLbL = record({});
             layer(0, 0).DAT_L[22] = 3;
         },
         0, 0, 22, 3},
    };
    for (const Refused& c : cases) {
        SCOPED_TRACE(c.name);
        // A new program before prepare, because one case removes it and another leaves a record
        // behind.
        Program_Banks_Module::NQ4EDIT[0] = std::make_unique<NQ4ProgClass>();
        if (c.prepare)
            c.prepare();
        forgetAddress();
        backend.clearSent();
        EXPECT_FALSE(Send_NRPN_LayerSTDW6(c.channel, c.layerIndex, c.id, c.value));
        EXPECT_EQ(sent(), Controls{});
        EXPECT_EQ(cache(), (std::vector<int>{0, 0, 0, 0, 0, 0}));
    }
}

TEST_F(OrganMessages, OrganAndLayerMessagesShareTheAddressCache)
{
    EXPECT_TRUE(Send_NRPN_DW6(2, 3, 10));            // page 3: whole address
    EXPECT_TRUE(Send_NRPN_DW6(2, 4, 11));            // same segment
    EXPECT_TRUE(Send_NRPN_DW6(2, 40, 12));           // segment 1
    EXPECT_TRUE(Send_NRPN_LayerSTDW6(2, 0, 76, 13)); // page 2: whole address
    EXPECT_TRUE(Send_NRPN_DW6(2, 41, 14));           // back to page 3: whole address again

    // Page 3 and page 2 use one cache, so changing between them repeats the whole address,
    // although organ segment 1 had been sent earlier. Within page 3, id 40 adds just the changed
    // 112.
    const Controls expected = message(2, 3, 0, 0, 0, 2, 10) + Controls{cc(2, 114, 3), cc(2, 118, 64), cc(2, 119, 11)}
                              + Controls{cc(2, 112, 1), cc(2, 114, 1), cc(2, 118, 64), cc(2, 119, 12)}
                              + message(2, 2, 0, 11, 0, 1, 13) + message(2, 3, 0, 1, 0, 2, 14);
    EXPECT_EQ(sent(), expected);
}

} // namespace
