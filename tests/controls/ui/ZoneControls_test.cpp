// The key-zone editor and the zone range controls: note names, and what a
// drag, a wheel turn or a click raises.
#include "controls/ui/KeyZoneClass.h"
#include "controls/ui/ZoneKeyClass.h"
#include "controls/ui/ZoneVelClass.h"
#include "main/Win_Manage_Module.h"

#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

namespace {

// A key's place on a range's row, and a point on the handle of an edge drawn
// at that key.
QPoint keyPoint(const KeyZoneClass& zone, int row, int key)
{
    // The y lies 8 pixels below the top of the row, and the x comes from the control's own key
    // layout, so the tests hold no key positions of their own.
    return QPoint(zone.PP + KeyZoneClass::GetPos(key), KeyZoneClass::RowsTop + row * KeyZoneClass::RowPitch + 8);
}
// Two pixels to the right of the key's place, which is where a press takes hold of the edge. Drags
// then end at keyPoint, without these two pixels.
QPoint handlePoint(const KeyZoneClass& zone, int row, int key) { return keyPoint(zone, row, key) + QPoint(2, 0); }

void wheel(QWidget& widget, QPoint at, int notches)
{
    // Positive notches turn away from the user and negative ones towards the user, at 120 units
    // per notch.
    QWheelEvent event(at, widget.mapToGlobal(at), QPoint(), QPoint(0, notches * 120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(&widget, &event);
}

TEST(ZoneKeyClass, NoteNames)
{
    // The octave is key / 12 - 1: key 60 gives 5 - 1 = 4, C4, and key 127 gives 10 - 1 = 9 with
    // remainder 7, G9. Keys 11 and 12 stand on both sides of an octave change.
    const struct {
        int key;
        const char* name;
    } cases[] = {{0, "C-1"}, {11, "B-1"}, {12, "C0"}, {21, "A0"}, {60, "C4"}, {61, "C#4"},
                 {70, "A#4"}, {108, "C8"}, {120, "C9"}, {127, "G9"}};
    for (const auto& c : cases)
        EXPECT_EQ(ZoneKeyClass::NoteName(c.key), QLatin1String(c.name)) << c.key;
}

TEST(ZoneKeyClass, ShowsTheRangeAndAClickBetweenThePlatesOnlyClicks)
{
    ZoneKeyClass control;
    control.resize(336, 18);
    QSignalSpy clicked(&control, &ZoneKeyClass::Click);
    QSignalSpy low(&control, &ZoneKeyClass::ValueChangedL);
    // The low key comes first here, while SetValueLR of the key-zone editor takes the high end
    // first.
    control.Set_KeyZone(48, 73);
    EXPECT_EQ(clicked.count(), 0);
    EXPECT_EQ(control.KeyL, 48);
    EXPECT_EQ(control.KeyR, 73);
    QTest::mouseClick(&control, Qt::LeftButton, {}, QPoint(150, 9));
    EXPECT_EQ(clicked.count(), 1);
    QTest::mouseClick(&control, Qt::LeftButton, {}, QPoint(10, 9));
    EXPECT_EQ(clicked.count(), 1) << "a press on a plate grabs the handle";
    // The plate was pressed and released without a move, so the low value is not reported as
    // changed.
    EXPECT_EQ(low.count(), 0);
}

TEST(KeyZoneClass, DragMovesTheHandleOfTheRowUnderTheMouse)
{
    KeyZoneClass zone(nullptr, 2);
    EXPECT_EQ(zone.size(), QSize(596, 2 * KeyZoneClass::RowPitch + 42));
    // The arguments are row, high end, low end. Swapping the last two would put the range the
    // wrong way round.
    zone.SetValueLR(0, 96, 36);
    zone.SetValueLR(1, 84, 48);
    QSignalSpy low(&zone, &KeyZoneClass::ValueChangedL);
    QSignalSpy high(&zone, &KeyZoneClass::ValueChangedR);
    EXPECT_EQ(low.count() + high.count(), 0) << "SetValueLR raises nothing";

    int seenLow = -1;
    // The slot runs inside the emit, so it reads the array as a host would on receiving the
    // signal. The signal carries just the row, and the new value has to be in ValueL by then.
    QObject::connect(&zone, &KeyZoneClass::ValueChangedL, [&](int row) { seenLow = zone.ValueL[row]; });
    QTest::mousePress(&zone, Qt::LeftButton, {}, handlePoint(zone, 1, 48));
    QTest::mouseMove(&zone, keyPoint(zone, 1, 43));
    QTest::mouseRelease(&zone, Qt::LeftButton, {}, keyPoint(zone, 1, 43));
    EXPECT_EQ(zone.ValueL[1], 43);
    EXPECT_EQ(seenLow, 43) << "the array holds the new end when the signal arrives";
    EXPECT_EQ(low.last().at(0).toInt(), 1);
    EXPECT_EQ(zone.ValueL[0], 36) << "other rows stay";

    // The low end cannot pass the high end: past it the drag is refused.
    QTest::mousePress(&zone, Qt::LeftButton, {}, handlePoint(zone, 1, 43));
    QTest::mouseMove(&zone, keyPoint(zone, 1, 84));
    // The first move brought the low end to 84, level with the high end, which is allowed. This
    // one asks for 100 and leaves it at 84.
    QTest::mouseMove(&zone, keyPoint(zone, 1, 100));
    QTest::mouseRelease(&zone, Qt::LeftButton, {}, keyPoint(zone, 1, 100));
    EXPECT_EQ(zone.ValueL[1], 84);

    // Over the piano nothing is dragged.
    const int before = int(low.count() + high.count());
    // A y of 10 is above the rows. The spies still hold the signals of the earlier drags, so the
    // total is compared with the count taken just before.
    QTest::mousePress(&zone, Qt::LeftButton, {}, QPoint(300, 10));
    QTest::mouseMove(&zone, QPoint(100, 10));
    QTest::mouseRelease(&zone, Qt::LeftButton, {}, QPoint(100, 10));
    EXPECT_EQ(int(low.count() + high.count()), before);
}

TEST(KeyZoneClass, WheelStepsTheEdgeOfTheHalfUnderThePointer)
{
    // The preference is static and shared by all tests in the program. It is put back to 0 at the
    // end, which is reached even after a failed EXPECT, because that does not leave the test.
    Win_Manage_Module::Pref_Control[0] = 1;
    KeyZoneClass zone;
    zone.SetValueLR(0, 72, 48);
    QSignalSpy high(&zone, &KeyZoneClass::ValueChangedR);
    // Scrolling down (a turn towards the user) steps by the preference.
    wheel(zone, keyPoint(zone, 0, 70), -1);
    EXPECT_EQ(zone.ValueR[0], 73);
    EXPECT_EQ(high.count(), 1);

    // The sign of the preference turns the direction: the same notch that raised the high edge
    // from 72 to 73 now lowers it to 72.
    Win_Manage_Module::Pref_Control[0] = -1; // the user's reversed wheel
    wheel(zone, keyPoint(zone, 0, 70), -1);
    EXPECT_EQ(zone.ValueR[0], 72);
    wheel(zone, keyPoint(zone, 0, 20), -1);
    EXPECT_EQ(zone.ValueL[0], 47) << "the left half steps the low edge";
    Win_Manage_Module::Pref_Control[0] = 0;
}

TEST(ZoneVelClass, DragMovesAnEndAndAClickOnlyClicks)
{
    ZoneVelClass control;
    control.resize(55, 163);
    // The bottom value comes first, then the top.
    control.Set_VelZone(20, 100);
    QSignalSpy top(&control, &ZoneVelClass::ValueChangedT);
    QSignalSpy bottom(&control, &ZoneVelClass::ValueChangedB);
    QSignalSpy clicked(&control, &ZoneVelClass::Click);

    QTest::mouseClick(&control, Qt::LeftButton, {}, QPoint(27, 5));
    EXPECT_EQ(clicked.count(), 1);
    EXPECT_EQ(control.ValueB(), 20);
    EXPECT_EQ(control.ValueT(), 100);

    // The bottom plate pulled 30 pixels up.
    const QPoint from(27, 138);
    const QPoint to(27, 108);
    QTest::mousePress(&control, Qt::LeftButton, {}, from);
    QTest::mouseMove(&control, to);
    QTest::mouseRelease(&control, Qt::LeftButton, {}, to);
    // At this height one pixel is one step, so 30 pixels up turn 20 into 50.
    EXPECT_EQ(control.ValueB(), 50);
    // The number of signals depends on how many mouse events change the value, so at least one is
    // asked for, not an exact count.
    EXPECT_GE(bottom.count(), 1);
    EXPECT_EQ(top.count(), 0);
    EXPECT_EQ(clicked.count(), 1) << "a drag is not a click";
}

} // namespace
