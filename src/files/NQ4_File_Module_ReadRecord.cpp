// The record of the numbers read beside the data files (see ReadRecord.h):
// what the start-up load takes from it, and how a save writes it before the
// data files it describes and again once they are there.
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

// What follows, for the user, from a record the editor cannot keep.
constexpr char NotKept[] = "every number counts as not read at the next start";

// The numbers marked among the count the kind keeps, from 0 on: walked
// over the numbers listed, not over every number of the kind.
Ranges keptRanges(const NQ4Class::ReadMarks& marks, int count)
{
    Ranges ranges;
    for (const int number : marks.listed) {
        if (number < 0)
            continue;
        if (number >= count)
            break;
        if (!ranges.empty() && ranges.back().second + 1 == number)
            ranges.back().second = number;
        else
            ranges.emplace_back(number, number);
    }
    return ranges;
}

// The record's bytes for its text: a record of no line where none is left.
QByteArray recordBytes(const QByteArray& text) { return text.isEmpty() ? ReadRecord::Render({}) : text; }

// The line saying which numbers of a file of these bytes are read.
Line lineOf(const NQ4Class::ReadMarks& marks, int count, const QByteArray& digest)
{
    return {digest, keptRanges(marks, count)};
}

// Whether every number the verdict counts as read is read in marks.
bool readIn(const ReadRecord::Verdict& verdict, const NQ4Class::ReadMarks& marks, int count)
{
    for (const auto& [first, last] : verdict.read) {
        for (int number = first; number <= last && number < count; ++number) {
            if (!marks.Has(number))
                return false;
        }
    }
    return true;
}

// The record on the disk now, its bytes and, where it is there but cannot
// be read, why. One that cannot be read counts as one not read whole, as
// the start-up load counts it.
ReadRecord::Record recordOnDisk(HLQ_FileM_Module::FileRead& read, QByteArray& text, QString* why = nullptr)
{
    read = HLQ_FileM_Module::ReadWholeFile(NQ4_File_Module::ReadRecordPath(), text, why);
    switch (read) {
    case HLQ_FileM_Module::FileRead::Missing: return {};
    case HLQ_FileM_Module::FileRead::Unreadable: return {ReadRecord::Record::State::NotWhole, {}};
    default: return ReadRecord::Parse(text);
    }
}

// Why the record there cannot be written over, where it cannot: a folder
// may hold a record only a save that can take its place keeps true.
QString unwritable()
{
    const QString path = NQ4_File_Module::ReadRecordPath();
    const QFileInfo record(path);
    if (!record.exists())
        return QString();
    if (const char* blocked = MacModule::WriteBlocked(path))
        return QLatin1String(blocked);
    if (!QFileInfo(record.absolutePath()).isWritable())
        return QLatin1String(MacModule::NoWritePermission);
    return QString();
}

