#pragma once

#include <QString>

#include <algorithm>
#include <cmath>

// Input rules every drawn control follows, whichever window hosts it.
namespace ControlInput {

// The arrow-key step of a key text, read from its first character code: left
// (28) and down (31) step one down, right (29) and up (30) one up; 0 for an
// empty text or any other key.
inline int ArrowStep(const QString& key)
{
    if (key.isEmpty())
        return 0;
    switch (key.at(0).unicode()) {
    case 28: // left
    case 31: // down
        return -1;
    case 29: // right
    case 30: // up
        return 1;
    default:
        return 0;
    }
}

// The value one step (wheel or arrow key) leads to from value. A value outside
// min..max (as the keyboard may send one) would refuse every step and leave
// the control deaf to the wheel and the keys until it is dragged: a step
// towards the range lands inside it, at the nearer end at most. The result
// may lie outside the range (a step away from it, or past an end); the
// caller refuses such a step.
inline int SteppedValue(int value, int step, int min, int max)
{
    const int next = value + step;
    if ((value < min && step > 0) || (value > max && step < 0))
        return std::clamp(next, min, max);
    return next;
}

// Whether a press at (x, y) takes a drag box whose value box starts at
// (knLeft, knTop) and is boxWidth wide: within the box's columns, and below
// its top when the box sits under the caption (align 0) or right of its left
// edge when beside it (align 1).
inline bool DragBoxTakes(int x, int y, int knLeft, int knTop, int boxWidth, int align)
{
    if (x < knLeft || x > knLeft + boxWidth)
        return false;
    return (align == 0 && y > knTop) || (align == 1 && x > knLeft);
}

// Whether a knob takes a press in the knob mode of the preferences: the
// vertical mode (0) starts the drag from the value at the press, recording it
// and the press row; the circular mode (1) follows the pointer's angle; any
// other mode takes nothing.
inline bool KnobPressTakes(int mode, int value, int y, int& backValue, int& pressY)
{
    if (mode == 0) {
        backValue = value;
        pressY = y;
        return true;
    }
    return mode == 1;
}

// Entries whose value names a control source (the organ's and the layer
// mixer's numbering): 9, 86, 91, 98 and 104. Their value lists skip the
// numbers that name no source; neighbouring entries such as 14, 17 and 83 take
// every value of their range.
inline bool IsControlSourceEntry(int id)
{
    return id == 9 || id == 86 || id == 91 || id == 98 || id == 104;
}

// The first control-source number at or beyond value in the direction of the
// step: the numbers 38 to 42, 128, 133 to 251 and 256 to 1000 name no source.
// Stepping up past the last source, 255, wraps round to the first, 0.
inline int SkipSourceGap(int value, int step)
{
    const bool up = step > 0;
    if (value >= 38 && value <= 42)
        return up ? 43 : 37;
    if (value == 128)
        return up ? 129 : 127;
    if (value >= 133 && value <= 251)
        return up ? 252 : 132;
    if (value >= 256 && value <= 1000)
        return up ? 0 : 255;
    return value;
}

// The value under a pointer offset along a slider's travel, which starts
// 20.5 pixels in: vertical sliders count down from Max, horizontal ones up
// from Min; range is value units per pixel. Not clamped.
inline int SliderValueV(int offset, int max, float range)
{
    const int t = int(double(offset) - 20.5);
    return max - int(std::floor(double(t) * double(range)));
}

inline int SliderValueH(int offset, int min, float range)
{
    const int t = int(double(offset) - 20.5);
    return min + int(std::floor(double(t) * double(range)));
}

// The inverse of SliderValueH and SliderValueV: the pointer offset along the
// travel that reads amount steps from the travel's start (value - Min on a
// horizontal slider, Max - value on a vertical one), so that a thumb drawn
// there is grabbed where it stands. It is the middle of the pixels that read
// the amount; where one pixel spans several values and none reads the amount,
// the one of its two neighbours that reads nearer to it. The amount is kept
// within 0..span; without travel (range 0) the start of the travel.
inline int SliderOffset(int amount, int span, float range)
{
    constexpr int TravelStart = 21; // the first offset whose trunc(offset - 20.5) is 0
    if (range <= 0.0f)
        return TravelStart;
    amount = std::max(0, std::min(amount, span));
    const auto unlimited = [range](int k) { return int(std::floor(double(k) * double(range))); };
    // The drags limit what they read to the range, so the end of the travel
    // reads the end of the range even where the pixels skip it.
    const auto reads = [&](int k) { return std::min(unlimited(k), span); };
    int first = int(std::ceil(double(amount) / double(range)));
    while (first > 0 && reads(first - 1) >= amount)
        --first;
    while (reads(first) < amount)
        ++first;
    if (reads(first) > amount)
        return TravelStart + (amount - reads(first - 1) <= reads(first) - amount ? first - 1 : first);
    int last = first;
    while (unlimited(last + 1) == amount)
        ++last;
    return TravelStart + (first + last) / 2;
}

} // namespace ControlInput
