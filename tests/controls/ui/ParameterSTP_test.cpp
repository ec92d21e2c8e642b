// The multi pages' drawn parameter control driven through its event
// handlers: what each look reports, when it asks for the value pop-up, and
// what it leaves alone.
#include "controls/ui/PanelParameterControls.h"

#include "controls/ui/Visual_Par_Module.h"
#include "main/Win_Manage_Module.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// The control is a child of parent, and Qt deletes children together with their parent, so c is
// not deleted here. PutValue reports a value without storing it, so the tests play the owner and
// answer a report with SetValue, which raises no ValueChanged of its own.
struct MultiPageControl : ::testing::Test {
    QWidget parent;
    ParameterSTP* c = nullptr;
    // Copied when the fixture is built, before SetUp writes entry 0. TearDown puts the whole array
    // back, so a test may change the wheel step in entry 0 or the knob mode in entry 2.
    std::array<int, 11> prefs = Win_Manage_Module::Pref_Control;

    void SetUp() override
    {
        Visual_Par_Module::LoadAllControlSupport();
        Win_Manage_Module::Pref_Control[0] = 1;
        parent.resize(500, 200);
        c = new ParameterSTP(&parent);
        // A control with Index -1 ignores the wheel, so the tests start with one that belongs to a
        // set.
        c->Index = 0;
    }
    void TearDown() override { Win_Manage_Module::Pref_Control = prefs; }

    // The control of the given look, range and value, opened.
    void open(int kind, int min, int max, int value, QSize size, int align = 1)
    {
        c->setGeometry(QRect({0, 0}, size));
        c->CntType = kind;
        c->Min = min;
        c->Max = max;
        c->Align = align;
        c->HasBevel = true;
        c->ValueLabWidth = 40;
        // The layout comes from the size, kind, alignment and widths set above, so they must be in
        // place before this call. A drag box in 80 pixels with a 40-pixel label, for example, ends
        // up with KnLeft at 40.
        c->Event_Open();
        c->SetValue(value);
    }
    // Every value the control reported.
    static std::vector<int> reported(const QSignalSpy& spy)
    {
        // The values keep the order of the signals, so comparing the whole vector also catches a
        // report too many or too few.
        std::vector<int> values;
        for (const QList<QVariant>& args : spy)
            values.push_back(args.at(0).toInt());
        return values;
    }
};

// The riff's bar field: Min 1, Max 100, value 3, beside its caption.
TEST_F(MultiPageControl, ValueFieldDragsSidewaysAndAClickAsksForThePopUp)
{
    open(ParameterSTP::DragBox, 1, 100, 3, {80, 24});
    ASSERT_EQ(c->KnLeft, 40);
    QSignalSpy changed(c, &ParameterSTP::ValueChanged);
    QSignalSpy pop(c, &ParameterSTP::Pop_Cnt);

    // 40 is KnLeft itself, so the left edge of the field still counts as caption.
    EXPECT_FALSE(c->Event_MouseDown(40, 10)) << "on the caption, left of the field";
    ASSERT_TRUE(c->Event_MouseDown(50, 10));
    c->Event_MouseDrag(50, 10);
    EXPECT_TRUE(changed.isEmpty()) << "no movement yet";
    // Seven pixels to the right turn 3 into 10. The two pixels down add nothing.
    c->Event_MouseDrag(57, 12);
    c->Event_MouseUp(57, 12);
    EXPECT_EQ(reported(changed), std::vector<int>{10});
    EXPECT_EQ(pop.count(), 0);
    c->SetValue(10); // what the owner answers

    changed.clear();
    c->SetValue(3);
    ASSERT_TRUE(c->Event_MouseDown(60, 10));
    // Twenty pixels to the left would give -17, which a drag limits to Min, so 1 is reported.
    c->Event_MouseDrag(40, 10);
    // Stored as the owner would store it. The next report is 3 all the same, because the travel is
    // counted from the value held at the press and not from the current one.
    c->SetValue(1);
    // Back at the press point after a drag is still a drag.
    c->Event_MouseDrag(60, 10);
    c->Event_MouseUp(60, 10);
    EXPECT_EQ(reported(changed), (std::vector<int>{1, 3}));
    EXPECT_EQ(pop.count(), 0);

    changed.clear();
    ASSERT_TRUE(c->Event_MouseDown(60, 10));
    c->Event_MouseUp(60, 10);
    EXPECT_EQ(pop.count(), 1);
    EXPECT_TRUE(changed.isEmpty());
}

