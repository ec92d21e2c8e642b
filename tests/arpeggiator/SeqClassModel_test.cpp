// The step-sequencer grid's rules without a window: its bands and columns,
// the bounds of each value row, the step count and the scroll position it
// keeps, and the header slider.
#include "arpeggiator/SeqClassModel.h"

#include "controls/ControlPreferences.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace seq_model_test {

using M = SeqClassModel;

// A grid as the arpeggiator editor sets it up: left 6 in its window, scale
// 1.0, editable, and ResizeMe to a right edge of 800, which gives 22 columns.
class SeqModel : public ::testing::Test {
protected:
    // Leaves a grid of 22 columns and an empty event log. The log is emptied last because the
    // handlers are already attached while the grid is set up.
    void SetUp() override
    {
        // A global preference, set before the grid is initialised and put back to 0 in TearDown.
        ControlPreferences::Pref_Control[0] = 1;
        // Left has to be known before ResizeMe, which measures from it: 800 - 6 = 794 pixels hold
        // 22 whole columns of 36, giving a width of 792.
        grid.Left = 6;
        record(grid);
        grid.InitializeMe(1.0f, true, false, true);
        grid.ResizeMe(800, 0);
        events.clear();
    }
    void TearDown() override { ControlPreferences::Pref_Control[0] = 0; }
    // Attaches handlers that write each change as a line of text, such as "vel 0 127" for step 0.
    // It takes the model as an argument so that tests with a grid of their own can log into the
    // same list.
    void record(M& m)
    {
        auto step = [this](const char* name) {
            // The inner parentheses are needed: they make a std::string first, whereas name + " "
            // would try to add two character pointers.
            return [this, name](int s, int v) { events.push_back(name + (" " + std::to_string(s)) + " " + std::to_string(v)); };
        };
        m.Changed_Note = step("note");
        m.Changed_Vel = step("vel");
        m.Changed_Dur = step("dur");
        m.Changed_Beat = step("beat");
        m.Changed_StepNum = [this](int n) { events.push_back("steps " + std::to_string(n)); };
        m.EditClick = [this] { events.push_back("click"); };
    }

    M grid;
    std::vector<std::string> events;
};

// Pins the pixel tops that drawing and hit testing both depend on. The header bar moves the bands
// from the fourth top onward down by 52, for example 28 to 80 and 563 to 615, and the height grows
// by the same 52, from 581 to 633.
TEST_F(SeqModel, BandsFollowTheCaptionHeightWithAndWithoutTheHeaderBar)
{
    struct Case {
        const char* name;
        bool bar;
        std::array<int, 13> tops;
        int height;
    };
    const Case cases[] = {
        {"no header bar", false, {0, 0, 0, 28, 30, 299, 315, 457, 473, 502, 518, 547, 563}, 581},
        {"header bar", true, {0, 64, 66, 80, 82, 351, 367, 509, 525, 554, 570, 599, 615}, 633},
    };
    for (const Case& c : cases) {
        M m;
        m.InitializeMe(1.0f, true, c.bar, true);
        std::array<int, 13> tops{};
        // Only the first 13 entries of Tops are compared.
        std::copy_n(m.Tops.begin(), 13, tops.begin());
        EXPECT_EQ(tops, c.tops) << c.name;
        EXPECT_EQ(m.Height, c.height) << c.name;
        EXPECT_EQ(m.SpaceH, 36) << c.name;
        EXPECT_EQ(m.CapHeight, 14) << c.name;
    }
}

TEST_F(SeqModel, TheWidthIsWholeColumnsUpToTheRightEdgeAndAtMost48OnActivation)
{
    struct Case {
        const char* name;
        int left, right, width;
    };
    // The width is cut down to whole columns of 36. From left 6, a right edge of 41 leaves 35
    // pixels and so no column, while 42 leaves 36 and so exactly one. A negative distance gives 0,
    // not a negative width.
    const Case cases[] = {
        {"editor's grid", 6, 800, 792},
        {"one pixel short of a column", 6, 41, 0},
        {"exactly one column", 6, 42, 36},
        {"right edge left of the control", 10, 5, 0},
    };
    for (const Case& c : cases) {
        grid.Left = c.left;
        grid.ResizeMe(c.right, 0);
        EXPECT_EQ(grid.Width, c.width) << c.name;
    }
    grid.Left = 0;
    // 5000 pixels would hold 138 columns, but activation stops at 48.
    grid.ActivateMe(true, 5000, 0);
    EXPECT_EQ(grid.Width, 48 * 36);
    // A second initialisation knows its column width and sizes at once.
    grid.Width = 100;
    // The 100 pixels set above are cut to two whole columns, 72. In SetUp the width came from
    // ResizeMe instead.
    grid.InitializeMe(1.0f, true, false, true);
    EXPECT_EQ(grid.Width, 72);
}

