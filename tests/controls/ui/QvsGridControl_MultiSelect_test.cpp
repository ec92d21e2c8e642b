// A grid that lets a range of rows be chosen with Shift, shown as a range,
// dragged as a whole and offered to a contextual menu, as the program
// librarian's two lists use it.
#include "app/Declaration_Module.h"
#include "app/MacModule.h"
#include "controls/ui/QvsGridControl.h"
#include "DrawnControlTesting.h"

#include <QApplication>
#include <QDrag>
#include <QMimeData>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <vector>

namespace {

using DrawnControlTesting::spyValues;

// A program-librarian list: a range can be chosen with Shift and dragged.
class MultiGridTest : public ::testing::Test {
protected:
    MultiGridTest()
    {
        host.resize(300, 450);
        grid = new QvsGridControl(&host);
        grid->setGeometry(10, 20, 230, 404);
        grid->Initialize(40, 165, 0, 2);
        grid->SetCustomColors(8, false);
        grid->MultiSelect = true;
        std::vector<int> values{0};
        for (int v = 101; v <= 130; ++v)
            values.push_back(v);
        grid->ChangeMode(1, values, 30, QStringLiteral("Bank:"));
        grid->GetDragType = [] { return QStringLiteral("Programs"); };
        grid->ExecDrag = [this](QDrag* drag) {
            drags.push_back({drag->mimeData()->formats(), drag->mimeData()->data(drag->mimeData()->formats().value(0))});
        };
    }
    ~MultiGridTest() override
    {
        MacModule::MACX = false;
    }
    static int rowY(int i) { return 24 + i * 20 + 10; }
    void press(int y, Qt::KeyboardModifiers modifiers = Qt::NoModifier, int x = 60)
    {
        QTest::mousePress(grid, Qt::LeftButton, modifiers, QPoint(x, y));
    }
    void moveTo(int y, Qt::KeyboardModifiers modifiers)
    {
        QMouseEvent move(QEvent::MouseMove, QPointF(60, y), grid->mapToGlobal(QPointF(60, y)), Qt::NoButton,
                         Qt::LeftButton, modifiers);
        QApplication::sendEvent(grid, &move);
    }
    void release(int y) { QTest::mouseRelease(grid, Qt::LeftButton, Qt::NoModifier, QPoint(60, y)); }

    struct Drag {
        QStringList formats;
        QByteArray data;
    };
    QWidget host;
    QvsGridControl* grid;
    std::vector<Drag> drags;
};

TEST_F(MultiGridTest, ShiftDragExtendsTheRangeWithoutEvents)
{
    QSignalSpy changed(grid, &QvsGridControl::ValueChanged);
    press(rowY(4), Qt::ShiftModifier);
    EXPECT_TRUE(grid->MultiSelectON);
    EXPECT_EQ(grid->Row, 4);
    moveTo(rowY(9), Qt::ShiftModifier);
    EXPECT_EQ(grid->Selected(), (std::vector<int>{105, 106, 107, 108, 109, 110}));
    moveTo(rowY(2), Qt::ShiftModifier);
    EXPECT_EQ(grid->Selected(), (std::vector<int>{103, 104, 105}));
    // Letting go of Shift stops the extension.
    moveTo(rowY(12), Qt::NoModifier);
    EXPECT_FALSE(grid->MultiSelectON);
    EXPECT_EQ(grid->RowSel, 2);
    release(rowY(12));
    EXPECT_EQ(changed.size(), 0);
    EXPECT_TRUE(drags.empty());

    // A plain press outside the range is not followed by its drags.
    grid->xD = -1;
    press(rowY(15));
    moveTo(rowY(18), Qt::ShiftModifier);
    release(rowY(18));
    EXPECT_EQ(grid->Selected(), (std::vector<int>{116}));
    EXPECT_EQ(spyValues(changed), (std::vector<int>{116}));
}

TEST_F(MultiGridTest, PressInsideTheRangeDragsItOnceThenSelectsThePressedRow)
{
    grid->Row = 4;
    grid->RowSel = 9;
    grid->MultiSelectON = true;
    QSignalSpy changed(grid, &QvsGridControl::ValueChanged);

    press(rowY(6), Qt::NoModifier, 70);
    release(rowY(6));
    ASSERT_EQ(drags.size(), 1u);
    EXPECT_EQ(drags[0].formats, QStringList{QStringLiteral("application/x-rt9-Text")});
    EXPECT_EQ(drags[0].data, QByteArray("Programs"));
    EXPECT_EQ(grid->LastDragRect(), QRect(10, 20 + rowY(6) - 10, 230, 20)) << "over the pressed row, in the window";
    EXPECT_TRUE(grid->TryOnce);
    EXPECT_EQ(grid->Selected().size(), 6u);
    EXPECT_EQ(changed.size(), 0);

    press(rowY(7));
    release(rowY(7));
    EXPECT_EQ(drags.size(), 1u);
    EXPECT_FALSE(grid->TryOnce);
    EXPECT_EQ(grid->Selected(), (std::vector<int>{108}));
    EXPECT_EQ(spyValues(changed), (std::vector<int>{108}));

    // On macOS the drag data is of the type "Panel".
    MacModule::MACX = true;
    grid->SelectAll();
    press(rowY(1));
    ASSERT_EQ(drags.size(), 2u);
    EXPECT_EQ(drags[1].formats, QStringList{QStringLiteral("application/x-rt9-Panel")});
    EXPECT_EQ(QvsGridControl::DragMimeType(), QStringLiteral("application/x-rt9-Panel"));
}

TEST_F(MultiGridTest, ContextualClickKeepsTheRange)
{
    grid->Row = 9;
    grid->RowSel = 4;
    QSignalSpy changed(grid, &QvsGridControl::ValueChanged);
    QSignalSpy popped(grid, &QvsGridControl::Pop);
    QTest::mouseClick(grid, Qt::RightButton, Qt::NoModifier, QPoint(100, rowY(15)));
    ASSERT_EQ(popped.size(), 1);
    EXPECT_EQ(popped.at(0), (QList<QVariant>{110, 1, 100, rowY(15)}));
    EXPECT_EQ(changed.size(), 0);
    EXPECT_EQ(grid->Selected(), (std::vector<int>{105, 106, 107, 108, 109, 110}));
}

TEST_F(MultiGridTest, SelectAllAndIsSelected)
{
    grid->SelectAll();
    EXPECT_TRUE(grid->MultiSelectON);
    EXPECT_EQ(grid->Selected().size(), 30u);
    EXPECT_EQ(grid->Selected().front(), 101);
    EXPECT_EQ(grid->Selected().back(), 130);

    grid->Row = 5;
    grid->RowSel = 2;
    for (int r : {-1, 0, 1, 6, 29})
        EXPECT_FALSE(grid->isSelected(r)) << r;
    for (int r : {2, 3, 4, 5})
        EXPECT_TRUE(grid->isSelected(r)) << r;

    grid->MultiSelectON = false;
    grid->ChangeMode(1, {0}, 0, QString());
    grid->SelectAll();
    EXPECT_FALSE(grid->MultiSelectON);
    EXPECT_EQ(grid->Row, -1);
    EXPECT_TRUE(grid->Selected().empty());
}

} // namespace