// The riff tempo slider, driven with real mouse events: the pointer at
// x - KnLeft reports the value there, limited to the range.
TEST_F(MultiPageControl, TempoSliderFollowsThePointer)
{
    c->SliderSize = 280;
    c->ValueLabWidth = 60;
    open(ParameterSTP::HorizontalSlider, 20, 400, 120, {361, 24});
    // The slider takes the right-hand 280 of the 361 pixels, so it starts at 361 - 280 = 81.
    ASSERT_EQ(c->KnLeft, 81);
    ASSERT_EQ(c->SliderZone, 280);
    parent.show();
    QSignalSpy changed(c, &ParameterSTP::ValueChanged);
    QTest::mousePress(c, Qt::LeftButton, {}, {c->KnLeft + 100, 10});
    EXPECT_EQ(c->DownB, 1);
    for (const int x : {19, 20, 22, 258, 300}) {
        QTest::mouseMove(c, {c->KnLeft + x, 10});
        // Storing the last report lets the next move be compared with it. That is why five moves
        // give three reports: a pointer position that yields the stored value again stays silent,
        // as 300 does after 258 has already reached 400.
        if (!changed.isEmpty())
            c->SetValue(changed.last().at(0).toInt());
    }
    QTest::mouseRelease(c, Qt::LeftButton, {}, {c->KnLeft + 300, 10});
    EXPECT_EQ(reported(changed), (std::vector<int>{20, 21, 400}));
    EXPECT_EQ(c->DownB, 0);

    EXPECT_FALSE(c->Event_MouseDown(c->KnLeft - 1, 10)) << "left of the slider is the caption";
}

// Max <= Min, or a slider no longer than its thumb, or the knob's pivot:
// the pointer changes nothing.
TEST_F(MultiPageControl, ControlsWithoutTravelKeepTheirValue)
{
    // In each case the press is taken and the drag goes to a different point, so the silence comes
    // from the missing travel and not from a refused press.
    const struct {
        const char* name;
        int kind, min, max, sliderSize;
        QPoint press, drag;
    } cases[] = {
        {"slider with Max = Min", ParameterSTP::HorizontalSlider, 5, 5, 280, {150, 20}, {300, 20}},
        {"slider of 43 pixels", ParameterSTP::HorizontalSlider, 0, 10, 43, {330, 20}, {340, 20}},
        {"knob with Max below Min", ParameterSTP::Knob, 10, 0, 0, {37, 20}, {10, 37}},
        {"circular knob on its pivot", ParameterSTP::Knob, 0, 127, 0, {37, 20}, {37, 37}},
    };
    Win_Manage_Module::Pref_Control[2] = 1; // circular knobs
    for (const auto& k : cases) {
        // The same control is opened again for every case, and the slider size has to be set
        // before open lays it out.
        c->SliderSize = k.sliderSize;
        open(k.kind, k.min, k.max, k.min, {k.kind == ParameterSTP::Knob ? 74 : 361, 80}, 0);
        QSignalSpy changed(c, &ParameterSTP::ValueChanged);
        ASSERT_TRUE(c->Event_MouseDown(k.press.x(), k.press.y())) << k.name;
        c->Event_MouseDrag(k.drag.x(), k.drag.y());
        EXPECT_TRUE(changed.isEmpty()) << k.name;
        EXPECT_EQ(c->mValue, k.min) << k.name;
    }
}

// A knob of 0 to 100 shows frames 0 to 54 of its film strip.
TEST_F(MultiPageControl, KnobFrames)
{
    open(ParameterSTP::Knob, 0, 100, 0, {74, 80}, 0);
    // The frames fit value * 55 / Max, cut to a whole number and held at 54: 50 gives 27.5 and so
    // frame 27, 99 gives 54.45, and 100 would give 55. A value above Max stays on the last frame.
    const struct {
        int value, frame;
    } frames[] = {{0, 0}, {1, 0}, {50, 27}, {99, 54}, {100, 54}, {120, 54}};
    for (const auto& f : frames) {
        c->SetValue(f.value);
        EXPECT_EQ(c->KnobIndex, f.frame) << f.value;
    }
}

