/*
 * Drives the parameter control through its mouse, wheel, key and focus entry points and records
 * what comes out: handler calls to the family, pop-up requests and painting steps. Tests work in
 * control coordinates, which the fixture shifts to the control's place on the page before an event
 * is sent. Most tests press first, because the press decides what a later drag or release means.
 * Preferences, the armed control, speech text, handlers and painter are global, so the fixture
 * sets a known state before each test and resets it afterwards.
 */
#include "app/Speech_Module.h"
#include "controls/KnobAngle.h"
#include "controls/ParameterControlPainter.h"
#include "controls/QvSVirPRGCont.h"
#include "main/Win_Manage_Module.h"
#include "program/New_ProgramModule.h"
#include "controls/Cnt_POPView.h"
#include "support/StandInHooks.h"
#include "support/ParameterFamilies.h"

#include <gtest/gtest.h>

#include <QSize>
#include <QString>

#include <array>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

using Kind = QvSVirPRGCont::HandlerKind;

// Records the painting steps an edit asks for, with the pressed state they
// see, and answers the size of the value label.
class EditPainter : public ParameterControlPainter {
public:
    std::vector<std::string> calls;
    // The size that the control is told for its value label. It takes part in hit testing as well:
    // value boxes and drag boxes accept the pointer according to it.
    QSize label{40, 14};

    void InitBounds(QvSVirPRGCont&) override {}
    void DrawBevel(QvSVirPRGCont&, int, int) override {}
    void LabelSurface(QvSVirPRGCont&, int) override {}
    void BlackLabel(QvSVirPRGCont&) override {}
    void SetCaption(QvSVirPRGCont&) override {}
    QSize LabelSize(const QvSVirPRGCont&) const override { return label; }

    void OnSliderPress(QvSVirPRGCont& c) override { add("SliderPress", c); }
    void OnSliderRelease(QvSVirPRGCont& c) override { add("SliderRelease", c); }
    void OnLedReleasedOutside(QvSVirPRGCont& c) override { add("LedOutside", c); }
    void OnSwitchPress(QvSVirPRGCont& c) override { add("SwitchPress", c); }
    void OnSwitchReleasedOutside(QvSVirPRGCont& c) override { add("SwitchOutside", c); }
    void OnFocusIn(QvSVirPRGCont& c) override { add("FocusIn", c); }
    void OnFocusOut(QvSVirPRGCont& c) override { add("FocusOut", c); }

private:
    // Notes DownB at the moment of the call, which makes the order of painting and changing the
    // flag visible to the tests.
    void add(const char* name, const QvSVirPRGCont& c)
    {
        calls.push_back(std::string(name) + " DownB " + std::to_string(c.DownB));
    }
};

// One handler call (or pop-up) as the family owner sees it.
struct Call {
    // For handler calls the fields come from the action; for a pop-up, index holds the layer, id
    // the control's xIndex and value its mValue, with x and y left at 0.
    std::string what;
    int channel, index, id, value, x, y;
    // Compares all fields, so whole vectors of calls can be checked at once.
    bool operator==(const Call&) const = default;
};

// Lets a failed comparison print the calls in readable form.
std::ostream& operator<<(std::ostream& out, const Call& c)
{
    return out << "{" << c.what << " ch " << c.channel << " ix " << c.index << " id " << c.id << " v " << c.value
               << " x " << c.x << " y " << c.y << "}";
}

constexpr int Channel = 3;
constexpr int LayerNo = 2;
// Every control sits at (100, 200) on its page; events are given in control
// coordinates and shifted onto the page by the fixture.
constexpr int PageLeft = 100;
constexpr int PageTop = 200;

class ParameterControlInput : public ::testing::Test {
protected:
    EditPainter painter;
    std::vector<Call> calls;
    // Copied by the member initialiser, which runs before the constructor body changes the
    // preferences.
    std::array<int, 11> savedPrefs = Win_Manage_Module::Pref_Control;

    ParameterControlInput()
    {
        InstallParameterFamilies();
        QvSVirPRGCont::Painter = &painter;
        const std::pair<Kind, const char*> kinds[] = {{Kind::ValueChanged, "changed"},
                                                      {Kind::ShowMenu, "menu"},
                                                      {Kind::MouseUp, "up"},
                                                      {Kind::RightClick, "right"}};
        for (auto [kind, name] : kinds) {
            const std::string what = name;
            // The family number 709 must match the one that control() passes to InitParams,
            // otherwise no call reaches this list. The name is copied into each handler, since the
            // handlers outlive the loop.
            QvSVirPRGCont::setHandler(kind, 709, [this, what](QvSVirPRGCont&, const QvSVirPRGCont::ParameterAction& a) {
                calls.push_back({what, a.channel, a.index, a.id, a.value, a.x, a.y});
            });
        }
        // The pop-up is a hook of its own and not a handler kind; recording both in one list shows
        // their order and that one does not stand in for the other.
        setStandInHook(Cnt_POPView::Slot, this, &Cnt_POPView::Hooks::OpenAtMouse, [this](QvSVirPRGCont& c, int channel, int layer) {
            calls.push_back({"popup", channel, layer, c.xIndex, c.mValue, 0, 0});
        });
        // Known starting point: a wheel step of 1, and knob mode 0, in which a knob follows the
        // pointer's distance rather than its angle.
        Win_Manage_Module::Pref_Control[0] = 1;
        Win_Manage_Module::Pref_Control[2] = 0;
        Speech_Module::SpeechON = false;
        Speech_Module::SpeakText.clear();
        New_ProgramModule::QVSACT = nullptr;
        New_ProgramModule::ACT_READY = false;
    }

