// Multi and master parameter messages: which address each sender gives, which
// value goes out, and which ids send nothing.
#include "device/NRPN_Module.h"
#include "device/NRPN_Module_MultiMaster.h"
#include "midi/MIDI_Module.h"
#include "midi/NQ4_MIDI_Module.h"
#include "platform/VirtualMidiBackend.h"

#include "ControlRuns.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace ControlRuns;
using namespace NRPN_Module;

// Senders under test write to a virtual port and the fixture compares the recorded controls with
// an expected run. The address cache and the MIDI backend are globals, so both are put into a
// known state before a test body runs; a leftover address would shorten the first message and
// break the full-run comparisons.
class MultiMasterParameters : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal assertion, because without an open output nothing could be recorded, and the
        // cases that expect an empty run would pass for the wrong reason.
        ASSERT_TRUE(backend.openOutput(QStringLiteral("RT9 Virtual In")));
        MIDI_Module::setBackend(&backend);
        NRPN_0 = NRPN_1 = NRPN_2 = NRPN_3 = NRPN_4 = NRPN_5 = 0;
        NQ4_MIDI_Module::CC_DATA = {};
    }
    // The backend is a member of this fixture and dies with it, so the global pointer to it has to
    // go first.
    void TearDown() override { MIDI_Module::setBackend(nullptr); }

    Controls sent() const { return asControls(backend.sent()); }

    // Each case starts with an empty address cache, so a message that goes
    // out shows its whole address.
    struct Case {
        const char* name;
        std::function<void()> send;
        Controls expected;
    };
    // Taking the table by array reference lets the compiler deduce N, so each test can declare a
    // plain local array and pass it without a count.
    template <std::size_t N>
    void run(const Case (&cases)[N])
    {
        for (const Case& c : cases) {
            Reset_NRPNs();
            // Cleared after the cache reset and right before the send, so the comparison sees this
            // case's controls and none from the case before.
            backend.clearSent();
            c.send();
            EXPECT_EQ(sent(), c.expected) << c.name;
        }
    }

    VirtualMidiBackend backend;
};

// The expected runs read channel, controls 110 to 114, then the value. The page on 110 is fixed by
// the sender: 4 for the multi base, 6 for multi effects, 15 for master effects, 5 for zones. The
// zone sender's third argument is a parameter id that does not go out; its address follows the
// value as segment, instance and parameter.
TEST_F(MultiMasterParameters, PassThroughSendersUseTheCallersAddressOnTheirPage)
{
    // Values travel with 8192 added, in two seven-bit bytes, which gives the range -8192 to 8191:
    // the lowest becomes 0 and the highest 16383, or 127 and 127. The cases at 8192 and -8193 are
    // the first ones outside on either side, and they expect an empty run rather than a clamped
    // value.
    const Case cases[] = {
        {"multi base", [] { Send_NRPN_SetB(1, 0, 2, 5); }, full(0, 4, 0, 1, 0, 2, 5)},
        {"multi effects", [] { Send_NRPN_SetFX(3, 2, 17, -100); }, full(0, 6, 0, 3, 2, 17, -100)},
        {"master effects", [] { Send_NRPN_MstFX(4, 1, 127, 8191); }, full(0, 15, 0, 4, 1, 127, 8191)},
        {"zone on its channel, zone on 111", [] { Send_NRPN_Setup_Zone(0, 7, 17, 60, 0, 0, 15); },
         full(0, 5, 7, 0, 0, 15, 60)},
        {"zone sender takes the channel it is given", [] { Send_NRPN_Setup_Zone(9, 15, 34, 1, 1, 0, 2); },
         full(9, 5, 15, 1, 0, 2, 1)},
        {"lowest value", [] { Send_NRPN_SetB(0, 0, 1, -8192); }, full(0, 4, 0, 0, 0, 1, -8192)},
        {"value above the two value bytes sends nothing", [] { Send_NRPN_SetB(0, 0, 1, 8192); }, {}},
        {"value below them sends nothing", [] { Send_NRPN_MstFX(0, 0, 1, -8193); }, {}},
        {"an address byte above 127 sends nothing", [] { Send_NRPN_SetFX(128, 0, 1, 0); }, {}},
    };
    run(cases);
}

