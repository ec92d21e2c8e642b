// The key and velocity range controls, the keyboard picture they share with
// the zone strips, the played-note strip and the zone summary strip of a
// stored multi.
#include "DrawnControlTesting.h"

#include "app/Declaration_Module_Objects.h"
#include "controls/ui/Global_Module_Widgets.h"
#include "controls/ui/KeyRangePicture.h"
#include "controls/ui/KeyStripLayout.h"
#include "controls/ui/NoteIndClass.h"
#include "controls/ui/Pictures.h"
#include "controls/ui/ZoneKeyClass.h"
#include "controls/ui/ZoneSumClass.h"
#include "controls/ui/ZoneSummaryClass.h"
#include "controls/ui/ZoneVelClass.h"
#include "main/Program_Banks_Module.h"
#include "main/Win_Manage_Module.h"
#include "model/NQ4Class.h"
#include "ParameterControlTesting.h"

#include <QDir>
#include <QMouseEvent>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

namespace {

using DrawnControlTesting::difference;
using DrawnControlTesting::filled;
using DrawnControlTesting::image;

using DrawnControlTesting::Cyan;

using ParameterControlTesting::argb;

// Columns [first, end) of the range picture that show the bright strip, the
// others being the dark strip; every column must be one or the other.
std::pair<int, int> brightColumns(const QImage& picture)
{
    // Both reference strips are cropped to the size of the range picture, so column x means the
    // same place in all three.
    const QImage dark = image(Pictures::uOct127drk()).copy(0, 0, 269, 18);
    const QImage lit = image(Pictures::uOct127()).copy(0, 0, 269, 18);
    const QImage pic = argb(picture);
    int first = -1;
    int end = -1;
    for (int x = 0; x < 269; ++x) {
        bool isDark = true;
        bool isLit = true;
        for (int y = 0; y < 18; ++y) {
            isDark = isDark && pic.pixel(x, y) == dark.pixel(x, y);
            isLit = isLit && pic.pixel(x, y) == lit.pixel(x, y);
        }
        EXPECT_TRUE(isDark || isLit) << "column " << x;
        // A column that looks the same in both strips counts as dark. Lit means that it matches
        // the bright strip and differs from the dark one.
        if (isLit && !isDark) {
            if (first < 0)
                first = x;
            // Once the end has been found, another lit column means the range was drawn in two
            // pieces.
            EXPECT_TRUE(end < 0) << "lit columns are one stretch; again at " << x;
        } else if (first >= 0 && end < 0) {
            end = x;
        }
    }
    if (first < 0)
        return {0, 0};
    // The end is exclusive, so a stretch that reaches the right edge ends at 269. With no lit
    // column the result is the empty pair 0, 0.
    return {first, end < 0 ? 269 : end};
}

// angleY has Qt's sign, the reverse of what Event_MouseWheel takes: -120 sent here acts like +120
// passed there.
void sendWheel(QWidget& widget, QPoint at, int angleY)
{
    QWheelEvent event(at, widget.mapToGlobal(at), QPoint(), QPoint(0, angleY), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(&widget, &event);
}

void hover(QWidget& widget, QPoint at)
{
    // No button is held, so the widget sees a plain hover and not a drag.
    QMouseEvent event(QEvent::MouseMove, at, widget.mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&widget, &event);
}

// The wheel-step preference is global; each test sets it and puts it back.
struct WheelSense {
    // Initialized before the constructor body runs, so it holds the old preference. The destructor
    // puts it back even when an ASSERT leaves the test early.
    int saved = Win_Manage_Module::Pref_Control[0];
    explicit WheelSense(int sense) { Win_Manage_Module::Pref_Control[0] = sense; }
    ~WheelSense() { Win_Manage_Module::Pref_Control[0] = saved; }
};

// ---- the key-to-x table and the keyboard picture ----

TEST(KeyRangePicture, KeyColumnsFollowTheOctaveTable)
{
    // An octave is 25 columns wide: key 60 is five octaves up, at 5 * 25 = 125, and key 127 is ten
    // octaves and 7 keys up, at 250 + 15 = 265. Neighbours can share columns: keys 11 and 12 both
    // start at 25.
    const struct {
        int key, left, end;
    } cases[] = {{0, 0, 1},     {1, 3, 5},      {4, 9, 11},     {5, 10, 12},   {11, 25, 27}, {12, 25, 26},
                 {59, 125, 127}, {60, 125, 126}, {71, 150, 152}, {72, 150, 151}, {96, 200, 201}, {127, 265, 267}};
    for (const auto& c : cases) {
        EXPECT_EQ(KeyRangePicture::Left(c.key), c.left) << c.key;
        EXPECT_EQ(KeyRangePicture::End(c.key), c.end) << c.key;
        // One table: the strip pictures' layout says the same.
        EXPECT_EQ(KeyStripLayout::Left(c.key), c.left) << c.key;
        EXPECT_EQ(KeyStripLayout::End(c.key), c.end) << c.key;
    }
    // Keys outside the keyboard never read past the table.
    EXPECT_EQ(KeyRangePicture::Left(-5), 0);
    // Outside numbers are held at the nearest key: -5 gives the left of key 0, and 300 the end of
    // key 127.
    EXPECT_EQ(KeyRangePicture::End(300), 267);
}

TEST(KeyRangePicture, LightsExactlyTheRangesColumns)
{
    // A range runs from the left of its low key to the end of its high key: 36..96 gives 75 to
    // 201. A reversed range, or one with an end outside 0 to 127, lights nothing. It is not
    // trimmed to fit, unlike the single keys above.
    const struct {
        int low, high, first, end;
    } cases[] = {{60, 60, 125, 126}, {0, 127, 0, 267}, {36, 96, 75, 201}, {59, 61, 125, 130},
                 {61, 60, 0, 0},     {-1, 60, 0, 0},   {0, 128, 0, 0}};
    for (const auto& c : cases) {
        const QImage picture = KeyRangePicture::Make(c.low, c.high);
        // Stops the test on a wrong size, because brightColumns reads 269 by 18 pixels without
        // checking.
        ASSERT_EQ(picture.size(), QSize(269, 18));
        EXPECT_EQ(brightColumns(picture), std::make_pair(c.first, c.end)) << c.low << ".." << c.high;
        // LitColumns only calculates the stretch, so this ties the numbers to the pixels just
        // checked.
        EXPECT_EQ(KeyRangePicture::LitColumns(c.low, c.high), std::make_pair(c.first, c.end));
    }
}

TEST(KeyRangePicture, EveryKeyLightsItsOwnColumnsAndNoteMarksAgree)
{
    NoteIndClass strip;
    strip.resize(307, 5);
    for (int key = 0; key < 128; ++key) {
        const auto [first, end] = brightColumns(KeyRangePicture::Make(key, key));
        ASSERT_EQ(first, KeyRangePicture::Left(key)) << key;
        ASSERT_EQ(end, KeyRangePicture::End(key)) << key;
    }
    // The played-note bar of a key starts on the key's first lit column.
    for (int key : {0, 1, 30, 60, 71, 72, 127}) {
        // Wipes the bar of the previous key. Keys 71 and 72 both start at column 150, so an old
        // bar could otherwise make the next check pass.
        strip.Refresh();
        strip.SetKeyNoteSm(key);
        const QImage s = argb(strip.Surface());
        EXPECT_EQ(s.pixel(KeyRangePicture::Left(key), 2), Cyan) << key;
        // Key 0 starts at column 0 and has no column to its left to compare.
        if (KeyRangePicture::Left(key) > 0)
            EXPECT_NE(s.pixel(KeyRangePicture::Left(key) - 1, 2), Cyan) << key;
    }
    // The main window's zone strip draws the same picture.
    ZoneSummaryClass summary;
    // The ends are set directly, and SetKeyZone then returns the picture for them, with no display
    // needed.
    summary.KeyL = 36;
    summary.KeyR = 96;
    EXPECT_EQ(argb(summary.SetKeyZone()), argb(KeyRangePicture::Make(36, 96)));
}

// ---- ZoneKeyClass ----

TEST(ZoneKeyClass, DrawsPlatesAndTheLitRange)
{
    ZoneKeyClass control;
    control.resize(336, 18);
    QSignalSpy low(&control, &ZoneKeyClass::ValueChangedL);
    QSignalSpy high(&control, &ZoneKeyClass::ValueChangedR);
    // Setting the range from code is silent. The signals are meant for changes that come from the
    // user or from PutValue.
    control.Set_KeyZone(60, 60);
    EXPECT_EQ(low.count() + high.count(), 0);
    EXPECT_EQ(control.mValueL, 60);
    EXPECT_EQ(control.mValueR, 60);
    const QImage s = argb(control.Surface());
    // The keyboard starts at x 33, right of the low plate, so key 60 is at 33 + 125 = 158.
    EXPECT_EQ(brightColumns(s.copy(33, 0, 269, 18)), std::make_pair(125, 126)) << "control column 158";
    // Both plates read C4: the same picture at both places.
    EXPECT_EQ(s.copy(0, 0, 32, 14), s.copy(304, 0, 32, 14));
    EXPECT_NE(s.copy(0, 0, 32, 14), argb(image(control.LabP))) << "a name is written on the plate";

    control.Set_KeyZone(0, 127);
    const QImage all = argb(control.Surface());
    EXPECT_EQ(brightColumns(all.copy(33, 0, 269, 18)), std::make_pair(0, 267));
    EXPECT_NE(all.copy(0, 0, 32, 14), all.copy(304, 0, 32, 14)) << "C-1 and G9";
}

TEST(ZoneKeyClass, PressZones)
{
    // Presses up to x 32 take the low handle and presses from 303 on the high one. Between them
    // the keyboard refuses the press and raises Click at once. Each case sits on or next to a
    // border.
    const struct {
        int x;
        bool taken, high;
        int clicks;
    } cases[] = {{0, true, false, 0},   {32, true, false, 0},  {33, false, false, 1}, {100, false, false, 1},
                 {302, false, false, 1}, {303, true, true, 0}, {335, true, true, 0}};
    for (const auto& c : cases) {
        ZoneKeyClass control;
        control.resize(336, 18);
        control.Set_KeyZone(40, 80);
        QSignalSpy click(&control, &ZoneKeyClass::Click);
        QSignalSpy pop(&control, &ZoneKeyClass::Pop);
        EXPECT_EQ(control.Event_MouseDown(c.x, 5), c.taken) << c.x;
        EXPECT_EQ(click.count(), c.clicks) << c.x;
        EXPECT_EQ(pop.count(), 0);
        if (c.taken) {
            EXPECT_EQ(control.Rone, c.high) << c.x;
            // A taken press stores the value of its handle and the x where it began. A drag works
            // out its new value from these two.
            EXPECT_EQ(control.BackValue, c.high ? 80 : 40);
            EXPECT_EQ(control.knobindex, c.x);
        }
        // The third argument marks a contextual click, which is refused in every zone.
        EXPECT_FALSE(control.Event_MouseDown(c.x, 5, true));
        EXPECT_EQ(pop.count(), 1);
        EXPECT_EQ(click.count(), c.clicks) << "a contextual click raises only Pop";
    }
}

TEST(ZoneKeyClass, DragMovesAHandleButNeverPastTheOther)
{
    ZoneKeyClass control;
    control.resize(336, 18);
    control.Set_KeyZone(40, 50);
    QList<std::pair<int, int>> seen; // value raised, KeyR at that moment
    // When the signal comes, mValueR already holds the new key while KeyR still holds the old one.
    // A receiver that needs the new value must use the argument or mValueR.
    QObject::connect(&control, &ZoneKeyClass::ValueChangedR, &control, [&](int v) {
        EXPECT_EQ(control.mValueR, v);
        seen.append({v, control.KeyR});
    });
    QSignalSpy low(&control, &ZoneKeyClass::ValueChangedL);

    // Each drag below counts from this press at x 310 with value 50, not from the previous move:
    // 313 gives 50 + 3 = 53.
    ASSERT_TRUE(control.Event_MouseDown(310, 5));
    control.Event_MouseDrag(313, 5);
    control.Event_MouseDrag(313, 6); // same value: ignored
    EXPECT_EQ(seen, (QList<std::pair<int, int>>{{53, 50}})) << "raised before the redraw";
    EXPECT_EQ(control.KeyR, 53);
    // 50 - 20 = 30 lies below the low key 40, so the move is dropped whole. The handle stays at 53
    // and does not stop at 40.
    control.Event_MouseDrag(290, 5); // 40 + ... = 30: would cross the low key
    EXPECT_EQ(control.KeyR, 53);
    EXPECT_EQ(seen.size(), 1);
    control.Event_MouseDrag(300, 5); // 40: the low key itself is allowed
    EXPECT_EQ(control.KeyR, 40);
    // 50 + 190 = 240 is past the last key. Here the value is limited, not dropped.
    control.Event_MouseDrag(500, 5); // far right: held at 127
    EXPECT_EQ(control.KeyR, 127);
    EXPECT_EQ(low.count(), 0);

    // The low handle, through the Qt wiring.
    QSignalSpy high(&control, &ZoneKeyClass::ValueChangedR);
    QTest::mousePress(&control, Qt::LeftButton, {}, QPoint(10, 5));
    QTest::mouseMove(&control, QPoint(5, 5));
    QTest::mouseRelease(&control, Qt::LeftButton, {}, QPoint(5, 5));
    // Pressed at x 10 with value 40 and moved 5 to the left, which gives 35.
    EXPECT_EQ(control.KeyL, 35);
    ASSERT_EQ(low.count(), 1);
    EXPECT_EQ(low.at(0).at(0).toInt(), 35);
    EXPECT_EQ(high.count(), 0);
}

// The control remembers the last value a drag raised, and neither Set_KeyZone nor a new press
// clears it.
TEST(ZoneKeyClass, RepeatOfThePreviousDragsLastValueIsSkipped)
{
    ZoneKeyClass control;
    control.resize(336, 18);
    control.Set_KeyZone(40, 60);
    QSignalSpy high(&control, &ZoneKeyClass::ValueChangedR);
    control.Event_MouseDown(310, 5);
    control.Event_MouseDrag(312, 5); // 62
    control.Set_KeyZone(40, 60);
    control.Event_MouseDown(310, 5);
    control.Event_MouseDrag(312, 5); // 62 again: the repeat is skipped
    // The second drag raises no signal and leaves KeyR at the 60 set from code.
    EXPECT_EQ(high.count(), 1);
    EXPECT_EQ(control.KeyR, 60);
}

TEST(ZoneKeyClass, HoverZonesPickTheWheelsHandle)
{
    // The hover zones are narrower than the press zones. At x 31 a press still takes the low
    // handle, and at 303 the high one, but hovering picks neither.
    const struct {
        int x;
        const char* side;
        int moveL, moveR;
    } cases[] = {{0, "L", 1, 0}, {30, "L", 1, 0}, {31, "", 0, 0}, {303, "", 0, 0}, {307, "R", 0, 1}, {337, "R", 0, 1}};
    for (const auto& c : cases) {
        ZoneKeyClass control;
        control.resize(336, 18);
        QSignalSpy moveL(&control, &ZoneKeyClass::MoveL);
        QSignalSpy moveR(&control, &ZoneKeyClass::MoveR);
        // Seeded with a value that no zone gives, so an empty side proves that the middle clears
        // it.
        control.LorR = QStringLiteral("X");
        control.Event_MouseMove(c.x, 7);
        EXPECT_EQ(control.LorR, QLatin1String(c.side)) << c.x;
        EXPECT_EQ(moveL.count(), c.moveL) << c.x;
        EXPECT_EQ(moveR.count(), c.moveR) << c.x;
        // An empty side string means no handle, so the cursor must be the plain arrow.
        EXPECT_EQ(control.cursor().shape(), *c.side ? Qt::SizeHorCursor : Qt::ArrowCursor) << c.x;
        if (c.moveL)
            EXPECT_EQ(moveL.at(0), (QList<QVariant>{c.x, 7}));
    }
    ZoneKeyClass control;
    control.resize(336, 18);
    hover(control, QPoint(320, 4)); // a plain move reaches the hover handler
    EXPECT_EQ(control.LorR, QStringLiteral("R"));
    // Leaving resets only the cursor.
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&control, &leave);
    EXPECT_EQ(control.cursor().shape(), Qt::ArrowCursor);
    EXPECT_EQ(control.LorR, QStringLiteral("R")) << "leaving keeps the side";
}

TEST(ZoneKeyClass, WheelStepsTheHoveredHandle)
{
    WheelSense sense(1);
    ZoneKeyClass control;
    control.resize(336, 18);
    // The ends are one key apart, so a few wheel steps are enough to reach the limit.
    control.Set_KeyZone(60, 61);
    QSignalSpy low(&control, &ZoneKeyClass::ValueChangedL);
    QSignalSpy high(&control, &ZoneKeyClass::ValueChangedR);

    // No hover has come before this, so no handle is chosen for the wheel to step.
    EXPECT_FALSE(control.Event_MouseWheel(150, 5, 0, 120)); // middle: nothing
    EXPECT_EQ(low.count() + high.count(), 0);

    // The wheel steps the side last chosen by hovering, so the move must come first.
    control.Event_MouseMove(320, 5);
    EXPECT_FALSE(control.Event_MouseWheel(320, 5, 0, 120));
    EXPECT_EQ(control.KeyR, 62);
    control.Event_MouseWheel(320, 5, 0, -120);
    control.Event_MouseWheel(320, 5, 0, -120);
    control.Event_MouseWheel(320, 5, 0, -120); // would go below the low key
    EXPECT_EQ(control.KeyR, 60);
    // One step up and two down raise the signal. The third step down would give 59, below the low
    // key 60, and raises nothing.
    EXPECT_EQ(high.count(), 3);
    control.Event_MouseWheel(320, 5, 0, 0); // no vertical turn: the same value again
    EXPECT_EQ(high.count(), 4);
    EXPECT_EQ(high.at(3).at(0).toInt(), 60);

    Win_Manage_Module::Pref_Control[0] = -1; // reversed wheel, through Qt
    control.Event_MouseMove(10, 5);
    sendWheel(control, QPoint(10, 5), -120); // scrolled down, reversed: a step down
    EXPECT_EQ(control.KeyL, 59);
    // With the preference at -1 a positive turn steps down, so the turn below tries to go under
    // key 0.
    control.Set_KeyZone(0, 127);
    control.Event_MouseWheel(10, 5, 0, 120); // stays at 0
    EXPECT_EQ(control.KeyL, 0);
}

TEST(ZoneKeyClass, PutValueSetsAnEndAndRaisesItsEvent)
{
    ZoneKeyClass control;
    control.resize(336, 18);
    control.Set_KeyZone(40, 50);
    QSignalSpy low(&control, &ZoneKeyClass::ValueChangedL);
    QSignalSpy high(&control, &ZoneKeyClass::ValueChangedR);
    // The first argument picks the end: 0 is the low key, 1 the high one, and 2 is ignored. 70 is
    // taken although it lies above the high key 50, so a caller who needs the ends in order must
    // check them first.
    control.PutValue(0, 70); // no order check
    EXPECT_EQ(std::make_pair(control.KeyL, control.KeyR), std::make_pair(70, 50));
    control.PutValue(1, 90);
    control.PutValue(2, 10);
    EXPECT_EQ(std::make_pair(control.KeyL, control.KeyR), std::make_pair(70, 90));
    EXPECT_EQ(low.count(), 1);
    EXPECT_EQ(high.count(), 1);
    EXPECT_EQ(high.at(0).at(0).toInt(), 90);
    // Low above high draws the keyboard all dark.
    control.Set_KeyZone(90, 70);
    EXPECT_EQ(brightColumns(argb(control.Surface()).copy(33, 0, 269, 18)), std::make_pair(0, 0));
}

// ---- ZoneVelClass ----

TEST(ZoneVelClass, BarShowsTheRange)
{
    ZoneVelClass control;
    control.resize(55, 150);
    control.Set_VelZone(20, 100);
    const QImage bar = argb(control.SetVelZone());
    ASSERT_EQ(bar.size(), QSize(20, 130));
    const QRgb fill = Global_Module::GetColor_Envelope_Fill().rgb();
    const QRgb line = Global_Module::GetColor_Envelope_Draw().rgb();
    EXPECT_EQ(bar.pixel(0, 0), 0xFF747474u);
    // On the bar, velocity v is on row 128 - v. The range 20 to 100 thus has its outline on rows
    // 108 and 28, and velocity 101, one row above that, is background.
    EXPECT_EQ(bar.pixel(10, 128 - 101), 0xFF353535u);
    EXPECT_EQ(bar.pixel(10, 128 - 100), line);
    EXPECT_EQ(bar.pixel(10, 128 - 60), fill);
    EXPECT_EQ(bar.pixel(1, 128 - 60), line);
    EXPECT_EQ(bar.pixel(18, 128 - 60), line);
    EXPECT_EQ(bar.pixel(10, 128 - 20), line);
    EXPECT_EQ(bar.pixel(10, 128 - 19), 0xFF353535u);
    // On the control the bar sits at y 15: velocity v on row 143 - v.
    EXPECT_EQ(argb(control.Surface()).pixel(10, 143 - 60), fill);
    // 128 - 60 = 68 on the bar, plus the offset of 15, gives row 83.
    EXPECT_EQ(ZoneVelClass::YOfVelocity(60), 83);

    control.Set_VelZone(100, 20); // bottom above top: no bar
    EXPECT_TRUE(filled(argb(control.SetVelZone()), QRect(1, 1, 18, 128), 0xFF353535));

    // A shorter text starts further right: two digits fewer move it by 6 pixels.
    EXPECT_EQ(ZoneVelClass::ValueTextX(QStringLiteral("127")), 31);
    EXPECT_EQ(ZoneVelClass::ValueTextX(QStringLiteral("1")), 37);
}

TEST(ZoneVelClass, PressZones)
{
    // The top handle takes y 19 to 32 and the bottom one 130 to 145. Above the top handle a press
    // raises Click. Between the handles and below the bottom one it does nothing.
    const struct {
        int y;
        bool taken, top;
        int clicks;
    } cases[] = {{0, false, false, 1},  {15, false, false, 1}, {18, false, false, 1}, {19, true, true, 0},
                 {32, true, true, 0},   {33, false, false, 0}, {129, false, false, 0}, {130, true, false, 0},
                 {145, true, false, 0}, {146, false, false, 0}};
    for (const auto& c : cases) {
        ZoneVelClass control;
        control.resize(55, 150);
        control.Set_VelZone(20, 100);
        QSignalSpy click(&control, &ZoneVelClass::Click);
        EXPECT_EQ(control.Event_MouseDown(27, c.y), c.taken) << c.y;
        EXPECT_EQ(click.count(), c.clicks) << c.y;
        if (c.taken) {
            EXPECT_EQ(control.TOne, c.top);
            // Stored upside down because y grows downwards: velocity 100 is kept as 27 and
            // velocity 20 as 107.
            EXPECT_EQ(control.BackValue, 127 - (c.top ? 100 : 20));
            EXPECT_EQ(control.knobindex, c.y);
        }
        QSignalSpy pop(&control, &ZoneVelClass::Pop);
        EXPECT_FALSE(control.Event_MouseDown(27, c.y, true));
        EXPECT_EQ(pop.count(), 1);
        EXPECT_EQ(click.count(), c.clicks);
    }
}

TEST(ZoneVelClass, DragStopsAtOneWheelAtZeroNeitherCrosses)
{
    WheelSense sense(1);
    ZoneVelClass control;
    control.resize(55, 150);
    control.Set_VelZone(5, 100);
    QSignalSpy top(&control, &ZoneVelClass::ValueChangedT);
    QSignalSpy bottom(&control, &ZoneVelClass::ValueChangedB);

    // Up raises; the drag never goes below 1.
    QTest::mousePress(&control, Qt::LeftButton, {}, QPoint(27, 140));
    QTest::mouseMove(&control, QPoint(27, 130));
    // The press was at y 140 with value 5, so ten rows up give 15.
    EXPECT_EQ(control.VelB, 15);
    QTest::mouseMove(&control, QPoint(27, 149));
    QTest::mouseRelease(&control, Qt::LeftButton, {}, QPoint(27, 149));
    // Nine rows below the press would give 5 - 9 = -4. The drag is held at 1 and still raises its
    // signal.
    EXPECT_EQ(control.VelB, 1);
    EXPECT_EQ(bottom.count(), 2);
    EXPECT_EQ(bottom.at(1).at(0).toInt(), 1);

    // The top handle dragged below the bottom stays where it was.
    control.Set_VelZone(50, 60);
    control.Event_MouseDown(27, 20);
    // 15 rows down from the press take 60 to 45. The drop changes nothing, so the next move still
    // counts from 60: seven rows down give 53.
    control.Event_MouseDrag(27, 35); // 45 < 50: ignored
    EXPECT_EQ(control.VelT, 60);
    control.Event_MouseDrag(27, 27); // 53
    EXPECT_EQ(control.VelT, 53);
    EXPECT_EQ(top.count(), 1);

    // The wheel reaches 0 and never passes the top.
    control.Set_VelZone(1, 3);
    control.Event_MouseMove(27, 135);
    EXPECT_EQ(control.BorT, QStringLiteral("B"));
    EXPECT_FALSE(control.Event_MouseWheel(27, 135, 0, -120));
    // Already at 0, so this second step down leaves the value there.
    control.Event_MouseWheel(27, 135, 0, -120);
    EXPECT_EQ(control.VelB, 0);
    // Four steps up from 0 against a top of 3. The first three arrive at 3 and the fourth is
    // refused.
    control.Event_MouseWheel(27, 135, 0, 120);
    control.Event_MouseWheel(27, 135, 0, 120);
    control.Event_MouseWheel(27, 135, 0, 120);
    control.Event_MouseWheel(27, 135, 0, 120); // 4 > 3: ignored
    EXPECT_EQ(control.VelB, 3);
    // Taken as a base so the next check depends only on the turn by 0.
    const int before = bottom.count();
    control.Event_MouseWheel(27, 135, 0, 0);
    EXPECT_EQ(bottom.count(), before + 1) << "no vertical turn raises the same value";

    // Row 14 picks the top handle for the wheel, though a press takes it only from row 19 on.
    hover(control, QPoint(27, 14));
    EXPECT_EQ(control.BorT, QStringLiteral("T"));
    EXPECT_EQ(control.cursor().shape(), Qt::SizeVerCursor);
    sendWheel(control, QPoint(27, 14), -120); // scrolled down: a step up at sense 1
    EXPECT_EQ(control.VelT, 4);
    // Unlike a Leave event on the key control, moving between the handles clears the chosen side.
    hover(control, QPoint(27, 80));
    EXPECT_TRUE(control.BorT.isEmpty());
    EXPECT_EQ(control.cursor().shape(), Qt::ArrowCursor);
}

// ---- NoteIndClass ----

TEST(NoteIndClass, BarsAtTheKeysColumnsUntilARepaint)
{
    NoteIndClass strip;
    strip.resize(307, 5);
    // The bar is two columns wide for each of these notes, even for key 60, whose lit part on the
    // keyboard is a single column.
    const struct {
        int note, from;
    } cases[] = {{0, 0}, {60, 125}, {127, 265}, {71, 150}, {72, 150}};
    for (const auto& c : cases) {
        strip.Refresh();
        strip.SetKeyNoteSm(c.note);
        const QImage s = argb(strip.Surface());
        EXPECT_TRUE(filled(s, QRect(c.from, 0, 2, 5), Cyan)) << c.note;
        QImage rest = s;
        {
            QPainter p(&rest);
            // With the default mode, painting a transparent colour changes nothing. Source mode
            // replaces the pixels and so cuts the bar out. The block ends the painter before the
            // image is read again.
            p.setCompositionMode(QPainter::CompositionMode_Source);
            p.fillRect(QRect(c.from, 0, 2, 5), Qt::transparent);
        }
        // With the bar cut out, every remaining pixel must be fully transparent, so nothing was
        // drawn elsewhere.
        EXPECT_TRUE(filled(rest.convertToFormat(QImage::Format_ARGB32), rest.rect(), 0)) << c.note;
    }
    EXPECT_EQ(strip.mHeight, 5);
    strip.Refresh();
    // Bars add up until Refresh wipes them. The two numbers that are not notes must neither draw
    // nor erase.
    strip.SetKeyNoteSm(127);
    strip.SetKeyNoteSm(0);
    strip.SetKeyNoteSm(200); // not a note: nothing
    strip.SetKeyNoteSm(-3);
    EXPECT_TRUE(filled(argb(strip.Surface()), QRect(0, 0, 2, 5), Cyan));
    EXPECT_TRUE(filled(argb(strip.Surface()), QRect(265, 0, 2, 5), Cyan)) << "earlier bars stay";
    strip.Refresh();
    EXPECT_TRUE(filled(argb(strip.Surface()), strip.rect(), 0));
}

// ---- ZoneSumClass ----

class ZoneSum : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The strip looks programs and categories up in these globals. They outlive a test, so
        // TearDown clears them.
        Declaration_Module::NQ4OBJ = std::make_unique<NQ4Class>();
        Program_Banks_Module::CategoryPrg_M = {"-----------", "PIANO", "E. PIANO", "CLAV", "ORGAN"};
        setProgram(1025, "Glass Pad", 4);
        setProgram(0, "First", 1);
    }
    void TearDown() override
    {
        Declaration_Module::NQ4OBJ.reset();
        Program_Banks_Module::CategoryPrg_M.clear();
    }
    // Writes a 40-byte record: the name from byte 0, zeros after it, and the category at byte 30.
    // A name must fit in the first 30 bytes, or the category would overwrite part of it.
    static void setProgram(int n, const char* name, int category)
    {
        QByteArray data(name);
        data += QByteArray(40 - data.size(), '\0');
        data[30] = char(category);
        Declaration_Module::NQ4OBJ->ProgramsToWrite()[n].DATA = data;
    }
};

