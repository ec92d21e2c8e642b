// The step sliders as the step-pattern editor places them: 21-pixel steps,
// 13-pixel bar columns, a control 271 pixels high on a -127..127 window. What
// each value draws, what presses, drags and the wheel make of the pointer,
// and how the from-to range colours the columns.
#include "patterns/ui/SliderGroupClass.h"
#include "controls/ui/DrawnControlTesting.h"
#include "main/Win_Manage_Module.h"

#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

constexpr int kSliderStep = 21;
constexpr int kHeight = 271;
constexpr int kCentre = kHeight / 2;

// The middle pixel column of a step's bar, and its first and last.
constexpr int barX(int step) { return step * kSliderStep + 10; }
constexpr int barLeft(int step) { return step * kSliderStep + 4; }
constexpr int barRight(int step) { return step * kSliderStep + 16; }

using Changes = std::vector<std::pair<int, int>>;

Changes changes(const QSignalSpy& spy)
{
    Changes out;
    for (const QList<QVariant>& call : spy)
        out.emplace_back(call.at(0).toInt(), call.at(1).toInt());
    return out;
}

class SliderGroupTest : public ::testing::Test {
protected:
    SliderGroupTest()
    {
        host.resize(1100, 400);
        slider = new SliderGroupClass(&host);
        slider->setGeometry(24, 70, 48 * kSliderStep, kHeight);
        slider->Min = -127;
        slider->Max = 127;
        slider->Initialize();
        slider->ChangeCols(8);
    }

    QRgb at(int x, int y) const { return slider->Surface().pixel(x, y); }
    // The rows of a step's bar column drawn in the colour.
    std::vector<int> rowsIn(int step, const QColor& colour) const
    {
        std::vector<int> rows;
        for (int y = 0; y < slider->Surface().height(); ++y)
            if (at(barX(step), y) == colour.rgb())
                rows.push_back(y);
        return rows;
    }
    static std::vector<int> span(int first, int last)
    {
        std::vector<int> rows;
        for (int y = first; y <= last; ++y)
            rows.push_back(y);
        return rows;
    }
    // Whether a step's column, edges included, shows the colour in a row near
    // the top, clear of bars and lines.
    bool columnBackground(int step, const QColor& colour) const
    {
        for (int x = barLeft(step); x <= barRight(step); ++x)
            if (at(x, 10) != colour.rgb())
                return false;
        return true;
    }

    QWidget host;
    SliderGroupClass* slider = nullptr;
};