// For id 276 a value above 1000 is divided by 100 with the remainder dropped: 12099 gives 120 and
// 1001 gives 10. The division has to come before the range check, since 12000 is beyond 8191 and
// would otherwise send nothing, as it does for id 275. Values up to 1000, including -1, must pass
// through untouched.
TEST_F(MultiMasterParameters, RiffTempoAbove1000IsBroughtBackToBeatsPerMinute)
{
    const Case cases[] = {
        {"12000 goes out as 120", [] { Send_NRPN_Setup_Zone(0, 2, 276, 12000, 35, 0, 9); },
         full(0, 5, 2, 35, 0, 9, 120)},
        {"12099 drops its remainder", [] { Send_NRPN_Setup_Zone(0, 2, 276, 12099, 35, 0, 9); },
         full(0, 5, 2, 35, 0, 9, 120)},
        {"1001 is the first scaled value", [] { Send_NRPN_Setup_Zone(0, 2, 276, 1001, 35, 0, 9); },
         full(0, 5, 2, 35, 0, 9, 10)},
        {"1000 goes out unchanged", [] { Send_NRPN_Setup_Zone(0, 2, 276, 1000, 35, 0, 9); },
         full(0, 5, 2, 35, 0, 9, 1000)},
        {"-1 goes out unchanged", [] { Send_NRPN_Setup_Zone(0, 2, 276, -1, 35, 0, 9); },
         full(0, 5, 2, 35, 0, 9, -1)},
        {"another id is never scaled", [] { Send_NRPN_Setup_Zone(0, 2, 275, 5000, 35, 0, 9); },
         full(0, 5, 2, 35, 0, 9, 5000)},
        {"another id above the value range sends nothing", [] { Send_NRPN_Setup_Zone(0, 2, 275, 12000, 35, 0, 9); },
         {}},
    };
    run(cases);
}

TEST_F(MultiMasterParameters, ValueBytesOnTheWire)
{
    // The split written out, for the values whose bytes the keyboard's manual
    // names.
    Send_NRPN_SetB(1, 0, 2, 5);
    // From here on the cache is deliberately not reset. This call moves to page 5 and sends its
    // whole address; the next one differs in parameter and value alone, so just 114, 118 and 119
    // follow.
    Send_NRPN_Setup_Zone(0, 0, 276, 12000, 1, 0, 2);
    Send_NRPN_Setup_Zone(0, 0, 276, -1, 1, 0, 3);
    // Entry 0 of id 103 goes out as -32. With 8192 added that is 8160, or 63 * 128 + 96, hence the
    // bytes 63 and 96 at the end of the expected run.
    Send_NRPN_MstTarvoRT9(103, 0);
    const Controls expected = {
        cc(0, 110, 4), cc(0, 111, 0), cc(0, 112, 1), cc(0, 113, 0), cc(0, 114, 2), cc(0, 118, 64), cc(0, 119, 5),
        cc(0, 110, 5), cc(0, 111, 0), cc(0, 112, 1), cc(0, 113, 0), cc(0, 114, 2), cc(0, 118, 64), cc(0, 119, 120),
        cc(0, 114, 3), cc(0, 118, 63), cc(0, 119, 127),
        cc(0, 110, 14), cc(0, 111, 0), cc(0, 112, 7), cc(0, 113, 0), cc(0, 114, 6), cc(0, 118, 63), cc(0, 119, 96),
    };
    EXPECT_EQ(sent(), expected);
}

// Odd ids map to consecutive parameters by (id - 231) / 2 + 3, so 231 gives 3, 233 gives 4 and 279
// gives 27. The return value tells the caller whether the id belonged to this page.
TEST_F(MultiMasterParameters, CompressorPageIsTheOddIds231To279)
{
    for (int id = 231; id <= 279; id += 2) {
        Reset_NRPNs();
        backend.clearSent();
        EXPECT_TRUE(Send_NRPN_MstCOMP(id, 10)) << id;
        EXPECT_EQ(sent(), full(0, 15, 0, 5, 0, (id - 231) / 2 + 3, 10)) << id;
    }

    // Both ends are repeated with literal numbers, so a mistake in the loop's own formula could
    // not hide the same mistake in the sender.
    const Case cases[] = {
        {"231 is parameter number 3", [] { Send_NRPN_MstCOMP(231, -3); }, full(0, 15, 0, 5, 0, 3, -3)},
        {"279 is parameter number 27", [] { Send_NRPN_MstCOMP(279, 100); }, full(0, 15, 0, 5, 0, 27, 100)},
    };
    run(cases);

    // Effect ids routed here would otherwise become parameter numbers below 3
    // (negative below 225), and an even id would overwrite its odd
    // neighbour's parameter.
    for (int id : {218, 224, 225, 229, 230, 232, 278, 280, 281, 0, -1}) {
        backend.clearSent();
        EXPECT_FALSE(Send_NRPN_MstCOMP(id, 10)) << id;
        EXPECT_TRUE(sent().empty()) << id;
    }
}

