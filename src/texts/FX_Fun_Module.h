#pragma once

#include "texts/FX_Module.h"

#include <QString>

// Value texts of the effects chain's common settings and modulation rows.
namespace FX_Fun_Module {

// The display text of an effect-chain common value by a one-letter format
// code; a code that is none of the letters (0 included) gives the decimal
// text.
inline QString Let_FXCOM_VALUELAB(int /*format*/, int value)
{
    return QString::number(value);
}

// The display text of a value in a modulation row by column code: 501 the
// box ("NONE" for -1), 503 and 505 the modulated parameter's own texts, any
// other column the decimal text.
inline QString Let_FXMOD_VALUELAB(int /*algorithm*/, int column, int displayType, int unitType, int value)
{
    switch (column) {
    case 501:
        return value == -1 ? QStringLiteral("NONE") : QStringLiteral("Box %1:   ").arg(value + 1);
    case 503:
    case 505:
        return FX_Module::Let_FX_VALUELAB(displayType, unitType, value);
    default:
        return QString::number(value);
    }
}

// An effect's gain or level: -128 "OFF"; -127 to -96 whole decibels from
// -79 to -48; every other value half decibels ("-47.5 dB" ... "0.0 dB" ...
// "9.5 dB", "10.0 dB").
QString FXF_Gain(int value);

} // namespace FX_Fun_Module
