#include "app/Declaration_Module.h"
#include "controls/Global_Module.h"
#include "controls/ui/Button_Class.h"
#include "controls/ui/Global_Module_Widgets.h"
#include "controls/ui/QvsGridControl.h"

#include <QImage>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// A grid as the choosers lay it out: 2 columns (40, 165), heading 24, rows of
// 20, 404 pixels high, so 19 rows are fully visible.
class GridTest : public ::testing::Test {
protected:
    GridTest()
    {
        Declaration_Module::Double_Click_ON = false;
        grid = std::make_unique<QvsGridControl>();
        grid->resize(230, 404);
        grid->Initialize(40, 165, 0, 2);
        grid->SetCustomColors(8, false);
        grid->GetCaption = [this](int value, int column) {
            asked.push_back({value, column});
            return column == 0 ? QString::number(value) : QStringLiteral("Song %1").arg(value);
        };
    }
    ~GridTest() override { Declaration_Module::Double_Click_ON = false; }

    // Presses (and releases) at (x, y) of the grid.
    void click(int x, int y, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mouseClick(grid.get(), button, Qt::NoModifier, QPoint(x, y));
    }
    // The y of the middle of visible row i.
    static int rowY(int i) { return 24 + i * 20 + 10; }

    std::unique_ptr<QvsGridControl> grid;
    std::vector<std::pair<int, int>> asked;
};

std::vector<int> spyValues(const QSignalSpy& spy, int argument = 0)
{
    std::vector<int> values;
    for (const QList<QVariant>& call : spy)
        values.push_back(call.at(argument).toInt());
    return values;
}

TEST_F(GridTest, RowsCarryTheirValuesAndSetValueFindsThem)
{
    grid->ChangeMode(1, {0, 17, 5, 900}, 3, QStringLiteral("Found:"));
    EXPECT_EQ(grid->Rows, 3);
    EXPECT_EQ(grid->Heading, QStringLiteral("Found:"));
    EXPECT_EQ((std::vector<int>{grid->ValueOfRow(0), grid->ValueOfRow(1), grid->ValueOfRow(2)}),
              (std::vector<int>{17, 5, 900}));
    grid->SetValue(5, true);
    EXPECT_EQ(grid->Row, 1);
    EXPECT_EQ(grid->GetValue(), 5);
    grid->SetValue(6, false);
    EXPECT_EQ(grid->Row, -1);
    EXPECT_EQ(grid->GetValue(), -1);

    // Number mode: row i is i + 1; values outside 1..Rows select nothing.
    grid->ChangeMode(0, {}, 2560, QStringLiteral("All Songs:"));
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
    // Each column's last pixel, and everything right of the last column,
    // report column 0.
    for (const Case& c : {Case{0, 0}, Case{38, 0}, Case{39, 0}, Case{40, 1}, Case{203, 1}, Case{204, 0}, Case{229, 0}})
        EXPECT_EQ(grid->GetCurCol(c.x), c.column) << "x " << c.x;

    grid->ChangeMode(0, {}, 30, QString());
    EXPECT_EQ(grid->GetCurRow(5), 0) << "the header band gives the top row";
    EXPECT_EQ(grid->GetCurRow(rowY(3)), 3);
    grid->ChangeMode(1, {0, 8, 9}, 2, QString());
    EXPECT_EQ(grid->GetCurRow(rowY(10)), 1) << "below the last row gives the last row";
    grid->ChangeMode(1, {0}, 0, QString());
    EXPECT_EQ(grid->GetCurRow(rowY(0)), -1) << "an empty grid has no row";
}

TEST_F(GridTest, ClickChoosesARowAndAContextualClickThenPops)
{
    grid->ChangeMode(1, {0, 17, 5, 900}, 3, QString());
    QSignalSpy changed(grid.get(), &QvsGridControl::ValueChanged);
    QSignalSpy popped(grid.get(), &QvsGridControl::Pop);

    click(60, rowY(1));
    ASSERT_EQ(changed.size(), 1);
    EXPECT_EQ(changed.at(0), (QList<QVariant>{5, 1}));
    EXPECT_EQ(popped.size(), 0);

    click(10, rowY(2), Qt::RightButton);
    ASSERT_EQ(changed.size(), 2);
    EXPECT_EQ(changed.at(1), (QList<QVariant>{900, 0}));
    ASSERT_EQ(popped.size(), 1);
    EXPECT_EQ(popped.at(0), (QList<QVariant>{900, 0, 10, rowY(2)}));
    EXPECT_EQ(grid->GetValue(), 900);

    // A click on an empty grid still reports, with no value.
    grid->ChangeMode(1, {0}, 0, QString());
    click(60, rowY(0) + 40);
    EXPECT_EQ(changed.last(), (QList<QVariant>{-1, 1}));
}

TEST_F(GridTest, HeaderClickOnlyPopsTheHeader)
{
    grid->ChangeMode(0, {}, 30, QString());
    grid->SetValue(4, false);
    QSignalSpy header(grid.get(), &QvsGridControl::PopHeader);
    QSignalSpy changed(grid.get(), &QvsGridControl::ValueChanged);
    click(60, 10);
    click(60, 12, Qt::RightButton);
    EXPECT_EQ(spyValues(header), (std::vector<int>{3, 3}));
    EXPECT_EQ(changed.size(), 0);
    EXPECT_EQ(grid->GetValue(), 4);
}

