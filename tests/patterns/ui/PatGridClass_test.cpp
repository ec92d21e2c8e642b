// The pattern step grid as the step-pattern editor places it: one row of
// 21-pixel steps in a control 18 pixels high. Which cell a press reports, how
// wide the columns make it, and which LED picture each state shows.
#include "controls/ui/Pictures.h"
#include "patterns/ui/PatGridClass.h"
#include "controls/ui/DrawnControlTesting.h"

#include <QDir>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using DrawnControlTesting::image;

constexpr int kStep = 21;

class PatGridTest : public ::testing::Test {
protected:
    PatGridTest()
    {
        host.resize(1100, 80);
        grid = new PatGridClass(&host);
        grid->setGeometry(24, 40, 1008, 18);
        grid->Cells.StepSize = kStep;
        grid->Cells.Rows = 1;
        grid->Cells.Cols = 1;
    }

    // The picture area of a cell as the grid shows it (its lower row is cut
    // off by the control's 18 pixels).
    QImage shownCell(int column) const
    {
        const QImage surface = grid->Surface().convertToFormat(QImage::Format_ARGB32);
        return surface.copy(column * kStep + 1, 1, kStep, 17);
    }

    static QImage cut(const QPixmap& led) { return image(led).copy(0, 0, kStep, 17); }

    QWidget host;
    PatGridClass* grid = nullptr;
};

TEST_F(PatGridTest, PressesReportTheCellUnderThemHeldToTheColumnsShown)
{
    struct Case {
        const char* name;
        int stepSize, rows, cols, height;
        QPoint press;
        int row, column;
    };
    const Case cases[] = {
        {"the first pixel is column 0", kStep, 1, 48, 18, {0, 5}, 0, 0},
        {"the last pixel of 48 columns is column 47", kStep, 1, 48, 18, {1007, 17}, 0, 47},
        {"the last pixel of a column is still that column", kStep, 1, 48, 18, {20, 9}, 0, 0},
        {"the next pixel starts the next column", kStep, 1, 48, 18, {21, 9}, 0, 1},
        {"right of the last column counts as the last", kStep, 1, 8, 18, {500, 5}, 0, 7},
        {"before the first length one column takes every press", kStep, 1, 1, 18, {1000, 5}, 0, 0},
        {"row 0 is the bottom row", kStep, 2, 48, 42, {30, 21}, 0, 1},
        {"the top row is the highest", kStep, 2, 48, 42, {30, 20}, 1, 1},
        {"below the bottom row counts as the bottom row", kStep, 1, 48, 42, {30, 30}, 0, 1},
        {"a step size of 0 gives the top row's first column", 0, 2, 48, 42, {700, 30}, 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        grid->Cells.StepSize = c.stepSize;
        grid->Cells.Rows = c.rows;
        grid->Cells.Cols = c.cols;
        grid->setGeometry(24, 40, 1008, c.height);
        QSignalSpy clicks(grid, &PatGridClass::Click);
        // (A press at (0, 0) would go to the centre: QTest takes a null point
        // for "no point given".)
        QTest::mousePress(grid, Qt::LeftButton, Qt::NoModifier, c.press);
        QTest::mouseRelease(grid, Qt::LeftButton, Qt::NoModifier, c.press);
        ASSERT_EQ(clicks.size(), 1);
        EXPECT_EQ(clicks.at(0).at(0).toInt(), c.row);
        EXPECT_EQ(clicks.at(0).at(1).toInt(), c.column);
    }
}

TEST_F(PatGridTest, ColumnsSetTheWidthAndKeepTheirStates)
{
    grid->ChangeCols(48);
    EXPECT_EQ(grid->width(), 1008);
    grid->ChangeCols(3);
    EXPECT_EQ(grid->width(), 63);
    // A state set while its column is hidden shows when the column returns.
    grid->SetValue(0, 5, 1);
    grid->ChangeCols(8);
    EXPECT_EQ(grid->width(), 168);
    EXPECT_EQ(shownCell(5), cut(Pictures::patLedGn()));
    EXPECT_EQ(shownCell(4), cut(Pictures::patLedNil()));
    // No more than the 48 held columns are ever shown, and cells outside the
    // grid are not stored.
    grid->ChangeCols(60);
    EXPECT_EQ(grid->width(), 1008);
    grid->SetValue(0, 48, 1);
    grid->SetValue(-1, 0, 1);
    grid->SetValue(48, 0, 1);
    EXPECT_EQ(grid->Cells.xValue[0][0], 0);
}

TEST_F(PatGridTest, EachStateShowsThePictureOfItsColumnsSet)
{
    struct Case {
        int state;
        bool fl;
        const QPixmap& (*led)();
    };
    // One column drawn over and over: each picture must replace the last whole.
    const Case cases[] = {
        {1, false, &Pictures::patLedGn}, {0, false, &Pictures::patLedNil}, {2, false, &Pictures::patLedOg},
        {2, true, &Pictures::patLedYe},  {1, true, &Pictures::patLedOg},   {0, true, &Pictures::patLedNil},
    };
    grid->ChangeCols(8);
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "state " << c.state << " FL " << c.fl);
        grid->Cells.FL[3] = c.fl;
        grid->SetValue(0, 3, c.state);
        EXPECT_EQ(shownCell(3), cut(c.led()));
        // Its neighbours stay dark.
        EXPECT_EQ(shownCell(2), cut(Pictures::patLedNil()));
        EXPECT_EQ(shownCell(4), cut(Pictures::patLedNil()));
    }
}

