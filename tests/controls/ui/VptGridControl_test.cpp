// The virtual parameter grid: selection by press, arrows and wheel, the
// host's cells and events, and its own scroll track. The grid is laid out as
// the program info window lays it out: rows of 36, nine columns, column 6 a
// slider column; 880 x 181 pixels, so 5 rows fit whole.
#include "controls/ui/Pictures.h"
#include "controls/ui/VptGridControl.h"
#include "DrawnControlTesting.h"

#include <QApplication>
#include <QDir>
#include <QPainter>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

using Log = std::vector<std::string>;

// The height is 5 x 36 + 1, so a sixth row reaches into the picture by one pixel. The paint test
// counts on that pixel row: with row 4 at the top, row 9 begins at y 180 and is still asked for.
constexpr int kW = 880;
constexpr int kH = 181;
// This is 862. A press at x 862 still belongs to the grid area and the track answers from 863 on,
// so tests that aim at the track add at least 1.
constexpr int kTrackLeft = kW - 18;
// Columns 0 to 8 start at 0, 0, 40, 380, 465, 585, 635, 835, 835.
constexpr int kSliderLeft = 635;
const QColor kBack(0, 0, 0);
const QColor kBackSel(64, 64, 64);
const QColor kGrid(114, 114, 114);

// A slider cell as the host paints it: a colour of its own per row.
QColor hostColour(int row) { return QColor(20 + 10 * row, 90, 40); }

// The grid's hooks and signals write into the fixture: signals become lines in log, and painting
// fills asked and painted with row numbers. The fixture is built anew for each test, so a test may
// change any setting without putting it back.
class VptGridTest : public ::testing::Test {
protected:
    VptGridTest()
    {
        host.resize(kW + 20, kH + 20);
        // The host is the parent and deletes the grid, so the fixture must not delete the pointer
        // itself.
        grid = new VptGridControl(&host);
        grid->setGeometry(0, 0, kW, kH);
        grid->RowHeight = 36;
        grid->TextSize = 12;
        grid->ColorGrid = kGrid;
        grid->Color_BackGrd = Qt::black;
        // Nine entries per array, matching the column count given to Initialize. Columns 2 and 4
        // stay left-aligned; column 2 has to, because the paint test reads its background near the
        // right end, at x 370.
        for (int c = 0; c < 9; ++c) {
            grid->Color_Back[c] = kBack;
            grid->Color_BackSel[c] = kBackSel;
            grid->Color_Fore[c] = grid->Color_ForeSel[c] = QColor(234, 234, 234);
            grid->ColCentred[c] = c != 2 && c != 4;
        }
        grid->ColType[6] = 1;
        // These are widths, and the starts are their running sums: 0 + 40 + 340 + 85 + 120 + 50 =
        // 635 for column 6, which is 200 wide and ends at 835. Columns 0, 7 and 8 have no width,
        // so no x falls inside them. A changed width moves kSliderLeft and the x values in the
        // press cases.
        grid->Initialize({0, 40, 340, 85, 120, 50, 200, 0, 0}, 9);
        grid->Rows = 12;
        // Row and column come in this order, while GetPicture below has the row last. Both are
        // zero-based, so row 4, column 2 gives the text "5.2".
        grid->GetCaption = [this](int row, int column) {
            asked.insert(row);
            return column == 6 ? QString() : QStringLiteral("%1.%2").arg(row + 1).arg(column);
        };
        // The painter's origin is the top left corner of the cell, so the same rectangle of 200 x
        // 36 fills the slider cell of whichever row is asked for.
        grid->GetPicture = [this](QPainter& g, int, int row) {
            painted.insert(row);
            g.fillRect(0, 0, 200, 36, hostColour(row));
        };
        // Builds a slot for a signal with any number of numeric arguments and joins them with
        // spaces: PopCell with 3, 2 and 36 becomes "PopCell 3 2 36". A new argument in a signal
        // would lengthen the line and break the expected logs.
        auto record = [this](const char* name) {
            return [this, name](auto... a) {
                std::string line = name;
                ((line += " " + std::to_string(a)), ...);
                log.push_back(line);
            };
        };
        QObject::connect(grid, &VptGridControl::ValueChanged, record("ValueChanged"));
        QObject::connect(grid, &VptGridControl::Pop, record("Pop"));
        QObject::connect(grid, &VptGridControl::PopCell, record("PopCell"));
        QObject::connect(grid, &VptGridControl::Mouse_Down, record("Mouse_Down"));
        QObject::connect(grid, &VptGridControl::Mouse_Drag, record("Mouse_Drag"));
        QObject::connect(grid, &VptGridControl::Mouse_Up, record("Mouse_Up"));
    }