// The size and time of change of a data file as it is now.
NQ4Class::FileFacts onDiskNow(const QString& fileName, QByteArray digest)
{
    const QFileInfo info(NQ4_File_Module::DataFilePath(fileName));
    return {std::move(digest), {}, info.exists() ? info.size() : -1,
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
    const NQ4Class::FileFacts now = onDiskNow(name, {});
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

// Writes the record's text, the data folder made for it as it is for the
// files; false, with why, when it could not be.
bool writeRecord(const QByteArray& text, QString& why)
{
    QDir().mkpath(QFileInfo(NQ4_File_Module::ReadRecordPath()).absolutePath());
    return MacModule::Save_File(NQ4_File_Module::ReadRecordPath(), text, &why);
}

} // namespace

namespace NQ4_File_Module {

QString ReadRecordPath() { return DataFilePath(QLatin1String(ReadRecord::FileName)); }

RecordFound LoadReadRecord()
{
    RecordFound found;
    HLQ_FileM_Module::FileRead read;
    QString why;
    found.record = recordOnDisk(read, found.text, &why);
    if (read == HLQ_FileM_Module::FileRead::Unreadable) {
        found.unreadable = why;
        return found;
    }
    // What the record says could not be kept true by this run's saves, nor
    // taken back by the next start's: it says nothing.
    found.unwritable = unwritable();
    if (!found.unwritable.isEmpty())
        found.record = {ReadRecord::Record::State::NotWhole, {}};
    return found;
}

QString RecordNotKeptText(const RecordFound& found)
{
    const QString record = QStringLiteral("\"%1\" in the folder \"%2\", which says which numbers of the data files "
                                          "were read from the keyboard,")
                               .arg(QLatin1String(ReadRecord::FileName), QLatin1String(MacModule::DataFolderName));
    if (!found.unreadable.isEmpty())
        return QStringLiteral("%1 cannot be read: %2. Every number counts as not read; the editor does not write over "
                              "that file, so %3.")
            .arg(record, found.unreadable, QLatin1String(NotKept));
    if (!found.unwritable.isEmpty())
        return QStringLiteral("%1 cannot be written: %2. What the editor reads from the keyboard cannot be kept in it, "
                              "so no number counts as read now, and %3.")
            .arg(record, found.unwritable, QLatin1String(NotKept));
    return QString();
}

void MarkReadFromFile(NQ4Class& store, int type, const QString& fileName, const QByteArray& bytes,
                      const ReadRecord::Record& record)
{
    const ReadRecord::Verdict verdict = ReadRecord::Judge(record, fileName, bytes);
    const int count = store.EntryCount(type);
    // The kind's read numbers are the file's alone, whatever they were.
    store.MarkUnread(type);
    // Only numbers the kind keeps: a line may name any.
    for (const auto& [first, last] : verdict.read) {
        for (int number = first; number <= last && number < count; ++number)
            KeyboardWord::Recorded(store, type, number);
    }
    // The digest is taken at the start only where a line names it: a file
    // is read once, and most starts have no line to name.
    store.MarkFile(type, onDiskNow(fileName, verdict.digest));
}

void KeepRecordTrue(NQ4Class& store, const RecordFound& found)
{
    // A line of bytes no longer there (the bytes a file held before a save
    // killed before the record was written again, or those of a file
    // replaced since) would count them read again, were they put back.
    if (found.record.state != ReadRecord::Record::State::Whole)
        return;
    const QByteArray text = ReadRecordText(store, found.record, [](int) { return true; }, {});
    const QByteArray record = recordBytes(text);
    if (record == found.text)
        return;
    QString why;
    // Where it cannot be written now, the quit tries again.
    store.MarkRecordOnDisk(writeRecord(record, why) ? std::optional<QByteArray>(text) : std::nullopt);
}

QByteArray ReadRecordText(NQ4Class& store, const ReadRecord::Record& kept, const std::function<bool(int)>& asFile,
                          const std::vector<BankWrite>& writes)
{
    std::vector<std::pair<QString, Line>> lines;
    // A line counts only for the bytes it names: one with no number read,
    // or whose bytes' digest cannot be had, says nothing a file without a
    // line does not.
    const auto add = [&lines](const QString& name, Line line) {
        if (!line.read.empty() && !line.digest.isEmpty())
            lines.emplace_back(name, std::move(line));
    };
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
        if (write != writes.end()) {
            // The file is about to hold other bytes: lines for both, so that
            // whichever the disk holds when a save ends half-way has its own.
            const Line after = lineOf(now, count, write->digest);
            if (Ranges read = facts ? keptRanges(facts->read, count) : Ranges(); !read.empty()) {
                const Line before{fileDigest(store, file), std::move(read)};
                if (before.digest != after.digest)
                    add(name, before);
            }
            add(name, after);
            continue;
        }
        if (!facts)
            continue;
        // The numbers as the file holds them: a bank changed since its file
        // was last written is not what the file holds, and keeps the
        // numbers read when it was.
        const NQ4Class::ReadMarks& marks = now == facts->read || asFile(file.type) ? now : facts->read;
        // The digest may read the file: not for a file of no number read.
        if (Ranges read = keptRanges(marks, count); !read.empty())
            add(name, {fileDigest(store, file), std::move(read)});
    }
    return lines.empty() ? QByteArray() : ReadRecord::Render(lines);
}

void MarkWritten(NQ4Class& store, const BankWrite& write)
{
    store.MarkLoaded(write.type, write.images);
    store.MarkFile(write.type, onDiskNow(DataFileName(write.type), write.digest));
}

void SaveBanks(NQ4Class& store, std::vector<BankWrite> writes, const std::function<bool(int)>& changed,
               QList<MacModule::Unwritten>& failed, QList<KeptAside>& kept)
{
    // A new text's digest is taken where a line is to name it: where some
    // number of the kind is read.
    for (BankWrite& w : writes) {
        if (w.digest.isEmpty() && !keptRanges(store.Marks(w.type), store.EntryCount(w.type)).empty())
            w.digest = ReadRecord::Digest(w.text);
    }
    const auto asFile = [&changed](int type) { return !changed(type); };
    // A record the editor cannot keep is told at every save, whatever it
    // says: what follows from it holds for every number.
    const QString cannotWrite = unwritable();
    // Nothing this run did changed what the record says: it is not even read.
    if (writes.empty() && cannotWrite.isEmpty() && store.RecordAsLoaded() && asLoaded(store, asFile))
        return;
    HLQ_FileM_Module::FileRead read;
    QByteArray there;
    QString why;
    const ReadRecord::Record onDisk = recordOnDisk(read, there, &why);
    const QByteArray text = ReadRecordText(store, onDisk, asFile, writes);
    const QByteArray record = recordBytes(text);
    // Whether the record on the disk says of every file, as the banks are
    // written, what text says.
    bool holds = true;
    const auto notWritten = [&](const QString& reason) {
        failed.append({QLatin1String(ReadRecord::FileName), reason + QStringLiteral(", so ") + QLatin1String(NotKept)});
        holds = false;
    };
    if (read == HLQ_FileM_Module::FileRead::Unreadable) {
        // A record that cannot be read is never written over: the next start
        // counts no file as read.
        notWritten(why);
    } else if (onDisk.state == ReadRecord::Record::State::NotWhole && anyUnreadable(store)) {
        // One not read whole beside a file that could not be read either
        // (whose lines cannot be told) is left as it is: the next start
        // counts no file as read.
        holds = false;
    } else if (writes.empty() && !store.RecordAsLoaded() && store.RecordOnDisk() == text && cannotWrite.isEmpty()) {
        // Nothing changed what the record says since it was last written.
    } else if (text.isEmpty() && onDisk.state == ReadRecord::Record::State::Missing) {
        // No line is needed, and there is no record to say otherwise.
    } else if (record != there) {
        if (!writeRecord(record, why))
            notWritten(why);
    } else if (!cannotWrite.isEmpty()) {
        notWritten(cannotWrite);
    }
    // Where the folder is what kept the record out, no file goes there
    // either, for the same reason.
    const bool folderRefused = !holds && read != HLQ_FileM_Module::FileRead::Unreadable
                            && (why == QLatin1String(MacModule::NoFolder) || why == QLatin1String(MacModule::FileInFolderPlace)
                                || why == QLatin1String(MacModule::NoWritePermission));
    std::vector<int> written;
    for (const BankWrite& w : writes) {
        // Without the record, a file whose numbers it would count as read
        // that the keyboard did not give stays as it was.
        const int count = store.EntryCount(w.type);
        if (!holds && !readIn(ReadRecord::Judge(onDisk, DataFileName(w.type), w.text), store.Marks(w.type), count)) {
            failed.append({DataFileName(w.type),
                           folderRefused ? why
                                         : QStringLiteral("\"%1\", which says which of its numbers were read from "
                                                          "the keyboard, could not be written first, so it is left as "
                                                          "it was")
                                               .arg(QLatin1String(ReadRecord::FileName))});
            continue;
        }
        QString fileWhy, keptAs;
        if (WriteDataFile(store, w.type, w.text, &fileWhy, &keptAs)) {
            MarkWritten(store, w);
            written.push_back(w.type);
        } else {
            failed.append({DataFileName(w.type), fileWhy});
        }
        if (!keptAs.isEmpty())
            kept.append({DataFileName(w.type), QFileInfo(keptAs).fileName()});
    }
    if (!holds) {
        store.MarkRecordOnDisk(std::nullopt);
        return;
    }
    // The record as it says of the files now there: the lines of the bytes
    // the written files held go, so that those bytes put back (a backup, an
    // undo by hand) count as not read.
    const QByteArray now = ReadRecordText(
        store, onDisk,
        [&](int type) { return std::find(written.begin(), written.end(), type) != written.end() || !changed(type); },
        {});
    const QByteArray nowRecord = recordBytes(now);
    const bool recordThere = !text.isEmpty() || onDisk.state != ReadRecord::Record::State::Missing;
    // Where this one cannot be written, the one written first stays, whose
    // extra lines count only for bytes no longer there: the next start
    // drops them, and the next save tries again.
    store.MarkRecordOnDisk(!recordThere || nowRecord == record || writeRecord(nowRecord, why) ? std::optional(now)
                                                                                             : std::nullopt);
}

} // namespace NQ4_File_Module
