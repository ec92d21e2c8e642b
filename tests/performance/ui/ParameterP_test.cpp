// The piano window's wheels, 0 to 127: the pitch look opening centred, the
// modulation look at its minimum; dragging, the mouse wheel and the arrow keys,
// each stopping at the bounds, and the reversed wheel preference.
#include "performance/ui/ParameterP.h"
#include "controls/ControlPreferences.h"
#include "controls/ui/DrawnControlTesting.h"
#include "controls/ui/Pictures.h"
#include "performance/WheelSlider.h"

#include <QApplication>
#include <QDir>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <vector>

namespace {

// The wheel preference is global and the stepping test reverses it, so it is set to 1 both before
// and after each test. The destructor runs after a failed assertion as well, so a reversed setting
// does not leak into the next test.
class ParameterPTest : public ::testing::Test {
protected:
    ParameterPTest() { ControlPreferences::Pref_Control[0] = 1; }
    ~ParameterPTest() override { ControlPreferences::Pref_Control[0] = 1; }

    ParameterP* make(int look)
    {
        auto* wheel = new ParameterP(look, 0, 127, &host);
        // The layout's size gives way to the picture's.
        wheel->setGeometry(10, 10, 40, 40);
        return wheel;
    }
    // Whether the surface shows the thumb with its top at row `top`.
    static bool thumbAt(const ParameterP& wheel, int top)
    {
        const QImage thumb = DrawnControlTesting::image(Pictures::ThumbBlue());
        const QImage shown = wheel.Surface().convertToFormat(QImage::Format_ARGB32);
        return shown.copy(WheelSlider::ThumbIndent, top, thumb.width(), thumb.height()) == thumb;
    }
    // A positive deltaY means scrolling down, so 120 is sent as a Qt angle of -120. The result
    // tells whether the wheel kept the event.
    static bool turn(ParameterP& wheel, int deltaY)
    {
        const QPoint where(5, 40);
        // Qt counts a turn away from the user as positive: scrolling down is
        // a negative angle.
        QWheelEvent event(where, wheel.mapToGlobal(where), QPoint(), QPoint(0, -deltaY), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(&wheel, &event);
        return event.isAccepted();
    }

    QWidget host;
};

TEST_F(ParameterPTest, ThePitchLookOpensCentredAndTheModulationLookAtItsMinimum)
{
    ParameterP* pitch = make(WheelSlider::PitchLook);
    const QSize slot = Pictures::SliderVBlue().size();
    EXPECT_EQ(pitch->size(), slot);
    // Range is the number of values per pixel row: the 127 steps spread over the rows the thumb
    // can travel, which is the slot's height less the thumb's.
    EXPECT_FLOAT_EQ(pitch->Range, 127.0f / (slot.height() - Pictures::ThumbBlue().height()));
    EXPECT_EQ(pitch->Value, 64);
    EXPECT_EQ(pitch->mValue, 64);
    // Rows count from the top, where 127 sits. Value 64 is 63 steps below the maximum, hence 63 /
    // Range, cut to a whole row.
    EXPECT_TRUE(thumbAt(*pitch, int(63 / pitch->Range)));

    ParameterP* modulation = make(WheelSlider::ModulationLook);
    EXPECT_EQ(modulation->Value, 0);
    // Value already holds the minimum, but mValue says that no thumb has been drawn yet. The
    // explicit Repaint draws it at the bottom of the slot.
    EXPECT_EQ(modulation->mValue, WheelSlider::NothingDrawn);
    modulation->Repaint();
    EXPECT_TRUE(thumbAt(*modulation, slot.height() - Pictures::ThumbBlue().height()));

    // Moving the thumb from outside raises nothing; the value already drawn
    // draws nothing anew, and a negative one is kept but not drawn.
    QSignalSpy changed(pitch, &ParameterP::ValueChanged);
    pitch->SetValue(127);
    EXPECT_TRUE(thumbAt(*pitch, 0));
    pitch->SetValue(-5);
    // The two fields part here: Value takes the -5, while mValue stays at 127, the value of the
    // thumb still on the surface.
    EXPECT_EQ(pitch->Value, -5);
    EXPECT_EQ(pitch->mValue, 127);
    EXPECT_TRUE(changed.isEmpty());
}

TEST_F(ParameterPTest, ADragTurnsThePointerRowIntoAValueOnceForEachValue)
{
    ParameterP* wheel = make(WheelSlider::ModulationLook);
    QSignalSpy changed(wheel, &ParameterP::ValueChanged);
    const int travel = wheel->height() - Pictures::ThumbBlue().height();
    const struct {
        int y;
        int value;
        int events;
    } rows[] = {
        {0, 127, 1}, {10, 127, 1}, {5, 127, 1}, {11, 126, 2},
        // The single-precision range leaves the last row of the travel just
        // short of the minimum.
        {10 + travel, 1, 3}, {11 + travel, 0, 4}, {500, 0, 4}, {-20, 127, 5},
    };
    QTest::mousePress(wheel, Qt::LeftButton, {}, QPoint(5, 50));
    EXPECT_TRUE(changed.isEmpty()) << "a press alone moves nothing";
    for (const auto& r : rows) {
        QTest::mouseMove(wheel, QPoint(5, r.y));
        EXPECT_EQ(wheel->Value, r.value) << "at row " << r.y;
        EXPECT_EQ(changed.count(), r.events) << "at row " << r.y;
    }
    // This spy starts after the drag, so it counts the release alone.
    QSignalSpy released(wheel, &ParameterP::MouseUp);
    QTest::mouseRelease(wheel, Qt::LeftButton, {}, QPoint(5, -20));
    EXPECT_EQ(released.count(), 1);
    EXPECT_TRUE(thumbAt(*wheel, 0));
}

// The preference turns round the mouse wheel's direction: with -1, scrolling down from 64 gives 63
// instead of 65. A step past 0 or 127 leaves the value alone and raises no event.
TEST_F(ParameterPTest, WheelAndArrowKeysStepByOneAndStopAtTheBounds)
{
    ParameterP* wheel = make(WheelSlider::PitchLook);
    QSignalSpy changed(wheel, &ParameterP::ValueChanged);
    const struct {
        int start;
        int preference;
        int deltaY; // 0: an arrow key instead
        Qt::Key key;
        int after;
        int events;
    } steps[] = {
        {64, 1, 120, Qt::Key_unknown, 65, 1},   // scrolling down increases
        {64, 1, -120, Qt::Key_unknown, 63, 1},
        {64, -1, 120, Qt::Key_unknown, 63, 1},  // reversed
        {64, -1, -120, Qt::Key_unknown, 65, 1},
        {64, 1, 0, Qt::Key_Up, 65, 1},
        {64, 1, 0, Qt::Key_Down, 63, 1},
        {127, 1, 0, Qt::Key_Up, 127, 0},
        {127, 1, 120, Qt::Key_unknown, 127, 0},
        {0, 1, 0, Qt::Key_Down, 0, 0},
        {0, -1, 120, Qt::Key_unknown, 0, 0},
        {64, 1, 0, Qt::Key_Left, 64, 0},
    };
    for (const auto& s : steps) {
        wheel->SetValue(s.start);
        // Clearing here makes the events column count this case alone, without the steps of
        // earlier rows.
        changed.clear();
        ControlPreferences::Pref_Control[0] = s.preference;
        if (s.deltaY != 0) {
            EXPECT_FALSE(turn(*wheel, s.deltaY)) << "a turn is never taken";
        } else {
            QKeyEvent press(QEvent::KeyPress, s.key, Qt::NoModifier);
            QApplication::sendEvent(wheel, &press);
            // Up and Down are taken, while Left is left unaccepted and so can pass on to the
            // parent.
            EXPECT_EQ(press.isAccepted(), s.key == Qt::Key_Up || s.key == Qt::Key_Down);
        }
        EXPECT_EQ(wheel->Value, s.after) << "from " << s.start;
        EXPECT_EQ(changed.count(), s.events) << "from " << s.start;
        EXPECT_TRUE(thumbAt(*wheel, WheelSlider::ThumbTop(127, s.after, wheel->Range)));
    }
}

TEST_F(ParameterPTest, AFocusedWheelShowsItsFrameUntilTheFocusGoes)
{
    ParameterP* pitch = make(WheelSlider::PitchLook);
    ParameterP* modulation = make(WheelSlider::ModulationLook);
    // Both wheels are made at the same place, so one is moved aside to keep them from overlapping.
    modulation->move(40, 10);
    host.resize(80, 120);
    ASSERT_TRUE(DrawnControlTesting::showExposed(host));
    host.activateWindow();
    // Focus takes effect only in the active window, so without this wait neither wheel would be
    // sure to show its frame.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&host));
    // The frame is looked for at two opposite corners. Format_RGB32 pixels read back with alpha
    // 255, which is why the colour compared starts with FF.
    const auto frameShown = [](ParameterP* wheel) {
        const QImage shown = wheel->grab().toImage().convertToFormat(QImage::Format_RGB32);
        return shown.pixel(0, 0) == 0xFF01D8FE && shown.pixel(wheel->width() - 1, wheel->height() - 1) == 0xFF01D8FE;
    };
    pitch->setFocus();
    EXPECT_TRUE(frameShown(pitch));
    EXPECT_FALSE(frameShown(modulation));
    // A window has one focus widget, so giving focus to the second wheel takes it from the first,
    // which must then drop its frame without being told.
    modulation->setFocus();
    EXPECT_FALSE(frameShown(pitch));
    EXPECT_TRUE(frameShown(modulation));
}

TEST_F(ParameterPTest, BothLooksRender)
{
    const QString folder = qEnvironmentVariable("RT9_CONTROL_GALLERY");
    if (folder.isEmpty())
        GTEST_SKIP() << "RT9_CONTROL_GALLERY names no folder to write the picture to";
    ParameterP* pitch = make(WheelSlider::PitchLook);
    ParameterP* modulation = make(WheelSlider::ModulationLook);
    // The modulation look opens with nothing drawn, so without this call its picture would lack
    // the thumb.
    modulation->Repaint();
    QImage both(80, 100, QImage::Format_RGB32);
    both.fill(QColor(0x0B131A));
    QPainter p(&both);
    p.drawImage(10, 5, pitch->Surface());
    p.drawImage(40, 5, modulation->Surface());
    // The painter has to finish before the image it paints on is scaled and saved.
    p.end();
    QDir().mkpath(folder);
    EXPECT_TRUE(both.scaled(240, 300).save(folder + "/piano_wheels.png"));
}

} // namespace
