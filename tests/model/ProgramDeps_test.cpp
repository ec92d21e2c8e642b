// What a stored program refers to by number: the FX chains and algorithms
// it lists, their renumbering, the layer algorithm block readers and the
// load into a channel's edited program.
#include "ProgramRefsFixture.h"

#include "main/Program_Banks_Module_Edited.h"
#include "model/NQ4ProgClass.h"
#include "model/ObjProgramClass.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using ProgramRefsFixture::LayerRefs;
using ProgramRefsFixture::Refs;
using ProgramRefsFixture::layerAt;

using ProgramRefsFixture::programOf;

// Both lists are read from a finished image. Chain numbers 1 to 8100 count as references, while 0,
// 8101 and 65535 drop out. Algorithms start at 1025, so 1024 and 7 are left out. Repeats stay,
// since the expected lists hold one entry for each place that refers, not a set of numbers.
TEST(ProgramDependencies, ListsInTheirOrderWithRepeats)
{
    const struct {
        const char* name;
        Refs refs;
        QList<int> chains;
        QList<int> algorithms;
    } cases[] = {
        {"nothing used", Refs{}, {}, {}},
        {"program chains in order: insert, aux 1, aux 2",
         Refs{.insert = 3, .aux1 = 4, .aux2 = 5}, {3, 4, 5}, {}},
        {"the bank's last chain is listed, the next is not",
         Refs{.insert = 8100, .aux1 = 8101, .aux2 = 65535}, {8100}, {}},
        {"the same chain as insert and aux 1 twice",
         Refs{.insert = 12, .aux1 = 12}, {12, 12}, {}},
        {"layer chains follow the program's, whatever the layer's FX type",
         Refs{.insert = 2,
              .layers = {LayerRefs{.fxType = 0, .chain = 12}, LayerRefs{.fxType = 1, .chain = 9},
                         LayerRefs{.fxType = 2, .chain = 0}, LayerRefs{.fxType = 1, .chain = 9}}},
         {2, 12, 9, 9}, {}},
        {"user algorithms only, repeats kept",
         Refs{.layers = {LayerRefs{.algorithm = 1024}, LayerRefs{.algorithm = 1025}, LayerRefs{.algorithm = 2000},
                         LayerRefs{.algorithm = 2000}, LayerRefs{.algorithm = 7}}},
         {}, {1025, 2000, 2000}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Built anew from each row, so no reference carries over from the row before.
        const ObjProgramClass p = programOf(c.refs);
        // The program's own three chains come first, then one for each layer that has one, in
        // layer order. In the layer row this gives 2, then 12, 9 and 9, with the third layer's 0
        // skipped.
        EXPECT_EQ(p.Get_ObjDep_PrgFX(), c.chains);
        EXPECT_EQ(p.Get_ObjDep_PrgAlg(), c.algorithms);
    }
}

// Lengths decide here what may be read. The cases go from no image at all, over one cut in the
// common part or inside a layer, to one whose count byte promises more layers than a program can
// have.
TEST(ProgramDependencies, ShortEmptyAndOverlongImages)
{
    EXPECT_TRUE(ObjProgramClass().Get_ObjDep_PrgFX().isEmpty());
    EXPECT_TRUE(ObjProgramClass().Get_ObjDep_PrgAlg().isEmpty());

    // 151 bytes: the program-level numbers read as 0.
    ObjProgramClass p = programOf(Refs{.insert = 3, .aux1 = 4, .aux2 = 5});
    // The insert and aux numbers sit at bytes 109 to 134, which this cut still leaves in place.
    // The empty list therefore shows that the image is too short as a whole, not that the bytes
    // are gone.
    p.DATA.truncate(151);
    EXPECT_TRUE(p.Get_ObjDep_PrgFX().isEmpty());

    // A layer the image does not reach gives nothing.
    p = programOf(Refs{.layers = {LayerRefs{.chain = 6, .algorithm = 3000}, LayerRefs{.chain = 7, .algorithm = 3001}}});
    // Within a layer the algorithm halves lie at offsets 158 and 160 and the chain at 276 and 277.
    // A cut at offset 200 of layer 1 keeps its algorithm 3001 but loses its chain 7, so the two
    // lists end at different layers.
    p.DATA.truncate(layerAt(1) + 200);
    EXPECT_EQ(p.Get_ObjDep_PrgFX(), QList<int>{6});
    EXPECT_EQ(p.Get_ObjDep_PrgAlg(), (QList<int>{3000, 3001}));

    // A count byte past 32 walks no further than the 32 layers a program has.
    Refs full;
    full.layers.assign(32, LayerRefs{.chain = 40, .algorithm = 1100});
    p = programOf(full);
    // Byte 60 of the image is the layer count, byte 35 of the common block that starts at 25.
    p.DATA[60] = char(200);
    // 0x01 0x01 reads as 257, inside the range of listed chains, so a walk past layer 31 would
    // lengthen the chain list instead of passing unseen.
    p.DATA += QByteArray(318 * 200, '\x01'); // bytes that would read as chain 257
    EXPECT_EQ(p.Get_ObjDep_PrgFX().size(), 32);
    EXPECT_EQ(p.Get_ObjDep_PrgAlg().size(), 32);
}

// Numbers are stored high byte first: 300 is 1 * 256 + 44, 8100 is 31 * 256 + 164. Layer records
// start at 249 and are 318 bytes long, so layer 2 starts at 885 and its algorithm halves are bytes
// 1043 and 1045.
TEST(ProgramRenumbering, WritesExactlyTheFieldsBytes)
{
    const struct {
        const char* name;
        std::function<void(ObjProgramClass&)> change;
        // Absolute positions in the image with the value expected there after the change.
        std::vector<std::pair<qsizetype, int>> bytes;
    } cases[] = {
        {"insert 300", [](auto& p) { p.Change_Insert(300); }, {{109, 1}, {110, 44}}},
        {"insert 0 clears it", [](auto& p) { p.Change_Insert(0); }, {{109, 0}, {110, 0}}},
        {"aux 1", [](auto& p) { p.Change_AUX1(8100); }, {{121, 31}, {122, 164}}},
        {"aux 2", [](auto& p) { p.Change_AUX2(65535); }, {{133, 255}, {134, 255}}},
        {"layer 2 algorithm skips the byte between", [](auto& p) { p.Change_LayAlg(2, 300); },
         {{1043, 1}, {1045, 44}}},
        {"layer 1 insert", [](auto& p) { p.Change_LayInsert(1, 513); }, {{567 + 276, 2}, {567 + 277, 1}}},
    };
    // Every reference its own number, so that a change written to the wrong
    // one, or a list read in another order, shows.
    const Refs refs{.insert = 7, .aux1 = 8, .aux2 = 9,
                    .layers = {LayerRefs{.chain = 10, .algorithm = 1030}, LayerRefs{.chain = 11, .algorithm = 1031},
                               LayerRefs{.chain = 12, .algorithm = 1032}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ObjProgramClass p = programOf(refs);
        // A copy of the untouched image with just the listed bytes patched. Comparing whole images
        // catches a stray write at any other position as well as a wrong value.
        QByteArray expected = p.DATA;
        for (auto [at, value] : c.bytes)
            expected[at] = char(value);
        c.change(p);
        // Compared as hex text so that a failure prints readable bytes.
        EXPECT_EQ(p.DATA.toHex(' '), expected.toHex(' '));
    }
    // Read back through the accessors the lists use.
    ObjProgramClass p = programOf(refs);
    // Layers count from 0 here, so this is the third record. The neighbour's 1031 below must stay
    // as it was.
    p.Change_LayAlg(2, 2000);
    p.Change_LayInsert(0, 99);
    EXPECT_EQ(p.FUN_Alg_Layer_ID(2), 2000);
    EXPECT_EQ(p.FUN_Alg_Layer_ID(1), 1031);
    // 99 takes the place of layer 0's chain 10 in the list; the other five keep their numbers and
    // their order.
    EXPECT_EQ(p.Get_ObjDep_PrgFX(), (QList<int>{7, 8, 9, 99, 11, 12}));
}

// A change that finds no room for its number must leave the image as it is: it neither grows the
// image nor writes part of the number.
TEST(ProgramRenumbering, NothingOutsideTheImage)
{
    // With no bytes at all, a write that resized the array first would show up as a non-empty
    // image.
    ObjProgramClass empty;
    empty.Change_Insert(5);
    empty.Change_LayAlg(0, 5);
    empty.Change_LayInsert(0, 5);
    EXPECT_TRUE(empty.DATA.isEmpty());

    ObjProgramClass p = programOf(Refs{});
    // Taken before the three calls, so a single comparison covers the layer past the end and both
    // negative ones.
    const QByteArray before = p.DATA;
    p.Change_LayAlg(5, 2000);   // a layer the image does not hold
    p.Change_LayInsert(-1, 2000);
    p.Change_LayAlg(-1, 2000);
    EXPECT_EQ(p.DATA, before);
    // An image that ends between the two algorithm halves takes neither.
    p.DATA.truncate(layerAt(0) + 159);
    // The high half at offset 158 is the last byte left and the low half at 160 is gone. Writing
    // the high half alone would join a new high byte to an old low one.
    const QByteArray cut = p.DATA;
    p.Change_LayAlg(0, 2000);
    EXPECT_EQ(p.DATA, cut);
}

// Slots 0 to 10 and 13 are signed bytes counted from the start of a block, and slot 14 gives the
// function byte just before that start. For A the function is at 163 and slot 0 at 164, so slot 13
// is 177. Other slots, and layers outside the image, read as 0.
TEST(ProgramAlgorithmBlocks, EachReaderItsBlockOfTheGivenLayer)
{
    ObjProgramClass p;
    p.DATA = ProgramRefsFixture::image(Refs{.layers = {LayerRefs{}, LayerRefs{}}});
    // Layer 1 starts at 567, which makes offset 230 byte 797 of the image and offset 177 byte 744.
    const qsizetype l1 = layerAt(1);
    // 0x85 is 133 unsigned and 133 - 256 = -123 as a signed byte.
    p.DATA[l1 + 230] = char(0x85);  // C slot 0
    p.DATA[l1 + 177] = char(255);   // A slot 13
    p.DATA[l1 + 186 + 10] = char(9); // B slot 10
    p.DATA[l1 + 185] = char(5);     // B function
    p.DATA[l1 + 163] = char(0);     // A function
    p.DATA[l1 + 251] = char(34);    // D function
    p.DATA[l1 + 252 + 3] = char(100); // D slot 3
    // The same bit pattern in a slot would read as -56; the function byte is taken unsigned and
    // stays 200.
    p.DATA[l1 + 229] = char(200);   // C function, left as it is

    const struct {
        const char* name;
        // A pointer to the member function lets one table drive the four readers, so a reader that
        // looked into a neighbouring block would fail its own row.
        int (ObjProgramClass::*reader)(int, int) const;
        int layer, slot, value;
    } cases[] = {
        {"C slot 0 is byte 797, signed", &ObjProgramClass::get_Mod_C_Box, 1, 0, -123},
        {"A slot 13 is byte 744, 255 is -1", &ObjProgramClass::get_Mod_A_Box, 1, 13, -1},
        {"B slot 10", &ObjProgramClass::get_Mod_B_Box, 1, 10, 9},
        {"B function 5 normalises to 2", &ObjProgramClass::get_Mod_B_Box, 1, 14, 2},
        {"A function 0 normalises to 60", &ObjProgramClass::get_Mod_A_Box, 1, 14, 60},
        {"D function 34 normalises to 45", &ObjProgramClass::get_Mod_D_Box, 1, 14, 45},
        {"C function kept", &ObjProgramClass::get_Mod_C_Box, 1, 14, 200},
        {"D slot 3", &ObjProgramClass::get_Mod_D_Box, 1, 3, 100},
        {"slots 11 and 12 have no byte", &ObjProgramClass::get_Mod_B_Box, 1, 12, 0},
        {"slot 15", &ObjProgramClass::get_Mod_B_Box, 1, 15, 0},
        {"negative slot", &ObjProgramClass::get_Mod_B_Box, 1, -1, 0},
        {"layer 0 is another record", &ObjProgramClass::get_Mod_C_Box, 0, 0,
         qint8(ProgramImageFixture::layerRecord(0)[230])},
        {"a layer beyond the image", &ObjProgramClass::get_Mod_A_Box, 9, 0, 0},
        {"a negative layer", &ObjProgramClass::get_Mod_A_Box, -1, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ((p.*c.reader)(c.layer, c.slot), c.value);
    }
}

// The edited programs are global, one for each channel. The fixture gives each test a fresh set
// and drops it afterwards, so blocks loaded by one test cannot satisfy another.
class ProgramLoad : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (auto& program : Program_Banks_Module::NQ4EDIT)
            program = std::make_unique<NQ4ProgClass>();
    }
    void TearDown() override
    {
        for (auto& program : Program_Banks_Module::NQ4EDIT)
            program.reset();
    }
    // The channel must index a program that SetUp created; there is no bounds check.
    NQ4ProgClass& edited(int channel) { return *Program_Banks_Module::NQ4EDIT[std::size_t(channel)]; }
    // Blocks the load must leave alone.
    void markTail(NQ4ProgClass& e)
    {
        // Short texts that are easy to tell from a real block: after a load they must be replaced,
        // after a refused load they must still be there.
        e.DAT_I = "info";
        e.DAT_VPS = "vps";
        e.DAT_ARP = "arp";
    }
    void expectTailKept(const NQ4ProgClass& e)
    {
        EXPECT_EQ(e.DAT_I, "info");
        EXPECT_EQ(e.DAT_VPS, "vps");
        EXPECT_EQ(e.DAT_ARP, "arp");
    }
    // The blocks behind the layers come with the program, so that the edited
    // program never keeps the previous program's.
    void expectTailOf(const NQ4ProgClass& e, const ObjProgramClass& p)
    {
        EXPECT_EQ(e.DAT_I, p.GET_Info());
        EXPECT_EQ(e.DAT_VPS, p.GET_VPS());
        EXPECT_EQ(e.DAT_ARP, p.GET_ARP());
    }
};

// The load writes into the edited program of the channel given, here 5, and the blocks marked
// beforehand must give way to the stored program's own.
TEST_F(ProgramLoad, LayeredProgramBringsNameCommonAndEveryLayer)
{
    const ObjProgramClass p = programOf(Refs{.layers = {LayerRefs{.chain = 3}, LayerRefs{.chain = 4}}});
    NQ4ProgClass& e = edited(5);
    markTail(e);
    p.Mod_Program_Obj(5, 123);
    EXPECT_EQ(e.ProgramName(), "Grand Piano");
    EXPECT_EQ(e.DAT_C, p.GET_Common());
    EXPECT_EQ(e.ProgramLayerNo, 2);
    EXPECT_EQ(e.LAY_X[0].MLbL, p.GET_Layer(0));
    EXPECT_EQ(e.LAY_X[1].MLbL, p.GET_Layer(1));
    expectTailOf(e, p);
    // Channel 4 is the direct neighbour, where a channel counted from 1 instead of 0 would land.
    EXPECT_TRUE(edited(4).LAY_X[0].MLbL.isEmpty()) << "another channel";
}

// The image holds two layers, yet an organ program hands over just layer 0 beside its organ block;
// the blocks behind the layers still come along.
TEST_F(ProgramLoad, OrganProgramBringsItsOrganBlockAndLayerZeroOnly)
{
    const ObjProgramClass p = programOf(Refs{.layers = {LayerRefs{}, LayerRefs{}}, .organ = true});
    // If the image were not taken as an organ program, the checks below would be testing the
    // layered path, so the test stops here.
    ASSERT_TRUE(p.DW6on());
    NQ4ProgClass& e = edited(2);
    markTail(e);
    p.Mod_Program_Obj(2, 0);
    EXPECT_EQ(e.DAT_K, p.GET_DW6());
    EXPECT_EQ(e.LAY_X[0].MLbL, p.GET_Layer(0));
    EXPECT_TRUE(e.LAY_X[1].MLbL.isEmpty());
    expectTailOf(e, p);
}

TEST_F(ProgramLoad, EmptyProgramOrChannelChangesNothing)
{
    NQ4ProgClass& e = edited(1);
    markTail(e);
    // A program without an image must not empty the edited one either, so the marked blocks stay.
    ObjProgramClass().Mod_Program_Obj(1, 0);
    EXPECT_TRUE(e.DAT_C.isEmpty());
    expectTailKept(e);
    // 16 and -1 name no edited program, and the two calls have to return without reaching into the
    // array.
    programOf(Refs{}).Mod_Program_Obj(16, 0);
    programOf(Refs{}).Mod_Program_Obj(-1, 0);
}

} // namespace
