// The controller knob's rules without its face: the frame a value shows, what
// circular and vertical drags, wheel steps and releases raise, and where the
// caption picture goes.
#include "performance/ParameterQVSModel.h"

#include "controls/ControlPreferences.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

constexpr int Vertical = ControlPreferences::VerticalKnob;
constexpr int Circular = ControlPreferences::CircularKnob;
// The knobs window's knob: 70 pixels wide.
constexpr int Width = 70;

// A knob of min..max showing value, drawn once as its host would have it.
ParameterQVSModel shown(int value, int min = 0, int max = 127)
{
    ParameterQVSModel k;
    k.SetMinMax(min, max);
    k.StoreValue(value);
    k.PlaceFrame(Width);
    return k;
}

TEST(ParameterQVSModel, FramesSpreadTheRangeOverTheFilmStrip)
{
    struct Case {
        int value;
        int frame;
    };
    const Case cases[] = {{0, 0},    {1, 0},    {2, 0},    {3, 1},    {63, 27},  {64, 27},
                          {124, 53}, {125, 53}, {126, 54}, {127, 54}, {128, 54}, {-5, 0}};
    for (const Case& c : cases) {
        ParameterQVSModel k;
        k.SetMinMax(0, 127);
        k.mValue = c.value;
        k.PlaceFrame(Width);
        EXPECT_EQ(k.KnobIndex, c.frame) << "value " << c.value;
        EXPECT_EQ(k.KnLeft, 12);
        EXPECT_FLOAT_EQ(k.Range, 127.0f);
    }
}

TEST(ParameterQVSModel, ARangeWithoutSpanRestsAtTheFirstFrame)
{
    for (const auto& [min, max] : {std::pair{5, 5}, std::pair{9, 2}}) {
        ParameterQVSModel k = shown(7, min, max);
        EXPECT_EQ(k.KnobIndex, 0) << min << ".." << max;
    }
}

TEST(ParameterQVSModel, CircularDragsFollowThePointersAngle)
{
    struct Case {
        int x, y;
        std::optional<int> raised;
    };
    // The pivot is (35, 35); the dead zone's halves about straight down give
    // the two ends.
    const Case cases[] = {
        {35, 0, 63}, {0, 35, 24}, {70, 35, 102}, {35, 70, 0}, {60, 69, 126}, {34, 70, 0}, {36, 70, 127},
        {35, 35, std::nullopt}, // the centre has no angle
    };
    for (const Case& c : cases) {
        ParameterQVSModel k = shown(40);
        ASSERT_TRUE(k.Press(35, 20, Circular));
        EXPECT_EQ(k.Drag(c.x, c.y, Circular, Width), c.raised) << c.x << ", " << c.y;
        EXPECT_EQ(k.mValue, c.raised.value_or(40)) << c.x << ", " << c.y;
    }
}

TEST(ParameterQVSModel, AnEndKeepsItsValueWhileThePointerIsInTheOtherHalf)
{
    struct Case {
        int from;
        int x, y;
        std::optional<int> raised;
    };
    // Range 0..127: the halves meet at 63.5. (35, 0) points at 63, (36, 0) at
    // 64. Pointing at the value drawn moves nothing either.
    const Case cases[] = {
        {127, 34, 70, std::nullopt}, {127, 35, 0, std::nullopt}, {127, 36, 0, 64}, {0, 36, 70, std::nullopt},
        {0, 36, 0, std::nullopt},    {0, 35, 0, 63},             {63, 35, 0, std::nullopt},
    };
    for (const Case& c : cases) {
        ParameterQVSModel k = shown(c.from);
        ASSERT_TRUE(k.Press(35, 20, Circular));
        EXPECT_EQ(k.Drag(c.x, c.y, Circular, Width), c.raised) << "from " << c.from << " to " << c.x << ", " << c.y;
    }
}

TEST(ParameterQVSModel, VerticalDragsStepByPixelsThatSuitTheRange)
{
    struct Case {
        int max;
        int dx, dy;
        std::optional<int> raised;
    };
    const Case cases[] = {
        // One step a pixel, up and right adding.
        {127, 5, -10, 20}, {127, 0, 1, 4}, {127, -3, 0, 2}, {127, 0, 100, 0},
        // One step per 2 pixels.
        {30, 0, -1, std::nullopt}, {30, 0, -2, 6}, {30, 0, -3, 6}, {30, 1, 0, std::nullopt}, {30, 0, -100, 30},
        // One step per 15 pixels.
        {10, 0, -14, std::nullopt}, {10, 0, -15, 6}, {10, 15, -15, 7}, {10, 0, 30, 3},
    };
    for (const Case& c : cases) {
        ParameterQVSModel k = shown(5, 0, c.max);
        ASSERT_TRUE(k.Press(35, 30, Vertical));
        EXPECT_EQ(k.Drag(35 + c.dx, 30 + c.dy, Vertical, Width), c.raised)
            << "max " << c.max << " moved " << c.dx << ", " << c.dy;
    }
}