    ~ParameterControlInput() override
    {
        QvSVirPRGCont::Painter = nullptr;
        Cnt_POPView::Slot.clear();
        // The handlers refer to this fixture, so they are removed before its members are
        // destroyed.
        for (Kind kind : {Kind::ValueChanged, Kind::ShowMenu, Kind::MouseUp, Kind::RightClick})
            QvSVirPRGCont::setHandler(kind, 709, nullptr);
        Win_Manage_Module::Pref_Control = savedPrefs;
        New_ProgramModule::QVSACT = nullptr;
        New_ProgramModule::ACT_READY = false;
        Speech_Module::SpeechON = false;
        Speech_Module::SpeakText.clear();
    }

    // A layer parameter control (id 42) of the kind, laid out by its family.
    static QvSVirPRGCont control(int kind, int min, int max, int w, int h, int align = 0, int sliderSize = 0)
    {
        // Bounds, then parameters, then appearance: the last step lays out the parts from the
        // width and caption set before it. No family setter runs in these tests, so nValue changes
        // only where a test sets it.
        QvSVirPRGCont c;
        c.InitBounds(PageLeft, PageTop, w, h, true, 0);
        c.InitParams(42, QStringLiteral("Cutoff"), 709, min, max, -1, 5555, 0, 42, 0, 1111);
        c.InitApear(kind, 40, align, false, true, sliderSize);
        return c;
    }

    static bool down(QvSVirPRGCont& c, int x, int y, bool contextual = false)
    {
        return c.EH_MouseDown(Channel, LayerNo, x + PageLeft, y + PageTop, contextual);
    }
    static void drag(QvSVirPRGCont& c, int x, int y) { c.EH_MouseDrag(Channel, LayerNo, x + PageLeft, y + PageTop); }
    static void up(QvSVirPRGCont& c, int x, int y) { c.EH_MouseUp(Channel, LayerNo, x + PageLeft, y + PageTop); }

    static Call changed(int value) { return {"changed", Channel, LayerNo, 42, value, 0, 0}; }
    static Call popup(int value) { return {"popup", Channel, LayerNo, 42, value, 0, 0}; }
};

TEST_F(ParameterControlInput, AContextualClickOnAnyKindGoesToTheRightClickHandlerOnly)
{
    for (int kind : {0, 1, 2, 3, 4, 5, 11, 77, 100}) {
        // The last argument gives the horizontal slider its track length.
        QvSVirPRGCont c = control(kind, 0, 127, 70, 90, 0, 60);
        c.mValue = 64;
        calls.clear();
        painter.calls.clear();
        EXPECT_FALSE(down(c, 30, 30, true)) << kind;
        // The action carries the value 0 although the control holds 64, so a right-click handler
        // must read the current value from the control itself.
        EXPECT_EQ(calls, std::vector<Call>({{"right", Channel, LayerNo, 42, 0, 0, 0}})) << kind;
        EXPECT_TRUE(painter.calls.empty()) << kind;
        EXPECT_EQ(c.mValue, 64);
        EXPECT_EQ(c.DownB, 0);
    }
}

// Which presses each kind takes. Positions are in control coordinates.
TEST_F(ParameterControlInput, PressAcceptancePerKind)
{
    // Most rows sit in pairs on both sides of an edge, because the edges differ. The LED box and
    // the knob include their outermost pixels (a knob takes 10 and 60, not 61), while the
    // right-hand drag box label starts after its edge: 60 is refused and 61 taken.
    struct Row {
        const char* name;
        int kind, align, w, h, sliderSize, x, y;
        bool taken;
    };
    // LED 70 wide, Align 0: box at (35..54, 15..27). Knob 70 wide: KnLeft 10.
    // Horizontal slider 200 wide, track 120: KnLeft 80, CapLeft 36, label
    // 36 < x < 76. Vertical slider: KnTop 14. Drag box Align 0: KnLeft 0,
    // KnTop 13; Align 1, 100 wide: KnLeft 60, KnTop 0.
    const Row rows[] = {
        {"LED inside", 1, 0, 70, 40, 0, 35, 15, true},
        {"LED far corner", 1, 0, 70, 40, 0, 54, 27, true},
        {"LED left of box", 1, 0, 70, 40, 0, 34, 20, false},
        {"LED right of box", 1, 0, 70, 40, 0, 55, 20, false},
        {"LED below box", 1, 0, 70, 40, 0, 40, 28, false},
        {"knob left edge", 3, 0, 70, 90, 0, 10, 30, true},
        {"knob right edge", 3, 0, 70, 90, 0, 60, 30, true},
        {"knob beside", 3, 0, 70, 90, 0, 61, 30, false},
        {"hslider label", 2, 0, 200, 30, 120, 50, 2, true},
        {"hslider track", 2, 0, 200, 30, 120, 80, 13, true},
        {"hslider above track", 2, 0, 200, 30, 120, 100, 12, false},
        {"hslider gap", 2, 0, 200, 30, 120, 78, 20, false},
        {"vslider above", 4, 0, 40, 150, 0, 20, 13, false},
        {"vslider track", 4, 0, 40, 150, 0, 20, 14, true},
        {"vslider value box", 4, 0, 40, 150, 0, 20, 149, true},
        {"drawbar track", 77, 0, 40, 150, 0, 20, 60, true},
        {"drawbar above", 77, 0, 40, 150, 0, 20, 0, false},
        {"drag box under caption", 5, 0, 60, 30, 0, 40, 14, true},
        {"drag box on caption", 5, 0, 60, 30, 0, 40, 13, false},
        {"drag box past label", 5, 0, 60, 30, 0, 41, 20, false},
        {"drag box right label", 5, 1, 100, 14, 0, 61, 5, true},
        {"drag box right edge", 5, 1, 100, 14, 0, 60, 5, false},
        {"switch anywhere", 11, 0, 50, 30, 0, -5, -5, true},
        {"value box", 0, 0, 70, 40, 0, 10, 20, false},
        {"modulated effect", 100, 0, 70, 40, 0, 10, 20, false},
    };
    for (const Row& r : rows) {
        QvSVirPRGCont c = control(r.kind, 0, 127, r.w, r.h, r.align, r.sliderSize);
        EXPECT_EQ(down(c, r.x, r.y), r.taken) << r.name;
        // The press position is stored in control coordinates even when the press is refused.
        EXPECT_EQ(std::vector<int>({c.Cur_X, c.Cur_Y}), std::vector<int>({r.x, r.y})) << r.name;
    }
}

