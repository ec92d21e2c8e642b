// The pointer maths of a placed kit control: knob angles, slider tracks and
// the knob's frames.
#include "template_kit/KitPointer.h"

#include <gtest/gtest.h>

namespace {

using namespace KitPointer;

TEST(KitPointer, TheCircularKnobMapsItsSweepOutsideTheDeadZone)
{
    // A knob 59 wide turns round (29, 29); range 0 to 100.
    const struct {
        const char* where;
        int x, y;
        std::optional<int> offset;
    } cases[] = {
        {"left", 0, 29, 18},
        {"up", 29, 0, 50},
        {"right", 58, 29, 81},
        {"just left of straight down", 27, 58, 0},
        {"just right of straight down", 31, 58, 100},
        {"straight down", 29, 58, 0},
        {"the centre has no angle", 29, 29, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(KnobOffset(59, 100, c.x, c.y), c.offset) << c.where;
}

TEST(KitPointer, ACircularDragNeverJumpsAcrossTheDeadZone)
{
    EXPECT_TRUE(KnobJumpsAcross(100, 0, 0, 100));
    EXPECT_TRUE(KnobJumpsAcross(0, 100, 0, 100));
    EXPECT_TRUE(KnobJumpsAcross(100, 49, 0, 100));
    EXPECT_FALSE(KnobJumpsAcross(100, 50, 0, 100)) << "half way is not across";
    EXPECT_FALSE(KnobJumpsAcross(99, 0, 0, 100)) << "only from an end";
}

TEST(KitPointer, TheVerticalKnobStepsByPixelsSetByItsMax)
{
    const struct {
        int max, pixels;
    } cases[] = {{127, 1}, {60, 1}, {59, 2}, {40, 2}, {15, 2}, {14, 15}, {10, 15}};
    for (const auto& c : cases)
        EXPECT_EQ(VerticalKnobPixelsPerStep(c.max), c.pixels) << c.max;
    // Up and right raise the value; a part step does nothing.
    EXPECT_EQ(VerticalKnobValue(20, 127, 10, 30, 10, 25), 25);
    EXPECT_EQ(VerticalKnobValue(20, 127, 10, 30, 13, 30), 23);
    EXPECT_EQ(VerticalKnobValue(5, 10, 10, 30, 10, 16), 5);
    EXPECT_EQ(VerticalKnobValue(5, 10, 10, 30, 10, 15), 6);
    EXPECT_EQ(VerticalKnobValue(20, 40, 10, 30, 10, 34), 18);
}

TEST(KitPointer, SliderTracksHaveAScaleOnlyWithTravel)
{
    EXPECT_FLOAT_EQ(*SliderScale(0, 100, 100), 100.0f / 57.0f);
    EXPECT_FLOAT_EQ(*SliderScale(0, 100, 70), 100.0f / 27.0f);
    EXPECT_EQ(SliderScale(0, 100, 43), std::nullopt);
    EXPECT_EQ(SliderScale(0, 100, 10), std::nullopt);

    const float scale = *SliderScale(0, 100, 100);
    EXPECT_EQ(HorizontalTrackValue(0, scale, 20), 0);
    EXPECT_EQ(HorizontalTrackValue(0, scale, 50), 50);
    EXPECT_EQ(HorizontalTrackValue(0, scale, 79), 101) << "the caller clamps";
    EXPECT_EQ(VerticalTrackValue(100, scale, 20), 100);
    EXPECT_EQ(VerticalTrackValue(100, scale, 50), 50);
}

TEST(KitPointer, TheKnobShowsFramesZeroToFiftyFour)
{
    const struct {
        int value, frame;
    } cases[] = {{0, 0}, {50, 27}, {99, 54}, {100, 54}};
    for (const auto& c : cases)
        EXPECT_EQ(KnobFrame(c.value, 0, 100), c.frame) << c.value;
    EXPECT_EQ(KnobFrame(5, 5, 5), 0) << "an empty range shows the first frame";
}

} // namespace
