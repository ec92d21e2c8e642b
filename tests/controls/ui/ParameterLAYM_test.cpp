#include "controls/ui/ParameterLAYM.h"

#include "DrawnControlTesting.h"
#include "controls/ui/Visual_Par_Module.h"
#include "main/Program_Banks_Module_Edited.h"
#include "main/Win_Manage_Module.h"
#include "model/NQ4ProgClass.h"
#include "program/GEN_StrLayer_Module.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// A level knob as the layer mixer lays it out: range -96 to 24, 80 x 80.
struct LevelKnob : ::testing::Test {
    QWidget parent;
    ParameterLAYM* c = nullptr;
    void SetUp() override
    {
        Visual_Par_Module::LoadAllControlSupport();
        Win_Manage_Module::Pref_Control[0] = 1;
        Win_Manage_Module::Pref_Control[2] = 0;
        parent.resize(200, 200);
        c = new ParameterLAYM(&parent);
        c->setGeometry(10, 10, 80, 80);
        c->ParamType = 76;
        c->Domain = -1;
        c->Event_Open();
        c->SetMinMax(-96, 24);
        c->setValue(0);
    }
    void TearDown() override
    {
        Win_Manage_Module::Pref_Control[0] = 0;
        Win_Manage_Module::Pref_Control[2] = 0;
    }
};

TEST_F(LevelKnob, LaysOutAsABevelledKnobAndShowsItsValueText)
{
    EXPECT_EQ(c->CntType, ParameterLAYM::Knob);
    EXPECT_TRUE(c->HasBevel);
    EXPECT_EQ(c->ValueLabWidth, 50);
    EXPECT_EQ(c->KnLeft, 15);
    EXPECT_EQ(c->ValueLabel, QStringLiteral("0"));
    EXPECT_EQ(c->KnobIndex, 43);
    // The bevel sits under the knob at row 63; its top edge is 0x463E40.
    EXPECT_EQ(c->surface().pixel(20, 63) & 0xFFFFFF, 0x463E40u);
}

TEST_F(LevelKnob, KnobFramesAcrossTheRange)
{
    const std::pair<int, int> cases[] = {{-96, 0}, {-36, 27}, {0, 43}, {23, 54}, {24, 54}};
    for (auto [value, frame] : cases) {
        c->nValue = -999;
        c->SetValue(value);
        EXPECT_EQ(c->KnobIndex, frame) << value;
    }
}

TEST_F(LevelKnob, WheelStepsByThePreferenceAndIsNeverConsumed)
{
    QSignalSpy changed(c, &ParameterLAYM::ValueChanged);
    EXPECT_FALSE(c->Event_MouseWheel(0, 0, 120));
    Win_Manage_Module::Pref_Control[0] = -1;
    c->Event_MouseWheel(0, 0, 120);
    c->Event_MouseWheel(0, 0, 0);
    ASSERT_EQ(changed.count(), 2);
    EXPECT_EQ(changed[0][0].toInt(), 1);
    EXPECT_EQ(changed[1][0].toInt(), 0);
    // Through Qt: scrolling down (negative angle delta) with the inverted wheel lowers.
    ASSERT_TRUE(DrawnControlTesting::showExposed(parent));
    QWheelEvent wheel(QPointF(30, 30), c->mapToGlobal(QPointF(30, 30)), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(c, &wheel);
    ASSERT_EQ(changed.count(), 3);
    EXPECT_EQ(changed[2][0].toInt(), -1);
    EXPECT_FALSE(wheel.isAccepted());
}

// A value the keyboard sent outside the range: a wheel notch towards the range
// lands inside it, at the nearer end; one away from it is refused. The same
// for the plain stepping (Domain -1) and the layer value search (Domain 0).
TEST_F(LevelKnob, AValueOutsideTheRangeTakesTheWheelTowardsIt)
{
    const struct {
        const char* name;
        int domain, held, delta;
        int expected; // what ValueChanged carries; held when nothing is raised
    } cases[] = {
        {"above Max, turned down", -1, 48, -120, 24},
        {"below Min, turned up", -1, -100, 120, -96},
        {"above Max, turned up", -1, 48, 120, 48},
        {"below Min, turned down", -1, -100, -120, -100},
        {"layer search above Max, turned down", 0, 48, -120, 24},
        {"layer search below Min, turned up", 0, -100, 120, -96},
        {"layer search above Max, turned up", 0, 48, 120, 48},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        c->Domain = k.domain;
        c->setValue(k.held);
        QSignalSpy changed(c, &ParameterLAYM::ValueChanged);
        c->Event_MouseWheel(0, 0, k.delta);
        EXPECT_EQ(changed.count(), k.expected == k.held ? 0 : 1);
        EXPECT_EQ(c->mValue, k.expected);
    }
}

TEST_F(LevelKnob, VerticalDragStepsPerPixelsByMax)
{
    QSignalSpy changed(c, &ParameterLAYM::ValueChanged);
    ASSERT_TRUE(DrawnControlTesting::showExposed(parent));
    QTest::mousePress(c, Qt::LeftButton, {}, QPoint(40, 40));
    QTest::mouseMove(c, QPoint(40, 30));
    QTest::mouseRelease(c, Qt::LeftButton, {}, QPoint(40, 30));
    ASSERT_GE(changed.count(), 1);
    EXPECT_EQ(changed.last()[0].toInt(), 5); // 10 pixels up, 2 pixels a step
    // Max below 15: 15 pixels a step.
    c->SetMinMax(0, 10);
    c->mValue = 0;
    c->nValue = -999;
    ASSERT_TRUE(c->Event_MouseDown(40, 40, false));
    c->Event_MouseDrag(40, 10);
    EXPECT_EQ(c->mValue, 2);
}

TEST_F(LevelKnob, CircularDragFollowsTheAngleAndKnobPressBelowPictureOpensPopUp)
{
    Win_Manage_Module::Pref_Control[2] = 1;
    c->SetMinMax(0, 127);
    c->nValue = -999;
    QSignalSpy changed(c, &ParameterLAYM::ValueChanged);
    ASSERT_TRUE(c->Event_MouseDown(40, 20, false));
    c->Event_MouseDrag(40, 0); // straight up from the centre (40, 40)
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed[0][0].toInt(), 63);

    QSignalSpy popped(c, &ParameterLAYM::Pop_Cnt);
    ASSERT_TRUE(c->Event_MouseDown(40, 70, false));
    c->Event_MouseDrag(40, 0);
    c->Event_MouseUp(40, 70);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(popped.count(), 1);
}

