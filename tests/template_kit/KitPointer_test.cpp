// The pointer maths of a placed kit control: knob angles, slider tracks and
// the knob's frames, the kit's own scale and the rules it shares with every
// drawn knob and slider.
#include "template_kit/KitPointer.h"

#include "controls/ControlInput.h"
#include "controls/KnobAngle.h"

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
        EXPECT_EQ(KnobAngle::Offset(c.x, c.y, 59, 100.0f), c.offset) << c.where;
}

TEST(KitPointer, ACircularDragNeverJumpsAcrossTheDeadZone)
{
    // A drag from the shown value to the pointed one moves the knob unless
    // it jumps from an end across the dead zone.
    const auto jumpsAcross = [](int shown, int g) { return !KnobAngle::CircularMoves(g, shown, 0, 100); };
    EXPECT_TRUE(jumpsAcross(100, 0));
    EXPECT_TRUE(jumpsAcross(0, 100));
    EXPECT_TRUE(jumpsAcross(100, 49));
    EXPECT_FALSE(jumpsAcross(100, 50)) << "half way is not across";
    EXPECT_FALSE(jumpsAcross(99, 0)) << "only from an end";
}

TEST(KitPointer, TheVerticalKnobStepsByPixelsSetByItsMax)
{
    const struct {
        int max, pixels;
    } cases[] = {{127, 1}, {60, 1}, {59, 2}, {40, 2}, {15, 2}, {14, 15}, {10, 15}};
    for (const auto& c : cases)
        EXPECT_EQ(KnobAngle::VerticalStepPixels(c.max), float(c.pixels)) << c.max;
    // Up and right raise the value; a part step does nothing. From (10, 30).
    const auto dragged = [](int from, int max, int x, int y) {
        return KnobAngle::VerticalValue(from, x - 10, y - 30, KnobAngle::VerticalStepPixels(max));
    };
    EXPECT_EQ(dragged(20, 127, 10, 25), 25);
    EXPECT_EQ(dragged(20, 127, 13, 30), 23);
    EXPECT_EQ(dragged(5, 10, 10, 16), 5);
    EXPECT_EQ(dragged(5, 10, 10, 15), 6);
    EXPECT_EQ(dragged(20, 40, 10, 34), 18);
}

TEST(KitPointer, SliderTracksHaveAScaleOnlyWithTravel)
{
    EXPECT_FLOAT_EQ(*SliderScale(0, 100, 100), 100.0f / 57.0f);
    EXPECT_FLOAT_EQ(*SliderScale(0, 100, 70), 100.0f / 27.0f);
    EXPECT_EQ(SliderScale(0, 100, 43), std::nullopt);
    EXPECT_EQ(SliderScale(0, 100, 10), std::nullopt);

    const float scale = *SliderScale(0, 100, 100);
    EXPECT_EQ(ControlInput::SliderValueH(20, 0, scale), 0);
    EXPECT_EQ(ControlInput::SliderValueH(50, 0, scale), 50);
    EXPECT_EQ(ControlInput::SliderValueH(79, 0, scale), 101) << "the caller clamps";
    EXPECT_EQ(ControlInput::SliderValueV(20, 100, scale), 100);
    EXPECT_EQ(ControlInput::SliderValueV(50, 100, scale), 50);
}

TEST(KitPointer, TheKnobShowsFramesZeroToFiftyFour)
{
    const struct {
        int value, frame;
    } cases[] = {{0, 0}, {50, 27}, {99, 54}, {100, 54}};
    for (const auto& c : cases)
        EXPECT_EQ(KnobAngle::Frame(c.value, 0, 100), c.frame) << c.value;
    EXPECT_EQ(KnobAngle::Frame(5, 5, 5), 0) << "an empty range shows the first frame";
}

} // namespace
