#include "multi/Setup_Module.h"

#include "program/Layer_Module_Menus.h"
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

int PopMenuSetupPar(int format, int first, int last, int x, int y)
{
    return Layer_Module::PopValueList(first, last, [format](int v) { return Let_Setup_Label(format, v); }, x, y);
}

int PopMenuMultiDest(int x, int y)
{
    // Destinations are MIDI controller numbers; "OFF" sends nothing.
    constexpr int Off = -1, LastDestination = 127, DestinationFormat = 188;
    return Layer_Module::PopValueList(
        Off, LastDestination,
        [](int v) { return v == Off ? QStringLiteral("OFF") : Let_Setup_Label(DestinationFormat, v); }, x, y);
}

} // namespace Setup_Module