TEST_F(LevelKnob, ContextualClickRaisesOnlyRightClick)
{
    ASSERT_TRUE(DrawnControlTesting::showExposed(parent));
    QSignalSpy right(c, &ParameterLAYM::Right_Click);
    QSignalSpy changed(c, &ParameterLAYM::ValueChanged);
    QTest::mousePress(c, Qt::RightButton, {}, QPoint(40, 40));
    QTest::mouseMove(c, QPoint(40, 0));
    QTest::mouseRelease(c, Qt::RightButton, {}, QPoint(40, 0));
    EXPECT_EQ(right.count(), 1);
    EXPECT_EQ(changed.count(), 0);
}

TEST_F(LevelKnob, GroupMoveKeepsDistancesAndComesBackAfterClamping)
{
    c->lmValue[0] = -10;
    c->lmValue[1] = 0;
    c->lmValue[2] = 20;
    c->SetGroups();
    QSignalSpy groups(c, &ParameterLAYM::GroupChanged);
    // The holder's protocol: show the value, then compute the group.
    QObject::connect(c, &ParameterLAYM::ValueChanged, c, [this](int v) {
        c->SetValue(v);
        c->GroupChange();
    });
    c->PutValue(10);
    c->PutValue(0);
    ASSERT_EQ(groups.count(), 2);
    const auto moved = groups[0][0].value<QList<int>>();
    const auto back = groups[1][0].value<QList<int>>();
    ASSERT_EQ(moved.size(), 32);
    EXPECT_EQ(moved.mid(0, 3), (QList<int>{0, 10, 24}));
    EXPECT_EQ(moved[3], 10);
    EXPECT_EQ(back.mid(0, 3), (QList<int>{-10, 0, 20}));
}

TEST_F(LevelKnob, KnobWithOneValueHasAFrame)
{
    c->SetMinMax(5, 5);
    c->nValue = -999;
    c->SetValue(5);
    EXPECT_GE(c->KnobIndex, 0);
    EXPECT_LE(c->KnobIndex, 54);
}

