#include "controls/ParControlRow.h"

#include "multi/Setup_Module.h"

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
        return v != 0 ? QString::number(v - 96) + QStringLiteral(" dB") : QStringLiteral("OFF");
    case 3:
        return Setup_Module::Let_Setup_Label(CaptionType == 69 ? 69 : 116, v);
    default:
        return QString();
    }
}