TEST_F(ParameterControlInput, AKnobIsTakenOnlyInAKnownKnobMode)
{
    // Modes 0 and 1 are the known ones; with another setting the knob refuses the press, so no
    // drag with undefined behaviour can begin.
    for (auto [mode, taken] : {std::pair{0, true}, {1, true}, {2, false}, {-1, false}}) {
        Win_Manage_Module::Pref_Control[2] = mode;
        QvSVirPRGCont c = control(3, 0, 127, 70, 90);
        c.mValue = 33;
        EXPECT_EQ(down(c, 30, 40), taken) << mode;
        // Mode 0 works relative to the press, so the press must store the value (33) and the
        // vertical position (40) from which drags are counted.
        if (mode == 0)
            EXPECT_EQ(std::vector<int>({c.BackValue, c.sValue}), std::vector<int>({33, 40}));
    }
}

TEST_F(ParameterControlInput, AValueBoxOpensTheMenuAtItsLabelsLowerLeftCorner)
{
    painter.label = QSize(40, 18);
    QvSVirPRGCont left = control(0, 0, 127, 70, 40, 0);
    left.mValue = 5;
    // The label starts below a caption row of 14 pixels, so 13 still belongs to the caption.
    EXPECT_FALSE(down(left, 12, 13)); // the caption row: nothing
    // The press opens the menu but is still answered with false, because a value box has nothing
    // to drag or release.
    EXPECT_FALSE(down(left, 12, 20));
    QvSVirPRGCont right = control(0, 0, 127, 100, 20, 1);
    right.mValue = 6;
    EXPECT_FALSE(down(right, 59, 5)); // left of the label: nothing
    EXPECT_FALSE(down(right, 70, 5));
    // The menu position is relative to the pointer. Under a caption the label's lower left corner
    // is (0, 14 + 18), which from (12, 20) is (-12, 12). On the right the label starts at 100 - 40
    // = 60 with no caption row, which from (70, 5) is (-10, 13).
    EXPECT_EQ(calls, std::vector<Call>({{"menu", Channel, LayerNo, 42, 5, -12, 18 + 14 - 20},
                                        {"menu", Channel, LayerNo, 42, 6, 100 - 40 - 70, 18 - 5}}));
}

TEST_F(ParameterControlInput, SlidersShowThePressedThumbFromTheNextPaintOnAndDropItOnRelease)
{
    QvSVirPRGCont h = control(2, 0, 127, 200, 30, 0, 120);
    ASSERT_TRUE(down(h, 90, 20));
    EXPECT_TRUE(h.DragON);
    EXPECT_EQ(h.DownB, 1);
    up(h, 90, 20);
    EXPECT_EQ(h.DownB, 0);

    QvSVirPRGCont v = control(4, 0, 127, 40, 150);
    ASSERT_TRUE(down(v, 20, 50));
    up(v, 20, 50);
    // The value box below the track is taken but shows no pressed thumb.
    ASSERT_TRUE(down(v, 20, 140));
    EXPECT_EQ(v.DownB, 0);

    QvSVirPRGCont d = control(77, 0, 127, 40, 150);
    ASSERT_TRUE(down(d, 20, 50));
    up(d, 20, 50);

    // The press paints before DownB is set; the release clears it first.
    EXPECT_EQ(painter.calls, std::vector<std::string>({"SliderPress DownB 0", "SliderRelease DownB 0",
                                                       "SliderPress DownB 0", "SliderRelease DownB 0",
                                                       "SliderPress DownB 0", "SliderRelease DownB 0"}));
    // A press and release on the track without a drag between them leaves the value alone.
    EXPECT_TRUE(calls.empty());
}