TEST_F(SeqModel, HitTestingTakesEveryBandInclusiveAndNoStepBeyondTheLast)
{
    struct RowCase {
        bool bar;
        int x, y, row;
    };
    // Top and bottom edges both belong to a band: 30 and 299 hit the note row, 29 and 300 hit
    // nothing. In the header the x position counts too: the slider takes 40 to 197, the first box
    // 207 to 307 and the second 309 to 409.
    const RowCase rows[] = {
        {false, 10, 29, M::RowNone},     {false, 10, 30, M::RowNote},    {false, 10, 299, M::RowNote},
        {false, 10, 300, M::RowNone},    {false, 10, 315, M::RowVelocity}, {false, 10, 457, M::RowVelocity},
        {false, 10, 458, M::RowNone},    {false, 10, 473, M::RowDuration}, {false, 10, 502, M::RowDuration},
        {false, 10, 518, M::RowBeat},    {false, 10, 547, M::RowBeat},   {false, 10, 562, M::RowNone},
        {false, 10, 563, M::RowScroll},  {false, 10, 581, M::RowScroll}, {false, 10, 582, M::RowNone},
        {false, 100, 10, M::RowNone},    {true, 39, 10, M::RowNone},     {true, 40, 0, M::RowStepCount},
        {true, 197, 63, M::RowStepCount}, {true, 198, 10, M::RowNone},   {true, 40, 64, M::RowNone},
        {true, 207, 10, M::RowBox0},     {true, 307, 10, M::RowBox0},    {true, 308, 10, M::RowNone},
        {true, 309, 10, M::RowBox1},     {true, 409, 10, M::RowBox1},    {true, 410, 10, M::RowNone},
        {true, 10, 82, M::RowNote},      {true, 10, 633, M::RowScroll},
    };
    for (const RowCase& c : rows) {
        M m;
        m.InitializeMe(1.0f, true, c.bar, true);
        EXPECT_EQ(m.getRow(c.y, c.x), c.row) << "bar " << c.bar << " at " << c.x << ", " << c.y;
    }

    struct ColCase {
        int steps, first, x, step;
    };
    // The step is the column, x / 36 rounded down, plus the first step shown. With 30 steps from
    // 8, x 791 is column 21 and so step 29, while 792 is past the width. With 5 steps, x 180 is
    // column 5, which has no step. An x left of the grid counts as the first column, so a drag may
    // run off that side.
    const ColCase cols[] = {
        {5, 0, -40, 0}, {5, 0, 0, 0}, {5, 0, 35, 0}, {5, 0, 36, 1}, {5, 0, 179, 4}, {5, 0, 180, -1},
        {30, 8, 0, 8},  {30, 8, 791, 29}, {30, 8, 792, -1}, {0, 0, 0, -1},
    };
    for (const ColCase& c : cols) {
        // The count goes first, because setting it can itself move the first step shown; setScroll
        // then fixes the position the case wants.
        grid.SetStepNum(c.steps);
        grid.setScroll(c.first);
        EXPECT_EQ(grid.getCol(c.x), c.step) << c.steps << " steps from " << c.first << " at x " << c.x;
    }
}

