#include "performance/ParameterQVSModel.h"

#include "controls/ControlInput.h"
#include "controls/ControlPreferences.h"
#include "controls/KnobAngle.h"

#include <algorithm>

bool ParameterQVSModel::StoreValue(int value)
{
    mValue = value;
    if (value < Min || value == nValue)
        return false;
    nValue = value;
    return true;
}

void ParameterQVSModel::PlaceFrame(int width)
{
    Range = float(Max - Min);
    // A turned-round range has no travel to place the value on: it rests at
    // the start, as an empty one does.
    KnobIndex = HasSpan() ? KnobAngle::Frame(mValue, Min, Max) : 0;
    KnLeft = int(double(width - FrameSize) / 2.0);
}

std::optional<int> ParameterQVSModel::PutValue(int value) const
{
    if (value < Min || value > Max)
        return std::nullopt;
    return value;
}

std::optional<int> ParameterQVSModel::Increment(int step)
{
    const int v = mValue + step;
    if (v < Min || v > Max || v == mValue)
        return std::nullopt;
    mValue = v;
    return v;
}

bool ParameterQVSModel::Press(int x, int y, int mode)
{
    Cur_X = x;
    Cur_Y = y;
    return IsKnob() && ControlInput::KnobPressTakes(mode, mValue, y, BackValue, sValue);
}

std::optional<int> ParameterQVSModel::Drag(int x, int y, int mode, int width)
{
    // Without a span there is nothing to move to (and the vertical steps
    // would divide by it): the knob keeps its value.
    if (!IsKnob() || Cur_Y >= ValueRowTop || !HasSpan())
        return std::nullopt;
    int v = 0;
    if (mode == ControlPreferences::CircularKnob) {
        const std::optional<int> offset = GetValueK(x, y, width);
        if (!offset)
            return std::nullopt; // the centre has no angle: the knob stays where it is
        v = std::clamp(Min + *offset, Min, Max);
        if (!KnobAngle::CircularMoves(v, nValue, Min, Max))
            return std::nullopt;
    } else if (mode == ControlPreferences::VerticalKnob) {
        const float pixels = KnobAngle::VerticalStepPixels(Max);
        v = std::clamp(KnobAngle::VerticalValue(BackValue, x - Cur_X, y - Cur_Y, pixels), Min, Max);
        if (v == nValue || v == mValue)
            return std::nullopt;
    } else {
        return std::nullopt;
    }
    mValue = v;
    return v;
}

bool ParameterQVSModel::Release(int x, int y, int width)
{
    DownB = 0;
    return IsKnob() && Cur_Y >= ValueRowTop && y >= ValueRowTop && y < ValueRowEnd && x > 0 && x < width;
}

std::optional<int> ParameterQVSModel::GetValueK(int x, int y, int width) const
{
    return KnobAngle::Offset(x, y, width, Range);
}

ParameterQVSModel::CaptionPlace ParameterQVSModel::PlaceCaption(int textWidth, int width, int left)
{
    if (width < textWidth + 2) {
        const int p = textWidth + 2;
        return {p, 1, left - (p - width) / 2};
    }
    return {width, (width - textWidth) / 2, left};
}