// Vertical mode: pixels per step by range, up or right raises the value.
TEST_F(ParameterControlInput, AVerticalModeKnobStepsByItsRangesDistance)
{
    // The pixels per step depend on Max: 15 below a Max of 15, then 2, and 1 from 60 on. Distances
    // right and up are added and the division drops the rest: 3 pixels up at 2 per step is one
    // step, and 4 right with 9 down is -5.
    struct Row {
        int min, max, start;
        int dx, dy;
        int expected;
    };
    const Row rows[] = {
        {-7, 7, 0, 0, -14, 0},     // 15 pixels per step: not yet
        {-7, 7, 0, 0, -15, 1},
        {-7, 7, 0, 0, 30, -2},
        {0, 50, 10, 0, -3, 11},    // 2 pixels per step
        {0, 50, 10, 5, 0, 12},     // right raises too
        {0, 127, 10, 0, -3, 13},   // 1 pixel per step
        {0, 127, 10, 4, 9, 5},
        {-60, 0, -30, 0, -29, -29}, // Max below 15: 15 pixels although the span is 60
        {0, 127, 120, 0, -50, 127}, // clamped
        {0, 127, 5, 0, 50, 0},
    };
    for (const Row& r : rows) {
        QvSVirPRGCont c = control(3, r.min, r.max, 70, 90);
        c.mValue = r.start;
        // The start value counts as shown, so a drag that ends on it must dispatch nothing.
        c.nValue = r.start;
        ASSERT_TRUE(down(c, 35, 30));
        calls.clear();
        drag(c, 35 + r.dx, 30 + r.dy);
        EXPECT_EQ(c.mValue, r.expected) << r.min << ".." << r.max << " " << r.dx << "," << r.dy;
        const std::vector<Call> expected =
            r.expected == r.start ? std::vector<Call>{} : std::vector<Call>{changed(r.expected)};
        EXPECT_EQ(calls, expected) << r.min << ".." << r.max << " " << r.dx << "," << r.dy;
    }
}

TEST_F(ParameterControlInput, RepeatedDragsToOnePlaceDispatchOnce)
{
    QvSVirPRGCont c = control(3, 0, 127, 70, 90);
    c.mValue = 50;
    ASSERT_TRUE(down(c, 35, 30));
    // Ten pixels up at one pixel per step takes 50 to 60.
    drag(c, 35, 20);
    // Dropped although nValue has not caught up yet; the third drag is dropped after it has. A
    // vertical-mode knob therefore does not rely on the family showing the value to avoid repeats.
    drag(c, 35, 20);
    c.nValue = 60; // the family setter showed it
    drag(c, 35, 20);
    EXPECT_EQ(calls, std::vector<Call>({changed(60)}));
}

TEST_F(ParameterControlInput, ACircularKnobFollowsTheAngleOfThePointer)
{
    Win_Manage_Module::Pref_Control[2] = 1;
    QvSVirPRGCont c = control(3, 0, 127, 70, 90);
    // The travel covers 290 degrees, starting 35 degrees past straight down. Left is 55 degrees
    // into it, and 127 * 55 / 290 = 24.08 is cut to 24; up is 145 degrees, 63.5 cut to 63; right
    // is 235 degrees, 102.9 cut to 102.
    EXPECT_EQ(c.GetValueK(0, 35), std::optional<int>(24));
    EXPECT_EQ(c.GetValueK(35, 0), std::optional<int>(63));
    EXPECT_EQ(c.GetValueK(70, 35), std::optional<int>(102));
    EXPECT_EQ(c.GetValueK(30, 69), std::optional<int>(0));   // dead zone, left of straight down
    EXPECT_EQ(c.GetValueK(35, 69), std::optional<int>(0));
    EXPECT_EQ(c.GetValueK(40, 69), std::optional<int>(127)); // dead zone, right of straight down
    EXPECT_EQ(c.GetValueK(35, 35), std::nullopt);

    // Min is added; the offset uses the span (Range).
    QvSVirPRGCont pan = control(3, -64, 63, 70, 90);
    pan.mValue = 0;
    pan.nValue = 0;
    ASSERT_TRUE(down(pan, 35, 30));
    drag(pan, 35, 0);
    drag(pan, 35, 35); // the centre has no angle: the knob stays
    EXPECT_EQ(calls, std::vector<Call>({changed(-1)}));
    EXPECT_EQ(pan.mValue, -1);
}

TEST_F(ParameterControlInput, ACircularKnobDoesNotJumpAcrossItsDeadZone)
{
    Win_Manage_Module::Pref_Control[2] = 1;
    // At either end of the range a target beyond the middle is dropped, because the pointer has
    // then slipped through the dead zone below the knob. From a value in between, the same target
    // is accepted: 64 may go straight to 127.
    struct Row {
        const char* name;
        int shown;
        int x, y;
        std::optional<int> dispatched;
    };
    const Row rows[] = {
        {"at Max into the lower half", 127, 30, 69, std::nullopt},
        {"at Max to the upper half", 127, 70, 35, 102},
        {"at Min into the upper half", 0, 40, 69, std::nullopt},
        {"at Min to the lower half", 0, 0, 35, 24},
        {"in between anywhere", 64, 40, 69, 127},
        {"onto the shown value", 24, 0, 35, std::nullopt},
    };
    for (const Row& r : rows) {
        QvSVirPRGCont c = control(3, 0, 127, 70, 90);
        c.mValue = r.shown;
        // With the value marked as shown, the last row can reach 24 by angle and still dispatch
        // nothing.
        c.nValue = r.shown;
        ASSERT_TRUE(down(c, 35, 30));
        calls.clear();
        drag(c, r.x, r.y);
        const std::vector<Call> expected =
            r.dispatched ? std::vector<Call>{changed(*r.dispatched)} : std::vector<Call>{};
        EXPECT_EQ(calls, expected) << r.name;
    }
}