TEST_F(MultiMasterParameters, RoutingHasTwoPositions)
{
    // The return value is checked inside each lambda and the wire by run(), so a refusal has to be
    // both reported and silent.
    const Case cases[] = {
        {"282 is parameter number 8", [] { EXPECT_TRUE(Send_NRPN_MstCERoute(282, 1)); }, full(0, 15, 0, 0, 0, 8, 1)},
        {"283 is parameter number 9", [] { EXPECT_TRUE(Send_NRPN_MstCERoute(283, 2)); }, full(0, 15, 0, 0, 0, 9, 2)},
        {"284 has no position and does not land on parameter 0",
         [] { EXPECT_FALSE(Send_NRPN_MstCERoute(284, 1)); }, {}},
        {"281 has none", [] { EXPECT_FALSE(Send_NRPN_MstCERoute(281, 1)); }, {}},
    };
    run(cases);
}

TEST_F(MultiMasterParameters, MasterCommonPositions)
{
    // Positions are not a formula of the id. Number 14 has no id here: 26 takes 13 and 29 takes
    // 15, while 28 in the list below sends nothing. Closing that gap would shift the parameters
    // from 15 up.
    const struct {
        int id;
        int position;
    } positions[] = {
        {2, 0},   {4, 1},   {6, 2},   {8, 3},   {10, 4},  {12, 5},  {14, 6},  {16, 7},
        {18, 8},  {20, 9},  {21, 10}, {22, 11}, {24, 12}, {26, 13}, {29, 15}, {30, 16},
        {32, 17}, {33, 18}, {34, 19}, {36, 20}, {40, 21}, {70, 22},
    };
    for (const auto& p : positions) {
        Reset_NRPNs();
        backend.clearSent();
        Send_NRPN_MstComm(p.id, 7);
        EXPECT_EQ(sent(), full(0, 14, 0, 0, 0, p.position, 7)) << p.id;
    }
    // Id 42 belongs to the MIDI sender, where it is position 0, so this sender has to ignore it.
    for (int id : {0, 1, 3, 5, 28, 41, 42, 69, 71}) {
        backend.clearSent();
        Send_NRPN_MstComm(id, 7);
        EXPECT_TRUE(sent().empty()) << id;
    }
}

TEST_F(MultiMasterParameters, MasterMidiPositions)
{
    // The index in this array is the expected parameter number, so the order matters: 42 is 0, 58
    // is 12 and 62 is 15. Segment 1 keeps these apart from the common settings on the same page.
    const int ids[] = {42, 43, 45, 47, 48, 49, 50, 51, 52, 53, 55, 57, 58, 59, 60, 62};
    for (int position = 0; position < 16; ++position) {
        Reset_NRPNs();
        backend.clearSent();
        Send_NRPN_MstMIDI(ids[position], 3);
        EXPECT_EQ(sent(), full(0, 14, 0, 1, 0, position, 3)) << ids[position];
    }
    for (int id : {2, 41, 44, 46, 54, 56, 61, 63}) {
        backend.clearSent();
        Send_NRPN_MstMIDI(id, 3);
        EXPECT_TRUE(sent().empty()) << id;
    }
}

