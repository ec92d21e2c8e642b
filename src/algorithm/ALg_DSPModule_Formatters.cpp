#include "algorithm/ALg_DSPModule.h"

#include "performance/Key_Piano_Module.h"
#include "texts/LabelTables.h"

#include <array>
#include <climits>

namespace ALg_DSPModule {

namespace {

using NQ4_Labels_Module::LabelTables::magnitudeOf;
using NQ4_Labels_Module::LabelTables::masked;
using NQ4_Labels_Module::LabelTables::scaleValue;
using NQ4_Labels_Module::LabelTables::Segment;
using NQ4_Labels_Module::LabelTables::signOf;

// A fixed-decimal number that shows its sign only through `prefix`: "-" in
// some forms, "- " (with a blank) in others.
QString prefixed(qint64 scaled, int decimals, const char* prefix)
{
    return (scaled < 0 ? QLatin1String(prefix) : QLatin1String()) + masked(scaled, decimals);
}

// Bandwidth in thousandths of an octave. The steps below 25 are the
// keyboard's own, uneven ones (6 repeats 5's width).
constexpr std::array<Segment, 25> Bandwidth{{
    {0, 1, 10, 0, 0},       {2, 2, 11, 0, 2},       {3, 5, 13, 1, 3},       {6, 6, 15, 0, 6},
    {7, 7, 16, 0, 7},       {8, 9, 18, 1, 8},       {10, 10, 20, 0, 10},    {11, 11, 21, 0, 11},
    {12, 12, 24, 0, 12},    {13, 13, 25, 0, 13},    {14, 14, 28, 0, 14},    {15, 15, 30, 0, 15},
    {16, 16, 31, 0, 16},    {17, 17, 34, 0, 17},    {18, 18, 35, 0, 18},    {19, 19, 38, 0, 19},
    {20, 20, 40, 0, 20},    {21, 21, 41, 0, 21},    {22, 22, 44, 0, 22},    {23, 23, 45, 0, 23},
    {24, 24, 48, 0, 24},    {25, 34, 50, 5, 25},    {35, 44, 100, 10, 35},  {45, 59, 200, 20, 45},
    {60, 150, 500, 50, 60},
}};

// Bandwidth depth in hundredths of an octave, by magnitude.
constexpr std::array<Segment, 4> OctaveDepth{{
    {0, 9, 0, 1, 0}, {10, 54, 10, 2, 10}, {55, 74, 100, 5, 55}, {75, 105, 200, 10, 75}}};

// Cutoff depth in cents, by magnitude.
constexpr std::array<Segment, 8> Cents{{
    {0, 12, 0, 2, 0},       {13, 13, 27, 0, 13},      {14, 19, 30, 5, 14},       {20, 23, 60, 10, 20},
    {24, 25, 100, 20, 24},  {26, 32, 150, 50, 26},    {33, 124, 500, 100, 33},   {125, 127, 10000, 400, 125},
}};

// Shaper amount in thousandths. The raw value is a signed byte whose
// unsigned reading rises with the amount, so the negative values are the
// larger amounts; -128 shows two decimals of its own.
constexpr std::array<Segment, 5> ShaperAmount{{
    {2, 98, 15, 5, 2},
    {99, 127, 500, 10, 99},
    {-127, -108, 800, 10, -127},
    {-107, -58, 1000, 20, -107},
    {-57, -17, 2000, 50, -57},
}};

// Shaper depth in thousandths, by magnitude.
constexpr std::array<Segment, 4> ShaperDepth{{
    {0, 39, 0, 5, 0}, {40, 69, 200, 10, 40}, {70, 94, 500, 20, 70}, {95, 125, 1000, 100, 95}}};

// A magnitude scale never sees a value beyond int, so the lowest int reads
// as outside every scale rather than as its own negation.
int magnitudeInScale(int value) { return value < -INT_MAX ? INT_MAX : (value < 0 ? -value : value); }

} // namespace

QString Fun_BP_Frq(int value)
{
    const bool onKeyboard = value >= -48 && value <= 79;
    const qint64 hertz = onKeyboard ? NQ4_Labels_Module::LabelTables::noteHertz(value - 9) : 0;
    return Key_Piano_Module::KeyName(qint64(value) + 60) + QLatin1Char(' ') + QString::number(hertz)
        + QStringLiteral(" Hz");
}

QString Fun_BPW(int value)
{
    return masked(scaleValue(Bandwidth, value).value_or(0), 3) + QStringLiteral(" Oct");
}

QString Fun_BP_OctK(int value) { return prefixed(qint64(value) * 2, 3, "-") + QStringLiteral(" Oct/k"); }

QString Fun_BP_OctV(int value)
{
    const auto octaves = scaleValue(OctaveDepth, magnitudeInScale(value));
    const QString sign = signOf(value);
    if (!octaves)
        return sign;
    return sign + masked(*octaves, 2) + QStringLiteral(" Oct");
}

QString Fun_DBKey(int value) { return prefixed(qint64(value) * 2, 2, "- ") + QStringLiteral(" dB/key"); }

QString Fun_KStart(int value)
{
    if (value >= 0)
        return Key_Piano_Module::KeyName(value) + QStringLiteral(" UniP");
    return Key_Piano_Module::KeyName(qint64(value) + 129) + QStringLiteral(" BiP");
}

QString Fun_LPN_KtCt(int value) { return QString::number(qint64(value) * 2) + QStringLiteral(" ct/key"); }

QString Fun_LPN_VtCt(int value)
{
    const auto cents = scaleValue(Cents, magnitudeInScale(value));
    if (!cents)
        return QString();
    return (value < 0 ? QStringLiteral("- ") : QString()) + QString::number(*cents) + QStringLiteral(" ct");
}

QString Fun_ShapAmt(int value)
{
    if (value == -128)
        return QStringLiteral("0.79");
    return masked(scaleValue(ShaperAmount, value).value_or(5), 3);
}

QString Fun_ShapKt(int value)
{
    return (value < 0 ? QStringLiteral("- 0.") : QStringLiteral("0."))
        + QString::number(magnitudeOf(value)).rightJustified(3, QLatin1Char('0')) + QStringLiteral("x/key");
}

QString Fun_ShapV(int value)
{
    const auto amount = scaleValue(ShaperDepth, magnitudeInScale(value));
    return amount ? prefixed(value < 0 ? -*amount : *amount, 3, "- ") : QString();
}

QString Fun_Wrap_DB(int value) { return prefixed(qint64(value) * 25, 2, "- ") + QStringLiteral(" dB"); }

} // namespace ALg_DSPModule
