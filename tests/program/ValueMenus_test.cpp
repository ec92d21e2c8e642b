// The layer value menus: which menu a layer parameter id opens, the other
// layers a layer can take its input or effects from, the plain lists of value
// texts and the organ value menu; each gives the chosen value or 999.
#include "program/Layer_Module_Menus.h"

#include "app/Declaration_Module.h"
#include "main/Program_Banks_Module_Edited.h"
#include "organ/DW6_Module.h"
#include "program/Layer_Module.h"
#include "program/New_ProgramModule.h"
#include "texts/NQ4_Labels_Sources.h"

#include "support/ScriptedSeams.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using Menu_Module::MenuItem;

// Channel 3 is current; its program has four layers and the Globals flag the
// test sets.
class LayerValueMenus : public ::testing::Test {
protected:
    // The order matters: program() follows the pointer for channel 3, so the program must exist
    // before its layer count is set.
    void SetUp() override
    {
        Declaration_Module::CUR_CHANNEL = 3;
        Program_Banks_Module::NQ4EDIT[3] = std::make_unique<NQ4ProgClass>();
        program().ProgramLayerNo = 4;
    }
    // Puts the shared state back for later tests, including the layer values, since the send level
    // test writes a unit into them.
    void TearDown() override
    {
        Program_Banks_Module::NQ4EDIT[3].reset();
        Declaration_Module::CUR_CHANNEL = 0;
        New_ProgramModule::PRG_LAY = {};
    }
    // Valid only while channel 3 holds a program. After a test resets that pointer it must not
    // call this again.
    NQ4ProgClass& program() { return *Program_Banks_Module::NQ4EDIT[3]; }
};

QStringList shownCaptions(const QList<MenuItem>& items)
{
    QStringList texts;
    for (const MenuItem& item : items)
        texts << item.caption;
    return texts;
}

TEST_F(LayerValueMenus, EachIdOpensItsKindOfMenu)
{
    // The expected lists are built before the cases because the cases hold references to them. The
    // two control lists depend on the argument alone, not on the program's Globals flag, so
    // changing the flag in the loop leaves them as they are.
    const QList<MenuItem> full = Layer_Module::AltControlItems(false);
    const QList<MenuItem> global = Layer_Module::AltControlItems(true);
    const QList<MenuItem> functions = Layer_Module::FunControlItems();
    const QList<MenuItem> layers = Layer_Module::OtherLayerItems(1);
    // Id 14 gets the global list whatever the flag says, while 113 follows the flag. Ids 112, 114,
    // 9 and 283 get the full list even with Globals on, and 120 and 123 get the function list with
    // either setting.
    const struct {
        int id;
        bool globals;
        const QList<MenuItem>& expected;
    } cases[] = {
        {14, false, global},  {14, true, global},  {113, true, global}, {113, false, full},
        {91, true, global},   {103, false, full},  {119, true, global}, {112, true, full},
        {114, true, full},    {9, false, full},    {283, true, full},   {137, false, full},
        {120, false, functions}, {123, true, functions},
        {301, false, layers}, {281, false, layers},
    };
    for (const auto& c : cases) {
        // The flag is set on the program before the menu is opened, since the choice between the
        // lists is made at that moment.
        program().GlobalsON = c.globals;
        AnsweringMenu menu;
        // The range passed is not theirs: none of these menus lists it.
        EXPECT_EQ(Layer_Module::PopMenuLayerPar(1, c.id, 500, 502, 10, 20), Layer_Module::NothingChosen);
        EXPECT_EQ(menu.shown, c.expected) << "id " << c.id << " globals " << c.globals;
    }
}

TEST_F(LayerValueMenus, OtherLayersMenusOfferNoneAndTheOtherLayers)
{
    // Layers are counted from zero in codes and arguments but from one in captions. The argument 2
    // is thus "Layer 3", which is left out because a layer can't be its own source; "Layer 4"
    // carries code 3.
    const QList<MenuItem> expected{
        {QStringLiteral("NONE"), 127}, {QStringLiteral("Layer 1"), 0}, {QStringLiteral("Layer 2"), 1},
        {QStringLiteral("Layer 4"), 3}};
    EXPECT_EQ(Layer_Module::OtherLayerItems(2), expected);

    // Choosing "NONE" gives 127 although the range passed is 0 to 32, so that range does not limit
    // these menus. A closed menu gives 999, which keeps it distinct from "NONE".
    const struct {
        int id;
        QStringList path;
        int chosen;
    } cases[] = {
        {301, {"NONE"}, 127}, {301, {"Layer 1"}, 0}, {301, {"Layer 2"}, 1}, {301, {"Layer 4"}, 3},
        {281, {"NONE"}, 127}, {281, {"Layer 4"}, 3}, {301, {}, 999},        {281, {}, 999},
    };
    for (const auto& c : cases) {
        AnsweringMenu menu;
        menu.path = c.path;
        EXPECT_EQ(Layer_Module::PopMenuLayerPar(2, c.id, 0, 32, 0, 0), c.chosen) << c.id << " " << c.path.join('/').toStdString();
        EXPECT_EQ(menu.shown, expected);
    }

    program().ProgramLayerNo = 1;
    EXPECT_EQ(shownCaptions(Layer_Module::OtherLayerItems(0)), QStringList{"NONE"});
    // A count byte past 32 offers no layer beyond the 32 a program can have.
    program().ProgramLayerNo = 200;
    // Layer 0 leaves out itself, so 31 of the 32 possible layers remain, and "NONE" brings the
    // list to 32.
    EXPECT_EQ(Layer_Module::OtherLayerItems(0).size(), 32);
    // Without a program the menu must still open, offering "NONE" alone. This comes last because
    // program() can't be used afterwards.
    Program_Banks_Module::NQ4EDIT[3].reset();
    EXPECT_EQ(shownCaptions(Layer_Module::OtherLayerItems(0)), QStringList{"NONE"});
}

