#pragma once

#include <cmath>

// The value arithmetic of the piano window's wheel control `ParameterP`, with
// no widget in it: the value units per pixel of thumb travel, where the thumb
// sits for a value, the value a dragged pointer row gives, and the step a
// wheel turn makes. The control draws and answers the mouse with these.
namespace WheelSlider {

// `CntType`: the modulation wheel starts at its minimum, the pitch wheel
// centred.
inline constexpr int ModulationLook = 30;
inline constexpr int PitchLook = 31;
inline constexpr int PitchCentre = 64;
// The thumb's indent from the control's left edge.
inline constexpr int ThumbIndent = 4;
// Pointer rows 0 to this give the maximum, so the thumb's top stays about
// this far above the pointer while dragging.
inline constexpr int GrabRows = 10;
// Before anything is drawn (`mValue`).
inline constexpr int NothingDrawn = -99;

constexpr bool IsWheelLook(int look) { return look == ModulationLook || look == PitchLook; }

// `Range`: (max - min) over the thumb's travel, held in single precision.
// A slot no taller than its thumb has no travel; it keeps the thumb at the
// top rather than divide by zero.
inline float Range(int min, int max, int height, int thumbHeight)
{
    const int travel = height - thumbHeight;
    return travel > 0 ? float(double(max - min) / travel) : 0.0f;
}

// The thumb's top for a value: the maximum at the top, the minimum at the
// bottom of the travel.
inline int ThumbTop(int max, int value, float range)
{
    return range > 0 ? int((max - value) / double(range)) : 0;
}

// The value a drag to pointer row y gives, held to min..max.
inline int DragValue(int y, int min, int max, float range)
{
    const int d = y - GrabRows < 0 ? 0 : y - GrabRows;
    const int f = int(std::floor(d * double(range)));
    int v = max - f + min;
    if (v > max)
        v = max;
    if (v < min)
        v = min;
    return v;
}

// The step of one wheel turn: deltaY counts scrolling down as positive, and
// the preference (1, or -1 when the user reversed the wheel) turns it round.
// 0 for no vertical movement.
constexpr int WheelStep(int deltaY, int preference)
{
    return deltaY < 0 ? -preference : deltaY > 0 ? preference : 0;
}

} // namespace WheelSlider