TEST_F(MultiMasterParameters, RT9GlobalSettingsLayout)
{
    // Some ids convert their value before sending. Id 103 subtracts 32, so 40 goes out as 8. Ids
    // 106 and 206 to 210 look it up in a table, and an index outside the table goes out as it
    // came: 106 turns 5 into 480 but leaves 7 alone. The pedal instances do not follow id order:
    // 207 is instance 2 and 208 is instance 1. Several ids share one parameter, such as 87 with
    // 107 and 112 with 205.
    const struct {
        int id;
        int value;
        int page, segment, instance, parameter, sentValue;
    } rows[] = {
        {80, 1, 14, 0, 0, 13, 1},     {81, 2, 14, 3, 0, 9, 2},      {82, 3, 14, 3, 0, 8, 3},
        {83, 4, 14, 3, 0, 10, 4},     {85, 5, 14, 3, 0, 11, 5},     {86, 6, 14, 0, 0, 32, 6},
        {87, 7, 14, 3, 0, 3, 7},      {107, 8, 14, 3, 0, 3, 8},     {88, 9, 15, 6, 0, 0, 9},
        {89, 10, 15, 6, 0, 1, 10},    {90, 11, 15, 6, 0, 2, 11},    {103, 0, 14, 7, 0, 6, -32},
        {103, 40, 14, 7, 0, 6, 8},    {104, 12, 14, 3, 0, 5, 12},   {105, 1, 14, 0, 0, 24, 1},
        {106, 0, 14, 0, 0, 25, 15},   {106, 3, 14, 0, 0, 25, 120},  {106, 5, 14, 0, 0, 25, 480},
        {106, 7, 14, 0, 0, 25, 7},    {109, 13, 14, 0, 0, 21, 13},  {110, 14, 14, 0, 0, 0, 14},
        {111, 15, 14, 0, 0, 0, 15},   {112, 1, 14, 3, 0, 4, 1},     {205, 0, 14, 3, 0, 4, 0},
        {204, 16, 14, 0, 0, 30, 16},  {206, -1, 14, 0, 0, 28, -1},  {206, 0, 14, 0, 0, 28, 64},
        {206, 5, 14, 0, 0, 28, 2000}, {206, 8, 14, 0, 0, 28, 157},  {206, 9, 14, 0, 0, 28, 9},
        {207, 7, 14, 0, 2, 28, 147},  {208, 6, 14, 0, 1, 28, 2001}, {209, 3, 14, 0, 3, 28, 96},
        {210, -1, 14, 0, 0, 27, -1},  {210, 4, 14, 0, 0, 27, 132},  {210, 5, 14, 0, 0, 27, 5},
        {211, 1, 14, 0, 0, 29, 1},    {301, 2, 14, 1, 0, 5, 2},
    };
    for (const auto& r : rows) {
        Reset_NRPNs();
        backend.clearSent();
        Send_NRPN_MstTarvoRT9(r.id, r.value);
        EXPECT_EQ(sent(), full(0, r.page, 0, r.segment, r.instance, r.parameter, r.sentValue))
            << "id " << r.id << " value " << r.value;
    }
    for (int id : {0, 79, 84, 91, 102, 108, 113, 203, 212, 300, 302, 400}) {
        backend.clearSent();
        Send_NRPN_MstTarvoRT9(id, 1);
        EXPECT_TRUE(sent().empty()) << id;
    }
}

