/*
 * Drives the grid with synthetic Qt events and with direct calls to its event methods, then checks
 * the selection, scroll position, painting and signals that result. GridTest builds a fresh grid
 * for each of its tests and supplies the grid's clock, so double-click time passes only when a
 * test moves now. Rows are filled through ChangeMode before anything is selected or scrolled,
 * because that call resets both. The last click's place and the double-click window carry over
 * from one click to the next inside a test, so the order of clicks and the running signal counts
 * depend on each other. The closing tests cover the colour schemes and Button_Class.
 */
#include "app/Speech_Module.h"
#include "controls/Global_Module.h"
#include "controls/ui/Button_Class.h"
#include "controls/ui/Global_Module_Widgets.h"
#include "controls/ui/QvsGridControl.h"
#include "support/ScriptedSeams.h"
#include "DrawnControlTesting.h"

#include <QImage>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// A grid as the choosers lay it out: 2 columns (40, 165), heading 24, rows of
// 20, 404 pixels high, so 19 rows are fully visible.
class GridTest : public ::testing::Test {
protected:
    GridTest()
    {
        grid = std::make_unique<QvsGridControl>();
        // The clock reads the fixture's now at each call, so a test can step to the exact edge of
        // the double-click time without waiting. Two clicks with no change to now between them
        // count as simultaneous.
        grid->DoubleClicks.SetClock([this] { return now; });
        grid->resize(230, 404);
        grid->Initialize(40, 165, 0, 2);
        grid->SetCustomColors(8, false);
        // Records each text request before answering it, so a paint test can check which rows and
        // columns were asked for, and in which order.
        grid->GetCaption = [this](int value, int column) {
            asked.push_back({value, column});
            return column == 0 ? QString::number(value) : QStringLiteral("Song %1").arg(value);
        };
    }

    // Presses (and releases) at (x, y) of the grid.
    void click(int x, int y, Qt::MouseButton button = Qt::LeftButton)
    {
        // The point is in the grid's own coordinates, with the 24 pixel heading included. Press
        // and release arrive before this returns, so the signals can be checked on the next line.
        QTest::mouseClick(grid.get(), button, Qt::NoModifier, QPoint(x, y));
    }
    // The y of the middle of visible row i.
    static int rowY(int i) { return 24 + i * 20 + 10; }
    // The grids' clock, in milliseconds.
    qint64 now = 1000;

    std::unique_ptr<QvsGridControl> grid;
    // The (value, column) pairs GetCaption was asked for, in call order. Painting adds to it, so
    // tests clear it just before the grab they measure.
    std::vector<std::pair<int, int>> asked;
};

using DrawnControlTesting::spyValues;

TEST_F(GridTest, RowsCarryTheirValuesAndSetValueFindsThem)
{
    // In list mode the first entry of the list is a placeholder and row i carries entry i + 1: row
    // 0 has 17, row 1 has 5 and row 2 has 900. The count is passed separately and leaves the
    // placeholder out.
    grid->ChangeMode(1, {0, 17, 5, 900}, 3, QStringLiteral("Found:"));
    EXPECT_EQ(grid->Rows, 3);
    EXPECT_EQ(grid->Heading, QStringLiteral("Found:"));
    EXPECT_EQ((std::vector<int>{grid->ValueOfRow(0), grid->ValueOfRow(1), grid->ValueOfRow(2)}),
              (std::vector<int>{17, 5, 900}));
    grid->SetValue(5, true);
    EXPECT_EQ(grid->Row, 1);
    EXPECT_EQ(grid->GetValue(), 5);
    // No row carries 6, so the earlier selection of row 1 is dropped rather than kept, and
    // GetValue answers -1 for no selection.
    grid->SetValue(6, false);
    EXPECT_EQ(grid->Row, -1);
    EXPECT_EQ(grid->GetValue(), -1);

    // Number mode: row i is i + 1; values outside 1..Rows select nothing.
    grid->ChangeMode(0, {}, 2560, QStringLiteral("All Songs:"));
    // The upper limit is included: 2560 is row 2559. The loop below then tries the nearest number
    // beyond each end.
    grid->SetValue(2560, false);
    EXPECT_EQ(grid->GetValue(), 2560);
    for (int outside : {0, 2561}) {
        grid->SetValue(outside, false);
        EXPECT_EQ(grid->GetValue(), -1) << outside;
    }
}

TEST_F(GridTest, ChangeModeClearsTheSelectionAndReturnsToTheTop)
{
    grid->ChangeMode(0, {}, 2560, QString());
    // Scrolling and selecting must follow the first ChangeMode and precede the second. Otherwise
    // the row and top index would already be at their reset values and the checks would prove
    // nothing.
    grid->TopIndex(40);
    grid->SetValue(45, false);
    grid->ChangeMode(1, {0, 3, 4}, 2, QStringLiteral("Sorted A...Z:"));
    EXPECT_EQ(grid->Row, -1);
    EXPECT_EQ(grid->RowSel, -1);
    EXPECT_EQ(grid->IndexTop, 0);
}