TEST_F(ZoneSum, SetZoneBuildsBothBands)
{
    ZoneSumClass strip;
    strip.resize(336, 38);
    // No picture exists before the first SetZone.
    EXPECT_TRUE(strip.IMG.isNull());
    // The first two numbers are the high and low part of the program number: 4 * 256 + 1 = 1025,
    // the "Glass Pad" from SetUp. Then come the low key, the high key and the channel.
    strip.SetZone({4, 1, 36, 96, 0});
    EXPECT_EQ(strip.mProgName, QStringLiteral("Glass Pad"));
    EXPECT_EQ(strip.mCatM, QStringLiteral("ORGAN"));
    EXPECT_EQ(strip.mChan, QStringLiteral("Chn: 0"));
    EXPECT_EQ(std::make_pair(strip.KeyL, strip.KeyR), std::make_pair(36, 96));

    const QImage img = argb(strip.IMG);
    ASSERT_EQ(img.size(), QSize(336, 38));
    // The key band starts 19 rows down and 33 columns in. Keys 36 to 96 light the same columns
    // here as on the range control.
    EXPECT_EQ(brightColumns(img.copy(33, 19, 269, 18)), std::make_pair(75, 201));
    EXPECT_EQ(img.pixel(0, 5), 0xFF000000u);
    EXPECT_EQ(img.pixel(333, 5), 0xFFD3D3D3u);
    EXPECT_EQ(img.pixel(100, 16), 0xFFD3D3D3u);
    EXPECT_EQ(img.pixel(32, 19), 0xFF191A1Cu) << "background between plate and keys";
    // The key band is the key range control's, shifted down 19 rows (fonts
    // aside, so compare the keyboard and the bare plate edges).
    ZoneKeyClass control;
    control.resize(336, 18);
    control.Set_KeyZone(36, 96);
    EXPECT_EQ(img.copy(33, 19, 269, 18), argb(control.Surface()).copy(33, 0, 269, 18));
    EXPECT_EQ(argb(strip.Surface()), img) << "shown at once";

    // Text of the number and the name differs for another program.
    strip.SetZone({0, 0, 36, 96, 0});
    EXPECT_EQ(strip.mProgName, QStringLiteral("First"));
    EXPECT_EQ(strip.mCatM, QStringLiteral("PIANO"));
    // The keys are the same, so only the upper 18 rows, which hold the texts, are compared.
    EXPECT_NE(argb(strip.IMG).copy(0, 0, 336, 18), img.copy(0, 0, 336, 18));
}

