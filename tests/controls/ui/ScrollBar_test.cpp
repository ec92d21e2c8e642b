// The drawn scroll bar: thumb geometry, clicks, drags, the wheel, position
// rules, the track pictures and the list binding.
#include "DrawnControlTesting.h"

#include "controls/ui/LscrollClass.h"
#include "controls/ui/DrawingHelpers.h"
#include "controls/ui/Pictures.h"

#include <QListWidget>
#include <QPainter>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

using DrawnControlTesting::difference;
using DrawnControlTesting::showExposed;

// Builds a bar without parent that is never shown; the tests call its event methods directly.
// Orient 0 is vertical, and length runs along the bar, which is 16 pixels across.
std::unique_ptr<LscrollClass> bar(int length, int max, int orient = 0)
{
    auto b = std::make_unique<LscrollClass>();
    b->Orient = orient;
    b->Max = max;
    if (orient == 0)
        b->resize(16, length);
    else
        b->resize(length, 16);
    return b;
}

// The vertical track as it should look: grey with the thumb at t.
QImage expectedVerticalTrack(int height, int t)
{
    // The format matters as well as the pixels, because QImage's comparison treats images of
    // different formats as unequal. The height is the bar's length less 16 pixels of arrow at each
    // end, so 200 gives 168.
    QImage track(16, height, QImage::Format_ARGB32_Premultiplied);
    track.fill(QColor::fromRgb(0x535353));
    QPainter p(&track);
    p.drawPixmap(0, t, Pictures::Thumb_Ver());
    return track;
}

// The thumb is 42 long, so its travel is 200 - 32 - 42 = 126 pixels. The scaled value is truncated
// and the 16 of the arrow added: 50 gives just under 63, so 62 + 16 = 78. Rounding the product
// itself to float would make it exactly 63 and give 79, and likewise 142 instead of 141 for 100.
TEST(LscrollClass, ThumbEdgeUsesTheSinglePrecisionScale)
{
    // r = 126 / 100 held as a float is a little below 1.26.
    const struct {
        int value, top;
    } cases[] = {{0, 16}, {1, 17}, {50, 78}, {99, 140}, {100, 141}};
    auto b = bar(200, 100);
    for (const auto& c : cases) {
        b->Value = c.value;
        EXPECT_EQ(b->CalculateTop(), c.top) << c.value;
        EXPECT_EQ(b->Scroll_Ver(), expectedVerticalTrack(168, c.top - 16)) << c.value;
    }
}

// The value is (y - 16 - 21) / 1.26, truncated and clamped to 0..Max, where 21 is half the thumb:
// y 137 gives 100 / 1.26 = 79. The start value 30 is no case's result, so each drag must report
// exactly one change.
TEST(LscrollClass, DragPutsTheThumbCentreUnderThePointer)
{
    const struct {
        int y, value;
    } cases[] = {{100, 50}, {137, 79}, {174, 100}, {37, 0}, {10, 0}, {500, 100}};
    for (const auto& c : cases) {
        auto b = bar(200, 100);
        b->Value = 30;
        QSignalSpy changed(b.get(), &LscrollClass::Changed);
        b->Event_MouseDrag(3, c.y);
        EXPECT_EQ(b->Value, c.value) << c.y;
        EXPECT_EQ(changed.count(), 1) << c.y;
    }
}