TEST_F(GridTest, DoubleClickNeedsTheSecondClickNearTheFirstWhileTheFlagIsUp)
{
    grid->ChangeMode(0, {}, 30, QString());
    QSignalSpy changed(grid.get(), &QvsGridControl::ValueChanged);
    QSignalSpy doubled(grid.get(), &QvsGridControl::DoubleClick);

    // 4 pixels apart: one choice, then the double click, selection kept.
    click(60, rowY(2));
    EXPECT_TRUE(Declaration_Module::Double_Click_ON);
    click(64, rowY(2) + 4);
    EXPECT_EQ(changed.size(), 1);
    EXPECT_EQ(doubled.size(), 1);
    EXPECT_EQ(grid->GetValue(), 3);
    EXPECT_FALSE(Declaration_Module::Double_Click_ON);

    // 5 pixels apart: two ordinary clicks.
    click(100, rowY(5));
    click(105, rowY(5));
    EXPECT_EQ(changed.size(), 3);
    EXPECT_EQ(doubled.size(), 1);

    // After the double-click time the second click is swallowed, and a third
    // on the same spot is ordinary again.
    click(60, rowY(7));
    Declaration_Module::Double_Click_ON = false;
    click(60, rowY(7));
    EXPECT_EQ(changed.size(), 4);
    EXPECT_EQ(doubled.size(), 1);
    click(60, rowY(7));
    EXPECT_EQ(changed.size(), 5);

    // A contextual click is never the second half of a double click.
    click(60, rowY(8));
    click(60, rowY(8), Qt::RightButton);
    EXPECT_EQ(changed.size(), 7);
    EXPECT_EQ(doubled.size(), 1);
}

TEST_F(GridTest, ArrowKeysStepTheSelectionAndPageTheList)
{
    grid->ChangeMode(0, {}, 40, QString());
    QSignalSpy changed(grid.get(), &QvsGridControl::ValueChanged);

    QTest::keyClick(grid.get(), Qt::Key_Up);
    EXPECT_EQ(changed.size(), 0) << "up with nothing selected does nothing";
    QTest::keyClick(grid.get(), Qt::Key_Down);
    ASSERT_EQ(changed.size(), 1);
    EXPECT_EQ(changed.at(0), (QList<QVariant>{1, 1}));
    QTest::keyClick(grid.get(), Qt::Key_Right);
    QTest::keyClick(grid.get(), Qt::Key_Left);
    EXPECT_EQ(spyValues(changed), (std::vector<int>{1, 2, 1}));

    // 19 visible rows: stepping from row 18 to 19 shows the next page.
    grid->SetValue(19, false);
    EXPECT_EQ(grid->IndexTop, 0);
    QTest::keyClick(grid.get(), Qt::Key_Down);
    EXPECT_EQ(grid->GetValue(), 20);
    EXPECT_EQ(grid->IndexTop, 19);

    // The last row chosen again on a further down arrow.
    grid->SetValue(40, false);
    changed.clear();
    QTest::keyClick(grid.get(), Qt::Key_Down);
    EXPECT_EQ(spyValues(changed), (std::vector<int>{40}));
}

TEST_F(GridTest, OtherKeysGoToTheHostAndOnToTheWindowWhenUnhandled)
{
    grid->ChangeMode(0, {}, 40, QString());
    QStringList keys;
    bool handled = false;
    grid->Key_Down = [&](const QString& key) {
        keys << key;
        return handled;
    };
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
    EXPECT_EQ(grid->height(), 384);
    grid->ResizeMe(464 - 22, 0);
    EXPECT_EQ(grid->height(), 424);

    grid->resize(230, 404);
    struct Case {
        int rows, max;
    };
    for (const Case& c : {Case{20, 19}, Case{21, 2}, Case{100, 81}, Case{0, -1}}) {
        grid->ChangeMode(0, {}, c.rows, QString());
        EXPECT_EQ(grid->Max, c.max) << c.rows << " rows";
    }
    EXPECT_FALSE(grid->i_ScrollON());
    grid->ChangeMode(0, {}, 19, QString());
    EXPECT_FALSE(grid->i_ScrollON()) << "19 rows fill 380 pixels exactly";
    grid->ChangeMode(0, {}, 20, QString());
    EXPECT_TRUE(grid->i_ScrollON());
}

TEST_F(GridTest, ThumbPositionStaysInItsRange)
{
    grid->ChangeMode(0, {}, 100, QString());
    grid->SetPosition(-5);
    EXPECT_EQ(grid->Value, 0);
    grid->SetPosition(grid->Max + 10);
    EXPECT_EQ(grid->Value, 81);
    EXPECT_EQ(grid->IndexTop, 81);
    grid->Increase_n(1);
    EXPECT_EQ(grid->Value, 81);
}

TEST_F(GridTest, WheelMovesTheListOneRowPerTurn)
{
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
    const QImage image = grid->grab().toImage();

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
    EXPECT_EQ(Global_Module::SetGridColors(5), Global_Module::SetGridColors(7));
    EXPECT_EQ(Global_Module::SetGridColors(0), Global_Module::SetGridColors(9));
}

TEST(ButtonLook, SetButRGBGivesTheRubberLookWhiteCaptionAndHeight20)
{
    struct Case {
        int code, style;
    };
    for (const Case& c : {Case{10, 101}, Case{0, 100}, Case{5, 100}, Case{95, 100}, Case{-1, 100}}) {
        Button_Class button;
        button.resize(60, 25);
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
    EXPECT_EQ(clicked.size(), 4);
}

} // namespace