TEST_F(ZoneSum, ProgramNumbersPastTheListShowNoProgram)
{
    ZoneSumClass strip;
    strip.resize(336, 38);
    // Starts with a program that exists, so the empty names below prove that the old texts are
    // cleared.
    strip.SetZone({4, 1, 0, 127, 2});
    // The pairs stand for 255 * 256 + 255 = 65535, for 20 * 256 + 1 = 5121 and for a negative
    // number.
    for (const QList<int>& values : {QList<int>{255, 255, 0, 127, 1}, QList<int>{20, 1, 0, 127, 1}, QList<int>{-1, 0, 0, 127, 1}}) {
        strip.SetZone(values);
        EXPECT_TRUE(strip.mProgName.isEmpty());
        EXPECT_TRUE(strip.mCatM.isEmpty());
        // The strip is still drawn at full size, just without a program.
        EXPECT_EQ(strip.IMG.size(), QSize(336, 38));
    }
    // A category past the names shows no category, the program still shows.
    setProgram(7, "Odd Cat", 200);
    strip.SetZone({0, 7, 0, 127, 1});
    EXPECT_EQ(strip.mProgName, QStringLiteral("Odd Cat"));
    EXPECT_TRUE(strip.mCatM.isEmpty());
    // SetZone must cope with an empty pointer here. TearDown resets it once more, which does no
    // harm.
    Declaration_Module::NQ4OBJ.reset(); // no store at all
    strip.SetZone({0, 0, 0, 127, 1});
    EXPECT_TRUE(strip.mProgName.isEmpty());
}

