#include "texts/FX_Fun_Module.h"

#include "texts/EffectScales.h"
#include "texts/LabelTables.h"
#include "texts/NQ4_Labels_FX.h"

#include <array>

namespace FX_Fun_Module {

using namespace NQ4_Labels_Module::LabelTables;
using namespace NQ4_Labels_Module::EffectScales;

namespace {

constexpr Word LFOCfgWords[] = {{0, "Dual 1 Tab"}, {1, "Link 1 Tab"}, {2, "Link 2 Tab"}};
constexpr Word GateSCWords[] = {{0, "L"}, {1, "R"}, {2, "(L+R)/2"}, {3, "(L-R)/2"}};
constexpr Word LFOModeWords[] = {{0, "Flange"}, {1, "Chor Tri"}, {2, "Chor Trap"}, {3, "Delay"}};
constexpr Word LFOShapeWords[] = {{1, "Sine"}, {2, "Saw+"}, {3, "Saw-"}, {4, "Pulse"}, {5, "Triangle"}, {6, "Expon"}};
constexpr Word CabPstWords[] = {{0, "Basic"}, {1, "Lead 12"}, {2, "2x12"}, {3, "Open 12"},
                                {4, "Open 10"}, {5, "4x12"}, {6, "Hot 2x12"}, {7, "Hot 12"}};
constexpr Word FiltTypeWords[] = {{0, "Lowpass"}, {1, "HighPass"}, {2, "BandPass"}, {3, "Notch"}};

// Hundredths of a cent.
constexpr Segment FineCentScale[] = {
    {0, 7, 0, 1, 0},
    {8, 54, 8, 2, 8},
    {55, 74, 100, 5, 55},
    {75, 75, 200, 10, 75},
};
// Tenths of a cent.
constexpr Segment CoarseCentScale[] = {
    {0, 49, 0, 1, 0},
    {50, 189, 100, 20, 50},
};
// Whole cents by the magnitude of the raw value.
constexpr Segment SteppedCentScale[] = {
    {0, 12, 0, 2, 0},
    {13, 13, 27, 0, 13},
    {14, 19, 30, 5, 14},
    {20, 23, 60, 10, 20},
    {24, 25, 100, 20, 24},
    {26, 32, 150, 50, 26},
    {33, 124, 500, 100, 33},
    {125, 125, 10000, 0, 125},
    {126, 126, 10400, 0, 126},
    {127, 127, 12800, 0, 127},
};

// The lowest frequencies, raw 0 to 31, in whole hertz. Raw 31 lies between
// 49 and 52 Hz: it reads as the note halfway between them, 50 Hz.
constexpr std::array<int, 32> LowHertz = {
    8, 8, 9, 9, 10, 11, 11, 12, 13, 14, 15, 16, 17, 18, 19, 21,
    22, 23, 24, 26, 28, 29, 31, 33, 35, 37, 39, 41, 44, 46, 49, 50,
};

// factor * value in units of the last decimal, with "-" for a negative value.
QString signedScale(int value, qint64 factor, int decimals, const char* unit)
{
    return signOf(value) + maskedWithUnit(factor * magnitudeOf(value), decimals, unit);
}

QString hertz(qint64 hz) { return QString::number(hz) + QStringLiteral(" Hz"); }

static_assert(eachKeyHasOneRow(FineCentScale, CoarseCentScale, SteppedCentScale),
              "each raw value has one piece of its scale");

} // namespace

QString FXF_OffOn(int value) { return value == 0 ? QStringLiteral("OFF") : QStringLiteral("ON"); }
QString FXF_LFOCfg(int value) { return wordFor(LFOCfgWords, value); }
QString FXF_GateSC(int value) { return wordFor(GateSCWords, value); }
QString FXF_LFOMode(int value) { return wordFor(LFOModeWords, value); }
QString FXF_LFOShape(int value) { return wordFor(LFOShapeWords, value); }
QString FXF_CabPst(int value) { return wordFor(CabPstWords, value); }
QString FXF_FiltType(int value) { return wordFor(FiltTypeWords, value); }

QString FXF_VibChor(int value)
{
    if (value >= 0 && value <= 2)
        return QStringLiteral("V %1").arg(value + 1);
    if (value >= 3 && value <= 5)
        return QStringLiteral("C %1").arg(value - 2);
    return QString();
}

QString FXF_Scale1X(int value) { return QString::number(value) + QStringLiteral(" X"); }
QString FXF_CT01_1(int value) { return QString::number(value) + QStringLiteral(" ct"); }
QString FXF_ScaleBy2X(int value) { return maskedWithUnit(2 * qint64(value), 2, " X"); }
QString FXF_ScaleBy5X(int value) { return maskedWithUnit(5 * qint64(value), 2, " X"); }
QString FXF_Scale01X(int value) { return signedScale(value, 1, 2, " X"); }
QString FXF_510Hz(int value) { return signedScale(value, 2, 2, " Hz"); }
QString FXF_1020ct(int value) { return signedScale(value, 4, 2, " Ct"); }
QString FXF_Phase360(int value) { return signedScale(value, 15, 1, " deg"); }
QString FXF_180deg(int value) { return FXF_Phase360(value); }
QString FXF_Phase360A(int value) { return signedScale(value, 30, 1, " deg"); }

QString FXF_L10Hz(int value) { return maskedWithUnit(scaleValue(RateScale, value), 2, " Hz"); }
QString FXF_10x(int value) { return maskedWithUnit(scaleValue(RateScale, value, Open), 2, " x"); }

QString FXF_12x(int value)
{
    // The first three pieces of the seconds scale, the third without end.
    return maskedWithUnit(scaleValue(std::span(SecondsScale).first(3), value, Open), 2, " x");
}

QString FXF_34x(int value) { return maskedWithUnit(scaleValue(HundredthsScale, value), 2, " x"); }
QString FXF_CT5(int value) { return maskedWithUnit(scaleValue(FineCentScale, value, Open), 2, " ct"); }
QString FXF_CT100100(int value) { return maskedWithUnit(scaleValue(CoarseCentScale, value), 1, " ct"); }
QString FXF_LFODepth(int value) { return maskedWithUnit(scaleValue(ShortTimeScale, value, Open), 1, "%"); }
QString FXF_DphB(int value) { return maskedWithUnit(scaleValue(FifthsScale, value, Open), 1, "%"); }

QString FXF_CompRatio(int value) { return NQ4_Labels_Module::SCE_EQRatio(value); }

QString FXF_CompRatioM(int value)
{
    // One linear ratio in fifths; from 11.0:1 up (and for a number under 10
    // below raw 0) the mask keeps two integer digits.
    const bool twoDigits = value < 0 || value > 49;
    return masked(10 + 2 * qint64(value), 1, twoDigits ? 2 : 1) + QStringLiteral(":1");
}

QString FXF_1000(int value) { return maskedWithUnit(scaleValue(CoarseTimeScale, value, upTo(125)), 1, ""); }
QString FXF_CmpSCMidW(int value) { return widthText(value, Open); }

QString FXF_5400ct(int value)
{
    const qint64 m = magnitudeOf(value);
    const auto cents = m <= 127 ? scaleValue(SteppedCentScale, int(m)) : std::nullopt;
    if (!cents)
        return signOf(value);
    return signOf(value) + QString::number(*cents) + QStringLiteral(" ct");
}

QString FXF_294Hz(int value)
{
    if (value >= 0 && value <= 19)
        return hertz(value);
    if (value >= 20 && value <= 66)
        return hertz(noteHertz(value - 73));
    return QString();
}

QString FXF_25088HZ(int value)
{
    if (value >= 0 && value < int(LowHertz.size()))
        return hertz(LowHertz[std::size_t(value)]);
    if (value >= 32 && value <= 139)
        return hertz(noteHertz(value - 69));
    return hertz(0);
}

QString FXF_DphA(int value)
{
    if (value < 0 || value > 143)
        return QString();
    const int whole = value / 12;
    const int twelfths = value % 12;
    if (twelfths == 0)
        return whole == 0 ? QStringLiteral("0") : QString::number(whole) + QLatin1Char(' ');
    const QString fraction = QString::number(twelfths) + QStringLiteral("/12");
    return whole == 0 ? fraction : QString::number(whole) + QLatin1Char(' ') + fraction;
}

} // namespace FX_Fun_Module
