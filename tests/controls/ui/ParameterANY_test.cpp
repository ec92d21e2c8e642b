// The generic parameter control in its six looks: where it lays itself out,
// what it draws there, which values the pointer and the wheel ask for, and
// the ranges and strips that give the pointer nothing to compute with.
#include "controls/ui/ParameterANY.h"

#include "DrawnControlTesting.h"
#include "controls/LedMeter.h"
#include "controls/ui/Pictures.h"
#include "controls/ui/Visual_Par_Module.h"
#include "main/Win_Manage_Module.h"

#include <QPainter>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

namespace {

using DrawnControlTesting::spyValues;

// The ValueBox look goes by the name menu box in the rows and looks below.
constexpr int AnyMenuBox = ParameterLAY::ValueBox;
constexpr int AnyLed = ParameterLAY::Led;
constexpr int AnyHSlider = ParameterLAY::HorizontalSlider;
constexpr int AnyKnob = ParameterLAY::Knob;
constexpr int AnyVSlider = ParameterLAY::VerticalSlider;
constexpr int AnyDragBox = ParameterLAY::DragBox;

// An aggregate, so the tables below give the first four members and let align, sliderSize and
// caption fall back to their defaults. An align of 1 puts the control beside its caption.
// sliderSize is the strip length of the horizontal slider, while the vertical one takes its strip
// from the height.
struct GenericLook {
    int kind;
    QSize size;
    int min;
    int max;
    int align = 0;
    int sliderSize = 0;
    QString caption = QStringLiteral("12");
};

// The controller sliders' slider, the morpher's gain knob and one of each
// other look.
const GenericLook SliderOfTheSlidersWindow{AnyVSlider, {50, 186}, 0, 127};
const GenericLook GainKnob{AnyKnob, {60, 80}, -96, 24};
const GenericLook HorizontalOf120{AnyHSlider, {200, 40}, 0, 127, 0, 120};

// Whether r holds any of the light text the control writes on its dark
// pictures (text edges are smoothed, so no exact colour is asked for).
bool anyBright(const QImage& img, const QRect& r)
{
    // QRect::right() and bottom() are the last column and row inside the rectangle, hence <=. The
    // green limit of 150 lies above the bevel's light edge 0x76676B, whose green is 0x67 = 103, so
    // a rectangle may cover the box's edges without counting them as text. r must lie inside img.
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (qAlpha(img.pixel(x, y)) > 0 && qGreen(img.pixel(x, y)) > 150)
                return true;
    return false;
}

// parent owns the controls that make() creates, so a test may leave them to it or delete one
// early; a QWidget takes itself off its parent's child list when it is destroyed.
struct GenericControl : ::testing::Test {
    QWidget parent;
    // Copied when the fixture is constructed, before SetUp changes the static preferences, and
    // written back in TearDown. Tests here may therefore set Pref_Control without changing what
    // later tests see.
    std::array<int, 11> prefs = Win_Manage_Module::Pref_Control;

    void SetUp() override
    {
        Visual_Par_Module::LoadAllControlSupport();
        // Element 0 gives the wheel's direction: 1 makes a downward turn raise the value, -1
        // reverses that. Element 2 chooses how a knob follows the pointer: 1 by the angle round
        // its centre, 0 by the distance dragged.
        Win_Manage_Module::Pref_Control[0] = 1;
        Win_Manage_Module::Pref_Control[2] = 1;
        parent.resize(640, 240);
    }
    void TearDown() override { Win_Manage_Module::Pref_Control = prefs; }

