#pragma once

#include <algorithm>
#include <cmath>
#include <optional>

// The angle rule every drawn knob follows when the mouse turns it round its
// centre. Single precision throughout, so that a value found by pointing
// lands on the same film strip frame the knob paints for it.
namespace KnobAngle {

// A knob turns through 290 degrees; the 70 degrees about straight down are
// its dead zone.
inline constexpr float Travel = 290.0f;
inline constexpr float DeadHalf = 35.0f;

// The pointer's place on the knob's travel, 0..290 degrees clockwise (as seen
// on screen) from the dead zone's left edge, for a knob whose centre is at
// (centre, centre). None at the centre itself, which has no angle.
inline std::optional<float> TravelAngle(int x, int y, int centre)
{
    const float dx = float(x - centre);
    const float dy = float(y - centre); // y grows downwards
    if (dx == 0.0f && dy == 0.0f)
        return std::nullopt;
    // Clockwise from straight down: 0 below, 90 left, 180 above, 270 right.
    float a = dy != 0.0f ? std::atan(dx / dy) * 57.295828f : 0.0f;
    if (dx > 0.0f) {
        if (dy < 0.0f)
            a = 180.0f - a;
        else if (dy == 0.0f)
            a = 270.0f;
        else
            a = (90.0f - a) + 270.0f;
    } else if (dx == 0.0f) {
        a = dy < 0.0f ? 180.0f : 0.0f;
    } else {
        if (dy > 0.0f)
            a = -a;
        else if (dy < 0.0f)
            a = (90.0f - a) + 90.0f;
        else
            a = 90.0f;
    }
    return std::clamp(a - DeadHalf, 0.0f, Travel);
}

// The value offset from the knob's lowest value for a pointer at (x, y) on a
// knob drawn in a square of width pixels whose values span range. None at the
// centre.
inline std::optional<int> Offset(int x, int y, int width, float range)
{
    const std::optional<float> angle = TravelAngle(x, y, width / 2);
    if (!angle)
        return std::nullopt;
    const float perDegree = range / Travel;
    const float product = *angle * perDegree;
    return int(product);
}

} // namespace KnobAngle
