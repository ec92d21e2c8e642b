// The record of the numbers read beside the data files (see ReadRecord.h):
// what the start-up load takes from it, and how a save writes it before the
// data files it describes.
#include "files/NQ4_File_Module.h"

#include "app/MacModule.h"
#include "device/StoreGate.h"
#include "files/HLQ_FileM_Module.h"
#include "model/NQ4Class.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace {

using ReadRecord::Line;
using ReadRecord::Ranges;

// The numbers marked among the count the kind keeps, from 0 on: walked
// over the numbers listed, not over every number of the kind.
Ranges keptRanges(const NQ4Class::ReadMarks& marks, int count)
{
    Ranges ranges;
    int from = 0; // with whole, the first number not yet passed
    for (const int number : marks.listed) {
        if (number < 0)
            continue;
        if (number >= count)
            break;
        if (!marks.whole) {
            if (!ranges.empty() && ranges.back().second + 1 == number)
                ranges.back().second = number;
            else
                ranges.emplace_back(number, number);
        } else {
            if (number > from)
                ranges.emplace_back(from, number - 1);
            from = number + 1;
        }
    }
    if (marks.whole && from < count)
        ranges.emplace_back(from, count - 1);
    return ranges;
}

// The line saying which numbers of a file of these bytes are read.
Line lineOf(const NQ4Class::ReadMarks& marks, int count, const QByteArray& digest)
{
    Ranges read = keptRanges(marks, count);
    return {read.empty() ? QByteArray() : digest, std::move(read)};
}

// Whether a file without a line is judged as the line says: every number
// read of a file of the user's, none of the factory set alone.
bool asWithoutLine(const Line& line, bool factoryOnly, int count)
{
    if (count == 0 || factoryOnly)
        return line.read.empty();
    return line.read == Ranges{{0, count - 1}};
}

// Whether every number the verdict counts as read is read in marks.
bool readIn(const ReadRecord::Verdict& verdict, bool factoryOnly, const NQ4Class::ReadMarks& marks, int count)
{
    if (verdict.withoutLine)
        return factoryOnly || keptRanges(marks, count) == Ranges{{0, count - 1}} || count == 0;
    for (const auto& [first, last] : verdict.read) {
        for (int number = first; number <= last && number < count; ++number) {
            if (!marks.Has(number))
                return false;
        }
    }
    return true;
}

// The record on the disk now. One that is there but cannot be read counts
// as one not read whole, as the start-up load counts it.
ReadRecord::Record recordOnDisk(HLQ_FileM_Module::FileRead& read, QByteArray& text)
{
    read = HLQ_FileM_Module::ReadWholeFile(NQ4_File_Module::ReadRecordPath(), text);
    switch (read) {
    case HLQ_FileM_Module::FileRead::Missing: return {};
    case HLQ_FileM_Module::FileRead::Unreadable: return {ReadRecord::Record::State::NotWhole, {}};
    default: return ReadRecord::Parse(text);
    }
}

// The size and time of change of a data file as it is now.
NQ4Class::FileFacts onDiskNow(const QString& fileName, QByteArray digest, bool factoryOnly)
{
    const QFileInfo info(NQ4_File_Module::DataFilePath(fileName));
    return {std::move(digest), factoryOnly, {}, info.exists() ? info.size() : -1,
            info.exists() ? info.lastModified().toMSecsSinceEpoch() : -1};
}

// The digest of a kind's data file as the store last read or wrote it,
// taken now from the file if it was not then; empty when the file is no
// longer as it was (another program changed it), and no line may name it.
QByteArray fileDigest(NQ4Class& store, const NQ4_File_Module::DataFile& file)
{
    const NQ4Class::FileFacts* facts = store.File(file.type);
    if (!facts || !facts->digest.isEmpty())
        return facts ? facts->digest : QByteArray();
    const QString name = QLatin1String(file.name);
    const NQ4Class::FileFacts now = onDiskNow(name, {}, false);
    QByteArray bytes;
    if (now.size != facts->size || now.changedAt != facts->changedAt
        || HLQ_FileM_Module::ReadWholeFile(NQ4_File_Module::DataFilePath(name), bytes)
               != HLQ_FileM_Module::FileRead::Whole
        || bytes.size() != facts->size)
        return QByteArray();
    const QByteArray digest = ReadRecord::Digest(bytes);
    store.KnowFileDigest(file.type, digest);
    return digest;
}