TEST_F(ParameterControlInput, AKnobPressedOnItsValueBoxDoesNotTurnAndItsReleaseOpensThePopUp)
{
    for (int mode : {0, 1}) {
        Win_Manage_Module::Pref_Control[2] = mode;
        QvSVirPRGCont c = control(3, 0, 127, 70, 90);
        c.mValue = 10;
        calls.clear();
        // On this knob the value box begins at 64; 63 still belongs to the knob, as the last case
        // of this test uses.
        ASSERT_TRUE(down(c, 30, 64));
        drag(c, 0, 0);
        EXPECT_TRUE(calls.empty()) << mode;
        // Releases on each border of the box: the upper and lower limits 63 and 76 and the sides 0
        // and 70 are all outside.
        for (auto [x, y] : {std::pair{30, 63}, {30, 76}, {0, 70}, {70, 70}})
            up(c, x, y);
        EXPECT_TRUE(calls.empty()) << mode;
        // One press serves several releases: a release does not use up the pressed state, so both
        // positions inside the box open the pop-up.
        up(c, 30, 75);
        up(c, 1, 64);
        EXPECT_EQ(calls, std::vector<Call>({popup(10), popup(10)})) << mode;
    }
    // Pressed on the knob itself, a release over the value box opens nothing.
    QvSVirPRGCont c = control(3, 0, 127, 70, 90);
    calls.clear();
    ASSERT_TRUE(down(c, 30, 63));
    up(c, 30, 70);
    EXPECT_TRUE(calls.empty());
}

TEST_F(ParameterControlInput, SlidersDragAlongTheirTravel)
{
    // Vertical: Height 150, KnTop 14, SliderZone 120, 77 pixels of travel.
    QvSVirPRGCont v = control(4, 0, 127, 40, 150);
    // The zone is the height less 30 pixels. Of its 120 pixels 43 are not travel, which leaves 77.
    ASSERT_EQ(v.SliderZone, 120);
    ASSERT_TRUE(down(v, 20, 60));
    // No family setter runs here, so nValue stays unset and every drag
    // dispatches, even one that repeats the value.
    for (int y : {14 + 20, 14 + 60, 14 + 98, 14 + 99, 14 + 200, -50})
        drag(v, 20, y);
    // Drawbar 0..8 with the same travel.
    QvSVirPRGCont d = control(77, 0, 8, 40, 150);
    ASSERT_TRUE(down(d, 20, 60));
    // The pointer offset 60 is 39 pixels into the travel, and 39 * 8 / 77 = 4.05 is cut to 4, so
    // the drawbar reads 8 - 4 = 4.
    drag(d, 20, 14 + 60);
    // The single-precision Range (127 / 77) times the 77 pixels of travel
    // falls just short of 127, so the last pixel of travel gives 1 and Min
    // needs one more.
    EXPECT_EQ(calls, std::vector<Call>({changed(127), changed(63), changed(1), changed(0), changed(0),
                                        changed(127), changed(4)}));
    // GetValueV takes the offset from KnTop and does not limit its result: at 99 it is 127 -
    // int(78 * 127 / 77) = 127 - 128 = -1, which the drag above dispatches as 0.
    EXPECT_EQ(std::vector<int>({v.GetValueV(20), v.GetValueV(21), v.GetValueV(98), v.GetValueV(99)}),
              std::vector<int>({127, 127, 1, -1}));

    // Horizontal: track 120 pixels from KnLeft 80, Min at the left.
    calls.clear();
    QvSVirPRGCont h = control(2, 0, 127, 200, 30, 0, 120);
    ASSERT_TRUE(down(h, 100, 20));
    for (int x : {80 + 21, 80 + 60, 80 + 98, 80 + 200, 0})
        drag(h, x, 20);
    // The same steps run upward from Min here: offset 60 gives int(39 * 127 / 77) = 64, where the
    // vertical slider read 127 - 64 = 63. Offset 98 gives 126, one short of Max for the same
    // rounding reason.
    EXPECT_EQ(calls, std::vector<Call>({changed(0), changed(64), changed(126), changed(127), changed(0)}));
}

