#include "texts/FX_Fun_Module.h"

#include "texts/LabelTables.h"

namespace FX_Fun_Module {

QString FXF_Gain(int value)
{
    constexpr int Off = -128;
    // Below -48 dB the keyboard steps in whole decibels, above it in halves.
    constexpr int LastWholeStep = -96;
    if (value == Off)
        return QStringLiteral("OFF");
    const qint64 v = value;
    const qint64 tenths = value >= Off && value <= LastWholeStep ? (-v - 48) * 10 : v * 5;
    const QString sign = value < 0 ? QStringLiteral("-") : QString();
    // Every step of a range has as many whole digits as the range's bounds,
    // so the plain masked form gives each range's own pattern.
    return sign + NQ4_Labels_Module::LabelTables::masked(tenths, 1) + QStringLiteral(" dB");
}

} // namespace FX_Fun_Module