TEST_F(ZoneSum, PressFrameReleaseAndPop)
{
    ZoneSumClass strip;
    strip.resize(336, 38);
    strip.update();
    // Both states count as empty: no surface yet, or one that is wholly transparent.
    EXPECT_TRUE(strip.Surface().isNull() || filled(argb(strip.Surface()), strip.rect(), 0))
        << "nothing before the first SetZone";
    strip.SetZone({4, 1, 36, 96, 0});
    const QImage drawn = argb(strip.IMG);
    QSignalSpy click(&strip, &ZoneSumClass::Click);
    QSignalSpy pop(&strip, &ZoneSumClass::Pop);

    EXPECT_FALSE(strip.Event_MouseDown(10, 10, true));
    EXPECT_EQ(pop.count(), 1);
    EXPECT_EQ(argb(strip.Surface()), drawn) << "no frame for a contextual click";

    EXPECT_TRUE(strip.Event_MouseDown(10, 10));
    // The frame is darker at the top and left and lighter at the bottom and right. It goes only on
    // the surface, while IMG keeps the clean picture that the release restores.
    const QImage pressed = argb(strip.Surface());
    EXPECT_EQ(pressed.pixel(5, 0), 0xFF808080u);
    EXPECT_EQ(pressed.pixel(0, 5), 0xFF808080u);
    EXPECT_EQ(pressed.pixel(5, 37), 0xFFCCCCCCu);
    EXPECT_EQ(pressed.pixel(335, 5), 0xFFCCCCCCu);
    // x 400 is outside the 336-pixel strip, so the press is given up: the frame goes away and no
    // Click follows.
    strip.Event_MouseUp(400, 10);
    EXPECT_EQ(click.count(), 0);
    EXPECT_EQ(argb(strip.Surface()), drawn);

    // Through Qt: a plain click raises Click.
    QTest::mouseClick(&strip, Qt::LeftButton, {}, QPoint(100, 20));
    EXPECT_EQ(click.count(), 1);
    // The right button takes the contextual path: a second Pop, and no new Click.
    QTest::mouseClick(&strip, Qt::RightButton, {}, QPoint(100, 20));
    EXPECT_EQ(pop.count(), 2);
    EXPECT_EQ(click.count(), 1);
}