TEST_F(LayerValueMenus, PlainListsOfferTheValuesWithATextInAscendingOrder)
{
    // Negative values are returned as they are, so -2 is a real choice and 999 alone means none. A
    // range whose first value lies above its last, such as 3 to 2, gives an empty menu.
    const struct {
        int id;
        int first;
        int last;
        QStringList shown;
        QString pick;
        int chosen;
    } cases[] = {
        // Playback has no word for 4 to 7: those values are not offered.
        {8, 0, 7, {"Normal", "Reverse", "BiDirect", "Noise"}, "Noise", 3},
        {19, -2, 2, {"-2", "-1", "0", "1", "2"}, "-2", -2},
        {19, -2, 2, {"-2", "-1", "0", "1", "2"}, "2", 2},
        {7, -1, 1, {"-1 ST", "0 ST", "1 ST"}, "", 999},
        {19, 3, 2, {}, "", 999},
        {12, 0, 2, {"All", "OFF", "Key"}, "All", 0},
    };
    for (const auto& c : cases) {
        AnsweringMenu menu;
        if (!c.pick.isEmpty())
            menu.path = {c.pick};
        EXPECT_EQ(Layer_Module::PopMenuLayerPar(0, c.id, c.first, c.last, 0, 0), c.chosen) << "id " << c.id;
        EXPECT_EQ(shownCaptions(menu.shown), c.shown) << "id " << c.id;
    }
}

TEST_F(LayerValueMenus, SendLevelListsFollowTheCurrentChannelsUnit)
{
    // Parameter 290 holds the unit for the send level 278, and 1 selects percent. It is written
    // for channel 3 and layer 1, the ones the call below reads; a lookup on another channel or
    // layer would miss it.
    New_ProgramModule::PRG_LAY[3][1][290] = 1;
    AnsweringMenu menu;
    menu.path = {"51 %"};
    EXPECT_EQ(Layer_Module::PopMenuLayerPar(1, 278, 50, 51, 0, 0), 51);
    EXPECT_EQ(shownCaptions(menu.shown), (QStringList{"50 %", "51 %"}));
}

TEST_F(LayerValueMenus, BothLfoShapeMenusListTheNamedShapes)
{
    // Builds the expected list from the label function itself, skipping shapes without a name.
    QStringList named;
    for (int shape = 0; shape <= 59; ++shape)
        if (!NQ4_Labels_Module::PEPLFOShape(shape).isEmpty())
            named << NQ4_Labels_Module::PEPLFOShape(shape);
    // At least one of the sixty shapes must lack a name, otherwise the loop below would not show
    // that the menus skip such shapes.
    ASSERT_LT(named.size(), 60);
    for (int id : {99, 104}) {
        AnsweringMenu menu;
        // The answer must be the shape's number, not its row, which can be lower when unnamed
        // shapes come before it. The range passed is 0 to 0, so finding shape 40 also shows that
        // these menus use a range of their own.
        menu.path = {NQ4_Labels_Module::PEPLFOShape(40)};
        EXPECT_EQ(Layer_Module::PopMenuLayerPar(0, id, 0, 0, 0, 0), 40) << id;
        EXPECT_EQ(shownCaptions(menu.shown), named) << id;
    }
}

TEST(OrganValueMenu, ListsTheOrganTextsOfTheFormat)
{
    AnsweringMenu menu;
    // The leading blank and the double space belong to the organ text, and the path has to match
    // the caption exactly.
    menu.path = {" DrawBar  2"};
    EXPECT_EQ(DW6_Module::PopMenuDW6Par(18, 0, 2, 0, 0), 2);
    EXPECT_EQ(shownCaptions(menu.shown), (QStringList{" None", " DrawBar  1", " DrawBar  2"}));

    // Made while the first menu still exists, and takes over the answering from it. Values -1, 0
    // and 1 appear as -2, 0 and 2 because this parameter's text shows twice the stored value.
    AnsweringMenu closed;
    EXPECT_EQ(DW6_Module::PopMenuDW6Par(3, -1, 1, 0, 0), 999);
    EXPECT_EQ(shownCaptions(closed.shown), (QStringList{"-2 ST", "0 ST", "2 ST"}));
}

} // namespace