TEST_F(GridTest, ColumnAndRowUnderAPoint)
{
    struct Case {
        int x;
        int column;
    };
    // Column i covers [its left edge, the next column's): the last pixel of
    // each column is still that column, and right of the columns the row
    // reads on in the last column.
    for (const Case& c : {Case{0, 0}, Case{38, 0}, Case{39, 0}, Case{40, 1}, Case{203, 1}, Case{204, 1}, Case{205, 1},
                          Case{229, 1}, Case{-3, 0}})
        EXPECT_EQ(grid->GetCurCol(c.x), c.column) << "x " << c.x;
    // The column edges are now 0, 40, 200 and 330. So 199 is the last pixel of column 1, 200 opens
    // column 2, and 400, past the last edge, still reads as column 2.
    grid->Initialize(40, 160, 130, 3);
    for (const Case& c : {Case{199, 1}, Case{200, 2}, Case{329, 2}, Case{400, 2}})
        EXPECT_EQ(grid->GetCurCol(c.x), c.column) << "3 columns, x " << c.x;
    // A zero-width column never takes a click.
    grid->Initialize(40, 200, 0, 3);
    // Columns 0 and 1 end at 240 and column 2 has no width. A point at 260 is right of them all
    // and falls to column 1, the last column that has a width.
    EXPECT_EQ(grid->GetCurCol(260), 1);
    grid->Initialize(40, 165, 0, 2);

    grid->ChangeMode(0, {}, 30, QString());
    EXPECT_EQ(grid->GetCurRow(5), 0) << "the header band gives the top row";
    // rowY(3) is 24 + 60 + 10 = 94, and (94 - 24) / 20 gives row 3 while the list stands at its
    // top.
    EXPECT_EQ(grid->GetCurRow(rowY(3)), 3);
    grid->ChangeMode(1, {0, 8, 9}, 2, QString());
    // The y of 234 would be row 10, but only rows 0 and 1 exist, so the result is held to 1. With
    // no rows at all there is nothing to hold it to, hence the -1 below.
    EXPECT_EQ(grid->GetCurRow(rowY(10)), 1) << "below the last row gives the last row";
    grid->ChangeMode(1, {0}, 0, QString());
    EXPECT_EQ(grid->GetCurRow(rowY(0)), -1) << "an empty grid has no row";
}

TEST_F(GridTest, ClickChoosesARowAndAContextualClickThenPops)
{
    grid->ChangeMode(1, {0, 17, 5, 900}, 3, QString());
    QSignalSpy changed(grid.get(), &QvsGridControl::ValueChanged);
    QSignalSpy popped(grid.get(), &QvsGridControl::Pop);

    // x 60 lies in column 1 and row 1 carries 5, so the signal reports value 5, column 1. The
    // arguments are the value and the column, not the row.
    click(60, rowY(1));
    ASSERT_EQ(changed.size(), 1);
    EXPECT_EQ(changed.at(0), (QList<QVariant>{5, 1}));
    EXPECT_EQ(popped.size(), 0);

    click(10, rowY(2), Qt::RightButton);
    ASSERT_EQ(changed.size(), 2);
    EXPECT_EQ(changed.at(1), (QList<QVariant>{900, 0}));
    ASSERT_EQ(popped.size(), 1);
    // Pop repeats the value and column of the selection just made and adds the click's position in
    // the grid: value 900, column 0, x 10, y 74.
    EXPECT_EQ(popped.at(0), (QList<QVariant>{900, 0, 10, rowY(2)}));
    EXPECT_EQ(grid->GetValue(), 900);

    // A click on an empty grid still reports, with no value.
    grid->ChangeMode(1, {0}, 0, QString());
    // This press at (60, 74) is 50 pixels from the right click at (10, 74). It therefore cannot
    // pair with that click, although the clock has not moved.
    click(60, rowY(0) + 40);
    EXPECT_EQ(changed.last(), (QList<QVariant>{-1, 1}));
}

TEST_F(GridTest, HeaderClickOnlyPopsTheHeader)
{
    grid->ChangeMode(0, {}, 30, QString());
    // Value 4 is selected first so that the final check can show the header clicks left it alone.
    grid->SetValue(4, false);
    QSignalSpy header(grid.get(), &QvsGridControl::PopHeader);
    QSignalSpy changed(grid.get(), &QvsGridControl::ValueChanged);
    click(60, 10);
    // The second header press is only 2 pixels from the first and at the same clock time, yet it
    // raises PopHeader again: presses in the heading do not pair into a double click.
    click(60, 12, Qt::RightButton);
    EXPECT_EQ(spyValues(header), (std::vector<int>{3, 3}));
    EXPECT_EQ(changed.size(), 0);
    EXPECT_EQ(grid->GetValue(), 4);
}