TEST_F(MultiMasterParameters, OtherModelsLayouts)
{
    // The same id can mean another address or table per model, so rows must not be merged across
    // senders. Id 207 is instance 1 for TRV but 2 for TZE, and 209 is a switch pedal for RT9 but a
    // continuous one for TRV. The TRV switch table also ends earlier: 7 goes out as 7, where RT9
    // sends 147.
    const Case cases[] = {
        {"TRV: switch pedal stops at entry 6", [] { Send_NRPN_MstTarvoTRV(206, 7); }, full(0, 14, 0, 0, 0, 28, 7)},
        {"TRV: switch pedal entry 6", [] { Send_NRPN_MstTarvoTRV(206, 6); }, full(0, 14, 0, 0, 0, 28, 2001)},
        {"TRV: switch pedal entry -1", [] { Send_NRPN_MstTarvoTRV(208, -1); }, full(0, 14, 0, 0, 2, 28, -1)},
        {"TRV: 207 is instance 1", [] { Send_NRPN_MstTarvoTRV(207, 0); }, full(0, 14, 0, 0, 1, 28, 64)},
        {"TRV: 209 is a continuous pedal", [] { Send_NRPN_MstTarvoTRV(209, 2); }, full(0, 14, 0, 0, 0, 27, 7)},
        {"TRV: 210 is instance 1", [] { Send_NRPN_MstTarvoTRV(210, 4); }, full(0, 14, 0, 0, 1, 27, 132)},
        {"TRV: contrast unchanged", [] { Send_NRPN_MstTarvoTRV(103, 0); }, full(0, 14, 0, 3, 0, 2, 0)},
        {"TRV: power-off time table", [] { Send_NRPN_MstTarvoTRV(106, 4); }, full(0, 14, 0, 0, 0, 25, 240)},
        {"TRV: 301", [] { Send_NRPN_MstTarvoTRV(301, 1); }, full(0, 14, 0, 1, 0, 5, 1)},
        {"TRV: 80 has no row", [] { Send_NRPN_MstTarvoTRV(80, 1); }, {}},
        {"TRV: 88 has no row", [] { Send_NRPN_MstTarvoTRV(88, 1); }, {}},
        {"TRV: 112 has no row", [] { Send_NRPN_MstTarvoTRV(112, 1); }, {}},
        {"TZE: contrast unchanged on segment 3", [] { Send_NRPN_MstTarvoTZE(103, 0); }, full(0, 14, 0, 3, 0, 2, 0)},
        {"TZE: 112 has no row", [] { Send_NRPN_MstTarvoTZE(112, 1); }, {}},
        {"TZE: 205 keeps its row", [] { Send_NRPN_MstTarvoTZE(205, 1); }, full(0, 14, 0, 3, 0, 4, 1)},
        {"TZE: otherwise the RT9 rows", [] { Send_NRPN_MstTarvoTZE(207, 5); }, full(0, 14, 0, 0, 2, 28, 2000)},
        {"TZE: effects page row", [] { Send_NRPN_MstTarvoTZE(89, 5); }, full(0, 15, 0, 6, 0, 1, 5)},
    };
    run(cases);
}

TEST_F(MultiMasterParameters, SuccessiveGlobalSettingsSendOnlyWhatChanged)
{
    // The master window sends value after value; the keyboard keeps the
    // address it was given last.
    Send_NRPN_MstComm(4, 1);
    Send_NRPN_MstComm(70, 0);
    Send_NRPN_MstMIDI(58, 16);
    Send_NRPN_MstTarvoRT9(81, 2);
    Send_NRPN_MstTarvoRT9(88, 1);
    Send_NRPN_MstCOMP(233, 5);
    Send_NRPN_MstCERoute(282, 0);
    Send_NRPN_MstComm(3, 1); // no position: nothing, and the cache stays
    Send_NRPN_MstCERoute(283, 1);
    // A changed segment on the same page costs one extra control, 112, before the parameter and
    // value. Moving from page 14 to 15 for id 88 brings the whole address again.
    const Controls expected = full(0, 14, 0, 0, 0, 1, 1) + tail(0, 22, 0)
                              + Controls{cc(0, 112, 1)} + tail(0, 12, 16)
                              + Controls{cc(0, 112, 3)} + tail(0, 9, 2)
                              + full(0, 15, 0, 6, 0, 0, 1)
                              + Controls{cc(0, 112, 5)} + tail(0, 4, 5)
                              + Controls{cc(0, 112, 0)} + tail(0, 8, 0)
                              + tail(0, 9, 1);
    EXPECT_EQ(sent(), expected);
}

TEST_F(MultiMasterParameters, ZonesOfOneMultiSendTheZoneAndItsAddressAgain)
{
    Send_NRPN_Setup_Zone(0, 0, 17, 36, 0, 0, 15);
    Send_NRPN_Setup_Zone(0, 0, 18, 96, 0, 0, 16);
    Send_NRPN_Setup_Zone(0, 1, 18, 96, 0, 0, 16);
    Send_NRPN_SetB(0, 0, 16, 1);
    // A new zone on 111 brings 112 and 113 with it although both are still 0; a segment change
    // alone does not bring 113. The last message goes to page 4 and therefore repeats the full
    // address.
    const Controls expected = full(0, 5, 0, 0, 0, 15, 36) + tail(0, 16, 96)
                              + Controls{cc(0, 111, 1), cc(0, 112, 0), cc(0, 113, 0)} + tail(0, 16, 96)
                              + full(0, 4, 0, 0, 0, 16, 1);
    EXPECT_EQ(sent(), expected);
}

} // namespace
