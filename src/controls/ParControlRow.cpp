/*
 * Turns a row's value into its display text by ParamType, giving a null text for unknown rules.
 */
#include "controls/ParControlRow.h"

QString ParControlRowFormat::ValueText(int i, int v) const
{
    switch (ParamType) {
    case 0:
        return QString::number(v);
    case 1:
        return QString::number(v) + QStringLiteral(" dB");
    case 2:
        if (dBtAt(i) != 0)
            return QString::number(v) + QStringLiteral(" %");
        // 96 reads "0 dB" and 90 reads "-6 dB".
        return v != 0 ? QString::number(v - 96) + QStringLiteral(" dB") : QStringLiteral("OFF");
    case 3:
        return SendText ? SendText(CaptionType == 69 ? 69 : 116, v) : QString();
    default:
        return QString();
    }
}