TEST_F(ParameterControlInput, ASliderPressedOnItsValueBoxDoesNotDragAndItsReleaseOpensThePopUp)
{
    QvSVirPRGCont h = control(2, 0, 127, 200, 30, 0, 120);
    h.mValue = 7;
    ASSERT_TRUE(down(h, 50, 10)); // on the value label
    // DragON stays false after a press on the label, and that is what keeps the following drag
    // from moving the value.
    EXPECT_FALSE(h.DragON);
    drag(h, 150, 20);
    EXPECT_TRUE(calls.empty());
    up(h, 50, 30); // below the control: no pop-up
    up(h, 76, 10); // past the label: no pop-up
    // The release is judged more loosely than the press: x 20 lies left of the label, where 36 is
    // its left limit, and still opens the pop-up.
    up(h, 20, 10);
    EXPECT_EQ(calls, std::vector<Call>({popup(7)}));

    calls.clear();
    ASSERT_TRUE(down(h, 100, 20)); // on the track: a release over the label opens nothing
    up(h, 50, 10);
    EXPECT_TRUE(calls.empty());

    for (int kind : {4, 77}) {
        QvSVirPRGCont v = control(kind, 0, 127, 40, 150);
        v.mValue = 9;
        calls.clear();
        // The bottom 14 pixels of a height of 150 begin at 136.
        ASSERT_TRUE(down(v, 20, 137)); // the bottom 14 pixels
        drag(v, 20, 40);
        EXPECT_TRUE(calls.empty()) << kind;
        // A release at y 150, the height itself, or at x 0 is outside the box; only the third one
        // counts.
        up(v, 20, 150);
        up(v, 0, 140);
        up(v, 20, 145);
        EXPECT_EQ(calls, std::vector<Call>({popup(9)})) << kind;
    }
}

// A track of 43 pixels or less has no travel: every position would read as
// one end of the range.
TEST_F(ParameterControlInput, ASliderWithoutTravelIgnoresDrags)
{
    QvSVirPRGCont v = control(4, 0, 127, 40, 73); // SliderZone 43
    v.mValue = 64;
    // The range 0 marks a slider without travel. The press is still accepted, and it is the drags
    // that are ignored.
    ASSERT_EQ(v.Range, 0.0f);
    ASSERT_TRUE(down(v, 20, 30));
    drag(v, 20, 14);
    drag(v, 20, 50);
    // The track of 40 starts at 120 - 40 = 80, so the drags below go to both of its ends.
    QvSVirPRGCont h = control(2, 0, 127, 120, 30, 0, 40);
    h.mValue = 64;
    ASSERT_TRUE(down(h, 100, 20));
    drag(h, 119, 20);
    drag(h, 80, 20);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(std::vector<int>({v.mValue, h.mValue}), std::vector<int>({64, 64}));
}

TEST_F(ParameterControlInput, ADragBoxFollowsThePointerOneValuePerPixel)
{
    QvSVirPRGCont c = control(5, 0, 100, 60, 30);
    c.mValue = 50;
    ASSERT_TRUE(down(c, 10, 20));
    drag(c, 10, 20); // not moved: nothing
    EXPECT_TRUE(calls.empty());
    // Only the horizontal distance counts: 3 right and 5 down gives 53. The value is measured from
    // the press point and not from the last position, so x 0 gives 50 - 10 = 40 and x 200 is
    // limited to 100.
    drag(c, 13, 25);
    drag(c, 0, 0);
    drag(c, 200, 20);
    drag(c, 10, 20); // back at the press point keeps tracking
    up(c, 10, 20);   // and the release is no click
    EXPECT_EQ(calls, std::vector<Call>({changed(53), changed(40), changed(100), changed(50),
                                        {"up", Channel, LayerNo, 42, 50, 0, 0}}));

    // Released where pressed without moving: the value pop-up.
    calls.clear();
    ASSERT_TRUE(down(c, 10, 20));
    // A click without movement opens the pop-up and makes no release call; a drag, even one that
    // returns to its start, does the reverse.
    up(c, 10, 20);
    EXPECT_EQ(calls, std::vector<Call>({popup(50)}));
}

TEST_F(ParameterControlInput, AnLedTogglesOnReleaseInsideItsBoxOnly)
{
    QvSVirPRGCont c = control(1, 0, 1, 70, 40); // box at (35..54, 15..27)
    ASSERT_TRUE(down(c, 40, 20));
    EXPECT_TRUE(calls.empty());
    // The release position alone decides: each release inside the inclusive box toggles, 0 to 1
    // and then 1 to 0, without a new press between them.
    up(c, 40, 20);
    up(c, 54, 27);
    up(c, 55, 20); // outside: repainted only
    EXPECT_EQ(calls, std::vector<Call>({changed(1), changed(0)}));
    EXPECT_EQ(painter.calls, std::vector<std::string>({"LedOutside DownB 0"}));
}

TEST_F(ParameterControlInput, ASwitchButtonCyclesItsValuesOnRelease)
{
    struct Row {
        int max, from, to;
    };
    // The cycle has at most three values: 2 goes back to 0 even with a Max of 3, and with a Max of
    // 1 it turns after 1. A value outside the cycle, such as 5, is dispatched unchanged.
    const Row rows[] = {{2, 0, 1}, {2, 1, 2}, {2, 2, 0}, {2, 5, 5}, {1, 0, 1}, {1, 1, 0}, {3, 2, 0}};
    for (const Row& r : rows) {
        QvSVirPRGCont c = control(11, 0, r.max, 50, 30);
        c.mValue = r.from;
        calls.clear();
        ASSERT_TRUE(down(c, 10, 10));
        up(c, 50, 30); // the far edges still count as inside
        EXPECT_EQ(calls, std::vector<Call>({changed(r.to)})) << r.max << " " << r.from;
    }
    painter.calls.clear();
    calls.clear();
    QvSVirPRGCont c = control(11, 0, 2, 50, 30);
    c.mValue = 1;
    // One pixel beyond each edge. Each round paints the pressed look and then takes it back, which
    // makes the eight painting calls counted below.
    for (auto [x, y] : {std::pair{-1, 10}, {51, 10}, {10, -1}, {10, 31}}) {
        ASSERT_TRUE(down(c, 10, 10));
        up(c, x, y);
    }
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(c.mValue, 1);
    EXPECT_EQ(painter.calls.size(), 8u);
    EXPECT_EQ(painter.calls[0], "SwitchPress DownB 0");
    EXPECT_EQ(painter.calls[1], "SwitchOutside DownB 0");
}

