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

QPoint keyPoint(const KeyZoneClass& zone, int row, int key)
{
    return QPoint(int((zone.KeyLeft(key) + zone.KeyRight(key)) / 2), row * KeyZoneClass::RowHeight + 8);
}

void wheel(QWidget& widget, QPoint at, int notches)
{
    QWheelEvent event(at, widget.mapToGlobal(at), QPoint(), QPoint(0, notches * 120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(&widget, &event);
}

TEST(ZoneKeyClass, NoteNames)
{
    const struct {
        int key;
        const char* name;
    } cases[] = {{0, "C-1"}, {11, "B-1"}, {12, "C0"}, {21, "A0"}, {60, "C4"}, {61, "C#4"},
                 {70, "A#4"}, {108, "C8"}, {120, "C9"}, {127, "G9"}};
    for (const auto& c : cases)
        EXPECT_EQ(ZoneKeyClass::NoteName(c.key), QLatin1String(c.name)) << c.key;
}

TEST(ZoneKeyClass, ShowsBothNamesAndRaisesClickOnly)
{
    ZoneKeyClass control;
    control.resize(110, 20);
    QSignalSpy clicked(&control, &ZoneKeyClass::clicked);
    control.Set_KeyZone(48, 73);
    EXPECT_EQ(clicked.count(), 0);
    EXPECT_EQ(control.KeyL(), 48);
    EXPECT_EQ(control.KeyR(), 73);
    EXPECT_EQ(control.DisplayText(), QStringLiteral("C3 - C#5"));
    QTest::mouseClick(&control, Qt::LeftButton);
    EXPECT_EQ(clicked.count(), 1);
}

TEST(KeyZoneClass, DragMovesTheNearerEndOfTheRowUnderTheMouse)
{
    KeyZoneClass zone(nullptr, 2);
    zone.resize(602, 2 * KeyZoneClass::RowHeight + 40);
    zone.SetValueLR(0, 96, 36);
    zone.SetValueLR(1, 84, 48);
    QSignalSpy low(&zone, &KeyZoneClass::ValueChangedL);
    QSignalSpy high(&zone, &KeyZoneClass::ValueChangedR);
    EXPECT_EQ(low.count() + high.count(), 0) << "SetValueLR raises nothing";

    int seenLow = -1;
    QObject::connect(&zone, &KeyZoneClass::ValueChangedL, [&](int row) { seenLow = zone.ValueL[row]; });
    QTest::mousePress(&zone, Qt::LeftButton, {}, keyPoint(zone, 1, 50));
    QTest::mouseMove(&zone, keyPoint(zone, 1, 43));
    QTest::mouseRelease(&zone, Qt::LeftButton, {}, keyPoint(zone, 1, 43));
    EXPECT_EQ(zone.ValueL[1], 43);
    EXPECT_EQ(seenLow, 43) << "the array holds the new end when the signal arrives";
    EXPECT_EQ(low.last().at(0).toInt(), 1);
    EXPECT_EQ(zone.ValueL[0], 36) << "other rows stay";

    // The low end cannot pass the high end.
    QTest::mousePress(&zone, Qt::LeftButton, {}, keyPoint(zone, 1, 43));
    QTest::mouseMove(&zone, keyPoint(zone, 1, 100));
    QTest::mouseRelease(&zone, Qt::LeftButton, {}, keyPoint(zone, 1, 100));
    EXPECT_EQ(zone.ValueL[1], 84);

    // Over the piano nothing is dragged.
    const int before = int(low.count() + high.count());
    QTest::mouseClick(&zone, Qt::LeftButton, {}, QPoint(300, zone.height() - 5));
    EXPECT_EQ(int(low.count() + high.count()), before);
}

TEST(KeyZoneClass, WheelStepsTheNearerEnd)
{
    Win_Manage_Module::Pref_Control[0] = 1;
    KeyZoneClass zone;
    zone.resize(602, 59);
    zone.SetValueLR(0, 72, 48);
    QSignalSpy high(&zone, &KeyZoneClass::ValueChangedR);
    wheel(zone, keyPoint(zone, 0, 70), 2);
    EXPECT_EQ(zone.ValueR[0], 74);
    EXPECT_EQ(high.count(), 1);

    Win_Manage_Module::Pref_Control[0] = -1; // the user's reversed wheel
    wheel(zone, keyPoint(zone, 0, 70), 1);
    EXPECT_EQ(zone.ValueR[0], 73);
    Win_Manage_Module::Pref_Control[0] = 0;
}

TEST(ZoneVelClass, DragMovesAnEndAndAClickOnlyClicks)
{
    ZoneVelClass control;
    control.resize(55, 163);
    control.Set_VelZone(20, 100);
    QSignalSpy top(&control, &ZoneVelClass::ValueChangedT);
    QSignalSpy bottom(&control, &ZoneVelClass::ValueChangedB);
    QSignalSpy clicked(&control, &ZoneVelClass::clicked);

    QTest::mouseClick(&control, Qt::LeftButton, {}, QPoint(27, control.YOfVelocity(60)));
    EXPECT_EQ(clicked.count(), 1);
    EXPECT_EQ(control.ValueB(), 20);
    EXPECT_EQ(control.ValueT(), 100);

    const QPoint from(27, control.YOfVelocity(22));
    const QPoint to(27, control.YOfVelocity(50));
    QTest::mousePress(&control, Qt::LeftButton, {}, from);
    QTest::mouseMove(&control, to);
    QTest::mouseRelease(&control, Qt::LeftButton, {}, to);
    EXPECT_EQ(control.ValueB(), 50);
    EXPECT_GE(bottom.count(), 1);
    EXPECT_EQ(top.count(), 0);
    EXPECT_EQ(clicked.count(), 1) << "a drag is not a click";
}

} // namespace
