/*
 * Turns raw effect parameter values into display text through piecewise linear scales. scaleValue
 * finds the row whose range holds the raw value and steps up from that row's base, giving a whole
 * number of the smallest shown unit; masked then sets the decimal point. A raw value outside the
 * scale gives the empty text for times and ratios, but 0 Hz for frequencies.
 */
#include "texts/NQ4_Labels_FX.h"

#include "texts/EffectScales.h"
#include "texts/LabelTables.h"

#include <array>
#include <optional>
#include <span>

namespace NQ4_Labels_Module {

namespace {

using LabelTables::Segment;
using LabelTables::masked;
using LabelTables::scaleValue;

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

static_assert(LabelTables::eachKeyHasOneRow(LongTimeScale, LowFrequencyScale, RatioScale),
              "each raw value has one piece of its scale");

} // namespace

QString SCE_228ms(int value)
{
    const auto tenths = scaleValue(EffectScales::ShortTimeScale, value);
    return tenths ? masked(*tenths, 1) + QStringLiteral(" mS") : QString();
}

QString SCE_3000ms(int value)
{
    // Raw 255 lies in the last row: 2000 + 100 * (255 - 245) = 3000, the top of the scale.
    const auto ms = scaleValue(LongTimeScale, value);
    return ms ? QString::number(*ms) + QStringLiteral(" mS") : QString();
}

QString SCE_25088_Frq(int value)
{
    qint64 hertz = 0;
    if (value >= 0 && value <= 127) {
        // Equal temperament with raw 57 at 440 Hz.
        hertz = LabelTables::noteHertz(value - 57);
    } else {
        // The rows have step 0, so raw -15 gives a flat 8; a raw value below -28 or above 127 ends
        // as "0 Hz".
        hertz = scaleValue(LowFrequencyScale, value).value_or(0);
    }
    return QString::number(hertz) + QStringLiteral(" Hz");
}

QString SCE_EQRatio(int value)
{
    // Raw 39 gives 10 + 39 = 49 tenths, shown as "4.9:1".
    if (const auto tenths = scaleValue(RatioScale, value))
        return masked(*tenths, 1) + QStringLiteral(":1");
    // The bounds must match RatioTop: raw 89 is index 4, "INF".
    if (value >= 85 && value <= 89)
        return QString::fromLatin1(RatioTop[std::size_t(value - 85)]);
    return QString();
}

QString SCE_EQWidth(int value)
{
    return EffectScales::widthText(value, LabelTables::upTo(151));
}

} // namespace NQ4_Labels_Module
