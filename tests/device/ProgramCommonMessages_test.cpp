// Program-common parameter messages: the address of each program-common
// number, the values rebuilt from the bytes they share, and the numbers that
// have no message.
#include "EditedProgramFixture.h"

#include "device/NRPN_Module_Program.h"
#include "main/Program_Banks_Module_Edited.h"

#include <array>
#include <functional>

namespace {

using namespace EditedProgram;
using NRPN_Module::Send_NRPN_Prg;

// Adds nothing to Fixture; it groups the tests that call Send_NRPN_Prg and then look at the return
// value, at the controllers that reached the backend, through sent(), and at the address last
// sent, through cache(). That address is remembered between calls, so a test must either call
// forgetAddress() or count on what its earlier sends left behind.
class ProgramCommonMessages : public Fixture {};

// One edit and the message it must give. The expected segment, instance and number leave on
// controllers 112, 113 and 114, the value in sent on 118 and 119. The value passed and the value
// sent differ where a parameter is negated, inverted or packed into a byte with others.
struct CommonSentCase {
    const char* name;
    std::function<void(NQ4ProgClass&)> stored; // what the program holds besides the edit
    int parameter;
    int value;
    int segment, instance, number;
    int sent; // the value as the keyboard reads it
};

// Rows with an empty setup run on a fresh program. Two numbers can lead to one address: 84 stands
// for the whole insert chain and 85 for its low byte, and both go to 5, 0, 1.
const CommonSentCase commonSentCases[] = {
    {"sub-category", {}, 6, 3, 0, 0, 1, 3},
    {"Song, 16-bit", {}, 8, 1000, 0, 0, 2, 1000},
    {"byte 9", {}, 9, 7, 0, 0, 3, 7},
    {"first of bytes 34 to 53", {}, 34, 5, 1, 0, 0, 5},
    {"Pitch Bend Range Up", {}, 37, 12, 1, 0, 3, 12},
    {"Switch 2, last controller entry", {}, 52, 64, 1, 0, 18, 64},
    {"Pitch Bend Range Dn goes out positive", {}, 53, -12, 1, 0, 19, 12},
    {"Pitch Bend Range Dn of +8192 becomes the lowest value", {}, 53, 8192, 1, 0, 19, -8192},
    {"Out Gain negative", {}, 55, -96, 1, 0, 20, -96},
    {"Out Pan Mode", {}, 57, 2, 1, 0, 21, 2},
    {"Out Pan", {}, 58, -64, 1, 0, 22, -64},
    {"byte 59", {}, 59, 1, 1, 0, 23, 1},
    {"ASR Trigger", {}, 61, 9, 2, 0, 0, 9},
    {"ASR Release", {}, 65, 99, 2, 0, 4, 99},
    {"function 1", {}, 67, 4, 3, 0, 0, 4},
    {"function 1 input a", {}, 68, 4, 3, 0, 1, 4},
    {"function 2", {}, 77, 4, 3, 1, 0, 4},
    {"function 2 input b", {}, 79, 4, 3, 1, 2, 4},
    {"LFO Rate Control", {}, 71, 1, 4, 0, 0, 1},
    {"LFO Shape", {}, 75, 1, 4, 0, 4, 1},
    {"Insert FX chain, 16-bit", {}, 84, 8100, 5, 0, 1, 8100},
    {"low byte of the insert chain shares its address", {}, 85, 20, 5, 0, 1, 20},
    {"aux 1 Mod: source", {}, 90, 3, 5, 0, 6, 3},
    {"aux 2 Mod: source, not the output flags' address", {}, 91, 3, 5, 0, 7, 3},
    {"Aux 1 chain", {}, 96, 300, 5, 1, 1, 300},
    {"aux 1 slot byte 99", {}, 99, 1, 5, 1, 3, 1},
    {"aux 1 slot byte 101", {}, 101, 1, 5, 1, 5, 1},
    {"Aux 2 chain", {}, 108, 5000, 5, 2, 1, 5000},
    {"aux 2 slot byte 110", {}, 110, 1, 5, 2, 2, 1},
    {"aux 2 slot byte 115", {}, 115, 1, 5, 2, 7, 1},
    {"highest value", {}, 37, 8191, 1, 0, 3, 8191},
    {"lowest value", {}, 37, -8192, 1, 0, 3, -8192},
    // Values that share one byte go out as the whole byte.
    {"aux 2 send Type with the output bit and aux 1 Type",
     [](NQ4ProgClass& p) {
         // Bit 0 comes from 83, bit 1 from 176 and bit 2 from 177: 1 + 0 + 4 = 5. An edit of any
         // of the three sends the whole byte, so the other two have to be in the program already.
         p.CMN_E[83] = 1;
         p.CMN_E[176] = 0;
         p.CMN_E[177] = 1;
     },
     177, 1, 5, 0, 0, 5},
    {"aux 1 send Type",
     [](NQ4ProgClass& p) {
         // Entry 83 is not set here and adds nothing: 2 + 4 = 6.
         p.CMN_E[176] = 1;
         p.CMN_E[177] = 1;
     },
     176, 1, 5, 0, 0, 6},
    {"insert output bit", [](NQ4ProgClass& p) { p.CMN_E[83] = 1; }, 83, 1, 5, 0, 0, 1},
    {"Aux 1 Output Pre/Post with send level 100",
     [](NQ4ProgClass& p) {
         // Pre/Post is bit 7, above the 7-bit send level: 128 + 100 = 228. The next row edits the
         // level instead and gets its byte from the same two entries, 128 + 5 = 133.
         p.CMN_E[86] = 100;
         p.CMN_E[186] = 1;
     },
     186, 1, 5, 0, 2, 228},
    {"aux 1 send level with Post",
     [](NQ4ProgClass& p) {
         p.CMN_E[86] = 5;
         p.CMN_E[186] = 1;
     },
     86, 5, 5, 0, 2, 133},
    {"Aux 2 Output Pre/Post",
     [](NQ4ProgClass& p) {
         p.CMN_E[87] = 127;
         p.CMN_E[187] = 1;
     },
     187, 1, 5, 0, 3, 255},
    {"Aux 1 Output Main/Sub keeps bits 1 to 7 as stored",
     [](NQ4ProgClass& p) {
         // Bits 1 to 7 are taken from the raw common block: 0xB7 with bit 0 replaced by the edited
         // 0 gives 0xB6. The block needs 120 bytes because index 95 here and 107 in the next row
         // must exist.
         p.DAT_C = QByteArray(120, '\0');
         p.DAT_C[95] = char(0xB7);
         p.CMN_E[95] = 0;
     },
     95, 0, 5, 1, 0, 0xB6},
    {"Aux 2 Output Main/Sub",
     [](NQ4ProgClass& p) {
         // The stored bit 0 is 0 and the edited one 1, so 0xFE goes out as 255.
         p.DAT_C = QByteArray(120, '\0');
         p.DAT_C[107] = char(0xFE);
         p.CMN_E[107] = 1;
     },
     107, 1, 5, 2, 0, 255},
    // The switch bits of byte 36.
    {"Globals at the address of byte 36", [](NQ4ProgClass& p) { p.CMN_E[100] = 1; }, 100, 1, 1, 0, 2, 1},
    {"Monophonic", [](NQ4ProgClass& p) { p.CMN_E[102] = 1; }, 102, 1, 1, 0, 24, 1},
    {"Portamento", [](NQ4ProgClass& p) { p.CMN_E[104] = 1; }, 104, 1, 1, 0, 25, 1},
    {"Attack on goes out inverted", [](NQ4ProgClass& p) { p.CMN_E[105] = 1; }, 105, 1, 1, 0, 26, 0},
    {"Attack off goes out inverted", [](NQ4ProgClass& p) { p.CMN_E[105] = 0; }, 105, 0, 1, 0, 26, 1},
    {"Legato Play on goes out inverted", [](NQ4ProgClass& p) { p.CMN_E[103] = 1; }, 103, 1, 1, 0, 27, 0},
    {"Mono Sample XFade", [](NQ4ProgClass& p) { p.CMN_E[199] = 1; }, 199, 1, 1, 0, 28, 1},
};

// The address table at the first and last number of every run it gives one
// rule (the controller entries 34 to 53, the common ASR, functions and LFO,
// the three effect slots, the switch bits) and the numbers on either side:
// a run that starts or ends one number off shows. 0, 0, 0 is no address.
TEST(ProgramCommonAddresses, EveryRunOfTheAddressTableHoldsToItsEnds)
{
    // Within a run the parameter counts up from the first number: 53 - 34 = 19. The effect slots
    // lag by one after the 16-bit chain, whose two bytes share an address, so 91 gives 7 and not
    // 8. The switches stand 1000 higher because their plain numbers can belong to the aux 1 slot:
    // 103 gives 5, 1, 7, while 1102 gives 1, 0, 24, the address the Monophonic row expects for
    // parameter 102.
    const struct {
        int number;
        int segment, instance, parameter;
    } rows[] = {
        {5, 0, 0, 0}, {6, 0, 0, 1}, {7, 0, 0, 0}, {8, 0, 0, 2}, {9, 0, 0, 3}, {10, 0, 0, 0}, {33, 0, 0, 0},
        {34, 1, 0, 0}, {53, 1, 0, 19}, {54, 0, 0, 0}, {55, 1, 0, 20}, {56, 0, 0, 0}, {57, 1, 0, 21}, {59, 1, 0, 23},
        {60, 0, 0, 0}, {61, 2, 0, 0}, {65, 2, 0, 4}, {66, 0, 0, 0}, {67, 3, 0, 0}, {68, 3, 0, 1}, {69, 0, 0, 0},
        {70, 0, 0, 0}, {71, 4, 0, 0}, {75, 4, 0, 4}, {76, 0, 0, 0}, {77, 3, 1, 0}, {79, 3, 1, 2}, {80, 0, 0, 0},
        {82, 0, 0, 0}, {83, 5, 0, 0}, {91, 5, 0, 7}, {92, 0, 0, 0}, {94, 0, 0, 0}, {95, 5, 1, 0}, {103, 5, 1, 7},
        {104, 0, 0, 0}, {106, 0, 0, 0}, {107, 5, 2, 0}, {115, 5, 2, 7}, {116, 0, 0, 0}, {1101, 0, 0, 0},
        {1102, 1, 0, 24}, {1105, 1, 0, 26}, {1106, 0, 0, 0}, {1198, 0, 0, 0}, {1199, 1, 0, 28}, {1200, 0, 0, 0},
    };
    for (const auto& r : rows)
        EXPECT_EQ(NRPN_Module::Get_Prog_NRPN(r.number), (std::array<int, 3>{r.segment, r.instance, r.parameter}))
            << "number " << r.number;
}

TEST_F(ProgramCommonMessages, EachParameterGoesOutAtItsAddressWithTheValueTheKeyboardExpects)
{
    for (const CommonSentCase& c : commonSentCases) {
        SCOPED_TRACE(c.name);
        // A new program per row keeps the bytes one row stores out of the next, which matters
        // where several values share a byte.
        Program_Banks_Module::NQ4EDIT[4] = std::make_unique<NQ4ProgClass>();
        // Calling an empty std::function throws, and the rows without a setup hold one.
        if (c.stored)
            c.stored(program(4));
        // Without this, a row in the same segment as the one before it would send a shortened
        // address, not the whole message compared below.
        forgetAddress();
        backend.clearSent();

        EXPECT_TRUE(Send_NRPN_Prg(4, 0, c.parameter, c.value));
        EXPECT_EQ(sent(), message(4, 1, 0, c.segment, c.instance, c.number, c.sent));
    }
}

TEST_F(ProgramCommonMessages, WorkedValuesOnTheWire)
{
    EXPECT_TRUE(Send_NRPN_Prg(0, 0, 53, -12));
    EXPECT_TRUE(Send_NRPN_Prg(0, 0, 55, -96));
    EXPECT_TRUE(Send_NRPN_Prg(0, 0, 84, 8100));
    // Stored before the call so that program and argument agree. Legato on is inverted and leaves
    // as 0, which is the final 64 and 0 below.
    program(0).CMN_E[103] = 1;
    EXPECT_TRUE(Send_NRPN_Prg(0, 0, 103, 1));

    // A value leaves as value + 8192, the upper 7 bits on 118 and the lower 7 on 119. The -12 is
    // negated first: 12 + 8192 = 8204 = 64 * 128 + 12. For -96 it is 8096 = 63 * 128 + 32, for
    // 8100 it is 16292 = 127 * 128 + 36. Address parts that did not change are left out, but 114
    // comes with each value.
    const Controls expected = {cc(0, 110, 1), cc(0, 111, 0), cc(0, 112, 1), cc(0, 113, 0), cc(0, 114, 19),
                               cc(0, 118, 64), cc(0, 119, 12), cc(0, 114, 20), cc(0, 118, 63), cc(0, 119, 32),
                               cc(0, 112, 5), cc(0, 114, 1), cc(0, 118, 127), cc(0, 119, 36),
                               cc(0, 112, 1), cc(0, 114, 27), cc(0, 118, 64), cc(0, 119, 0)};
    EXPECT_EQ(sent(), expected);
}

TEST_F(ProgramCommonMessages, ParametersWithoutAMessageSendNothingAndKeepTheAddress)
{
    // Fills the cache with a real address, so that a refusal that cleared or changed it shows in
    // the comparison below.
    ASSERT_TRUE(Send_NRPN_Prg(2, 0, 37, 1));
    const std::vector<int> before = cache();

    // The main category, input b of function 1, the extra parameters, bytes
    // between the families, numbers beyond the values, negative numbers.
    for (int parameter : {5, 69, 400, 401, 402, 0, 1, 4, 7, 10, 33, 54, 56, 60, 66, 70, 76, 80, 82, 92, 94, 106, 116,
                          175, 200, 403, 1000, 1101, 1106, -1, -36}) {
        SCOPED_TRACE(parameter);
        backend.clearSent();
        // The value 1 is within the range, so the refusal can come from the number alone.
        EXPECT_FALSE(Send_NRPN_Prg(2, 0, parameter, 1));
        EXPECT_EQ(sent(), Controls{});
        EXPECT_EQ(cache(), before);
    }
}

TEST_F(ProgramCommonMessages, ValuesThatCannotBeSentAreRefusedAsUnsent)
{
    // The prepare step runs once the row's new program is in place, and may change that program or
    // take it away.
    struct Refused {
        const char* name;
        std::function<void()> prepare;
        int channel, layer, parameter, value;
    };
    // The limits follow from the 14 bits of a value: 8191 + 8192 = 16383 is the highest that fits,
    // -8192 + 8192 = 0 the lowest. They hold for the value after conversion: parameter 53 refuses
    // -8192, which negates to 8192, yet takes 8192, which goes out as -8192.
    const Refused cases[] = {
        {"value above 8191", {}, 0, 0, 37, 8192},
        {"value below -8192", {}, 0, 0, 37, -8193},
        {"Pitch Bend Range Dn of -8192 negates out of range", {}, 0, 0, 53, -8192},
        {"Legato Play stored as 2", [this] { program(0).CMN_E[103] = 2; }, 0, 0, 103, 2},
        {"Attack stored as -1", [this] { program(0).CMN_E[105] = -1; }, 0, 0, 105, -1},
        {"Main/Sub with no common block", {}, 0, 0, 95, 1},
        {"Main/Sub with a common block too short", [this] { program(0).DAT_C = QByteArray(100, '\0'); }, 0, 0, 107,
         1},
        {"combined byte beyond the value range", [this] { program(0).CMN_E[86] = 9000; }, 0, 0, 86, 9000},
        {"channel below 0", {}, -1, 0, 37, 1},
        {"channel above 15", {}, 16, 0, 37, 1},
        {"channel without an edited program", [] { Program_Banks_Module::NQ4EDIT[0].reset(); }, 0, 0, 37, 1},
        {"layer below 0", {}, 0, -1, 37, 1},
        {"layer above 127", {}, 0, 128, 37, 1},
    };
    for (const Refused& c : cases) {
        SCOPED_TRACE(c.name);
        // One row removes this program, so it is made again before each row.
        Program_Banks_Module::NQ4EDIT[0] = std::make_unique<NQ4ProgClass>();
        if (c.prepare)
            c.prepare();
        forgetAddress();
        backend.clearSent();
        EXPECT_FALSE(Send_NRPN_Prg(c.channel, c.layer, c.parameter, c.value));
        EXPECT_EQ(sent(), Controls{});
        // Six zeros are the state after forgetAddress(). A refused edit must not leave part of an
        // address here, or the next edit would omit controllers that never went out.
        EXPECT_EQ(cache(), (std::vector<int>{0, 0, 0, 0, 0, 0}));
    }
}

TEST_F(ProgramCommonMessages, AddressCacheAcrossASequenceOfEdits)
{
    EXPECT_TRUE(Send_NRPN_Prg(3, 0, 37, 2));  // whole address
    EXPECT_TRUE(Send_NRPN_Prg(3, 0, 38, 50)); // same segment: parameter and value only
    EXPECT_FALSE(Send_NRPN_Prg(3, 0, 69, 1)); // no message, cache untouched
    EXPECT_TRUE(Send_NRPN_Prg(3, 0, 58, 0));  // still the same segment
    EXPECT_TRUE(Send_NRPN_Prg(3, 0, 96, 9));  // segment 5, instance 1
    EXPECT_TRUE(Send_NRPN_Prg(3, 0, 108, 9)); // only the instance changes
    EXPECT_TRUE(Send_NRPN_Prg(3, 2, 108, 9)); // another layer: 111 to 113 again
    EXPECT_TRUE(Send_NRPN_Prg(4, 2, 108, 9)); // another channel: whole address

    // A change of layer repeats 112 and 113 although segment 5 and instance 2 stay the same, while
    // a change of segment or instance sends just what differs. 114 is repeated even where the
    // number stays 1.
    const Controls expected = message(3, 1, 0, 1, 0, 3, 2)
                              + Controls{cc(3, 114, 4), cc(3, 118, 64), cc(3, 119, 50)}
                              + Controls{cc(3, 114, 22), cc(3, 118, 64), cc(3, 119, 0)}
                              + Controls{cc(3, 112, 5), cc(3, 113, 1), cc(3, 114, 1), cc(3, 118, 64), cc(3, 119, 9)}
                              + Controls{cc(3, 113, 2), cc(3, 114, 1), cc(3, 118, 64), cc(3, 119, 9)}
                              + Controls{cc(3, 111, 2), cc(3, 112, 5), cc(3, 113, 2), cc(3, 114, 1), cc(3, 118, 64),
                                         cc(3, 119, 9)}
                              + message(4, 1, 2, 5, 2, 1, 9);
    EXPECT_EQ(sent(), expected);
    // The order is the channel, then the values of controllers 110 to 114.
    EXPECT_EQ(cache(), (std::vector<int>{4, 1, 2, 5, 2, 1}));
}

TEST_F(ProgramCommonMessages, MonophonicWithoutAPageToRefreshStillGoes)
{
    // With no program common page open there is nothing to refresh: the
    // message goes alone (its address already sent, only the rest goes).
    EXPECT_TRUE(Send_NRPN_Prg(0, 0, 102, 1));
    backend.clearSent();
    EXPECT_TRUE(Send_NRPN_Prg(0, 0, 102, 0));
    // The three are 114, 118 and 119, the least that a sent value takes.
    EXPECT_EQ(sent().size(), 3u);
}

TEST_F(ProgramCommonMessages, LayerArgumentGoesOutOn111AsPassed)
{
    // The 7 appears on 111 while segment, instance and number come from the parameter. Channel 15
    // is the highest one accepted.
    EXPECT_TRUE(Send_NRPN_Prg(15, 7, 61, 1));
    EXPECT_EQ(sent(), message(15, 1, 7, 2, 0, 0, 1));
}

} // namespace
