// The front end's effects chain chooser: the choice it records with its
// title, the rack it lays out and the chain map's rows, and the tree's way
// into it from the armed parameter control.
#include "app/Declaration_Module.h"
#include "effects/FXWindows.h"
#include "program/New_ProgramModule.h"
#include "speech_front_end/QIVFXClass.h"
#include "speech_front_end/QivClass.h"

#include <gtest/gtest.h>

namespace {

using FXWindows::UnitPlace;

// One chooser serves the whole table, so what a row leaves behind meets the next row. The slot
// numbers are module-wide, apart from the layer, which the chooser keeps in itself as C_Layer.
TEST(QIVFXClassTest, ARecordedChoiceKeepsItsSlotAndTitle)
{
    // Channel and layer are counted from zero, while the title counts from one: {504, 5, 11, 2}
    // reads "Layer: 12" and {503, 3, 0, 0} reads "Program Chn: 4". The title of kind 504 names the
    // layer and leaves the channel out.
    const struct {
        int kind, channel, layer, chain;
        const char* title;
    } cases[] = {
        {504, 0, 0, 7, "Layer: 1  Select FX Chain for Insert"},
        {504, 5, 11, 2, "Layer: 12  Select FX Chain for Insert"},
        {503, 3, 0, 0, "Program Chn: 4  Select FX Chain for Insert"},
        {501, 15, 0, 32, "Program Chn: 16  Select FX Chain for Aux 1"},
        {502, 9, 0, 1, "Program Chn: 10  Select FX Chain for Aux 2"},
        {601, 6, 0, 4, "Multi AUX 1 Override"},
        {602, 0, 0, 5, "Multi AUX 2 Override"},
        {701, 2, 0, 6, "Master AUX 1 Override"},
        {702, 0, 0, 8, "Master AUX 2 Override"},
        // Kinds the chooser has no slot for still record the choice.
        {505, 1, 2, 3, ""},
        {34, 0, 0, 9, ""},
        {0, 4, 0, 1, ""},
    };
    QIVFXClass chooser;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        // The last three kinds expect an empty title, which holds only if the call overwrites this
        // text.
        chooser.FXSelectTitle = "left from before";
        chooser.ShowFXSelect(c.kind, c.channel, c.layer, c.chain);
        EXPECT_EQ(chooser.FXSelectTitle, QString(c.title));
        EXPECT_EQ(Declaration_Module::Cur_LayerPlus, c.kind);
        EXPECT_EQ(Declaration_Module::Cur_FXChannel, c.channel);
        EXPECT_EQ(Declaration_Module::Cur_FXChain, c.chain);
        EXPECT_EQ(chooser.C_Layer, c.layer);
    }
}

