// The multi pages' drawn parameter control's arithmetic, without a window:
// the riff tempo slider, knob angles, relative knob and value field drags,
// dropped steps and LED pictures.
#include "controls/ParameterSTPMath.h"

#include "controls/ControlInput.h"

#include <gtest/gtest.h>

namespace {

namespace M = ParameterSTPMath;

// The riff tempo slider: 20 to 400 over a 280-pixel picture.
constexpr int TempoMin = 20, TempoMax = 400, TempoZone = 280;

TEST(ParameterSTPMath, TempoSliderMapsPointerAndThumb)
{
    const std::optional<float> range = M::SliderRange(TempoMin, TempoMax, TempoZone);
    ASSERT_TRUE(range);
    EXPECT_EQ(*range, float(380.0 / 237.0));

    const struct {
        int x, value;
    } pointer[] = {{19, TempoMin}, {20, 20}, {21, 20}, {22, 21}, {258, 400}, {300, TempoMax}};
    for (const auto& p : pointer)
        EXPECT_EQ(M::Limited(ControlInput::SliderValueH(p.x, TempoMin, *range), TempoMin, TempoMax), p.value) << "x " << p.x;
    EXPECT_EQ(ControlInput::SliderValueH(19, TempoMin, *range), 18) << "before limiting";

    // The thumb stands where the pointer reads its value.
    EXPECT_EQ(ControlInput::SliderOffset(0, TempoMax - TempoMin, *range), 21);
    EXPECT_EQ(ControlInput::SliderOffset(TempoMax - TempoMin, TempoMax - TempoMin, *range), 258);
    EXPECT_EQ(ControlInput::SliderValueV(21, TempoMax, *range), TempoMax);
}

// A range without span, or a picture no longer than the thumb, has no
// travel: the control then takes no value from the pointer.
TEST(ParameterSTPMath, SliderWithoutTravelHasNoRange)
{
    const struct {
        int min, max, zone;
        bool travel;
    } cases[] = {{0, 10, 44, true}, {0, 10, 43, false}, {0, 10, 0, false},
                 {5, 5, 280, false}, {6, 5, 280, false}, {-10, -9, 280, true}};
    for (const auto& c : cases)
        EXPECT_EQ(M::SliderRange(c.min, c.max, c.zone).has_value(), c.travel)
            << c.min << ".." << c.max << " over " << c.zone;
}

// Angles count clockwise from straight down round the pivot (37, 37) of a
// 74-pixel knob; the 35 degrees either side of straight down are dead.
TEST(ParameterSTPMath, CircularKnobAngles)
{
    const float range = 127.0f;
    const float perDegree = range / 290.0f;
    const struct {
        const char* where;
        int x, y;
        std::optional<int> amount;
    } cases[] = {
        {"straight down", 37, 60, 0},
        {"inside the dead zone, left of down", 34, 70, 0},
        {"inside the dead zone, right of down", 40, 70, int(perDegree * 290.0f)},
        {"straight left", 10, 37, int(perDegree * 55.0f)},
        {"straight up", 37, 5, int(perDegree * 145.0f)},
        {"straight right", 70, 37, int(perDegree * 235.0f)},
        {"just left of down, past the dead zone", 0, 40, int(perDegree * (90.0f - 4.635f - 35.0f))},
        {"on the pivot", 37, 37, std::nullopt},
    };
    for (const auto& c : cases) {
        const std::optional<int> got = M::KnobAmount(c.x, c.y, 74, range);
        ASSERT_EQ(got.has_value(), c.amount.has_value()) << c.where;
        if (got)
            EXPECT_NEAR(*got, *c.amount, c.x == 0 ? 1 : 0) << c.where;
    }

    // From Max the knob does not fall below the middle value, from Min not
    // rise above it; elsewhere it follows.
    EXPECT_TRUE(M::CrossesDeadZone(10, 127, 0, 127));
    EXPECT_FALSE(M::CrossesDeadZone(100, 127, 0, 127));
    EXPECT_TRUE(M::CrossesDeadZone(120, 0, 0, 127));
    EXPECT_FALSE(M::CrossesDeadZone(20, 0, 0, 127));
    EXPECT_FALSE(M::CrossesDeadZone(10, 126, 0, 127));
}

TEST(ParameterSTPMath, RelativeKnobStepsByMax)
{
    const struct {
        int max, pixels;
    } steps[] = {{10, 15}, {14, 15}, {15, 2}, {30, 2}, {59, 2}, {60, 1}, {127, 1}};
    for (const auto& s : steps)
        EXPECT_EQ(M::PixelsPerStep(s.max), s.pixels) << "Max " << s.max;

    const struct {
        const char* name;
        int atPress, dx, dy, max, value;
    } drags[] = {
        {"up 4, right 3 at Max 127", 50, 3, -4, 127, 57},
        {"down 15 at Max 10", 5, 0, 15, 10, 4},
        {"down 14 at Max 10", 5, 0, 14, 10, 5},
        {"right 3 at Max 30", 5, 3, 0, 30, 6},
        {"left 3 at Max 30", 5, -3, 0, 30, 4},
    };
    for (const auto& d : drags)
        EXPECT_EQ(M::RelativeKnobValue(d.atPress, d.dx, d.dy, d.max), d.value) << d.name;
}

TEST(ParameterSTPMath, ValueFieldAndSteps)
{
    EXPECT_EQ(M::FieldValue(3, 7, 1, 100), 10);
    EXPECT_EQ(M::FieldValue(3, -20, 1, 100), 1);
    EXPECT_EQ(M::FieldValue(95, 20, 1, 100), 100);

    const struct {
        const char* name;
        int value, step, min, max;
        std::optional<int> result;
    } steps[] = {
        {"up at Max", 100, 1, 1, 100, std::nullopt},
        {"5 up at Max - 2 is dropped, not cut", 98, 5, 1, 100, std::nullopt},
        {"down at Min + 1", 2, -1, 1, 100, 1},
        {"down at Min", 1, -1, 1, 100, std::nullopt},
        {"a zero step", 50, 0, 1, 100, std::nullopt},
        {"from below the range into it", -3, 4, 1, 100, 1},
    };
    for (const auto& s : steps)
        EXPECT_EQ(M::Stepped(s.value, s.step, s.min, s.max), s.result) << s.name;
}

TEST(ParameterSTPMath, LedPicturesAndToggle)
{
    const struct {
        int value, picture, step;
    } cases[] = {{-1, 0, 1}, {0, 0, 1}, {1, 1, -1}, {2, 2, -1}, {7, 2, -1}};
    for (const auto& c : cases) {
        EXPECT_EQ(M::LedPicture(c.value), c.picture) << c.value;
        EXPECT_EQ(M::LedToggleStep(c.value), c.step) << c.value;
    }
}

} // namespace