// Control-source entries step over the numbers that name no source, in the
// step's direction, and up from the last source round to the first; other
// entries take every value.
TEST(ParameterLAYMIncrement, SourceGapsFollowTheStepDirection)
{
    struct Case {
        int param;
        int from;
        int step;
        int expected;
        int max = 1001;
    } cases[] = {
        {9, 37, 1, 43}, {9, 43, -1, 37}, {9, 127, 1, 129}, {9, 129, -1, 127},
        {9, 251, -1, 132}, {9, 132, 1, 252}, {14, 37, 1, 38}, {83, 43, -1, 42},
        {9, 255, 1, 0}, {104, 250, 10, 0}, {9, 255, 1, 0, 256}, {9, 1001, -1, 255},
        {14, 255, 1, 256},
    };
    for (const Case& k : cases) {
        ParameterLAYM c;
        c.Domain = 0;
        c.ParamType = k.param;
        c.Min = 0;
        c.Max = k.max;
        c.mValue = k.from;
        QSignalSpy changed(&c, &ParameterLAYM::ValueChanged);
        c.Increment(k.step);
        EXPECT_EQ(c.mValue, k.expected) << k.param << " " << k.from;
        ASSERT_EQ(changed.count(), 1);
        EXPECT_EQ(changed[0][0].toInt(), k.expected);
    }
    // A jump past the range is refused: over the gap beyond Max, round to a
    // first source below Min, or a step past Max itself.
    const struct {
        int from;
        int step;
        int min;
        int max;
    } refused[] = {{37, 1, 0, 40}, {255, 1, 1, 500}, {255, 1, 0, 255}};
    for (const auto& k : refused) {
        ParameterLAYM c;
        c.Domain = 0;
        c.ParamType = 9;
        c.Min = k.min;
        c.Max = k.max;
        c.mValue = k.from;
        QSignalSpy changed(&c, &ParameterLAYM::ValueChanged);
        c.Increment(k.step);
        EXPECT_EQ(c.mValue, k.from) << k.from << " in " << k.min << ".." << k.max;
        EXPECT_EQ(changed.count(), 0);
    }
}

TEST(ParameterLAYMIncrement, AlgorithmNumberIsStoredWithoutAnEvent)
{
    ParameterLAYM c;
    c.Domain = 0;
    c.ParamType = 300;
    c.Min = 1;
    c.Max = 2560;
    c.mValue = 5;
    Win_Manage_Module::Pref_Control[0] = 1;
    QSignalSpy changed(&c, &ParameterLAYM::ValueChanged);
    c.Increase(1);
    EXPECT_EQ(c.mValue, 6);
    EXPECT_EQ(changed.count(), 0);
    c.Event_MouseWheel(0, 0, 120); // the wheel puts the value
    EXPECT_EQ(changed.count(), 1);
    Win_Manage_Module::Pref_Control[0] = 0;
}

TEST(ParameterLAYMWheel, CatalogueSearchWrapsAndStopsAfterOnePass)
{
    Win_Manage_Module::Pref_Control[0] = 1;
    GEN_StrLayer_Module::LR_Label.fill(QString());
    ParameterLAYM c;
    c.Domain = 99;
    c.Min = 0;
    c.Max = 500;
    c.mValue = 100;
    QSignalSpy changed(&c, &ParameterLAYM::ValueChanged);
    c.Event_MouseWheel(0, 0, 120); // no named entry: returns, changes nothing
    EXPECT_EQ(c.mValue, 100);
    EXPECT_EQ(changed.count(), 0);

    GEN_StrLayer_Module::LR_Label[0] = QStringLiteral("Key Map 1");
    GEN_StrLayer_Module::LR_Label[3] = QStringLiteral("Three");
    GEN_StrLayer_Module::LR_Label[100] = QStringLiteral("Hundred");
    c.Event_MouseWheel(0, 0, 120); // past 500 the search goes on at 2
    EXPECT_EQ(c.mValue, 3);
    c.Event_MouseWheel(0, 0, -120);
    EXPECT_EQ(c.mValue, 0);
    EXPECT_EQ(changed.count(), 2);
    GEN_StrLayer_Module::LR_Label.fill(QString());
    Win_Manage_Module::Pref_Control[0] = 0;
}

