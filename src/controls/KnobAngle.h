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

// The film-strip frame, 0 to 54, that shows value on a knob of min..max: the
// 290 degrees of travel in frames of 5.3 degrees, the last frame taking the
// end of the travel and everything past it. The steps are kept in single
// precision so that frames near a border fall as the knobs have always drawn
// them. A range with no span shows frame 0.
inline int Frame(int value, int min, int max)
{
    if (max == min)
        return 0;
    const float range = float(max - min);
    const float step = float(290.0 / double(range));
    const float angle = float(290.0 - (double(range) - double(value - min)) * double(step));
    const double frame = double(angle) / 5.3;
    if (frame < 0)
        return 0;
    return std::min(54, int(frame));
}

// Pixels of pointer travel per value step when a knob is dragged vertically,
// by the knob's top value: small ranges move slowly enough to hit each value.
inline float VerticalStepPixels(int max)
{
    if (max < 15)
        return 15.0f;
    if (max < 60)
        return 2.0f;
    return 1.0f;
}

// The value of a vertical drag that started at backValue, the pointer now
// (dx, dy) from the press: every step of pixels upwards or to the right adds
// one, each axis counted whole steps on its own. Not clamped.
inline int VerticalValue(int backValue, int dx, int dy, float pixels)
{
    return backValue - int(float(dy) / pixels) + int(float(dx) / pixels);
}

// Whether a circular drag that points at value v (already within min..max)
// moves a knob that last drew lastDrawn. A knob at either end keeps it while
// the pointer points into the other half: without that the knob would jump
// from one end to the other as the pointer crosses the dead zone at the
// bottom.
inline bool CircularMoves(int v, int lastDrawn, int min, int max)
{
    const double middle = (double(max) + double(min)) / 2.0;
    return v != lastDrawn && !(lastDrawn == max && v < middle) && !(lastDrawn == min && v > middle);
}

} // namespace KnobAngle
