// A stored program's VP list: its entries and counts, the short and long
// descriptions of every row from the program's INFO entries and its chains'
// FX info entries, and the lookups and developer checks that read them.
#include "app/Declaration_Module.h"
#include "app/Declaration_Module_Objects.h"
#include "model/NQ4Class.h"
#include "program/VP_Module.h"

#include "model/FXChainFixture.h"
#include "model/ProgramImageFixture.h"

#include <gtest/gtest.h>

namespace {

namespace F = ProgramImageFixture;

// A stored program of the INFO records and VP entries (subsystem, control
// id, value, controller), playing through the given insert, aux 1 and aux 2
// chains.
ObjProgramClass programOf(const std::vector<F::InfoRecord>& info, const std::vector<std::array<int, 4>>& entries,
                          int insert = 0, int aux1 = 0, int aux2 = 0)
{
    // The image goes in first and the three chain ids are then set on the loaded program; the list
    // reads them back as IDP_Ins, IDP_Aux1 and IDP_Aux2.
    ObjProgramClass program;
    program.CopyFrom(F::imageWith(info, entries));
    program.PAR_SET_Common(84, insert);
    program.PAR_SET_Common(96, aux1);
    program.PAR_SET_Common(108, aux2);
    return program;
}

// Each test gets a new program and an empty list, but the chains and decoded tables are globals,
// so SetUp fills and TearDown clears them. The members are built before SetUp runs, so program is
// made before the chains are in place.
class ProgramVPList : public ::testing::Test {
protected:
    void SetUp() override
    {
        Declaration_Module::NQ4OBJ = std::make_unique<NQ4Class>();
        auto& chains = Declaration_Module::NQ4OBJ->FXXChain;
        // The two chains differ in version (7 and 8) and in entry count (1 and 2), so insert and
        // aux 1 figures that were swapped would show.
        chains[12].CopyFrom(FXChainFixture::Chain().info(7, {{5, 1, "Ins five"}}).image());
        chains[13].CopyFrom(FXChainFixture::Chain().info(8, {{3, 1, "Aux three"}, {8, 2, "Aux eight"}}).image());
        // Too short to carry info entries.
        chains[14].CopyFrom(FXChainFixture::Chain().info(9, {{6, 1, "Short"}}).image().left(199));
    }
    void TearDown() override
    {
        Declaration_Module::NQ4OBJ.reset();
        Declaration_Module::CUR_CHANNEL = 0;
        VP_Module::INFOVP[0] = VPTClass();
    }

