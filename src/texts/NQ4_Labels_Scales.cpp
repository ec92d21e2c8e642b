/*
 * Turns a stored index into a physical value with its unit. The nonlinear scales are tables of
 * linear pieces: scaleValue computes a whole number in the smallest shown unit, and masked or
 * QString::number prints it, so the tables hold no fractions. An index outside its scale gives the
 * scale's zero in PEP2MinMax, PEPASR and PEPLFOMinMax, and the empty text in the other functions
 * that use a table. The decibel functions need no table, as their steps are even, and they accept
 * any value.
 */
#include "texts/NQ4_Labels_Scales.h"

#include "texts/LabelTables.h"

#include <array>
#include <optional>
#include <span>

namespace NQ4_Labels_Module {

namespace {

using LabelTables::Segment;
using LabelTables::magnitudeOf;
using LabelTables::masked;
using LabelTables::scaleValue;

// Milliseconds.
constexpr Segment MinMaxScale[] = {
    {0, 25, 0, 2, 0},
    {26, 35, 50, 5, 25},
    {36, 55, 100, 10, 35},
    {56, 90, 300, 20, 55},
    {91, 170, 1000, 50, 90},
    {171, 220, 5000, 100, 170},
    {221, 230, 10000, 200, 220},
    {231, 254, 12000, 500, 230},
    {255, 255, 25000, 0, 255},
};

// Cents per key. The top and bottom pieces are listed as the keyboard shows
// them rather than derived by symmetry, so that each reads like its table.
constexpr Segment KeyTrkScale[] = {
    {-120, -116, -2400, 200, -120},
    {-115, -112, -1500, 100, -115},
    {-111, -96, -1150, 50, -111},
    {-95, -86, -380, 20, -95},
    {-85, -78, -195, 5, -85},
    {-77, -53, -158, 2, -77},
    {-52, -33, -109, 1, -52},
    {-32, -8, -88, 2, -32},
    {-7, 8, -35, 5, -7},
    {9, 33, 42, 2, 9},
    {34, 53, 91, 1, 34},
    {54, 77, 112, 2, 54},
    {78, 86, 160, 5, 78},
    {87, 96, 220, 20, 87},
    {97, 112, 450, 50, 97},
    {113, 116, 1300, 100, 113},
    {117, 120, 1800, 200, 117},
};

// Cents.
constexpr Segment VelTrkScale[] = {
    {-123, -123, -7200, 0, -123},
    {-122, -122, -6700, 0, -122},
    {-121, -119, -6500, 500, -121},
    {-118, -118, -5300, 0, -118},
    {-117, -77, -5000, 100, -117},
    {-76, -65, -950, 50, -76},
    {-64, -55, -380, 20, -64},
    {-54, -45, -190, 10, -54},
    {-44, -35, -95, 5, -44},
    {-34, -20, -48, 2, -34},
    {-19, 19, 0, 1, 0},
    {20, 34, 22, 2, 20},
    {35, 45, 55, 5, 35},
    {46, 55, 110, 10, 46},
    {56, 65, 220, 20, 56},
    {66, 77, 450, 50, 66},
    {78, 117, 1100, 100, 78},
    {118, 118, 5300, 0, 118},
    {119, 121, 5500, 500, 119},
    {122, 122, 6700, 0, 122},
    {123, 123, 7200, 0, 123},
};

// Tenths of a key per second.
constexpr Segment PortoScale[] = {
    {0, 20, 10, 2, 0},
    {21, 22, 50, 3, 20},
    {23, 31, 60, 5, 23},
    {32, 47, 110, 10, 32},
    {48, 59, 280, 20, 48},
    {60, 61, 530, 30, 60},
    {62, 70, 600, 50, 62},
    {71, 86, 1100, 100, 71},
    {87, 98, 2800, 200, 87},
    {99, 100, 5300, 300, 99},
    {101, 109, 6000, 500, 101},
    {110, 125, 11000, 1000, 110},
    {126, 127, 28000, 2000, 126},
};

// Hundredths of a second; raw 0 to 2 have texts of their own.
constexpr Segment AsrScale[] = {
    {3, 3, 1, 0, 3},
    {4, 102, 0, 2, 3},
    {103, 178, 200, 4, 103},
    {179, 228, 500, 10, 178},
    {229, 238, 1000, 50, 228},
    {239, 248, 1500, 100, 238},
    {249, 255, 2500, 500, 248},
};

// Hundredths of a hertz; raw -1 to -4 are tempo divisions.
constexpr Segment LfoScale[] = {
    {0, 19, 0, 1, 0},
    {20, 35, 20, 5, 20},
    {36, 125, 100, 10, 36},
    {126, 175, 1000, 20, 126},
    {176, 200, 2000, 50, 176},
};

// Thousandths; the pieces between them are fixed texts.
constexpr Segment EnvCntScale[] = {
    {0, 6, 1000, 100, 0},
    {7, 9, 1800, 200, 7},
    {25, 31, 10000, 1000, 25},
    {32, 34, 18000, 2000, 32},
};

// The factors that follow no step, from raw -43 up to -1.
constexpr std::array<const char*, 43> EnvCntBelowOne = {
    "0.018 x", "0.020 x", "0.022 x", "0.025 x", "0.027 x", "0.030 x", "0.033 x", "0.036 x",
    "0.040 x", "0.043 x", "0.047 x", "0.050 x", "0.055 x", "0.061 x", "0.067 x", "0.073 x",
    "0.080 x", "0.090 x", "0.100 x", "0.110 x", "0.120 x", "0.130 x", "0.140 x", "0.150 x",
    "0.160 x", "0.180 x", "0.200 x", "0.220 x", "0.250 x", "0.270 x", "0.300 x", "0.330 x",
    "0.360 x", "0.400 x", "0.430 x", "0.470 x", "0.500 x", "0.550 x", "0.610 x", "0.670 x",
    "0.730 x", "0.800 x", "0.900 x",
};
// From raw 10 up to 24.
constexpr std::array<const char*, 15> EnvCntMiddle = {
    "2.500 x", "2.700 x", "3.000 x", "3.300 x", "3.600 x", "4.000 x", "4.300 x", "4.700 x",
    "5.000 x", "5.500 x", "6.100 x", "6.700 x", "7.300 x", "8.000 x", "9.000 x",
};
// From raw 35 up to 43.
constexpr std::array<const char*, 9> EnvCntTop = {
    "25.000 x", "27.000 x", "30.000 x", "33.000 x", "36.000 x",
    "40.000 x", "43.000 x", "47.000 x", "50.000 x",
};

// Returns nothing when raw lies outside the list, so a caller can try several lists in turn. The
// entry at index 0 belongs to raw value first.
template <std::size_t N>
std::optional<QString> fixedText(const std::array<const char*, N>& texts, int first, int raw)
{
    // The subtraction is done in 64 bits because first can be negative: the largest int minus -43
    // would overflow in 32.
    if (raw < first || qint64(raw) - first >= qint64(N))
        return std::nullopt;
    return QString::fromLatin1(texts[std::size_t(raw - first)]);
}

// Gaps between pieces are allowed: EnvCntScale leaves raw 10 to 24 to EnvCntMiddle.
static_assert(LabelTables::eachKeyHasOneRow(MinMaxScale, KeyTrkScale, VelTrkScale, PortoScale, AsrScale, LfoScale,
              EnvCntScale),
              "each raw value has one piece of its scale");

} // namespace

QString PEP2MinMax(int value)
{
    // Raw 30 gives 50 + 5 * (30 - 25) = 75, shown as "0.075s". Several rows count from the raw
    // value before their first, so raw 26 continues at 55 from the 50 of raw 25.
    return masked(scaleValue(MinMaxScale, value).value_or(0), 3) + QStringLiteral("s");
}

QString PEP1KeyTrk(int value)
{
    // The middle row passes through zero: raw 0 gives -35 + 5 * 7 = 0.
    const auto cents = scaleValue(KeyTrkScale, value);
    if (!cents)
        return QString();
    // The two topmost pieces drop the blank before the unit on the keyboard.
    const bool noBlank = value >= 113;
    // The limit is the start of the 1300 row in KeyTrkScale and has to move with it. Raw 112 shows
    // "1200 ct/key" and raw 113 shows "1300ct/key".
    return QString::number(*cents) + (noBlank ? QStringLiteral("ct/key") : QStringLiteral(" ct/key"));
}

QString PEP1VelTrk(int value)
{
    const auto cents = scaleValue(VelTrkScale, value);
    // QString::number prints the minus sign of negative cents itself; masked would not. Raw -120
    // gives -6500 + 500 = -6000.
    return cents ? QString::number(*cents) + QStringLiteral(" ct") : QString();
}

QString PEPLevKeyTrk(int value)
{
    // The sign is added by hand because masked gets only the magnitude: -5 gives 2 * 5 = 10
    // hundredths, "-0.10 dB/key". Zero gets no sign.
    return (value < 0 ? QStringLiteral("-") : QString()) + masked(2 * magnitudeOf(value), 2)
        + QStringLiteral(" dB/key");
}

QString PEPPORTO(int value)
{
    const auto rate = scaleValue(PortoScale, value);
    // Raw 22 gives 50 + 3 * (22 - 20) = 56 tenths, "5.6 Key/s".
    return rate ? masked(*rate, 1) + QStringLiteral(" Key/s") : QString();
}

QString PEPASR(int value)
{
    // The scale counts hundredths and cannot hold 0.002 or 0.005, so the lowest values are written
    // out. Raw 4 gives 2 * (4 - 3) = 2, "0.02s"; a value outside 0 to 255 shows "0.00s".
    switch (value) {
    case 0: return QStringLiteral("0 s");
    case 1: return QStringLiteral("0.002 s");
    case 2: return QStringLiteral("0.005 s");
    default: return masked(scaleValue(AsrScale, value).value_or(0), 2) + QStringLiteral("s");
    }
}

QString PEPLFOMinMax(int value)
{
    switch (value) {
    case -1: return QStringLiteral("1/4 nt");
    case -2: return QStringLiteral("1/8 nt");
    case -3: return QStringLiteral("1/8 tr");
    case -4: return QStringLiteral("1/16 nt");
    // Raw 35 gives 20 + 5 * 15 = 95, or 0.95, and raw 36 starts the next row at 1.00. Values below
    // -4 or above 200 show zero.
    default: return masked(scaleValue(LfoScale, value).value_or(0), 2) + QStringLiteral(" H");
    }
}

QString PEPEnvCntAdj(int value)
{
    // The scale and the three lists cover -43 to 43 without overlap, so the order of the tests
    // does not change the result. Raw 0 is the neutral factor, "1.000 x".
    if (const auto factor = scaleValue(EnvCntScale, value))
        return masked(*factor, 3) + QStringLiteral(" x");
    // Raw -43 is index 0, "0.018 x", and raw -1 is index 42, "0.900 x".
    if (auto text = fixedText(EnvCntBelowOne, -43, value))
        return *text;
    if (auto text = fixedText(EnvCntMiddle, 10, value))
        return *text;
    if (auto text = fixedText(EnvCntTop, 35, value))
        return *text;
    return QString();
}

QString PEPEnvDBAdj(int value)
{
    // The minus sign is followed by a blank here: -7 shows "- 1.4 dB".
    return (value < 0 ? QStringLiteral("- ") : QString()) + masked(2 * magnitudeOf(value), 1)
        + QStringLiteral(" dB");
}

QString PEPEnvDBKey(int value)
{
    // Same digits as in PEPEnvDBAdj but with two decimals, so a step is ten times smaller: -7
    // shows "- 0.14 dB".
    return (value < 0 ? QStringLiteral("- ") : QString()) + masked(2 * magnitudeOf(value), 2)
        + QStringLiteral(" dB");
}

QString PEP_L10Hz(int value)
{
    if (value == 100)
        return QStringLiteral("10.00 Hz");
    if (value == -100)
        return QStringLiteral("-10.00 Hz");
    // Both ends, 100 and -100, have returned by now, so this turns away only what lies beyond
    // them.
    if (value < -99 || value > 99)
        return QString();
    // Raw -3 gives 10 * 3 = 30 hundredths, "-0.30 Hz".
    return (value < 0 ? QStringLiteral("-") : QString()) + masked(10 * magnitudeOf(value), 2)
        + QStringLiteral(" Hz");
}

} // namespace NQ4_Labels_Module
