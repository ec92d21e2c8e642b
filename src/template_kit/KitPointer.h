#pragma once

#include <optional>

// The pointer maths of a placed kit control, kept apart from the widget so
// that it is tested as tables. Every function answers "no value" where a
// control cannot map the pointer (an empty range, a track too short to have
// travel, a pointer with no angle); the control then keeps its value and
// sends nothing.
namespace KitPointer {

// The pixels of travel a slider track loses to its ends.
inline constexpr int TrackEnds = 43;
// The knob's sweep in degrees, and the dead zone on each side of straight down.
inline constexpr int KnobSweep = 290;
inline constexpr int KnobDeadZone = 35;

// Value units per pixel of a slider whose track is zone pixels long; none for
// a track of TrackEnds pixels or less.
std::optional<float> SliderScale(int min, int max, int zone);
// The value under a pointer d pixels along a horizontal track (from its left)
// or a vertical one (from its top, Max at the top); not clamped.
int HorizontalTrackValue(int min, float scale, int d);
int VerticalTrackValue(int max, float scale, int d);

// The pointer's angle around (c, c), c = width / 2, in degrees clockwise from
// straight down; none at the centre itself.
std::optional<float> KnobAngle(int width, int x, int y);
// The circular knob's value above Min for a pointer at (x, y): the sweep of
// KnobSweep degrees outside the dead zone mapped onto range; none at the centre.
std::optional<int> KnobOffset(int width, int range, int x, int y);
// Whether a circular drag from the shown value to g would jump across the
// dead zone, from one end of the range to the far half.
bool KnobJumpsAcross(int shown, int g, int min, int max);
// Pixels of drag per step of a knob in the vertical mode; it goes by Max alone.
int VerticalKnobPixelsPerStep(int max);
// The vertical-mode knob's value after a drag from (fromX, fromY), started
// at value from: up and right raise it.
int VerticalKnobValue(int from, int max, int fromX, int fromY, int x, int y);

// The knob picture frame (0 to 54) showing value in min..max.
int KnobFrame(int value, int min, int max);

} // namespace KitPointer