// Whether the record would say of every data file what it said when the
// start-up load read it: no file written since, and each file's numbers as
// it holds them those read then.
bool asLoaded(const NQ4Class& store, const std::function<bool(int)>& asFile)
{
    for (const NQ4_File_Module::DataFile& file : NQ4_File_Module::DataFiles()) {
        const NQ4Class::FileFacts* facts = store.File(file.type);
        if (facts && store.Marks(file.type) != facts->read && asFile(file.type))
            return false;
    }
    return true;
}

bool anyUnreadable(const NQ4Class& store)
{
    for (const NQ4_File_Module::DataFile& file : NQ4_File_Module::DataFiles()) {
        if (store.Unreadable(file.type))
            return true;
    }
    return false;
}

} // namespace

namespace NQ4_File_Module {

QString ReadRecordPath() { return DataFilePath(QLatin1String(ReadRecord::FileName)); }

ReadRecord::Record LoadReadRecord()
{
    HLQ_FileM_Module::FileRead read;
    QByteArray text;
    return recordOnDisk(read, text);
}

void MarkReadFromFile(NQ4Class& store, int type, const QString& fileName, const QByteArray& bytes,
                      const ReadRecord::Record& record, const std::vector<int>& leftOut, bool factoryOnly)
{
    const ReadRecord::Verdict verdict = ReadRecord::Judge(record, fileName, bytes);
    const int count = store.EntryCount(type);
    // The kind's read numbers are the file's alone, whatever they were.
    store.MarkUnread(type);
    if (!verdict.withoutLine) {
        // Only numbers the kind keeps: a line may name any.
        for (const auto& [first, last] : verdict.read) {
            for (int number = first; number <= last && number < count; ++number)
                KeyboardWord::Recorded(store, type, number);
        }
    } else if (!factoryOnly) {
        KeyboardWord::RecordedWhole(store, type);
        for (const int number : leftOut)
            store.MarkUnread(type, number);
    }
    // The digest is taken at the start only where a line names it, or where
    // the numbers read need one that does: a file is read once, and most
    // starts have no line to name.
    QByteArray digest = verdict.digest;
    if (digest.isEmpty()) {
        const Line line = lineOf(store.Marks(type), count, {});
        if (!line.read.empty() && !asWithoutLine(line, factoryOnly, count))
            digest = ReadRecord::Digest(bytes);
    }
    store.MarkFile(type, onDiskNow(fileName, digest, factoryOnly));
}

QByteArray ReadRecordText(NQ4Class& store, const ReadRecord::Record& kept, const std::function<bool(int)>& asFile,
                          const std::vector<BankWrite>& writes)
{
    std::vector<std::pair<QString, Line>> lines;
    for (const DataFile& file : DataFiles()) {
        const QString name = QLatin1String(file.name);
        const auto write = std::find_if(writes.begin(), writes.end(), [&file](const BankWrite& w) { return w.type == file.type; });
        if (write == writes.end() && !store.Loaded(file.type)) {
            // A file this run did not read (one the load could not read) is
            // judged again by the next start, against the lines it had.
            if (const auto had = kept.lines.find(name); had != kept.lines.end()) {
                for (const Line& line : had->second)
                    lines.emplace_back(name, line);
            }
            continue;
        }
        // A kind loaded without a file (the factory data stood in) has no
        // line until its file is written.
        const NQ4Class::FileFacts* facts = store.File(file.type);
        const int count = store.EntryCount(file.type);
        const NQ4Class::ReadMarks now = store.Marks(file.type);
        // A line that names no digest it needs says the file has lines, no
        // number of it read.
        const auto pinned = [&](const NQ4Class::ReadMarks& marks, const QByteArray& digest) {
            Line line = lineOf(marks, count, digest);
            if (line.digest.isEmpty())
                line.read.clear();
            return line;
        };
        if (write != writes.end()) {
            // The file is about to hold other bytes: lines for both, so that
            // whichever the disk holds when a save ends half-way has its own.
            const Line after = pinned(now, write->digest);
            const bool afterAsWithout = asWithoutLine(lineOf(now, count, {}), write->factoryOnly, count);
            const Line plainBefore = facts ? lineOf(facts->read, count, {}) : Line{};
            const bool beforeAsWithout = !facts || asWithoutLine(plainBefore, facts->factoryOnly, count);
            if (afterAsWithout && beforeAsWithout)
                continue;
            // Bytes of a file with lines that match none of them count as
            // not read: a line without numbers is needed only where no
            // other says the file has lines.
            const Line before =
                plainBefore.read.empty() ? Line{} : pinned(facts->read, fileDigest(store, file));
            if (!before.read.empty() && before.digest != after.digest)
                lines.emplace_back(name, before);
            if (!after.read.empty())
                lines.emplace_back(name, after);
            if (before.read.empty() && after.read.empty())
                lines.emplace_back(name, Line{});
            continue;
        }
        if (!facts)
            continue;
        // The numbers as the file holds them: a bank changed since its file
        // was last written is not what the file holds, and keeps the
        // numbers read when it was.
        const NQ4Class::ReadMarks& marks = now == facts->read || asFile(file.type) ? now : facts->read;
        const Line plain = lineOf(marks, count, {});
        if (asWithoutLine(plain, facts->factoryOnly, count))
            continue;
        lines.emplace_back(name, plain.read.empty() ? Line{} : pinned(marks, fileDigest(store, file)));
    }
    return lines.empty() ? QByteArray() : ReadRecord::Render(lines);
}

void MarkWritten(NQ4Class& store, const BankWrite& write)
{
    store.MarkLoaded(write.type, write.images);
    store.MarkFile(write.type, onDiskNow(DataFileName(write.type), write.digest, write.factoryOnly));
}

void SaveBanks(NQ4Class& store, std::vector<BankWrite> writes, const std::function<bool(int)>& changed,
               QList<MacModule::Unwritten>& failed)
{
    // A new text's digest is taken where a line is to name it: where some
    // number of the kind is read.
    for (BankWrite& w : writes) {
        if (w.digest.isEmpty() && !keptRanges(store.Marks(w.type), store.EntryCount(w.type)).empty())
            w.digest = ReadRecord::Digest(w.text);
    }
    const auto asFile = [&changed](int type) { return !changed(type); };
    // Nothing this run did changed what the record says: it is not even read.
    if (writes.empty() && store.RecordAsLoaded() && asLoaded(store, asFile))
        return;
    HLQ_FileM_Module::FileRead read;
    QByteArray there;
    const ReadRecord::Record onDisk = recordOnDisk(read, there);
    const QByteArray text = ReadRecordText(store, onDisk, asFile, writes);
    // Whether the record on the disk says of every file, as the banks are
    // written, what text says.
    bool holds = true;
    QString why;
    if (read == HLQ_FileM_Module::FileRead::Unreadable
        || (onDisk.state == ReadRecord::Record::State::NotWhole && anyUnreadable(store))) {
        // A record that cannot be read, or one not read whole beside a file
        // that could not be read either (whose lines cannot be told), is
        // left as it is: the next start counts no file as read.
        holds = false;
    } else if (writes.empty() && !store.RecordAsLoaded() && store.RecordOnDisk() == text) {
        // Nothing changed what the record says since it was last written.
    } else if (text.isEmpty() && onDisk.state == ReadRecord::Record::State::Missing) {
        // No line is needed, and there is no record to say otherwise.
    } else if (const QByteArray record = text.isEmpty() ? ReadRecord::Render({}) : text; record != there) {
        // The data folder is made for the record as it is for the files.
        QDir().mkpath(QFileInfo(ReadRecordPath()).absolutePath());
        if (!MacModule::Save_File(ReadRecordPath(), record, &why)) {
            failed.append({QLatin1String(ReadRecord::FileName), why});
            holds = false;
        }
    }
    // Where the folder is what kept the record out, no file goes there
    // either, for the same reason.
    const bool folderRefused = why == QLatin1String(MacModule::NoFolder) || why == QLatin1String(MacModule::FileInFolderPlace)
                            || why == QLatin1String(MacModule::NoWritePermission);
    std::vector<int> written;
    for (const BankWrite& w : writes) {
        // Without the record, a file whose numbers it would count as read
        // that the keyboard did not give stays as it was.
        const int count = store.EntryCount(w.type);
        if (!holds
            && !readIn(ReadRecord::Judge(onDisk, DataFileName(w.type), w.text), w.factoryOnly, store.Marks(w.type),
                       count)) {
            failed.append({DataFileName(w.type),
                           folderRefused ? why
                                         : QStringLiteral("\"%1\", which says which of its numbers were read from "
                                                          "the keyboard, could not be written first, so it is left as "
                                                          "it was")
                                               .arg(QLatin1String(ReadRecord::FileName))});
            continue;
        }
        QString fileWhy;
        if (WriteDataFile(store, w.type, w.text, &fileWhy)) {
            MarkWritten(store, w);
            written.push_back(w.type);
        } else {
            failed.append({DataFileName(w.type), fileWhy});
        }
    }
    if (!holds) {
        store.MarkRecordOnDisk(std::nullopt);
        return;
    }
    // The record there names the bytes each file held before as well: it
    // says of the files now there what the text without them says.
    store.MarkRecordOnDisk(ReadRecordText(
        store, onDisk,
        [&](int type) { return std::find(written.begin(), written.end(), type) != written.end() || !changed(type); },
        {}));
}

} // namespace NQ4_File_Module
