// The edited multi's change messages: the effects numbers, multi-wide
// commands and tempo, a zone parameter and the request for the current zone,
// as the bytes that reach the keyboard.
#include "DeviceWire.h"

#include "app/Declaration_Module.h"
#include "device/NRPN_Module.h"
#include "midi/MIDI_Module.h"
#include "midi/NQ4_MIDI_Module.h"
#include "model/MultiClass.h"

#include "ControlRuns.h"

#include <gtest/gtest.h>

#include <functional>

namespace multi_change_messages_test {

using namespace ControlRuns;

// Runs the senders of a default multi against the recording backend. The senders are called
// through a const reference in the case tables, so what they send depends on their arguments and
// on static state, which is put back around each test.
class MultiChangeMessages : public device_wire::KeyboardOutput {
protected:
    void SetUp() override
    {
        KeyboardOutput::SetUp();
        // CC_DATA is static, so it is emptied here to keep an earlier test's contents out of this
        // one.
        NQ4_MIDI_Module::CC_DATA = {};
    }
    void TearDown() override
    {
        // The zone request test sets this static number to 5; later tests start from zone 0 again.
        Declaration_Module::CUR_Zone = 0;
        KeyboardOutput::TearDown();
    }
    struct Case {
        const char* name;
        std::function<void(const MultiClass&)> send;
        Controls expected;
    };
    // Taking the array by reference lets N be deduced from the table. The address cache is cleared
    // once per case, not per message, so a case with two sends still shows how the second one is
    // shortened.
    template <std::size_t N> void run(const Case (&cases)[N])
    {
        for (const Case& c : cases) {
            NRPN_Module::Reset_NRPNs();
            backend.clearSent();
            c.send(multi);
            EXPECT_EQ(asControls(backend.sent()), c.expected) << c.name;
        }
    }
    MultiClass multi;
};

TEST_F(MultiChangeMessages, EffectsNumbersReachTheirAddressOnPageSixOrSendNothing)
{
    // Both numbers of an AUX pair reach the same channel, since the half is dropped: (35 - 34) / 2
    // = 0, as for 34. The run still ends at its last even number, so 65 sends nothing although 64
    // is channel 15. AUX 2 level starts at 66, which makes 68 channel 1.
    const Case cases[] = {
        {"allocation of FX channel 0", [](auto& m) { m.UpdFX(2, 5); }, full(0, 6, 0, 1, 0, 0, 5)},
        {"allocation of FX channel 15", [](auto& m) { m.UpdFX(17, 5); }, full(0, 6, 0, 1, 15, 0, 5)},
        {"AUX 1 level, first of a pair", [](auto& m) { m.UpdFX(34, 90); }, full(0, 6, 0, 1, 0, 2, 90)},
        {"AUX 1 level, second of a pair", [](auto& m) { m.UpdFX(35, 90); }, full(0, 6, 0, 1, 0, 2, 90)},
        {"AUX 1 level of channel 15", [](auto& m) { m.UpdFX(64, 90); }, full(0, 6, 0, 1, 15, 2, 90)},
        {"AUX 2 level", [](auto& m) { m.UpdFX(68, -3); }, full(0, 6, 0, 1, 1, 3, -3)},
        {"AUX 1 output", [](auto& m) { m.UpdFX(98, 1); }, full(0, 6, 0, 1, 0, 4, 1)},
        {"AUX 2 output", [](auto& m) { m.UpdFX(160, 1); }, full(0, 6, 0, 1, 15, 5, 1)},
        {"AUX 1 override chain", [](auto& m) { m.UpdFX(162, 300); }, full(0, 6, 0, 0, 0, 0, 300)},
        {"AUX 2 override modulation", [](auto& m) { m.UpdFX(175, 1); }, full(0, 6, 0, 0, 0, 7, 1)},
        {"AUX 2 override on/off", [](auto& m) { m.UpdFX(169, 1); }, full(0, 6, 0, 0, 0, 3, 1)},
        // The multi EQ and compressor have no address here; the one every
        // other number would fall to is the AUX 1 override chain.
        {"multi EQ 189", [](auto& m) { m.UpdFX(189, 7); }, {}},
        {"multi compressor 284", [](auto& m) { m.UpdFX(284, 7); }, {}},
        {"between the pairs", [](auto& m) { m.UpdFX(65, 7); }, {}},
        {"an override gap", [](auto& m) { m.UpdFX(163, 7); }, {}},
    };
    run(cases);
}

TEST_F(MultiChangeMessages, CommandsGoOnPageFourAndTheTempoOnPageFive)
{
    // Each ribbon has three numbers followed by a gap. Counting from 3 in steps of four gives the
    // ribbon and its parameter: 9 - 3 = 6 is ribbon index 1, parameter 2. From 15 to 21 the
    // parameter is the number less 13, so 17 goes to 4. A gap such as 6 is still sent, to the same
    // address as the clock source, 1026.
    const Case cases[] = {
        {"tempo", [](auto& m) { m.SendCommand(1025, 120); }, full(0, 5, 0, 5, 0, 24, 120)},
        {"tempo hundredths", [](auto& m) { m.SendCommand(1027, 50); }, full(0, 5, 0, 5, 0, 25, 50)},
        {"ribbon 1 section", [](auto& m) { m.SendCommand(3, 1); }, full(0, 4, 0, 1, 0, 0, 1)},
        {"ribbon 2 center", [](auto& m) { m.SendCommand(9, 1); }, full(0, 4, 0, 1, 1, 2, 1)},
        {"ribbon 3 spring", [](auto& m) { m.SendCommand(12, 1); }, full(0, 4, 0, 1, 2, 1, 1)},
        {"number of sections", [](auto& m) { m.SendCommand(15, 2); }, full(0, 4, 0, 0, 0, 2, 2)},
        {"mutes", [](auto& m) { m.SendCommand(16, 9); }, full(0, 4, 0, 0, 0, 3, 9)},
        {"17, which no entry uses", [](auto& m) { m.SendCommand(17, 9); }, full(0, 4, 0, 0, 0, 4, 9)},
        {"arpeggiator sync", [](auto& m) { m.SendCommand(21, 1); }, full(0, 4, 0, 0, 0, 8, 1)},
        {"AUX effects channel", [](auto& m) { m.SendCommand(22, 3); }, full(0, 4, 0, 0, 0, 9, 3)},
        {"organ channel", [](auto& m) { m.SendCommand(24, 3); }, full(0, 4, 0, 0, 0, 10, 3)},
        {"clock source", [](auto& m) { m.SendCommand(1026, 1); }, full(0, 4, 0, 0, 0, 0, 1)},
        {"between the ribbons", [](auto& m) { m.SendCommand(6, 1); }, full(0, 4, 0, 0, 0, 0, 1)},
    };
    run(cases);
}

// The effects numbers and the command numbers at the first and last number
// of every run of their tables and on either side: a run that starts or ends
// one number off shows. An effects number outside the table sends nothing; a
// command number outside its table goes to parameter 0.
TEST_F(MultiChangeMessages, EveryRunOfTheNumberTablesHoldsToItsEnds)
{
    constexpr int None = -1;
    // Both tables share this row. None occurs just among the effects, because a command number
    // without an entry still sends to parameter 0; the second loop therefore expects a message for
    // each row.
    const struct Row {
        int number;
        int segment, instance = 0, parameter = 0;
    } effects[] = {
        {1, None}, {2, 1, 0, 0}, {17, 1, 15, 0}, {18, None}, {33, None}, {34, 1, 0, 2}, {64, 1, 15, 2}, {65, None},
        {66, 1, 0, 3}, {96, 1, 15, 3}, {97, None}, {98, 1, 0, 4}, {128, 1, 15, 4}, {129, None}, {130, 1, 0, 5},
        {160, 1, 15, 5}, {161, None}, {162, 0, 0, 0}, {163, None}, {164, 0, 0, 1}, {165, None}, {166, None},
        {167, 0, 0, 2}, {168, None}, {169, 0, 0, 3}, {170, None}, {171, 0, 0, 4}, {172, None}, {173, 0, 0, 5},
        {175, 0, 0, 7}, {176, None},
    }, commands[] = {
        {2, 0, 0, 0}, {3, 1, 0, 0}, {5, 1, 0, 2}, {6, 0, 0, 0}, {7, 1, 1, 0}, {9, 1, 1, 2}, {10, 0, 0, 0},
        {11, 1, 2, 0}, {13, 1, 2, 2}, {14, 0, 0, 0}, {15, 0, 0, 2}, {16, 0, 0, 3}, {21, 0, 0, 8}, {22, 0, 0, 9},
        {23, 0, 0, 0}, {24, 0, 0, 10}, {25, 0, 0, 0},
    };
    for (const Row& r : effects) {
        // Neighbouring rows can share a block, as 162 and 164 do; with the cache kept, the second
        // would go without its full address and fail the comparison.
        NRPN_Module::Reset_NRPNs();
        backend.clearSent();
        multi.UpdFX(r.number, 7);
        EXPECT_EQ(asControls(backend.sent()),
                  r.segment == None ? Controls{} : full(0, 6, 0, r.segment, r.instance, r.parameter, 7))
            << "effects number " << r.number;
    }
    for (const Row& r : commands) {
        // Needed between rows such as 15 and 16, which differ in their parameter alone, so that
        // each is sent at full length.
        NRPN_Module::Reset_NRPNs();
        backend.clearSent();
        multi.SendCommand(r.number, 7);
        EXPECT_EQ(asControls(backend.sent()), full(0, 4, 0, r.segment, r.instance, r.parameter, 7))
            << "command number " << r.number;
    }
}

TEST_F(MultiChangeMessages, ZoneParameterAndTheAddressCache)
{
    // Upd_Zone takes the zone, the field's id, the value and then the segment, instance and
    // parameter of its address. The id decides the conversion: 12000 under 276 is divided by 100
    // and sent as 120, while 5000 under 277 goes out as it is. The size counts too, since 1000
    // under 276 is left alone.
    const Case cases[] = {
        {"riff tempo in hundredths goes in beats", [](auto& m) { m.Upd_Zone(2, 276, 12000, 35, 0, 9); },
            full(0, 5, 2, 35, 0, 9, 120)},
        {"riff tempo of 1000 unchanged", [](auto& m) { m.Upd_Zone(2, 276, 1000, 35, 0, 9); },
            full(0, 5, 2, 35, 0, 9, 1000)},
        {"riff hundredths id unchanged", [](auto& m) { m.Upd_Zone(2, 277, 5000, 35, 0, 10); },
            full(0, 5, 2, 35, 0, 10, 5000)},
        {"two fields of one block: the second sends its parameter and value only",
            [](auto& m) {
                // Both fields lie in segment 0, instance 0 of zone 3. The first send leaves that
                // address in the cache, so the second needs just parameter 16 and value 96.
                // Swapping the two calls would move the full address to the other field.
                m.Upd_Zone(3, 17, 36, 0, 0, 15);
                m.Upd_Zone(3, 18, 96, 0, 0, 16);
            },
            full(0, 5, 3, 0, 0, 15, 36) + tail(0, 16, 96)},
    };
    run(cases);
}

TEST_F(MultiChangeMessages, CurrentZoneIsRequested)
{
    // A number other than the default 0, so that a request which ignored the current zone would
    // fail. It is expected as the last argument of the dump request, and the raw bytes are
    // compared because this message is not a run of controls.
    Declaration_Module::CUR_Zone = 5;
    multi.Request_Current_Zone();
    EXPECT_EQ(backend.sent(), QList<QByteArray>{device_wire::dumpRequest(0x0b, 0, 0, 2, 5)});
}

} // namespace multi_change_messages_test