TEST_F(ParameterControlInput, TheWheelStepsByThePreferredStepOncePerEvent)
{
    struct Row {
        int pref, delta, expected;
    };
    // Only the sign of the wheel movement counts, so -480 is a single step down. A negative
    // preference turns the direction round, and a preference or movement of 0 does nothing.
    const Row rows[] = {{1, 120, 11}, {1, 1, 11}, {1, -480, 9}, {-1, 120, 9}, {-1, -1, 11}, {0, 120, 10},
                        {1, 0, 10}};
    for (const Row& r : rows) {
        Win_Manage_Module::Pref_Control[0] = r.pref;
        // The wheel steps every kind, also those that ignore the mouse.
        for (int kind : {0, 3, 100}) {
            QvSVirPRGCont c = control(kind, 0, 127, 70, 90);
            c.mValue = 10;
            calls.clear();
            // The position (0, 0) lies outside a control placed at (100, 200), so the wheel does
            // not test the position. The answer is false even when a step was made.
            EXPECT_FALSE(c.EH_MouseWheel(Channel, LayerNo, 0, 0, r.delta));
            const std::vector<Call> expected =
                r.expected == 10 ? std::vector<Call>{} : std::vector<Call>{changed(r.expected)};
            EXPECT_EQ(calls, expected) << r.pref << " " << r.delta << " kind " << kind;
        }
    }
    Win_Manage_Module::Pref_Control[0] = 1;
    QvSVirPRGCont top = control(3, 0, 127, 70, 90);
    top.mValue = 127;
    calls.clear();
    // A step past Max is dropped without a call; it does not dispatch 127 again.
    top.EH_MouseWheel(Channel, LayerNo, 0, 0, 120);
    EXPECT_TRUE(calls.empty());
}

TEST_F(ParameterControlInput, PointingArmsAVisibleControlForTheKeys)
{
    QvSVirPRGCont hidden = control(3, 0, 127, 70, 90);
    hidden.Visible = false;
    hidden.EH_MouseMove(Channel, LayerNo, 0, 0);
    EXPECT_EQ(New_ProgramModule::QVSACT, nullptr);
    EXPECT_FALSE(New_ProgramModule::ACT_READY);

    QvSVirPRGCont shown = control(3, 0, 127, 70, 90);
    shown.EH_MouseMove(Channel, LayerNo, 0, 0);
    // The global now points to a local control of this test, which is why the fixture's destructor
    // clears it.
    EXPECT_EQ(New_ProgramModule::QVSACT, &shown);
    EXPECT_TRUE(New_ProgramModule::ACT_READY);
    // A hidden control neither arms itself nor disarms the one that is already armed.
    hidden.EH_MouseMove(Channel, LayerNo, 0, 0);
    EXPECT_EQ(New_ProgramModule::QVSACT, &shown);
}

TEST_F(ParameterControlInput, KeysStepOrOpenThePopUpOnlyWhileAControlIsArmed)
{
    struct Row {
        char16_t key;
        std::optional<Call> armed;
    };
    const Row rows[] = {
        {3, popup(10)}, {13, popup(10)}, {28, changed(9)}, {31, changed(9)}, {29, changed(11)}, {30, changed(11)},
        {27, std::nullopt}, {u'a', std::nullopt}, {32, std::nullopt},
    };
    for (bool ready : {false, true}) {
        // Only this flag decides whether a key acts. QVSACT stays null throughout the test, and
        // the key goes to the control it is called on.
        New_ProgramModule::ACT_READY = ready;
        for (const Row& r : rows) {
            QvSVirPRGCont c = control(3, 0, 127, 70, 90);
            c.mValue = 10;
            calls.clear();
            // The added "x" shows that only the first character is looked at. The key counts as
            // handled even when it does nothing.
            EXPECT_TRUE(c.EH_KeyDown(Channel, LayerNo, QString(QChar(r.key)) + QStringLiteral("x")));
            const std::vector<Call> expected =
                ready && r.armed ? std::vector<Call>{*r.armed} : std::vector<Call>{};
            EXPECT_EQ(calls, expected) << int(r.key) << " ready " << ready;
        }
    }
    QvSVirPRGCont c = control(3, 0, 127, 70, 90);
    // An empty string has no first character to look at and must be handled before one is read.
    EXPECT_TRUE(c.EH_KeyDown(Channel, LayerNo, QString()));
    // An LED has no pop-up.
    QvSVirPRGCont led = control(1, 0, 1, 70, 40);
    calls.clear();
    // The flag is still set from the last round above, so it is the LED's kind that keeps the
    // pop-up closed, not a missing armed control.
    EXPECT_TRUE(led.EH_KeyDown(Channel, LayerNo, QStringLiteral("\r")));
    EXPECT_TRUE(calls.empty());
}

