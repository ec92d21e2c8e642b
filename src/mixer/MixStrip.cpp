/*
 * Works out what the channel strip shows and what a pointer position means, from plain numbers and
 * the slot table. SliderRange gives the scale that ThumbOffset and FaderValueAt both take, one
 * turning a value into a row and the other a row into a value. Only ChainName reaches outside,
 * into the object store.
 */
#include "mixer/MixStrip.h"

#include "app/Declaration_Module_Objects.h"
#include "model/NQ4Class.h"

#include <cmath>

namespace MixStrip {

int Limit(int slot, int value)
{
    const Slot& s = Table[std::size_t(slot)];
    if (value > s.max)
        value = s.max;
    if (value < s.min)
        value = s.min;
    return value;
}

int KnobFrame(int range, int min, int value)
{
    if (range == 0)
        return 0;
    // Each step is worked in double and kept in single precision: the frame
    // boundaries (97 of 100 already at the last frame) depend on it.
    const float s = float(290.0 / range);
    // For a range of 100, value 50 gives 145 and frame 27; 96 gives 52.5 and frame 52, while 97
    // gives 53.08 and jumps to 54.
    const float t = float(290.0 - double(range - (value - min)) * double(s));
    float h = float(double(t) / 5.3);
    if (h > 53)
        h = 54;
    if (h < 0)
        h = 0;
    return int(h);
}

float SliderRange(int min, int max, int height)
{
    // The thumb's own height is no travel: -96 to 24 over 156 rows gives 120 / 115, about 1.043
    // per row.
    return float(double(max - min) / double(height - ThumbSize));
}

int ThumbOffset(int max, float sliderRange, int value)
{
    return int(std::trunc(double(max - value) / double(sliderRange))) + 1;
}

int FaderValueAt(int max, int top, float sliderRange, int y)
{
    // Half a thumb is taken off so that the value belongs to the thumb's middle. With top 408 and
    // maximum 24, y 500 gives 71 rows and -50; rows above the middle's highest place give values
    // over the maximum.
    const int rows = int(std::trunc(double(y - top) - ThumbSize / 2.0));
    return max - int(std::trunc(double(rows) * double(sliderRange)));
}

QString ValueText(int paramType, int value)
{
    switch (paramType) {
    case Decibel: return QString::number(value) + QStringLiteral(" dB");
    case Percent: return QString::number(value) + QStringLiteral(" %");
    default: return QString::number(value);
    }
}

int FindControl(int x, int y)
{
    for (int i = 0; i < Slots; ++i) {
        const Slot& s = Table[std::size_t(i)];
        if (s.left < x && x < s.left + s.width && s.top < y && y < s.top + s.height)
            return i;
    }
    return -1;
}

int LitSegments(int gain)
{
    if (gain < -90)
        return 0;
    // Whole division: -90 lights 1 segment, 0 lights 9 and 24 lights all 11.
    return (gain + 96) / 12 + 1;
}

QString ChainName(int number)
{
    const NQ4Class* store = Declaration_Module::NQ4OBJ.get();
    if (!store)
        return {};
    const ObjFXChainClass* chain = store->FXXChain.find(number);
    return chain ? chain->DisplayName() : QString();
}

} // namespace MixStrip
