#pragma once

#include "controls/KnobAngle.h"

#include <algorithm>
#include <optional>

// The value arithmetic of the multi pages' drawn parameter control
// (ParameterSTP): how a pointer position becomes a value and a value a
// picture position. Single precision where the control keeps its range in
// single precision, so that a value found by pointing is drawn where the
// pointer is.
namespace ParameterSTPMath {

// A slider picture spends 43 pixels on its thumb and margins; the rest is
// travel.
inline constexpr int ThumbAndMargins = 43;
// The LED has three pictures: off, on and pressed.
inline constexpr int LastLedPicture = 2;

// Value units per pixel of a slider whose picture is zone pixels long. None
// when the slider has no travel or no span: such a slider shows its thumb at
// rest and takes no value from the pointer. (ControlInput::SliderValueH and
// SliderValueV turn a pointer offset into a value with this range.)
inline std::optional<float> SliderRange(int min, int max, int zone)
{
    if (max <= min || zone <= ThumbAndMargins)
        return std::nullopt;
    return float((double(max) - double(min)) / double(zone - ThumbAndMargins));
}

// The pixels of movement one step of a knob dragged in relative mode takes,
// chosen by Max alone: fine knobs move slowly, wide ones a step a pixel.
inline int PixelsPerStep(int max) { return max < 15 ? 15 : max < 60 ? 2 : 1; }

// A relative knob drag from the press: up and right raise the value. Not
// limited to the range.
inline int RelativeKnobValue(int valueAtPress, int dx, int dy, int max)
{
    const double p = PixelsPerStep(max);
    return valueAtPress - int(double(dy) / p) - int(-double(dx) / p);
}

// The amount above Min for a pointer at (x, y) on a circular knob as wide as
// width; none on the pivot, which has no angle.
inline std::optional<int> KnobAmount(int x, int y, int width, float range)
{
    return KnobAngle::Offset(x, y, width, range);
}

// A circular knob drag never jumps across the dead zone: from Max it does
// not fall below the middle value, from Min not rise above it.
inline bool CrossesDeadZone(int value, int shown, int min, int max)
{
    const double middle = (double(max) + double(min)) / 2.0;
    return (shown == max && value < middle) || (shown == min && value > middle);
}

inline int Limited(int value, int min, int max) { return std::max(min, std::min(value, max)); }

// A value-field drag: one step a pixel sideways from the value at the press.
inline int FieldValue(int valueAtPress, int dx, int min, int max) { return Limited(valueAtPress + dx, min, max); }

// A step (the wheel, the LED) that would leave the range, or change nothing,
// is dropped rather than cut to the bound.
inline std::optional<int> Stepped(int value, int step, int min, int max)
{
    const long long v = (long long)value + step;
    if (v < min || v > max || v == value)
        return std::nullopt;
    return int(v);
}

// The LED picture of a value: off, on or pressed; other values show the
// nearest of them.
inline int LedPicture(int value) { return std::clamp(value, 0, LastLedPicture); }

// The LED's click turns 0 (and below) on and anything above it off.
inline int LedToggleStep(int value) { return value <= 0 ? 1 : -1; }

// The shift that centres a value text of byteLength bytes (six pixels each)
// in a label labelWidth wide.
inline int TextShift(int labelWidth, int byteLength) { return int((labelWidth - 6.0 * byteLength) / 2.0); }

} // namespace ParameterSTPMath
