// The record of the numbers read beside the data files (see ReadRecord.h):
// what the start-up load takes from it, and what a save writes into it.
#include "files/NQ4_File_Module.h"

#include "app/MacModule.h"
#include "files/HLQ_FileM_Module.h"
#include "model/NQ4Class.h"

namespace {

// The numbers marked among those the store keeps for the kind.
ReadRecord::Ranges keptRanges(const NQ4Class& store, int type, const NQ4Class::ReadMarks& marks)
{
    std::vector<int> numbers;
    for (int number = 0; number <= NQ4Class::LastLongEntry && store.Entry(type, number); ++number) {
        if (marks.Has(number))
            numbers.push_back(number);
    }
    return ReadRecord::RangesOf(numbers);
}

QString recordPath() { return NQ4_File_Module::DataFilePath(QLatin1String(ReadRecord::FileName)); }

} // namespace

namespace NQ4_File_Module {

ReadRecord::Lines LoadReadRecord()
{
    QByteArray text;
    if (HLQ_FileM_Module::ReadWholeFile(recordPath(), text) != HLQ_FileM_Module::FileRead::Whole)
        return {};
    return ReadRecord::Parse(text);
}

void MarkReadFromFile(NQ4Class& store, int type, const QString& fileName, const QByteArray& bytes,
                      const ReadRecord::Lines& record, const std::vector<int>& leftOut)
{
    const QByteArray digest = ReadRecord::Digest(bytes);
    const bool factoryOnly = HoldsFactorySetOnly(store, type);
    const auto line = record.find(fileName);
    if (line != record.end() && line->second.digest == digest) {
        // Only numbers the kind keeps: a line may name any.
        for (const auto& [first, last] : line->second.read) {
            for (int number = first; number <= last && store.Entry(type, number); ++number)
                store.MarkRead(type, number);
        }
    } else if (!factoryOnly) {
        store.MarkRead(type);
        for (const int number : leftOut)
            store.MarkUnread(type, number);
    }
    store.MarkFile(type, digest, factoryOnly);
}

QByteArray ReadRecordText(const NQ4Class& store, const ReadRecord::Lines& kept, bool banksAsFiles)
{
    std::vector<std::pair<QString, ReadRecord::Line>> lines;
    for (const DataFile& file : DataFiles()) {
        const QString name = QLatin1String(file.name);
        const NQ4Class::FileFacts* facts = store.File(file.type);
        if (!facts) {
            // A file the load could not read is judged again by the next
            // start, against the line it had.
            if (const auto line = kept.find(name); store.Unreadable(file.type) && line != kept.end())
                lines.emplace_back(name, line->second);
            continue;
        }
        // The numbers as the file holds them: a bank changed since its file
        // was last written is not what the file holds, and keeps the
        // numbers read when it was.
        const NQ4Class::ReadMarks now = store.Marks(file.type);
        const bool asFile = banksAsFiles || now == facts->read
            || (store.Loaded(file.type) && !store.ChangedSinceLoad(file.type, BankImages(file.type)));
        const NQ4Class::ReadMarks& marks = asFile ? now : facts->read;
        const bool asWithoutLine = marks.listed.empty() && marks.whole != facts->factoryOnly;
        if (!asWithoutLine)
            lines.emplace_back(name, ReadRecord::Line{facts->digest, keptRanges(store, file.type, marks)});
    }
    return lines.empty() ? QByteArray() : ReadRecord::Render(lines);
}

void SaveReadRecord(const NQ4Class& store, QList<MacModule::Unwritten>& failed)
{
    QByteArray old;
    const HLQ_FileM_Module::FileRead read = HLQ_FileM_Module::ReadWholeFile(recordPath(), old);
    // A record that cannot be read is left as it is: the start-up load read
    // no line of it either, so its files counted as the user's.
    if (read == HLQ_FileM_Module::FileRead::Unreadable)
        return;
    // Nothing this run did changed what the record would say: the record
    // stays as the start found it, or missing.
    const QByteArray text = ReadRecordText(store, ReadRecord::Parse(old), false);
    if (text == store.ReadRecordAtLoad())
        return;
    QString why;
    if (!MacModule::SaveFileUnlessSame(recordPath(), text.isEmpty() ? ReadRecord::Render({}) : text, &why))
        failed.append({QLatin1String(ReadRecord::FileName), why});
}

} // namespace NQ4_File_Module