TEST_F(SeqModel, SettersHoldEachRowToItsBoundsAndRaiseOnlyAChange)
{
    // Gives step 3 a beat that is neither 1 nor 64, so the first two beat rows below are real
    // changes. The event this raises is then dropped.
    grid.set_BEAT(3, 9);
    events.clear();
    struct Case {
        int row, step, value, stored;
        std::vector<std::string> raised;
    };
    // The rows build on each other, since the grid is not reset between them: beat 65 is stored as
    // 64 and raised, so the 64 after it is no change and stays silent. The bounds are -128 to 127
    // for velocity, -127 to 127 for notes, 0 to 100 for duration and 1 to 64 for beats. Steps run
    // from 0 to 64; for 65 and -1 nothing is stored or raised, and Value answers 0.
    const Case cases[] = {
        {M::RowVelocity, 0, 200, 127, {"vel 0 127"}},
        {M::RowVelocity, 0, -300, -128, {"vel 0 -128"}},
        {M::RowNote, 1, -128, -127, {"note 1 -127"}},
        {M::RowNote, 1, 127, 127, {"note 1 127"}},
        {M::RowNote, 2, 0, 0, {}},
        {M::RowDuration, 2, 101, 100, {"dur 2 100"}},
        {M::RowDuration, 2, -1, 0, {"dur 2 0"}},
        {M::RowBeat, 3, 0, 1, {"beat 3 1"}},
        {M::RowBeat, 3, 65, 64, {"beat 3 64"}},
        {M::RowBeat, 3, 64, 64, {}},
        {M::RowNote, 64, 5, 5, {"note 64 5"}},
        {M::RowNote, 65, 5, 0, {}},
        {M::RowNote, -1, 5, 0, {}},
    };
    for (const Case& c : cases) {
        events.clear();
        switch (c.row) {
        case M::RowNote:
            grid.set_NOTE(c.step, c.value);
            break;
        case M::RowVelocity:
            grid.set_VEL(c.step, c.value);
            break;
        case M::RowDuration:
            grid.set_DUR(c.step, c.value);
            break;
        // The beat row is the one left over among the cases.
        default:
            grid.set_BEAT(c.step, c.value);
        }
        EXPECT_EQ(grid.Value(c.row, c.step), c.stored) << "row " << c.row << " step " << c.step << " <- " << c.value;
        EXPECT_EQ(events, c.raised) << "row " << c.row << " step " << c.step << " <- " << c.value;
    }

    // The host's loads reach the grid whether or not it is active.
    grid.ActivateMe(false, 0, 0);
    events.clear();
    grid.set_DUR(7, 40);
    EXPECT_EQ(events, std::vector<std::string>{"dur 7 40"});
}

TEST_F(SeqModel, TheStepCountKeepsTheFirstShownStepWithinTheSteps)
{
    grid.SetStepNum(30);
    grid.setScroll(8);
    struct Case {
        int count, first, held;
    };
    // The grid shows 22 columns, so the first step can be at most the count less 22: 30 allows 8,
    // 25 pulls it back to 3, and 20 fits entirely and gives 0. Raising the count afterwards does
    // not scroll again. Counts are held between 0 and 65.
    const Case cases[] = {{30, 8, 30}, {25, 3, 25}, {20, 0, 20}, {200, 0, 65}, {-3, 0, 0}};
    for (const Case& c : cases) {
        events.clear();
        grid.SetStepNum(c.count);
        EXPECT_EQ(grid.Step_Left, c.first) << c.count;
        EXPECT_EQ(grid.ScrollValue, c.first) << c.count;
        EXPECT_EQ(grid.NumOfSteps, c.held) << c.count;
        // Unlike the value setters, SetStepNum raises its event even when the count stays the
        // same, as the first row shows with 30 after 30.
        EXPECT_EQ(events, std::vector<std::string>{"steps " + std::to_string(c.held)}) << c.count;
    }

    // Scrolled to its last position, the thumb ends 2 pixels short of the
    // right edge.
    grid.SetStepNum(30);
    grid.setScroll(8);
    const int thumb = grid.get_ScrollThumbWidth();
    // The thumb is to the track as the columns are to the steps: 792 * 22 / 30 is 580.8, cut to
    // 580.
    EXPECT_EQ(thumb, 580);
    EXPECT_EQ(grid.ScrollThumbX(), 792 - thumb + 2);
}