// ---- a picture for a person to look at ----

TEST_F(ZoneSum, GalleryOfTheRangeControls)
{
    QWidget window;
    window.resize(420, 260);
    window.setStyleSheet(QStringLiteral("background: #202226"));
    auto* keys = new ZoneKeyClass(&window);
    keys->setGeometry(10, 10, 336, 18);
    keys->Set_KeyZone(36, 96);
    auto* ind = new NoteIndClass(&window);
    // x 43 is the key control's x 10 plus the 33 columns before its keyboard, so each bar stands
    // under its key.
    ind->setGeometry(43, 30, 307, 5);
    auto* sum = new ZoneSumClass(&window);
    sum->setGeometry(10, 45, 336, 38);
    auto* vel = new ZoneVelClass(&window);
    vel->setGeometry(360, 10, 55, 150);
    vel->SetCaption(QStringLiteral("Vel Zone"));
    vel->Set_VelZone(1, 127);
    auto* vel2 = new ZoneVelClass(&window);
    vel2->setGeometry(300, 95, 55, 163);
    vel2->SetCaption(QStringLiteral("Vel Zone"));
    vel2->Set_VelZone(20, 100);
    ASSERT_TRUE(DrawnControlTesting::showExposed(window));
    sum->SetZone({4, 1, 36, 96, 3});
    for (int note : {36, 48, 60, 61, 64, 67, 96})
        ind->SetKeyNoteSm(note);
    // The pixel checked next is at x 43 + 125 = 168 on row 32, inside the strip that covers rows
    // 30 to 34.
    const QImage shot = window.grab().toImage();
    // The notes show under the keys: a bar in the note strip right under C4.
    EXPECT_EQ(shot.pixel(43 + KeyRangePicture::Left(60), 32), Cyan);
    // Without the variable, or with an empty one, the test ends here and writes no file.
    if (const QByteArray folder = qgetenv("RT9_CONTROL_GALLERY"); !folder.isEmpty()) {
        QDir().mkpath(QString::fromLocal8Bit(folder));
        EXPECT_TRUE(shot.save(QString::fromLocal8Bit(folder) + QStringLiteral("/key_ranges.png")));
    }
}

} // namespace