TEST_F(ParameterControlInput, ThePopUpWidthFollowsTheKind)
{
    struct Row {
        int kind, labelWidth, width;
    };
    // Knobs and drag boxes add 40 to the label width. Sliders and the switch do the same but stay
    // at 100 or more: 61 gives 101, while 9 gives 100. An LED answers 0 because it has no pop-up.
    const Row rows[] = {{0, 30, 100}, {0, 60, 70}, {3, 40, 80}, {2, 9, 100}, {4, 60, 100}, {77, 61, 101},
                        {5, 50, 90},  {11, 60, 100}, {1, 60, 0}};
    for (const Row& r : rows) {
        // Only kind and label width are set, which shows that the width needs no layout.
        QvSVirPRGCont c;
        c.CntType = r.kind;
        c.ValueLabWidth = r.labelWidth;
        EXPECT_EQ(c.PopUpWidth(), r.width) << r.kind << " " << r.labelWidth;
    }
    // Without a pop-up window installed nothing opens.
    Cnt_POPView::Slot.clear();
    QvSVirPRGCont c = control(5, 0, 100, 60, 30);
    c.CEXE_PopCnt(Channel, LayerNo, 42, 0);
    EXPECT_TRUE(calls.empty());
}

TEST_F(ParameterControlInput, FocusSpeaksCaptionAndValueAndHasTheOutlineDrawn)
{
    QvSVirPRGCont knob = control(3, 0, 127, 70, 90);
    knob.ValueLabel = QStringLiteral("64");
    knob.EH_GotFocus(Channel, LayerNo);
    EXPECT_TRUE(Speech_Module::SpeakText.isEmpty()); // speech off: outline only

    Speech_Module::SpeechON = true;
    // The spoken text is the caption and the value label as displayed, so it does not depend on
    // mValue for a knob.
    knob.EH_GotFocus(Channel, LayerNo);
    EXPECT_EQ(Speech_Module::SpeakText, QStringLiteral("Cutoff 64"));

    QvSVirPRGCont led = control(1, 0, 1, 70, 40);
    led.HelpTag = QStringLiteral("Mono");
    // An LED speaks its help tag with ON or OFF. The value 2 has no word and must clear the text,
    // otherwise "Mono ON" would remain from the round before.
    for (auto [value, text] : {std::pair{0, "Mono OFF"}, {1, "Mono ON"}, {2, ""}}) {
        led.mValue = value;
        led.EH_GotFocus(Channel, LayerNo);
        EXPECT_EQ(Speech_Module::SpeakText, QString::fromLatin1(text)) << value;
    }
    led.EH_LostFocus(Channel, LayerNo);
    EXPECT_EQ(painter.calls, std::vector<std::string>({"FocusIn DownB 0", "FocusIn DownB 0", "FocusIn DownB 0",
                                                       "FocusIn DownB 0", "FocusIn DownB 0", "FocusOut DownB 0"}));
    EXPECT_TRUE(calls.empty());
}

// Controls work without a painter (headless tables): nothing is drawn and the
// value-label zones are empty.
TEST_F(ParameterControlInput, EditingWorksWithoutAPainter)
{
    QvSVirPRGCont::Painter = nullptr;
    QvSVirPRGCont v = control(4, 0, 127, 40, 150);
    ASSERT_TRUE(down(v, 20, 60));
    // 34 is 20 pixels below KnTop and still ahead of the travel, so it reads as Max.
    drag(v, 20, 34);
    up(v, 20, 34);
    QvSVirPRGCont s = control(11, 0, 1, 50, 30);
    ASSERT_TRUE(down(s, 5, 5));
    up(s, 5, 5);
    QvSVirPRGCont b = control(5, 0, 100, 60, 30); // no label: nothing to press
    // Without a painter there is no label size, and a drag box takes presses only on its label.
    EXPECT_FALSE(down(b, 10, 20));
    EXPECT_EQ(calls, std::vector<Call>({changed(127), changed(1)}));
}

// The drawn controller knob and the parameter control share one angle rule.
TEST(KnobAngleRule, OffsetsAlongTheTravel)
{
    // The arguments are the pointer and the pivot coordinate. On the pivot there is no direction,
    // hence no angle; straight up is 180 - 35 = 145 and right is 270 - 35 = 235 degrees.
    EXPECT_EQ(KnobAngle::TravelAngle(35, 35, 35), std::nullopt);
    EXPECT_EQ(KnobAngle::TravelAngle(35, 70, 35), std::optional<float>(0.0f));
    EXPECT_EQ(KnobAngle::TravelAngle(35, 0, 35), std::optional<float>(145.0f));
    EXPECT_EQ(KnobAngle::TravelAngle(70, 35, 35), std::optional<float>(235.0f));
    EXPECT_EQ(KnobAngle::Offset(70, 35, 70, 127.0f), std::optional<int>(102));
    // The last argument is the span to scale to: 14 * 235 / 290 = 11.3 is cut to 11.
    EXPECT_EQ(KnobAngle::Offset(70, 35, 71, 14.0f), std::optional<int>(11));
}

} // namespace
