// Layer parameter messages: the address tables, the values rebuilt from the
// bytes layer parameters share, the signed-byte rules and the ids without a
// message.
#include "EditedProgramFixture.h"

#include "device/NRPN_Module_Layer.h"
#include "main/Program_Banks_Module_Edited.h"

#include <functional>

namespace {

using namespace EditedProgram;
using NRPN_Module::Send_NRPN_Layer;

// The address tables are globals, filled by the first message and guarded by LayerSetNRPN. Each
// test starts with the flag down and the tables at zero, so it sees what its own filling wrote and
// not entries left by another test.
class LayerMessages : public Fixture {
protected:
    void SetUp() override
    {
        Fixture::SetUp();
        using namespace NRPN_Module;
        LayerSetNRPN = false;
        NR_LAY_S = {};
        NR_LAY_I = {};
        NR_LAY_P = {};
    }
};

struct Address {
    int id;
    int segment, instance, parameter;
};

TEST_F(LayerMessages, TablesHoldTheAddressOfEveryLayerFamily)
{
    NRPN_Module::Set_Layer_NRPN();
    EXPECT_TRUE(NRPN_Module::LayerSetNRPN);

    // Ids that are parts of one byte share an address: 10 and 11 both stand at 1, 0, 5, and 42 and
    // 43 both at 9, 0, 0.
    const Address rows[] = {
        {19, 1, 0, 0}, {106, 1, 0, 3}, {107, 1, 0, 4}, {10, 1, 0, 5}, {11, 1, 0, 5}, {17, 1, 0, 6},
        {22, 1, 0, 7}, {6, 1, 0, 8}, {20, 1, 0, 10}, {14, 1, 0, 11}, {16, 1, 0, 13}, {83, 1, 0, 14},
        {84, 2, 0, 0},
        // ASRs
        {86, 3, 0, 0}, {90, 3, 0, 4}, {91, 3, 1, 0}, {95, 3, 1, 4},
        // functions: function, input a, input b
        {120, 4, 0, 0}, {112, 4, 0, 1}, {116, 4, 0, 2}, {123, 4, 3, 0}, {115, 4, 3, 1}, {119, 4, 3, 2},
        // LFOs
        {98, 5, 0, 0}, {96, 5, 0, 1}, {97, 5, 0, 2}, {100, 5, 0, 3}, {99, 5, 0, 4},
        {103, 5, 1, 0}, {101, 5, 1, 1}, {102, 5, 1, 2}, {105, 5, 1, 3}, {104, 5, 1, 4},
        // envelope control
        {41, 6, 0, 0}, {124, 6, 0, 1}, {140, 6, 0, 5}, {125, 6, 0, 6}, {141, 6, 0, 9}, {126, 6, 0, 10},
        {142, 6, 0, 13}, {127, 7, 0, 0}, {135, 7, 0, 2}, {143, 7, 0, 4},
        // envelopes: loop byte, levels odd, times even
        {42, 9, 0, 0}, {43, 9, 0, 0}, {35, 9, 0, 1}, {28, 9, 0, 2}, {40, 9, 0, 11}, {144, 9, 0, 13},
        {34, 9, 0, 14}, {58, 9, 1, 0}, {59, 9, 1, 0}, {51, 9, 1, 1}, {44, 9, 1, 2}, {57, 9, 1, 13},
        {50, 9, 1, 14}, {74, 9, 2, 0}, {75, 9, 2, 0}, {67, 9, 2, 1}, {60, 9, 2, 2}, {73, 9, 2, 13},
        {66, 9, 2, 14},
        // pitch and key maps
        {301, 10, 0, 0}, {2, 10, 0, 1}, {3, 10, 0, 3}, {4, 10, 0, 4}, {1, 10, 0, 7}, {5, 10, 0, 9},
        {0, 10, 0, 10}, {9, 10, 0, 12}, {7, 10, 0, 13}, {218, 10, 0, 15}, {227, 10, 0, 24}, {8, 10, 0, 25},
        {300, 10, 0, 26}, {228, 10, 0, 27},
        // amplitude and output
        {76, 11, 0, 1}, {80, 11, 0, 2}, {210, 11, 0, 3}, {217, 11, 0, 10}, {323, 11, 0, 13},
        {325, 11, 0, 14}, {326, 11, 0, 15}, {79, 11, 0, 17}, {320, 11, 0, 18},
        // algorithm blocks A to D: function, slots 0 to 10, slot 13
        {334, 11, 1, 0}, {164, 11, 1, 1}, {174, 11, 1, 11}, {177, 11, 1, 12},
        {354, 11, 2, 0}, {186, 11, 2, 1}, {196, 11, 2, 11}, {199, 11, 2, 12},
        {374, 11, 3, 0}, {230, 11, 3, 1}, {240, 11, 3, 11}, {243, 11, 3, 12},
        {394, 11, 4, 0}, {252, 11, 4, 1}, {262, 11, 4, 11}, {265, 11, 4, 12},
        // layer effects
        {275, 12, 0, 0}, {277, 12, 0, 1}, {278, 12, 0, 2}, {279, 12, 0, 3}, {283, 12, 0, 7},
    };
    using namespace NRPN_Module;
    for (const Address& a : rows) {
        SCOPED_TRACE(a.id);
        EXPECT_EQ((std::vector<int>{NR_LAY_S[a.id], NR_LAY_I[a.id], NR_LAY_P[a.id]}),
                  (std::vector<int>{a.segment, a.instance, a.parameter}));
    }
    // Shared-byte members reached through another id, the velocity-tracking
    // envelope controls, and ids with no message.
    for (int id : {12, 13, 18, 21, 23, 24, 25, 26, 27, 85, 290, 291, 292, 293, 133, 134, 175, 176, 276, 302, 500, 512}) {
        SCOPED_TRACE(id);
        // The addresses listed above have a segment of 1 or more, so 0 marks an id without an
        // entry of its own. Such an id may still be sendable: 85 goes out at the address of id 6,
        // and 293 at that of id 279.
        EXPECT_EQ(NR_LAY_S[id] + NR_LAY_P[id], 0);
    }
}

// stored prepares the layer, id and value are the arguments of the call, and sent is the number
// expected on the wire. value and sent differ where a byte is rebuilt from stored fields or where
// a signed-byte rule applies.
struct SentCase {
    const char* name;
    std::function<void(LayerIntClass&)> stored;
    int id;
    int value;
    int segment, instance, parameter;
    int sent;
};

// Under the signed-byte rule a value above 127 is sent less 256: envelope time 200 goes out as -56
// and 255 as -1, while 127 stays. It does not hold for every id, so envelope level 200 and block A
// slot 5 keep their value. XPose is given 99 but sends the stored -7.
const SentCase sentCases[] = {
    {"Hi Velocity 5 with Low Velocity 2",
     [](LayerIntClass& l) {
         l.MLbL = record({});
         l.DAT_L[10] = 5;
         l.DAT_L[11] = 2;
     },
     10, 5, 1, 0, 5, 18},
    {"Low Velocity at the address of Hi Velocity, top bits as stored",
     [](LayerIntClass& l) {
         // The stored byte is 0xD5. Its low six bits are replaced by the 18 that the two
         // velocities give and its top two bits stay, so 192 + 18 = 210 is sent.
         l.MLbL = record({{4, 0xC0 | 0x15}});
         l.DAT_L[10] = 5;
         l.DAT_L[11] = 2;
     },
     11, 2, 1, 0, 5, 192 + 18},
    {"switch byte with Layer Trigger",
     [](LayerIntClass& l) {
         // The switches are packed into one byte, so a message for one of them carries the others
         // as well: bits 1, 2, 4, 5 and 7 make 182.
         l.MLbL = record({});
         l.DAT_L[12] = 2;
         l.DAT_L[18] = 1;
         l.DAT_L[85] = 1;
         l.DAT_L[6] = 1;
         l.DAT_L[13] = 1;
     },
     85, 1, 1, 0, 8, 2 + 4 + 16 + 32 + 128},
    {"switch byte keeps its stored bit 6 and nothing of Max Delay",
     [](LayerIntClass& l) {
         // Of the stored 0x7F just bit 6 survives, worth 64, and id 21 adds 8, so 72 is sent. The
         // 0xC0 at the other offset must not show in the result.
         l.MLbL = record({{7, 0x7F}, {12, 0xC0}});
         l.DAT_L[21] = 1;
     },
     21, 1, 1, 0, 8, 64 + 8},
    {"Sus Pedal on, the other pedal bits off",
     [](LayerIntClass& l) {
         l.MLbL = record({});
         l.DAT_L[22] = 1;
     },
     22, 1, 1, 0, 7, 12},
    {"pedal byte with its top bits as stored",
     [](LayerIntClass& l) {
         // Of the stored 200 the top two bits stay, worth 192, and bits 0, 4 and 5 bring the sum
         // to 241. Bits 2 and 3 were set in the case above with id 22 alone on and are clear here,
         // so they stand for switches that are off.
         l.MLbL = record({{6, 200}});
         l.DAT_L[22] = 1;
         l.DAT_L[23] = 1;
         l.DAT_L[24] = 1;
         l.DAT_L[25] = 1;
         l.DAT_L[26] = 1;
         l.DAT_L[27] = 1;
     },
     26, 1, 1, 0, 7, 192 + 1 + 16 + 32},
    {"Playback Mode replaces bits 1 and 2 only",
     [](LayerIntClass& l) {
         // 0xFF with bits 1 and 2 cleared is 0xF9, and mode 2 shifted up by one adds 4, so 253 is
         // sent.
         l.MLbL = record({{159, 0xFF}});
         l.DAT_L[8] = 2;
     },
     8, 2, 10, 0, 25, 0xF9 + 4},
    {"amp envelope loop X fills bits 3 to 7 without the stored bits again",
     [](LayerIntClass& l) {
         // The stored byte already holds 3 + 8 * 20 = 163 and the result must be 163 again; adding
         // the fields on top of it would give a larger number.
         l.MLbL = record({{83, 3 + 8 * 20}});
         l.DAT_L[42] = 3;
         l.DAT_L[43] = 20;
     },
     43, 20, 9, 0, 0, 163},
    {"envelope 2 loop",
     [](LayerIntClass& l) {
         l.DAT_L[58] = 7;
         l.DAT_L[59] = 31;
     },
     58, 7, 9, 1, 0, 255},
    {"envelope 3 loop X",
     [](LayerIntClass& l) {
         l.DAT_L[74] = 1;
         l.DAT_L[75] = 1;
     },
     75, 1, 9, 2, 0, 9},
    {"Pan Mode in bits 5 and 6", [](LayerIntClass& l) { l.DAT_L[320] = 2; }, 320, 2, 11, 0, 18, 64},
    {"Aux 2 Pre/Post with the Aux 2 Send level",
     [](LayerIntClass& l) {
         // The level fills the low seven bits and the switch adds 128, so 50 becomes 178.
         l.DAT_L[279] = 50;
         l.DAT_L[293] = 1;
     },
     293, 1, 12, 0, 3, 178},
    {"Aux 1 Send", [](LayerIntClass& l) { l.DAT_L[278] = 127; }, 278, 127, 12, 0, 2, 127},
    {"layer effects switches",
     [](LayerIntClass& l) {
         l.DAT_L[275] = 1;
         l.DAT_L[291] = 1;
     },
     291, 1, 12, 0, 0, 5},
    {"Alt Method on", {}, 5, 1, 10, 0, 9, 32},
    {"Alt Method off", {}, 5, 0, 10, 0, 9, 0},
    {"XPose sends the stored value", [](LayerIntClass& l) { l.DAT_L[2] = -7; }, 2, 99, 10, 0, 1, -7},
    {"Pitch Coarse sends the stored value", [](LayerIntClass& l) { l.DAT_L[218] = 12; }, 218, 0, 10, 0, 15, 12},
    {"envelope time 200", {}, 28, 200, 9, 0, 2, -56},
    {"envelope time 127", {}, 28, 127, 9, 0, 2, 127},
    {"envelope time 128", {}, 29, 128, 9, 0, 4, -128},
    {"envelope time 255", {}, 66, 255, 9, 2, 14, -1},
    {"envelope level 100", {}, 35, 100, 9, 0, 1, 100},
    {"envelope level 200 keeps its value", {}, 144, 200, 9, 0, 13, 200},
    {"envelope control source 130", {}, 136, 130, 6, 0, 4, -126},
    {"envelope control source 127", {}, 137, 127, 6, 0, 8, 127},
    {"envelope control source 128", {}, 139, 128, 7, 0, 3, -128},
    {"envelope control depth above 127 unchanged", {}, 140, 200, 6, 0, 5, 200},
    {"block A slot 9", {}, 173, 255, 11, 1, 10, -1},
    {"block B slot 4", {}, 190, 128, 11, 2, 5, -128},
    {"block C slot 6", {}, 236, 200, 11, 3, 7, -56},
    {"block D slot 4", {}, 256, 128, 11, 4, 5, -128},
    {"block A slot 5 unchanged", {}, 169, 200, 11, 1, 6, 200},
    {"negative value", {}, 3, -64, 10, 0, 3, -64},
    {"highest value", {}, 300, 8191, 10, 0, 26, 8191},
    {"lowest value", {}, 301, -8192, 10, 0, 0, -8192},
};

// The runs of ids one rule fills (the ASRs, the function operators and
// inputs, the envelope stages, the pitch and level sources, the block slots
// and the layer effects), at their first and last ids and the ids on either
// side: a run that starts or ends one id off shows. 0, 0, 0 is no address.
TEST_F(LayerMessages, EveryRunOfTheAddressTableHoldsToItsEnds)
{
    NRPN_Module::Set_Layer_NRPN();
    // Within a run the parameter follows from the id. Envelope times step by two, so 28 gives 2
    // and 34 gives 2 + 2 * 6 = 14; levels start at 1, so 40 gives 1 + 2 * 5 = 11.
    const Address rows[] = {
        {27, 0, 0, 0}, {28, 9, 0, 2}, {34, 9, 0, 14}, {35, 9, 0, 1}, {40, 9, 0, 11}, {41, 6, 0, 0}, {43, 9, 0, 0},
        {44, 9, 1, 2}, {50, 9, 1, 14}, {51, 9, 1, 1}, {57, 9, 1, 13}, {58, 9, 1, 0}, {59, 9, 1, 0}, {60, 9, 2, 2},
        {66, 9, 2, 14}, {67, 9, 2, 1}, {73, 9, 2, 13}, {74, 9, 2, 0}, {85, 0, 0, 0}, {86, 3, 0, 0}, {90, 3, 0, 4},
        {91, 3, 1, 0}, {95, 3, 1, 4}, {96, 5, 0, 1}, {111, 0, 0, 0}, {112, 4, 0, 1}, {115, 4, 3, 1}, {116, 4, 0, 2},
        {119, 4, 3, 2}, {120, 4, 0, 0}, {123, 4, 3, 0}, {124, 6, 0, 1}, {163, 0, 0, 0}, {164, 11, 1, 1},
        {174, 11, 1, 11}, {175, 0, 0, 0}, {185, 0, 0, 0}, {186, 11, 2, 1}, {196, 11, 2, 11}, {197, 0, 0, 0},
        {209, 0, 0, 0}, {210, 11, 0, 3}, {217, 11, 0, 10}, {218, 10, 0, 15}, {227, 10, 0, 24}, {228, 10, 0, 27},
        {229, 0, 0, 0}, {230, 11, 3, 1}, {240, 11, 3, 11}, {241, 0, 0, 0}, {251, 0, 0, 0}, {252, 11, 4, 1},
        {262, 11, 4, 11}, {263, 0, 0, 0}, {276, 0, 0, 0}, {277, 12, 0, 1}, {283, 12, 0, 7}, {284, 0, 0, 0},
    };
    using namespace NRPN_Module;
    for (const Address& a : rows)
        EXPECT_EQ((std::vector<int>{NR_LAY_S[a.id], NR_LAY_I[a.id], NR_LAY_P[a.id]}),
                  (std::vector<int>{a.segment, a.instance, a.parameter}))
            << "id " << a.id;
}

TEST_F(LayerMessages, EachIdGoesOutAtItsAddressWithTheValueTheKeyboardExpects)
{
    for (const SentCase& c : sentCases) {
        SCOPED_TRACE(c.name);
        // A fresh layer per case, since shared bytes are built from stored fields and a field left
        // by the case before would change the sum.
        layer(6, 2) = LayerIntClass();
        if (c.stored)
            c.stored(layer(6, 2));
        forgetAddress();
        backend.clearSent();

        EXPECT_TRUE(Send_NRPN_Layer(6, 2, c.id, c.value));
        EXPECT_EQ(sent(), message(6, 2, 2, c.segment, c.instance, c.parameter, c.sent));
    }
}

TEST_F(LayerMessages, WorkedValuesOnTheWire)
{
    EXPECT_TRUE(Send_NRPN_Layer(0, 0, 28, 200));
    EXPECT_TRUE(Send_NRPN_Layer(0, 0, 136, 130));
    EXPECT_TRUE(Send_NRPN_Layer(0, 0, 5, 1));
    // Values go out with 8192 added and split by 128: 200 becomes -56, then 8136 = 63 * 128 + 72.
    // 130 becomes -126, then 63 * 128 + 2, and the switch's 32 gives 64 * 128 + 32. The second and
    // third messages change the segment, so 112 is sent again, but not 113, whose 0 still holds.
    const Controls expected = {cc(0, 110, 2), cc(0, 111, 0), cc(0, 112, 9),  cc(0, 113, 0), cc(0, 114, 2),
                               cc(0, 118, 63), cc(0, 119, 72), cc(0, 112, 6), cc(0, 114, 4), cc(0, 118, 63),
                               cc(0, 119, 2),  cc(0, 112, 10), cc(0, 114, 9), cc(0, 118, 64), cc(0, 119, 32)};
    EXPECT_EQ(sent(), expected);
}

TEST_F(LayerMessages, IdsAndValuesThatCannotBeSentSendNothingAndKeepTheAddress)
{
    struct Refused {
        const char* name;
        std::function<void()> prepare;
        int channel, layerIndex, id, value;
    };
    // The channel, layer and value rows use id 76, which is sendable, so a refusal comes from the
    // one argument that is off. The value limits follow from fourteen bits: -8192 and 8191 become
    // 0 and 16383 once 8192 is added.
    const Refused cases[] = {
        {"id without a message", {}, 0, 0, 302, 1},
        {"Env Cnt Decay VelTrk", {}, 0, 0, 133, 1},
        {"Env Cnt Release VelTrk", {}, 0, 0, 134, 1},
        {"id beyond the values", {}, 0, 0, 501, 1},
        {"last id of the tables", {}, 0, 0, 512, 1},
        {"id beyond the tables", {}, 0, 0, 513, 1},
        {"negative id", {}, 0, 0, -1, 1},
        {"channel below 0", {}, -1, 0, 76, 1},
        {"channel above 15", {}, 16, 0, 76, 1},
        {"layer below 0", {}, 0, -1, 76, 1},
        {"layer above 32", {}, 0, 33, 76, 1},
        {"channel without an edited program", [] { Program_Banks_Module::NQ4EDIT[0].reset(); }, 0, 0, 76, 1},
        {"value above 8191", {}, 0, 0, 76, 8192},
        {"value below -8192", {}, 0, 0, 76, -8193},
        {"velocity byte with no layer record", {}, 0, 0, 10, 1},
        {"Playback Mode beyond a short layer record", [this] { layer(0, 0).MLbL = QByteArray(100, '\0'); }, 0, 0,
         8, 1},
        {"switch byte with no layer record", {}, 0, 0, 13, 1},
        {"pedal switch stored as 2",
         [this] {
             layer(0, 0).MLbL = record({});
             layer(0, 0).DAT_L[23] = 2;
         },
         0, 0, 23, 2},
        {"pedal switch stored as -1",
         [this] {
             layer(0, 0).MLbL = record({});
             // The bad value belongs to id 24 while id 25 is sent, so a shared byte is refused for
             // a field other than the one asked for.
             layer(0, 0).DAT_L[24] = -1;
         },
         0, 0, 25, 0},
    };
    for (const Refused& c : cases) {
        SCOPED_TRACE(c.name);
        // One case removes the program and others change its layers, so it is made anew before
        // prepare runs.
        Program_Banks_Module::NQ4EDIT[0] = std::make_unique<NQ4ProgClass>();
        if (c.prepare)
            c.prepare();
        forgetAddress();
        backend.clearSent();
        EXPECT_FALSE(Send_NRPN_Layer(c.channel, c.layerIndex, c.id, c.value));
        EXPECT_EQ(sent(), Controls{});
        // The remembered address must not move on a refusal. Otherwise the next message would
        // leave out controls that were never sent.
        EXPECT_EQ(cache(), (std::vector<int>{0, 0, 0, 0, 0, 0}));
    }
}

TEST_F(LayerMessages, FirstMessageFillsTheTablesOnce)
{
    ASSERT_FALSE(NRPN_Module::LayerSetNRPN);
    EXPECT_TRUE(Send_NRPN_Layer(1, 0, 76, 100));
    EXPECT_TRUE(NRPN_Module::LayerSetNRPN);
    EXPECT_EQ(sent(), message(1, 2, 0, 11, 0, 1, 100));

    // Filled once: a changed entry stays as it is for the next message.
    NRPN_Module::NR_LAY_P[76] = 99;
    backend.clearSent();
    EXPECT_TRUE(Send_NRPN_Layer(1, 0, 76, 100));
    EXPECT_EQ(sent(), (Controls{cc(1, 114, 99), cc(1, 118, 64), cc(1, 119, 100)}));
}

TEST_F(LayerMessages, LayerIndexOn111AndTheAddressCacheAcrossEdits)
{
    EXPECT_TRUE(Send_NRPN_Layer(9, 0, 76, 1));  // whole address
    EXPECT_TRUE(Send_NRPN_Layer(9, 0, 80, 2));  // same segment
    EXPECT_FALSE(Send_NRPN_Layer(9, 0, 302, 3)); // nothing, cache kept
    EXPECT_TRUE(Send_NRPN_Layer(9, 32, 80, 4)); // another layer: 111 to 113
    EXPECT_TRUE(Send_NRPN_Layer(9, 32, 44, 5)); // envelope 2: segment and instance
    EXPECT_TRUE(Send_NRPN_Layer(9, 32, 60, 6)); // envelope 3: instance only

    // A change of layer repeats 112 and 113 although 11 and 0 have not changed. 114 goes out in
    // each message, even though it holds 2 in the last four.
    const Controls expected = message(9, 2, 0, 11, 0, 1, 1) + Controls{cc(9, 114, 2), cc(9, 118, 64), cc(9, 119, 2)}
                              + Controls{cc(9, 111, 32), cc(9, 112, 11), cc(9, 113, 0), cc(9, 114, 2),
                                         cc(9, 118, 64), cc(9, 119, 4)}
                              + Controls{cc(9, 112, 9), cc(9, 113, 1), cc(9, 114, 2), cc(9, 118, 64),
                                         cc(9, 119, 5)}
                              + Controls{cc(9, 113, 2), cc(9, 114, 2), cc(9, 118, 64), cc(9, 119, 6)};
    EXPECT_EQ(sent(), expected);
}

TEST_F(LayerMessages, EnvelopeTimeAddresses)
{
    struct Case {
        int segment, instance, parameter;
        bool time;
    };
    // A time address has segment 9, instance 0 to 2 and an even parameter from 2 to 14. The false
    // rows each break one of these conditions: 0, 16 and -2 are even but out of range, while 1 and
    // 13 are odd.
    const Case cases[] = {{9, 0, 2, true},   {9, 1, 8, true},   {9, 2, 14, true},  {9, 0, 0, false},
                          {9, 0, 1, false},  {9, 2, 13, false}, {9, 0, 16, false}, {9, 3, 2, false},
                          {9, -1, 2, false}, {8, 0, 2, false},  {10, 0, 2, false}, {9, 0, -2, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.segment << "/" << c.instance << "/" << c.parameter);
        EXPECT_EQ(NRPN_Module::Exception_Env(c.segment, c.instance, c.parameter), c.time);
    }
}

} // namespace