// A page is 10 and a step is 1. Only the arrows depend on the orientation; a click on the track
// pages either way. Both ends of the thumb's span, 78 and 120, count as the thumb, and a grab
// returns true without moving the value.
TEST(LscrollClass, ClicksPageStepOrGrab)
{
    // A 200-long bar with Max 100 and Value 50: the thumb spans 78..120.
    const struct {
        const char* name;
        int orient, p, value;
        bool grabs;
    } cases[] = {
        {"vertical back arrow pages", 0, 5, 40, false},
        {"vertical forward arrow pages", 0, 195, 60, false},
        {"horizontal back arrow steps", 1, 5, 49, false},
        {"horizontal forward arrow steps", 1, 195, 51, false},
        {"track before the thumb", 0, 77, 40, false},
        {"track after the thumb", 0, 121, 60, false},
        {"horizontal track after the thumb", 1, 121, 60, false},
        {"exactly at the thumb's top", 0, 78, 50, true},
        {"exactly at top + 42", 0, 120, 50, true},
        {"middle of the horizontal thumb", 1, 100, 50, true},
        {"last pixel of the back arrow zone", 0, 15, 40, false},
        {"L - T itself is still track", 0, 184, 60, false},
    };
    for (const auto& c : cases) {
        auto b = bar(200, 100, c.orient);
        b->Value = 50;
        const bool grabbed = c.orient == 0 ? b->Event_MouseDown(8, c.p) : b->Event_MouseDown(c.p, 8);
        EXPECT_EQ(grabbed, c.grabs) << c.name;
        EXPECT_EQ(b->Value, c.value) << c.name;
    }
}

// From 3, a vertical page back would reach -7 and is clamped to 0, while a horizontal step gives
// 2.
TEST(LscrollClass, ArrowNearTheEndClampsAndAtTheEndRaisesNothing)
{
    for (int orient : {0, 1}) {
        auto b = bar(200, 100, orient);
        b->Value = 3;
        QSignalSpy changed(b.get(), &LscrollClass::Changed);
        b->Event_MouseDown(2, 2);
        EXPECT_EQ(b->Value, orient == 0 ? 0 : 2);
        EXPECT_EQ(changed.count(), 1);

        // Assigning Value raises no signal, so a count still at 1 after both clicks shows that
        // neither end reported anything.
        b->Value = 0;
        b->Event_MouseDown(2, 2);
        b->Value = 100;
        b->Event_MouseDown(orient == 0 ? 8 : 199, orient == 0 ? 199 : 8);
        EXPECT_EQ(changed.count(), 1) << orient;
    }
}

// The position is clamped before it is compared with the current value, so 200 at Value 100 is no
// change.
TEST(LscrollClass, SetPositionClampsAndReportsOnlyChanges)
{
    auto b = bar(200, 100);
    QSignalSpy changed(b.get(), &LscrollClass::Changed);
    b->SetPosition(0);
    EXPECT_EQ(changed.count(), 0);
    b->SetPosition(-5);
    EXPECT_EQ(changed.count(), 0) << "clamps to the value it already has";
    b->SetPosition(105);
    EXPECT_EQ(b->Value, 100);
    EXPECT_EQ(changed.count(), 1);
    b->SetPosition(200);
    EXPECT_EQ(changed.count(), 1);
    b->SetPosition(-5);
    EXPECT_EQ(b->Value, 0);
    EXPECT_EQ(changed.count(), 2);

    // Setting Value directly neither clamps nor reports.
    b->Value = 150;
    EXPECT_EQ(changed.count(), 2);
    // Value stands at 150, outside the range; 151 is clamped to 100, which differs from 150 and is
    // therefore reported.
    b->Increase(1);
    EXPECT_EQ(b->Value, 100);
    EXPECT_EQ(changed.count(), 3);
}

// Only the sign of the last argument counts: 3 moves the value by 1, not 3. The bar is horizontal
// here and still follows the vertical delta.
TEST(LscrollClass, WheelStepsByOneAndIsNeverHandled)
{
    auto b = bar(200, 100, 1);
    QSignalSpy changed(b.get(), &LscrollClass::Changed);
    EXPECT_FALSE(b->Event_MouseWheel(0, 0, 0, -3));
    EXPECT_EQ(changed.count(), 0);
    EXPECT_FALSE(b->Event_MouseWheel(0, 0, -5, 3));
    EXPECT_EQ(b->Value, 1);
    EXPECT_FALSE(b->Event_MouseWheel(0, 0, 7, 0));
    EXPECT_EQ(b->Value, 1) << "the horizontal delta is not used";
    EXPECT_FALSE(b->Event_MouseWheel(0, 0, 0, -1));
    EXPECT_EQ(b->Value, 0);
}

