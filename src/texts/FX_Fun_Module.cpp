#include "texts/FX_Fun_Module.h"

#include "texts/EffectScales.h"
#include "texts/LabelTables.h"

namespace FX_Fun_Module {

using namespace NQ4_Labels_Module::LabelTables;
using namespace NQ4_Labels_Module::EffectScales;

namespace {

constexpr auto mS = " mS";
constexpr auto Sec = " Sec";
constexpr auto dBs = " dB/s";

// Tenths of a second.
constexpr Segment LongSecondsScale[] = {
    {0, 99, 0, 1, 0},
    {100, 189, 100, 10, 100},
    {190, 500, 1000, 10, 190},
};
constexpr Segment FifthSecondsScale[] = {
    {0, 49, 0, 2, 0},
    {50, 189, 100, 20, 50},
};

// Hundredths of a millisecond.
constexpr Segment FineDelayScale[] = {
    {0, 49, 0, 2, 0},
    {50, 89, 100, 10, 50},
    {90, 99, 500, 50, 90},
    {100, 109, 1000, 100, 100},
    {110, 119, 2000, 200, 110},
    {120, 224, 4000, 500, 120},
};

// Whole milliseconds; both pass 620 in their last piece.
constexpr Segment Delay620Scale[] = {
    {0, 98, 0, 1, 0},
    {99, 123, 100, 2, 99},
    {124, 193, 150, 5, 124},
    {194, 300, 500, 10, 194},
};
constexpr Segment Delay620CoarseScale[] = {
    {0, 29, 0, 2, 0},
    {30, 47, 60, 5, 30},
    {48, 82, 150, 10, 48},
    {83, 300, 500, 30, 83},
};

// Tenths; the reverb time holds at 9.0 for one step before the 5-second
// steps begin.
constexpr Segment ReverbTimeScale[] = {
    {0, 19, 0, 1, 0},
    {20, 29, 20, 2, 20},
    {30, 38, 40, 5, 30},
    {39, 39, 90, 0, 39},
    {40, 44, 100, 50, 40},
};

QString integerWithUnit(std::optional<qint64> number, const char* unit)
{
    return number ? QString::number(*number) + QLatin1String(unit) : QString();
}

static_assert(eachKeyHasOneRow(LongSecondsScale, FifthSecondsScale, FineDelayScale, Delay620Scale,
              Delay620CoarseScale, ReverbTimeScale),
              "each raw value has one piece of its scale");

} // namespace

QString FXF_DB(int value) { return QString::number(value) + QStringLiteral(" dB"); }
QString FXF_PerCent(int value) { return QString::number(value) + QStringLiteral("%"); }
QString FXF_WetDry(int value) { return QString::number(value) + QStringLiteral("% Wet"); }
QString FXF_D500mS(int value) { return integerWithUnit(4 * qint64(value), mS); }
QString FXF_D5000mS(int value) { return integerWithUnit(20 * qint64(value), mS); }
QString FXF_25mS(int value) { return maskedWithUnit(value, 1, mS); }
QString FXF_RoomSize4m(int value) { return maskedWithUnit(5 * qint64(value), 2, " M"); }

QString FXF_D20mS(int value)
{
    return signOf(value) + maskedWithUnit(2 * magnitudeOf(value), 1, mS);
}

QString FXF_RoomSize16m(int value)
{
    if (value < 0 || value > 200)
        return QString();
    // From raw 45 up the mask keeps two integer digits: "09.0 M".
    return masked(2 * qint64(value), 1, value >= 45 ? 2 : 1) + QStringLiteral(" M");
}

QString FXF_BMP(int value)
{
    // Tempo 0 stands for no tempo of the effect's own: it follows the clock.
    return value == 0 ? QStringLiteral("Clock") : QString::number(value) + QStringLiteral(" bpm");
}

QString FXF_D100S(int value) { return maskedWithUnit(scaleValue(LongSecondsScale, value), 1, Sec); }
QString FXF_D100AS(int value) { return maskedWithUnit(scaleValue(FifthSecondsScale, value), 1, Sec); }
QString FXF_2150sec(int value) { return maskedWithUnit(scaleValue(SecondsScale, value, Open), 2, Sec); }

QString FXF_S200mS(int value)
{
    const qint64 m = magnitudeOf(value);
    const auto tenths = m <= 200 ? scaleValue(FifthsScale, int(m)) : std::nullopt;
    return tenths ? signOf(value) + maskedWithUnit(tenths, 1, mS) : QString();
}

QString FXF_R60S(int value)
{
    const qint64 m = magnitudeOf(value);
    const auto hundredths = m <= 224 ? scaleValue(FineDelayScale, int(m)) : std::nullopt;
    // A negative value keeps its "-" even where the magnitude has no text.
    return signOf(value) + maskedWithUnit(hundredths, 2, mS);
}

QString FXF_D22msd(int value) { return maskedWithUnit(scaleValue(HundredthsScale, value, Open), 2, mS); }
QString FXF_D230mS(int value) { return maskedWithUnit(scaleValue(ShortTimeScale, value, Open), 1, mS); }
QString FXF_D230dbs(int value) { return maskedWithUnit(scaleValue(ShortTimeScale, value, Open), 1, dBs); }
QString FXF_D620mS(int value) { return integerWithUnit(scaleValue(Delay620Scale, value), mS); }
QString FXF_D620AmS(int value) { return integerWithUnit(scaleValue(Delay620CoarseScale, value), mS); }
QString FXF_D720mS(int value) { return maskedWithUnit(scaleValue(FineTimeScale, value), 1, mS); }
QString FXF_D720AmS(int value) { return maskedWithUnit(scaleValue(CoarseTimeScale, value), 1, mS); }
QString FXF_D300DBS(int value) { return maskedWithUnit(scaleValue(CoarseTimeScale, value), 1, dBs); }

QString FXF_300db(int value)
{
    // The first five pieces of the fine delay scale, the fifth without end.
    return maskedWithUnit(scaleValue(std::span(FineTimeScale).first(5), value, Open), 1, dBs);
}

QString FXF_R30inf(int value)
{
    if (value == 45)
        return QStringLiteral("INF");
    return maskedWithUnit(scaleValue(ReverbTimeScale, value), 1, "");
}

QString FXF_Gain(int value)
{
    constexpr int Off = -128;
    // Below -48 dB the keyboard steps in whole decibels, above it in halves.
    constexpr int LastWholeStep = -96;
    if (value == Off)
        return QStringLiteral("OFF");
    const qint64 v = value;
    const qint64 tenths = value >= Off && value <= LastWholeStep ? (-v - 48) * 10 : v * 5;
    // Every step of a range has as many whole digits as the range's bounds,
    // so the plain masked form gives each range's own pattern.
    return signOf(value) + masked(tenths, 1) + QStringLiteral(" dB");
}

} // namespace FX_Fun_Module
