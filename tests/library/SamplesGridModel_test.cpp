#include "library/SamplesGridModel.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>

namespace {

// The key-map selector's list: header 20, rows of 18, columns of 40 and 200,
// 260 wide and 200 high, so 10 rows are fully visible and 12 are painted; the
// thumb is 30 high, which leaves a track of 150 pixels.
class GridModel : public ::testing::Test {
protected:
    GridModel()
    {
        grid.Width = 260;
        grid.Height = 200;
        grid.ThumbHeight = 30;
        grid.Initialize(40, 200, 2);
        grid.DoubleClicks.SetClock([this] { return now; });
    }
    void fill(int rows)
    {
        grid.Rows = 0;
        for (int i = 0; i < rows; ++i)
            grid.AddRow(i + 1, QStringLiteral("Map %1").arg(i + 1));
        grid.TopIndex(0);
    }
    static int rowY(int i) { return 20 + i * 18 + 9; }

    SamplesGridModel grid;
    qint64 now = 10000;
};

TEST_F(GridModel, APressSelectsByItsAreaAndRaisesWhatTheAreaRaises)
{
    struct Case {
        const char* name;
        int rows, top, x, y;
        bool contextual;
        bool kept;
        int row; // Row afterwards (5 before)
        std::optional<int> changed;
        std::optional<std::pair<int, int>> pop;
        int dragType;
    };
    const Case cases[] = {
        {"header bar", 30, 0, 60, 19, false, false, 5, {}, {}, 0},
        {"row under the pointer", 30, 0, 60, rowY(3), false, true, 3, 3, {}, 1},
        {"scrolled list", 30, 7, 60, rowY(3), false, true, 10, 10, {}, 1},
        {"first pixel of the list", 30, 0, 0, 20, false, true, 0, 0, {}, 1},
        {"last pixel left of the strip", 30, 0, 242, rowY(1), false, true, 1, 1, {}, 1},
        {"below the last row", 3, 0, 60, rowY(8), false, true, 2, 2, {}, 1},
        {"empty list", 0, 0, 60, rowY(0), false, true, -1, -1, {}, 1},
        {"contextual in column 0", 30, 0, 30, rowY(2), true, false, 2, 2, std::pair{2, 0}, 1},
        {"contextual on the column edge", 30, 0, 40, rowY(2), true, false, 2, 2, std::pair{2, 0}, 1},
        {"contextual in column 1", 30, 0, 41, rowY(2), true, false, 2, 2, std::pair{2, 1}, 1},
        {"contextual right of every column", 30, 0, 241, rowY(4), true, false, 4, 4, std::pair{4, 2}, 1},
        {"scroll strip", 30, 0, 243, rowY(2), false, true, 5, {}, {}, 2},
        {"scroll strip, contextual", 30, 0, 255, rowY(2), true, true, 5, {}, {}, 2},
    };
    for (const Case& c : cases) {
        fill(c.rows);
        grid.IndexTop = c.top;
        grid.Row = 5;
        grid.xD = -1;
        const SamplesGridModel::Events e = grid.Event_MouseDown(c.x, c.y, c.contextual);
        EXPECT_EQ(e.kept, c.kept) << c.name;
        EXPECT_EQ(grid.Row, c.row) << c.name;
        EXPECT_EQ(e.valueChanged, c.changed) << c.name;
        EXPECT_EQ(e.pop, c.pop) << c.name;
        EXPECT_FALSE(e.doubleClick) << c.name;
        EXPECT_EQ(grid.DragType, c.dragType) << c.name;
        EXPECT_TRUE(grid.DoubleClicks.IsOpen()) << c.name << ": every first press opens the window";
    }
}

TEST_F(GridModel, APressOnTheSelectedRowRaisesItAgain)
{
    fill(30);
    grid.Event_MouseDown(60, rowY(4), false);
    now += 600;
    EXPECT_EQ(grid.Event_MouseDown(61, rowY(4), false).valueChanged, 4);
}

TEST_F(GridModel, DoubleClickNeedsTheSamePixelOfThisListWithinItsWindow)
{
    fill(30);
    struct Case {
        const char* name;
        int x2, y2;
        qint64 later;
        bool wheelBetween;
        bool contextualSecond;
        bool doubled;
    };
    const Case cases[] = {
        {"same pixel at once", 60, rowY(3), 0, false, false, true},
        {"same pixel after 499 ms", 60, rowY(3), 499, false, false, true},
        {"same pixel after 500 ms", 60, rowY(3), 500, false, false, false},
        {"one pixel right", 61, rowY(3), 0, false, false, false},
        {"one pixel down", 60, rowY(3) + 1, 0, false, false, false},
        {"a wheel turn between", 60, rowY(3), 0, true, false, false},
        {"a contextual second press", 60, rowY(3), 0, false, true, false},
    };
    for (const Case& c : cases) {
        grid.xD = -1;
        grid.Event_MouseDown(60, rowY(3), false);
        now += c.later;
        if (c.wheelBetween)
            grid.Event_MouseWheel(0);
        const SamplesGridModel::Events e = grid.Event_MouseDown(c.x2, c.y2, c.contextualSecond);
        EXPECT_EQ(e.doubleClick, c.doubled) << c.name;
        now += 1000;
    }

    // The second press selects nothing, in any area; a late one is swallowed
    // and the third press is a first press again.
    for (const auto& [x, y] : {std::pair{60, 5}, std::pair{250, rowY(5)}, std::pair{60, rowY(6)}}) {
        grid.xD = -1;
        grid.Row = 1;
        grid.Event_MouseDown(x, y, false);
        grid.Row = 1;
        const SamplesGridModel::Events e = grid.Event_MouseDown(x, y, false);
        EXPECT_TRUE(e.doubleClick) << x << "," << y;
        EXPECT_FALSE(e.valueChanged || e.pop || e.kept) << x << "," << y;
        EXPECT_EQ(grid.Row, 1);
        now += 1000;
    }
    grid.Event_MouseDown(60, rowY(2), false);
    now += 700;
    const SamplesGridModel::Events late = grid.Event_MouseDown(60, rowY(2), false);
    EXPECT_FALSE(late.doubleClick || late.valueChanged);
    EXPECT_EQ(grid.Event_MouseDown(60, rowY(2), false).valueChanged, 2);
}

TEST_F(GridModel, ArrowKeysStepTheSelectionAndScrollOnlyPastThePaintedRows)
{
    fill(30);
    EXPECT_FALSE(grid.Event_KeyDown(30)->valueChanged) << "up with no selection does nothing";
    EXPECT_EQ(grid.Row, -1);
    EXPECT_EQ(grid.Event_KeyDown(31)->valueChanged, 0) << "down with no selection selects row 0";
    EXPECT_FALSE(grid.Event_KeyDown(QChar('a').unicode()));

    // Rows 10 and 11 lie below the bottom edge but are painted: no scroll.
    grid.SetListIndex(9);
    for (int expected : {10, 11}) {
        EXPECT_EQ(grid.Event_KeyDown(29)->valueChanged, expected);
        EXPECT_EQ(grid.IndexTop, 0);
    }
    EXPECT_EQ(grid.Event_KeyDown(31)->valueChanged, 12);
    EXPECT_EQ(grid.IndexTop, 12) << "the new row becomes the top row";
    EXPECT_EQ(grid.Event_KeyDown(28)->valueChanged, 11);
    EXPECT_EQ(grid.IndexTop, 11) << "up past the top scrolls one row";

    // Near the end the top row stops at the last full page.
    grid.TopIndex(0);
    grid.SetListIndex(25);
    EXPECT_EQ(grid.IndexTop, 20);
    grid.SetListIndex(29);
    EXPECT_FALSE(grid.Event_KeyDown(31)->valueChanged) << "down on the last row";
    grid.SetListIndex(0);
    EXPECT_FALSE(grid.Event_KeyDown(30)->valueChanged) << "up on the first row";

    fill(0);
    for (int code : {28, 29, 30, 31})
        EXPECT_FALSE(grid.Event_KeyDown(code)->valueChanged);
    for (int value : {-5, 0, 3}) {
        grid.SetListIndex(value);
        EXPECT_EQ(grid.Row, -1);
    }
    fill(4);
    grid.SetListIndex(9);
    EXPECT_EQ(grid.Row, 3);
}

TEST_F(GridModel, TopIndexAndTheWheelKeepTheListWithinItsLastFullPage)
{
    fill(30);
    struct Case {
        int asked, top;
    };
    for (const Case& c : {Case{0, 0}, Case{5, 5}, Case{20, 20}, Case{21, 20}, Case{29, 20}, Case{500, 20}}) {
        grid.TopIndex(c.asked);
        EXPECT_EQ(grid.IndexTop, c.top) << c.asked;
    }
    const int paints = grid.ListPaints();
    grid.TopIndex(-1);
    EXPECT_EQ(grid.IndexTop, 20);
    EXPECT_EQ(grid.ListPaints(), paints) << "a negative row does not even repaint";

    grid.Event_MouseWheel(+120);
    EXPECT_EQ(grid.IndexTop, 20) << "the wheel at the end";
    grid.Event_MouseWheel(-1);
    grid.Event_MouseWheel(-480);
    EXPECT_EQ(grid.IndexTop, 18) << "one row per turn, whatever its size";
    grid.TopIndex(0);
    grid.Event_MouseWheel(-120);
    EXPECT_EQ(grid.IndexTop, 0) << "the wheel at the top";

    fill(4);
    grid.TopIndex(3);
    EXPECT_EQ(grid.IndexTop, 0) << "rows that fit in one page never scroll";
}

TEST_F(GridModel, DragsBeyondTheEdgesScrollOneRowEach)
{
    fill(30);
    EXPECT_TRUE(grid.Event_MouseDown(60, rowY(2), false).kept);
    grid.Event_MouseDrag(60, 201);
    grid.Event_MouseDrag(60, 250);
    grid.Event_MouseDrag(60, 200);
    EXPECT_EQ(grid.IndexTop, 2);
    grid.Event_MouseDrag(60, -1);
    EXPECT_EQ(grid.IndexTop, 1);
    EXPECT_EQ(grid.Row, 2) << "the selection does not follow the pointer";
}

TEST_F(GridModel, TheThumbFollowsThePointerWhileTheListStopsAtItsLastPage)
{
    // Two rows per pixel of the track, so that every step is a whole one.
    fill(300);
    ASSERT_TRUE(grid.ScrollBarShown());
    grid.Event_MouseDown(250, 100, false);
    grid.Event_MouseDrag(250, 20 + 15 + 75);
    EXPECT_EQ(grid.Suv_Value, 150);
    EXPECT_EQ(grid.IndexTop, 150);
    EXPECT_EQ(grid.ThumbTop(), 20 + 75);

    grid.Event_MouseDrag(250, 1000);
    EXPECT_EQ(grid.Suv_Value, 300);
    EXPECT_EQ(grid.IndexTop, 290) << "the last full page";
    EXPECT_EQ(grid.ThumbTop(), 200 - 30) << "the thumb at the end of the track";
    grid.Event_MouseDrag(250, -50);
    EXPECT_EQ(grid.IndexTop, 0);
    EXPECT_EQ(grid.ThumbTop(), 20);

    // Other scrolling and a refill leave the thumb where the drag put it.
    grid.Event_MouseDrag(250, 20 + 15 + 75);
    grid.Event_MouseWheel(+1);
    grid.TopIndex(7);
    grid.SetListIndex(280);
    fill(300);
    EXPECT_EQ(grid.Suv_Value, 150);
    EXPECT_EQ(grid.ThumbTop(), 20 + 75);

    // No scroll bar: the thumb drag changes nothing the user sees.
    fill(3);
    EXPECT_FALSE(grid.ScrollBarShown());
    grid.Event_MouseDown(250, 100, false);
    grid.Event_MouseDrag(250, 1000);
    EXPECT_EQ(grid.IndexTop, 0);
}

TEST_F(GridModel, ARowBeyondTheListsRoomIsRefusedAndChangesNothing)
{
    for (int i = 0; i < SamplesGridModel::MaxRows; ++i)
        ASSERT_TRUE(grid.AddRow(i + 1, QString()));
    EXPECT_FALSE(grid.AddRow(99999, QStringLiteral("one too many")));
    EXPECT_EQ(grid.Rows, SamplesGridModel::MaxRows);
    EXPECT_EQ(grid.Cell(SamplesGridModel::MaxRows - 1, 0), QStringLiteral("16384"));
    EXPECT_EQ(grid.Cell(SamplesGridModel::MaxRows, 0), QString());
    grid.TopIndex(100000);
    EXPECT_EQ(grid.IndexTop, SamplesGridModel::MaxRows - 10);
}

} // namespace