// Entry 2 of the preferences picks the knob handling: 0 counts pixels from the press, 1 follows
// the angle round the pivot at (37, 37). It is changed here without opening the control again, so
// it has to be read while the mouse is handled.
TEST_F(MultiPageControl, KnobTurnsRelativelyOrRoundItsPivot)
{
    Win_Manage_Module::Pref_Control[2] = 0;
    open(ParameterSTP::Knob, 0, 127, 50, {74, 80}, 0);
    // 50 * 55 / 127 is 21.65, cut to 21.
    EXPECT_EQ(c->KnobIndex, 21);
    QSignalSpy changed(c, &ParameterSTP::ValueChanged);
    ASSERT_TRUE(c->Event_MouseDown(40, 30));
    c->Event_MouseDrag(43, 26);
    EXPECT_EQ(reported(changed), std::vector<int>{57}) << "up 4 and right 3";

    changed.clear();
    Win_Manage_Module::Pref_Control[2] = 1;
    c->SetValue(127);
    ASSERT_TRUE(c->Event_MouseDown(40, 30));
    // This point lies left of the pivot and a little below it, near the low end of the turn.
    // Taking it would throw the value from 127 almost to 0, so the drag is ignored until the
    // pointer is back in the upper half of the range.
    c->Event_MouseDrag(10, 40);
    EXPECT_TRUE(changed.isEmpty()) << "from Max into the left half below the middle";
    c->Event_MouseDrag(60, 10);
    ASSERT_EQ(changed.size(), 1);
    EXPECT_GT(changed.last().at(0).toInt(), 63);

    Win_Manage_Module::Pref_Control[2] = 7;
    EXPECT_FALSE(c->Event_MouseDown(40, 30)) << "an unknown knob mode takes no press";

    // A press and release on the value label asks for the pop-up.
    Win_Manage_Module::Pref_Control[2] = 0;
    QSignalSpy pop(c, &ParameterSTP::Pop_Cnt);
    ASSERT_TRUE(c->Event_MouseDown(37, 70));
    c->Event_MouseUp(37, 70);
    EXPECT_EQ(pop.count(), 1);
}

// The LED decides at the release: the press must be on the picture and the release too. It reports
// the opposite of the stored value, so SetValue(1) between the clicks is what makes the second one
// report 0.
TEST_F(MultiPageControl, LedClicksToggleAndAPressReleasedOutsideDoesNothing)
{
    open(ParameterSTP::Led, 0, 1, 0, {93, 24}, 1);
    const QSize led = Visual_Par_Module::LedRd[0].size();
    ASSERT_EQ(c->KnLeft, 93 - led.width());
    ASSERT_EQ(c->KnTop, 4);
    EXPECT_EQ(c->ValueLabel, QStringLiteral("OFF"));
    QSignalSpy changed(c, &ParameterSTP::ValueChanged);
    const QPoint on(c->KnLeft + 2, c->KnTop + 2);

    ASSERT_TRUE(c->Event_MouseDown(on.x(), on.y()));
    c->Event_MouseUp(on.x(), on.y());
    EXPECT_EQ(reported(changed), std::vector<int>{1});
    c->SetValue(1);
    EXPECT_EQ(c->ValueLabel, QStringLiteral("ON"));
    ASSERT_TRUE(c->Event_MouseDown(on.x(), on.y()));
    c->Event_MouseUp(on.x(), on.y());
    EXPECT_EQ(reported(changed), (std::vector<int>{1, 0}));

    changed.clear();
    ASSERT_TRUE(c->Event_MouseDown(on.x(), on.y()));
    c->Event_MouseUp(c->KnLeft - 5, on.y());
    EXPECT_FALSE(c->Event_MouseDown(c->KnLeft - 1, on.y())) << "left of the LED";
    EXPECT_FALSE(c->Event_MouseDown(on.x(), c->KnTop + led.height() + 1)) << "below the LED";
    EXPECT_TRUE(changed.isEmpty());

    // A value its pictures do not have shows the nearest of them.
    c->SetValue(5);
    EXPECT_EQ(c->ValueLabel, QStringLiteral("ON"));
}

