// The small algorithm diagram: the 24-byte record decoded into pattern,
// outputs flags, stages and modes (renumbered to block order), and the
// picture redrawn whole from it, blocks last.
#include "algorithm/AlgSmControl.h"

#include "AlgDiagramTesting.h"

#include <gtest/gtest.h>

#include <array>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace alg_sm_control_test {

using alg_diagram_testing::record;

using alg_diagram_testing::drawn;

// A newly built diagram has drawn its background but no wires or blocks; those come with the first
// record or redraw.
TEST(AlgSmControl, StartsWithTheBackgroundAlone)
{
    const AlgSmControl diagram;
    EXPECT_EQ(diagram.PictureSize(), QSize(110, 22));
    ASSERT_EQ(diagram.GG.strokes().size(), 1u);
    EXPECT_EQ(diagram.GG.strokes()[0].area, QRect(0, 0, 120, 30));
    EXPECT_EQ(diagram.GG.strokes()[0].colour, 0x0B0B0Bu);
    EXPECT_EQ(diagram.PointINLeft, (std::array<int, 5>{10, 35, 60, 85, 110}));
    EXPECT_EQ(diagram.Spacer, 25);
    EXPECT_EQ(diagram.LineWidth, 1);
    // The upper tracks of sources 2, 1 and 0 lie in that order above pin row A.
    EXPECT_LT(diagram.LineTop[8], diagram.LineTop[7]);
    // The strict order keeps bridges from different sources on rows of their own, with those of
    // later blocks further out.
    EXPECT_LT(diagram.LineTop[7], diagram.LineTop[1]);
    EXPECT_LT(diagram.LineTop[1], diagram.LineTop[2]);
}

