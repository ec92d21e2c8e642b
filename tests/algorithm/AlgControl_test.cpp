// The full-size algorithm diagram: its geometry, the boxes of each block
// pattern with their pieces and captions, the pin stubs, and the order in
// which a redraw wires the stages.
#include "algorithm/AlgControl.h"

#include "AlgDiagramTesting.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace alg_control_test {

// A horizontal pipe 3 pixels high, which is the full-size LineWidth. It covers x up to x + w - 1,
// so H(80, 33, 25) stops just short of the output point at 105.
QRect H(int x, int y, int w) { return QRect(x, y, w, 3); }

// Notes which stage wiring a redraw asks for, and in what order, while
// drawing everything as the diagram does.
class StageLog : public AlgControl {
public:
    // Stage calls and box calls share this one list, so a comparison also fails if a box is drawn
    // before the last stage is wired.
    std::vector<std::string> calls;

protected:
    // Each override logs first and then forwards to the base class, so the drawing is unchanged
    // and one run can be checked for call order, BOXE and clips together.
    void ConnectIN0() override { note("0"); AlgControl::ConnectIN0(); }
    void ConnectIN1S() override { note("1S"); AlgControl::ConnectIN1S(); }
    void ConnectIN1DA() override { note("1DA"); AlgControl::ConnectIN1DA(); }
    void ConnectIN1DB() override { note("1DB"); AlgControl::ConnectIN1DB(); }
    void ConnectIN2S() override { note("2S"); AlgControl::ConnectIN2S(); }
    void ConnectIN2DA() override { note("2DA"); AlgControl::ConnectIN2DA(); }
    void ConnectIN2DB() override { note("2DB"); AlgControl::ConnectIN2DB(); }
    void ConnectIN3S() override { note("3S"); AlgControl::ConnectIN3S(); }
    void ConnectIN3DA() override { note("3DA"); AlgControl::ConnectIN3DA(); }
    void ConnectIN3DB() override { note("3DB"); AlgControl::ConnectIN3DB(); }
    void ConnectIN4S() override { note("4S"); AlgControl::ConnectIN4S(); }
    void ConnectIN4DA() override { note("4DA"); AlgControl::ConnectIN4DA(); }
    void ConnectIN4DB() override { note("4DB"); AlgControl::ConnectIN4DB(); }
    void MakeBox(int position, int extra) override
    {
        // "box1+2" stands for a box that begins at position 1 and takes in two more, so it covers
        // positions 1 to 3.
        calls.push_back("box" + std::to_string(position) + "+" + std::to_string(extra));
        AlgControl::MakeBox(position, extra);
    }

private:
    void note(const char* name) { calls.push_back(name); }
};

using alg_diagram_testing::clips;
using alg_diagram_testing::pictures;

TEST(AlgControl, StartsOnTheDarkBackgroundWithItsTables)
{
    const AlgControl diagram;
    EXPECT_EQ(diagram.PictureSize(), QSize(440, 82));
    ASSERT_EQ(diagram.GG.strokes().size(), 1u);
    // The fill goes 10 pixels beyond the picture's width and 8 beyond its height; its right end at
    // 450 is also where the output stubs end.
    EXPECT_EQ(diagram.GG.strokes()[0].area, QRect(0, 0, 450, 90));
    EXPECT_EQ(diagram.GG.strokes()[0].colour, 0x0B0B0Bu);
    EXPECT_EQ(diagram.PointINLeft, (std::array<int, 5>{25, 125, 225, 325, 425}));
    EXPECT_EQ(diagram.Spacer, 100);
    EXPECT_EQ(diagram.LineWidth, 3);
    // Entries 2, 3 and 4 are the pin rows: 33 and 47 for a pair of pins, 40 for a lone one.
    // Entries 1, 7 and 8 are the upper bridge tracks of sources 0, 1 and 2, and entry 5 is source
    // 0's lower track.
    EXPECT_EQ(diagram.LineTop, (std::array<int, 11>{22, 15, 33, 40, 47, 65, 58, 10, 5, 70, 75}));
    EXPECT_EQ(diagram.LineLeft, (std::array<int, 11>{0, 10, 25, 30, 100, 105, 115, 125, 130, 0, 0}));
}