// A vertical slider 100 high: its track ends at row 84, its value label is
// the bottom 14 rows.
TEST_F(MultiPageControl, VerticalSliderLabelZone)
{
    open(ParameterSTP::VerticalSlider, 0, 127, 0, {40, 100}, 0);
    ASSERT_EQ(c->SliderZone, 70);
    QSignalSpy changed(c, &ParameterSTP::ValueChanged);
    QSignalSpy pop(c, &ParameterSTP::Pop_Cnt);

    EXPECT_FALSE(c->Event_MouseDown(20, 13)) << "above the slider";
    // held is DownB after the press, drags is whether a later move reports a value, and pops is
    // whether the release asks for the pop-up. Rows 85 and 86 are a gap that drags without DownB
    // being set.
    const struct {
        const char* name;
        int y;
        bool held, drags, pops;
    } presses[] = {
        {"on the track", 84, true, true, false},
        {"just below the track", 85, false, true, false},
        {"at Height - 14", 86, false, true, false},
        {"on the value label", 87, false, false, true},
        {"at the label's bottom", 99, false, false, true},
    };
    for (const auto& p : presses) {
        changed.clear();
        pop.clear();
        // Back to 0, so that the drag to the top of the track is a change in every case.
        c->SetValue(0);
        ASSERT_TRUE(c->Event_MouseDown(20, p.y)) << p.name;
        EXPECT_EQ(c->DownB == 1, p.held) << p.name;
        c->Event_MouseDrag(20, 14);
        EXPECT_EQ(!changed.isEmpty(), p.drags) << p.name;
        // The release is on the value label each time. A press that began on the track still asks
        // for no pop-up, so the row of the press decides.
        c->Event_MouseUp(20, 90);
        EXPECT_EQ(pop.count() == 1, p.pops) << p.name;
        EXPECT_EQ(c->DownB, 0) << p.name;
    }
}

// A notch moves the value by entry 0 of the preferences, in the direction of the wheel. With a
// step of 5, 98 would become 103 and is dropped, while a drag would have stopped at Max. The
// handler returns false even when it has reported a value.
TEST_F(MultiPageControl, WheelStepsInsideTheRangeOnlyForAControlOfASet)
{
    open(ParameterSTP::DragBox, 1, 100, 100, {80, 24});
    QSignalSpy changed(c, &ParameterSTP::ValueChanged);
    EXPECT_FALSE(c->Event_MouseWheel(50, 10, 120));
    Win_Manage_Module::Pref_Control[0] = 5;
    c->SetValue(98);
    EXPECT_FALSE(c->Event_MouseWheel(50, 10, 120));
    EXPECT_TRUE(changed.isEmpty()) << "a step past Max is dropped, not cut";
    Win_Manage_Module::Pref_Control[0] = 1;
    c->SetValue(2);
    EXPECT_FALSE(c->Event_MouseWheel(50, 10, -120));
    EXPECT_EQ(reported(changed), std::vector<int>{1});

    changed.clear();
    c->Index = -1;
    // Both directions are tried, so an end of the range cannot be the reason for the silence.
    c->Event_MouseWheel(50, 10, -120);
    c->Event_MouseWheel(50, 10, 120);
    EXPECT_TRUE(changed.isEmpty()) << "a control of no set ignores the wheel";

    // A caption alone steps but reports nothing.
    c->Index = 0;
    c->CntType = ParameterSTP::CaptionOnly;
    c->Event_MouseWheel(50, 10, 120);
    EXPECT_TRUE(changed.isEmpty());
}

// setValue and SetValue change the value silently, setValueQ reports even an unchanged value, and
// PutValue reports a value inside the range but leaves mValue to the owner.
TEST_F(MultiPageControl, ValueQAndPutValueAndSetValue)
{
    open(ParameterSTP::DragBox, 1, 100, 3, {80, 24});
    QSignalSpy changed(c, &ParameterSTP::ValueChanged);
    c->setValue(3);
    EXPECT_TRUE(changed.isEmpty()) << "Value raises nothing";
    c->setValueQ(3);
    EXPECT_EQ(reported(changed), std::vector<int>{3});

    changed.clear();
    c->PutValue(50);
    c->PutValue(0);
    c->PutValue(101);
    EXPECT_EQ(reported(changed), std::vector<int>{50});
    EXPECT_EQ(c->mValue, 3) << "the owner stores it";

    // Below Min a value is kept but not shown; above Max it is shown.
    c->SetValue(0);
    EXPECT_EQ(c->mValue, 0);
    EXPECT_EQ(c->ValueLabel, QStringLiteral("3"));
    c->SetValue(150);
    EXPECT_EQ(c->ValueLabel, QStringLiteral("150"));

    QSignalSpy right(c, &ParameterSTP::Right_Click);
    // A contextual press raises Right_Click once, is not taken as the start of a drag and leaves
    // the value alone.
    EXPECT_FALSE(c->Event_MouseDown(50, 10, true));
    EXPECT_EQ(right.count(), 1);
    EXPECT_EQ(c->mValue, 150);
}

} // namespace
