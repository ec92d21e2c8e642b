#include "texts/NQ4_Labels_FX.h"

#include "texts/LabelTables.h"

#include <array>
#include <cmath>
#include <optional>
#include <span>

namespace NQ4_Labels_Module {

namespace {

using LabelTables::Segment;
using LabelTables::masked;
using LabelTables::scaleValue;

// Tenths of a millisecond.
constexpr Segment ShortTimeScale[] = {
    {0, 99, 0, 1, 0},
    {100, 189, 100, 10, 100},
    {190, 255, 1000, 20, 190},
};

// Whole milliseconds.
constexpr Segment LongTimeScale[] = {
    {0, 59, 0, 1, 0},
    {60, 104, 60, 2, 60},
    {105, 174, 150, 5, 105},
    {175, 224, 500, 10, 175},
    {225, 244, 1000, 50, 225},
    {245, 255, 2000, 100, 245},
};

// Below the lowest note the frequencies come from a short table, raw -28
// to -1, rather than from the note formula.
constexpr Segment LowFrequencyScale[] = {
    {-28, -11, 8, 0, -28},
    {-10, -9, 9, 0, -10},
    {-8, -8, 10, 0, -8},
    {-7, -6, 11, 0, -7},
    {-5, -5, 12, 0, -5},
    {-4, -3, 13, 0, -4},
    {-2, -2, 14, 0, -2},
    {-1, -1, 15, 0, -1},
};

// Tenths; raw 85 to 89 have texts of their own.
constexpr Segment RatioScale[] = {
    {0, 39, 10, 1, 0},
    {40, 64, 50, 2, 40},
    {65, 84, 100, 5, 65},
};
constexpr std::array<const char*, 5> RatioTop = {"20.0:1", "30.0:1", "50.0:1", "100.0:1", "INF"};

// Thousandths; the narrowest widths, raw 0 to 24, follow no step.
constexpr Segment WidthScale[] = {
    {25, 34, 50, 5, 25},
    {35, 44, 100, 10, 35},
    {45, 59, 200, 20, 45},
    {60, 151, 500, 50, 60},
};
constexpr std::array<const char*, 25> NarrowWidths = {
    "0.010", "0.010", "0.011", "0.013", "0.014", "0.015", "0.015", "0.016", "0.018",
    "0.019", "0.020", "0.021", "0.024", "0.025", "0.028", "0.030", "0.031", "0.034",
    "0.035", "0.038", "0.040", "0.041", "0.044", "0.045", "0.048",
};

} // namespace

QString SCE_228ms(int value)
{
    const auto tenths = scaleValue(ShortTimeScale, value);
    return tenths ? masked(*tenths, 1) + QStringLiteral(" mS") : QString();
}

QString SCE_3000ms(int value)
{
    const auto ms = scaleValue(LongTimeScale, value);
    return ms ? QString::number(*ms) + QStringLiteral(" mS") : QString();
}

QString SCE_25088_Frq(int value)
{
    qint64 hertz = 0;
    if (value >= 0 && value <= 127) {
        // Equal temperament with raw 57 at 440 Hz, rounded half up.
        const double exact = 440.0 * std::pow(2.0, (value - 57) / 12.0);
        hertz = qint64(std::floor(exact + 0.5));
    } else {
        hertz = scaleValue(LowFrequencyScale, value).value_or(0);
    }
    return QString::number(hertz) + QStringLiteral(" Hz");
}

QString SCE_EQRatio(int value)
{
    if (const auto tenths = scaleValue(RatioScale, value))
        return masked(*tenths, 1) + QStringLiteral(":1");
    if (value >= 85 && value <= 89)
        return QString::fromLatin1(RatioTop[std::size_t(value - 85)]);
    return QString();
}

QString SCE_EQWidth(int value)
{
    if (value >= 0 && value <= 24)
        return QString::fromLatin1(NarrowWidths[std::size_t(value)]);
    const auto thousandths = scaleValue(WidthScale, value);
    return thousandths ? masked(*thousandths, 3) : QString();
}

} // namespace NQ4_Labels_Module