// The counts of both signals run on through the whole test. A single click adds one to changed, a
// pair adds one to changed and one to doubled, and a swallowed click adds to neither.
TEST_F(GridTest, DoubleClickNeedsTheSecondClickNearTheFirstWithinItsWindow)
{
    grid->ChangeMode(0, {}, 30, QString());
    QSignalSpy changed(grid.get(), &QvsGridControl::ValueChanged);
    QSignalSpy doubled(grid.get(), &QvsGridControl::DoubleClick);

    // 4 pixels apart: one choice, then the double click, selection kept.
    click(60, rowY(2));
    EXPECT_TRUE(grid->DoubleClicks.IsOpen());
    // Both x and y are off by 4, the largest distance that still pairs. The y of 78 is still
    // inside row 2, which carries value 3.
    click(64, rowY(2) + 4);
    EXPECT_EQ(changed.size(), 1);
    EXPECT_EQ(doubled.size(), 1);
    EXPECT_EQ(grid->GetValue(), 3);
    // A completed double click closes the window, so a further click on the spot would start a new
    // pair instead of counting as another double click.
    EXPECT_FALSE(grid->DoubleClicks.IsOpen());

    // 5 pixels apart: two ordinary clicks.
    click(100, rowY(5));
    // One pixel more in x alone is enough to break the pair, so both clicks select and changed
    // goes from 1 to 3.
    click(105, rowY(5));
    EXPECT_EQ(changed.size(), 3);
    EXPECT_EQ(doubled.size(), 1);

    // 500 ms after the first the second click is swallowed, and a third on
    // the same spot is ordinary again; 499 ms still pairs.
    click(60, rowY(7));
    // The limit itself is already too late. The second click raises neither signal, so changed
    // grows by one for the two clicks, from 3 to 4.
    now += 500;
    click(60, rowY(7));
    EXPECT_EQ(changed.size(), 4);
    EXPECT_EQ(doubled.size(), 1);
    click(60, rowY(7));
    EXPECT_EQ(changed.size(), 5);
    // The window restarted with the click just above, so 499 ms is measured from there and not
    // from the swallowed click.
    now += 499;
    click(60, rowY(7));
    EXPECT_EQ(doubled.size(), 2);

    // A contextual click is never the second half of a double click.
    click(60, rowY(8));
    // Same spot and same time, but the right button selects again instead of pairing: changed goes
    // from 5 to 6 with the left click and to 7 with this one.
    click(60, rowY(8), Qt::RightButton);
    EXPECT_EQ(changed.size(), 7);
    EXPECT_EQ(doubled.size(), 2);
}

// A list hidden and shown again (a chooser closed and opened anew) takes
// its next click as an ordinary click on the spot of the last one: within
// the double-click time it would close a chooser as a double click, after
// it the click would be swallowed.
TEST_F(GridTest, AClickAfterTheGridWasHiddenAndShownAgainIsANewClick)
{
    grid->ChangeMode(0, {}, 30, QString());
    grid->show();
    QSignalSpy changed(grid.get(), &QvsGridControl::ValueChanged);
    QSignalSpy doubled(grid.get(), &QvsGridControl::DoubleClick);
    int row = 2;
    // The two gaps stand on either side of the 500 ms limit. 100 ms would give a double click and
    // 600 ms a swallowed click if the memory of the earlier click survived the hiding.
    for (const qint64 gap : {100, 600}) {
        SCOPED_TRACE(gap);
        changed.clear();
        // Each round uses a new row, 3 and then 4, so its first click lies 20 pixels from the
        // clicks of the round before and cannot pair with them.
        click(60, rowY(++row));
        grid->hide();
        now += gap;
        grid->show();
        click(60, rowY(row));
        EXPECT_EQ(changed.size(), 2) << "the click after the showing selected";
        EXPECT_EQ(doubled.size(), 0);
        now += 1000;
    }
    // Shown all the while, the second click pairs as before.
    click(60, rowY(9));
    // Without a hide in between the pair must still form. This shows that the hiding, and not
    // something else in the loop, made the clicks ordinary.
    click(60, rowY(9));
    EXPECT_EQ(doubled.size(), 1);
}

TEST_F(GridTest, ArrowKeysStepTheSelectionAndPageTheList)
{
    grid->ChangeMode(0, {}, 40, QString());
    QSignalSpy changed(grid.get(), &QvsGridControl::ValueChanged);

    QTest::keyClick(grid.get(), Qt::Key_Up);
    EXPECT_EQ(changed.size(), 0) << "up with nothing selected does nothing";
    // With nothing selected, down starts at row 0, which carries value 1. Keys report column 1, as
    // there is no click position to take a column from.
    QTest::keyClick(grid.get(), Qt::Key_Down);
    ASSERT_EQ(changed.size(), 1);
    EXPECT_EQ(changed.at(0), (QList<QVariant>{1, 1}));
    QTest::keyClick(grid.get(), Qt::Key_Right);
    QTest::keyClick(grid.get(), Qt::Key_Left);
    EXPECT_EQ(spyValues(changed), (std::vector<int>{1, 2, 1}));

    // 19 visible rows: stepping from row 18 to 19 shows the next page.
    grid->SetValue(19, false);
    EXPECT_EQ(grid->IndexTop, 0);
    // Row 18 is the last of the first page. Row 19 opens the second, so the top index moves by a
    // whole page to 19 rather than by one row.
    QTest::keyClick(grid.get(), Qt::Key_Down);
    EXPECT_EQ(grid->GetValue(), 20);
    EXPECT_EQ(grid->IndexTop, 19);

    // The last row chosen again on a further down arrow.
    grid->SetValue(40, false);
    // The spy still holds the signals of the earlier key presses. It must be emptied so that the
    // list below shows only this key.
    changed.clear();
    QTest::keyClick(grid.get(), Qt::Key_Down);
    // The selection cannot move past row 39, but the signal is raised again with its value 40, so
    // a listener can get the same value twice running.
    EXPECT_EQ(spyValues(changed), (std::vector<int>{40}));
}

