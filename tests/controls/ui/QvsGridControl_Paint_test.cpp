// What the drawn grid list draws, read from its composed surface at the
// positions the layout fixes, and the thumb arithmetic that ties the thumb to
// the top row.
#include "DrawnControlTesting.h"

#include "controls/Global_Module.h"
#include "controls/ui/Pictures.h"
#include "controls/ui/QvsGridControl.h"

#include <QImage>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <vector>

namespace {

using DrawnControlTesting::showExposed;

QColor px(const QImage& image, int x, int y) { return image.pixelColor(x, y); }
QColor grey(int v) { return QColor(v, v, v); }

// A grid shown in a window, so that its operations draw at once: 230 x 404,
// heading 24, rows of 20.
class ShownGrid : public ::testing::Test {
protected:
    ShownGrid()
    {
        host.resize(300, 450);
        grid = new QvsGridControl(&host);
        grid->setGeometry(0, 0, 230, 404);
        grid->SetCustomColors(8, false);
        grid->GetCaption = [this](int value, int column) {
            asked.push_back({value, column});
            return column == 0 ? QString::number(value) : QStringLiteral("Name %1").arg(value);
        };
        EXPECT_TRUE(showExposed(host));
    }
    const QImage& face() const { return grid->Surface(); }

    QWidget host;
    QvsGridControl* grid;
    std::vector<std::pair<int, int>> asked;
};

TEST_F(ShownGrid, HeaderBandShadesFromDarkToLightAndBack)
{
    grid->Initialize(40, 165, 0, 2);
    grid->ChangeMode(0, {}, 30, QString());
    // 19 lines (HeadHeight - 5) from y = 2: 9, 14, ..., 79, then 69 to 39.
    std::vector<int> expected;
    for (int y = 0; y < 15; ++y)
        expected.push_back(9 + 5 * y);
    for (int g : {69, 59, 49, 39})
        expected.push_back(g);
    std::vector<int> shown;
    for (int y = 2; y < 21; ++y)
        shown.push_back(px(face(), 150, y).red());
    EXPECT_EQ(shown, expected);
    EXPECT_EQ(px(face(), 150, 9), grey(44));
    EXPECT_EQ(px(face(), 2, 9).alpha(), 0) << "left of the band the host shows";
    EXPECT_EQ(px(face(), 150, 21).alpha(), 0) << "below the band the host shows";

    // The heading is drawn in ColorHeadFore from (7, 16) of the band.
    grid->ColorHeadFore = QColor(255, 0, 0);
    grid->ChangeMode(0, {}, 30, QStringLiteral("All Programs:"));
    int red = 0;
    for (int y = 2; y < 21; ++y)
        for (int x = 3; x < 120; ++x)
            red += px(face(), x, y).red() > 150 && px(face(), x, y).green() < 90;
    EXPECT_GT(red, 20);
    for (int x = 3; x < 10; ++x)
        EXPECT_EQ(px(face(), x, 9), grey(44)) << "text starts at x 7 of the band";
}

TEST_F(ShownGrid, WithoutHeaderTheRowsStartAtTheTop)
{
    grid->HeadHeight = 0;
    grid->Initialize(40, 165, 0, 2);
    grid->ChangeMode(0, {}, 30, QString());
    EXPECT_EQ(px(face(), 3 + 30, 2), grid->ColorFixBack);
    QSignalSpy changed(grid, &QvsGridControl::ValueChanged);
    QTest::mouseClick(grid, Qt::LeftButton, Qt::NoModifier, QPoint(60, 5));
    EXPECT_EQ(changed.size(), 1);
    EXPECT_EQ(grid->GetValue(), 1);
}

TEST_F(ShownGrid, TextModeRulesTheColumnsAndBarsTheSelectedRow)
{
    grid->DisplayType = 0;
    grid->Initialize(40, 100, 60, 3);
    grid->ChangeMode(0, {}, 30, QString());
    grid->SetValue(2, false);
    const QImage& f = face();
    const int top = 24;
    EXPECT_EQ(px(f, 3 + 20, top + 2), grid->ColorFixBack) << "fixed column";
    EXPECT_EQ(px(f, 3 + 39, top + 2), grid->ColorFixBack);
    EXPECT_EQ(px(f, 3 + 40, top + 2), grid->ColorBack) << "no line between columns 0 and 1";
    EXPECT_EQ(px(f, 3 + 140, top + 5), grid->ColorGrid) << "line after column 1";
    EXPECT_EQ(px(f, 3 + 200, top + 5), grid->ColorGrid) << "line after column 2";
    EXPECT_EQ(px(f, 3, top + 5), grid->ColorGrid) << "frame, left";
    EXPECT_EQ(px(f, 3 + 205, top + 5), grid->ColorGrid) << "frame, right (Width - 24 wide)";
    EXPECT_EQ(px(f, 3 + 206, top + 5).alpha(), 0) << "gap before the strip";
    EXPECT_EQ(px(f, 3 + 60, top + 20), grid->ColorGrid) << "line under row 0";
    // The selected row's bar, from 13 above its baseline, RowHeight - 1 high,
    // under every column.
    for (int x : {3 + 30, 3 + 60, 3 + 170})
        EXPECT_EQ(px(f, x, top + 21), grid->ColorSel) << x;
    EXPECT_EQ(px(f, 3 + 170, top + 39), grid->ColorSel);
    EXPECT_EQ(px(f, 3 + 170, top + 40), grid->ColorGrid);

    // An empty grid: columns, frame and vertical lines, no row lines, a plain
    // strip, and Max -1.
    grid->ChangeMode(0, {}, 0, QString());
    EXPECT_EQ(px(face(), 3 + 60, top + 20), grid->ColorBack);
    EXPECT_EQ(px(face(), 3 + 140, top + 100), grid->ColorGrid);
    EXPECT_EQ(px(face(), 220, top + 100), grid->ColorBack);
    EXPECT_EQ(grid->Max, -1);
}

TEST_F(ShownGrid, PictureModeShowsTheHostsPicturesUnscaled)
{
    auto solid = [](QColor c) {
        QPixmap p(30, 10);
        p.fill(c);
        return p;
    };
    std::vector<std::pair<int, int>> up, down;
    grid->GetPicUp = [&](int v, int c) {
        up.push_back({v, c});
        return solid(Qt::red);
    };
    grid->GetPicDn = [&](int v, int c) {
        down.push_back({v, c});
        return solid(Qt::green);
    };
    grid->DisplayType = 1;
    grid->Initialize(40, 100, 60, 3);
    grid->ChangeMode(1, {0, 5, -1, 7}, 3, QString());
    grid->SetValue(7, false);
    up.clear();
    down.clear();
    asked.clear();
    grid->PaintMe();
    EXPECT_EQ(up, (std::vector<std::pair<int, int>>{{5, 1}, {5, 2}}));
    EXPECT_EQ(down, (std::vector<std::pair<int, int>>{{7, 1}, {7, 2}}));
    EXPECT_EQ(asked, (std::vector<std::pair<int, int>>{{5, 0}, {7, 0}})) << "column 0 stays text";
    const QImage& f = face();
    // Pictures at (x(j), row top) of the row area: x(1) = 44, x(2) = 144.
    EXPECT_EQ(px(f, 3 + 44, 24 + 0 + 1), QColor(Qt::red));
    EXPECT_EQ(px(f, 3 + 144 + 29, 24 + 9), QColor(Qt::red));
    EXPECT_EQ(px(f, 3 + 144 + 30, 24 + 9), grid->ColorBack) << "unscaled: 30 wide";
    EXPECT_EQ(px(f, 3 + 44, 24 + 10), grid->ColorBack) << "unscaled: 10 high";
    EXPECT_EQ(px(f, 3 + 50, 24 + 40 + 2), QColor(Qt::green)) << "the selected row";
    EXPECT_EQ(px(f, 3 + 50, 24 + 20 + 2), grid->ColorBack) << "a row without a value has no pictures";
}

TEST_F(ShownGrid, ButtonModeDrawsRaisedAndPressedButtons)
{
    grid->DisplayType = 2;
    grid->Initialize(40, 100, 60, 3);
    grid->RGB_C[1] = {100, 110, 120};
    grid->RGB_C[2] = {10, 20, 30};
    grid->ChangeMode(0, {}, 30, QString());
    grid->SetValue(2, false);
    const QImage& f = face();
    auto base1 = [](int k) { return QColor(100 + k, 110 + k, 120 + k); };
    // Column-1 button of row i: left x(1) - 4 = 40 of the row area, so 43 on
    // the control; top 24 + 20 i; 100 x 20. Column 2 starts at 143.
    struct Case {
        const char* name;
        int x, y;
        QColor colour;
    };
    const Case cases[] = {
        {"raised: top edge, base + 96", 133, 24, base1(96)},
        {"raised: shading line 5, base + 17", 133, 29, base1(17)},
        {"raised: left highlight, base + 64", 44, 29, base1(64)},
        {"raised: inner bottom, base - 64", 133, 24 + 18, base1(-64)},
        {"raised: outer bottom, grey 39", 133, 24 + 19, grey(39)},
        {"raised: inner right, base - 64", 43 + 98, 29, base1(-64)},
        {"raised: outer right, grey 39", 43 + 99, 29, grey(39)},
        {"pressed: face, base + 12", 133, 44 + 5, base1(12)},
        {"pressed: top edge, base - 96", 133, 44, base1(-96)},
        {"pressed: left edge, base - 96", 43, 44 + 5, base1(-96)},
        {"pressed: bottom edge, base + 96", 133, 44 + 19, base1(96)},
        {"pressed: right edge, base + 96", 43 + 99, 44 + 5, base1(96)},
        {"dark base, raised top: base + 96", 173, 24, QColor(106, 116, 126)},
        {"dark base, inner bottom clamps to 0", 173, 24 + 18, QColor(0, 0, 0)},
        {"dark base, pressed top clamps to 0", 173, 44, QColor(0, 0, 0)},
        {"fixed column frame", 3 + 39, 24 + 5, grid->ColorGrid},
        {"fixed column row line", 3 + 20, 24 + 20, grid->ColorGrid},
        {"selected fixed column carries the bar", 3 + 20, 44 + 2, grid->ColorSel},
    };
    for (const Case& c : cases)
        EXPECT_EQ(px(f, c.x, c.y), c.colour) << c.name;

    // A range is pressed only while it is shown as a range.
    grid->Row = 1;
    grid->RowSel = 3;
    grid->RePaint();
    EXPECT_EQ(px(face(), 133, 24 + 60 + 5), base1(17)) << "only Row is pressed";
    grid->MultiSelectON = true;
    grid->RePaint();
    for (int r : {1, 2, 3})
        EXPECT_EQ(px(face(), 133, 24 + 20 * r + 5), base1(12)) << "row " << r;
    EXPECT_EQ(px(face(), 133, 24 + 80 + 5), base1(17)) << "row 4";
    grid->MultiSelectON = false;
    grid->TryOnce = true;
    grid->RePaint();
    EXPECT_EQ(px(face(), 133, 24 + 60 + 5), base1(12));
}

TEST_F(ShownGrid, OtherPaintModesDrawNoRowArea)
{
    grid->DisplayType = 3;
    grid->Initialize(40, 165, 0, 2);
    grid->ChangeMode(0, {}, 100, QStringLiteral("Head"));
    EXPECT_TRUE(asked.empty());
    EXPECT_EQ(px(face(), 3 + 20, 24 + 5).alpha(), 0);
    EXPECT_EQ(px(face(), 150, 9), grey(44)) << "header";
    EXPECT_EQ(px(face(), 213, 24 + 300), QColor::fromRgb(0x383A41)) << "strip";
}

TEST_F(ShownGrid, ThumbStripShowsTheTrackOnlyWhenTheRowsOverflow)
{
    grid->Initialize(40, 165, 0, 2);
    grid->ChangeMode(0, {}, 19, QString());
    for (int y : {24, 200, 403})
        EXPECT_EQ(px(face(), 220, y), grid->ColorBack) << "19 rows fit: " << y;

    grid->ChangeMode(0, {}, 100, QString());
    const int left = 230 - 17;
    for (int x = 1; x <= 14; ++x)
        EXPECT_EQ(px(face(), left + x, 24 + 300), QColor(53 - 3 * x, 53 - 3 * x, 62 - 3 * x)) << x;
    EXPECT_EQ(px(face(), left + 16, 24 + 300), QColor(5, 5, 14));
    EXPECT_EQ(px(face(), left, 24 + 300), QColor::fromRgb(0x383A41)) << "outline, left";
    EXPECT_EQ(px(face(), left + 15, 24 + 300), QColor::fromRgb(0x383A41)) << "outline, right";

    // The thumb picture, unscaled, at CalculateTop.
    grid->SetPosition(grid->Max);
    const int top = grid->CalculateTop();
    EXPECT_EQ(top, 350);
    const QImage thumb = Pictures::SuvTmb().toImage().convertToFormat(QImage::Format_ARGB32);
    int opaque = 0;
    for (int y = 0; y < thumb.height(); ++y)
        for (int x = 0; x < thumb.width(); ++x)
            if (qAlpha(thumb.pixel(x, y)) == 255) {
                ++opaque;
                EXPECT_EQ(face().pixel(left + x, 24 + top + y), thumb.pixel(x, y)) << x << "," << y;
            }
    EXPECT_GT(opaque, 0);
}

TEST_F(ShownGrid, PaintRowRedrawsOneVisibleRowInPlace)
{
    grid->Initialize(40, 165, 0, 2);
    grid->ChangeMode(0, {}, 30, QString());
    grid->SetValue(3, false);
    const QColor magenta(255, 0, 255);
    grid->ColorSel = magenta;

    // Out of view, or carried by no row: nothing is drawn or asked.
    const QImage before = face().copy();
    asked.clear();
    for (int value : {28, 31, -4})
        grid->PaintRow(value);
    EXPECT_EQ(face(), before);
    EXPECT_TRUE(asked.empty());

    grid->PaintRow(3);
    // Baseline 24 + 2 x 20 + 14 = 78: the bar from y 65, 19 high, from x 3
    // and x(Cols) - 12 = 197 wide.
    EXPECT_EQ(px(face(), 100, 65), magenta);
    EXPECT_EQ(px(face(), 100, 83), magenta);
    EXPECT_EQ(px(face(), 3, 70), magenta);
    EXPECT_EQ(px(face(), 199, 66), magenta);
    EXPECT_NE(px(face(), 200, 66), magenta);
    EXPECT_NE(px(face(), 100, 64), magenta);
    EXPECT_NE(px(face(), 100, 84), magenta);
    EXPECT_EQ(asked, (std::vector<std::pair<int, int>>{{3, 0}, {3, 1}, {3, 2}})) << "three captions whatever Cols";
    // The rest of the face is as it was.
    EXPECT_EQ(face().copy(0, 0, 230, 64), before.copy(0, 0, 230, 64));

    // An unselected row: only its captions, over what is there.
    const QImage plain = face().copy();
    grid->PaintRow(5);
    EXPECT_EQ(px(face(), 100, 24 + 80 + 2), px(plain, 100, 24 + 80 + 2));
}

TEST_F(ShownGrid, ColourSchemeRepaintsOnlyWhenAsked)
{
    grid->Initialize(40, 165, 0, 2);
    grid->ChangeMode(0, {}, 30, QString());
    const QPoint fixed(3 + 30, 24 + 2);
    EXPECT_EQ(px(face(), fixed.x(), fixed.y()), QColor::fromRgb(0x000000));
    grid->SetCustomColors(1, false);
    EXPECT_EQ(px(face(), fixed.x(), fixed.y()), QColor::fromRgb(0x000000)) << "not until the next repaint";
    grid->SetCustomColors(1, true);
    EXPECT_EQ(px(face(), fixed.x(), fixed.y()), QColor::fromRgb(0x333333));
}

TEST(GridColourScheme, EveryEntryFeedsItsProperty)
{
    QvsGridControl grid;
    for (int scheme : {1, 2, 7, 8, 9}) {
        grid.SetCustomColors(scheme, false);
        const auto c = Global_Module::SetGridColors(scheme);
        auto q = [&c](int i) { return QColor::fromRgb(c[std::size_t(i)]); };
        auto bytes = [&c](int i) {
            return std::array<int, 3>{int(c[std::size_t(i)] >> 16) & 0xFF, int(c[std::size_t(i)] >> 8) & 0xFF,
                                      int(c[std::size_t(i)]) & 0xFF};
        };
        EXPECT_EQ(grid.ColorFixBack, q(0)) << scheme;
        EXPECT_EQ(grid.ColorFixFore, q(1)) << scheme;
        EXPECT_EQ(grid.ColorBack, q(2)) << scheme;
        EXPECT_EQ(grid.ColorFore, q(3)) << scheme;
        EXPECT_EQ(grid.ColorForeCatM, q(4)) << scheme;
        EXPECT_EQ(grid.ColorGrid, q(5)) << scheme;
        EXPECT_EQ(grid.RGB_C[1], bytes(6)) << scheme;
        EXPECT_EQ(grid.RGB_C[2], bytes(7)) << scheme;
        EXPECT_EQ(grid.ColorSel, q(8)) << scheme;
        EXPECT_EQ(grid.ColorForeSel, q(9)) << scheme;
    }
}

// ---- the thumb ----

class ThumbTest : public ::testing::Test {
protected:
    ThumbTest()
    {
        grid.resize(230, 404);
        grid.Initialize(40, 165, 0, 2);
        grid.ChangeMode(0, {}, 100, QString());
    }
    void drag(int y)
    {
        QMouseEvent move(QEvent::MouseMove, QPointF(220, y), grid.mapToGlobal(QPointF(220, y)), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&grid, &move);
    }
    QvsGridControl grid;
};

TEST_F(ThumbTest, ThumbTopAndRatioFollowTheTrack)
{
    EXPECT_EQ(grid.Max, 81);
    // Track 404 - 24 - 30 = 350 over 81 positions.
    struct Case {
        int value, top;
    };
    for (const Case& c : {Case{0, 0}, Case{1, 4}, Case{40, 172}, Case{81, 350}}) {
        grid.Value = c.value;
        EXPECT_EQ(grid.CalculateTop(), c.top) << c.value;
    }
    EXPECT_FLOAT_EQ(grid.i_GetRatio(), 0.175f);
    EXPECT_EQ(grid.i_ThumbPosition(), 0);
    EXPECT_EQ(grid.i_TopRow(), 0);
}

TEST_F(ThumbTest, SetPositionClampsAndMovesTheTopRow)
{
    struct Case {
        int position, value, top;
    };
    for (const Case& c : {Case{5, 5, 5}, Case{-5, 0, 0}, Case{200, 81, 81}, Case{81, 81, 81}, Case{30, 30, 30}}) {
        grid.SetPosition(c.position);
        EXPECT_EQ(grid.Value, c.value) << c.position;
        EXPECT_EQ(grid.IndexTop, c.top) << c.position;
    }
    // A position equal to Value changes nothing, not even a moved top row.
    grid.TopIndex(3);
    grid.SetPosition(30);
    EXPECT_EQ(grid.IndexTop, 3);

    struct Step {
        int from, step, to;
    };
    for (const Step& s : {Step{81, 1, 81}, Step{0, -1, 0}, Step{10, 5, 15}, Step{79, 10, 81}, Step{3, -10, 0}}) {
        grid.SetPosition(s.from);
        grid.Increase_n(s.step);
        EXPECT_EQ(grid.Value, s.to) << s.from << " + " << s.step;
    }
}

TEST_F(ThumbTest, DraggingTheThumbMovesItsMiddleToThePointer)
{
    QTest::mousePress(&grid, Qt::LeftButton, Qt::NoModifier, QPoint(220, 100));
    EXPECT_TRUE(grid.DragON);
    struct Case {
        int y, value;
    };
    // Position = (y - 15 - 24) / (350 / 81), in single precision.
    for (const Case& c : {Case{24 + 15 + 175, 40}, Case{0, 0}, Case{24 + 15 + 4, 0}, Case{24 + 15 + 5, 1}, Case{1000, 81}}) {
        drag(c.y);
        EXPECT_EQ(grid.Value, c.value) << c.y;
        EXPECT_EQ(grid.IndexTop, c.value) << c.y;
    }
    QTest::mouseRelease(&grid, Qt::LeftButton, Qt::NoModifier, QPoint(220, 1000));

    // The next press disarms it: a row click owns no drags.
    grid.xD = -1;
    QTest::mousePress(&grid, Qt::LeftButton, Qt::NoModifier, QPoint(60, 100));
    EXPECT_FALSE(grid.DragON);
    drag(200);
    EXPECT_EQ(grid.Value, 81);
    QTest::mouseRelease(&grid, Qt::LeftButton, Qt::NoModifier, QPoint(60, 100));
}

TEST_F(ThumbTest, ResizeFitsWholeRows)
{
    struct Case {
        int available, height;
    };
    for (const Case& c : {Case{400, 384}, Case{408, 384}, Case{409, 404}, Case{29, 24}}) {
        grid.ResizeMe(c.available, 999);
        EXPECT_EQ(grid.height(), c.height) << c.available;
        EXPECT_EQ(grid.width(), 230);
    }
}

// ---- cost: only the rows in view are drawn ----

TEST(GridPaintCost, AFullPaintAsksOnlyTheVisibleRows)
{
    QWidget host;
    auto* grid = new QvsGridControl(&host);
    grid->resize(300, 404);
    grid->DisplayType = 0;
    grid->Initialize(40, 160, 70, 3);
    grid->ChangeMode(0, {}, 8100, QStringLiteral("All Programs:"));
    std::vector<int> values;
    int asked = 0;
    grid->GetCaption = [&](int value, int) {
        ++asked;
        values.push_back(value);
        return QStringLiteral("x");
    };
    // (Height - 1) / RowHeight + 1 = 21 rows reach into the control.
    grid->grab();
    EXPECT_EQ(asked, 21 * 3);
    EXPECT_EQ(*std::min_element(values.begin(), values.end()), 1);
    EXPECT_EQ(*std::max_element(values.begin(), values.end()), 21);

    // At the end of the list only the rows left are drawn.
    grid->DisplayType = 2;
    grid->TopIndex(8090);
    asked = 0;
    values.clear();
    grid->grab();
    EXPECT_EQ(asked, 10 * 3);
    EXPECT_EQ(std::set<int>(values.begin(), values.end()), (std::set<int>{8091, 8092, 8093, 8094, 8095, 8096, 8097,
                                                                          8098, 8099, 8100}));

    // Shown, one PaintMe composes the face once.
    ASSERT_TRUE(showExposed(host));
    grid->TopIndex(4000);
    asked = 0;
    grid->PaintMe();
    EXPECT_EQ(asked, 21 * 3);
}

} // namespace
