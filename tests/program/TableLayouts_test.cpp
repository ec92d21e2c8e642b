/*
 * Builds the three parameter tables, switches them between the standard and the organ layout, and
 * compares the entries with known texts. The tables and the two layout flags are shared by the
 * whole program, so the fixture builds the tables before each test and empties them afterwards. A
 * fresh build leaves the standard layout in force. From there the tests check when a switch takes
 * effect, what the organ layout redefines, and whether switching back restores the standard
 * entries.
 */
#include "program/New_ProgramModule.h"
#include "program/New_ProgramModule_Layouts.h"

#include "TableEntryText.h"

#include <gtest/gtest.h>

namespace {

using namespace New_ProgramModule;

class TableLayouts : public ::testing::Test {
protected:
    // Construction does the building, so a test body starts with three full tables and the
    // standard layout in force. The tests rely on that: the first one expects a standard switch
    // right after this to do nothing.
    TableLayouts()
    {
        Initialize_QVSCOM();
        Initialize_QVSLAY();
        Initialize_QVSDW6();
    }
    // Emptying the tables keeps entries that a test marked or switched from reaching the next one.
    ~TableLayouts() override
    {
        QVSCOM.clear();
        QVSLAY.clear();
        QVSDW6.clear();
    }
};

std::vector<int> groupsOf(const std::vector<QvSVirPRGCont>& table, std::initializer_list<int> ids)
{
    // Groups come back in the order of the ids asked for, so an expected list can be written side
    // by side with its id list. An id outside the table makes at() throw, which fails the test
    // instead of reading past the end.
    std::vector<int> out;
    for (int id : ids)
        out.push_back(table.at(std::size_t(id)).Group);
    return out;
}

TEST_F(TableLayouts, ASwitchRunsOnlyWhenTheOtherLayoutIsInForce)
{
    // A mark on an entry that both switches define survives a switch to the
    // layout already in force.
    QVSLAY[218].caption = QStringLiteral("mark");
    Initialize_QVSLAY_STD();
    EXPECT_EQ(QVSLAY[218].caption, QStringLiteral("mark"));

    // This switch does take effect, so entry 218 is defined again and its built caption replaces
    // the mark. The two flags change places at the same time: exactly one is set after each switch
    // here.
    Initialize_QVSLAY_DW6();
    EXPECT_EQ(QVSLAY[218].caption, QStringLiteral("Coarse"));
    EXPECT_FALSE(Initialize_QVSLAY_STD_OK);
    EXPECT_TRUE(Initialize_QVSLAY_DW6_OK);
    QVSLAY[218].caption = QStringLiteral("mark");
    Initialize_QVSLAY_DW6();
    EXPECT_EQ(QVSLAY[218].caption, QStringLiteral("mark"));

    Initialize_QVSLAY_STD();
    EXPECT_EQ(QVSLAY[218].caption, QStringLiteral("Coarse"));
    EXPECT_TRUE(Initialize_QVSLAY_STD_OK);
    EXPECT_FALSE(Initialize_QVSLAY_DW6_OK);
}

TEST_F(TableLayouts, ASwitchBeforeTheTablesAreBuiltChangesNothing)
{
    // One empty table is enough to make the switch refuse, although the other two are still built.
    // Entry 218 shows that nothing was half done: its group stays 365, where a completed organ
    // switch gives 252.
    QVSDW6.clear();
    Initialize_QVSLAY_DW6();
    EXPECT_TRUE(Initialize_QVSLAY_STD_OK);
    EXPECT_FALSE(Initialize_QVSLAY_DW6_OK);
    EXPECT_EQ(QVSLAY[218].Group, 365);
}

TEST_F(TableLayouts, TheOrganLayoutRedefinesTheSharedEntriesForTheOrganPage)
{
    // Taken before the switch, because the end of the test compares the layer table with this
    // state to find entries that should not have moved.
    const auto layerBefore = EntryTexts(QVSLAY);
    Initialize_QVSLAY_DW6();

    // Each case names a table by reference and is read only in the loop below, after the switch.
    // EntryText puts an entry's caption, range, group, place and drawing settings in one string,
    // so a single comparison covers them all and a failure shows which part differs.
    const struct {
        const std::vector<QvSVirPRGCont>& table;
        int id;
        std::string text;
    } cases[] = {
        {QVSLAY, 76, "76 \"Level\" fam 709 -96..24 dom 0 par 0 grp 113 at 16,60 60x183 shown back 0 kind 4 lab 50 "
                     "align 0 bevel cap slider 0 knob 0 mixp 0"},
        {QVSLAY, 0, "0 \"Upper Tonewheel Keymap\" fam 709 0..999 dom 0 par 0 grp 254 at 16,31 307x24 shown back 0 "
                    "kind 0 lab 170 align 1 cap slider 0 knob 0 mixp 0"},
        {QVSLAY, 2, "2 \"Upper XPose\" fam 709 -168..87 dom 0 par 0 grp 254 at 120,110 270x24 shown back 0 kind 2 "
                    "lab 50 align 1 bevel cap slider 140 knob 0 mixp 0"},
        {QVSLAY, 210, "210 \"Key Track\" fam 709 -100..100 dom 0 par 0 grp 252 at 308,174 74x78 shown back 2 kind 3 "
                      "lab 90 align 0 cap slider 0 knob 0 mixp 0"},
        {QVSLAY, 218, "218 \"Coarse\" fam 709 -128..127 dom 0 par 0 grp 252 at 80,30 74x78 shown back 2 kind 3 "
                      "lab 90 align 0 cap slider 0 knob 0 mixp 0"},
        {QVSLAY, 228, "228 \"Hz\" fam 709 -100..100 dom 0 par 0 grp 252 at 232,30 74x78 shown back 2 kind 3 lab 90 "
                      "align 0 cap slider 0 knob 0 mixp 0"},
        {QVSCOM, 55, "55 \"Out Gain\" fam 701 -96..24 dom 0 par 0 grp 113 at 104,60 60x80 shown back 2 kind 3 lab 40 "
                     "align 1 cap slider 0 knob 1 mixp 0"},
        {QVSCOM, 57, "57 \"OutPan Mode\" fam 701 0..1 dom 0 par 0 grp 113 at 116,150 106x35 shown back 0 kind 0 "
                     "lab 100 align 0 cap slider 0 knob 0 mixp 0"},
        {QVSCOM, 58, "58 \"Out Pan\" fam 701 -64..64 dom 0 par 0 grp 113 at 164,60 60x80 shown back 2 kind 3 lab 40 "
                     "align 1 cap slider 0 knob 2 mixp 0"},
        {QVSCOM, 37, "37 \"Bend Range Up\" fam 701 -123..123 dom 1 par 0 grp 111 at 220,147 160x17 shown back 0 "
                     "kind 5 lab 70 align 1 bevel cap slider 0 knob 0 mixp 0"},
        {QVSCOM, 100, "100 \"Globals\" fam 701 0..1 dom 1 par 0 grp 101 at 185,8 75x17 shown back 0 kind 1 lab 120 "
                      "align 1 cap slider 0 knob 0 mixp 0"},
        {QVSDW6, 3, "3 \"Num of Tone Wheels\" fam 707 24..91 dom 0 par 0 grp 254 at -1570,62 170x24 shown back 0 "
                    "kind 5 lab 60 align 1 bevel cap slider 0 knob 1 mixp 0"},
        {QVSDW6, 85, "85 \"Lower XPose\" fam 707 -128..127 dom 0 par 10 grp 254 at 120,88 270x24 shown back 0 kind 2 "
                     "lab 50 align 1 bevel cap slider 140 knob 1 mixp 0"},
        {QVSDW6, 25, "25 \"Upper Vol\" fam 707 -96..24 dom 0 par 8 grp 254 at 21,61 60x80 shown back 2 kind 3 lab 60 "
                     "align 1 cap slider 0 knob 1 mixp 0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(EntryText(c.table.at(std::size_t(c.id))), c.text) << "id " << c.id;

    // Parentheses matter here: they make fourteen copies of 121, one for each id, while braces
    // would make a list of the two numbers 14 and 121.
    EXPECT_EQ(groupsOf(QVSCOM, {83, 84, 86, 87, 90, 91, 95, 96, 107, 108, 176, 177, 186, 187}),
              std::vector<int>(14, 121));
    EXPECT_EQ(groupsOf(QVSCOM, {71, 75, 67, 68, 69, 77, 78, 79, 61, 62, 63, 64, 65}),
              (std::vector<int>{123, 123, 119, 119, 119, 119, 119, 119, 115, 115, 116, 116, 116}));
    EXPECT_EQ(groupsOf(QVSLAY, {112, 123, 86, 87, 91, 92, 88, 90, 93, 95, 96, 100, 101, 105}),
              (std::vector<int>{349, 349, 311, 311, 311, 311, 313, 313, 315, 315, 357, 357, 361, 361}));

    // The layer page's key map and layer settings other than those above are
    // left as they were.
    const auto layerAfter = EntryTexts(QVSLAY);
    // Collects the full text of each entry that moved, so a failure names the entry and its new
    // definition. Ids 0 and 2 are skipped because the cases above expect the organ layout to
    // redefine them.
    std::vector<std::string> changed;
    for (int id : {1, 3, 4, 5, 6, 7, 8, 9})
        if (layerBefore[std::size_t(id)] != layerAfter[std::size_t(id)])
            changed.push_back(layerAfter[std::size_t(id)]);
    for (int id = 12; id <= 27; ++id)
        if (layerBefore[std::size_t(id)] != layerAfter[std::size_t(id)])
            changed.push_back(layerAfter[std::size_t(id)]);
    EXPECT_EQ(changed, std::vector<std::string>{});
}

TEST_F(TableLayouts, OrganThenStandardRestoresEveryStandardDefinitionAndGroup)
{
    // The three baselines are taken once, before the first organ switch. Both rounds compare with
    // them, so a small drift that builds up from round to round would show as well.
    const auto common = EntryTexts(QVSCOM);
    const auto layer = EntryTexts(QVSLAY);
    const auto organ = EntryTexts(QVSDW6);

    // Twice, so that the second round trip starts from a table that has
    // already been in the organ layout.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        // The organ switch has to come first. The standard layout is already in force at the start
        // of each round, and a standard switch would then do nothing.
        Initialize_QVSLAY_DW6();
        Initialize_QVSLAY_STD();
        EXPECT_EQ(EntryDifferences(common, EntryTexts(QVSCOM)), std::vector<std::string>{});
        EXPECT_EQ(EntryDifferences(layer, EntryTexts(QVSLAY)), std::vector<std::string>{});
        // The organ table keeps its tone-wheel entries once defined; nothing
        // else of it changes.
        std::vector<std::string> organChanged;
        // Changed ids are gathered here as text, since some differences are expected. The baseline
        // predates the first organ switch, so the same five ids must turn up in the second round
        // too. Indexing both lists by one id relies on the switches leaving the table's size
        // alone.
        const auto after = EntryTexts(QVSDW6);
        for (std::size_t id = 0; id < after.size(); ++id)
            if (organ[id] != after[id])
                organChanged.push_back(std::to_string(id));
        EXPECT_EQ(organChanged, (std::vector<std::string>{"3", "13", "23", "25", "85"}));
    }
}

TEST_F(TableLayouts, StartUpLeavesTheLayerPagesPedalSwitchesInTheirLayerPageDefinition)
{
    // No switch is called before this check, so it pins what building the tables in the fixture's
    // order leaves behind.
    EXPECT_EQ(EntryText(QVSLAY[22]), "22 \"Sus Pedal\" fam 709 0..1 dom 0 par 0 grp 323 at 380,60 84x16 shown back 0 "
                                     "kind 1 lab 120 align 1 cap slider 0 knob 0 mixp 0");
    EXPECT_TRUE(Initialize_QVSLAY_STD_OK);
    EXPECT_FALSE(Initialize_QVSLAY_DW6_OK);
}

} // namespace
