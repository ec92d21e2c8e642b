/*
 * Drives a SamplesGrid with synthetic mouse, key and wheel input, then samples the picture it
 * paints, to check its signals, scroll position, width and colours. The fixture turns the list's
 * three signals into strings in one vector, so a test compares what was emitted and in which
 * order. Double clicks are timed by a clock the fixture owns. Tests that click on rows call fill()
 * first, as the list starts without them.
 */
#include "library/ui/SamplesGrid.h"

#include <QApplication>
#include <QImage>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// The key-map selector's list: 260 x 200, header 20, rows of 18, so 10 rows
// are fully visible.
class SamplesGridTest : public ::testing::Test {
protected:
    SamplesGridTest()
    {
        grid->resize(260, 200);
        grid->Model().Initialize(40, 200, 2);
        // Time stands at 5000 until a test adds to now, so two presses in a row are 0 apart
        // however slowly the test runs.
        grid->Model().DoubleClicks.SetClock([this] { return now; });
        QObject::connect(grid.get(), &SamplesGrid::ValueChanged,
                         [this](int row) { events.push_back("changed " + std::to_string(row)); });
        QObject::connect(grid.get(), &SamplesGrid::Pop, [this](int row, int column) {
            events.push_back("pop " + std::to_string(row) + " " + std::to_string(column));
        });
        QObject::connect(grid.get(), &SamplesGrid::DoubleClick, [this] { events.push_back("double"); });
    }
    void fill(int rows, const QString& heading = QString())
    {
        SamplesGridModel& m = grid->Model();
        // Dropping the old rows lets a test fill twice: fill(3) after fill(30) leaves 3 rows, not
        // 33.
        m.Rows = 0;
        m.Heading = heading;
        for (int i = 0; i < rows; ++i)
            m.AddRow(i + 1, QStringLiteral("Key map %1").arg(i + 1));
        m.TopIndex(0);
        m.PaintMe();
    }
    void wheel(int angle)
    {
        // An angle of 120 is one notch of an ordinary wheel; a negative one moves towards the end
        // of the list. sendEvent delivers before it returns, so the event can live on the stack.
        QWheelEvent event(QPointF(60, 100), grid->mapToGlobal(QPointF(60, 100)), QPoint(), QPoint(0, angle),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(grid.get(), &event);
    }
    // The middle of the i-th visible line, counted from the top of the view: rowY(2) is 65, which
    // hits row 2 in an unscrolled list but row 3 once it has scrolled by one.
    static int rowY(int i) { return 20 + i * 18 + 9; }

    std::unique_ptr<SamplesGrid> grid = std::make_unique<SamplesGrid>();
    std::vector<std::string> events;
    qint64 now = 5000;
};

TEST_F(SamplesGridTest, PressesKeysAndTheWheelReachTheListAsItsEvents)
{
    fill(30);
    QTest::mouseClick(grid.get(), Qt::LeftButton, Qt::NoModifier, QPoint(60, rowY(3)));
    // The second press reports only "double": row 3 is already selected, so no change is
    // signalled.
    QTest::mouseClick(grid.get(), Qt::LeftButton, Qt::NoModifier, QPoint(60, rowY(3)));
    QTest::mouseClick(grid.get(), Qt::RightButton, Qt::NoModifier, QPoint(100, rowY(5)));
    // Ctrl with the left button pops up as the right button does. x = 20 lies in column 0 and x =
    // 100 in column 1, hence "pop 6 0" after "pop 5 1".
    QTest::mouseClick(grid.get(), Qt::LeftButton, Qt::ControlModifier, QPoint(20, rowY(6)));
    QTest::keyClick(grid.get(), Qt::Key_Down);
    QTest::keyClick(grid.get(), Qt::Key_Left);
    EXPECT_EQ(events, (std::vector<std::string>{"changed 3", "double", "changed 5", "pop 5 1", "changed 6", "pop 6 0",
                                                "changed 7", "changed 6"}));

    // A wheel turn between two presses on one pixel keeps them apart.
    events.clear();
    QTest::mouseClick(grid.get(), Qt::LeftButton, Qt::NoModifier, QPoint(70, rowY(2)));
    wheel(-120);
    QTest::mouseClick(grid.get(), Qt::LeftButton, Qt::NoModifier, QPoint(70, rowY(2)));
    EXPECT_EQ(events, (std::vector<std::string>{"changed 2", "changed 3"}));
    EXPECT_EQ(grid->Model().IndexTop, 1);
}

TEST_F(SamplesGridTest, ADoubleClickOnAnotherListNeverCompletesOnThisOne)
{
    SamplesGrid other;
    other.resize(260, 200);
    other.Model().DoubleClicks.SetClock([this] { return now; });
    fill(30);
    for (int i = 0; i < 30; ++i)
        other.Model().AddRow(i + 1, QString());
    QSignalSpy otherDoubled(&other, &SamplesGrid::DoubleClick);

    QTest::mouseClick(grid.get(), Qt::LeftButton, Qt::NoModifier, QPoint(60, rowY(1)));
    // This list's presses fall at 5000 and 5600, too far apart to pair, while both presses on the
    // other list fall at 5600 and do.
    now += 600;
    QTest::mouseClick(&other, Qt::LeftButton, Qt::NoModifier, QPoint(90, rowY(4)));
    QTest::mouseClick(grid.get(), Qt::LeftButton, Qt::NoModifier, QPoint(60, rowY(1)));
    QTest::mouseClick(&other, Qt::LeftButton, Qt::NoModifier, QPoint(90, rowY(4)));
    EXPECT_EQ(std::count(events.begin(), events.end(), "double"), 0) << "the other list's press kept no window open";
    EXPECT_EQ(otherDoubled.size(), 1);
}

TEST_F(SamplesGridTest, PaintsTheHeaderGradientTheSelectedBandAndTheScrollBar)
{
    fill(30, QStringLiteral("Piano"));
    grid->Model().SetListIndex(1);
    const QImage face = grid->Face();
    // The header picture starts at (3, 2); its lines 0 to 10 brighten, 10 is
    // drawn twice and ends light, and the darkening lines stop at line 14.
    const int x = 200;
    EXPECT_EQ(face.pixelColor(x, 2), QColor(17, 38, 76));
    EXPECT_EQ(face.pixelColor(x, 7), QColor(57, 78, 116));
    EXPECT_EQ(face.pixelColor(x, 12), QColor(97, 118, 156));
    EXPECT_EQ(face.pixelColor(x, 13), QColor(81, 102, 140));
    EXPECT_EQ(face.pixelColor(x, 16), QColor(57, 78, 116));
    EXPECT_EQ(face.pixelColor(x, 17).alpha(), 0) << "the lines between header and list show what lies beneath";

    // List: column 0 on its own background, the selected row's band, the
    // scroll strip's darkening columns below the thumb.
    EXPECT_EQ(face.pixelColor(3 + 2, 20 + 2), QColor(49, 49, 49));
    EXPECT_EQ(face.pixelColor(3 + 150, 20 + 2), QColor(15, 15, 15));
    // y = 42 lies in row 1, which spans 38 to 55; the sample before it took the unselected row 0
    // at the same x.
    EXPECT_EQ(face.pixelColor(3 + 150, 20 + 18 + 4), QColor(0, 0, 0));
    EXPECT_EQ(face.pixelColor(260 - 18 + 8, 190), QColor(29, 29, 38));

    // Rows that fit leave the strip unpainted.
    fill(3);
    // Three rows need 54 of the 180 pixels below the header. Face() is called again because face
    // still holds the picture with 30 rows.
    EXPECT_EQ(grid->Face().pixelColor(260 - 18 + 8, 190).alpha(), 0);
}

TEST_F(SamplesGridTest, ColDisplayWidensToTheColumnsFromTheSecond)
{
    grid->Model().ColWidth[2] = 60;
    grid->Model().Cols = 3;
    grid->ColDisplay(2);
    // Column 0's width of 40 is not counted, only columns 1 and 2 and a margin of 4.
    EXPECT_EQ(grid->width(), 4 + 200 + 60);
    for (int n : {0, 4})
        grid->ColDisplay(n);
    EXPECT_EQ(grid->width(), 264);
}

TEST_F(SamplesGridTest, RendersTheList)
{
    const QString folder = qEnvironmentVariable("RT9_CONTROL_GALLERY");
    if (folder.isEmpty())
        GTEST_SKIP() << "RT9_CONTROL_GALLERY names no folder to write the picture to";
    grid->resize(260, 20 + 18 * 12);
    fill(40, QStringLiteral("Piano"));
    grid->Model().SetListIndex(2);
    QImage picture(grid->size(), QImage::Format_RGB32);
    // Parts of Face() are transparent and RGB32 keeps no alpha, so the grey shows through there; a
    // new QImage starts with undefined pixels.
    picture.fill(QColor(120, 120, 120));
    {
        // The inner block ends the painter before the picture is scaled and saved.
        QPainter p(&picture);
        p.drawImage(0, 0, grid->Face());
    }
    EXPECT_TRUE(picture.scaled(picture.size() * 2).save(folder + QStringLiteral("/keymap-samples-grid.png")));
}

} // namespace