// Bytes 1 to 3 join a position to the one before it, 5 to 14 hold two modes for each stage, 15 to
// 19 the stage flags and 20 to 23 the output flags. Only bit 1 of a join byte and bit 0 of an
// output byte count in these cases. A merged block takes the flag of its last position, as with
// byte 23 when all four are joined.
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
    // Empty braces expect zeros throughout. The record numbers outputs by position, two modes each
    // from 2 on, and decoding closes the gaps. In pattern 6 the second block ends at position 3,
    // so its output A is mode 8; it becomes 3 after a block with one output and 4 after a block
    // with two.
    const Case cases[] = {
        {"zero bytes", record({}), 0, {0, 0, 0, 0}, {0, 0, 0, 0, 0}, {}},
        {"join bytes 2 and 3 give one block", record({{1, 2}, {2, 3}, {3, 2}, {23, 1}}), 7, {1, 0, 0, 0}, {}, {}},
        {"join bit 0 alone joins nothing", record({{1, 1}, {2, 1}, {3, 1}}), 0, {0, 0, 0, 0}, {}, {}},
        {"pattern 2 takes the merged flag from byte 22", record({{2, 2}, {21, 1}, {22, 3}}), 2, {0, 1, 0, 0}, {}, {}},
        {"an outputs byte of 3 is flag 1", record({{20, 3}, {21, 2}}), 0, {1, 0, 0, 0}, {}, {}},
        {"mode 10 is mode 0; a double stage comes from its flag",
         record({{5, 10}, {6, 10}, {15, 1}, {7, 1}, {8, 5}}), 0, {0, 0, 0, 0}, {1, 0, 0, 0, 0},
         {{{0, 0}, {1, 5}, {0, 0}, {0, 0}, {0, 0}}}},
        {"pattern 1 renumbers stage 4; 7 is no output and stays",
         record({{1, 2}, {13, 4}, {14, 6}, {11, 8}, {12, 9}, {9, 7}}), 1, {0, 0, 0, 0}, {},
         {{{0, 0}, {0, 0}, {7, 0}, {4, 5}, {2, 3}}}},
        {"pattern 6 with one output first", record({{2, 2}, {3, 2}, {13, 8}, {14, 9}, {11, 2}}), 6, {0, 0, 0, 0},
         {}, {{{0, 0}, {0, 0}, {0, 0}, {2, 0}, {3, 4}}}},
        {"pattern 6 with two outputs first", record({{2, 2}, {3, 2}, {20, 1}, {13, 8}, {14, 9}, {11, 3}}), 6,
         {1, 0, 0, 0}, {}, {{{0, 0}, {0, 0}, {0, 0}, {3, 0}, {4, 5}}}},
        {"stages 0 and 1 are never renumbered", record({{5, 2}, {7, 3}, {9, 6}}), 0, {0, 0, 0, 0}, {},
         {{{2, 0}, {3, 0}, {4, 0}, {0, 0}, {0, 0}}}},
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

// A block starts 3 pixels after its stage's input point and is 25 pixels per position less 8 wide:
// 17, 42, 67 or 92.
TEST(AlgSmControl, DrawsTheBlocksLastGreyInABlackFrame)
{
    struct Case {
        std::string name;
        QByteArray record;
        std::vector<QRect> blocks;
    };
    const Case cases[] = {
        {"four single blocks", record({}),
         {QRect(13, 9, 17, 7), QRect(38, 9, 17, 7), QRect(63, 9, 17, 7), QRect(88, 9, 17, 7)}},
        {"one block four wide", record({{1, 2}, {2, 3}, {3, 2}}), {QRect(13, 9, 92, 7)}},
        {"two two-wide blocks", record({{1, 2}, {3, 2}}), {QRect(13, 9, 42, 7), QRect(63, 9, 42, 7)}},
        {"one and three wide", record({{2, 2}, {3, 2}}), {QRect(13, 9, 17, 7), QRect(38, 9, 67, 7)}},
    };
    for (const Case& c : cases) {
        AlgSmControl diagram;
        diagram.SetMe(c.record);
        EXPECT_EQ(drawn(diagram.GG, AlgStroke::Fill, AlgSmControl::BlockFill), c.blocks) << c.name;
        EXPECT_EQ(drawn(diagram.GG, AlgStroke::Frame, AlgSmControl::BlockFrame), c.blocks) << c.name;
        const auto& strokes = diagram.GG.strokes();
        // Guards the index below: the sizes are unsigned, so with too few strokes the subtraction
        // would wrap round.
        ASSERT_GE(strokes.size(), 2 * c.blocks.size()) << c.name;
        // Each block adds a fill and a frame, so the first block's fill must be that many strokes
        // from the end, with no wire after it.
        EXPECT_EQ(strokes[strokes.size() - 2 * c.blocks.size()].kind, AlgStroke::Fill) << c.name << ": blocks last";
        EXPECT_EQ(strokes.front().area, QRect(0, 0, 120, 30)) << c.name << ": the background first";
    }
}

TEST(AlgSmControl, EachRecordRedrawsTheWholePicture)
{
    // The second record has double stages, a pair of outputs and a different pattern, so anything
    // it left behind would show in the one-block picture of the first.
    const QByteArray records[] = {record({{1, 2}, {2, 2}, {3, 2}}), record({{15, 1}, {19, 1}, {20, 1}, {13, 5}})};
    AlgSmControl reused;
    // The order matters: the record shared with the fresh diagram has to be the last one set.
    for (const QByteArray& r : {records[1], records[0]})
        reused.SetMe(r);
    AlgSmControl fresh;
    fresh.SetMe(records[0]);
    EXPECT_EQ(reused.GG, fresh.GG) << "nothing of the first record shows";
}

// The users always pass a whole record; a block of another length (a short
// file, a damaged reply) is no record at all and is not read.
TEST(AlgSmControl, AnythingButAWholeRecordChangesNothing)
{
    AlgSmControl diagram;
    // Sets a state that differs from a new diagram's, so that a reset to the defaults would be
    // noticed as well as a decode.
    diagram.SetMe(record({{1, 2}, {2, 2}, {3, 2}, {23, 1}}));
    const AlgRecording before = diagram.GG;
    // 23 and 25 miss the record size by one on either side, and 48 is exactly two records, which
    // is refused too.
    for (int size : {0, 1, 4, 23, 25, 48}) {
        diagram.SetMe(QByteArray(size, char(2)));
        EXPECT_EQ(diagram.AlgTypeNo, 7) << size;
        // This is the telling check for the longer blocks: bytes of 2 would decode to pattern 7
        // again, but their bit 0 is clear, so the flag would fall to 0.
        EXPECT_EQ(diagram.NoOuts, (std::array<int, 4>{1, 0, 0, 0})) << size;
        EXPECT_EQ(diagram.GG, before) << size;
    }
}

// A pattern number above 7 matches no layout, so decoding leaves the output flags alone and skips
// the renumbering, while the modes are still taken from the record.
TEST(AlgSmControl, AJoinByteAbove3DrawsNoBlocksAndKeepsTheOutputs)
{
    AlgSmControl odd;
    odd.SetMe(record({{20, 1}}));
    // Byte 20 is 0 here, so the flag would be cleared if the outputs were decoded; the 9 in byte 2
    // is what takes the pattern out of range.
    odd.SetMe(record({{2, 9}, {20, 0}, {13, 4}}));
    EXPECT_GT(odd.AlgTypeNo, 7);
    EXPECT_EQ(odd.NoOuts, (std::array<int, 4>{1, 0, 0, 0})) << "as the last record left them";
    EXPECT_EQ(odd.ConnectIN[4][0], 4) << "nothing renumbered";
    EXPECT_TRUE(drawn(odd.GG, AlgStroke::Fill, AlgSmControl::BlockFill).empty());
}

} // namespace alg_sm_control_test
