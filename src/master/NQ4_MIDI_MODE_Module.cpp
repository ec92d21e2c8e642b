/*
 * Words the global settings' values from a format number, using small tables here and label
 * functions elsewhere. Let_MASTER_Label is the base, and its empty result carries meaning:
 * Let_MASTER_Box replaces it with the number, except for the tempo, while the value menu drops
 * that value. A new format that can lack a word should therefore return an empty text unless its
 * bare number is to appear in the menu.
 */
#include "master/NQ4_MIDI_MODE_Module.h"

#include "program/Layer_Module_Menus.h"
#include "texts/LabelTables.h"
#include "texts/NQ4_Labels_Master.h"
#include "texts/NQ4_Labels_Objects.h"

namespace NQ4_MIDI_MODE_Module {

namespace {

using NQ4_Labels_Module::LabelTables::Word;
using NQ4_Labels_Module::LabelTables::wordFor;

constexpr Word BankModes[] = {{1, "Ctl 0"}, {2, "Ctl 32"}, {3, "Ctl 0/32"}};
constexpr Word ClockSources[] = {{0, "Internal"}, {1, "External"}};
constexpr Word Keys[] = {{0, "C"}, {1, "C#"}, {2, "D"}, {3, "D#"}, {4, "E"},   {5, "F"},
                         {6, "F#"}, {7, "G"}, {8, "G#"}, {9, "A"}, {10, "A#"}, {11, "B"}};
constexpr Word FXModes[] = {{0, "PERFORMANCE"}, {1, "MULTI TRACK"}};
constexpr Word PowerOffTimes[] = {{0, "15 min"},  {1, "30 min"},  {2, "1 hour"},
                                  {3, "2 hours"}, {4, "4 hours"}, {5, "8 hours"}};
// Entries are found by their listed number, not their position, which is what lets this table
// start at -1.
constexpr Word SwitchFunctions[] = {{-1, "None"},        {0, "Sustain"},      {1, "Sostenuto"}, {2, "Soft"},
                                    {3, "Data Inc"},     {4, "Data Dec"},     {5, "Favorite Inc"},
                                    {6, "Favorite Dec"}, {7, "Arp On/Off"},   {8, "Arp Latch"}};

QString decimal(int value) { return QString::number(value); }

QString onOff(bool on) { return on ? QStringLiteral("ON") : QStringLiteral("OFF"); }

} // namespace

QString Let_MASTER_Label(int format, int value)
{
    switch (format) {
    case VelocityMap: return NQ4_Labels_Module::MSF_VeloMap(value);
    case PressureMap: return NQ4_Labels_Module::MSF_PressMap(value);
    case BankMode: return wordFor(BankModes, value);
    case Destination: return NQ4_Labels_Module::MSF_Destin(value);
    case LocalChannel: return value == 0 ? QStringLiteral("NONE") : QStringLiteral("Chn: ") + decimal(value);
    case ClockSource: return wordFor(ClockSources, value);
    case Tune: return decimal(value) + QStringLiteral(" ct");
    case Intonation: return NQ4_Labels_Module::MSF_Inton(value);
    case Key: return wordFor(Keys, value);
    case FXMode: return wordFor(FXModes, value);
    case AutoPowerOff: return onOff(value != 0);
    case PowerOffTime: return wordFor(PowerOffTimes, value);
    // An unlisted value becomes its number here already, so 12 reads "12" and also stays in the
    // value menu.
    case SwitchFunction: {
        const QString word = wordFor(SwitchFunctions, value);
        return word.isEmpty() ? decimal(value) : word;
    }
    case DW6Rotary: return value == 0 ? QStringLiteral("Button + Pedal") : QStringLiteral("Button");
    case MultiChange: return value == 1 ? QStringLiteral("Immediate") : QStringLiteral("AllKeysUp");
    case ShowParameter: return onOff(value != 0);
    // The contrast's range 0 to 63 reads -32 to 31; worked out wide so no
    // value wraps.
    case LCDContrast: return QString::number(qint64(value) - 32);
    // The tempo is painted by its page's own display.
    case Tempo: return {};
    // Only 1 reads ON; a value of 2 reads OFF, whereas ShowParameter takes any value but 0 as ON.
    case OutClock: return onOff(value == 1);
    // The lowest level with a number is -87, shown as "-87 dB"; -88 reads "OFF".
    case Level: return value < -87 ? QStringLiteral("OFF") : decimal(value) + QStringLiteral(" dB");
    default: return decimal(value);
    }
}

QString Let_MASTER_Box(int format, int value)
{
    const QString label = Let_MASTER_Label(format, value);
    // A BankMode of 7 has no word, so the box reads "7".
    return label.isEmpty() && format != Tempo ? decimal(value) : label;
}

// Takes the label rather than the box text, whose decimal fallback would turn wordless values into
// items. BankMode over 0 to 3 thus offers three choices, 0 having no word.
int PopUPMidModes(int format, int first, int last, int x, int y)
{
    // The menu is built whole before it shows; nothing in between yields.
    return Layer_Module::PopValueList(first, last, [format](int v) { return Let_MASTER_Label(format, v); }, x, y);
}

} // namespace NQ4_MIDI_MODE_Module
