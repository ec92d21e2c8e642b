/*
 * Checks the organ entry table as start-up leaves it, before the organ-mode layout is taken. The
 * fixture builds the three global entry tables for each test and empties them afterwards, so no
 * test sees another's entries. The tests go from coarse to fine: which ids have an entry, what
 * chosen entries hold, and which ids are still blank. Entries are compared as one-line texts and
 * as id lists, so a failure prints what differs.
 */
#include "program/New_ProgramModule.h"
#include "program/New_ProgramModule_Limits.h"

#include "TableEntryText.h"

#include <gtest/gtest.h>

namespace {

using namespace New_ProgramModule;

class OrganTable : public ::testing::Test {
protected:
    // Leaves out Initialize_QVSLAY_DW6 on purpose of the tests below, which expect the tone-wheel
    // entries to be blank.
    OrganTable()
    {
        PRG_DW6_MAX_8 = filledChannelLimits();
        Initialize_QVSCOM();
        Initialize_QVSLAY();
        Initialize_QVSDW6();
    }
    ~OrganTable() override
    {
        QVSCOM.clear();
        QVSLAY.clear();
        QVSDW6.clear();
    }
};

TEST_F(OrganTable, HoldsKnobControlsAtZeroToHundredAndSeedsTheDrawbarLimit)
{
    // Collects the failing ids, so one comparison reports them together instead of stopping at the
    // first.
    std::vector<int> wrong;
    // Runs past both ends of 0 to 100, because OrganEntry must give null outside that range.
    for (int id = -1; id <= 301; ++id) {
        const QvSVirPRGCont* e = OrganEntry(id);
        const bool expected = id >= 0 && id <= 100;
        // The null check comes before KnobType is read, so a missing entry is recorded and not
        // dereferenced.
        if ((e != nullptr) != expected || (e && e->KnobType != 1))
            wrong.push_back(id);
    }
    EXPECT_EQ(wrong, std::vector<int>{});
    for (int limit : PRG_DW6_MAX_8)
        EXPECT_EQ(limit, 8);
}

TEST_F(OrganTable, EntriesHaveTheirDefinitions)
{
    const struct {
        int id;
        // Written out in full rather than put together from fields, so the text form itself is
        // checked along with the values.
        std::string text;
    } cases[] = {
        {28, "28 \"Gain\" fam 707 -120..120 dom 0 par 1 grp 255 at 35,30 60x80 shown back 2 kind 3 lab 60 align 1 cap "
             "slider 0 knob 1 mixp 0"},
        {65, "65 \"Width\" fam 707 -64..64 dom 0 par 3 grp 255 at 535,78 60x80 shown back 2 kind 3 lab 60 align 1 cap "
             "slider 0 knob 1 mixp 0"},
        {72, "72 \"\" fam 707 0..8 dom 0 par 25 grp 250 at 176,29 40x164 shown back 0 kind 77 lab 30 align 0 bevel "
             "cap slider 0 knob 1 mixp 0"},
        {80, "80 \"\" fam 707 0..8 dom 0 par 25 grp 250 at 608,29 40x164 shown back 0 kind 77 lab 30 align 0 bevel "
             "cap slider 0 knob 1 mixp 0"},
        // The knobs under the drawbars are stored and shown, not sent, while
        // dragged.
        {22, "22 \"\" fam 707 -12..127 dom 0 par 10 grp 250 at 602,193 50x80 shown back 2 kind 3 lab 48 align 1 cap "
             "slider 0 knob 1 mixp 0 nosend"},
        {7, "7 \"Mode\" fam 707 0..1 dom 0 par 22 grp 250 at -413,38 65x33 hidden back 0 kind 0 lab 65 align 0 cap "
            "slider 0 knob 1 mixp 0"},
        {8, "8 \"Steps\" fam 707 0..1 dom 0 par 23 grp 250 at 33,38 65x33 shown back 0 kind 0 lab 65 align 0 cap "
            "slider 0 knob 1 mixp 0"},
        {67, "67 \"Leak Mode\" fam 707 0..5 dom 0 par 5 grp 251 at 1100,60 135x24 shown back 0 kind 0 lab 60 align 1 "
             "cap slider 0 knob 1 mixp 0"},
        {69, "69 \"Vib Chor Control\" fam 707 0..1 dom 0 par 0 grp 251 at 410,60 120x24 shown back 0 kind 1 lab 120 "
             "align 1 cap slider 0 knob 1 mixp 0"},
        {9, "9 \"Key Click   On/Off\" fam 707 0..1 dom 0 par 26 grp 253 at 630,56 120x24 shown back 0 kind 1 lab 120 "
            "align 1 cap slider 0 knob 1 mixp 0"},
        {40, "40 \"Pitch\" fam 707 1..120 dom 0 par 0 grp 253 at 870,172 78x78 shown back 2 kind 3 lab 50 align 0 cap "
             "slider 0 knob 1 mixp 0"},
        {81, "81 \"Note Attack\" fam 707 0..2 dom 0 par 21 grp 253 at 630,275 150x24 shown back 0 kind 0 lab 70 "
             "align 1 bevel cap slider 0 knob 1 mixp 0"},
        {48, "48 \"Low Harm\" fam 707 1..9 dom 0 par 18 grp 253 at 28,233 152x24 shown back 0 kind 0 lab 90 align 1 "
             "cap slider 0 knob 1 mixp 0"},
        {56, "56 \"Decay Time\" fam 707 0..255 dom 0 par 17 grp 253 at 359,14 64x80 shown back 2 kind 3 lab 50 "
             "align 0 cap slider 0 knob 1 mixp 0"},
        {63, "63 \"\" fam 707 -120..120 dom 0 par 16 grp 253 at 439,251 60x80 shown back 2 kind 3 lab 50 align 0 cap "
             "slider 0 knob 1 mixp 0"},
        // A tone-wheel entry stays blank until the organ-mode layout is
        // first taken.
        {85, "85 \"\" fam 707 0..0 dom 0 par 0 grp 0 at 0,0 0x0 hidden back 0 kind 0 lab 0 align 0 slider 0 knob 1 "
             "mixp 0"},
    };
    // The id is the index into the table, and the text starts with the id too, so an entry stored
    // in the wrong place shows.
    for (const auto& c : cases)
        EXPECT_EQ(EntryText(QVSDW6.at(std::size_t(c.id))), c.text) << "id " << c.id;
}

TEST_F(OrganTable, OnlyThePanelEntriesAreDefinedAtStartUp)
{
    // The tone-wheel entries 3, 13, 23, 25 and 85 wait for the organ-mode
    // layout; the others are never defined.
    std::vector<int> blank;
    // Group 0 marks an entry as not defined: blank entry 85 prints "grp 0", while the defined ones
    // carry a panel group such as 250 or 253.
    for (int id = 0; id <= 100; ++id)
        if (QVSDW6[std::size_t(id)].Group == 0)
            blank.push_back(id);
    // Id 87, Leslie Pedal, is defined, which is why the closing run starts at 88. With its
    // thirteen ids the list has 32 blanks, leaving 69 defined entries of 101.
    std::vector<int> expected = {0, 1, 2, 3, 4, 6, 10, 11, 13, 23, 25, 26, 27, 38, 39, 71, 84, 85, 86};
    for (int id = 88; id <= 100; ++id)
        expected.push_back(id);
    EXPECT_EQ(blank, expected);
    // Only key 1 is expected, so the flag must be set for the nine knobs under the drawbars, 14 to
    // 22, and for no other entry.
    EXPECT_EQ(IdsBy(QVSDW6, [](const QvSVirPRGCont& e) { return int(e.BlockDragSend); }),
              (std::map<int, std::vector<int>>{{1, {14, 15, 16, 17, 18, 19, 20, 21, 22}}}));
}

} // namespace
