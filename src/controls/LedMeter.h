#pragma once

// The LED level meter beside the generic control's vertical slider: a
// column of eleven segments, 11 pixels apart, lit from the bottom up. The
// lowest segment stays lit at the bottom of the range, so a slider at 0
// still shows it is alive; the top one lights only at 127.
namespace LedMeter {

inline constexpr int Segments = 11;
inline constexpr int SegmentPitch = 11;
// The lowest segment's top, below the meter's top.
inline constexpr int LowestSegmentTop = 116;
// Segments sit this far right of the meter's left edge.
inline constexpr int SegmentLeft = 2;

// How many segments a value lights: one for 1 and below, two for 2 to 14,
// then one more for every 14 values from 15 on, eleven from 127 up. A value
// of -12 or lower lights none.
inline int LitSegments(int value)
{
    if (value <= 1)
        return value > -12 ? 1 : 0;
    if (value >= 127)
        return Segments;
    return (value - 1) / 14 + 2;
}

// The top of segment i (0 the lowest) for a meter whose top is at y.
inline int SegmentTop(int y, int i) { return y + LowestSegmentTop - SegmentPitch * i; }

} // namespace LedMeter