// A stage is wired only where a box begins, and stage 4, the algorithm's output, is wired in every
// pattern here. All wires come before the first box, so the boxes end up on top of them.
TEST(AlgControl, EachPatternWiresItsOwnStagesThenDrawsItsBoxes)
{
    struct Case {
        int pattern;
        std::array<int, 5> ins;
        std::vector<std::string> calls;
        std::array<bool, 5> boxe;
        std::vector<QRect> boxes;
    };
    // In pattern 6 a box begins at 0 and another at 1, so stages 2 and 3 are skipped. The flags 7
    // and 2 on stages 1 and 4 show that a nonzero flag other than 1 also takes the DA and DB
    // calls. A box is 100 pixels per position less 30, so three positions give 270.
    const Case cases[] = {
        {0, {0, 1, 0, 1, 1}, {"0", "1DA", "1DB", "2S", "3DA", "3DB", "4DA", "4DB", "box0+0", "box1+0", "box2+0", "box3+0"},
         {true, true, true, true, false},
         {QRect(30, 31, 70, 22), QRect(130, 31, 70, 22), QRect(230, 31, 70, 22), QRect(330, 31, 70, 22)}},
        {5, {}, {"0", "2S", "4S", "box0+1", "box2+1"}, {true, false, true, false, false},
         {QRect(30, 31, 170, 22), QRect(230, 31, 170, 22)}},
        {6, {0, 7, 0, 0, 2}, {"0", "1DA", "1DB", "4DA", "4DB", "box0+0", "box1+2"}, {true, true, false, false, false},
         {QRect(30, 31, 70, 22), QRect(130, 31, 270, 22)}},
        {7, {}, {"0", "4S", "box0+3"}, {true, false, false, false, false}, {QRect(30, 31, 370, 22)}},
        {8, {}, {"0", "4S"}, {true, false, false, false, false}, {}},
    };
    for (const Case& c : cases) {
        StageLog diagram;
        diagram.AlgTypeNo = c.pattern;
        diagram.NoIns = c.ins;
        // All four flags start set, so that a cleared one must be the work of SetAlg.
        diagram.NoOuts = {1, 1, 1, 1};
        diagram.SetAlg();
        EXPECT_EQ(diagram.calls, c.calls) << c.pattern;
        EXPECT_EQ(diagram.BOXE, c.boxe) << c.pattern;
        EXPECT_EQ(clips(diagram.GG), c.boxes) << c.pattern;
        // Position 0 is left out because it lies inside no earlier box. With a pattern above 7 no
        // merging takes place and the flags stay at 1, although BOXE is false for positions 1 to
        // 3.
        for (int p = 1; p < 4; ++p)
            EXPECT_EQ(diagram.NoOuts[std::size_t(p)], c.pattern > 7 || c.boxe[std::size_t(p)] ? 1 : 0)
                << c.pattern << " position " << p << ": inside a merged box the outputs flag is cleared";
    }
}

// An output point is 5 + 100 * (last position + 1): in pattern 3 the first box covers positions 0
// to 2 and gives 305. Positions where no box begins hold 0.
TEST(AlgControl, OutputPointsStandRightOfTheBoxesLastPosition)
{
    const struct {
        int pattern;
        std::array<int, 4> out;
    } cases[] = {{0, {105, 205, 305, 405}}, {5, {205, 0, 405, 0}}, {7, {405, 0, 0, 0}}, {3, {305, 0, 0, 405}}};
    for (const auto& c : cases) {
        AlgControl diagram;
        diagram.AlgTypeNo = c.pattern;
        diagram.SetAlg();
        EXPECT_EQ(diagram.PointOutLeft, c.out) << c.pattern;
    }
}

