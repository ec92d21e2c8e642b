// The drawn MIDI controller control: its set-up, the values it sends, its
// mouse, wheel, key and focus handling, and the picture it paints.
#include "DrawnControlTesting.h"

#include "app/MacModule.h"
#include "app/Speech_Module.h"
#include "controls/QvSVirPRGCont.h"
#include "controls/ui/Pictures.h"
#include "controls/ui/QvSCCont.h"
#include "controls/ui/Visual_Par_Module.h"
#include "main/Program_Banks_Module_Edited.h"
#include "main/Win_Manage_Module.h"
#include "midi/MIDI_Module.h"
#include "model/NQ4ProgClass.h"
#include "platform/VirtualMidiBackend.h"
#include "program/New_ProgramModule.h"
#include "program/New_ProgramModule_Changes.h"
#include "support/ScriptedSeams.h"
#include "support/SpokenFeedback.h"

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>
#include <vector>

namespace {

using DrawnControlTesting::showExposed;

// The plain ground that background style 1 paints. QRgb holds the alpha in its top byte, so these
// constants need the FF to compare equal to an opaque pixel.
constexpr QRgb kEdit = 0xFF141618;
constexpr QRgb kCyan = 0xFF00FFFF;

// A MIDI control change: a status byte of 0xB0 plus the zero-based channel, then controller and
// value. The expression starts with a QByteArray so that each + appends a byte instead of adding
// two numbers, and a value of 0 is kept as a byte.
QByteArray cc(int status, int number, int value)
{
    return QByteArray(1, char(status)) + char(number) + char(value);
}

// The pixel a picture leaves at (px, py) when drawn over a plain ground.
QRgb blendedOver(QRgb ground, const QPixmap& picture, int px, int py)
{
    // The expected pixel is drawn by QPainter, not worked out by hand, so partly transparent edges
    // can be compared exactly. The painter is ended before the pixel is read back.
    QImage one(1, 1, QImage::Format_ARGB32_Premultiplied);
    one.fill(ground);
    QPainter g(&one);
    g.drawPixmap(0, 0, picture, px, py, 1, 1);
    g.end();
    return one.pixel(0, 0);
}

// A control captures the wire through the in-process back end; the knob
// preferences and the keyboard arming are put back after each test.
class QvSCContTest : public ::testing::Test {
protected:
    QvSCContTest()
    {
        // The shared settings are saved before the constructor overwrites any of them. Entry 0 is
        // the wheel step, and entry 2 the knob handling: 0 is vertical, 1 circular.
        savedPrefs = Win_Manage_Module::Pref_Control;
        savedReady = New_ProgramModule::ACT_READY;
        savedSpeech = Speech_Module::SpeechON;
        Win_Manage_Module::Pref_Control[0] = 1;
        Win_Manage_Module::Pref_Control[2] = 1;
        backend.openOutput(QStringLiteral("RT9 Virtual In"));
        MIDI_Module::setBackend(&backend);
    }
    ~QvSCContTest() override
    {
        // backend is a member and is destroyed after this body, so the MIDI module has to let go
        // of its address here.
        MIDI_Module::setBackend(nullptr);
        Win_Manage_Module::Pref_Control = savedPrefs;
        New_ProgramModule::ACT_READY = savedReady;
        Speech_Module::SpeechON = savedSpeech;
    }

    // A knob set up as the algorithm and modulation panels do: 70 x 80 on
    // brushed metal, label width 100, align 1, no bevel; channel 3, CC 74.
    void makeKnob(int left = 10, int backStyle = 2)
    {
        // Assigning a new control clears what an earlier set-up in the same test left behind, such
        // as the value, the painted picture and the slider type.
        c = QvSCCont();
        c.Constructor(0);
        c.InitBounds(left, 0, 70, 80, false, backStyle);
        c.InitParams(2, 74);
        c.InitApear(QvSCCont::Knob, 100, 1, false, true, 0);
    }
    // Like makeKnob but for any kind, on the plain background of style 1, so that pixel tests have
    // a single known ground colour. The slider zone is not passed in; tests that press, drag or
    // paint a slider set SliderZone themselves.
    void make(int kind, int align, int w = 70, int h = 80, int labelWidth = 40, int sliderSize = 0, bool bevel = false)
    {
        c = QvSCCont();
        c.Constructor(0);
        c.InitBounds(0, 0, w, h, false, 1);
        c.InitParams(2, 74);
        c.InitApear(kind, labelWidth, align, bevel, true, sliderSize);
    }
    // Holds everything since the start of the test or the last clearSent, in order, so comparing
    // the list also proves that nothing extra went out.
    QList<QByteArray> sent() const { return backend.sent(); }