TEST(ParameterLAYMPainting, BevelRowsEdgesAndCorners)
{
    ParameterLAYM c;
    c.DrawBevel(50, 14);
    const QImage& b = c.LabP;
    EXPECT_EQ(b.pixel(10, 5) & 0xFFFFFF, 0x141414u); // 5 + 3 * 5 = 20
    EXPECT_EQ(b.pixel(10, 10) & 0xFFFFFF, 0x232323u); // 35
    EXPECT_EQ(b.pixel(10, 11) & 0xFFFFFF, 0x1D1D1Du); // 29
    EXPECT_EQ(b.pixel(10, 0) & 0xFFFFFF, 0x463E40u);
    EXPECT_EQ(b.pixel(0, 7) & 0xFFFFFF, 0x463E40u);
    EXPECT_EQ(b.pixel(10, 13) & 0xFFFFFF, 0x76676Bu);
    EXPECT_EQ(b.pixel(49, 7) & 0xFFFFFF, 0x76676Bu);
    EXPECT_EQ(qAlpha(b.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(b.pixel(49, 13)), 0);
}

TEST(ParameterLAYMPainting, VerticalSliderScaleTicks)
{
    ParameterLAYM c;
    c.resize(40, 150);
    c.CntType = ParameterLAYM::VerticalSlider;
    c.KnTop = 14;
    c.SetMinMax(0, 127);
    ASSERT_EQ(c.SliderZone, 120);
    c.nValue = -999;
    c.SetValue(64);
    const QImage& s = c.surface();
    EXPECT_EQ(s.pixel(25, 14 + 63) & 0xFFFFFF, 0xFFA74Fu); // the orange middle tick
    EXPECT_EQ(s.pixel(25, 14 + 23) & 0xFFFFFF, 0xE0E0E0u); // long tick 0
    EXPECT_EQ(s.pixel(22, 14 + 28) & 0xFFFFFF, 0xE0E0E0u); // short tick 1
    EXPECT_NE(s.pixel(24, 14 + 28) & 0xFFFFFF, 0xE0E0E0u);
}

TEST(ParameterLAYMLed, TogglesInsideAndOnlyRepaintsOutside)
{
    Visual_Par_Module::LoadAllControlSupport();
    ParameterLAYM c;
    c.resize(60, 40);
    c.ParamType = 6; // an LED
    c.Domain = -1;
    c.Event_Open();
    ASSERT_EQ(c.CntType, ParameterLAYM::Led);
    QSignalSpy changed(&c, &ParameterLAYM::ValueChanged);
    ASSERT_TRUE(c.Event_MouseDown(c.KnLeft + 1, c.KnTop + 1, false));
    c.Event_MouseUp(c.KnLeft + 1, c.KnTop + 1);
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed[0][0].toInt(), 1);
    ASSERT_TRUE(c.Event_MouseDown(c.KnLeft + 1, c.KnTop + 1, false));
    c.Event_MouseUp(0, 0);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_FALSE(c.Event_MouseDown(c.KnLeft + Visual_Par_Module::LedRd[0].width() + 1, c.KnTop + 1, false));
}

TEST(ParameterLAYMDragBox, ClickOpensPopUpAndMovedReleaseReportsTheValue)
{
    ParameterLAYM c;
    c.resize(80, 20);
    c.ParamType = 2; // a drag box, 60 wide, bevelled
    c.Domain = -1;
    c.Event_Open();
    c.SetMinMax(0, 100);
    c.mValue = 50;
    QSignalSpy popped(&c, &ParameterLAYM::Pop_Cnt);
    QSignalSpy up(&c, &ParameterLAYM::Mouse_UP);
    ASSERT_TRUE(c.Event_MouseDown(30, 5, false));
    c.Event_MouseUp(30, 5);
    EXPECT_EQ(popped.count(), 1);
    ASSERT_TRUE(c.Event_MouseDown(30, 5, false));
    c.Event_MouseDrag(37, 5);
    c.Event_MouseDrag(30, 5);
    c.Event_MouseUp(30, 5);
    EXPECT_EQ(popped.count(), 1);
    ASSERT_EQ(up.count(), 1);
    EXPECT_EQ(up[0][0].toInt(), 50);
}

// PrepareMix over a program edited on channel 2 whose layers carry the values
// a case puts in them.
struct PrepareMix : ::testing::Test {
    QWidget parent;
    ParameterLAYM* c = nullptr;
    void SetUp() override
    {
        Visual_Par_Module::LoadAllControlSupport();
        Program_Banks_Module::NQ4EDIT[2] = std::make_unique<NQ4ProgClass>();
        GEN_StrLayer_Module::LR_Min.fill(0);
        GEN_StrLayer_Module::LR_Max.fill(0);
        GEN_StrLayer_Module::LR_Min[2] = -128;
        GEN_StrLayer_Module::LR_Max[2] = 127;
        GEN_StrLayer_Module::LR_Max[278] = 120;
        GEN_StrLayer_Module::LR_Max[280] = 2;
        GEN_StrLayer_Module::LR_Max[281] = 31;
        GEN_StrLayer_Module::LR_Max[323] = 120;
        parent.resize(200, 200);
        c = new ParameterLAYM(&parent);
        c->setGeometry(0, 0, 132, 78);
        c->lmValue.fill(-7);
    }
    void TearDown() override
    {
        Program_Banks_Module::NQ4EDIT[2].reset();
        GEN_StrLayer_Module::LR_Min.fill(0);
        GEN_StrLayer_Module::LR_Max.fill(0);
    }
    // Sets parameter id of layers 0, 1, 2 ... to the values given.
    void layers(int id, std::initializer_list<int> values)
    {
        int i = 0;
        for (int v : values)
            Program_Banks_Module::NQ4EDIT[2]->LAY_X[std::size_t(i++)].DAT_L[std::size_t(id)] = v;
    }
    std::vector<int> entries(int count) const { return {c->lmValue.begin(), c->lmValue.begin() + count}; }
};

