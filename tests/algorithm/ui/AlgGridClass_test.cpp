// The algorithm grid as the bank window lays it out: 185 x 420 pixels, rows
// of 30, so 14 rows fit whole and the last one drawn is cut by a pixel.
#include "model/AlgorithmFixture.h"

#include "algorithm/AlgSmControl.h"
#include "algorithm/ui/AlgDiagramPicture.h"
#include "algorithm/ui/AlgGridClass.h"
#include "app/Declaration_Module_Objects.h"
#include "controls/ui/DrawingHelpers.h"
#include "controls/ui/Pictures.h"
#include "model/NQ4Class.h"

#include <QApplication>
#include <QPainter>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace alg_grid_test {

using algorithm_fixture::plain;

constexpr int Height = 420;
constexpr int Fit = Height / 30;
// The highest top index, 2546: rows 2547 to 2560 then fill the 14 places in view.
constexpr int Bottom = 2560 - Fit;
// The list picture is copied 3 pixels in; its number column is 40 wide.
constexpr int ListLeft = 3;
// An x well inside the scroll strip, which takes up the rightmost 18 of the 185 pixels and so
// begins at 167.
constexpr int StripX = 185 - 10;
const QColor Back(15, 15, 15);
const QColor Sel(62, 96, 136);

// Three stored algorithms of different shapes; number 4 holds a damaged
// image that no drawer can read.
const QByteArray First = plain(0, 0, 0);
const QByteArray Third = plain(2, 3, 2);
const QByteArray Fifth = plain(3, 0, 2);

// Decodes and renders an image without the grid. Comparing a cell with this checks which algorithm
// the grid chose and where it put the picture, not whether the diagram itself is drawn well.
QImage diagramOf(const QByteArray& image)
{
    AlgSmControl drawer;
    drawer.SetMe(image);
    return AlgDiagramPicture::Render(drawer);
}

// Gives each test a fresh algorithm store and a grid inside an unshown host window. Signals are
// written to one list of strings, so a single comparison checks their order, their number and
// their arguments.
class AlgGridTest : public ::testing::Test {
protected:
    AlgGridTest()
    {
        // The store is a global that the grid's rows are read from, so it is filled before a grid
        // is made or painted. Algorithm 2 is left untouched to serve as the empty one.
        Declaration_Module::NQ4OBJ = std::make_unique<NQ4Class>();
        Declaration_Module::NQ4OBJ->Alg[1].DATA = First;
        Declaration_Module::NQ4OBJ->Alg[3].DATA = Third;
        Declaration_Module::NQ4OBJ->Alg[4].DATA = QByteArray(5, '\x02');
        Declaration_Module::NQ4OBJ->Alg[5].DATA = Fifth;
        host.resize(400, 460);
        grid = make(0, 11);
        QObject::connect(grid, &AlgGridClass::ValueChanged, [this](int row) {
            log.push_back("ValueChanged " + std::to_string(row));
        });
        QObject::connect(grid, &AlgGridClass::Pop, [this](int row, int column) {
            log.push_back("Pop " + std::to_string(row) + " " + std::to_string(column));
        });
    }
    // This body runs before the members are destroyed, so the store goes first and the host with
    // its grids afterwards. A grid's destructor must therefore not read the store.
    ~AlgGridTest() override { Declaration_Module::NQ4OBJ.reset(); }

    // The host owns the grid and deletes it. startAlg shifts the numbering: with 0, row 1 is
    // algorithm 1; with 1, row 1 is algorithm 2.
    AlgGridClass* make(int startAlg, int left)
    {
        auto* made = new AlgGridClass(&host);
        made->Setup(left, 25, Height, startAlg);
        return made;
    }

    // Waits until the window is really exposed; callers assert the result, because painting and
    // mouse events depend on it.
    bool show()
    {
        host.show();
        return QTest::qWaitForWindowExposed(&host);
    }

