// The drawn sliders: pixel-to-value mapping, what drags, clicks, the wheel
// and the keys change and raise, the grouped change, and the painted picture.
#include "DrawnControlTesting.h"

#include "controls/ui/HSlider.h"
#include "controls/ui/Pictures.h"
#include "controls/ui/SMSlidVClass.h"
#include "main/Win_Manage_Module.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <memory>

namespace {

using DrawnControlTesting::showExposed;

// A wheel turn as Qt delivers it: positive angle = away from the user (up).
bool wheelUp(QWidget& widget, QPoint at, int angle)
{
    // The pixel delta stays null, so the vertical angle alone carries the turn. Both a local and a
    // global position are needed to build the event.
    QWheelEvent event(at, widget.mapToGlobal(at), QPoint(), QPoint(0, angle), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    // sendEvent delivers synchronously, so the slider has already reacted when the accepted flag
    // is read. A false result means the event was left for whatever lies behind the slider.
    QApplication::sendEvent(&widget, &event);
    return event.isAccepted();
}

// Flattens the recorded emissions to their first argument, so that one comparison checks values,
// count and order. The signal spied on must have a first argument that converts to int.
QList<int> changes(const QSignalSpy& spy)
{
    QList<int> values;
    for (const auto& args : spy)
        values << args.at(0).toInt();
    return values;
}

// A 130 x 12 slider over 0..58: half a value per pixel, so the thumb of value
// v starts at 2v + 1 and x maps to floor((x - 6) / 2).
std::unique_ptr<HSlider> halfStepSlider()
{
    // The size must be set before the bounds, because writing a bound works out Range from the
    // current width: 58 values over 130 - 14 = 116 pixels of travel give 0.5.
    auto slider = std::make_unique<HSlider>();
    slider->resize(130, 12);
    slider->setMin(0);
    slider->setMax(58);
    return slider;
}

// Pref_Control[0] is static and shared by the whole test program. Tests that write it use this
// fixture, because TearDown also runs after a failed ASSERT and so the value cannot leak into
// later tests.
class WheelStep : public ::testing::Test {
protected:
    void SetUp() override { saved_ = Win_Manage_Module::Pref_Control[0]; }
    void TearDown() override { Win_Manage_Module::Pref_Control[0] = saved_; }

private:
    int saved_ = 0;
};

// --- HSlider ---------------------------------------------------------------

TEST(HSlider, MapsValuesToThumbAndPositionsToValues)
{
    const struct {
        int width, min, max;
        float range;
    } ranges[] = {{130, 0, 58, 0.5f}, {130, 0, 116, 1.0f}, {130, -10, 48, 0.5f}, {130, 0, 127, 127.0f / 116}};
    // Range is the span divided by the travel, and the travel is the width less 14. For -10..48 at
    // width 130 that is 58 / 116 = 0.5, the same as for 0..58, so a negative Min only shifts the
    // mapping.
    for (const auto& r : ranges) {
        HSlider slider;
        slider.resize(r.width, 12);
        slider.setMin(r.min);
        slider.setMax(r.max);
        EXPECT_FLOAT_EQ(slider.Range, r.range) << r.max;
        slider.setValue(r.min);
        EXPECT_EQ(slider.ThumbLeft(), 1) << "thumb at Min, range " << r.max;
        slider.setValue(r.max);
        // At Max the 12 pixel thumb starts at 130 - 13 = 117 and ends at 128, which leaves one
        // pixel for the frame, as on the left.
        EXPECT_EQ(slider.ThumbLeft(), r.width - 13) << "thumb at Max, range " << r.max;
    }

    auto slider = halfStepSlider();
    const struct {
        int value, thumb;
    } thumbs[] = {{0, 1}, {1, 3}, {29, 59}, {58, 117}};
    for (const auto& t : thumbs) {
        slider->setValue(t.value);
        EXPECT_EQ(slider->ThumbLeft(), t.thumb) << t.value;
    }
    // Not clamped, and floored (not truncated) left of the travel.
    const struct {
        int x, value;
    } under[] = {{0, -3}, {5, -1}, {6, 0}, {7, 0}, {8, 1}, {122, 58}, {200, 97}};
    // Position 5 tells floor from truncation: (5 - 6) / 2 is -0.5, which floors to -1 but would
    // truncate to 0. Position 200 gives 194 / 2 = 97, far above Max, so a caller that stores the
    // result has to clamp it first.
    for (const auto& u : under)
        EXPECT_EQ(slider->GetValueS(u.x), u.value) << u.x;
}

TEST(HSlider, RangeKeepsTheWidthTheBoundsWereWrittenWith)
{
    auto slider = halfStepSlider();
    // Resizing alone leaves Range as it was, so position 122 still maps to (122 - 6) * 0.5 = 58
    // although the slider is now almost twice as wide.
    slider->resize(246, 12);
    EXPECT_FLOAT_EQ(slider->Range, 0.5f);
    EXPECT_EQ(slider->GetValueS(122), 58);
    // Writing the same bound again is enough to renew Range: 58 / (246 - 14) = 0.25.
    slider->setMax(58);
    EXPECT_FLOAT_EQ(slider->Range, 0.25f) << "a new bound takes the new width";
}

TEST(HSlider, ValueWritesClampAndRaiseNothing)
{
    auto slider = halfStepSlider();
    slider->setMin(10);
    // Change stands for user action. Values written by the program through setValue or SetValue
    // are clamped to 10..58 and stored silently, so code that loads a value does not trigger its
    // own handler.
    QSignalSpy change(slider.get(), &HSlider::Change);
    const struct {
        int written, stored;
    } cases[] = {{5, 10}, {-100, 10}, {30, 30}, {59, 58}, {1000, 58}};
    for (const auto& c : cases) {
        slider->setValue(c.written);
        EXPECT_EQ(slider->Value(), c.stored) << c.written;
        slider->SetValue(c.written);
        EXPECT_EQ(slider->Value(), c.stored) << c.written;
    }
    EXPECT_EQ(change.count(), 0);
}

TEST(HSlider, DragReportsBeforeValueTakesTheNewValue)
{
    auto slider = halfStepSlider();
    slider->setValue(20);
    QList<std::pair<int, int>> seen; // (argument, Value inside the handler)
    // The handler reads Value() while the signal is being raised, so each pair shows whether the
    // new value was stored before or after the report.
    QObject::connect(slider.get(), &HSlider::Change, [&](int v) { seen.append({v, slider->Value()}); });

    ASSERT_TRUE(slider->Event_MouseDown(47, 5));
    EXPECT_TRUE(seen.isEmpty()) << "a press alone changes nothing";
    slider->Event_MouseDrag(66, 5); // 30
    slider->Event_MouseDrag(67, 5); // still 30: no second report
    slider->Event_MouseDrag(500, 5); // clamped to 58
    slider->Event_MouseDrag(-50, 5); // clamped to 0
    // In each pair the second number is the value before the step. A handler of this slider must
    // therefore use the argument, as Value() still returns the old one.
    EXPECT_EQ(seen, (QList<std::pair<int, int>>{{30, 20}, {58, 30}, {0, 58}}));
    EXPECT_EQ(slider->Value(), 0);
    EXPECT_EQ(slider->nValue, 0);
}

// A drag compares the value under the mouse with nValue, the last dragged value, and not with
// Value(). This test lets the two drift apart and shows what follows from it.
TEST_F(WheelStep, HSliderDragSkipsTheLastDraggedValueEvenAfterAWheelStep)
{
    Win_Manage_Module::Pref_Control[0] = 1;
    auto slider = halfStepSlider();
    slider->setValue(25);
    QSignalSpy change(slider.get(), &HSlider::Change);

    // A new slider has nValue 0: a first drag onto 0 changes nothing.
    slider->Event_MouseDrag(6, 5);
    EXPECT_EQ(slider->Value(), 25);
    EXPECT_EQ(change.count(), 0);

    slider->Event_MouseDrag(86, 5); // 40
    // The wheel moves Value to 41 but leaves nValue at 40. The next drag to 86 maps to 40 again,
    // equals nValue and is dropped, so the slider stays at 41.
    slider->Event_MouseWheel(50, 5, 0, 1); // 41
    slider->Event_MouseDrag(86, 5); // back to 40: still nValue
    EXPECT_EQ(slider->Value(), 41);
    EXPECT_EQ(slider->nValue, 40);
    // (88 - 6) / 2 = 41 differs from nValue, so it is reported although Value already is 41. That
    // is why 41 appears twice in the list.
    slider->Event_MouseDrag(88, 5); // 41, a new drag value
    EXPECT_EQ(changes(change), (QList<int>{40, 41, 41}));
    EXPECT_EQ(slider->nValue, 41);
}

// The wheel adds delta times the preference to the value. A result outside the bounds is dropped
// rather than clamped: from 56 a step of 3 would reach 59 and is refused, while from 55 it reaches
// 58 and is taken.
TEST_F(WheelStep, HSliderWheelStepsByThePreferenceAndDropsStepsLeavingTheRange)
{
    const struct {
        const char* name;
        int step, start, delta, expected;
        bool raised;
    } cases[] = {
        {"down increases", 1, 20, 1, 21, true},
        {"up decreases", 1, 20, -1, 19, true},
        {"down at Max does nothing", 1, 58, 1, 58, false},
        {"up at Min does nothing", 1, 0, -1, 0, false},
        {"reversed preference", -1, 20, 1, 19, true},
        {"step that overshoots is dropped", 3, 56, 1, 56, false},
        {"step that lands on Max is taken", 3, 55, 1, 58, true},
        {"no vertical delta", 1, 20, 0, 20, false},
    };
    for (const auto& c : cases) {
        Win_Manage_Module::Pref_Control[0] = c.step;
        // A new slider for each case starts with nValue 0, which the last check of the loop relies
        // on.
        auto slider = halfStepSlider();
        slider->setValue(c.start);
        QSignalSpy change(slider.get(), &HSlider::Change);
        // The handler returns false whether or not it took the step, so the wheel is never claimed
        // by the slider.
        EXPECT_FALSE(slider->Event_MouseWheel(40, 5, 0, c.delta)) << c.name;
        EXPECT_EQ(slider->Value(), c.expected) << c.name;
        EXPECT_EQ(change.count(), c.raised ? 1 : 0) << c.name;
        EXPECT_EQ(slider->nValue, 0) << "wheel steps leave the drag memory: " << c.name;
    }
}

TEST_F(WheelStep, HSliderWheelThroughQtGoesOnToTheParent)
{
    Win_Manage_Module::Pref_Control[0] = 1;
    auto slider = halfStepSlider();
    slider->setValue(20);
    // Scrolling down (towards the user) increases with the default preference.
    EXPECT_FALSE(wheelUp(*slider, QPoint(40, 5), -120));
    // The sign turns round on the way from Qt: an angle of -120 arrives as a delta of +1 and
    // raises 20 to 21.
    EXPECT_EQ(slider->Value(), 21);
    wheelUp(*slider, QPoint(40, 5), 120);
    EXPECT_EQ(slider->Value(), 20);
}

TEST(HSlider, ContextualClickStepsByOneAroundTheThumb)
{
    auto slider = halfStepSlider();
    slider->setValue(20); // thumb at 41, so the split lies at 47
    QSignalSpy change(slider.get(), &HSlider::Change);
    const struct {
        int x, expected;
    } cases[] = {{46, 19}, {47, 21}, {0, 19}, {129, 21}};
    // The split is the middle of the thumb, 41 + 6 = 47. Position 46 lowers and 47 raises, and the
    // distance does not matter: 0 and 129 also move the value by just one.
    for (const auto& c : cases) {
        slider->setValue(20);
        // A contextual press returns false after its step, which tells the caller that no drag
        // follows. The ordinary press further down returns true.
        EXPECT_FALSE(slider->Event_MouseDown(c.x, 5, true)) << c.x;
        EXPECT_EQ(slider->Value(), c.expected) << c.x;
    }
    slider->setValue(20);
    EXPECT_TRUE(slider->Event_MouseDown(10, 5, false));
    EXPECT_EQ(slider->Value(), 20) << "an ordinary click does not move the value";
}

TEST(HSlider, QtClicksAndDrags)
{
    QWidget host;
    HSlider slider(&host);
    slider.setGeometry(0, 0, 130, 12);
    slider.setMin(0);
    slider.setMax(58);
    slider.setValue(20);
    // The slider has to be on screen before mouse events are simulated, so they take the same path
    // through Qt as real ones.
    ASSERT_TRUE(showExposed(host));
    QSignalSpy change(&slider, &HSlider::Change);

    QTest::mouseClick(&slider, Qt::LeftButton, {}, QPoint(100, 5));
    EXPECT_EQ(slider.Value(), 20) << "a click without moving leaves the value";
    QTest::mouseClick(&slider, Qt::RightButton, {}, QPoint(10, 5));
    EXPECT_EQ(slider.Value(), 19);
    // Position 100 lies right of the thumb of 19, so the contextual step goes up and undoes the
    // step before it.
    QTest::mouseClick(&slider, Qt::LeftButton, Qt::ControlModifier, QPoint(100, 5));
    EXPECT_EQ(slider.Value(), 20) << "control-click counts as contextual";

    QTest::mousePress(&slider, Qt::LeftButton, {}, QPoint(47, 5));
    QTest::mouseMove(&slider, QPoint(66, 5));
    QTest::mouseRelease(&slider, Qt::LeftButton, {}, QPoint(66, 5));
    // The result comes from the position of the move, (66 - 6) / 2 = 30, and not from the distance
    // moved since the press.
    EXPECT_EQ(slider.Value(), 30);

    // A contextual press gets no drag.
    QTest::mousePress(&slider, Qt::RightButton, {}, QPoint(10, 5));
    // Were this move treated as a drag, position 100 would give 47. The value stays at 29, the
    // single step down that the press made.
    QTest::mouseMove(&slider, QPoint(100, 5));
    QTest::mouseRelease(&slider, Qt::RightButton, {}, QPoint(100, 5));
    EXPECT_EQ(slider.Value(), 29);
    EXPECT_EQ(changes(change), (QList<int>{19, 20, 30, 29}));
}

// Each case leaves nothing to map: the bounds coincide, or the width less 14 is zero (14) or
// negative (10). The slider must then keep its value, raise nothing and put the thumb at 1.
TEST(HSlider, DegenerateRangeLeavesTheValueAlone)
{
    const struct {
        const char* name;
        int width, min, max;
    } cases[] = {
        {"Min = Max", 130, 20, 20},
        {"no travel", 14, 0, 58},
        {"negative travel", 10, 0, 58},
        {"Min = Max without travel", 14, 5, 5},
    };
    for (const auto& c : cases) {
        HSlider slider;
        slider.resize(c.width, 12);
        slider.setMin(c.min);
        slider.setMax(c.max);
        slider.SetValue(c.max);
        // -1 lies outside every range in the table, so a drag that got as far as storing its value
        // would show up here.
        slider.nValue = -1;
        QSignalSpy change(&slider, &HSlider::Change);
        EXPECT_EQ(slider.ThumbLeft(), 1) << c.name;
        EXPECT_EQ(slider.GetValueS(6), c.max) << c.name;
        ASSERT_TRUE(slider.Event_MouseDown(6, 5)) << c.name;
        // The positions lie on the thumb, at both sides and far outside, so that neither clamping
        // to Min nor clamping to Max could pass unnoticed where the two differ.
        for (int x : {-1000, 0, 6, 7, 100, 100000})
            slider.Event_MouseDrag(x, 5);
        EXPECT_EQ(slider.Value(), c.max) << c.name;
        EXPECT_EQ(slider.nValue, -1) << c.name;
        EXPECT_EQ(change.count(), 0) << c.name;
        // Painting has to cope as well, even at width 10, where the 12 pixel thumb does not fit.
        EXPECT_FALSE(slider.Surface().isNull()) << c.name;
    }
}

TEST(HSlider, PaintsFrameGrooveAndThumb)
{
    auto slider = halfStepSlider();
    slider->SetValue(58); // thumb at 117..128, away from the left
    // This is a copy on purpose. QImage shares its pixels until one side is written, so it keeps
    // the picture of 58 while the next SetValue redraws the surface.
    const QImage far = slider->Surface();
    slider->SetValue(10); // thumb at 21..32
    const QImage& s = slider->Surface();
    ASSERT_EQ(s.size(), QSize(130, 12));
    // The table pins the edges. The four corners keep the background, top and left are dark,
    // bottom and right are light, and the groove in row 6 runs from 8 to 120. Columns 20 and 33
    // lie just outside the thumb of 10, which covers 21 to 32.
    const QRgb back = 0x241F1C, dark = 0x463E40, light = 0x76676B;
    const struct {
        int x, y;
        QRgb colour;
    } pixels[] = {
        {0, 0, back},    {1, 0, dark},      {128, 0, dark},   {129, 0, back},   {0, 1, dark},
        {0, 10, dark},   {0, 11, back},     {7, 6, back},     {8, 6, dark},     {20, 6, dark},
        {33, 6, dark},   {120, 6, dark},    {121, 6, back},   {1, 11, light},   {128, 11, light},
        {129, 11, back}, {129, 1, light},   {129, 10, light}, {20, 5, back},    {33, 5, back},
    };
    // The mask drops the alpha byte, which pixel() returns along with the colour.
    for (const auto& p : pixels)
        EXPECT_EQ(s.pixel(p.x, p.y) & 0xFFFFFF, p.colour) << p.x << "," << p.y;

    // The thumb picture sits at (21, 1) over what the slider draws there.
    QImage expected = far.copy(21, 1, 12, 10);
    // The thumb is painted over a piece of the other picture, where the thumb is far away, so the
    // groove shows through wherever the pixmap is transparent.
    QPainter painter(&expected);
    painter.drawPixmap(0, 0, Pictures::slidTinyH());
    // Painting must be finished before the image is compared.
    painter.end();
    EXPECT_EQ(s.copy(21, 1, 12, 10), expected);
}

TEST(HSlider, ValueWriteRepaintsOnlyOnScreen)
{
    QWidget host;
    HSlider slider(&host);
    slider.setGeometry(0, 0, 130, 12);
    slider.setMin(0);
    slider.setMax(58);
    // SetValue draws at once even while the slider is hidden, which gives a valid reference
    // picture here. setValue stores the value but draws only when the slider is on screen.
    slider.SetValue(0);
    const QImage atZero = slider.Surface();
    slider.setValue(58);
    EXPECT_EQ(slider.Surface(), atZero) << "hidden: the write does not repaint";
    ASSERT_TRUE(showExposed(host));
    slider.setValue(0);
    EXPECT_EQ(slider.Surface(), atZero);
    slider.setValue(58);
    EXPECT_NE(slider.Surface(), atZero);
}

// --- SMSlidVClass ----------------------------------------------------------

// A slider with one value per pixel: 108 long over 0..100.
std::unique_ptr<SMSlidVClass> unitSlider(bool horizontal)
{
    // CntType 1 lies flat and 0 stands upright. Type and size come before SetMinMax, which works
    // out Range along that axis: 100 values over 108 - 8 = 100 pixels give 1.
    auto slider = std::make_unique<SMSlidVClass>();
    slider->CntType = horizontal ? 1 : 0;
    slider->resize(horizontal ? 108 : 10, horizontal ? 10 : 108);
    slider->SetMinMax(0, 100);
    return slider;
}

TEST(SMSlidVClass, MapsBothOrientations)
{
    const struct {
        const char* name;
        int cntType, width, height, min, max;
        float range;
        std::vector<std::pair<int, int>> thumbs; // value, thumb start
        std::vector<std::pair<int, int>> under;  // position, value
    } cases[] = {
        {"horizontal", 1, 108, 10, 0, 100, 1.0f, {{0, 1}, {50, 51}, {100, 101}}, {{3, 0}, {2, -1}, {53, 50}, {200, 197}}},
        {"vertical", 0, 10, 108, 0, 100, 1.0f, {{100, 1}, {50, 51}, {0, 101}}, {{3, 100}, {2, 101}, {53, 50}, {103, 0}}},
        {"layer page vertical", 0, 10, 100, 0, 100, 100.0f / 92, {{100, 1}, {50, 47}, {0, 93}},
         {{3, 100}, {4, 99}, {50, 49}, {95, 1}, {96, -1}}},
        {"layer page horizontal", 1, 424, 10, 0, 103, 103.0f / 416, {{0, 1}, {20, 81}, {30, 122}, {103, 416}},
         {{84, 20}, {124, 29}, {125, 30}}},
        {"signed vertical", 0, 10, 108, -100, 100, 2.0f, {{100, 1}, {0, 51}, {-100, 101}}, {{3, 100}, {53, 0}}},
    };
    // Lying flat, a position gives Min + floor((at - 3) * Range). Upright, it counts down from the
    // top as Max - floor((at - 3) * Range): for -100..100 over 100 pixels, position 53 gives 100 -
    // 50 * 2 = 0.
    for (const auto& c : cases) {
        SMSlidVClass slider;
        slider.CntType = c.cntType;
        slider.resize(c.width, c.height);
        slider.SetMinMax(c.min, c.max);
        EXPECT_FLOAT_EQ(slider.Range, c.range) << c.name;
        // An upright slider has Max at the top, so its thumb starts at 1 for Max and moves down as
        // the value falls.
        for (const auto& [value, thumb] : c.thumbs) {
            slider.setValue(value);
            EXPECT_EQ(slider.ThumbStart(), thumb) << c.name << " value " << value;
        }
        // As with HSlider, the mapping does not clamp: position 200 gives 197 on a slider that
        // ends at 100.
        for (const auto& [at, value] : c.under)
            EXPECT_EQ(c.cntType ? slider.GetValueH(at) : slider.GetValueV(at), value) << c.name << " at " << at;
    }
}

TEST(SMSlidVClass, ClickBesideTheThumbStepsAndOnItStartsADrag)
{
    const struct {
        const char* name;
        bool horizontal;
        int at, expected;
        bool taken;
    } cases[] = {
        // Value 50: the thumb starts at 51; 51..57 is on it, the split is 54.
        {"horizontal before the thumb", true, 50, 49, false},
        {"horizontal thumb start", true, 51, 50, true},
        {"horizontal thumb end", true, 57, 50, true},
        {"horizontal after the thumb", true, 58, 51, false},
        {"vertical above the thumb raises", false, 50, 51, false},
        {"vertical on the thumb", false, 54, 50, true},
        {"vertical below the thumb lowers", false, 58, 49, false},
    };
    for (const auto& c : cases) {
        auto slider = unitSlider(c.horizontal);
        slider->setValue(50);
        QSignalSpy change(slider.get(), &SMSlidVClass::Change);
        // Only the coordinate along the slider decides; the 5 is just some point across it. A true
        // result means that the press took hold of the thumb and a drag may follow.
        const bool taken = c.horizontal ? slider->Event_MouseDown(c.at, 5, false) : slider->Event_MouseDown(5, c.at, false);
        EXPECT_EQ(taken, c.taken) << c.name;
        EXPECT_EQ(slider->Value(), c.expected) << c.name;
        // A press beside the thumb makes one step and one report. A press on the thumb reports
        // nothing until the mouse moves.
        EXPECT_EQ(change.count(), c.taken ? 0 : 1) << c.name;
    }
    // Contextual clicks are not told apart.
    auto slider = unitSlider(false);
    slider->setValue(50);
    // Position 10 is above the thumb, so even with the contextual flag set it raises the value as
    // a plain click does.
    EXPECT_FALSE(slider->Event_MouseDown(5, 10, true));
    EXPECT_EQ(slider->Value(), 51);
}

TEST(SMSlidVClass, ArrowKeysStepAndAreNeverHandled)
{
    const struct {
        int key, expected;
    } cases[] = {{28, 49}, {30, 49}, {29, 51}, {31, 51}, {13, 50}, {'a', 50}};
    // Codes 28 and 30 lower the value by one, 29 and 31 raise it, and the others leave it alone.
    // The added x shows that only the first character counts, and false comes back even after a
    // step.
    for (const auto& c : cases) {
        auto slider = unitSlider(false);
        slider->setValue(50);
        EXPECT_FALSE(slider->Event_KeyDown(QString(QChar(c.key)) + QStringLiteral("x"))) << c.key;
        EXPECT_EQ(slider->Value(), c.expected) << c.key;
    }
    auto slider = unitSlider(false);
    // An empty key string has no first character to read and must be turned down before that.
    EXPECT_FALSE(slider->Event_KeyDown(QString()));
}

// Records the keys that reach it after its child slider saw them.
class KeyWatcher : public QWidget {
public:
    QList<int> keys;

protected:
    // The base class is not called, so the key event stays accepted and ends here.
    void keyPressEvent(QKeyEvent* event) override { keys << event->key(); }
};

TEST(SMSlidVClass, QtKeysReachTheWindowToo)
{
    KeyWatcher host;
    SMSlidVClass slider(&host);
    slider.setGeometry(0, 0, 10, 108);
    // The bounds are written straight to the fields, which does not set Range. Showing the slider
    // does that later.
    slider.Min = 0;
    slider.Max = 100;
    // The window must be shown before setFocus, since a widget cannot hold the keyboard focus
    // while it is hidden.
    ASSERT_TRUE(showExposed(host));
    slider.setValue(50);
    slider.setFocus();
    QTest::keyClick(&slider, Qt::Key_Up);
    EXPECT_EQ(slider.Value(), 49) << "up lowers the value of a vertical slider";
    QTest::keyClick(&slider, Qt::Key_Right);
    QTest::keyClick(&slider, Qt::Key_Down);
    EXPECT_EQ(slider.Value(), 51);
    QTest::keyClick(&slider, Qt::Key_Left);
    EXPECT_EQ(slider.Value(), 50);
    // Each key both moved the slider and travelled on to the parent, because the slider does not
    // accept it.
    EXPECT_EQ(host.keys, (QList<int>{Qt::Key_Up, Qt::Key_Right, Qt::Key_Down, Qt::Key_Left}));
}

TEST(SMSlidVClass, WheelStepsByOneUnlessTheIndexIsMinusOne)
{
    const struct {
        const char* name;
        int index, pref, start, delta, expected;
    } cases[] = {
        {"down increases", 0, 1, 50, 1, 51},
        {"up decreases", 3, 1, 50, -1, 49},
        {"the preference is not consulted", 0, -1, 50, 1, 51},
        {"at Max", 0, 1, 100, 1, 100},
        {"index -1 ignores the wheel", -1, 1, 50, 1, 50},
    };
    // This suite does not use the WheelStep fixture, so it restores the shared preference itself.
    // The checks in the loop are EXPECTs, which do not leave the test early, so the restoring line
    // is reached.
    const int saved = Win_Manage_Module::Pref_Control[0];
    for (const auto& c : cases) {
        Win_Manage_Module::Pref_Control[0] = c.pref;
        auto slider = unitSlider(true);
        slider->Index = c.index;
        slider->setValue(c.start);
        EXPECT_FALSE(slider->Event_MouseWheel(5, 5, 0, c.delta)) << c.name;
        EXPECT_EQ(slider->Value(), c.expected) << c.name;
    }
    Win_Manage_Module::Pref_Control[0] = saved;

    auto slider = unitSlider(true);
    slider->setValue(50);
    EXPECT_FALSE(wheelUp(*slider, QPoint(5, 5), -120)) << "the wheel goes on to the window";
    EXPECT_EQ(slider->Value(), 51);
}

TEST(SMSlidVClass, IncrementDropsStepsThatLeaveTheRange)
{
    auto slider = unitSlider(true);
    slider->setValue(97);
    QSignalSpy change(slider.get(), &SMSlidVClass::Change);
    // From 97 the steps run: +3 reaches 100, +1 would give 101 and is dropped, 0 reports nothing,
    // -101 would give -1 and is dropped, -100 reaches 0. Two reports remain.
    slider->Increment(3);
    slider->Increment(1);
    slider->Increment(0);
    slider->Increment(-101);
    slider->Increment(-100);
    EXPECT_EQ(changes(change), (QList<int>{100, 0}));
    EXPECT_EQ(slider->nValue, 0);
}

TEST(SMSlidVClass, DragReportsAfterValueHoldsTheNewValue)
{
    auto slider = unitSlider(true);
    slider->setValue(20);
    QList<std::pair<int, int>> seen;
    // Here both numbers of a pair agree, unlike with HSlider: the value is stored first and then
    // reported, so a handler may read Value().
    QObject::connect(slider.get(), &SMSlidVClass::Change, [&](int v) { seen.append({v, slider->Value()}); });
    ASSERT_TRUE(slider->Event_MouseDown(22, 5, false));
    // (43 - 3) * 1 gives 40. The second drag to the same place repeats the last dragged value and
    // is not reported.
    slider->Event_MouseDrag(43, 5);
    slider->Event_MouseDrag(43, 5);
    slider->Event_MouseDrag(-20, 5);
    slider->Event_MouseDrag(3, 5); // 0 again: nothing
    slider->Event_MouseDrag(1000, 5);
    EXPECT_EQ(seen, (QList<std::pair<int, int>>{{40, 40}, {0, 0}, {100, 100}}));
}

TEST(SMSlidVClass, GroupedChangeShiftsFromThePressWithinTheSlidersBounds)
{
    SMSlidVClass slider;
    slider.CntType = 1;
    slider.resize(424, 10);
    slider.SetMinMax(0, 103);
    slider.GroupON = true;
    slider.setValue(20);
    QStringList log;
    // SetGroups asks the owner to fill in the group as it stands at the press. The handler must do
    // so before it returns: HSMem takes the members' values and HSMemX the slider's own value,
    // from which later shifts are counted.
    QObject::connect(&slider, &SMSlidVClass::SetGroups, [&] {
        log << QStringLiteral("groups");
        slider.HSMem = {10, 50, 100};
        slider.HSMemX = slider.Value();
    });
    QObject::connect(&slider, &SMSlidVClass::Change, [&](int v) { log << QStringLiteral("change %1").arg(v); });
    QList<QList<int>> reported;
    QObject::connect(&slider, &SMSlidVClass::GroupChanged, [&](const QList<int>& values) {
        log << QStringLiteral("group");
        reported << values;
    });

    // The thumb of 20 starts at 81.
    ASSERT_TRUE(slider.Event_MouseDown(84, 5, false));
    slider.Event_MouseDrag(125, 5); // 30
    slider.Event_MouseDrag(84, 5);  // back to 20
    // Moving from 20 to 30 shifts each member by 10, and 100 + 10 is cut to the slider's Max of
    // 103. Going back gives 100 again, because the shift is added to the values held since the
    // press and not to the last report.
    EXPECT_EQ(reported, (QList<QList<int>>{{20, 60, 103}, {10, 50, 100}}));
    EXPECT_EQ(log, (QStringList{"groups", "change 30", "group", "change 20", "group"}));

    // A click beside the thumb asks for the group first, steps, and reports no
    // group; neither does an arrow key.
    log.clear();
    EXPECT_FALSE(slider.Event_MouseDown(400, 5, false));
    slider.Event_KeyDown(QString(QChar(29)));
    // The arrow key does not ask for the group, so HSMem and HSMemX still hold what the click
    // stored.
    EXPECT_EQ(log, (QStringList{"groups", "change 21", "change 22"}));

    // Without GroupON nothing is asked or reported.
    log.clear();
    slider.GroupON = false;
    EXPECT_FALSE(slider.Event_MouseDown(400, 5, false));
    ASSERT_TRUE(slider.Event_MouseDown(95, 5, false)); // the thumb of 23 starts at 93
    // (300 - 3) * 103 / 416 is 73.5, which floors to 73.
    slider.Event_MouseDrag(300, 5);
    EXPECT_EQ(log, (QStringList{"change 23", "change 73"}));
}

TEST(SMSlidVClass, GroupChangeBeforeAnyPressReportsAnEmptyGroup)
{
    auto slider = unitSlider(true);
    QSignalSpy group(slider.get(), &SMSlidVClass::GroupChanged);
    // HSMem is empty until a SetGroups handler fills it. The signal is raised all the same, so a
    // receiver must accept an empty list.
    slider->GroupChange();
    ASSERT_EQ(group.count(), 1);
    EXPECT_TRUE(group.at(0).at(0).value<QList<int>>().isEmpty());
}

TEST(SMSlidVClass, OpeningTakesTheLayoutsRangeAndQtDragsIt)
{
    QWidget host;
    SMSlidVClass slider(&host);
    slider.setGeometry(0, 0, 10, 108);
    slider.Min = 0;
    slider.Max = 100;
    // Writing Min and Max directly leaves Range at zero until the slider opens. Until then
    // positions cannot be mapped.
    EXPECT_EQ(slider.Range, 0.0f);
    ASSERT_TRUE(showExposed(host));
    EXPECT_FLOAT_EQ(slider.Range, 1.0f);

    slider.setValue(50); // thumb at 51
    QSignalSpy change(&slider, &SMSlidVClass::Change);
    QTest::mousePress(&slider, Qt::LeftButton, {}, QPoint(5, 53));
    // Upright with one value per pixel, position 23 gives 100 - (23 - 3) = 80.
    QTest::mouseMove(&slider, QPoint(5, 23));
    QTest::mouseRelease(&slider, Qt::LeftButton, {}, QPoint(5, 23));
    EXPECT_EQ(slider.Value(), 80);
    // The thumb of 80 starts at 21, so a click at 100 lies below it and lowers the value by one.
    QTest::mouseClick(&slider, Qt::LeftButton, {}, QPoint(5, 100));
    EXPECT_EQ(slider.Value(), 79);
    EXPECT_EQ(changes(change), (QList<int>{80, 79}));
}

TEST(SMSlidVClass, DegenerateRangeLeavesTheValueAlone)
{
    const struct {
        const char* name;
        int cntType, width, height, min, max;
    } cases[] = {
        {"Min = Max", 1, 108, 10, 7, 7},
        {"no horizontal travel", 1, 8, 10, 0, 100},
        {"negative vertical travel", 0, 10, 5, 0, 100},
        {"vertical Min = Max", 0, 10, 108, -3, -3},
    };
    for (const auto& c : cases) {
        SMSlidVClass slider;
        slider.CntType = c.cntType;
        slider.resize(c.width, c.height);
        slider.SetMinMax(c.min, c.max);
        slider.SetValue(c.max);
        // -1 differs from every bound in the table, so any drag that stored its value would be
        // noticed.
        slider.nValue = -1;
        QSignalSpy change(&slider, &SMSlidVClass::Change);
        EXPECT_EQ(slider.ThumbStart(), 1) << c.name;
        for (int at : {-1000, 0, 3, 4, 50, 100000}) {
            // The same number serves as both coordinates, so the call fits either orientation.
            slider.Event_MouseDrag(at, at);
            EXPECT_EQ(c.cntType ? slider.GetValueH(at) : slider.GetValueV(at), c.max) << c.name;
        }
        EXPECT_EQ(slider.Value(), c.max) << c.name;
        EXPECT_EQ(slider.nValue, -1) << c.name;
        EXPECT_EQ(change.count(), 0) << c.name;
    }
    // Never opened: no range yet.
    SMSlidVClass fresh;
    fresh.CntType = 1;
    fresh.resize(108, 10);
    // Max is written directly and the slider is never shown, so Range is still zero and the drag
    // below must leave the 60 alone.
    fresh.Max = 100;
    fresh.SetValue(60);
    fresh.Event_MouseDrag(50, 5);
    EXPECT_EQ(fresh.Value(), 60);
}

// What the slider's picture must be: the track pieces as laid down, then the
// grey thumb.
QImage expectedTrack(bool horizontal, int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    // A new QImage holds undefined pixels, so it is filled before anything is drawn.
    image.fill(Qt::black);
    QPainter p(&image);
    // The order matters: the middle piece is repeated every 40 pixels from the start, and the end
    // pieces then cover its first and last part. At width 108 the middles start at 0, 40 and 80,
    // and the image cuts off the last one.
    if (horizontal) {
        for (int k = 0; k * 40 <= w; ++k)
            p.drawPixmap(k * 40, 0, Pictures::EnvSuvHM());
        p.drawPixmap(0, 0, Pictures::EnvSuvHL());
        p.drawPixmap(w - 10, 0, Pictures::EnvSuvHR());
    } else {
        for (int k = 0; k * 40 <= h; ++k)
            p.drawPixmap(0, k * 40, Pictures::EnvSuvVM());
        p.drawPixmap(0, 0, Pictures::EnvSuvVT());
        p.drawPixmap(0, h - 10, Pictures::EnvSuvVB());
    }
    return image;
}

TEST(SMSlidVClass, PaintsTrackPiecesAndAGreyThumb)
{
    const struct {
        bool horizontal;
        int w, h, value, thumb;
    } cases[] = {{true, 108, 10, 50, 51}, {true, 424, 10, 0, 1}, {false, 10, 108, 50, 51}, {false, 10, 100, 0, 93}};
    for (const auto& c : cases) {
        SMSlidVClass slider;
        slider.CntType = c.horizontal ? 1 : 0;
        slider.resize(c.w, c.h);
        // The 424 pixel slider takes the bounds 0..103 of the mapping test, the others 0..100.
        slider.SetMinMax(0, c.horizontal && c.w == 424 ? 103 : 100);
        slider.SetValue(c.value);
        const QImage& s = slider.Surface();
        ASSERT_EQ(s.size(), QSize(c.w, c.h));
        // The thumb is 6 pixels long, starts one pixel in from the side and is the thickness less
        // 3 across, so it covers rows 1 to 7 of a slider 10 high.
        const QRect thumb = c.horizontal ? QRect(c.thumb, 1, 6, c.h - 3) : QRect(1, c.thumb, c.w - 3, 6);
        const QImage track = expectedTrack(c.horizontal, c.w, c.h);
        for (int y = 0; y < c.h; ++y)
            for (int x = 0; x < c.w; ++x) {
                const QRgb want = thumb.contains(x, y) ? 0xFF9D9D9D : track.pixel(x, y);
                // ASSERT stops at the first wrong pixel instead of reporting thousands. The alpha
                // byte is compared too, which works because both sides are opaque.
                ASSERT_EQ(s.pixel(x, y), want) << (c.horizontal ? "horizontal " : "vertical ") << x << "," << y;
            }
    }
}

} // namespace