TEST(QIVFXClassTest, OrganizeChainStacksTheExistingBoxesAndParksTheRest)
{
    // No box count is -1, so the later 3 can only come from the call through the slot.
    int laidOut = -1;
    int owner = 0;
    // The function writes to a local variable, so the slot has to be given up before the test
    // ends; the address of owner is the key for that.
    FXWindows::ChainWindow.install(&owner, {.OrganizeChain = [&laidOut](int boxes) { laidOut = boxes; }});

    QIVFXClass chooser;
    chooser.mTopone = 4;
    chooser.OrganizeChain(3);
    std::array<UnitPlace, FXWindows::RackUnits> expected;
    // A parked box stands above the rack at 100 * box - 2000, a shown one at 68 plus 103 for each
    // place down: 68, 171, 274.
    for (int box = 0; box < FXWindows::RackUnits; ++box)
        expected[std::size_t(box)] = {false, 100 * box - 2000};
    expected[0] = {true, 68};
    expected[1] = {true, 171};
    expected[2] = {true, 274};
    EXPECT_EQ(chooser.Boxes, expected);
    // Worked numbers for the parking rule: 300 - 2000 and 1500 - 2000.
    EXPECT_EQ(chooser.Boxes[3].top, -1700);
    EXPECT_EQ(chooser.Boxes[15].top, -500);
    EXPECT_EQ(chooser.mTopone, 0);
    EXPECT_EQ(chooser.NoOfFX, 3);
    EXPECT_EQ(laidOut, 3) << "the open chain window lays out its own rack";
    EXPECT_FALSE(chooser.VChainMapBox) << "no chain map list is attached";
    FXWindows::ChainWindow.remove(&owner);

    // Seven boxes from box 2: boxes 2 to 6 shown, the rest parked; a first
    // box past 11 rearranges but keeps the recorded first box.
    chooser.OrganizeChain(7);
    // The first shown box takes the top place whatever its number: box 2 stands at 68 and box 6 at
    // 68 + 103 * 4 = 480.
    chooser.ManageBoxes(2);
    for (int box = 0; box < FXWindows::RackUnits; ++box) {
        const bool shown = box >= 2 && box <= 6;
        EXPECT_EQ(chooser.Boxes[std::size_t(box)],
                  (UnitPlace{shown, shown ? 68 + 103 * (box - 2) : 100 * box - 2000}))
            << box;
    }
    EXPECT_EQ(chooser.mTopone, 2);
    // Organizing anew puts the recorded first box back from 2 to 0, so the 0 checked below shows
    // that 13 was not recorded.
    chooser.OrganizeChain(16);
    chooser.ManageBoxes(13);
    EXPECT_EQ(chooser.Boxes[13], (UnitPlace{true, 68}));
    EXPECT_EQ(chooser.Boxes[15], (UnitPlace{true, 274}));
    EXPECT_EQ(chooser.mTopone, 0);

    // With a chain map attached: its rows follow the boxes.
    chooser.VChainMapBox = QStringList{"a", "b"};
    // Row 4 lies past the two rows there are, so rows 2 and 3 are filled in empty. The caption
    // counts from one and ends in a space.
    chooser.ChainMapSetCaption(4);
    EXPECT_EQ(*chooser.VChainMapBox, QStringList({"a", "b", "", "", "5 "}));
    chooser.DrawChain(2);
    EXPECT_EQ(*chooser.VChainMapBox, QStringList({"1 ", "2 "}));
    chooser.DrawChain(0);
    EXPECT_TRUE(chooser.VChainMapBox->isEmpty());
    EXPECT_EQ(chooser.NoOfFX, 0);
}

TEST(QIVFXClassTest, EditFXChainOpensTheChooserForTheChannelsChainControls)
{
    New_ProgramModule::Initialize_QVSCOM();
    Declaration_Module::CUR_CHANNEL = 6;
    // Four different values, so that a chain read from a neighbouring control would show.
    New_ProgramModule::PRG_COM[6][84] = 11;
    New_ProgramModule::PRG_COM[6][96] = 22;
    New_ProgramModule::PRG_COM[6][108] = 33;
    New_ProgramModule::PRG_COM[6][85] = 44;

    QivClass tree;
    New_ProgramModule::QVSACT = nullptr;
    EXPECT_FALSE(tree.EDIT_FXCHAIN());
    EXPECT_FALSE(tree.VFX) << "nothing made without an armed control";

    const struct {
        int control;
        bool opens;
        int kind, chain;
        const char* title;
    } cases[] = {
        {84, true, 503, 11, "Program Chn: 7  Select FX Chain for Insert"},
        {96, true, 501, 22, "Program Chn: 7  Select FX Chain for Aux 1"},
        {108, true, 502, 33, "Program Chn: 7  Select FX Chain for Aux 2"},
        {85, false, 0, 0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.control);
        // Cleared for each row: the refused control 85 expects zeros, which proves that its 44 was
        // not taken for a chain.
        Declaration_Module::Cur_LayerPlus = 0;
        Declaration_Module::Cur_FXChain = 0;
        New_ProgramModule::QVSACT = New_ProgramModule::CommonEntry(c.control);
        ASSERT_NE(New_ProgramModule::QVSACT, nullptr);
        EXPECT_EQ(tree.EDIT_FXCHAIN(), c.opens);
        ASSERT_TRUE(tree.VFX);
        EXPECT_EQ(Declaration_Module::Cur_LayerPlus, c.kind);
        EXPECT_EQ(Declaration_Module::Cur_FXChain, c.chain);
        // Checked for an accepted control only, as the chooser outlives the row and these values
        // are not cleared in between.
        if (c.opens) {
            EXPECT_EQ(Declaration_Module::Cur_FXChannel, 6);
            EXPECT_EQ(tree.VFX->C_Layer, 0);
            EXPECT_EQ(tree.VFX->FXSelectTitle, QString(c.title));
        }
    }
    // The armed control is module-wide and would still be armed for the next test.
    New_ProgramModule::QVSACT = nullptr;
}

} // namespace