// Travel is length - 74, so 74 leaves none and 73 leaves -1. The drag must then leave even a Value
// above Max, such as 2 with Max 0, as it is.
TEST(LscrollClass, NoScaleLeavesTheValueAndTheThumbAtTheStart)
{
    // A Max of 0 or less, or a bar too short for the thumb to travel, would
    // divide by zero or go backwards.
    const struct {
        int length, max;
    } cases[] = {{200, 0}, {200, -3}, {73, 100}, {74, 100}, {40, 5}};
    for (const auto& c : cases) {
        auto b = bar(c.length, c.max);
        b->Value = 2;
        EXPECT_EQ(b->CalculateTop(), 16) << c.length << " " << c.max;
        b->Event_MouseDrag(3, 60);
        EXPECT_EQ(b->Value, 2) << c.length << " " << c.max;
        EXPECT_EQ(b->Scroll_Ver(), expectedVerticalTrack(c.length - 32, 0));
    }
}

// 20 - 32 is negative, so a height of 10 is used instead. It is not a general minimum: a bar 40
// long has a track of 8.
TEST(LscrollClass, ShortVerticalBarBuildsATenPixelTrack)
{
    auto b = bar(20, 10);
    const QImage track = b->Scroll_Ver();
    EXPECT_EQ(track.size(), QSize(16, 10));
}

TEST(LscrollClass, HorizontalTrackIsOutlinedAndCarriesTheCaptionOnTheThumb)
{
    auto b = bar(200, 100, 1);
    b->Value = 50; // the thumb starts at t = 62
    const QImage plain = b->Scroll_Hor();
    ASSERT_EQ(plain.size(), QSize(168, 16));
    // The last two points lie between corners, so the top and left edges are sampled too.
    for (QPoint corner : {QPoint(0, 0), QPoint(167, 0), QPoint(0, 15), QPoint(167, 15), QPoint(30, 0), QPoint(0, 8)})
        EXPECT_EQ(plain.pixel(corner), QColor::fromRgb(0x404040).rgb()) << corner.x() << "," << corner.y();

    b->GetCaption = [] { return QString(); };
    EXPECT_EQ(b->Scroll_Hor(), plain) << "an empty caption draws nothing";

    const QString caption = QStringLiteral("MW");
    b->GetCaption = [&] { return caption; };
    const QImage captioned = b->Scroll_Hor();
    // The caption alone, drawn where the thumb's centre puts it.
    const QFont font = DrawingHelpers::PixelFont(11, false);
    const int w = QFontMetrics(font).horizontalAdvance(caption);
    QImage reference(plain.size(), QImage::Format_ARGB32_Premultiplied);
    reference.fill(Qt::black);
    {
        // The inner block ends the painter before the image is compared.
        QPainter p(&reference);
        p.setFont(font);
        p.setPen(Qt::white);
        p.drawText(QPoint(62 + (42 - w) / 2, 12), caption);
    }
    QImage black(plain.size(), QImage::Format_ARGB32_Premultiplied);
    black.fill(Qt::black);
    // Only the extents of the changed pixels are compared, since the caption lies on the thumb in
    // one pair of images and on black in the other.
    const QRect text = difference(plain, captioned);
    EXPECT_FALSE(text.isEmpty());
    EXPECT_EQ(text, difference(black, reference));
    EXPECT_TRUE(QRect(62, 0, 42, 16).contains(text));
}

class BoundList : public ::testing::Test {
protected:
    void SetUp() override
    {
        host.resize(300, 400);
        list = new QListWidget(&host);
        list->setUniformItemSizes(true);
        // A row must exist before its height can be asked for; an empty list has no size hint.
        list->addItem(QStringLiteral("row"));
        rowHeight = list->sizeHintForRow(0);
        ASSERT_GT(rowHeight, 0);
        list->setGeometry(0, 0, 200, 10 * rowHeight);
        scroll = new LscrollClass(&host);
        // The height of 50 differs on purpose from the list's, so that SetMax has something to
        // adjust.
        scroll->setGeometry(200, 0, 16, 50);
        scroll->LSB = list;
        ASSERT_TRUE(showExposed(host));
    }
    // Replaces all rows but leaves the bar's range alone; the bar learns of them through SetMax or
    // a click.
    void rows(int count)
    {
        list->clear();
        for (int i = 0; i < count; ++i)
            list->addItem(QStringLiteral("row %1").arg(i));
    }

