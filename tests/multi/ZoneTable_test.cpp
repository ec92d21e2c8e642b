// The zone page's table as start-up builds it and the page places it.
#include "controls/ParameterFamily.h"
#include "multi/New_SetupModule.h"
#include "multi/SetupRows.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

// Flattens an entry into one line of text, so that a failed comparison prints the entry in
// readable form. The three numbers after "at" are NRPN_s, NRPN_i and NRPN_p in that order, and the
// last number is Param.
std::string identity(const QvSVirPRGCont& c)
{
    return std::to_string(c.xIndex) + " \"" + c.caption.toStdString() + "\" " + std::to_string(c.Min) + ".." +
           std::to_string(c.Max) + " family " + std::to_string(c.DomainType) + " group " + std::to_string(c.Group) +
           " at " + std::to_string(c.NRPN_s) + "/" + std::to_string(c.NRPN_i) + "/" + std::to_string(c.NRPN_p) +
           " format " + std::to_string(c.Param);
}

// The table is a static of New_SetupModule and outlives a test, so it is built again before each
// one. The Multi family's change handler is cleared afterwards, so that none stays set for later
// tests.
class ZoneTable : public ::testing::Test {
protected:
    void SetUp() override { New_SetupModule::Initialize_QVSSTP(); }
    void TearDown() override { QvSVirPRGCont::setChangeHandler(ParameterFamily::Multi, nullptr); }
};

TEST_F(ZoneTable, EntriesAreTheZonePagesRows)
{
    const auto& table = New_SetupModule::MLT_ZONE;
    std::vector<std::string> entries;
    std::vector<int> blanks;
    // Walks the table by ascending id, which is why the rows below must be listed in that order.
    // Created is asked first, so table[id] is read here only where an entry exists.
    for (int id = 0; id < int(table.size()); ++id) {
        if (!SetupRows::Created(table, id))
            continue;
        // A created entry with DomainType 0 belongs to no parameter family and counts as a blank.
        // Id 6 lands in blanks, while id 2, with family 713, becomes a row.
        if (table[id].DomainType == 0)
            blanks.push_back(id);
        else
            entries.push_back(identity(table[id]));
    }
    const std::vector<std::string> rows = {
        "2 \"Active\" 1..2 family 713 group 43 at 0/0/0 format 5",
        "3 \"Channel\" 1..16 family 713 group 43 at 0/0/1 format 2",
        "4 \"Destination\" 0..7 family 713 group 43 at 0/0/2 format 6",
        "5 \"Bend Range Up ST\" -1..127 family 713 group 43 at 0/0/3 format 17",
        "11 \"MIDI Bank\" 0..2048 family 713 group 43 at 0/0/8 format 0",
        "12 \"MIDI Program\" 0..127 family 713 group 43 at 0/0/9 format 4",
        "13 \"Entry Prog Chg\" 0..1 family 713 group 43 at 0/0/10 format 9",
        "14 \"Bank Mode\" 0..4 family 713 group 43 at 0/0/11 format 7",
        "17 \"Key Zone Low\" 0..127 family 713 group 43 at 0/0/15 format 1000",
        "18 \"Key Zone High\" 0..127 family 713 group 43 at 0/0/16 format 1000",
        "19 \"Note Map\" 0..12 family 713 group 43 at 0/0/17 format 11",
        "21 \"Transpose\" -128..127 family 713 group 43 at 0/0/18 format 10",
        "22 \"Arp Off/On\" 0..1 family 713 group 43 at 0/0/19 format 9",
        "26 \"Volume\" -1..127 family 713 group 43 at 0/0/23 format 16",
        "28 \"Pan\" -1..127 family 713 group 43 at 0/0/25 format 16",
        "31 \"Vel Scale\" -300..300 family 713 group 43 at 1/0/0 format 12",
        "33 \"Offset\" -128..127 family 713 group 43 at 1/0/1 format 0",
        "34 \"Velocity Low\" 0..127 family 713 group 43 at 1/0/2 format 0",
        "35 \"Velocity High\" 0..127 family 713 group 43 at 1/0/3 format 0",
        "36 \"Vel Curve\" 1..9 family 713 group 43 at 1/0/4 format 14",
        "37 \"Mode\" 0..1 family 713 group 43 at 1/0/5 format 83",
        "38 \"\" 0..127 family 713 group 43 at 1/0/6 format 0",
        "40 \"Input Channel.\" 0..34 family 713 group 43 at 0/0/36 format 167",
        "93 \"Program Assign\" 1..2048 family 713 group 43 at 0/0/14 format 1",
        "95 \"Bend Range Dn ST\" -1..127 family 713 group 43 at 0/0/34 format 17",
    };
    EXPECT_EQ(entries, rows);
    // Every other index from 2 to 95 is a blank; 0, 1 and 96 on are none.
    const std::set<int> rowIds = {2, 3, 4, 5, 11, 12, 13, 14, 17, 18, 19, 21, 22,
                                  26, 28, 31, 33, 34, 35, 36, 37, 38, 40, 93, 95};
    // Derived from the row ids instead of being listed: 2 to 95 are 94 indices, and taking away
    // the 25 rows leaves 69 blanks in ascending order, as the walk above collected them.
    std::vector<int> expectedBlanks;
    for (int id = 2; id <= 95; ++id)
        if (!rowIds.contains(id))
            expectedBlanks.push_back(id);
    EXPECT_EQ(blanks, expectedBlanks);
    // A size of 5301 makes 5300 the last valid index, which the next check probes as an entry
    // never created.
    EXPECT_EQ(table.size(), std::size_t(5301));
    for (int id : {0, 1, 96, 5300})
        EXPECT_FALSE(SetupRows::Created(table, id)) << id;
    // These three are blanks, and a blank is hidden before any placement has run.
    for (int id : {6, 10, 94})
        EXPECT_FALSE(table[id].Visible) << id;
}