    VirtualMidiBackend backend;
    QvSCCont c;
    std::array<int, 11> savedPrefs{};
    bool savedReady = false;
    bool savedSpeech = false;
};

// Positions are relative to the control, with the pivot at (35, 35). A quarter turn is worth about
// 39 values, hence 24 at the left, 63 at the top and 102 at the right. Results are cut to whole
// numbers, so mirrored points such as 24 and 102 add up to 126, not 127.
TEST_F(QvSCContTest, KnobAngleFollowsThePointerClockwiseFromLowerLeft)
{
    makeKnob();
    const struct {
        int x, y, value;
    } cases[] = {
        {35, 70, 0},   // straight below: dead zone
        {30, 70, 0},   // just left of it
        {0, 70, 4},    // lower left
        {0, 35, 24},   // left
        {0, 0, 43},    // upper left
        {35, 0, 63},   // straight above
        {70, 0, 83},   // upper right
        {70, 35, 102}, // right
        {70, 70, 122}, // lower right
        {40, 70, 127}, // just right of straight below: dead zone
    };
    // The result is optional because 0 is a real position. At the pivot there is no direction to
    // measure, and a drag there must leave the value as it is.
    for (const auto& k : cases)
        EXPECT_EQ(c.GetValueK(k.x, k.y), std::optional<int>(k.value)) << k.x << "," << k.y;
    // The very centre has no angle.
    EXPECT_EQ(c.GetValueK(35, 35), std::nullopt);
}

TEST_F(QvSCContTest, KnobFramesCoverTheFilmstripTwoOrThreeValuesEach)
{
    // The frames fit value * 55 / 127, cut to a whole number and held at 54: 3 gives 1.3 and so
    // frame 1, 100 gives 43.3, and 127 would give 55.
    const std::pair<int, int> cases[] = {{0, 0}, {1, 0}, {2, 0}, {3, 1}, {4, 1}, {64, 27}, {100, 43}, {126, 54}, {127, 54}};
    for (const auto& [value, frame] : cases)
        EXPECT_EQ(QvSCCont::KnobFrame(value), frame) << value;

    // Counting all 128 values shows that none of the 55 frames is skipped, which the handful of
    // samples above could not.
    std::map<int, int> valuesPerFrame;
    for (int v = 0; v <= 127; ++v)
        ++valuesPerFrame[QvSCCont::KnobFrame(v)];
    EXPECT_EQ(valuesPerFrame.size(), 55u);
    for (const auto& [frame, count] : valuesPerFrame) {
        EXPECT_GE(count, 2) << "frame " << frame;
        EXPECT_LE(count, 3) << "frame " << frame;
    }

    // The frame is stored and drawn from its place in the strip.
    makeKnob(10, 1);
    c.mValue = 100;
    c.ImageX();
    EXPECT_EQ(c.KnobIndex, 43);
    const QPixmap& strip = Pictures::Knob_RT9_46_Filmstrip();
    // Frames are 46 pixels wide with one empty column after each, so frame 43 starts at column 47
    // * 43 = 2021 of the strip. The knob is painted from row 14 of the control.
    for (const QPoint& p : {QPoint(0, 0), QPoint(23, 23), QPoint(45, 45)})
        EXPECT_EQ(c.ImageQ.pixel(c.KnLeft + p.x(), 14 + p.y()), blendedOver(kEdit, strip, 47 * 43 + p.x(), p.y()));
}

TEST_F(QvSCContTest, SetUpLaysOutEachKind)
{
    // Align 0 puts the control below the caption row, and align 1 puts it beside the caption. The
    // left edges follow from the widths: an LED 19 wide in 70 starts at 51, a slider of 120 in 200
    // at 80, and a value box of 40 in 70 at 30. A knob starts 25 left of the middle, and 71 / 2 is
    // cut to 35, so an odd width still gives 10.
    const struct {
        const char* name;
        int kind, align, w, labelWidth, sliderSize;
        int knLeft, knTop;
        QSize label;
    } cases[] = {
        {"LED align 0", QvSCCont::LED, 0, 70, 40, 0, 35, 15, QSize(0, 0)},
        {"LED align 1", QvSCCont::LED, 1, 70, 40, 0, 51, 4, QSize(0, 0)},
        {"knob, odd width", QvSCCont::Knob, 1, 71, 40, 0, 10, 0, QSize(0, 0)},
        {"vertical slider", QvSCCont::VerticalSlider, 0, 70, 40, 0, 25, 14, QSize(0, 0)},
        {"horizontal slider align 0", QvSCCont::HorizontalSlider, 0, 200, 40, 120, 80, 13, QSize(40, 14)},
        {"horizontal slider align 1", QvSCCont::HorizontalSlider, 1, 200, 40, 120, 80, 0, QSize(40, 14)},
        {"value box align 0", QvSCCont::ValueBox, 0, 70, 40, 0, 0, 13, QSize(40, 14)},
        {"value box align 1", QvSCCont::ValueBox, 1, 70, 40, 0, 30, 0, QSize(40, 14)},
    };
    for (const auto& k : cases) {
        make(k.kind, k.align, k.w, 80, k.labelWidth, k.sliderSize);
        EXPECT_EQ(c.KnLeft, k.knLeft) << k.name;
        EXPECT_EQ(c.KnTop, k.knTop) << k.name;
        EXPECT_EQ(c.LabP.size(), k.label) << k.name;
        EXPECT_EQ(c.LayParCaptionColor, QColor::fromRgb(0xCBCBCB)) << k.name;
        EXPECT_EQ(c.LayParCntColor, QColor::fromRgb(0xE8E8E8)) << k.name;
        EXPECT_EQ(c.LayParCntFontSize, MacModule::MACX ? 10 : 11) << k.name;
    }
    make(QvSCCont::HorizontalSlider, 0, 200, 80, 40, 120);
    // The value label stands left of the slider with a gap of 4, so it starts at 36.
    EXPECT_EQ(c.CapLeft, 80 - 40 - 4);
    make(QvSCCont::ValueBox, 0);
    EXPECT_EQ(c.LabP.pixel(20, 7), 0xFF000000u);
    // No value from 0 to 127 equals -999, so the first ImageX after the set-up finds a difference
    // and paints, even for 0.
    EXPECT_EQ(c.nValue, -999);
}

TEST_F(QvSCContTest, PressesAreTakenOnlyOnTheActivePart)
{
    // The edges are not alike. The knob band includes both ends, 10 and 60, and the LED includes
    // column 70 and row 16, while the top and left edges of a value box are outside it. A
    // contextual press is refused even in the middle of the knob.
    const struct {
        const char* name;
        int kind, align, knobPref, x, y;
        bool contextual, taken;
    } cases[] = {
        {"knob band left end", QvSCCont::Knob, 1, 1, 10, 30, false, true},
        {"knob band right end", QvSCCont::Knob, 1, 1, 60, 30, false, true},
        {"knob one right of the band", QvSCCont::Knob, 1, 1, 61, 30, false, false},
        {"knob one left of the band", QvSCCont::Knob, 1, 1, 9, 30, false, false},
        {"knob on its value label", QvSCCont::Knob, 1, 1, 30, 70, false, true},
        {"knob, vertical handling", QvSCCont::Knob, 1, 0, 30, 30, false, true},
        {"knob, unknown handling", QvSCCont::Knob, 1, 5, 30, 30, false, false},
        {"knob, contextual click", QvSCCont::Knob, 1, 1, 30, 30, true, false},
        {"LED on it", QvSCCont::LED, 1, 1, 51, 4, false, true},
        {"LED far corner", QvSCCont::LED, 1, 1, 70, 16, false, true},
        {"LED below it", QvSCCont::LED, 1, 1, 60, 17, false, false},
        {"value box align 0, below its top", QvSCCont::ValueBox, 0, 1, 20, 14, false, true},
        {"value box align 0, on its top", QvSCCont::ValueBox, 0, 1, 20, 13, false, false},
        {"value box align 0, right of it", QvSCCont::ValueBox, 0, 1, 41, 20, false, false},
        {"value box align 1, on its left edge", QvSCCont::ValueBox, 1, 1, 30, 5, false, false},
        {"value box align 1, inside", QvSCCont::ValueBox, 1, 1, 31, 5, false, true},
        {"vertical slider above it", QvSCCont::VerticalSlider, 0, 1, 30, 13, false, false},
        {"vertical slider on it", QvSCCont::VerticalSlider, 0, 1, 30, 40, false, true},
        {"picture button", QvSCCont::PictureButton, 0, 1, 5, 5, false, true},
        {"no kind", 0, 0, 1, 5, 5, false, false},
    };
    for (const auto& k : cases) {
        make(k.kind, k.align, 70, 160);
        // Set by hand, as make was given no slider size. The zone then covers rows 14 to 142 of
        // the control.
        c.SliderZone = 128;
        Win_Manage_Module::Pref_Control[2] = k.knobPref;
        if (k.kind == QvSCCont::Knob)
            ASSERT_EQ(c.KnLeft, 10);
        EXPECT_EQ(c.EH_MouseDown(k.x, k.y, k.contextual), k.taken) << k.name;
    }
    // A press only prepares a drag; it sends nothing by itself, whatever the kind.
    EXPECT_TRUE(sent().isEmpty());
}

// At either end of the range, the circular knob accepts only angles in its own half. From 127 the
// angles for 4 and 63 are ignored and 83 is taken; from 0, 122 is ignored and 43 is taken. Without
// this rule a small move across the gap at the bottom would throw the value from one end to the
// other.
TEST_F(QvSCContTest, CircularKnobTracksTheAngleButNeverJumpsTheDeadZone)
{
    makeKnob();
    Win_Manage_Module::Pref_Control[2] = 1;
    c.mValue = 127;
    // Painting brings nValue level with mValue, as a host does after each drag.
    c.ImageX();
    ASSERT_TRUE(c.EH_MouseDown(30, 30));
    c.EH_MouseDrag(0, 70); // 4: across the dead zone from the top end
    c.EH_MouseDrag(35, 0); // 63: still below 63.5
    EXPECT_EQ(c.mValue, 127);
    EXPECT_TRUE(sent().isEmpty());

    c.EH_MouseDrag(70, 0); // 83: tracking again
    c.ImageX();
    c.EH_MouseDrag(0, 0); // 43
    c.ImageX();
    c.EH_MouseDrag(35, 35); // the centre: no angle, nothing happens
    EXPECT_EQ(c.mValue, 43);
    EXPECT_EQ(sent(), (QList<QByteArray>{cc(0xB2, 74, 83), cc(0xB2, 74, 43)}));

    backend.clearSent();
    c.mValue = 0;
    c.ImageX();
    c.EH_MouseDrag(70, 70); // 122 from the bottom end: blocked
    // Straight below gives 0, which is already the value, so the drag sends no message.
    c.EH_MouseDrag(35, 70); // 0 again: unchanged, nothing sent
    EXPECT_EQ(c.mValue, 0);
    c.EH_MouseDrag(0, 0);
    EXPECT_EQ(sent(), QList<QByteArray>{cc(0xB2, 74, 43)});
}

// The value label lies in the bottom rows, from 63 on. A press there is taken, so the host goes on
// forwarding drags, but neither handling may turn the knob. The two drag points would give 83 and
// 43 on a circular knob.
TEST_F(QvSCContTest, KnobPressedOnItsValueLabelDoesNotTurn)
{
    makeKnob();
    for (int pref : {0, 1}) {
        Win_Manage_Module::Pref_Control[2] = pref;
        c.mValue = 50;
        c.ImageX();
        ASSERT_TRUE(c.EH_MouseDown(30, 64));
        c.EH_MouseDrag(70, 0);
        c.EH_MouseDrag(0, 0);
        EXPECT_EQ(c.mValue, 50) << pref;
    }
    EXPECT_TRUE(sent().isEmpty());
}

// The travel is measured from the press point and added to the value held at the press: 50 + 10 -
// 3 = 57. Far drags are limited to the range: 240 pixels up would give 290 and stops at 127, 360
// down stops at 0.
TEST_F(QvSCContTest, VerticalKnobMovesOneStepPerPixelUpAndRight)
{
    makeKnob();
    Win_Manage_Module::Pref_Control[2] = 0;
    c.mValue = 50;
    c.ImageX();
    ASSERT_TRUE(c.EH_MouseDown(30, 40));
    c.EH_MouseDrag(27, 30); // 10 up, 3 left
    EXPECT_EQ(c.mValue, 57);
    c.EH_MouseDrag(27, 30); // the same value again: nothing more sent
    c.EH_MouseDrag(30, -200);
    EXPECT_EQ(c.mValue, 127);
    c.EH_MouseDrag(30, 400);
    EXPECT_EQ(c.mValue, 0);
    EXPECT_EQ(sent(), (QList<QByteArray>{cc(0xB2, 74, 57), cc(0xB2, 74, 127), cc(0xB2, 74, 0)}));
}

// Steps and puts past the range are dropped whole, not limited as drags are: 125 + 5 leaves 125
// and sends nothing. A put of the value already held is sent again. Toggling turns any non-zero
// value to 0, and 0 to 127.
TEST_F(QvSCContTest, ValuesOutOfRangeAreDroppedAndEveryChangeIsSent)
{
    makeKnob();
    const struct {
        const char* name;
        int start;
        std::function<void(QvSCCont&)> act;
        int result;
        QList<QByteArray> wire;
    } cases[] = {
        {"step 5 at 125", 125, [](QvSCCont& k) { k.Increment(5); }, 125, {}},
        {"step -1 at 0", 0, [](QvSCCont& k) { k.Increment(-1); }, 0, {}},
        {"step 0", 10, [](QvSCCont& k) { k.Increment(0); }, 10, {}},
        {"step 2 at 125", 125, [](QvSCCont& k) { k.Increment(2); }, 127, {cc(0xB2, 74, 127)}},
        {"put 128", 5, [](QvSCCont& k) { k.PutValue(0, 0, 128); }, 5, {}},
        {"put -1", 5, [](QvSCCont& k) { k.PutValue(0, 0, -1); }, 5, {}},
        {"put 0", 5, [](QvSCCont& k) { k.PutValue(9, 9, 0); }, 0, {cc(0xB2, 74, 0)}},
        {"put the same value", 5, [](QvSCCont& k) { k.PutValue(0, 0, 5); }, 5, {cc(0xB2, 74, 5)}},
        {"toggle at 1", 1, [](QvSCCont& k) { k.ToggleValue(); }, 0, {cc(0xB2, 74, 0)}},
        {"toggle at 0", 0, [](QvSCCont& k) { k.ToggleValue(); }, 127, {cc(0xB2, 74, 127)}},
    };
    for (const auto& k : cases) {
        backend.clearSent();
        // Written straight to the field, so preparing a case sends nothing and the list holds just
        // what the action sent.
        c.mValue = k.start;
        k.act(c);
        EXPECT_EQ(c.mValue, k.result) << k.name;
        EXPECT_EQ(sent(), k.wire) << k.name;
    }
    // The channel and controller are read at each send.
    backend.clearSent();
    c.CC_CH = 15;
    c.CC_NO = 1;
    c.PutValue(0, 0, 64);
    // Channel 15 gives the status byte 0xB0 + 15 = 0xBF.
    EXPECT_EQ(sent(), QList<QByteArray>{cc(0xBF, 1, 64)});
}

// The arrows arrive as the characters 28 to 31: 28 and 31 step down, 29 and 30 step up, and
// ACT_READY must be set for that. The handler returns true for every key tried, armed or not, and
// also for an empty string, which has no first character to look at.
TEST_F(QvSCContTest, KeysAreAllConsumedAndArrowsStepOnlyWhileArmed)
{
    makeKnob();
    const struct {
        QString key;
        bool armed;
        int result;
    } cases[] = {
        {QString(QChar(28)), true, 49}, {QString(QChar(31)), true, 49}, {QString(QChar(29)), true, 51},
        {QString(QChar(30)), true, 51}, {QString(QChar(30)), false, 50}, {QString(QChar(28)), false, 50},
        {QString(QChar(13)), true, 50}, {QString(QChar(3)), true, 50},  {QStringLiteral("a"), true, 50},
        {QString(), true, 50},
    };
    for (const auto& k : cases) {
        c.mValue = 50;
        New_ProgramModule::ACT_READY = k.armed;
        EXPECT_TRUE(c.EH_KeyDown(k.key)) << int(k.key.isEmpty() ? -1 : k.key.at(0).unicode());
        EXPECT_EQ(c.mValue, k.result) << int(k.key.isEmpty() ? -1 : k.key.at(0).unicode()) << " armed " << k.armed;
    }
}

// The preference gives the step together with its sign, and the wheel's direction is applied to
// it, so with -1 a positive delta lowers the value. A delta of 0 sends nothing, which is why four
// calls leave three messages.
TEST_F(QvSCContTest, WheelStepsByThePreferenceAndIsNeverConsumed)
{
    makeKnob();
    c.mValue = 50;
    Win_Manage_Module::Pref_Control[0] = -1;
    EXPECT_FALSE(c.EH_MouseWheel(120));
    EXPECT_EQ(c.mValue, 49);
    EXPECT_FALSE(c.EH_MouseWheel(-120));
    EXPECT_EQ(c.mValue, 50);
    EXPECT_FALSE(c.EH_MouseWheel(0));
    Win_Manage_Module::Pref_Control[0] = 1;
    EXPECT_FALSE(c.EH_MouseWheel(120));
    EXPECT_EQ(c.mValue, 51);
    EXPECT_EQ(sent(), (QList<QByteArray>{cc(0xB2, 74, 49), cc(0xB2, 74, 50), cc(0xB2, 74, 51)}));
}

// Cur_X and Cur_Y hold the press point until the pointer first leaves it. They then become 10000,
// a place the pointer does not reach, so a drag that returns to the press point is not mistaken
// for one that has not begun. Movement counts sideways from the value at the press: 5 to the right
// gives 25, and the 5 down are ignored.
TEST_F(QvSCContTest, ValueBoxWaitsForTheFirstMoveThenTracksSideways)
{
    make(QvSCCont::ValueBox, 0);
    c.mValue = 20;
    c.ImageX();
    ASSERT_TRUE(c.EH_MouseDown(10, 20));
    c.EH_MouseDrag(10, 20); // not moved yet
    EXPECT_EQ(c.Cur_X, 10);
    EXPECT_TRUE(sent().isEmpty());
    c.EH_MouseDrag(15, 25);
    EXPECT_EQ(c.Cur_X, 10000);
    EXPECT_EQ(c.Cur_Y, 10000);
    EXPECT_EQ(c.mValue, 25);
    c.ImageX();
    c.EH_MouseDrag(10, 20); // back at the press position: still tracking
    EXPECT_EQ(c.mValue, 20);
    c.EH_MouseDrag(-500, 20);
    EXPECT_EQ(c.mValue, 0);
    EXPECT_EQ(sent(), (QList<QByteArray>{cc(0xB2, 74, 25), cc(0xB2, 74, 20), cc(0xB2, 74, 0)}));
}

TEST_F(QvSCContTest, SlidersMapTheirTravelBetweenTheEndCaps)
{
    // Vertical: 127 at 20.5 below KnTop, 0 at 20.5 above the track's end.
    make(QvSCCont::VerticalSlider, 0, 70, 160);
    c.SliderZone = 128;
    // Positions are counted from KnTop. With a zone of 128 the travel runs from 20.5 to 107.5, and
    // positions beyond either end are limited.
    EXPECT_EQ(c.GetValueV(20), 127);
    EXPECT_EQ(c.GetValueV(-50), 127);
    EXPECT_EQ(c.GetValueV(108), 0);
    EXPECT_EQ(c.GetValueV(500), 0);
    EXPECT_NEAR(c.GetValueV(64), 64, 1);
    // SliderPosV and GetValueV must stay inverse to each other, or the thumb would be drawn away
    // from the pointer. The 127 values share 87 pixels, about 1.5 values each, so rounding to a
    // pixel can cost one value.
    for (int v = 0; v <= 127; ++v)
        EXPECT_NEAR(c.GetValueV(int(std::lround(c.SliderPosV(v)))), v, 1) << v;

    ASSERT_TRUE(c.EH_MouseDown(30, 14 + 64));
    c.EH_MouseDrag(30, 14 + 20);
    EXPECT_EQ(c.mValue, 127);
    // A press on the value label at the bottom does not drag.
    ASSERT_TRUE(c.EH_MouseDown(30, 150));
    // The same drag would give 0 if the press had been on the track.
    c.EH_MouseDrag(30, 14 + 108);
    EXPECT_EQ(c.mValue, 127);

    // Horizontal: 0 at 20.5 right of KnLeft; a press on the value label arms nothing.
    make(QvSCCont::HorizontalSlider, 0, 200, 80, 40, 120);
    c.SliderZone = 120;
    EXPECT_EQ(c.GetValueH(20), 0);
    EXPECT_EQ(c.GetValueH(100), 127);
    // Column 41, on the value label. The press is taken, yet the drag after it leaves the value at
    // 0.
    ASSERT_TRUE(c.EH_MouseDown(c.CapLeft + 5, 20));
    c.EH_MouseDrag(c.KnLeft + 100, 20);
    EXPECT_EQ(c.mValue, 0);
    ASSERT_TRUE(c.EH_MouseDown(c.KnLeft + 30, 20));
    EXPECT_EQ(c.DownB, 1);
    c.EH_MouseDrag(c.KnLeft + 100, 20);
    EXPECT_EQ(c.mValue, 127);
    // Column 79 lies in the gap between the value label and the slider, and unlike the label it
    // takes no press.
    EXPECT_FALSE(c.EH_MouseDown(c.KnLeft - 1, 20));
}

// The painted centre must be the position that GetValueV reads back. The sampled column shows
// column 1 of the thumb where the thumb is, and the slider's ground elsewhere.
TEST_F(QvSCContTest, SliderThumbIsPaintedWhereTheDragMapsTheValue)
{
    make(QvSCCont::VerticalSlider, 0, 70, 160);
    c.SliderZone = 128;
    const QRgb ground = c.SliderColor.rgba();
    const QPixmap& thumb = Pictures::slidVPX();
    const int x = c.KnLeft + 2; // left of the track pieces, inside the thumb
    for (int v : {127, 0, 64}) {
        c.mValue = v;
        c.ImageX();
        const int centre = c.KnTop + int(c.SliderPosV(v));
        EXPECT_EQ(c.ImageQ.pixel(x, centre), blendedOver(ground, thumb, 1, thumb.height() / 2)) << v;
        // A row well clear of the thumb: 64 for the two ends, but 30 for the value 64, whose thumb
        // sits in the middle. Finding plain ground there also shows that the previous thumb was
        // wiped.
        const int away = v == 64 ? c.KnTop + 30 : c.KnTop + 64;
        EXPECT_EQ(c.ImageQ.pixel(x, away), ground) << v;
    }
}

// A red pixel set by hand tells whether a paint took place: it survives when ImageX finds mValue
// equal to nValue and is covered when they differ. SetValue(-1) stores the value but neither
// paints nor touches nValue.
TEST_F(QvSCContTest, ImageXPaintsOnlyWhenTheValueChanged)
{
    makeKnob(10, 1);
    // The first picture after the channel set-up paints even at 0.
    c.ImageQ.setPixel(0, 70, 0xFFFF0000);
    const QImage& picture = c.ImageX();
    // ImageX returns the control's own picture, not a copy, so later painting shows through the
    // same reference.
    EXPECT_EQ(&picture, &c.ImageQ);
    EXPECT_EQ(c.ImageQ.pixel(0, 70), kEdit);
    EXPECT_EQ(c.nValue, 0);

    c.ImageQ.setPixel(0, 70, 0xFFFF0000);
    c.ImageX();
    EXPECT_EQ(c.ImageQ.pixel(0, 70), 0xFFFF0000u);

    c.SetValue(-1);
    EXPECT_EQ(c.mValue, -1);
    EXPECT_EQ(c.nValue, 0);
    EXPECT_EQ(c.ImageQ.pixel(0, 70), 0xFFFF0000u);

    c.mValue = 5;
    c.ImageX();
    EXPECT_EQ(c.ImageQ.pixel(0, 70), kEdit);
    EXPECT_EQ(c.nValue, 5);
    EXPECT_TRUE(sent().isEmpty()); // painting sends nothing
}

TEST_F(QvSCContTest, KnobPictureHasItsCaptionAndValueBands)
{
    // Editor-colour background: the bands are filled even with no background.
    makeKnob(10, 0);
    c.SetCaption(QStringLiteral("CC74"));
    c.mValue = 127;
    c.ImageX();
    // The corners of the two bands: rows 0 to 9 for the caption and 63 to 78 for the value.
    for (const QPoint& p : {QPoint(0, 0), QPoint(69, 9), QPoint(0, 63), QPoint(69, 78)})
        EXPECT_EQ(c.ImageQ.pixel(p), kEdit) << p.x() << "," << p.y();
    EXPECT_EQ(qAlpha(c.ImageQ.pixel(0, 40)), 0); // style 0 leaves the rest unpainted
    // The ground has a green part of 0x16, far under the limit of 0xA0, so only the light text can
    // pass. The knob's own rows lie between the two ranges searched.
    auto hasLightText = [&](int top, int bottom) {
        for (int y = top; y <= bottom; ++y)
            for (int x = 0; x < c.width; ++x)
                if (qGreen(c.ImageQ.pixel(x, y)) > 0xA0)
                    return true;
        return false;
    };
    EXPECT_TRUE(hasLightText(0, 9));   // the caption
    EXPECT_TRUE(hasLightText(63, 75)); // the value
    EXPECT_FALSE(hasLightText(76, 78));

    // Brushed metal continues the host's texture from the control's column.
    makeKnob(300, 2);
    // The control starts at column 300 of its host, so its column 0 must show column 300 of the
    // metal, or a seam would appear at its edge. Row 77 belongs to the value band, which shows the
    // metal too under this style.
    c.ImageX();
    const QImage metal = Pictures::BlackBrushedAluminum().toImage();
    for (const QPoint& p : {QPoint(0, 11), QPoint(69, 40), QPoint(0, 77)})
        EXPECT_EQ(c.ImageQ.pixel(p), metal.pixel(300 + p.x(), p.y())) << p.x() << "," << p.y();
}

TEST_F(QvSCContTest, LedShowsItsOnOrOffPicture)
{
    make(QvSCCont::LED, 1);
    // 1 counts as on just like 127. With 0 between them the value changes every time, so each
    // round really paints.
    for (int v : {127, 0, 1}) {
        c.mValue = v;
        c.ImageX();
        const QPixmap& led = v ? Pictures::iLed_Round_White_ON() : Pictures::iLed_Round_White_OFF();
        for (const QPoint& p : {QPoint(0, 0), QPoint(9, 6), QPoint(18, 11)})
            EXPECT_EQ(c.ImageQ.pixel(c.KnLeft + p.x(), c.KnTop + p.y()), blendedOver(kEdit, led, p.x(), p.y())) << v;
    }
}

// SliderType 1 shows the LED column. Segment i is lit from the value 12 * i and drawn at row 116 -
// 11 * i, so 127 lights all eleven, up to row 6, and 11 lights only the lowest.
TEST_F(QvSCContTest, LedColumnLightsOneSegmentPerTwelveValues)
{
    make(QvSCCont::VerticalSlider, 0, 70, 160);
    c.SliderZone = 128;
    c.SliderType = 1;
    const QPixmap& on = Pictures::led_indic_on();
    const QPixmap& column = Pictures::led_indicator();
    c.mValue = 127;
    c.ImageX();
    // One column into the column picture, which is where a segment's left edge goes.
    const int x = c.KnLeft + 25;
    // A lit segment's corner over the column at the same place.
    auto lit = [&](int y) { return blendedOver(blendedOver(kEdit, column, 1, y), on, 0, 0); };
    for (int i = 0; i <= 10; ++i)
        EXPECT_EQ(c.ImageQ.pixel(x, c.KnTop + 116 - 11 * i), lit(116 - 11 * i)) << i;
    EXPECT_EQ(c.KnTop + 116 - 11 * 10, c.KnTop + 6);

    // At 11 only the bottom segment is lit; the column's own picture shows above.
    make(QvSCCont::VerticalSlider, 0, 70, 160);
    c.SliderZone = 128;
    c.SliderType = 1;
    c.mValue = 11;
    c.ImageX();
    EXPECT_EQ(c.ImageQ.pixel(x, c.KnTop + 116), lit(116));
    EXPECT_EQ(c.ImageQ.pixel(x, c.KnTop + 105), blendedOver(kEdit, column, 1, 105));
}

// With speech off the last spoken text must stay as it was. A knob speaks its value; an LED with a
// help tag speaks the tag followed by ON or OFF.
TEST_F(QvSCContTest, FocusSpeaksTheValueAndDrawsTheFrame)
{
    RecordingVoice voice;
    makeKnob();
    c.ImageX();
    Speech_Module::SpeechON = false;
    Speech_Module::SpeakText = QStringLiteral("before");
    c.mValue = 64;
    c.EH_GotFocus(0, 0);
    EXPECT_EQ(Speech_Module::SpeakText, QStringLiteral("before"));

    Speech_Module::SpeechON = true;
    Speech_Module::Texttospeech.clear();
    c.EH_GotFocus(0, 0);
    EXPECT_EQ(Speech_Module::SpeakText, QStringLiteral("64"));
    // The recorded words are read only after everything queued has been said.
    ASSERT_TRUE(SpokenFeedback::waitUntilAllSaid());
    EXPECT_EQ(voice.said, QStringList{QStringLiteral("64")});

    // The frame: width - 1 wide and Height - 1 high from the corner.
    for (const QPoint& p : {QPoint(0, 0), QPoint(68, 0), QPoint(68, 78), QPoint(0, 78), QPoint(0, 40), QPoint(68, 40)})
        EXPECT_EQ(c.ImageQ.pixel(p), kCyan) << p.x() << "," << p.y();
    // A control of 70 x 80 gets its frame on columns 0 to 68 and rows 0 to 78, so the last column
    // and row stay outside it, and so does the inside.
    EXPECT_NE(c.ImageQ.pixel(69, 40), kCyan);
    EXPECT_NE(c.ImageQ.pixel(30, 79), kCyan);
    EXPECT_NE(c.ImageQ.pixel(30, 40), kCyan);
    // Losing the focus leaves it until later painting covers it.
    c.EH_LostFocus(0, 0);
    EXPECT_EQ(c.ImageQ.pixel(0, 40), kCyan);

    make(QvSCCont::LED, 1);
    c.HelpTag = QStringLiteral("Sustain");
    c.mValue = 127;
    c.EH_GotFocus(0, 0);
    EXPECT_EQ(Speech_Module::SpeakText, QStringLiteral("Sustain ON"));
    c.mValue = 0;
    c.EH_GotFocus(0, 0);
    EXPECT_EQ(Speech_Module::SpeakText, QStringLiteral("Sustain OFF"));
    // voice is local to this test, so nothing may still be speaking when it goes out of scope.
    EXPECT_TRUE(SpokenFeedback::waitUntilAllSaid());
    Speech_Module::SpeechON = false;
}

// The bevel is dark along the top and left and lighter along the bottom and right, which makes the
// label look sunken. The four corner pixels are transparent, and the edge colour continues one
// pixel inside two of them to round the shape.
TEST_F(QvSCContTest, BevelAndShadowPictures)
{
    c.DrawBevel(40, 14);
    ASSERT_EQ(c.LabP.size(), QSize(40, 14));
    for (const QPoint& p : {QPoint(0, 0), QPoint(39, 0), QPoint(39, 13), QPoint(0, 13)})
        EXPECT_EQ(qAlpha(c.LabP.pixel(p)), 0) << p.x() << "," << p.y();
    EXPECT_EQ(c.LabP.pixel(10, 0), 0xFF463E40u);
    EXPECT_EQ(c.LabP.pixel(0, 7), 0xFF463E40u);
    EXPECT_EQ(c.LabP.pixel(1, 1), 0xFF463E40u);
    EXPECT_EQ(c.LabP.pixel(10, 13), 0xFF76676Bu);
    EXPECT_EQ(c.LabP.pixel(39, 7), 0xFF76676Bu);
    EXPECT_EQ(c.LabP.pixel(38, 12), 0xFF76676Bu);
    // The ramp: lightest at row 10, darker each way.
    EXPECT_EQ(qRed(c.LabP.pixel(10, 10)), 35);
    EXPECT_EQ(qRed(c.LabP.pixel(10, 1)), 8);
    EXPECT_EQ(qRed(c.LabP.pixel(10, 12)), 26);

    // A bevelled knob shows it under the value.
    c = QvSCCont();
    c.InitBounds(0, 0, 70, 80, false, 1);
    c.InitParams(0, 1);
    c.InitApear(QvSCCont::Knob, 40, 1, true, true, 0);
    c.ImageX();
    // A label of 40 centred in 70 starts at column 15, and its top row is row 63 of the control.
    EXPECT_EQ(c.ImageQ.pixel(15 + 10, 63), 0xFF463E40u);

    // The body's alpha is 255 - 100 = 155. The last three rows fade by 50 each, to 105, 55 and 5.
    const QImage shadow = QvSCCont::AddShadow(10, 20, 100, 3, 50);
    ASSERT_EQ(shadow.size(), QSize(10, 20));
    EXPECT_EQ(qAlpha(shadow.pixel(5, 0)), 155);
    EXPECT_EQ(qAlpha(shadow.pixel(5, 16)), 155);
    // Bands of two rows, each 50 lighter, the second row overlapped by the next band.
    EXPECT_EQ(qAlpha(shadow.pixel(5, 17)), 105);
    EXPECT_EQ(qAlpha(shadow.pixel(5, 18)), 55);
    EXPECT_EQ(qAlpha(shadow.pixel(5, 19)), 5);
    EXPECT_EQ(qRed(shadow.pixel(5, 10)), 0);
}

TEST_F(QvSCContTest, ValueChangingReachesTheProgramCommonTable)
{
    // This test works on the shared program tables, so it sets them aside and puts them back at
    // the end. It uses only EXPECT checks, because a failed ASSERT would return early and skip
    // that.
    const auto savedTable = New_ProgramModule::PRG_COM;
    const auto savedControls = New_ProgramModule::QVSCOM;
    auto& slot = Program_Banks_Module::NQ4EDIT[3];
    std::unique_ptr<NQ4ProgClass> savedProgram = std::move(slot);
    slot = std::make_unique<NQ4ProgClass>();
    New_ProgramModule::Initialize_QVSCOM();
    makeKnob();
    // The drawn control's change takes the program-common change road: the
    // value store and the channel's edited program hold it, and it goes out
    // as a program parameter message on the channel.
    c.CEXE_ValueChanging(3, 7, 8, 100);
    EXPECT_EQ(New_ProgramModule::PRG_COM[3][8], 100);
    EXPECT_EQ(slot->CMN_E[8], 100);
    // Unknown channels and ids change nothing.
    const auto before = New_ProgramModule::PRG_COM;
    // One step outside each limit. The value 5 differs from the stored 100, so a stray write would
    // show.
    New_ProgramModule::PCMN_ValueChanged(16, 8, 5);
    New_ProgramModule::PCMN_ValueChanged(-1, 8, 5);
    New_ProgramModule::PCMN_ValueChanged(3, 501, 5);
    New_ProgramModule::PCMN_ValueChanged(3, -1, 5);
    EXPECT_EQ(New_ProgramModule::PRG_COM, before);
    EXPECT_EQ(slot->CMN_E[8], 100);
    QStringList hex;
    // Read after the refused calls, so the single sequence below also shows that they sent
    // nothing. The value is split into 7-bit parts: 100 + 8192 is 64 * 128 + 100, which gives 40
    // and 64 in hex.
    for (const QByteArray& m : sent())
        hex << QString::fromLatin1(m.toHex(' '));
    // Page 1, parameter 2 of segment 0, 100 + 8192 in 118 and 119.
    EXPECT_EQ(hex.join(QStringLiteral(" / ")).toStdString(),
              "b3 6e 01 / b3 6f 00 / b3 70 00 / b3 71 00 / b3 72 02 / b3 76 40 / b3 77 64");
    slot = std::move(savedProgram);
    New_ProgramModule::PRG_COM = savedTable;
    New_ProgramModule::QVSCOM = savedControls;
}

// A host as the panels are: it draws the control's picture and forwards its
// presses and drags relative to the control.
class Host : public QWidget {
public:
    // Keeps a reference, so the control must outlive the host.
    explicit Host(QvSCCont& control) : c(control) { resize(200, 120); }
    QvSCCont& c;
    bool taken = false;

protected:
    void mousePressEvent(QMouseEvent* e) override
    {
        // The control expects positions relative to its own corner, so its place in the host is
        // subtracted. The answer is kept, as it decides whether later moves are forwarded.
        taken = c.EH_MouseDown(e->pos().x() - c.Left, e->pos().y() - c.Top, QvSCCont::IsContextClick(*e));
    }
    void mouseMoveEvent(QMouseEvent* e) override
    {
        if (!taken)
            return;
        c.EH_MouseDrag(e->pos().x() - c.Left, e->pos().y() - c.Top);
        // A drag changes the value without painting, so the host asks for the new picture itself.
        c.ImageX();
    }
};

TEST_F(QvSCContTest, HostForwardsPlainAndContextualPresses)
{
    makeKnob(40);
    // makeKnob places the control at the top edge. Moving it down makes a host that forgets to
    // subtract Top fail.
    c.Top = 20;
    Win_Manage_Module::Pref_Control[2] = 0;
    c.mValue = 50;
    c.ImageX();
    Host host(c);
    ASSERT_TRUE(showExposed(host));

    QTest::mousePress(&host, Qt::RightButton, Qt::NoModifier, QPoint(40 + 30, 20 + 30));
    EXPECT_FALSE(host.taken);
    // Released so that the left press below starts with no other button held.
    QTest::mouseRelease(&host, Qt::RightButton, Qt::NoModifier, QPoint(40 + 30, 20 + 30));

    QTest::mousePress(&host, Qt::LeftButton, Qt::NoModifier, QPoint(40 + 30, 20 + 40));
    EXPECT_TRUE(host.taken);
    EXPECT_EQ(c.Cur_X, 30);
    EXPECT_EQ(c.Cur_Y, 40);
    // The move is sent straight to the host with the left button marked as held. It goes 2 right
    // and 5 up from the press point, so 50 becomes 57.
    QMouseEvent move(QEvent::MouseMove, QPointF(40 + 32, 20 + 35), QPointF(40 + 32, 20 + 35), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&host, &move);
    EXPECT_EQ(c.mValue, 57);
    EXPECT_EQ(c.nValue, 57);
    QTest::mouseRelease(&host, Qt::LeftButton, Qt::NoModifier, QPoint(40 + 32, 20 + 35));
    // A single message in all: neither the refused right press nor the left press sent anything.
    EXPECT_EQ(sent(), QList<QByteArray>{cc(0xB2, 74, 57)});
}

} // namespace