TEST_F(GridTest, OtherKeysGoToTheHostAndOnToTheWindowWhenUnhandled)
{
    grid->ChangeMode(0, {}, 40, QString());
    QStringList keys;
    bool handled = false;
    // The callback's answer decides the event's fate: false leaves it unaccepted, so Qt may offer
    // it to the parent widget, and true ends it at the grid.
    grid->Key_Down = [&](const QString& key) {
        keys << key;
        return handled;
    };
    // The event is built by hand and sent directly, because its accepted flag has to be read after
    // delivery.
    QKeyEvent a(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    QApplication::sendEvent(grid.get(), &a);
    EXPECT_FALSE(a.isAccepted());
    handled = true;
    QKeyEvent b(QEvent::KeyPress, Qt::Key_B, Qt::NoModifier, QStringLiteral("b"));
    QApplication::sendEvent(grid.get(), &b);
    EXPECT_TRUE(b.isAccepted());
    EXPECT_EQ(keys, (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
}

TEST_F(GridTest, ResizeFitsWholeRowsAndTheThumbRangeFollows)
{
    grid->ResizeMe(400, 0);
    // 400 less the 24 pixel heading leaves room for 18 whole rows, and 18 * 20 + 24 is 384. In the
    // next call 442 leaves room for 20 rows, which gives 424.
    EXPECT_EQ(grid->height(), 384);
    grid->ResizeMe(464 - 22, 0);
    EXPECT_EQ(grid->height(), 424);

    // Back to 404 pixels, as the expected ranges below rest on 19 visible rows.
    grid->resize(230, 404);
    struct Case {
        int rows, max;
    };
    // 21 and 100 rows give the row count less 19 visible rows, 2 and 81. 20 rows and 0 rows give
    // the row count less one, so Max is -1 in an empty grid.
    for (const Case& c : {Case{20, 19}, Case{21, 2}, Case{100, 81}, Case{0, -1}}) {
        grid->ChangeMode(0, {}, c.rows, QString());
        EXPECT_EQ(grid->Max, c.max) << c.rows << " rows";
    }
    EXPECT_FALSE(grid->i_ScrollON());
    grid->ChangeMode(0, {}, 19, QString());
    EXPECT_FALSE(grid->i_ScrollON()) << "19 rows fill 380 pixels exactly";
    grid->ChangeMode(0, {}, 20, QString());
    // The twentieth row is the first that does not fit, so scrolling turns on exactly there.
    EXPECT_TRUE(grid->i_ScrollON());
}

TEST_F(GridTest, ThumbPositionStaysInItsRange)
{
    grid->ChangeMode(0, {}, 100, QString());
    grid->SetPosition(-5);
    EXPECT_EQ(grid->Value, 0);
    // Positions are clamped at both ends. At the upper end, 81, rows 81 to 99 fill the 19 visible
    // places, so the last page has no gap. Moving the thumb also moves the top index.
    grid->SetPosition(grid->Max + 10);
    EXPECT_EQ(grid->Value, 81);
    EXPECT_EQ(grid->IndexTop, 81);
    grid->Increase_n(1);
    EXPECT_EQ(grid->Value, 81);
}

TEST_F(GridTest, WheelMovesTheListOneRowPerTurn)
{
    // Builds a wheel event at x with only a vertical angle and delivers it at once. The x matters,
    // since the rows and the thumb strip turn in opposite directions.
    auto wheel = [this](int x, int angle) {
        QWheelEvent event(QPointF(x, 100), grid->mapToGlobal(QPointF(x, 100)), QPoint(), QPoint(0, angle),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(grid.get(), &event);
    };
    grid->ChangeMode(0, {}, 100, QString());
    wheel(60, -120); // towards the user: down the list
    wheel(60, -360); // one step whatever the size
    EXPECT_EQ(grid->IndexTop, 2);
    EXPECT_EQ(grid->Value, 2);
    // Only the sign of the angle counts. Two turns down led to row 2 although the second was three
    // times as large, and this one goes back by one.
    wheel(60, 120);
    EXPECT_EQ(grid->IndexTop, 1);
    // Over the thumb strip the wheel moves the other way.
    wheel(225, -120);
    EXPECT_EQ(grid->IndexTop, 0);

    grid->ChangeMode(0, {}, 10, QString());
    wheel(60, -120);
    EXPECT_EQ(grid->IndexTop, 0) << "rows that all fit do not scroll";
}

TEST_F(GridTest, PaintsTheVisibleRowsWithTheSelectionBar)
{
    grid->DisplayType = 2;
    grid->ChangeMode(1, {0, 3, 7, 12}, 3, QStringLiteral("Found:"));
    grid->SetValue(7, false);
    asked.clear();
    // grab paints the grid before it returns, so asked is complete here. The image is in device
    // pixels, so the coordinates below hold at a device pixel ratio of 1.
    const QImage image = grid->grab().toImage();

    // Text is asked for row by row and, within a row, column by column. The caption callback gets
    // the carried value and not the row number.
    EXPECT_EQ((std::vector<std::pair<int, int>>{{3, 0}, {3, 1}, {7, 0}, {7, 1}, {12, 0}, {12, 1}}), asked);
    // Column 0 of the selected row (second row) carries the selection bar;
    // column 0 of an unselected row shows the fixed column's background.
    const QColor selected = image.pixelColor(3 + 30, 24 + 20 + 2);
    const QColor unselected = image.pixelColor(3 + 30, 24 + 40 + 2);
    EXPECT_EQ(selected, grid->ColorSel);
    EXPECT_EQ(unselected, grid->ColorFixBack);
    // The rows fit: the strip is plain background.
    EXPECT_EQ(image.pixelColor(225, 300), grid->ColorBack);
}

// ---- selection, input and events ----

TEST_F(GridTest, SelectingByValueInBothValueModes)
{
    struct Case {
        const char* name;
        int mode;
        std::vector<int> values;
        int count;
        int value;
        int row;
    };
    // With equal values the lowest row wins: 8 stands at rows 0 and 2 and row 0 is chosen. The
    // placeholder takes no part in the search, so looking for 0 finds nothing although the list
    // begins with it.
    const Case cases[] = {
        {"list: a carried value", 1, {0, 17, 5, 900}, 3, 900, 2},
        {"list: a value no row carries", 1, {0, 17, 5, 900}, 3, 6, -1},
        {"list: the first of two equal values", 1, {0, 8, 9, 8}, 3, 8, 0},
        {"list: the placeholder is no row", 1, {0, 17, 5}, 2, 0, -1},
        {"numbers: the last row", 0, {}, 2560, 2560, 2559},
        {"numbers: the first row", 0, {}, 2560, 1, 0},
        {"numbers: below the range", 0, {}, 2560, 0, -1},
        {"numbers: above the range", 0, {}, 2560, 2561, -1},
        {"numbers: an empty grid", 0, {}, 0, 1, -1},
    };
    for (const Case& c : cases) {
        // ChangeMode drops the selection before each case, so a row found by the previous case
        // cannot pass for this one's result.
        grid->ChangeMode(c.mode, c.values, c.count, QString());
        grid->SetValue(c.value, false);
        EXPECT_EQ(grid->Row, c.row) << c.name;
        EXPECT_EQ(grid->RowSel, c.row) << c.name;
        EXPECT_EQ(grid->GetValue(), c.row < 0 ? -1 : c.value) << c.name;
    }
}

TEST_F(GridTest, SetValueScrollsByWholePagesOnlyWhenAsked)
{
    grid->ChangeMode(0, {}, 100, QString());
    grid->SetValue(45, false);
    EXPECT_EQ(grid->IndexTop, 0) << "the selected row may stay out of view";
    // Value 45 is row 44, and 44 / 19 is 2 in whole numbers, so the top becomes 2 * 19 = 38. The
    // top index goes to a page boundary, not to the selected row.
    grid->SetValue(45, true);
    EXPECT_EQ(grid->IndexTop, 38) << "19 rows a page: rows 38..56 show row 44";
    // Scrolling through SetValue changes only IndexTop. Value and IndexTop can therefore differ
    // until the thumb is moved.
    EXPECT_EQ(grid->Value, 0) << "the thumb keeps its place";
    grid->SetValue(0, true);
    EXPECT_EQ(grid->IndexTop, 0) << "nothing selected shows the top";
}

TEST_F(GridTest, RowsWithoutAValueShowNoTextAndReadNothingPastTheList)
{
    // More rows than values, by a short list or by setRows afterwards.
    grid->ChangeMode(1, {0, 17, 5}, 4, QString());
    EXPECT_EQ((std::vector<int>{grid->ValueOfRow(0), grid->ValueOfRow(1), grid->ValueOfRow(2), grid->ValueOfRow(3)}),
              (std::vector<int>{17, 5, -1, -1}));
    grid->ChangeMode(1, {0, 17, 5}, 2, QString());
    // setRows raises the row count and leaves the carried values as they are, so rows 2 to 5 have
    // none.
    grid->setRows(6);
    EXPECT_EQ(grid->getRows(), 6);
    EXPECT_EQ(grid->ValueOfRow(5), -1);
    asked.clear();
    grid->grab();
    EXPECT_EQ((std::vector<std::pair<int, int>>{{17, 0}, {17, 1}, {5, 0}, {5, 1}}), asked)
        << "rows without a value ask for no text";
    click(60, rowY(4));
    // A row without a value can still be selected. A GetValue of -1 therefore does not prove that
    // no row is selected; Row has to be looked at for that.
    EXPECT_EQ(grid->Row, 4);
    EXPECT_EQ(grid->GetValue(), -1);
    grid->setRow(5);
    EXPECT_EQ(grid->RowSel, 5);
    EXPECT_EQ(grid->Selected(), (std::vector<int>{-1}));
}

TEST_F(GridTest, MouseDownOrderDecidesWhatAPressDoes)
{
    struct Case {
        const char* name;
        int x, y;
        bool contextual;
        bool owned;      // the drags that follow belong to the grid
        bool dragOn;     // they move the thumb
        int row;         // Row afterwards (3 before)
        int changed;     // ValueChanged raised
        int popped;      // Pop raised
        int header;      // PopHeader raised
        bool remembered; // the press may start a double click
    };
    // The heading is tested before anything else and includes y 23, its last pixel. The strip
    // starts at x 212, so 211 still chooses a row although the columns end at 205. A strip press
    // selects nothing and ignores the contextual flag, but it is remembered for the double click,
    // unlike a heading press.
    const Case cases[] = {
        {"header band", 60, 10, false, false, false, 3, 0, 0, 1, false},
        {"header band, contextual", 60, 23, true, false, false, 3, 0, 0, 1, false},
        {"row", 60, rowY(5), false, false, false, 5, 1, 0, 0, true},
        {"row, contextual", 60, rowY(6), true, false, false, 6, 1, 1, 0, true},
        {"last pixel left of the strip", 211, rowY(1), false, false, false, 1, 1, 0, 0, true},
        {"thumb strip", 212, rowY(2), false, true, true, 3, 0, 0, 0, true},
        {"thumb strip, contextual", 225, rowY(9), true, true, true, 3, 0, 0, 0, true},
    };
    grid->ChangeMode(0, {}, 30, QString());
    for (const Case& c : cases) {
        grid->setRow(3);
        // No case has x -1, so a match with c.x afterwards shows that this press stored its
        // position.
        grid->xD = -1;
        // DragON starts as the opposite of what is expected, so the check passes only if the press
        // sets the flag itself, to false as well as to true.
        grid->DragON = !c.dragOn;
        QSignalSpy changed(grid.get(), &QvsGridControl::ValueChanged);
        QSignalSpy popped(grid.get(), &QvsGridControl::Pop);
        QSignalSpy header(grid.get(), &QvsGridControl::PopHeader);
        // Event_MouseDown is called directly here, without a Qt event to tell the button, so the
        // flag is set by hand and taken back afterwards.
        grid->ContextualClick = c.contextual;
        EXPECT_EQ(grid->Event_MouseDown(c.x, c.y), c.owned) << c.name;
        grid->ContextualClick = false;
        EXPECT_EQ(grid->DragON, c.dragOn) << c.name;
        EXPECT_EQ(grid->Row, c.row) << c.name;
        EXPECT_EQ(changed.size(), c.changed) << c.name;
        EXPECT_EQ(popped.size(), c.popped) << c.name;
        EXPECT_EQ(header.size(), c.header) << c.name;
        if (c.header)
            EXPECT_EQ(header.at(0).at(0).toInt(), 3) << c.name;
        EXPECT_EQ(grid->xD == c.x && grid->yD == c.y, c.remembered) << c.name;
        EXPECT_EQ(grid->DoubleClicks.IsOpen(), c.remembered) << c.name;
        // The clock stands still in this test, so an open window would carry over into the next
        // case and could change how its press is taken.
        grid->DoubleClicks.Close();
    }
}

TEST_F(GridTest, HeaderClickKeepsTheDoubleClickMemory)
{
    grid->ChangeMode(0, {}, 30, QString());
    QSignalSpy doubled(grid.get(), &QvsGridControl::DoubleClick);
    click(60, rowY(0));
    click(60, 5);
    // The press is 3 pixels right of and 4 above the first one, at y 30 and so still in row 0. It
    // pairs because the heading click between them neither replaced the stored place nor closed
    // the window.
    click(63, rowY(0) - 4);
    EXPECT_EQ(doubled.size(), 1);
}

TEST_F(GridTest, EachGridHasItsOwnDoubleClickWindow)
{
    QvsGridControl other;
    // Both grids read the same now, so any difference between them must come from each one's own
    // window and not from the time.
    other.DoubleClicks.SetClock([this] { return now; });
    other.resize(230, 404);
    other.Initialize(40, 165, 0, 2);
    other.ChangeMode(0, {}, 30, QString());
    grid->ChangeMode(0, {}, 30, QString());
    QSignalSpy doubled(grid.get(), &QvsGridControl::DoubleClick);
    QSignalSpy otherDoubled(&other, &QvsGridControl::DoubleClick);

    // A click on the other grid neither opens nor keeps open this grid's
    // window: 300 + 300 ms after this grid's click its second press is late.
    click(60, rowY(3));
    now += 300;
    QTest::mouseClick(&other, Qt::LeftButton, Qt::NoModifier, QPoint(100, rowY(8)));
    now += 300;
    // This press comes 600 ms after the grid's own click but 300 ms after the one on the other
    // grid. If the window were shared it would still be open and the press could pair.
    click(62, rowY(3) + 2);
    EXPECT_EQ(doubled.size(), 0);
    // The other grid's pair is still within its own window.
    QTest::mouseClick(&other, Qt::LeftButton, Qt::NoModifier, QPoint(100, rowY(8)));
    EXPECT_EQ(otherDoubled.size(), 1);

    // A double click on one grid leaves the other's window as it was.
    click(60, rowY(4));
    // The pairs are interleaved: the other grid is clicked between the two halves of this grid's
    // double click, and the reverse. Both must still complete.
    QTest::mouseClick(&other, Qt::LeftButton, Qt::NoModifier, QPoint(100, rowY(9)));
    click(60, rowY(4));
    QTest::mouseClick(&other, Qt::LeftButton, Qt::NoModifier, QPoint(100, rowY(9)));
    EXPECT_EQ(doubled.size(), 1);
    EXPECT_EQ(otherDoubled.size(), 2);
}

TEST_F(GridTest, EachOrdinaryClickRestartsTheDoubleClickWindow)
{
    grid->ChangeMode(0, {}, 30, QString());
    QSignalSpy doubled(grid.get(), &QvsGridControl::DoubleClick);
    click(60, rowY(1));
    now += 400;
    click(60, rowY(9));
    now += 400;
    // 800 ms have passed since the first click but only 400 since the second, which was 160 pixels
    // away and so began a new window.
    click(60, rowY(9));
    EXPECT_EQ(doubled.size(), 1) << "the window runs from the latest click";
}

TEST_F(GridTest, ContextualClickSelectsThenPopsInAnOrdinaryGrid)
{
    grid->ChangeMode(1, {0, 17, 5, 900}, 3, QString());
    // Both signals write to one log, since two separate spies would count them but could not show
    // that the selection is reported before the pop.
    std::vector<std::string> log;
    QObject::connect(grid.get(), &QvsGridControl::ValueChanged,
                     [&](int v, int c) { log.push_back("changed " + std::to_string(v) + " " + std::to_string(c)); });
    QObject::connect(grid.get(), &QvsGridControl::Pop, [&](int v, int c, int x, int y) {
        log.push_back("pop " + std::to_string(v) + " " + std::to_string(c) + " " + std::to_string(x) + " " +
                      std::to_string(y));
    });
    // Control-click is a contextual click too.
    QTest::mouseClick(grid.get(), Qt::LeftButton, Qt::ControlModifier, QPoint(100, rowY(1)));
    QTest::mouseClick(grid.get(), Qt::RightButton, Qt::NoModifier, QPoint(20, rowY(2)));
    EXPECT_EQ(log, (std::vector<std::string>{"changed 5 1", "pop 5 1 100 " + std::to_string(rowY(1)), "changed 900 0",
                                             "pop 900 0 20 " + std::to_string(rowY(2))}));
}

TEST_F(GridTest, KeysStepTheSelectionOrGoToTheHost)
{
    struct Case {
        const char* name;
        QString key;
        int rowBefore;
        bool result;
        int rowAfter;
        std::vector<int> changed;
        QStringList host;
    };
    // Event_KeyDown takes a key as a one-character string, and the arrows are the codes 28 to 31.
    // Left acts as up and right as down.
    const QString left(QChar(28)), right(QChar(29)), up(QChar(30)), down(QChar(31));
    const Case cases[] = {
        {"left", left, 5, true, 4, {5}, {}},
        {"up", up, 5, true, 4, {5}, {}},
        {"right", right, 5, true, 6, {7}, {}},
        {"down", down, 5, true, 6, {7}, {}},
        {"down from nothing selects the first row", down, -1, true, 0, {1}, {}},
        {"up from nothing does nothing", up, -1, true, -1, {}, {}},
        {"up on the first row does nothing", up, 0, true, 0, {}, {}},
        {"down on the last row chooses it again", down, 39, true, 39, {40}, {}},
        {"another key goes to the host", QStringLiteral("x"), 5, false, 5, {}, {QStringLiteral("x")}},
        {"Return", QString(QChar(13)), 5, false, 5, {}, {QString(QChar(13))}},
    };
    grid->ChangeMode(0, {}, 40, QString());
    QStringList host;
    grid->Key_Down = [&host](const QString& key) {
        host << key;
        return false;
    };
    for (const Case& c : cases) {
        grid->setRow(c.rowBefore);
        host.clear();
        // The spy is made after setRow so that it sees only what the key raises.
        QSignalSpy changed(grid.get(), &QvsGridControl::ValueChanged);
        EXPECT_EQ(grid->Event_KeyDown(c.key), c.result) << c.name;
        EXPECT_EQ(grid->Row, c.rowAfter) << c.name;
        EXPECT_EQ(spyValues(changed), c.changed) << c.name;
        for (const QList<QVariant>& call : changed)
            EXPECT_EQ(call.at(1).toInt(), 1) << c.name;
        EXPECT_EQ(host, c.host) << c.name;
    }

    // Through Qt: Return and Enter reach the host as chr(13) and chr(3).
    host.clear();
    QTest::keyClick(grid.get(), Qt::Key_Return);
    QTest::keyClick(grid.get(), Qt::Key_Enter);
    EXPECT_EQ(host, (QStringList{QString(QChar(13)), QString(QChar(3))}));
}

TEST_F(GridTest, MultiSelectGridKeysOnlyFollowShift)
{
    grid->MultiSelect = true;
    grid->ChangeMode(0, {}, 40, QString());
    grid->setRow(5);
    bool hostAsked = false;
    // The assignment is intended: it notes the call and returns true, so a key that reached the
    // host would show up in hostAsked.
    grid->Key_Down = [&hostAsked](const QString&) { return hostAsked = true; };
    QSignalSpy changed(grid.get(), &QvsGridControl::ValueChanged);

    QKeyEvent shiftDown(QEvent::KeyPress, Qt::Key_Down, Qt::ShiftModifier);
    QApplication::sendEvent(grid.get(), &shiftDown);
    EXPECT_TRUE(shiftDown.isAccepted());
    EXPECT_TRUE(grid->MultiSelectON);
    QKeyEvent a(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    QApplication::sendEvent(grid.get(), &a);
    EXPECT_TRUE(a.isAccepted()) << "a multi-select grid takes every key";
    // The flag follows the shift state of the latest key, so a key without shift turns it off
    // again. The arrow did not move the selection from row 5 either.
    EXPECT_FALSE(grid->MultiSelectON);
    EXPECT_EQ(grid->Row, 5);
    EXPECT_EQ(changed.size(), 0);
    EXPECT_FALSE(hostAsked);
}

TEST_F(GridTest, WheelAlwaysConsumesAndForgetsTheClickItFollows)
{
    grid->ChangeMode(0, {}, 100, QString());
    EXPECT_TRUE(grid->Event_MouseWheel(60, 100, 0, 1));
    // Down the list until IndexTop is no longer below 100 - 404 / 20 + 2.
    for (int i = 0; i < 100; ++i)
        grid->Event_MouseWheel(60, 100, 0, 3);
    // In whole numbers 404 / 20 is 20, so the limit is 100 - 20 + 2 = 82. Each turn moves one row
    // whatever its size, so 100 turns are more than enough to reach it.
    EXPECT_EQ(grid->IndexTop, 82);
    EXPECT_EQ(grid->Value, 81) << "the thumb stops at Max";
    // Over the strip: positive turns move up the list.
    grid->Event_MouseWheel(215, 100, 0, 1);
    EXPECT_EQ(grid->Value, 80);
    // Over the strip the thumb leads and the list follows: Value goes from 81 to 80 and the top
    // index takes that value, so it drops by two from 82.
    EXPECT_EQ(grid->IndexTop, 80);
    grid->Event_MouseWheel(215, 100, 0, -1);
    EXPECT_EQ(grid->Value, 81);

    // A wheel turn between two presses on one spot: two ordinary clicks.
    grid->SetPosition(0);
    QSignalSpy changed(grid.get(), &QvsGridControl::ValueChanged);
    QSignalSpy doubled(grid.get(), &QvsGridControl::DoubleClick);
    click(60, rowY(2));
    EXPECT_EQ(grid->xD, 60);
    EXPECT_TRUE(grid->Event_MouseWheel(60, rowY(2), 0, -1));
    EXPECT_EQ(grid->xD, -999) << "even a turn at the top forgets the click";
    // Same spot and same clock time as the click before the turn. Only the forgotten position
    // keeps this from being a double click.
    click(60, rowY(2));
    EXPECT_EQ(changed.size(), 2);
    EXPECT_EQ(doubled.size(), 0);

    grid->ChangeMode(0, {}, 19, QString());
    EXPECT_TRUE(grid->Event_MouseWheel(60, 100, 0, 1)) << "consumed even when the rows fit";
    EXPECT_EQ(grid->IndexTop, 0);
}

TEST_F(GridTest, FocusSpeaksTheFocusText)
{
    RecordingVoice voice;
    // The speech state is static and shared with other tests, so it is switched on here and off
    // again at the end.
    Speech_Module::SpeechON = true;
    Speech_Module::Texttospeech.clear();
    grid->iTalk = QStringLiteral("Select Effect");
    QFocusEvent focus(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(grid.get(), &focus);
    EXPECT_EQ(Speech_Module::SpeakText, QStringLiteral("Select Effect"));
    // SpeakText is set during the focus event, but the voice gets the text later. The macro runs
    // the event loop for up to a second until it has arrived.
    QTRY_COMPARE_WITH_TIMEOUT(voice.said, QStringList{QStringLiteral("Select Effect")}, 1000);

    // A grid without a focus text leaves what is waiting to be spoken.
    Speech_Module::SpeakText = QStringLiteral("waiting");
    grid->iTalk.clear();
    grid->Event_GotFocus();
    EXPECT_EQ(Speech_Module::SpeakText, QStringLiteral("waiting"));
    Speech_Module::SpeechON = false;
}

TEST(GridColours, SchemesFeedTheGridColours)
{
    QvsGridControl grid;
    grid.SetCustomColors(8, false);
    EXPECT_EQ(grid.ColorFixFore, QColor(0xDD, 0xBB, 0xFF));
    EXPECT_EQ(grid.ColorFore, QColor(0xD7, 0xFF, 0xFF));
    EXPECT_EQ(grid.RGB_C[1], (std::array<int, 3>{0x15, 0x17, 0x26}));
    EXPECT_EQ(grid.ColorSel, QColor(0x31, 0x38, 0x46));
    grid.SetCustomColors(2, false);
    EXPECT_EQ(grid.ColorFore, QColor(0xF8, 0xE2, 0xB1));
    // Scheme codes are not unique: 5 and 7 give equal colours, and so do 0 and 9.
    EXPECT_EQ(Global_Module::SetGridColors(5), Global_Module::SetGridColors(7));
    EXPECT_EQ(Global_Module::SetGridColors(0), Global_Module::SetGridColors(9));
}

TEST(ButtonLook, SetButRGBGivesTheRubberLookWhiteCaptionAndHeight20)
{
    struct Case {
        int code, style;
    };
    // Of these codes only 10 gives style 101. The others, with the negative one among them, fall
    // to 100.
    for (const Case& c : {Case{10, 101}, Case{0, 100}, Case{5, 100}, Case{95, 100}, Case{-1, 100}}) {
        Button_Class button;
        button.resize(60, 25);
        // The starting colour and the height of 25 differ from the expected results, so the checks
        // show that the call sets both. The width of 60 must stay.
        button.TextColor = QColor(1, 2, 3);
        Global_Module::Set_But_RGB(button, c.code);
        EXPECT_EQ(button.Style, c.style) << c.code;
        EXPECT_EQ(button.TextColor, QColor(255, 255, 255));
        EXPECT_EQ(button.height(), 20);
        EXPECT_EQ(button.width(), 60);
    }
}

TEST(ButtonClick, ReleaseOnTheButtonOrReturnClicks)
{
    Button_Class button;
    button.resize(52, 20);
    button.setCaption(QStringLiteral("OK"));
    QSignalSpy clicked(&button, &Button_Class::Click);
    QSignalSpy opened(&button, &Button_Class::OpenMe);
    // OpenMe belongs to the first showing only, so hiding and showing again must not raise it a
    // second time.
    button.show();
    button.hide();
    button.show();
    EXPECT_EQ(opened.size(), 1) << "OpenMe once, when first shown";

    QTest::mouseClick(&button, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    EXPECT_EQ(clicked.size(), 1);
    EXPECT_FALSE(button.showsPressed());

    // Pressed, then released off the button: no click, released face.
    QTest::mousePress(&button, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    EXPECT_TRUE(button.showsPressed());
    // x 80 is outside the 52 pixel wide button. Sending the event directly makes sure the button
    // receives it all the same.
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(80, 10), button.mapToGlobal(QPointF(80, 10)),
                        Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&button, &release);
    EXPECT_EQ(clicked.size(), 1);
    EXPECT_FALSE(button.showsPressed());
    // The pixel past the right edge still counts.
    QMouseEvent edge(QEvent::MouseButtonRelease, QPointF(52, 20), button.mapToGlobal(QPointF(52, 20)), Qt::LeftButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&button, &edge);
    EXPECT_EQ(clicked.size(), 2);

    QTest::keyClick(&button, Qt::Key_Return);
    QTest::keyClick(&button, Qt::Key_Enter);
    // Return and Enter click once each, which brings the running count from 2 to 4.
    EXPECT_EQ(clicked.size(), 4);
}

} // namespace