TEST_F(PatGridTest, RowZeroIsDrawnAtTheBottom)
{
    grid->Cells.Rows = 2;
    grid->setGeometry(24, 40, 1008, 42);
    grid->ChangeCols(4);
    grid->SetValue(1, 2, 1);
    const QImage surface = grid->Surface().convertToFormat(QImage::Format_ARGB32);
    EXPECT_EQ(surface.copy(2 * kStep + 1, 1, kStep, 18), image(Pictures::patLedGn()));
    EXPECT_EQ(surface.copy(2 * kStep + 1, kStep + 1, kStep, 18), image(Pictures::patLedNil()));
}

TEST(PatGridPictures, FourDistinctLedsOfOneShapeWithAGapToTheNextCell)
{
    const QImage dark = image(Pictures::patLedNil());
    const QImage lit[] = {image(Pictures::patLedGn()), image(Pictures::patLedOg()), image(Pictures::patLedYe())};
    ASSERT_EQ(dark.size(), QSize(21, 18));
    for (const QImage& led : lit) {
        ASSERT_EQ(led.size(), dark.size());
        EXPECT_NE(led, dark);
        for (int y = 0; y < 18; ++y)
            for (int x = 0; x < 21; ++x)
                ASSERT_EQ(qAlpha(led.pixel(x, y)), qAlpha(dark.pixel(x, y))) << x << "," << y;
        // Lit is brighter than dark at the lens centre.
        EXPECT_GT(qGray(led.pixel(10, 8)), qGray(dark.pixel(10, 8)) + 40);
    }
    EXPECT_NE(lit[0], lit[1]);
    EXPECT_NE(lit[1], lit[2]);
    // Green, orange and yellow by their hues at the centre.
    const auto hue = [](const QImage& led) { return QColor(led.pixel(10, 8)).hue(); };
    EXPECT_LT(hue(lit[1]), hue(lit[2]));
    EXPECT_LT(hue(lit[2]), hue(lit[0]));
    // The last column and row stay clear, so side by side the LEDs keep apart.
    for (int y = 0; y < 18; ++y)
        EXPECT_EQ(qAlpha(dark.pixel(20, y)), 0) << y;
    for (int x = 0; x < 21; ++x)
        EXPECT_EQ(qAlpha(dark.pixel(x, 17)), 0) << x;
}

// A 16-step row as the editor shows it, with a few columns in the second set;
// with RT9_CONTROL_GALLERY=<folder> written to <folder>/pattern_leds.png.
TEST_F(PatGridTest, RendersARowOfSteps)
{
    const int states[16] = {1, 1, 2, 1, 0, 2, 1, 1, 2, 0, 1, 2, 1, 2, 0, 2};
    grid->ChangeCols(16);
    for (int column = 0; column < 16; ++column) {
        grid->Cells.FL[std::size_t(column)] = column >= 12;
        grid->SetValue(0, column, states[column]);
    }
    QPalette palette = host.palette();
    palette.setColor(QPalette::Window, QColor(40, 42, 46));
    host.setPalette(palette);
    host.setAutoFillBackground(true);
    ASSERT_TRUE(DrawnControlTesting::showExposed(host));
    const QImage shot = host.grab().toImage().convertToFormat(QImage::Format_RGB32);
    // A lit green LED at step 1, a dark one at step 5 and nothing past step 16.
    EXPECT_GT(qGreen(shot.pixel(24 + 1 * kStep + 10, 48)), qRed(shot.pixel(24 + 1 * kStep + 10, 48)) + 60);
    EXPECT_LT(qGray(shot.pixel(24 + 4 * kStep + 10, 48)), 90);
    EXPECT_EQ(shot.pixel(24 + 16 * kStep + 10, 48), shot.pixel(1090, 70));
    if (const QString folder = qEnvironmentVariable("RT9_CONTROL_GALLERY"); !folder.isEmpty()) {
        QDir().mkpath(folder);
        EXPECT_TRUE(shot.save(folder + QStringLiteral("/pattern_leds.png")));
    }
}

} // namespace
