#include "multi/Setup_Module.h"

#include "texts/NQ4_Labels_Module.h"

namespace Setup_Module {

QString Let_Setup_Label(int format, int value)
{
    if (format == 1101)
        return NQ4_Labels_Module::PEPFXCHAINclean(value);
    // The aux sends of a zone: a percentage, or the program's own send.
    if (format == 69)
        return value < 0 ? QStringLiteral("PRG") : QString::number(value) + QLatin1Char('%');
    // The aux sends of a channel: dB about 96, or the program's own send.
    if (format == 116)
        return value == -1 ? QStringLiteral("PRG") : QString::number(value - 96) + QStringLiteral(" dB");
    return QString::number(value);
}

} // namespace Setup_Module