TEST(ParameterQVSModel, AVerticalDragCountsFromThePressAndRaisesEachValueOnce)
{
    ParameterQVSModel k = shown(50);
    ASSERT_TRUE(k.Press(35, 30, Vertical));
    EXPECT_EQ(k.Drag(35, 27, Vertical, Width), 53);
    // The host has not drawn 53 yet: the same place raises nothing again.
    EXPECT_EQ(k.Drag(35, 27, Vertical, Width), std::nullopt);
    EXPECT_EQ(k.Drag(35, 25, Vertical, Width), 55);
    // Back at the press: the value drawn, so nothing is raised.
    EXPECT_EQ(k.Drag(35, 30, Vertical, Width), std::nullopt);
    EXPECT_EQ(k.mValue, 55);
}

TEST(ParameterQVSModel, DragsChangeNothingThatTheyShouldNot)
{
    // A press on the value row, a range without span (either way round), an
    // unknown knob mode and another kind of control.
    ParameterQVSModel onValueRow = shown(40);
    ASSERT_TRUE(onValueRow.Press(35, 64, Circular));
    EXPECT_EQ(onValueRow.Drag(35, 0, Circular, Width), std::nullopt);

    for (const int mode : {Circular, Vertical}) {
        for (const auto& [min, max] : {std::pair{5, 5}, std::pair{9, 2}}) {
            ParameterQVSModel k = shown(7, min, max);
            ASSERT_TRUE(k.Press(35, 30, mode));
            EXPECT_EQ(k.Drag(0, 0, mode, Width), std::nullopt) << min << ".." << max;
            EXPECT_EQ(k.mValue, 7);
        }
    }

    ParameterQVSModel other = shown(40);
    EXPECT_FALSE(other.Press(35, 30, 2));
    other.CntType = 4;
    EXPECT_FALSE(other.Press(35, 30, Circular));
    EXPECT_EQ(other.Drag(35, 0, Circular, Width), std::nullopt);
}

TEST(ParameterQVSModel, WheelStepsStayWithinTheRangeWithoutClamping)
{
    struct Case {
        int from, min, max, step;
        std::optional<int> raised;
    };
    const Case cases[] = {
        {5, 0, 127, 1, 6}, {5, 0, 127, -1, 4}, {127, 0, 127, 1, std::nullopt}, {0, 0, 127, -1, std::nullopt},
        {126, 0, 127, 5, std::nullopt}, {5, 0, 127, 0, std::nullopt}, {5, 5, 5, 1, std::nullopt},
        {3, 9, 2, 1, std::nullopt},
    };
    for (const Case& c : cases) {
        ParameterQVSModel k = shown(c.from, c.min, c.max);
        EXPECT_EQ(k.Increment(c.step), c.raised) << c.from << " + " << c.step << " in " << c.min << ".." << c.max;
        EXPECT_EQ(k.mValue, c.raised.value_or(c.from));
    }
    const ParameterQVSModel k = shown(5);
    EXPECT_EQ(k.PutValue(127), 127);
    EXPECT_EQ(k.PutValue(128), std::nullopt);
    EXPECT_EQ(k.PutValue(-1), std::nullopt);
}

TEST(ParameterQVSModel, AValueIsDrawnOnceAndOnlyFromTheMinimumUp)
{
    ParameterQVSModel k;
    k.SetMinMax(10, 20);
    EXPECT_TRUE(k.StoreValue(12));
    EXPECT_FALSE(k.StoreValue(12));
    EXPECT_FALSE(k.StoreValue(9));
    EXPECT_EQ(k.mValue, 9);
    EXPECT_EQ(k.nValue, 12);
    EXPECT_TRUE(k.StoreValue(25));
}

TEST(ParameterQVSModel, OnlyAPressAndReleaseOnTheValueRowAskForTheMenu)
{
    struct Case {
        int pressY, x, y;
        bool asks;
    };
    const Case cases[] = {{70, 35, 70, true}, {64, 1, 64, true},   {30, 35, 70, false}, {70, 35, 63, false},
                          {70, 35, 76, false}, {70, 0, 70, false}, {70, 70, 70, false}};
    for (const Case& c : cases) {
        ParameterQVSModel k = shown(40);
        k.DownB = 1;
        k.Press(35, c.pressY, Circular);
        EXPECT_EQ(k.Release(c.x, c.y, Width), c.asks) << c.pressY << " then " << c.x << ", " << c.y;
        EXPECT_EQ(k.DownB, 0);
    }
}

TEST(ParameterQVSModel, ACaptionWiderThanTheKnobGetsAWiderCentredPicture)
{
    struct Case {
        int textWidth;
        ParameterQVSModel::CaptionPlace place;
    };
    // A knob 70 wide at window x 100.
    const Case cases[] = {{80, {82, 1, 94}}, {40, {70, 15, 100}}, {68, {70, 1, 100}}, {69, {71, 1, 100}}, {71, {73, 1, 99}}};
    for (const Case& c : cases)
        EXPECT_EQ(ParameterQVSModel::PlaceCaption(c.textWidth, Width, 100), c.place) << c.textWidth;
}

} // namespace