TEST_F(SliderGroupTest, SignedValuesHangFromOrRiseAboveTheCentreLine)
{
    struct Case {
        int value;
        std::vector<int> bar;
        std::vector<int> grid;
    };
    const Case cases[] = {
        {0, {}, {}},
        {1, {kCentre - 1}, {}},
        {-1, {kCentre}, {}},
        {-2, span(kCentre, kCentre + 1), {}},
        // Max falls a hair short of the full scale and leaves the top row.
        {127, span(1, kCentre - 1), {}},
        {-127, span(kCentre, kCentre + 134), {}},
        // An empty step: only the grey centre line.
        {-128, {}, {kCentre}},
        // Past Max the bar runs to the top edge.
        {300, span(0, kCentre - 1), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        slider->SetValue(3, c.value);
        EXPECT_EQ(rowsIn(3, slider->ColorFore), c.bar);
        EXPECT_EQ(rowsIn(3, slider->ColorGrid), c.grid);
        // The bar fills the column's width and nothing beside it.
        if (!c.bar.empty()) {
            EXPECT_EQ(at(barLeft(3), c.bar.front()), slider->ColorFore.rgb());
            EXPECT_EQ(at(barRight(3), c.bar.front()), slider->ColorFore.rgb());
            EXPECT_NE(at(barLeft(3) - 1, c.bar.front()), slider->ColorFore.rgb());
            EXPECT_NE(at(barRight(3) + 1, c.bar.front()), slider->ColorFore.rgb());
        }
        // The grid line between the steps stays.
        EXPECT_EQ(at(3 * kSliderStep, 50), slider->ColorGrid.rgb());
    }
}

TEST_F(SliderGroupTest, AWindowFromZeroRisesFromTheBottomWithABlackTopAndSides)
{
    slider->Min = 0;
    slider->Max = 127;
    slider->Initialize();
    slider->SetToFrom(0, 1);
    // 64 of 127 at 271 / 127 pixels a unit puts the top 136 rows up.
    slider->SetValue(4, 64);
    slider->SetValue(5, 0);
    const int top = kHeight - 136;
    EXPECT_EQ(at(barX(4), top - 1), slider->ColorBackG.rgb());
    EXPECT_EQ(at(barX(4), top), qRgb(0, 0, 0));
    EXPECT_EQ(at(barX(4), kHeight - 1), slider->ColorFore.rgb());
    EXPECT_EQ(at(barLeft(4), kHeight - 1), qRgb(0, 0, 0));
    EXPECT_EQ(at(barRight(4), kHeight - 1), qRgb(0, 0, 0));
    // Outside the from-to range, and at Min nothing shows at all.
    EXPECT_TRUE(columnBackground(4, slider->ColorBackG));
    EXPECT_TRUE(columnBackground(5, slider->ColorBackG));
    EXPECT_EQ(at(barX(5), kHeight - 1), slider->ColorBackG.rgb());
}

TEST_F(SliderGroupTest, TheFromToRangeColoursTheColumnsOutsideIt)
{
    const auto outside = [&](std::vector<int> steps) {
        for (int step = 0; step < 8; ++step) {
            const bool out = std::find(steps.begin(), steps.end(), step) != steps.end();
            EXPECT_TRUE(columnBackground(step, out ? slider->ColorBackSel : slider->ColorBackG)) << step;
        }
    };
    slider->SetToFrom(2, 5);
    outside({0, 1, 6, 7});

    // More steps draw with the range as it stood, then the range is all of
    // them, shown at the next full redraw.
    slider->ChangeCols(16);
    EXPECT_EQ(slider->width(), 16 * kSliderStep);
    EXPECT_EQ(slider->X_From, 0);
    EXPECT_EQ(slider->X_To, 15);
    for (int step : {0, 1, 6, 7, 8, 15})
        EXPECT_TRUE(columnBackground(step, slider->ColorBackSel)) << step;
    EXPECT_TRUE(columnBackground(4, slider->ColorBackG));
    slider->PaintMe();
    for (int step = 0; step < 16; ++step)
        EXPECT_TRUE(columnBackground(step, slider->ColorBackG)) << step;
}

TEST_F(SliderGroupTest, ResizedRedrawsTheStepsOnTheRebuiltBackground)
{
    slider->SetValue(0, 127);
    slider->SetValue(2, -128);
    slider->SetToFrom(1, 1);
    slider->resize(slider->width(), 171);
    slider->Resized();
    ASSERT_EQ(slider->Surface().height(), 171);
    EXPECT_EQ(slider->X_To, 7);
    EXPECT_EQ(rowsIn(0, slider->ColorFore), span(1, 84));
    EXPECT_EQ(rowsIn(2, slider->ColorGrid), std::vector<int>{85});
    EXPECT_TRUE(columnBackground(3, slider->ColorBackG));
    // The background's own lines: the centre, every step and every eighth.
    EXPECT_EQ(at(7 * kSliderStep + 2, 85), slider->ColorGrid.rgb());
    EXPECT_EQ(at(7 * kSliderStep, 5), slider->ColorGrid.rgb());
    EXPECT_EQ(at(0, 5), slider->ColorGrid2.rgb());

    // The backing picture is now only 8 steps wide; steps shown past it
    // when the control grows must not be lost.
    slider->SetValue(12, -127);
    slider->ChangeCols(16);
    ASSERT_GE(slider->Surface().width(), 12 * kSliderStep + 17);
    EXPECT_EQ(rowsIn(12, slider->ColorFore), span(85, 169));
    EXPECT_EQ(at(8 * kSliderStep, 5), slider->ColorGrid2.rgb());
}

TEST_F(SliderGroupTest, PressesAndDragsTurnThePointerIntoValues)
{
    struct Case {
        const char* name;
        int grmode;
        // A value set beforehand on step 3.
        int before;
        QPoint press;
        std::vector<QPoint> drags;
        Changes reported;
    };
    const int x3 = barX(3);
    const Case cases[] = {
        {"a press sets the step at once", 0, 5, {x3, 0}, {}, {{3, 127}}},
        {"a press at the value's own height raises nothing", 0, 0, {x3, kCentre}, {}, {}},
        {"the bottom row gives Min", 0, 0, {x3, kHeight - 1}, {}, {{3, -127}}},
        {"above the control gives Max, below it Min",
         0,
         0,
         {x3, 100},
         {{x3, -40}, {x3, 500}},
         {{3, 33}, {3, 127}, {3, -127}}},
        {"an unchanged position raises nothing", 0, 0, {x3, 0}, {{x3, 0}, {x3 + 3, 0}}, {{3, 127}}},
        {"slider mode edits the step pressed wherever the pointer goes",
         0,
         0,
         {x3, 0},
         {{barX(6), 300}, {barX(0), kCentre}},
         {{3, 127}, {3, -127}, {3, 0}}},
        {"free hand edits the step under each report and nothing between",
         1,
         0,
         {x3, 0},
         {{barX(6), 0}, {barX(6), kCentre + 1}},
         {{3, 127}, {6, 127}, {6, -1}}},
        {"free hand left of the steps is step 0, right of them the last",
         1,
         0,
         {x3, 0},
         {{-30, 0}, {30 * kSliderStep, 0}},
         {{3, 127}, {0, 127}, {7, 127}}},
    };
    ASSERT_TRUE(DrawnControlTesting::showExposed(host));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        slider->Value.fill(0);
        slider->SetValue(3, c.before);
        slider->grmode = c.grmode;
        QSignalSpy spy(slider, &SliderGroupClass::ValueChanged);
        QTest::mousePress(slider, Qt::LeftButton, {}, c.press);
        for (const QPoint& to : c.drags)
            QTest::mouseMove(slider, to);
        QTest::mouseRelease(slider, Qt::LeftButton, {}, c.drags.empty() ? c.press : c.drags.back());
        EXPECT_EQ(changes(spy), c.reported);
        // What was reported last per step is what the step holds and shows.
        for (int step = 0; step < 8; ++step) {
            int expected = step == 3 ? c.before : 0;
            for (const auto& [s, v] : c.reported)
                if (s == step)
                    expected = v;
            EXPECT_EQ(slider->Value[std::size_t(step)], expected) << step;
        }
    }
    // Moves with no button report the step under the pointer.
    QSignalSpy moves(slider, &SliderGroupClass::MouseMoveAct);
    QTest::mouseMove(slider, {barX(5), 40});
    QTest::mouseMove(slider, {kSliderStep * 2, 40});
    EXPECT_EQ(DrawnControlTesting::spyValues(moves), (std::vector<int>{5, 2}));
}

