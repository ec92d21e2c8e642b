/*
 * Checks how a 24-byte algorithm record is decoded and drawn by the small diagram. Each test feeds
 * records to SetMe and then reads the public results: the pattern number, the output and
 * double-stage flags, the stage modes and the picture in GG. One object may take several records
 * in turn, so the tests also make sure that nothing of an earlier record stays in the picture and
 * that an empty record leaves everything alone.
 */
#include "algorithm/ui/AlgSmControl.h"

#include <gtest/gtest.h>

#include <array>
#include <initializer_list>
#include <string>
#include <utility>

namespace {

// Builds a record of zeros with just the named bytes set, so a case shows only what matters to it.
// Offsets must stay within 0 to 23.
QByteArray record(std::initializer_list<std::pair<int, int>> bytes)
{
    QByteArray r(24, '\0');
    for (const auto& [offset, value] : bytes)
        r[offset] = char(value);
    return r;
}

TEST(AlgSmControl, StartsWithTheBackgroundAlone)
{
    const AlgSmControl diagram;
    ASSERT_EQ(diagram.GG.size(), QSize(110, 22));
    EXPECT_EQ(diagram.GG.depth(), 32);
    EXPECT_EQ(diagram.GG.pixel(0, 0) & 0xFFFFFF, 0x0B0B0Bu);
    EXPECT_EQ(diagram.GG.pixel(109, 21) & 0xFFFFFF, 0x0B0B0Bu);
    EXPECT_EQ(diagram.PointINLeft, (std::array<int, 5>{10, 35, 60, 85, 110}));
}

TEST(AlgSmControl, DecodesPatternOutputsAndStages)
{
    struct Case {
        std::string name;
        QByteArray record;
        int pattern;
        std::array<int, 4> outs;
        std::array<int, 5> ins;
        std::array<std::array<int, 2>, 5> modes;
    };
    // Joins at bytes 1, 2 and 3 add 1, 2 and 4 to the pattern. Stage i takes its modes from bytes
    // 5 + 2i and 6 + 2i before renumbering. In the pattern 1 case, stage 3 reads 8 and 9 and gives
    // 4 and 5, while stage 4 reads 4 and 6 and gives 2 and 3.
    const Case cases[] = {
        {"zero bytes", record({}), 0, {0, 0, 0, 0}, {0, 0, 0, 0, 0}, {}},
        {"join bytes 2 and 3 give one block", record({{1, 2}, {2, 3}, {3, 2}, {23, 1}}), 7, {1, 0, 0, 0}, {}, {}},
        {"pattern 2 takes the merged flag from byte 22", record({{2, 2}, {21, 1}, {22, 3}}), 2, {0, 1, 0, 0}, {}, {}},
        {"mode 10 is mode 0; a double stage comes from its flag",
         record({{5, 10}, {6, 10}, {15, 1}, {7, 1}, {8, 5}}), 0, {0, 0, 0, 0}, {1, 0, 0, 0, 0},
         {{{0, 0}, {1, 5}, {0, 0}, {0, 0}, {0, 0}}}},
        {"pattern 1 renumbers stage 4", record({{1, 2}, {13, 4}, {14, 6}, {11, 8}, {12, 9}, {9, 7}}), 1,
         {0, 0, 0, 0}, {}, {{{0, 0}, {0, 0}, {7, 0}, {4, 5}, {2, 3}}}},
        {"pattern 6 with one output first", record({{2, 2}, {3, 2}, {13, 8}, {14, 9}, {11, 2}}), 6, {0, 0, 0, 0},
         {}, {{{0, 0}, {0, 0}, {0, 0}, {2, 0}, {3, 4}}}},
        {"pattern 6 with two outputs first", record({{2, 2}, {3, 2}, {20, 1}, {13, 8}, {14, 9}, {11, 3}}), 6,
         {1, 0, 0, 0}, {}, {{{0, 0}, {0, 0}, {0, 0}, {3, 0}, {4, 5}}}},
    };
    for (const Case& c : cases) {
        AlgSmControl diagram;
        diagram.SetMe(c.record);
        EXPECT_EQ(diagram.AlgTypeNo, c.pattern) << c.name;
        EXPECT_EQ(diagram.NoOuts, c.outs) << c.name;
        EXPECT_EQ(diagram.NoIns, c.ins) << c.name;
        EXPECT_EQ(diagram.ConnectIN, c.modes) << c.name;
    }
}

TEST(AlgSmControl, EachRecordRedrawsTheWholePictureAndAnEmptyOneChangesNothing)
{
    AlgSmControl fresh;
    fresh.SetMe(record({{1, 2}, {2, 2}, {3, 2}}));
    AlgSmControl reused;
    // The first record differs as much as it can: four separate blocks with double stages at both
    // ends. Anything the second drawing failed to cover would make the images differ.
    reused.SetMe(record({{15, 1}, {19, 1}}));
    reused.SetMe(record({{1, 2}, {2, 2}, {3, 2}}));
    EXPECT_EQ(reused.GG, fresh.GG);
    // QImage shares its pixels until one side is written to, so this copy keeps the old picture
    // even if GG is redrawn.
    const QImage before = reused.GG;
    reused.SetMe(QByteArray());
    EXPECT_EQ(reused.GG, before);
    EXPECT_EQ(reused.AlgTypeNo, 7);
}

TEST(AlgSmControl, AJoinByteAbove3DrawsNoBlocks)
{
    AlgSmControl odd;
    // Byte 20 asks for a second output on the first block, yet NoOuts stays at zero, as the
    // pattern falls outside 0 to 7.
    odd.SetMe(record({{2, 9}, {20, 1}}));
    EXPECT_GT(odd.AlgTypeNo, 7);
    EXPECT_EQ(odd.NoOuts, (std::array<int, 4>{0, 0, 0, 0}));
    EXPECT_EQ(odd.GG.pixel(20, 12) & 0xFFFFFF, 0xFFFFFFu) << "the wire, with no block over it";
}

} // namespace
