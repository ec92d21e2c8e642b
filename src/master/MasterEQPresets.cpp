/*
 * Builds preset entries, reads their names and converts the list to and from the file's bytes.
 * Since records carry no separator, each entry has to keep its exact length of 170, or those after
 * it would be read shifted.
 */
#include "master/MasterEQPresets.h"

#include "app/MacModule.h"
#include "model/STCollection.h"

namespace MasterEQPresets {

QByteArray MakeDefaultPreset() { return QByteArray(PresetBytes, '\0'); }

QString MakeEntry(const QByteArray& name, const QByteArray& preset)
{
    // NameStr changes its argument in place, hence the copy.
    QByteArray entry = name;
    MacModule::NameStr(entry, NameBytes);
    return QString::fromLatin1(entry + preset);
}

QString FirstEntry() { return MakeEntry("Default`", MakeDefaultPreset()); }
QString SecondEntry() { return MakeEntry("Revert`", MakeDefaultPreset()); }

QString EntryName(const QString& entry)
{
    // Only blanks pad the name; other white space belongs to it.
    QString name = entry.left(NameBytes);
    // A name of blanks alone leaves first equal to last and gives an empty text.
    qsizetype first = 0;
    qsizetype last = name.size();
    while (first < last && name.at(first) == QLatin1Char(' '))
        ++first;
    while (last > first && name.at(last - 1) == QLatin1Char(' '))
        --last;
    return name.mid(first, last - first);
}

QByteArray FileContent(const STCollection& entries)
{
    QByteArray content;
    // Stops at the smaller of Count and the list's real size.
    for (int i = 0; i < entries.Count && i < entries.Item.size(); ++i)
        content += entries.Item.at(i).toLatin1();
    return content;
}

int AddRecords(STCollection& entries, const QByteArray& content)
{
    // The division rounds down: 400 bytes give 2 records, and the last 60 are ignored.
    const int records = int(content.size() / RecordBytes);
    for (int r = 0; r < records; ++r)
        entries.Add(QString::fromLatin1(content.mid(qsizetype(r) * RecordBytes, RecordBytes)));
    return records;
}

} // namespace MasterEQPresets