TEST_F(SliderGroupTest, TheWheelMovesOneUnitPerTurnInThePreferredDirection)
{
    struct Case {
        int preference;
        int delta;
        int before;
        int after;
    };
    // Qt's positive delta is a turn away from the user.
    const Case cases[] = {
        {1, 120, 10, 9}, {1, -120, 10, 11}, {1, 960, 10, 9}, {1, -1, 10, 11}, {-1, 120, 10, 11}, {-1, -480, 10, 9},
        // Held at the ends, but still reported.
        {1, -120, 127, 127}, {1, 120, -127, -127},
    };
    ASSERT_TRUE(DrawnControlTesting::showExposed(host));
    const int saved = Win_Manage_Module::Pref_Control[0];
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "preference " << c.preference << " delta " << c.delta);
        Win_Manage_Module::Pref_Control[0] = c.preference;
        slider->SetValue(2, c.before);
        QSignalSpy spy(slider, &SliderGroupClass::ValueChanged);
        const QPointF where(barX(2), 50);
        QWheelEvent turn(where, slider->mapToGlobal(where), QPoint(), QPoint(0, c.delta), Qt::NoButton,
                         Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(slider, &turn);
        EXPECT_FALSE(turn.isAccepted());
        EXPECT_EQ(changes(spy), (Changes{{2, c.after}}));
        EXPECT_EQ(slider->Value[2], c.after);
    }
    Win_Manage_Module::Pref_Control[0] = saved;
}

TEST_F(SliderGroupTest, IncrementHoldsToTheWindowAndAlwaysReports)
{
    QSignalSpy spy(slider, &SliderGroupClass::ValueChanged);
    slider->SetValue(1, 120);
    slider->Increment(1, 12);
    slider->Increment(1, 12);
    slider->Increment(1, -300);
    EXPECT_EQ(changes(spy), (Changes{{1, 127}, {1, 127}, {1, -127}}));
    EXPECT_EQ(rowsIn(1, slider->ColorFore), span(kCentre, kCentre + 134));
}

} // namespace