    QWidget host;
    QListWidget* list = nullptr;
    LscrollClass* scroll = nullptr;
    int rowHeight = 0;
};

// Max is the row count less 9 in this setup: 30 rows give 21 and 10 give 1. With 10 rows the bar
// is hidden although Max is 1, so visibility does not follow from Max being above 0.
TEST_F(BoundList, RangeVisibilityAndHeightFollowTheList)
{
    rows(30);
    scroll->SetMax();
    EXPECT_EQ(scroll->Max, 21);
    EXPECT_TRUE(scroll->isVisible());
    EXPECT_EQ(scroll->height(), list->height());

    rows(10);
    scroll->SetMax();
    EXPECT_EQ(scroll->Max, 1);
    EXPECT_FALSE(scroll->isVisible());
}

TEST_F(BoundList, PositionScrollsTheListsTopRow)
{
    rows(30);
    scroll->SetMax();
    QSignalSpy changed(scroll, &LscrollClass::Changed);
    scroll->SetPosition(7);
    EXPECT_EQ(changed.count(), 1);
    // The point lies just inside the top of the viewport, so indexAt names the first row in view.
    EXPECT_EQ(list->indexAt(QPoint(5, 2)).row(), 7);
    scroll->SetPosition(21);
    EXPECT_EQ(list->indexAt(QPoint(5, 2)).row(), 21);

    // A click takes the range from the list first: rows added since show.
    rows(60);
    scroll->Value = 0;
    scroll->Event_MouseDown(8, 2);
    EXPECT_EQ(scroll->Max, 51);
}

TEST(LscrollClass, MouseThroughQtPagesAndDragsTheThumb)
{
    QWidget host;
    host.resize(100, 220);
    auto* b = new LscrollClass(&host);
    b->setGeometry(0, 0, 16, 200);
    ASSERT_TRUE(showExposed(host));
    QSignalSpy changed(b, &LscrollClass::Changed);

    QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(8, 195));
    EXPECT_EQ(b->Value, 10);
    EXPECT_EQ(changed.count(), 1);
    // The surface shows the track with the thumb moved down: t = 12.
    const QImage shown = b->Surface().copy(0, 16, 16, 168);
    // The surface may use another format than the expected picture, and unequal formats would fail
    // the comparison.
    EXPECT_EQ(shown, expectedVerticalTrack(168, 12).convertToFormat(shown.format()));

    // Grab the thumb (its edge is at 28) and drag it.
    QTest::mousePress(b, Qt::LeftButton, {}, QPoint(8, 40));
    // A move has no button that caused it; the held left button goes into the buttons state, which
    // marks it as a drag. sendEvent delivers at once, so Value can be read on return.
    QMouseEvent move(QEvent::MouseMove, QPointF(8, 100), b->mapToGlobal(QPointF(8, 100)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(b, &move);
    EXPECT_EQ(b->Value, 50);
    QTest::mouseRelease(b, Qt::LeftButton, {}, QPoint(8, 100));

    // After a click that pages, moves are not drags.
    QTest::mousePress(b, Qt::LeftButton, {}, QPoint(8, 190));
    EXPECT_EQ(b->Value, 60);
    QMouseEvent move2(QEvent::MouseMove, QPointF(8, 40), b->mapToGlobal(QPointF(8, 40)), Qt::NoButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(b, &move2);
    EXPECT_EQ(b->Value, 60);
    QTest::mouseRelease(b, Qt::LeftButton, {}, QPoint(8, 40));
}

} // namespace