TEST_F(SeqModel, TheHeaderSliderAndItsWheelCountFrom1To48)
{
    // A grid of its own, because the fixture's has no header bar and so no slider.
    M m;
    record(m);
    m.Width = 792;
    m.InitializeMe(1.0f, true, true, true);
    events.clear();
    struct Case {
        int x, count;
        std::vector<std::string> raised;
    };
    // The slider spans x 40 to 197, and positions beyond either end are held to 1 or 48, so a drag
    // may leave the header. A drag that changes the count is reported twice, one that does not is
    // not reported at all. The first row is silent because the press at x 100 left the count at 1.
    const Case cases[] = {
        {40, 1, {}},
        {197, 48, {"steps 48", "steps 48"}},
        {1000, 48, {}},
        {120, 24, {"steps 24", "steps 24"}},
        {-50, 1, {"steps 1", "steps 1"}},
    };
    // The slider answers with a single step: no column needs to lie under it.
    ASSERT_TRUE(m.Event_MouseDown(100, 10));
    for (const Case& c : cases) {
        events.clear();
        m.Event_MouseDrag(c.x, 10);
        EXPECT_EQ(m.NumOfSteps, c.count) << c.x;
        EXPECT_EQ(events, c.raised) << c.x;
    }
    m.SetStepNum(48);
    events.clear();
    // At 48 a turn upward is still taken, so it answers true, but it raises nothing. Nor is it
    // saved up: after two turns up, a single turn down gives 47 at once.
    EXPECT_TRUE(m.Event_MouseWheel(100, 10, 0, 120));
    EXPECT_EQ(m.NumOfSteps, 48);
    EXPECT_TRUE(m.Event_MouseWheel(100, 10, 0, 120));
    EXPECT_TRUE(m.Event_MouseWheel(100, 10, 0, -120));
    EXPECT_EQ(m.NumOfSteps, 47);
    EXPECT_EQ(events, (std::vector<std::string>{"steps 47", "steps 47"}));
    // A header box carries nothing.
    events.clear();
    // x 250 lies in the first header box, between 207 and 307.
    EXPECT_FALSE(m.Event_MouseDown(250, 10));
    EXPECT_TRUE(events.empty());
}

TEST_F(SeqModel, ACellShowsItsValueAtTheBandsScale)
{
    struct Case {
        const char* what;
        int got, expected;
    };
    // Velocity takes half a pixel per unit around a baseline of 64, so -128 lies at 128. A beat
    // divides the column of 36: 4 gives 9, and 64 would give less than a pixel and is held to 1.
    // Beat 0 gives the full column and must not be used as a divisor. A duration's capsule is
    // never narrower than 2.
    const Case cases[] = {
        {"note 127 box top", grid.NoteBoxTop(127), 0},
        {"note -127 box top", grid.NoteBoxTop(-127), 255},
        {"velocity baseline", grid.VelocityBaseline(), 64},
        {"velocity 127 level", grid.VelocityLevel(127), 0},
        {"velocity 0 level", grid.VelocityLevel(0), 64},
        {"velocity -128 level", grid.VelocityLevel(-128), 128},
        {"capsule of duration 0", grid.CapsuleWidth(0), 2},
        {"capsule of duration 1", grid.CapsuleWidth(1), 2},
        {"capsule of duration 50", grid.CapsuleWidth(50), 19},
        {"capsule of duration 100", grid.CapsuleWidth(100), 32},
        {"box of beat 0", grid.BeatBoxWidth(0), 36},
        {"box of beat 4", grid.BeatBoxWidth(4), 9},
        {"box of beat 64", grid.BeatBoxWidth(64), 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.got, c.expected) << c.what;
}

TEST_F(SeqModel, AGridWithoutColumnsTakesNothingAndDividesByNothing)
{
    // NaN is listed beside zero and the negative scale because it compares false with everything:
    // a check such as scale <= 0 would let it through.
    for (float scale : {0.0f, -1.0f, std::nanf("")}) {
        M m;
        record(m);
        m.Left = 6;
        m.InitializeMe(scale, true, true, true);
        m.ResizeMe(800, 0);
        // There are steps to show, so the results below come from the missing columns and not from
        // an empty sequence.
        m.SetStepNum(40);
        EXPECT_EQ(m.Width, 0) << scale;
        EXPECT_EQ(m.getCol(10), -1) << scale;
        EXPECT_FALSE(m.Scrolls()) << scale;
        EXPECT_FALSE(m.Event_MouseDown(10, 100)) << scale;
        EXPECT_FALSE(m.Event_MouseWheel(10, 100, 0, 120)) << scale;
        EXPECT_EQ(m.get_ScrollThumbWidth(), 0) << scale;
        EXPECT_EQ(m.ScrollThumbX(), 2) << scale;
    }
}

} // namespace seq_model_test
