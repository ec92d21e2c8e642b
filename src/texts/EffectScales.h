#pragma once

// Scales that several value texts share: the keyboard uses the same steps for
// them (the multi's equaliser and compressor, and effect box parameters of
// different units), and they differ only in where the last piece ends. Each
// is counted in units of its last printed decimal.
#include "texts/LabelTables.h"

#include <array>

namespace NQ4_Labels_Module::EffectScales {

// Tenths: of a millisecond, of a decibel per second, of a percent. The last
// piece ends at 255 in the multi and runs on without bounds in effect boxes.
inline constexpr LabelTables::Segment ShortTimeScale[] = {
    {0, 99, 0, 1, 0},
    {100, 189, 100, 10, 100},
    {190, 255, 1000, 20, 190},
};

// Thousandths of a band width; the narrowest widths, raw 0 to 24, follow no
// step.
inline constexpr LabelTables::Segment WidthScale[] = {
    {25, 34, 50, 5, 25},
    {35, 44, 100, 10, 35},
    {45, 59, 200, 20, 45},
    {60, 151, 500, 50, 60},
};
inline constexpr std::array<const char*, 25> NarrowWidths = {
    "0.010", "0.010", "0.011", "0.013", "0.014", "0.015", "0.015", "0.016", "0.018",
    "0.019", "0.020", "0.021", "0.024", "0.025", "0.028", "0.030", "0.031", "0.034",
    "0.035", "0.038", "0.040", "0.041", "0.044", "0.045", "0.048",
};

// Hundredths: of a millisecond, of a factor.
inline constexpr LabelTables::Segment HundredthsScale[] = {
    {0, 25, 0, 1, 0},
    {26, 69, 60, 10, 26},
    {70, 104, 500, 20, 70},
    {105, 300, 1200, 100, 105},
};

// Hundredths: of a second, of a factor. Its last piece is only ever read
// without end.
inline constexpr LabelTables::Segment SecondsScale[] = {
    {0, 49, 0, 1, 0},
    {50, 139, 50, 5, 50},
    {140, 209, 500, 10, 140},
    {210, 210, 1200, 50, 210},
};

// Hundredths: of a hertz, of a factor. Raw 127 reads 10.00 in both.
inline constexpr LabelTables::Segment RateScale[] = {
    {0, 29, 0, 1, 0},
    {30, 54, 30, 2, 30},
    {55, 78, 80, 5, 55},
    {79, 98, 200, 10, 79},
    {99, 118, 400, 20, 99},
    {119, 127, 800, 25, 119},
};

// Tenths: of a millisecond, of a percent.
inline constexpr LabelTables::Segment FifthsScale[] = {
    {0, 49, 0, 2, 0},
    {50, 94, 100, 20, 50},
    {95, 200, 1000, 40, 95},
};

// Tenths: of a millisecond, of a decibel per second.
inline constexpr LabelTables::Segment FineTimeScale[] = {
    {0, 59, 0, 1, 0},
    {60, 79, 60, 2, 60},
    {80, 119, 100, 10, 80},
    {120, 144, 500, 20, 120},
    {145, 184, 1000, 50, 145},
    {185, 300, 3000, 100, 185},
};

// Tenths: of a millisecond, of a decibel per second, of a plain number.
inline constexpr LabelTables::Segment CoarseTimeScale[] = {
    {0, 29, 0, 2, 0},
    {30, 37, 60, 5, 30},
    {38, 57, 100, 20, 38},
    {58, 67, 500, 50, 58},
    {68, 87, 1000, 100, 68},
    {88, 300, 3000, 200, 88},
};

// A band width with three decimals and no unit.
inline QString widthText(int value, LabelTables::Reach reach)
{
    if (value >= 0 && value < int(NarrowWidths.size()))
        return QString::fromLatin1(NarrowWidths[std::size_t(value)]);
    const auto thousandths = LabelTables::scaleValue(WidthScale, value, reach);
    return thousandths ? LabelTables::masked(*thousandths, 3) : QString();
}

static_assert(LabelTables::eachKeyHasOneRow(ShortTimeScale, WidthScale, HundredthsScale, SecondsScale, RateScale,
              FifthsScale, FineTimeScale, CoarseTimeScale),
              "each raw value has one piece of its scale");

} // namespace NQ4_Labels_Module::EffectScales