    // The rows take controls 5, 3, 8, 6 and 3. Control 5 has two INFO entries and 8 is known to
    // the aux 1 chain alone. Control 6 is named just in the short chain, and 3 comes under two
    // subsystems.
    const ObjProgramClass program
        = programOf({{5, 1, "Five a"}, {3, 0, "Three"}, {5, 2, "Five b"}},
                    {{4, 5, 10, 7}, {2, 3, 20, 9}, {2, 8, 30, 7}, {1, 6, 0, 255}, {4, 3, 127, 255}}, 12, 13, 14);
    PVP_Class list;
};

TEST_F(ProgramVPList, RowsAreDescribedFromTheProgramAndItsChains)
{
    // 77 is neither zero nor a count or version of a chain here, so leaving the fields alone can
    // be told from clearing them.
    list.Version_FX_aux2 = list.Item_Count_FX_aux2 = 77;
    list.Set_Program(&program);
    EXPECT_EQ((std::vector<int>{list.MostCount, list.Item_Count_IP, list.Version_IP, list.Item_Count_VP, list.Version_VP,
                                list.IDP_Ins, list.IDP_Aux1, list.IDP_Aux2}),
              (std::vector<int>{5, 3, 0x0102, 5, 3, 12, 13, 14}));
    EXPECT_EQ((std::vector<int>{list.Item_Count_FX_ins, list.Version_FX_ins, list.Item_Count_FX_aux1,
                                list.Version_FX_aux1, list.Item_Count_FX_aux2, list.Version_FX_aux2}),
              (std::vector<int>{1, 7, 2, 8, 77, 77}))
        << "a chain too short for info entries leaves its count and version";
    EXPECT_EQ((std::vector<int>{list.vp_subsystem[4], list.vp_control_id[4], list.vp_value[4], list.vp_MidiCC[4]}),
              (std::vector<int>{4, 3, 127, 255}));

    const QStringList shortTexts(list.vp_DescriptionSh.begin(), list.vp_DescriptionSh.begin() + 5);
    const QStringList longTexts(list.vp_DescriptionLg.begin(), list.vp_DescriptionLg.begin() + 5);
    // A chain's text goes before the program's own, and the subsystem picks the chain. Row 1
    // (subsystem 2) finds control 3 in aux 1, while row 4 (subsystem 4, the insert) finds no
    // control 3 there and falls back to the INFO text.
    EXPECT_EQ(shortTexts, (QStringList{"Ins five", "Aux three", "Aux eight", "", "Three"}));
    // The long text joins the program's entries in their order, then the chain's. It does not
    // depend on the subsystem, so rows 1 and 4 read the same.
    EXPECT_EQ(longTexts, (QStringList{"Five a + Five b + Ins five", "Three + Aux three", "Aux eight", "",
                                      "Three + Aux three"}));

    // Controller 7 is on rows 0 and 2, and the first row answers. Controller 50 is on no row and
    // gives an empty text.
    EXPECT_EQ((QStringList{list.VP_DestinationSh(7), list.VP_DestinationLG(7), list.VP_DestinationSh(9),
                           list.VP_DestinationSh(50)}),
              (QStringList{"Ins five", "Five a + Five b + Ins five", "Aux three", ""}));

    // No program changes nothing.
    list.Set_Program(nullptr);
    EXPECT_EQ(list.MostCount, 5);
    EXPECT_EQ(list.vp_DescriptionSh[0], "Ins five");
}

TEST_F(ProgramVPList, RowsBeyondTheVpEntriesKeepTheEarlierProgramsControls)
{
    list.Set_Program(&program);
    // Controls 6 and 9 match no kept row, and the chain ids stay 0, a chain SetUp does not fill,
    // so just row 1 can find a text.
    const ObjProgramClass infoOnly = programOf({{3, 0, "Three"}, {6, 0, "Six"}, {9, 0, "Nine"}}, {});
    list.Set_Program(&infoOnly);
    EXPECT_EQ(list.MostCount, 3);
    EXPECT_EQ((QStringList{list.vp_DescriptionSh[0], list.vp_DescriptionSh[1], list.vp_DescriptionSh[2]}),
              (QStringList{"", "Three", ""}))
        << "rows 0 to 2 still carry control ids 5, 3 and 8";
}

TEST_F(ProgramVPList, TheDeveloperChecksAgreeWithTheDecodedTable)
{
    // The current channel's table decodes the same program and chains.
    Declaration_Module::CUR_CHANNEL = 0;
    VPTClass& table = VP_Module::INFOVP[0];
    EXPECT_EQ(list.Compare(12), "OK 12") << "an empty list agrees";
    table.Decode_IP(program.GET_Info());
    table.Decode_VP(program.GET_VPS());
    table.Decode_FX_INS(Declaration_Module::NQ4OBJ->FXXChain[12].GET_INFO());
    table.Decode_FX_AUX1(Declaration_Module::NQ4OBJ->FXXChain[13].GET_INFO());

    // Set_Program is not called in this test: the rows that the later Compare calls check come
    // from this call.
    const QList<QStringList> rows = list.Debug(&program);
    ASSERT_EQ(rows.size(), 5);
    // The row number counts from 1, and the last two columns are the controller and the value of
    // the first VP entry.
    EXPECT_EQ(rows[0], (QStringList{"1", "5", "Ins five", "", "Prg Insert", "7", "10"}));
    EXPECT_EQ(rows[4].first(), "5");
    EXPECT_EQ(list.Compare(12), "OK 12");
    table.ip_String[1] = " THREE ";
    EXPECT_EQ(list.Compare(12), "OK 12") << "blanks at the ends and letter case aside";
    // The altered INFO text above stays in place, so this one aux 1 text alone turns the answer to
    // BAD.
    table.fx_aux1_String[1] = "Other";
    EXPECT_EQ(list.Compare(12), "BAD  12 2");
}

} // namespace
