/*
 * Turns a virtual parameter table into plain text and writes out a fixed 30-entry table in a
 * similar way. InfoText and VPText share the template entriesText, which writes the heading and
 * numbers the entries, while a lambda from each supplies the lines of the entry at a given index.
 * Both take version and count from the program's list, table.PVP. ReferenceListing uses none of
 * that: it reads ReferenceEntries alone, so its text is the same on each call. Nothing here keeps
 * state or changes the table it is given.
 */
#include "tools/VPTDump.h"

#include "app/Declaration_Module.h"
#include "program/VP_Module.h"

#include <QStringList>

#include <cstddef>

namespace VPTDump {

namespace {

// Every entry line of the listing in the order it is written: within each
// subsystem as the table below lists them.
struct ReferenceEntry {
    int id;
    int value;
    int controller;
    const char* name;
    int subsystem;
};

// The total in the listing is taken from this array's size, so an added row is counted at once,
// but it is listed only if its subsystem lies within 0 to 12. Subsystem 1 has 28 rows here, 3 and
// 4 have one each.
constexpr ReferenceEntry ReferenceEntries[] = {
    {4, -1, 11, "Swell", 1},
    {6, 0, 12, "Drawbar 1", 1},
    {11, -1, 11, "Expression", 1},
    {13, 0, 13, "Drawbar 2", 1},
    {23, 31, 23, "Drawbar 4", 1},
    {24, 63, 24, "Drawbar 5", 1},
    {25, 127, 25, "Drawbar 6", 1},
    {26, 127, 26, "Drawbar 7", 1},
    {27, 79, 27, "Drawbar 8", 1},
    {28, 127, 28, "Drawbar 9", 1},
    {64, -1, 67, "Sustain", 1},
    {65, 0, 64, "Rotary FootSw", 1},
    {66, -1, 66, "Sostenuto", 1},
    {68, 0, 29, "Rotary Slow/Fast", 1},
    {70, 127, 87, "Percussion Decay", 1},
    {71, 0, 86, "Percussion Level", 1},
    {72, 0, 89, "Percussion Pitch", 1},
    {73, 127, 85, "Percussion On/Off", 1},
    {88, 127, 90, "KeyClick On/Off", 1},
    {90, 56, 102, "Leak level", 1},
    {91, -1, 91, "Swell Ctl", 1},
    {92, 0, 80, "Rotary Brake", 1},
    {93, 127, 82, "Chorus/Vibrato Select", 1},
    {94, 127, 83, "Chorus/Vibrato Depth", 1},
    {95, 127, 81, "Chorus/Vibrato On/Off", 1},
    {22, 0, 22, "Drawbar 3", 1},
    {20, 40, 20, "Reverb Amount", 1},
    {19, 127, 19, "Aux 1 Send", 1},
    {9, 70, 9, "Reverb Time", 3},
    {1, 2, 1, " Dist Drive Out Gain Warmth", 4},
};
constexpr int ReferenceSubsystems = 13;

QString number(int value) { return QString::number(value); }

// The version and count lines of a block, an empty line, then each entry's
// number from 1 followed by its own lines. A count past the entry arrays
// lists what they hold.
template <typename EntryLines>
QString entriesText(const char* block, int version, int count, EntryLines entryLines)
{
    const QString& nl = Declaration_Module::NL;
    const QString name = QLatin1String(block);
    QString text = QStringLiteral("Version ") + name + QLatin1Char(' ') + number(version) + nl;
    text += QStringLiteral("Item Count ") + name + QLatin1Char(' ') + number(count) + nl + nl;
    // The heading shows the count as stored while the loop stops where InTables says, so the
    // heading can name more entries than follow.
    for (int i = 0; i < PVP_Class::InTables(count); ++i)
        text += number(i + 1) + nl + entryLines(std::size_t(i), nl);
    return text;
}

} // namespace

QString InfoText(const VPTClass& table)
{
    const PVP_Class& list = table.PVP;
    // Two empty lines follow an entry's text here, one in VPText.
    return entriesText("INFO", list.Version_IP, list.Item_Count_IP, [&table](std::size_t at, const QString& nl) {
        return QStringLiteral("INFO Cnt_No     ") + number(table.ip_Cnt_No[at]) + nl
               + QStringLiteral("INFO Cnt_Val     ") + number(table.ip_Cnt_Val[at]) + nl + table.ip_String[at] + nl
               + nl + nl;
    });
}

QString VPText(const VPTClass& table)
{
    const PVP_Class& list = table.PVP;
    return entriesText("VPT", list.Version_VP, list.Item_Count_VP, [&list](std::size_t at, const QString& nl) {
        return QStringLiteral("vp_subsystem  ") + number(list.vp_subsystem[at]) + nl
               + QStringLiteral("vp_control_id   ") + number(list.vp_control_id[at]) + nl
               + QStringLiteral("vp_value           ") + number(list.vp_value[at]) + nl
               + QStringLiteral("vp_midi_cc       ") + number(list.vp_MidiCC[at]) + nl + nl;
    });
}

QString ReferenceListing()
{
    QStringList lines{QStringLiteral("PRINT VP TABLE"), QStringLiteral("version 0-3"),
                      QStringLiteral("TOTAL num_elements %1").arg(std::size(ReferenceEntries))};
    // A subsystem without entries still gets its count line, with 0. That makes 47 lines in all: 3
    // at the top, 13 count lines, 30 entries and the closing one.
    for (int subsystem = 0; subsystem < ReferenceSubsystems; ++subsystem) {
        QStringList entries;
        // The arg calls run one after another, so a name holding a percent sign and a digit would
        // be taken for a placeholder by the last call; no name in the table holds one.
        for (const ReferenceEntry& e : ReferenceEntries)
            if (e.subsystem == subsystem)
                entries << QStringLiteral("vp %1, value %2, midi %3, name %4, subsys %5")
                               .arg(e.id)
                               .arg(e.value)
                               .arg(e.controller)
                               .arg(QLatin1String(e.name))
                               .arg(e.subsystem);
        lines << QStringLiteral("subsys %1 num_elements %2").arg(subsystem).arg(entries.size());
        lines << entries;
    }
    lines << QStringLiteral("END PRINT VP TABLE");
    return lines.join(QLatin1Char('\r'));
}

} // namespace VPTDump