    // The list's rows as the control shows them, from the first visible one.
    QImage rowImage(const AlgGridClass& g, int viewRow) const
    {
        return g.Surface().copy(ListLeft, viewRow * 30, 160, 29).convertToFormat(QImage::Format_RGB32);
    }
    // Inside the grid lines and the frame.
    QImage numberCell(const AlgGridClass& g, int viewRow) const { return rowImage(g, viewRow).copy(1, 1, 38, 26); }
    // The cut is 110 x 22, exactly the size of a rendered small diagram, so the two images can be
    // compared without scaling.
    QImage pictureCell(const AlgGridClass& g, int viewRow) const
    {
        return rowImage(g, viewRow).copy(44, 4, 110, 22);
    }

    // Takes the angle as positive for scrolling down. Qt counts turning away from the user as
    // positive, hence the minus sign. The event is delivered synchronously, so the caller can
    // check the grid as soon as this returns.
    void wheel(int angleDown, bool& accepted)
    {
        QWheelEvent event(QPointF(50, 50), grid->mapToGlobal(QPointF(50, 50)), QPoint(), QPoint(0, -angleDown),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(grid, &event);
        accepted = event.isAccepted();
    }

    QWidget host;
    AlgGridClass* grid = nullptr;
    std::vector<std::string> log;
};

TEST_F(AlgGridTest, RowsShowTheirNumberAndTheStoredAlgorithmsPicture)
{
    // Placed at x 200, clear of the first grid, which covers 11 to 195.
    AlgGridClass* shifted = make(1, 200);
    ASSERT_TRUE(show());
    grid->RePaint();
    shifted->RePaint();
    EXPECT_EQ(grid->objectName(), QStringLiteral("AlgGrid"));
    EXPECT_EQ(grid->FirstDrawn, 1);
    EXPECT_EQ(grid->LastDrawn, Fit) << "only the rows in view are drawn";

    // Rows 1, 3 and 5 show their algorithms; 2 (empty) and 4 (damaged) show
    // the list's background where a picture would be.
    EXPECT_EQ(pictureCell(*grid, 0), diagramOf(First));
    EXPECT_EQ(pictureCell(*grid, 2), diagramOf(Third));
    EXPECT_EQ(pictureCell(*grid, 4), diagramOf(Fifth));
    for (int viewRow : {1, 3}) {
        QImage blank(110, 22, QImage::Format_RGB32);
        blank.fill(Back);
        EXPECT_EQ(pictureCell(*grid, viewRow), blank) << "row " << viewRow + 1;
    }
    // Numbered from 2, row n shows algorithm n + 1 and the number row n + 1
    // shows when numbered from 1.
    EXPECT_EQ(pictureCell(*shifted, 1), diagramOf(Third));
    EXPECT_EQ(pictureCell(*shifted, 3), diagramOf(Fifth));
    // The loop stops one short of Fit because it looks one row further down in the other grid, and
    // that row must still be in view.
    for (int viewRow = 0; viewRow < Fit - 1; ++viewRow)
        EXPECT_EQ(numberCell(*shifted, viewRow), numberCell(*grid, viewRow + 1)) << "row " << viewRow + 1;

    // Three digits at least.
    QImage expected(38, 26, QImage::Format_RGB32);
    expected.fill(QColor(65, 65, 65));
    {
        QPainter p(&expected);
        p.setPen(QColor(0, 249, 249));
        p.setFont(DrawingHelpers::PixelFont(12, false));
        // The text starts at (4, 20) within the row. numberCell cuts its image one pixel in from
        // the row's left and top, so both coordinates lose 1.
        p.drawText(4 - 1, 20 - 1, QStringLiteral("001"));
    }
    EXPECT_EQ(numberCell(*grid, 0), expected);
    // And the last row of either numbering shows 2560 the same way.
    grid->TopIndex(Bottom);
    // With top index 2546 the first grid's last view row, 13, is row 2560. The shifted grid
    // already shows that number one row higher, in view row 12, which is row 2559.
    shifted->TopIndex(Bottom);
    EXPECT_EQ(numberCell(*grid, Fit - 1), numberCell(*shifted, Fit - 2));
}

TEST_F(AlgGridTest, PressesSelectAndReportTheirRowAndColumn)
{
    // One press: the top index to scroll to, the button and point, the exact signals expected, and
    // the row that must be selected afterwards.
    struct Case {
        const char* name;
        int top;
        Qt::MouseButton button;
        QPoint at;
        std::vector<std::string> expected;
        int row;
    };
    // The row is top + y / 30 + 1, so y 65 gives row 3 and y 405 at top 2546 gives 2560. The cases
    // run in order on one grid and lean on each other: the second presses the row the first
    // picked, and the last expects row 1 to stay selected from the case before it.
    const Case cases[] = {
        {"a click picks its row", 0, Qt::LeftButton, {100, 65}, {"ValueChanged 3"}, 3},
        {"the selected row again raises again", 0, Qt::LeftButton, {100, 89}, {"ValueChanged 3"}, 3},
        {"scrolled, rows count from the first visible", 40, Qt::LeftButton, {100, 5}, {"ValueChanged 41"}, 41},
        {"at the bottom the last row is 2560", Bottom, Qt::LeftButton, {100, 405}, {"ValueChanged 2560"}, 2560},
        {"a contextual click at x 40 is in column 0", 0, Qt::RightButton, {40, 35}, {"ValueChanged 2", "Pop 2 0"}, 2},
        {"at x 41 in column 1", 0, Qt::RightButton, {41, 35}, {"ValueChanged 2", "Pop 2 1"}, 2},
        {"past the list's right edge is the picture column still", 0, Qt::RightButton, {167, 5},
         {"ValueChanged 1", "Pop 1 2"}, 1},
        {"the scroll strip picks nothing", 0, Qt::LeftButton, {168, 5}, {}, 1},
    };
    ASSERT_TRUE(show());
    for (const Case& c : cases) {
        grid->TopIndex(c.top);
        log.clear();
        QTest::mouseClick(grid, c.button, {}, c.at);
        EXPECT_EQ(log, c.expected) << c.name;
        EXPECT_EQ(grid->ListIndex(), c.row) << c.name;
        EXPECT_EQ(grid->IndexTop, c.top) << c.name;
    }
    // The pick is drawn on the selection colour.
    grid->TopIndex(0);
    grid->SetListIndex(2);
    // The point (41, 2) lies right of the number column and above and left of the picture, which
    // begins at (44, 4), so it shows the row's own background.
    EXPECT_EQ(rowImage(*grid, 1).pixelColor(41, 2), Sel);
    EXPECT_EQ(rowImage(*grid, 0).pixelColor(41, 2), Back);
}

TEST_F(AlgGridTest, ScrollingStopsAtBothEndsAndOnlyTheThumbDragMovesTheThumb)
{
    ASSERT_TRUE(show());
    bool accepted = true;
    wheel(-120, accepted);
    EXPECT_EQ(grid->IndexTop, 0) << "up at the top";
    EXPECT_FALSE(accepted) << "the wheel is left to the window too";
    wheel(120, accepted);
    EXPECT_EQ(grid->IndexTop, 1);
    // A top index beyond the end is cut back to 2546, and LastDrawn then becomes 2546 + 14 = 2560.
    grid->TopIndex(5000);
    EXPECT_EQ(grid->IndexTop, Bottom);
    EXPECT_EQ(grid->LastDrawn, 2560);
    wheel(120, accepted);
    EXPECT_EQ(grid->IndexTop, Bottom) << "down at the bottom";
    grid->TopIndex(-1);
    EXPECT_EQ(grid->IndexTop, Bottom) << "a negative top changes nothing";
    EXPECT_EQ(grid->Suv_Value, 0) << "the wheel leaves the thumb";
    EXPECT_TRUE(log.empty()) << "scrolling picks nothing";

    // Dragging the list past its edges scrolls a row per move and keeps the
    // pick.
    grid->TopIndex(10);
    // With top index 10 the press at y 5 picks row 11. Two moves below the list then bring the top
    // to 12, by one row each, however far outside the pointer is.
    QTest::mousePress(grid, Qt::LeftButton, {}, {100, 5});
    QTest::mouseMove(grid, {100, Height + 5});
    QTest::mouseMove(grid, {100, Height + 9});
    QTest::mouseRelease(grid, Qt::LeftButton, {}, {100, Height + 9});
    EXPECT_EQ(grid->IndexTop, 12);
    EXPECT_EQ(grid->ListIndex(), 11);
    // This press picks row 13, as the top index is 12 by now; the single move above the list takes
    // it back to 11.
    QTest::mousePress(grid, Qt::LeftButton, {}, {100, 5});
    QTest::mouseMove(grid, {100, -3});
    QTest::mouseRelease(grid, Qt::LeftButton, {}, {100, -3});
    EXPECT_EQ(grid->IndexTop, 11);

    // The thumb: its travel is the height less its own; half way down the
    // strip stands for half the rows.
    const int thumb = Pictures::SuvTmb().height();
    const int travel = Height - thumb;
    // The thumb is held by its middle: the pointer's y less half the thumb's height is the thumb's
    // top, which here comes to travel / 2.
    const int half = travel / 2 + thumb / 2;
    QTest::mousePress(grid, Qt::LeftButton, {}, {StripX, 5});
    EXPECT_EQ(grid->IndexTop, 11) << "a press on the strip moves nothing";
    QTest::mouseMove(grid, {StripX, half});
    // The thumb's top in pixels times the rows per pixel, truncated. The factor passes through
    // float here so that rounding matches the single-precision factor. Were the thumb 20 tall,
    // travel would be 400, the factor 6.4 and the value 200 x 6.4 = 1280.
    EXPECT_EQ(grid->Suv_Value, int(double(travel / 2) * double(float(2560.0 / travel))));
    EXPECT_EQ(grid->IndexTop, grid->Suv_Value);
    QTest::mouseMove(grid, {StripX, -50});
    QTest::mouseRelease(grid, Qt::LeftButton, {}, {StripX, -50});
    EXPECT_EQ(grid->IndexTop, 0);
    EXPECT_EQ(grid->FirstDrawn, 1) << "dragged back to the top, row 1 shows first";
    QTest::mousePress(grid, Qt::LeftButton, {}, {StripX, 5});
    // Far below the strip the thumb stops at the end of its travel, which stands for about row
    // 2560. The top index still ends at 2546, so the last view stays full.
    QTest::mouseMove(grid, {StripX, Height + 100});
    QTest::mouseRelease(grid, Qt::LeftButton, {}, {StripX, Height + 100});
    EXPECT_EQ(grid->IndexTop, Bottom) << "the thumb at the bottom shows the last rows";
}

TEST_F(AlgGridTest, TheStripIsShadedAndShowsTheThumbWhereTheThumbDragLeftIt)
{
    ASSERT_TRUE(show());
    const QPixmap& thumb = Pictures::SuvTmb();
    const int stripLeft = 185 - 18;
    // The inside of the thumb's place on the strip (clear of the outline),
    // as drawn, and as the bare strip shows it.
    const QRect inside(2, 2, thumb.width() - 4, thumb.height() - 4);
    // Copies the thumb-sized area whose top is at the given strip pixel. The extra 1 steps over
    // the strip's outline column.
    const auto thumbArea = [&](int top) {
        return grid->Surface()
            .copy(inside.translated(stripLeft + 1, top))
            .convertToFormat(QImage::Format_RGB32);
    };
    QImage bare(inside.size(), QImage::Format_RGB32);
    for (int x = 0; x < bare.width(); ++x) {
        // The column is counted from the strip's left edge: 1 for the outline, 2 for the inset,
        // then x. The shade falls by 3 per column, so column 8 is (29, 29, 38) and column 15 is
        // (8, 8, 17), the values probed below.
        const int column = 1 + inside.left() + x;
        bare.setPixelColor(x, 0, QColor(53 - 3 * column, 53 - 3 * column, 62 - 3 * column));
    }
    // The shade changes across the strip and not down it, so the first row is repeated.
    for (int y = 1; y < bare.height(); ++y)
        for (int x = 0; x < bare.width(); ++x)
            bare.setPixelColor(x, y, bare.pixelColor(x, 0));

    // The surface is repainted before it is read, so the copy shows the present state and not an
    // earlier drawing.
    grid->PaintMe();
    const QImage thumbAtTop = thumbArea(0);
    EXPECT_NE(thumbAtTop, bare) << "the thumb starts at the top";
    // Shaded column by column from (53, 53, 62) down, inside the outline.
    EXPECT_EQ(grid->Surface().pixelColor(stripLeft + 8, Height / 2), QColor(29, 29, 38));
    EXPECT_EQ(grid->Surface().pixelColor(stripLeft + 15, Height / 2), QColor(8, 8, 17));
    EXPECT_EQ(grid->Surface().pixelColor(stripLeft, Height / 2), QColor(56, 58, 65)) << "the outline";

    QTest::mousePress(grid, Qt::LeftButton, {}, {StripX, 5});
    QTest::mouseMove(grid, {StripX, Height / 2});
    QTest::mouseRelease(grid, Qt::LeftButton, {}, {StripX, Height / 2});
    // Turns the value back into a pixel instead of using the pointer's position, because
    // truncation can cost a pixel. With a thumb 20 tall, a top at 200 gives the value 1280, and
    // 1280 divided by the float nearest 6.4 truncates to 199.
    const int top = int(grid->Suv_Value / double(grid->SFactor));
    // The new place must not overlap the old one, or the area at the top could not be expected to
    // be bare. The test stops here if it does.
    ASSERT_GT(top, thumb.height());
    EXPECT_EQ(thumbArea(top), thumbAtTop) << "the thumb follows the drag";
    EXPECT_EQ(thumbArea(0), bare) << "and is no longer at the top";
    // The wheel scrolls the rows and leaves the thumb.
    bool accepted = true;
    wheel(120, accepted);
    grid->PaintMe();
    EXPECT_EQ(thumbArea(top), thumbAtTop);
}

TEST_F(AlgGridTest, SettingTheListIndexScrollsItIntoViewWithoutAnEvent)
{
    struct Case {
        const char* name;
        int top, value;
        int row, topAfter;
    };
    // Rows top + 1 to top + 14 count as in view. A row outside them gets top = row - 1, so 100
    // gives 99. For 9000 the row becomes 2560, whose top of 2559 is cut back to 2546.
    const Case cases[] = {
        {"a row in view stays where it is", 0, 7, 7, 0},
        {"a row below the view becomes the first visible", 0, 100, 100, 99},
        {"a row above the view too", 200, 150, 150, 149},
        {"negative clears the pick and does not scroll", 200, -4, -1, 200},
        {"above the rows picks the last row", 0, 9000, 2560, Bottom},
    };
    ASSERT_TRUE(show());
    for (const Case& c : cases) {
        grid->TopIndex(c.top);
        grid->SetListIndex(c.value);
        EXPECT_EQ(grid->ListIndex(), c.row) << c.name;
        EXPECT_EQ(grid->IndexTop, c.topAfter) << c.name;
    }
    // The arrows move the pick the same way.
    grid->TopIndex(0);
    // Row 14 is the last one in view at top index 0. The step with character 31 goes to row 15,
    // which is out of view and so becomes the first visible at top index 14. Character 28 then
    // steps back by one.
    grid->SetListIndex(14);
    grid->Event_KeyDown(QString(QChar(31)));
    EXPECT_EQ(grid->ListIndex(), 15);
    EXPECT_EQ(grid->IndexTop, 14);
    grid->Event_KeyDown(QString(QChar(28)));
    EXPECT_EQ(grid->ListIndex(), 14);
    // Neither SetListIndex nor the key steps raise ValueChanged; only the presses in the earlier
    // test do.
    EXPECT_TRUE(log.empty());
}

} // namespace alg_grid_test
