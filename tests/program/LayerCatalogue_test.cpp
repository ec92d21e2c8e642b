// The layer parameter catalogue (names and ranges by parameter number) and the
// grouped parameter menu built from it.
#include "program/GEN_StrLayer_Module.h"

#include "main/Program_Banks_Module_Edited.h"
#include "model/NQ4ProgClass.h"
#include "support/MenuCaptions.h"
#include "support/ScriptedSeams.h"

#include <gtest/gtest.h>

#include <set>

namespace LayerCatalogueTest {

using Menu_Module::MenuItem;
namespace Cat = GEN_StrLayer_Module;

// One catalogue row to check. An empty name with the range 0 to 0 stands for a number the
// catalogue leaves unnamed.
struct Entry {
    int number;
    const char* name;
    int min;
    int max;
};

// Works in three passes: chosen rows with their values, then the full set of named numbers, then a
// second load. Many of the chosen rows sit at the edge of a named run, such as 76 beside the
// unnamed 77 or 143 beside 144, where a table shifted by one would show.
TEST(LayerCatalogue, NamesTheTableNumbersWithTheirRangesOnceLoaded)
{
    Cat::LoadKLYRLabels();
    EXPECT_TRUE(Cat::LoadKLAYLabels_OK);
    const Entry table[] = {
        {0, "Key Map 1", 0, 999},
        {1, "Key Map 2", 0, 999},
        {2, "XPose", -128, 127},
        {6, "Stereo", 0, 1},
        {10, "Hi Velocity", 0, 7},
        {11, "Low Velocity", 0, 7},
        {34, "AMP Env Rel 3 Tm", 0, 255},
        {40, "AMP Env Rel 2 %", 0, 100},
        {57, "Env 2 Rel 3 %", -100, 100},
        {76, "Level", -96, 24},
        {77, "", 0, 0},
        {96, "LFO 1 Min Rate", -4, 184},
        {97, "LFO 1 Max Rate", 0, 184},
        {101, "LFO 2 Min Rate", -4, 184},
        {102, "LFO 2 Max Rate", 0, 184},
        {106, "", 0, 0},
        {119, "Fun. 4 Input b", 0, 998},
        {125, "Env Cnt  Decay Adjust", -43, 43},
        {126, "Env Cnt  Release Adjust", -43, 43},
        {128, "Env Cnt Attack KeyTkr", -43, 43},
        {143, "Env Cnt Impact Depth", -120, 120},
        {144, "", 0, 0},
        {228, "Pitch Hz", -100, 100},
        {229, "", 0, 0},
        {277, "Insert Chain", 0, 8100},
        {293, "Aux 2 Pre/Post", 0, 1},
        {300, "Alg ID#", 1, 2560},
        {301, "Alg Alt Input", 0, 32},
        {323, "Out Gain", -96, 48},
        {324, "", 0, 0},
        {326, "Out Pan", -64, 64},
        {327, "", 0, 0},
        {500, "", 0, 0},
    };
    for (const Entry& e : table) {
        // Qt treats a null and an empty QString as equal, so an unnamed number passes whether its
        // label was never set or was set to empty text.
        EXPECT_EQ(Cat::LR_Label[e.number], QString::fromLatin1(e.name)) << e.number;
        EXPECT_EQ(Cat::LR_Min[e.number], e.min) << e.number;
        EXPECT_EQ(Cat::LR_Max[e.number], e.max) << e.number;
    }

    // Exactly the table's runs are named, and only named numbers have a range.
    const std::pair<int, int> named[] = {{0, 76},    {79, 80},   {83, 105},  {112, 143}, {210, 228}, {277, 283},
                                         {290, 293}, {300, 301}, {320, 320}, {323, 323}, {325, 326}};
    // The runs include both ends: {79, 80} adds two numbers and {320, 320} adds one.
    std::set<int> expected;
    for (const auto& [first, last] : named)
        for (int n = first; n <= last; ++n)
            expected.insert(n);
    std::set<int> actual;
    for (int n = 0; n <= Cat::CatalogueLast; ++n) {
        if (!Cat::LR_Label[n].isEmpty())
            actual.insert(n);
        else
            EXPECT_TRUE(Cat::LR_Min[n] == 0 && Cat::LR_Max[n] == 0) << n;
    }
    EXPECT_EQ(actual, expected);
    // The runs add up to 77 + 2 + 23 + 32 + 19 + 7 + 4 + 2 + 1 + 1 + 2. The fixed total also
    // guards the list of runs above, which the comparison of the two sets takes for granted.
    EXPECT_EQ(actual.size(), 170u);

    const auto labels = Cat::LR_Label;
    const auto mins = Cat::LR_Min;
    const auto maxs = Cat::LR_Max;
    // Each test here loads the catalogue for itself, so a repeated load must give the same labels
    // and ranges.
    Cat::LoadKLYRLabels();
    EXPECT_EQ(Cat::LR_Label, labels);
    EXPECT_EQ(Cat::LR_Min, mins);
    EXPECT_EQ(Cat::LR_Max, maxs);
}

// The order inside a group is the menu's own and not that of the numbers: Insert Chain is 277, the
// lowest number under LAYER FX, yet it comes third.
TEST(LayerParameterMenu, GroupsTheOfferedParametersByPageUnderTheirNames)
{
    Cat::LoadKLYRLabels();
    const QList<MenuItem> groups = Cat::LayParItems(false);
    EXPECT_EQ(captions(groups),
              (QStringList{"KEYMAP", "LAYER", "PITCH", "AMP", "ALG", "OUTPUT", "LFO 1", "LFO 2", "ASR 1", "ASR 2",
                           "FUNCTION 1", "FUNCTION 2", "FUNCTION 3", "FUNCTION 4", "AMP ENV", "ENV 2", "ENV 3",
                           "ENV CONTROLS", "LAYER FX"}));
    EXPECT_EQ(captions(submenuOf(groups, "KEYMAP")),
              (QStringList{"XPose", "KeyTrack", "Vel Track", "Alt Method", "Timbre Shift", "Playback Mode",
                           "Alt Control"}));
    // Without a length, mid(15) runs to the end of the list, so this also fixes the group at 18
    // items, with 10 and 11 placed last.
    EXPECT_EQ(captions(submenuOf(groups, "LAYER")).mid(15),
              (QStringList{"Til Dec", "Hi Velocity", "Low Velocity"}));
    EXPECT_EQ(captions(submenuOf(groups, "AMP")).mid(0, 2), (QStringList{"Level", "Level Key Track"}));
    EXPECT_EQ(captions(submenuOf(groups, "OUTPUT")),
              (QStringList{"Pan 1", "Pan 2", "Pan Table", "Pan Mode", "Cross Fade", "XFade Sense"}));
    EXPECT_EQ(captions(submenuOf(groups, "FUNCTION 3")),
              (QStringList{"Fun. 3 Input a", "Fun. 3 Input b", "Fun. 3 Function"}));
    EXPECT_EQ(captions(submenuOf(groups, "LAYER FX")),
              (QStringList{"Layer FX Mode", "Use FX From Layer", "Insert Chain", "Aux 1 Send", "Aux 1 Mod",
                           "Aux 1 Type dB/%", "Aux 1 Pre/Post", "Aux 2 Send", "Aux 2 Mod", "Aux 2 Type dB/%",
                           "Aux 2 Pre/Post"}));

    // Every item is a catalogue parameter under its own name; every one but
    // the key maps, the stereo switch and the output stage is offered once.
    std::multiset<int> offered;
    // The multiset keeps repeats, so a parameter offered in two groups fails the final comparison,
    // where a plain set would hide it.
    for (const MenuItem& group : groups)
        for (const MenuItem& item : group.submenu) {
            offered.insert(item.code);
            EXPECT_EQ(item.caption, Cat::LR_Label[item.code]) << item.code;
            EXPECT_TRUE(item.submenu.isEmpty() && item.enabled && !item.checked) << item.code;
        }
    std::multiset<int> catalogue;
    // Six of the 170 named numbers are left out, so the menu has to offer 164 items.
    for (int n = 0; n <= Cat::CatalogueLast; ++n)
        if (!Cat::LR_Label[n].isEmpty() && n != 0 && n != 1 && n != 6 && n != 323 && n != 325 && n != 326)
            catalogue.insert(n);
    EXPECT_EQ(offered, catalogue);
}

TEST(LayerParameterMenu, ProgramWideGlobalsReplaceTheSecondAsrAndLfoByProgramGlb)
{
    Cat::LoadKLYRLabels();
    const QList<MenuItem> perLayer = Cat::LayParItems(false);
    const QList<MenuItem> globals = Cat::LayParItems(true);
    EXPECT_EQ(captions(submenuOf(perLayer, "ASR 2")),
              (QStringList{"ASR 2 Trigger", "ASR 2 Mode", "ASR 2 Delay", "ASR 2 Attack", "ASR 2 Release"}));
    EXPECT_EQ(captions(submenuOf(perLayer, "LFO 2")),
              (QStringList{"LFO 2 Min Rate", "LFO 2 Max Rate", "LFO 2 Rate Control", "LFO 2 Shape", "LFO 2 Phase"}));
    // The loop below indexes both lists with g, so a difference in length has to stop the test
    // here.
    ASSERT_EQ(perLayer.size(), globals.size());
    for (int g = 0; g < perLayer.size(); ++g) {
        const QString group = perLayer[g].caption;
        if (group == "ASR 2" || group == "LFO 2")
            EXPECT_EQ(captions(globals[g].submenu), QStringList{"Program GLB"}) << group.toStdString();
        else
            EXPECT_EQ(globals[g], perLayer[g]) << group.toStdString();
    }
}

// The program must exist before the menu is opened, because its GlobalsON flag decides which of
// the two menus appears. The result is -1 for a closed menu and for Program GLB, a value no
// catalogue number can take since they start at 0.
TEST(LayerParameterMenu, GivesTheChosenNumberForTheChannelsProgramAndMinusOneOtherwise)
{
    Cat::LoadKLYRLabels();
    Program_Banks_Module::NQ4EDIT[4] = std::make_unique<NQ4ProgClass>();
    struct Case {
        bool globalsOn;
        QStringList path; // empty: the menu is closed
        // Has no effect on the result: rows 0 and 3 both give 10 for Hi Velocity.
        int row;
        int expected;
    };
    const Case cases[] = {
        {false, {"LAYER", "Hi Velocity"}, 0, 10},
        {false, {"LAYER", "Hi Velocity"}, 3, 10},
        {false, {"ALG", "Alg ID#"}, 0, 300},
        {false, {"LAYER FX", "Insert Chain"}, 2, 277},
        {false, {"LFO 2", "LFO 2 Phase"}, 0, 105},
        {true, {"LFO 2", "Program GLB"}, 0, -1},
        {true, {"ASR 2", "Program GLB"}, 1, -1},
        {true, {"ASR 1", "ASR 1 Release"}, 0, 90},
        {false, {}, 0, -1},
    };
    for (const Case& c : cases) {
        Program_Banks_Module::NQ4EDIT[4]->GlobalsON = c.globalsOn;
        // A new menu for each case, with its path set before the call, keeps the recorded position
        // and items from carrying over from the case before.
        AnsweringMenu menu;
        menu.path = c.path;
        EXPECT_EQ(Cat::PopLayParNo(4, c.row, 120, 340), c.expected) << c.path.join('/').toStdString();
        EXPECT_EQ(menu.at, QPoint(120, 340));
        EXPECT_EQ(menu.shown, Cat::LayParItems(c.globalsOn));
    }
    // NQ4EDIT is shared by the whole test program, so the slot is emptied again.
    Program_Banks_Module::NQ4EDIT[4].reset();
}

} // namespace LayerCatalogueTest