    // An opened control whose holder accepts every wanted value, as the
    // sliders window does.
    ParameterANY* make(const GenericLook& look, int value, QPoint at = {0, 0})
    {
        auto* c = new ParameterANY(&parent);
        c->setGeometry(QRect(at, look.size));
        c->CntType = look.kind;
        c->Min = look.min;
        c->Max = look.max;
        c->Align = look.align;
        c->SliderSize = look.sliderSize;
        c->HasBevel = true;
        c->ValueLabWidth = 40;
        c->caption = look.caption;
        c->Index = 0;
        // SetValue must not emit ValueChanged itself, or this connection would call itself again.
        // The tests count on that: one request shows up once in a spy. With c as context the
        // connection ends with the control.
        QObject::connect(c, &PanelParameterControl::ValueChanged, c, [c](int v) { c->SetValue(v); });
        // The layout is computed here from the size and the fields above, so they have to be set
        // first. A test that changes such a field later has to call Init() again, as
        // RendersTheSixLooks does.
        c->Event_Open();
        c->SetValue(value);
        return c;
    }
};

TEST_F(GenericControl, LaysOutEachLookFromItsSize)
{
    struct Row {
        const char* name;
        GenericLook look;
        int knLeft, knTop, capLeft, sliderZone, offset;
    };
    // The LED's width comes from the loaded picture, so this can be read only after SetUp. In the
    // centred LED row the left edge is 30 whatever the width, since (60 + led) / 2 - led / 2 = 30;
    // its caption does move with led.
    const int led = Visual_Par_Module::LedRd[0].width();
    // Offset centres the 40 wide value box: (50 - 40) / 2 = 5 and (60 - 40) / 2 = 10. The
    // horizontal strip is set against the right edge, 200 - 120 = 80. The vertical strip is the
    // height less 30, 186 - 30 = 156. A caption of two characters starts int(5.5 * 2) / 2 = 5 left
    // of the middle, so at 25 - 5 = 20 on the slider and 30 - 5 = 25 on the knob.
    const Row rows[] = {
        {"vertical slider", SliderOfTheSlidersWindow, 15, 14, 20, 156, 5},
        {"gain knob", GainKnob, 5, 0, 25, 0, 10},
        {"horizontal slider", HorizontalOf120, 80, 13, 36, 120, 80},
        {"horizontal slider beside its caption", {AnyHSlider, {200, 40}, 0, 127, 1, 120}, 80, 0, 36, 120, 80},
        {"LED", {AnyLed, {60, 40}, 0, 1}, int((60 + led) / 2.0 - led / 2.0), 15,
         int((60 + led) / 2.0 - int(5.5 * 2) / 2), 0, 10},
        {"LED beside its caption", {AnyLed, {60, 40}, 0, 1, 1}, 60 - led, 4, 0, 0, 10},
        // A drag box sets no range, so it has no centred box either.
        {"drag box", {AnyDragBox, {60, 40}, 0, 127}, 0, 13, 24, 0, 0},
        {"drag box beside its caption", {AnyDragBox, {100, 20}, 0, 127, 1}, 60, 0, 44, 0, 0},
    };
    for (const Row& row : rows) {
        const ParameterANY* c = make(row.look, 0);
        EXPECT_EQ((std::vector<int>{c->KnLeft, c->KnTop, c->CapLeft, c->SliderZone, c->Offset}),
                  (std::vector<int>{row.knLeft, row.knTop, row.capLeft, row.sliderZone, row.offset}))
            << row.name;
    }
}

TEST_F(GenericControl, VerticalSliderDrawsCaptionMeterAndBevelledValueBoxWhereTheLayoutPutsThem)
{
    // At 127 the meter lights all its segments, so the loop below can expect the lit picture at
    // each position.
    ParameterANY* c = make(SliderOfTheSlidersWindow, 127);
    c->Repaint(); // what the paint event draws
    const QImage s = c->surface().convertToFormat(QImage::Format_ARGB32);
    const QImage meter = DrawnControlTesting::image(Pictures::led_indicator());
    const QImage segment = DrawnControlTesting::image(Pictures::led_indic_on());
    EXPECT_EQ(s.pixel(39, 26), meter.pixel(0, 0)) << "meter's top-left corner";
    EXPECT_EQ(s.pixel(39 + 7, 26 + 127), meter.pixel(7, 127));
    // Segments sit two columns inside the meter, 39 + 2 = 41.
    for (int i = 0; i < LedMeter::Segments; ++i)
        EXPECT_EQ(s.pixel(41, LedMeter::SegmentTop(26, i)), segment.pixel(0, 0)) << "segment " << i;
    // The box is 40 wide, centred; its text starts at column 16.
    EXPECT_EQ(s.pixel(6, 172 + 5), c->LabP.pixel(1, 5));
    // The box starts at column 5 and row 172, so this is column 5 + 38 = 43 and row 185, the
    // control's last row.
    EXPECT_EQ(s.pixel(43, 172 + 13), c->LabP.pixel(38, 13));
    EXPECT_TRUE(anyBright(s, QRect(16, 172, 20, 12))) << "value text";
    EXPECT_FALSE(anyBright(s, QRect(5, 172, 11, 14))) << "left of the text";
    EXPECT_TRUE(anyBright(s, QRect(20, 0, 12, 9))) << "caption";
    EXPECT_FALSE(anyBright(s, QRect(0, 0, 20, 14))) << "left of the caption";
}

TEST_F(GenericControl, LevelMeterLightsItsSegmentsFromTheBottom)
{
    const ParameterANY* c = make(SliderOfTheSlidersWindow, 0);
    const QImage lit = DrawnControlTesting::image(Pictures::led_indic_on());
    // The values stand on both sides of the steps: 1 and 2, 14 and 15, 126 and 127. Even 0 lights
    // one segment, and the eleventh needs the full 127.
    for (int value : {0, 1, 2, 14, 15, 126, 127}) {
        QImage meter(8, 128, QImage::Format_ARGB32);
        // A new QImage has undefined contents. Without the fill, an unlit segment could happen to
        // match the lit colour. The inner block then ends the painter before the pixels are read.
        meter.fill(Qt::black);
        {
            QPainter g(&meter);
            c->Draw_LedIndicator(g, 0, 0, value);
        }
        int shown = 0;
        for (int i = 0; i < LedMeter::Segments; ++i)
            shown += meter.pixel(2, LedMeter::SegmentTop(0, i)) == lit.pixel(0, 0) ? 1 : 0;
        const int expected = value <= 1 ? 1 : value <= 14 ? 2 : value == 15 ? 3 : value == 126 ? 10 : 11;
        EXPECT_EQ(shown, expected) << "value " << value;
    }
}

TEST_F(GenericControl, FourteenHighBevelDarkensDownwardsBetweenShadowAndLightEdges)
{
    ParameterANY* c = make(SliderOfTheSlidersWindow, 0);
    // Draws straight into LabP, with no value text over it. Column 5, read below, lies clear of
    // the left and right edges, so it shows the gradient from top to bottom.
    c->DrawBevel(40, 14);
    const QImage& b = c->LabP;
    ASSERT_EQ(b.size(), QSize(40, 14));
    const QRgb shadow = 0xFF463E40;
    const QRgb light = 0xFF76676B;
    std::vector<QRgb> rows;
    for (int y = 0; y < 14; ++y)
        rows.push_back(b.pixel(5, y));
    std::vector<QRgb> expected{shadow};
    // Ten greys, 8, 11 and so on up to 35. With the shadow row above, the two darker greys and the
    // light row below, that makes 1 + 10 + 2 + 1 = 14 rows.
    for (int g = 8; g <= 35; g += 3)
        expected.push_back(qRgb(g, g, g));
    expected.push_back(qRgb(29, 29, 29));
    expected.push_back(qRgb(26, 26, 26));
    expected.push_back(light);
    EXPECT_EQ(rows, expected);
    EXPECT_EQ(b.pixel(0, 6), shadow) << "left edge";
    EXPECT_EQ(b.pixel(39, 6), light) << "right edge";
    for (const QPoint corner : {QPoint(0, 0), QPoint(39, 0), QPoint(39, 13), QPoint(0, 13)})
        EXPECT_EQ(qAlpha(b.pixel(corner)), 0) << corner.x() << ", " << corner.y();
}

TEST_F(GenericControl, DragsAskForTheValueUnderThePointer)
{
    struct Row {
        const char* name;
        GenericLook look;
        int knobMode;
        QPoint press;
        QPoint to;
        int start;
        int expected;
    };
    // The vertical strip runs from 14 to 170, yet 127 is reached 21 rows below its top and 0 at
    // 134, 22 rows before its end; beyond these points the value stays at the limit. A press at
    // 172 still starts a drag, while 173 counts as the value box. Straight up on the knob is the
    // middle of the range, (-96 + 24) / 2 = -36. In mode 0 the two directions add up: 10 up and 4
    // right are 14 pixels, which give 7 steps. The drag box moves one step per pixel, 60 + 5 = 65,
    // and stops at Max.
    const Row rows[] = {
        {"vertical, 21 below the strip's top", SliderOfTheSlidersWindow, 1, {25, 80}, {25, 14 + 21}, 50, 127},
        {"vertical, above the strip", SliderOfTheSlidersWindow, 1, {25, 80}, {25, 2}, 50, 127},
        {"vertical, 134 below the strip's top", SliderOfTheSlidersWindow, 1, {25, 80}, {25, 14 + 134}, 50, 0},
        {"vertical, from between strip and box", SliderOfTheSlidersWindow, 1, {25, 172}, {25, 14 + 134}, 50, 0},
        {"horizontal, 98 right", HorizontalOf120, 1, {130, 20}, {80 + 98, 20}, 5, 126},
        {"horizontal, 99 right", HorizontalOf120, 1, {130, 20}, {80 + 99, 20}, 5, 127},
        {"knob, straight down", GainKnob, 1, {30, 10}, {30, 60}, 0, -96},
        {"knob, straight up", GainKnob, 1, {30, 40}, {30, 5}, 0, -36},
        {"knob, straight right", GainKnob, 1, {30, 10}, {55, 30}, 0, 1},
        {"knob at its top, across the dead zone", GainKnob, 1, {30, 10}, {29, 60}, 24, 24},
        {"knob, vertically 10 up and 4 right", GainKnob, 0, {30, 30}, {34, 20}, 0, 7},
        {"drag box, 5 right", {AnyDragBox, {60, 40}, 0, 127}, 1, {30, 20}, {35, 20}, 60, 65},
        {"drag box, past Max", {AnyDragBox, {60, 40}, 0, 127}, 1, {30, 20}, {59, 20}, 120, 127},
    };
    for (const Row& row : rows) {
        Win_Manage_Module::Pref_Control[2] = row.knobMode;
        // The control stands away from the parent's origin, so a position taken in the parent's
        // coordinates would give a different value.
        ParameterANY* c = make(row.look, row.start, {200, 20});
        parent.show();
        QTest::mousePress(c, Qt::LeftButton, {}, row.press);
        QTest::mouseMove(c, row.to);
        QTest::mouseRelease(c, Qt::LeftButton, {}, row.to);
        EXPECT_EQ(c->Value(), row.expected) << row.name;
        delete c;
    }
}

TEST_F(GenericControl, ClicksOnValueBoxesAskForThePopUpAndTheLedToggles)
{
    {
        // A drag box decides on release. Without a move it asks for the pop-up and reports no
        // Mouse_UP; after a move it reports the final value through Mouse_UP and asks for no
        // pop-up.
        ParameterANY* box = make({AnyDragBox, {60, 40}, 0, 127}, 60);
        QSignalSpy changed(box, &PanelParameterControl::ValueChanged);
        QSignalSpy pop(box, &ParameterLAY::Pop_Cnt);
        QSignalSpy up(box, &ParameterLAY::Mouse_UP);
        ASSERT_TRUE(box->Event_MouseDown(30, 20, false));
        box->Event_MouseUp(30, 20);
        EXPECT_EQ(pop.count(), 1);
        EXPECT_TRUE(changed.isEmpty());
        EXPECT_TRUE(up.isEmpty());
        ASSERT_TRUE(box->Event_MouseDown(30, 20, false));
        box->Event_MouseDrag(35, 20);
        box->Event_MouseUp(35, 20);
        EXPECT_EQ(spyValues(changed), std::vector<int>{65});
        EXPECT_EQ(spyValues(up), std::vector<int>{65});
        EXPECT_EQ(pop.count(), 1);
    }
    {
        ParameterANY* slider = make(SliderOfTheSlidersWindow, 40);
        QSignalSpy changed(slider, &PanelParameterControl::ValueChanged);
        QSignalSpy pop(slider, &ParameterLAY::Pop_Cnt);
        // A press that begins on the value box never becomes a drag: the move to row 40, well
        // inside the strip, changes nothing, and the release on the box asks for the pop-up.
        ASSERT_TRUE(slider->Event_MouseDown(25, 173, false)) << "on the value box";
        slider->Event_MouseDrag(25, 40);
        slider->Event_MouseUp(25, 173);
        EXPECT_EQ(pop.count(), 1);
        EXPECT_TRUE(changed.isEmpty());
        EXPECT_EQ(slider->Value(), 40);
    }
    {
        ParameterANY* led = make({AnyLed, {60, 40}, 0, 1}, 0);
        QSignalSpy changed(led, &PanelParameterControl::ValueChanged);
        // Two pixels inside the LED's corner, so the surface at this point corresponds to pixel
        // (2, 2) of the LED picture.
        const QPoint on(led->KnLeft + 2, led->KnTop + 2);
        const QImage pressed = DrawnControlTesting::image(Visual_Par_Module::LedRd[2]);
        const QImage off = DrawnControlTesting::image(Visual_Par_Module::LedRd[0]);
        ASSERT_TRUE(led->Event_MouseDown(on.x(), on.y(), false));
        // Read with no paint event in between: the press itself has to draw the pressed picture on
        // the surface.
        EXPECT_EQ(led->surface().pixel(on), pressed.pixel(2, 2));
        // The LED toggles on release and only if the pointer is still on it. A release elsewhere
        // must also put the unpressed picture back.
        led->Event_MouseUp(0, 39);
        EXPECT_TRUE(changed.isEmpty()) << "released outside";
        EXPECT_EQ(led->surface().pixel(on), off.pixel(2, 2));
        ASSERT_TRUE(led->Event_MouseDown(on.x(), on.y(), false));
        led->Event_MouseUp(on.x(), on.y());
        EXPECT_EQ(spyValues(changed), std::vector<int>{1});
        EXPECT_EQ(led->Value(), 1);
    }
}

TEST_F(GenericControl, ContextualClickOnAnyLookOnlyAsksForTheHoldersMenu)
{
    const GenericLook looks[] = {
        {AnyMenuBox, {60, 40}, 0, 9}, {AnyLed, {60, 40}, 0, 1}, HorizontalOf120,
        GainKnob, SliderOfTheSlidersWindow, {AnyDragBox, {60, 40}, 0, 127},
    };
    // The click at (25, 30) lies inside all these sizes, and the value 1 is within each range. The
    // false result means that no drag follows.
    for (const GenericLook& look : looks) {
        ParameterANY* c = make(look, 1);
        QSignalSpy right(c, &ParameterLAY::Right_Click);
        QSignalSpy menu(c, &ParameterLAY::ShowMenu);
        QSignalSpy changed(c, &PanelParameterControl::ValueChanged);
        EXPECT_FALSE(c->Event_MouseDown(25, 30, true)) << "look " << look.kind;
        EXPECT_EQ(right.count(), 1) << "look " << look.kind;
        EXPECT_TRUE(menu.isEmpty() && changed.isEmpty()) << "look " << look.kind;
        delete c;
    }
}

TEST_F(GenericControl, WheelStepsMembersOfASetOnlyWithinTheRange)
{
    struct Row {
        const char* name;
        GenericLook look;
        int index;
        int pref;
        int start;
        int angle; // the wheel's angle delta; up is positive
        std::vector<int> wanted;
    };
    // With preference 1 a downward turn (angle -120) gives 5 + 1 = 6 and an upward one 5 - 1 = 4.
    // At Max the step to 128 is dropped, not clamped and sent again. An Index of -1 means no set,
    // and the wheel then does nothing; any member's number will do otherwise.
    const Row rows[] = {
        {"slider, down", SliderOfTheSlidersWindow, 0, 1, 5, -120, {6}},
        {"slider, up", SliderOfTheSlidersWindow, 3, 1, 5, 120, {4}},
        {"slider, reversed preference", SliderOfTheSlidersWindow, 0, -1, 5, -120, {4}},
        {"slider at Max", SliderOfTheSlidersWindow, 0, 1, 127, -120, {}},
        {"menu box", {AnyMenuBox, {60, 40}, 0, 9}, 1, 1, 3, -120, {4}},
        {"control outside a set", GainKnob, -1, 1, 0, -120, {}},
    };
    for (const Row& row : rows) {
        Win_Manage_Module::Pref_Control[0] = row.pref;
        ParameterANY* c = make(row.look, row.start);
        c->Index = row.index;
        parent.show();
        QSignalSpy changed(c, &PanelParameterControl::ValueChanged);
        QWheelEvent turn(QPointF(5, 5), c->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, row.angle), Qt::NoButton,
                         Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(c, &turn);
        EXPECT_EQ(spyValues(changed), row.wanted) << row.name;
        // The turn is left unaccepted even when it changed the value, so Qt may still offer it to
        // a parent widget.
        EXPECT_FALSE(turn.isAccepted()) << row.name;
        delete c;
    }
}

TEST_F(GenericControl, RangesWithoutSpanStripsWithoutTravelAndTheKnobsCentreKeepTheValue)
{
    struct Row {
        const char* name;
        GenericLook look;
        QPoint press;
        QPoint to;
        int value;
    };
    // These cases would divide by zero or run backwards if taken at face value: no span between
    // Min and Max, no travel for the thumb, or no angle at the knob's centre. A height of 73
    // leaves a vertical strip of 73 - 30 = 43. The horizontal strip of 43 begins at 200 - 43 =
    // 157, so the press at 170 does land on it.
    const Row rows[] = {
        {"knob with Max equal to Min", {AnyKnob, {60, 80}, 5, 5}, {30, 10}, {55, 30}, 5},
        {"knob with Max below Min", {AnyKnob, {60, 80}, 9, 2}, {30, 10}, {55, 30}, 9},
        {"pointer on the knob's centre", GainKnob, {30, 10}, {30, 30}, 0},
        {"vertical slider with Max equal to Min", {AnyVSlider, {50, 186}, 7, 7}, {25, 80}, {25, 40}, 7},
        {"vertical strip of 43", {AnyVSlider, {50, 73}, 0, 127}, {25, 30}, {25, 20}, 50},
        {"horizontal strip of 43", {AnyHSlider, {200, 40}, 0, 127, 0, 43}, {170, 20}, {190, 20}, 50},
        {"horizontal slider with Max below Min", {AnyHSlider, {200, 40}, 127, 0, 0, 120}, {130, 20}, {150, 20}, 127},
    };
    Win_Manage_Module::Pref_Control[2] = 1;
    for (const Row& row : rows) {
        ParameterANY* c = make(row.look, row.value);
        QSignalSpy changed(c, &PanelParameterControl::ValueChanged);
        c->Event_MouseDown(row.press.x(), row.press.y(), false);
        c->Event_MouseDrag(row.to.x(), row.to.y());
        c->Event_MouseUp(row.to.x(), row.to.y());
        // Drawing works from the same range and strip, so it is run on these cases too.
        c->Repaint();
        EXPECT_TRUE(changed.isEmpty()) << row.name;
        EXPECT_EQ(c->Value(), row.value) << row.name;
        delete c;
    }
}

TEST_F(GenericControl, SetValueShowsTheHoldersTextOrTheNumberAndRequestsStayInRange)
{
    ParameterANY* c = make(GainKnob, -96);
    EXPECT_EQ(c->ValueLabel, QStringLiteral("-96"));
    QString text = QStringLiteral("+3.0 dB");
    c->GetCaption = [&text] { return text; };
    c->SetValue(3);
    EXPECT_EQ(c->ValueLabel, QStringLiteral("+3.0 dB"));
    text = QStringLiteral("changed");
    // The value is compared, not the text, so a holder whose text changes while the value stays
    // will not see the new text from SetValue alone.
    c->SetValue(3);
    EXPECT_EQ(c->ValueLabel, QStringLiteral("+3.0 dB")) << "the value shown is not drawn again";
    c->SetValue(-97);
    EXPECT_EQ(c->Value(), -97);
    EXPECT_EQ(c->ValueLabel, QStringLiteral("+3.0 dB")) << "below Min keeps the old label";

    c->SetValue(24);
    QSignalSpy changed(c, &PanelParameterControl::ValueChanged);
    c->Increment(1);
    c->Increment(0);
    c->PutValue(25);
    c->PutValue(24);
    c->Increment(-2);
    // 24 + 1 and 25 lie past Max and are dropped. Increment(0) and PutValue(24) together produce a
    // single 24, and the last step gives 24 - 2 = 22.
    EXPECT_EQ(spyValues(changed), (std::vector<int>{24, 22}));
}

TEST_F(GenericControl, MenuValueBesideItsCaptionIsBoldInTheFirstTwoMembersOfASet)
{
    const GenericLook menu{AnyMenuBox, {120, 20}, 0, 9, 1};
    std::vector<QImage> shots;
    // -1, outside any set, is drawn like members 0 and 1.
    for (int index : {-1, 0, 1, 2}) {
        ParameterANY* c = make(menu, 0);
        c->Index = index;
        c->ValueLab(QStringLiteral("Organ"));
        // The value part starts at 120 - 40 = 80. copy() takes its own pixels, so the picture
        // outlives the control deleted next.
        shots.push_back(c->surface().copy(QRect(80, 0, 40, 18)));
        delete c;
    }
    EXPECT_EQ(shots[0], shots[1]);
    EXPECT_EQ(shots[1], shots[2]);
    EXPECT_NE(shots[2], shots[3]) << "the third member is not bold";
}

TEST_F(GenericControl, RendersTheSixLooks)
{
    const QString folder = qEnvironmentVariable("RT9_CONTROL_GALLERY");
    // The folder must already exist, as save() creates no directories and returns false without
    // one.
    if (folder.isEmpty())
        GTEST_SKIP() << "RT9_CONTROL_GALLERY names no folder to write the picture to";
    QPalette back = parent.palette();
    back.setColor(QPalette::Window, QColor::fromRgb(0x151515));
    parent.setPalette(back);
    parent.setAutoFillBackground(true);
    ParameterANY* menu = make({AnyMenuBox, {80, 40}, 0, 9, 0, 0, QStringLiteral("Mode")}, 3, {10, 10});
    menu->GetCaption = [] { return QStringLiteral("Upper"); };
    menu->ValueLabWidth = 60;
    menu->Init();
    // Has to differ from the 3 given to make(), because a repeated value is not drawn and the
    // holder's text would not appear.
    menu->SetValue(4);
    make({AnyLed, {60, 40}, 0, 1, 0, 0, QStringLiteral("Sync")}, 1, {100, 10});
    make({AnyHSlider, {200, 40}, 0, 127, 0, 120, QStringLiteral("Rate")}, 90, {170, 10});
    make({AnyKnob, {60, 80}, -96, 24, 1, 0, QStringLiteral("Out Gain")}, -12, {390, 10});
    make({AnyDragBox, {60, 40}, 1, 100, 0, 0, QStringLiteral("Bars")}, 16, {470, 10});
    for (int i = 0; i < 3; ++i)
        make({AnyVSlider, {50, 186}, 0, 127, 0, 0, QString::number(12 + i)}, i * 60, {10 + 50 * i, 50});
    ASSERT_TRUE(DrawnControlTesting::showExposed(parent));
    // grab() renders the parent with its children, so all the controls placed above end up in one
    // picture.
    EXPECT_TRUE(parent.grab().save(folder + QStringLiteral("/generic-parameter-control.png")));
}

} // namespace