// The transpositions' range follows each layer's timbre shift; the last
// layer's range stays.
TEST_F(PrepareMix, TranspositionRangesFollowTheTimbreShift)
{
    layers(7, {3, -20, 40});
    layers(2, {1, 2, 3});
    layers(218, {4, 5, 6});
    c->ParamType = 2;
    c->PrepareMix(2, 2);
    EXPECT_EQ(std::make_pair(c->Min, c->Max), std::make_pair(-88, 167));
    EXPECT_EQ(entries(4), (std::vector<int>{1, 2, 3, -7}));
    EXPECT_EQ(c->CntType, ParameterLAYM::DragBox);
    c->ParamType = 218;
    c->PrepareMix(2, 2);
    EXPECT_EQ(std::make_pair(c->Min, c->Max), std::make_pair(-168, 87));
    EXPECT_EQ(entries(3), (std::vector<int>{4, 5, 6}));
}

// The sends belong to layers with their own FX, scaled by their type; the
// first layer without its own FX ends the reading.
TEST_F(PrepareMix, SendsReadOnlyLayersWithTheirOwnFx)
{
    layers(280, {1, 1, 0, 1});
    layers(290, {0, 1, 0, 0});
    layers(278, {100, 90, 80, 70});
    c->ParamType = 278;
    c->PrepareMix(2, 3);
    EXPECT_EQ(std::make_pair(c->Min, c->Max), std::make_pair(0, 100));
    EXPECT_EQ(entries(4), (std::vector<int>{100, 90, -7, -7}));

    layers(290, {2, 2});
    c->lmValue.fill(-7);
    c->PrepareMix(2, 1);
    EXPECT_EQ(std::make_pair(c->Min, c->Max), std::make_pair(0, 120)); // the catalogue's
    EXPECT_EQ(entries(2), (std::vector<int>{100, 90}));
}

// The other FX parameters are read, then the layer's mode decides whether
// the reading goes on.
TEST_F(PrepareMix, FxParametersStopAfterALayerTheyDoNotApplyTo)
{
    layers(280, {2, 0, 2});
    layers(281, {5, 6, 7});
    layers(323, {50, 60, 70});
    c->ParamType = 281;
    c->PrepareMix(2, 2);
    EXPECT_EQ(entries(3), (std::vector<int>{5, 6, -7}));
    c->lmValue.fill(-7);
    c->ParamType = 323;
    layers(280, {1, 2, 1});
    c->PrepareMix(2, 2);
    EXPECT_EQ(entries(3), (std::vector<int>{50, 60, -7}));
    c->lmValue.fill(-7);
    c->ParamType = 280;
    c->PrepareMix(2, 2);
    EXPECT_EQ(entries(3), (std::vector<int>{1, 2, 1}));
}

// Looks and layer counts: parameters without a reading rule write nothing,
// a slider is always a knob, and the last layer bounds the reading.
TEST_F(PrepareMix, LooksAndLayerBounds)
{
    c->ParamType = 91;
    c->PrepareMix(2, 32);
    EXPECT_EQ(c->CntType, ParameterLAYM::ValueBox);
    EXPECT_EQ(c->ValueLabWidth, 110);
    EXPECT_EQ(c->lmValue[0], -7);

    c->ParamType = 77;
    c->CntType = ParameterLAYM::VerticalSlider;
    c->HasBevel = false;
    c->ValueLabWidth = 33;
    c->SetParLayControl();
    EXPECT_EQ(c->CntType, ParameterLAYM::Knob);
    EXPECT_FALSE(c->HasBevel);
    EXPECT_EQ(c->ValueLabWidth, 33);

    c->ParamType = 6;
    c->PrepareMix(2, -1);
    EXPECT_EQ(c->CntType, ParameterLAYM::Led);
    EXPECT_EQ(std::make_pair(c->Min, c->Max), std::make_pair(0, 1));
    EXPECT_EQ(c->lmValue[0], -7);
    layers(6, {1});
    Program_Banks_Module::NQ4EDIT[2]->LAY_X[32].DAT_L[6] = 1;
    c->PrepareMix(2, 40);
    EXPECT_EQ(c->lmValue[0], 1);
    EXPECT_EQ(c->lmValue[32], 1);
    EXPECT_EQ(c->lmValue[1], 0);
}

} // namespace
