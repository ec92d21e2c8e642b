/*
 * Puts what a reading could not take into words for a message. Numbers are gathered per kind as
 * plain entries and become text only when the lines are asked for, each through the kind's name. A
 * negative number is carried along as an entry of its own, so a record without a readable number
 * is still reported.
 */
#include "files/RecordsLeftOut.h"

#include "app/ObjectNumbers.h"
#include "device/ProtocolNumbers.h"

namespace RecordsLeftOut {

QString KindName(int type)
{
    switch (type) {
    case TransferType::Program: return QStringLiteral("Program");
    case TransferType::Multi: return QStringLiteral("Multi");
    case TransferType::FXChain: return QStringLiteral("FX Chain");
    case TransferType::Algorithm: return QStringLiteral("Algorithm");
    case TransferType::Song: return QStringLiteral("Song");
    case TransferType::SampleSetting: return QStringLiteral("Sample Setting");
    case TransferType::KeyMap: return QStringLiteral("Keymap");
    case TransferType::VelocityPattern: return QStringLiteral("Velocity Pattern");
    case TransferType::ShiftPattern: return QStringLiteral("Shift Pattern");
    case TransferType::ArpPreset: return QStringLiteral("Arp Preset");
    case TransferType::IntonationTable: return QStringLiteral("Intonation Table");
    case TransferType::FXPreset: return QStringLiteral("FX Preset");
    // Lines built from such a type keep their wording but have a gap where the name belongs.
    default: return QString();
    }
}

QString Line(const Record& record)
{
    if (record.number < 0)
        return QStringLiteral("a %1 record whose number cannot be read").arg(KindName(record.type));
    return KindName(record.type) + QLatin1Char(' ') + ObjectNumbers::FourDigits(record.number);
}

void LeftOut::add(int type, const std::vector<int>& numbers)
{
    // Appends without sorting or merging: adding 3 twice gives two lines.
    for (const int number : numbers)
        records.push_back({type, number});
}

QStringList LeftOut::Lines() const
{
    QStringList lines;
    for (const Record& record : records)
        lines << Line(record);
    // Sections come after all records, whichever was noted first.
    for (const int type : unclosed)
        lines << QStringLiteral("the end of the %1 section").arg(KindName(type));
    return lines;
}

} // namespace RecordsLeftOut