    // An angle of 120 is one notch away from the user, -120 one towards the user. The point (100,
    // 50) lies in the grid area, clear of the track.
    void wheel(int angle)
    {
        QWheelEvent event(QPointF(100, 50), grid->mapToGlobal(QPointF(100, 50)), QPoint(), QPoint(0, angle),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        // sendEvent delivers before it returns, so the event may live on the stack and the grid's
        // state can be checked right after the call.
        QApplication::sendEvent(grid, &event);
    }

    // Members are destroyed in reverse order: the log and the sets go first, the host and its grid
    // last. The grid must therefore not raise or paint anything while it is being destroyed.
    QWidget host;
    VptGridControl* grid = nullptr;
    Log log;
    std::set<int> asked;
    std::set<int> painted;
};

TEST_F(VptGridTest, PressesSelectOrGoToTheHost)
{
    struct Case {
        const char* name;
        // The state before the press: how many rows there are, which one is selected (-1 for none)
        // and which one is at the top of the view.
        int rows, row, top;
        Qt::MouseButton button;
        QPoint press, move, release;
        Log expected;
        int rowAfter;
    };
    // Move and release points for presses that must not start a drag. Both lie in view row 0, so a
    // selection that followed the mouse would show up as a wrong rowAfter.
    const QPoint a(120, 20), b(130, 30);
    // A row is y / 36 plus the top row, and host events count from the cell's corner. Press (700,
    // 149) with top 0: 149 / 36 = 4, x 700 - 635 = 65, y 149 - 144 = 5. The later points keep that
    // corner even outside the cell: the move to y 100 gives 100 - 144 = -44. For PopCell the last
    // number is the top of the row in the view: row 3 with top 2 is view row 1, at 36.
    const Case cases[] = {
        {"a text cell selects its row", 12, -1, 0, Qt::LeftButton, {100, 40}, a, b, {"ValueChanged 1"}, 1},
        {"below the last row the last row is selected, also when it already is", 3, 2, 0, Qt::LeftButton,
         {100, 154}, a, b, {"ValueChanged 2"}, 2},
        {"the selected row pops its cell and takes no drag", 12, 3, 2, Qt::LeftButton, {100, 56}, a, b,
         {"PopCell 3 2 36"}, 3},
        {"a contextual press on the selected row pops the cell only", 12, 3, 2, Qt::RightButton, {500, 56}, a, b,
         {"PopCell 3 4 36"}, 3},
        {"a contextual press elsewhere selects, then pops with the column under x", 12, 3, 0, Qt::RightButton,
         {500, 10}, a, b, {"ValueChanged 0", "Pop 0 4 500 10"}, 0},
        {"a slider cell below the rows goes to the host and keeps the selection", 3, 1, 0, Qt::LeftButton,
         {kSliderLeft + 65, 149}, {720, 100}, {730, 160},
         {"Mouse_Down 4 6 65 5", "Mouse_Drag 4 6 85 -44", "Mouse_Up 4 6 95 16"}, 1},
        {"scrolled, a slider cell still counts y from its own top", 12, 0, 5, Qt::LeftButton, {kSliderLeft + 5, 39},
         {650, 70}, {660, 80}, {"Mouse_Down 6 6 5 3", "Mouse_Drag 6 6 15 34", "Mouse_Up 6 6 25 44"}, 0},
        {"a press on a column edge is in no column", 12, 2, 0, Qt::LeftButton, {kSliderLeft, 80}, a, b, {}, 2},
        {"x = W - 18 is still the grid area", 12, 2, 0, Qt::LeftButton, {kTrackLeft, 10}, a, b,
         {"ValueChanged 0"}, 0},
        {"a press in the track raises nothing", 12, 2, 0, Qt::LeftButton, {kTrackLeft + 1, 10}, a, b, {}, 2},
    };
    ASSERT_TRUE(DrawnControlTesting::showExposed(host));
    for (const Case& c : cases) {
        // The fields are written directly, and the log is emptied after them, so it holds what the
        // three mouse events raise and nothing from the case before.
        grid->Rows = c.rows;
        grid->Row = c.row;
        grid->IndexTop = c.top;
        log.clear();
        QTest::mousePress(grid, c.button, {}, c.press);
        QTest::mouseMove(grid, c.move);
        QTest::mouseRelease(grid, c.button, {}, c.release);
        EXPECT_EQ(log, c.expected) << c.name;
        EXPECT_EQ(grid->Row, c.rowAfter) << c.name;
        // In these cases a press leaves the view where it was, even when the selection changes.
        EXPECT_EQ(grid->IndexTop, c.top) << c.name;
    }
}

TEST_F(VptGridTest, ArrowsMoveTheSelectionAndTheWheelScrollsWithoutLimit)
{
    struct Case {
        const char* name;
        int row, top;
        Qt::Key key;
        Log expected;
        int rowAfter, topAfter;
    };
    // Pages are five rows long and begin at multiples of 5: row 11 gives 11 / 5 = 2, so top 10,
    // although just two rows are left to show there. The top is not held back to 12 - 5 = 7 as it
    // is for the thumb.
    const Case cases[] = {
        {"up without a selection does nothing", -1, 3, Qt::Key_Up, {}, -1, 3},
        {"left without a selection does nothing", -1, 3, Qt::Key_Left, {}, -1, 3},
        {"down without a selection selects row 0 on the first page", -1, 3, Qt::Key_Down, {"ValueChanged 0"}, 0, 0},
        {"right on the last row stays there and raises again", 11, 0, Qt::Key_Right, {"ValueChanged 11"}, 11, 10},
        {"down onto the next page shows that page", 4, 0, Qt::Key_Down, {"ValueChanged 5"}, 5, 5},
        {"up back onto the first page", 5, 5, Qt::Key_Up, {"ValueChanged 4"}, 4, 0},
        {"other keys are not the grid's", 4, 2, Qt::Key_Escape, {}, 4, 2},
    };
    for (const Case& c : cases) {
        grid->Row = c.row;
        grid->IndexTop = c.top;
        log.clear();
        QTest::keyClick(grid, c.key);
        EXPECT_EQ(log, c.expected) << c.name;
        EXPECT_EQ(grid->Row, c.rowAfter) << c.name;
        EXPECT_EQ(grid->IndexTop, c.topAfter) << c.name;
    }

    // The loop left the top at 2, so it is set to 0 to try the upper limit first. After that, 20
    // notches of one row each bring it to 20, well past row 11.
    grid->IndexTop = 0;
    wheel(120);
    EXPECT_EQ(grid->IndexTop, 0) << "up at the top";
    for (int i = 0; i < 20; ++i)
        wheel(-120);
    EXPECT_EQ(grid->IndexTop, 20) << "down goes on past the last row";
    EXPECT_EQ(grid->Suv_Value, 0) << "the thumb moves only by a thumb drag";
    EXPECT_TRUE(log.empty());

    // The value 12 is one past the last row, 11. It stands for no selection and also brings the
    // view back from 20 to the top.
    grid->SetValue(grid->Rows, true);
    EXPECT_EQ(grid->Row, -1);
    EXPECT_EQ(grid->IndexTop, 0);
}

TEST_F(VptGridTest, HostPaintsTheSliderCellsOfTheRowsInView)
{
    // With row 4 at the top, the selected row 5 is view row 1, the one line below where the
    // selected background is expected.
    grid->Rows = 12;
    grid->IndexTop = 4;
    grid->Row = 5;
    const QImage shot = grid->grab().toImage().convertToFormat(QImage::Format_RGB32);

    // Rows 4 to 9 reach into the 181 pixels; only they are asked for.
    EXPECT_EQ(asked, (std::set<int>{4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(painted, asked);
    // Samples are taken at half height, y 18, 54, 90 and so on, away from the grid lines. The red
    // part of the host's colour names the row: row 4 has 60, row 5 has 70, so a picture in the
    // wrong row is noticed.
    for (int i = 0; i < 5; ++i) {
        const int y = i * 36 + 18;
        EXPECT_EQ(shot.pixelColor(kSliderLeft + 100, y), hostColour(4 + i)) << "slider cell of view row " << i;
        // Column 2's empty right end shows the row's background.
        EXPECT_EQ(shot.pixelColor(370, y), i == 1 ? kBackSel : kBack) << "text cell of view row " << i;
        if (i < 4) // the picture ends at 180
            EXPECT_EQ(shot.pixelColor(370, (i + 1) * 36), kGrid) << "line under view row " << i;
    }

    // A cell the host redraws on its own (a value dragged) shows at once,
    // without a repaint of the rest.
    grid->GetPicture = [](QPainter& g, int, int) { g.fillRect(0, 0, 200, 36, Qt::white); };
    // Row 6 with top 4 is view row 2, so its cell starts at y 72. The caller works out this y, as
    // the call is told where to draw.
    grid->DrawSliderH(6, 6, (6 - grid->IndexTop) * 36);
    // The surface is read directly, with no paint in between, to show that the call alone has
    // drawn the cell. Row 7 below keeps the colour of the earlier paint, although the hook now
    // paints white.
    EXPECT_EQ(grid->Surface().pixelColor(kSliderLeft + 100, 2 * 36 + 18), QColor(Qt::white));
    EXPECT_EQ(grid->Surface().pixelColor(kSliderLeft + 100, 3 * 36 + 18), hostColour(7));
}

TEST_F(VptGridTest, TheTrackHasAThumbOnlyWhenTheRowsDoNotFit)
{
    ASSERT_TRUE(DrawnControlTesting::showExposed(host));
    grid->Rows = 5; // 5 x 36 = 180 < 181: all fit
    const QImage fits = grid->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // The strip covers x 862 to 878 over the full height. Black throughout means that neither a
    // thumb nor a groove is drawn.
    EXPECT_TRUE(DrawnControlTesting::filled(fits, QRect(kTrackLeft, 0, 17, kH), qRgb(0, 0, 0)));

    grid->Rows = 12;
    const QImage top = grid->grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_FALSE(DrawnControlTesting::filled(top, QRect(kTrackLeft, 0, 17, kH), qRgb(0, 0, 0)));

    // Thumb 30 high, track 151: y 100 puts it at row (100 - 15) x 12 / 151 =
    // 6, the view at row min(6, 12 - 5), the thumb's top at 6 / (12 / 151).
    QTest::mousePress(grid, Qt::LeftButton, {}, QPoint(kTrackLeft + 8, 10));
    QTest::mouseMove(grid, QPoint(kTrackLeft + 8, 100));
    QTest::mouseRelease(grid, Qt::LeftButton, {}, QPoint(kTrackLeft + 8, 100));
    // Row 6 is below the last full view, 12 - 5 = 7, so the thumb's value and the top row agree
    // here.
    EXPECT_EQ(grid->Suv_Value, 6);
    EXPECT_EQ(grid->IndexTop, 6);
    const QImage moved = grid->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // The positions worked out above rest on a thumb 30 pixels high, so the picture's height is
    // checked before the pixels are compared.
    ASSERT_EQ(Pictures::SuvTmb().height(), 30);
    // Compares the middle 24 lines of the thumb, 3 to 26 before and 78 to 101 after, leaving out
    // its upper and lower edges.
    EXPECT_EQ(moved.copy(kTrackLeft, 75 + 3, 16, 24), top.copy(kTrackLeft, 3, 16, 24)) << "the thumb moved to 75";
    EXPECT_TRUE(log.empty());
}

TEST_F(VptGridTest, BevelColoursStayInRange)
{
    struct Case {
        const char* name;
        bool pressed;
        int base;
        QPoint at;
        QRgb expected;
    };
    // Face at (0, 0), 30 x 24.
    const Case cases[] = {
        {"raised: shading line 1 is base + 29", false, 100, {5, 1}, qRgb(129, 129, 129)},
        {"raised: shading line 1 of a light base stays white", false, 250, {5, 1}, qRgb(255, 255, 255)},
        {"raised: the top highlight of a light base stays white", false, 250, {5, 0}, qRgb(255, 255, 255)},
        {"pressed: the bottom light edge of a light base stays white", true, 250, {5, 23}, qRgb(255, 255, 255)},
        {"pressed: the fill is base + 12", true, 100, {5, 10}, qRgb(112, 112, 112)},
        {"pressed: the fill of a light base stays white", true, 250, {5, 10}, qRgb(255, 255, 255)},
    };
    for (const Case& c : cases) {
        // Index 2 is the colour set that PicDn and PicUp are given below. With base 250, adding 29
        // or 12 would give 279 or 262, which has to stop at 255 rather than wrap round to a dark
        // value.
        grid->RGB_C[2] = {c.base, c.base, c.base};
        QImage face(30, 24, QImage::Format_RGB32);
        // Red is no grey, so a pixel the bevel leaves unpainted cannot pass for an expected
        // colour.
        face.fill(Qt::red);
        QPainter g(&face);
        if (c.pressed)
            grid->PicDn(g, 2, 0, 0, 30, 24);
        else
            grid->PicUp(g, 2, 0, 0, 30, 24);
        // The painter has to finish before the image it draws on is read.
        g.end();
        EXPECT_EQ(face.pixel(c.at), c.expected) << c.name;
    }
}

// With RT9_CONTROL_GALLERY=<folder> the grid is drawn with a dozen entries the
// way the program info window fills it, for a person to look at.
TEST_F(VptGridTest, GalleryPicture)
{
    // An unset variable and an empty one both come back empty and skip the test, so an ordinary
    // run writes no file.
    const QByteArray folder = qgetenv("RT9_CONTROL_GALLERY");
    if (folder.isEmpty())
        GTEST_SKIP() << "RT9_CONTROL_GALLERY is not set";
    const QStringList names = {"Brightness", "Drawbar 16'", "Reverb Send", "Chorus Depth", "Attack", "Release",
                               "Cutoff", "Resonance", "Delay Mix", "Rotary Speed", "Percussion", "Tremolo"};
    // 397 is 11 x 36 + 1: eleven rows fit whole, and with 12 rows the track has a thumb to look
    // at.
    grid->setGeometry(0, 0, 880, 397);
    // Drops the fixture's centring before the odd columns are set, otherwise columns 0, 6 and 8
    // would stay centred.
    grid->ColCentred = {};
    grid->ColCentred[1] = grid->ColCentred[3] = grid->ColCentred[5] = grid->ColCentred[7] = true;
    grid->Color_Back[0] = grid->Color_BackSel[0] = kBackSel;
    grid->Color_Fore[3] = grid->Color_ForeSel[3] = QColor(129, 129, 129);
    grid->RGB_C[0] = {70, 74, 84};
    // The names are captured by reference, so this hook may run only while the test body does; the
    // grab at the end is its last use.
    grid->GetCaption = [&names](int row, int column) -> QString {
        switch (column) {
        case 0: return QStringLiteral("%1.").arg(row + 1);
        case 1: return QString::number(200 + row);
        case 2: return names[row % names.size()];
        case 3: return row % 3 == 0 ? QStringLiteral("Synth") : QStringLiteral("Prg Insert");
        case 4: return QStringLiteral("Slider %1").arg(QChar('A' + row % 9));
        case 5: return row % 4 == 0 ? QStringLiteral("-") : QStringLiteral("# %1").arg(70 + row);
        case 7: return QString::number(row * 10);
        default: return QString();
        }
    };
    // Draws a sunken groove 180 wide with a raised knob on it that moves 14 pixels per row. In row
    // 11 the knob spans 164 to 178 and is still inside the groove, which ends at 190.
    grid->GetPicture = [this](QPainter& g, int, int row) {
        g.fillRect(0, 0, 200, 36, QColor(0x14, 0x16, 0x18));
        grid->PicDn(g, 0, 10, 8, 180, 8);
        grid->PicUp(g, 0, 10 + row * 14, 4, 14, 16);
    };
    grid->Rows = 12;
    grid->SetRow(2);
    const QString path = QString::fromLocal8Bit(folder);
    // Saving does not create folders, so the path is made first; one that already exists is fine.
    QDir().mkpath(path);
    EXPECT_TRUE(grid->grab().save(path + QStringLiteral("/vpt_grid.png")));
}

} // namespace