// Stubs are 25 pixels long: an input's starts at the stage's input point, an
// output's ends at the box's output point; the algorithm's output stubs run
// past the picture's right edge.
TEST(AlgControl, PinStubsFollowTheInputAndOutputModes)
{
    AlgControl diagram;
    diagram.AlgTypeNo = 2;
    diagram.NoIns = {0, 1, 0, 0, 1};
    diagram.NoOuts = {1, 0, 0, 0};
    // Connection numbers that name nothing, so that no wire joins the stubs.
    for (auto& numbers : diagram.ConnectIN)
        numbers = {9, 9};
    diagram.SetAlg();
    // The comparison covers drawing order as well as geometry: feeds, then each box's input and
    // output stubs from left to right, then the algorithm's outputs. Stage 2 has no entry, since
    // it lies inside the box that begins at 1.
    const std::vector<QRect> expected{
        H(0, 22, 10),  H(0, 40, 10),                                // the feeds
        H(25, 40, 25), H(80, 33, 25), H(80, 47, 25),                // stage 0, box 0 with two outputs
        H(125, 33, 25), H(125, 47, 25), H(280, 40, 25),             // stage 1 with two inputs, 2-wide box 1
        H(325, 40, 25), H(380, 40, 25),                             // stage 3, box 3
        H(425, 33, 25), H(425, 47, 25),                             // the two outputs
    };
    EXPECT_EQ(diagram.GG.Pipes(), expected);
    EXPECT_EQ(diagram.PointINTop[1], (std::array<int, 2>{33, 47}));
    EXPECT_EQ(diagram.PointINTop[3][0], 40);
    EXPECT_EQ(diagram.PointOutTop[0], (std::array<int, 2>{33, 47}));
    EXPECT_EQ(diagram.PointINTop[4], (std::array<int, 2>{33, 47}));

    // A mode other than 0 or 1 draws no stub and records no pin.
    AlgControl odd;
    odd.NoIns = {2, 0, 0, 0, 2};
    odd.NoOuts = {2, 0, 0, 0};
    // The marker must be in place before the redraw; it survives only if SetAlg writes no pin row
    // for this stage.
    odd.PointINTop[0] = {-1, -1};
    odd.SetAlg();
    EXPECT_EQ(odd.PointINTop[0], (std::array<int, 2>{-1, -1}));
    // These three are the stubs that mode 0 would have put on the middle row for stage 0, box 0
    // and the output stage.
    for (const QRect& pipe : odd.GG.Pipes()) {
        EXPECT_NE(pipe, H(25, 40, 25));
        EXPECT_NE(pipe, H(80, 40, 25));
        EXPECT_NE(pipe, H(425, 40, 25));
    }
}

TEST(AlgControl, BoxesAreTiledBetweenTheirEndsWithTheCaptionInWhite)
{
    AlgControl one;
    one.Caption[0] = QStringLiteral("LOPASS");
    one.SetAlg();
    const std::vector<QRect> mids = pictures(one.GG, AlgPicture::BoxMid);
    // The count is asserted first because the next lines index the list.
    ASSERT_EQ(mids.size(), 8u) << "two tiles for each 1-wide box, the second beyond its edge";
    EXPECT_EQ(mids[0], QRect(30, 31, 70, 22));
    EXPECT_EQ(mids[1], QRect(100, 31, 70, 22));
    EXPECT_EQ(pictures(one.GG, AlgPicture::BoxLeft)[0], QRect(30, 31, 4, 22));
    EXPECT_EQ(pictures(one.GG, AlgPicture::BoxRight)[0], QRect(96, 31, 4, 22));
    // The first text in drawing order belongs to box 0, the only box given a caption here.
    const auto text = std::find_if(one.GG.strokes().begin(), one.GG.strokes().end(),
                                   [](const AlgStroke& s) { return s.kind == AlgStroke::Text; });
    ASSERT_NE(text, one.GG.strokes().end());
    EXPECT_EQ(text->text, "LOPASS");
    // The caption sits 8 pixels right of the box's left edge and 15 below its top.
    EXPECT_EQ(text->area.topLeft(), QPoint(38, 46));
    EXPECT_EQ(text->size, 11);
    EXPECT_EQ(text->colour, 0xFFFFFFu);

    AlgControl four;
    four.AlgTypeNo = 7;
    four.SetAlg();
    std::vector<QRect> tiles;
    // Six tiles begin at 30, 100, 170, 240, 310 and 380. The last would reach 450, but the box
    // ends at 400, so the clip cuts it off there.
    for (int x = 0; x <= 350; x += 70)
        tiles.push_back(QRect(30 + x, 31, 70, 22));
    EXPECT_EQ(pictures(four.GG, AlgPicture::BoxMid), tiles);
    EXPECT_EQ(pictures(four.GG, AlgPicture::BoxRight), std::vector<QRect>{QRect(396, 31, 4, 22)});
    EXPECT_TRUE(four.GG.strokes().back().kind == AlgStroke::Clip && four.GG.strokes().back().area.isNull())
        << "the box's clip is lifted after it";
}

} // namespace alg_control_test