TEST_F(ZoneTable, PlacementKeepsActiveTwoValuedAndHidesThePageless)
{
    // Placement works on the table that SetUp has just built; it adds positions and visibility to
    // the entries there.
    New_SetupModule::Initialize_QVSSTP_IF_Zone();
    const auto& table = New_SetupModule::MLT_ZONE;
    EXPECT_EQ(table[2].Min, 1);
    EXPECT_EQ(table[2].Max, 2);
    // Hidden does not mean absent: 17, 18, 34, 35 and 93 keep the ranges and addresses of their
    // rows, while 27 and 29 are blanks.
    for (int id : {17, 18, 22, 27, 29, 34, 35, 40, 93})
        EXPECT_FALSE(table[id].Visible) << id;
    for (int id : {2, 3, 4, 5, 11, 12, 13, 14, 19, 21, 26, 28, 31, 33, 36, 37, 38, 95})
        EXPECT_TRUE(table[id].Visible) << id;
    // Two of these lie outside the page on purpose of the check: 93 spans y -36 to -12, above it,
    // and 27 starts at x -343 and is 55 wide, so it ends at -288, left of it.
    const struct {
        int id, left, top, width, height, kind, labelWidth, align;
        bool bevel;
        int sliderSize;
    } places[] = {
        {2, 223, 8, 50, 32, 1, 40, 0, false, 0},   {26, 283, 9, 55, 180, 4, 40, 0, true, 120},
        {28, 343, 112, 60, 78, 3, 40, 1, true, 140}, {38, 720, 38, 40, 22, 5, 38, 1, true, 140},
        {93, 128, -36, 189, 24, 0, 220, 1, true, 140}, {27, -343, 9, 55, 180, 4, 40, 0, true, 120},
    };
    for (const auto& p : places) {
        const QvSVirPRGCont& c = table[p.id];
        SCOPED_TRACE(p.id);
        // The fields are compared as one vector, so a failure shows the whole placement at once;
        // HasBevel becomes an int to fit among them.
        EXPECT_EQ(std::vector<int>({c.Left, c.Top, c.width, c.Height, c.CntType, c.ValueLabWidth, c.Align,
                                    int(c.HasBevel), c.SliderSize}),
                  std::vector<int>({p.left, p.top, p.width, p.height, p.kind, p.labelWidth, p.align, int(p.bevel),
                                    p.sliderSize}));
    }
    // Placed, yet still without identity.
    EXPECT_EQ(table[27].DomainType, 0);
    EXPECT_EQ(table[29].Max, 0);
    EXPECT_EQ(table[2].BackStyle, 0);
    EXPECT_EQ(table[28].BackStyle, 2);
    EXPECT_EQ(table[5].BackStyle, 1);
}

} // namespace
