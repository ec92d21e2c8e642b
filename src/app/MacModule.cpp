#include "app/MacModule.h"

#include "app/Declaration_Module.h"
#include "app/Speech_Module.h"
#include "device/ObjectModule.h"
#include "device/ProtocolNumbers.h"
#include "main/Win_Manage_Module.h"
#include "midi/MIDI_Module.h"
#include "midi/NQ4_MIDI_Module.h"
#include "performance/Key_Piano_Module.h"
#include "platform/Dialogs.h"
#include "platform/FileReplace.h"
#include "platform/FolderLock.h"
#include "platform/Folders.h"
#include "program/GEN_StrLayer_Module.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <array>
#include <limits>
#include <optional>

namespace {

constexpr int SettingsLines = 56;
constexpr int SettingsBufferSize = 101;

QString decode(const QByteArray& bytes, MacModule::Encoding encoding)
{
    return encoding == MacModule::Encoding::Bytes ? QString::fromLatin1(bytes) : QString::fromUtf8(bytes);
}

QByteArray encode(const QString& text, MacModule::Encoding encoding)
{
    return encoding == MacModule::Encoding::Bytes ? text.toLatin1() : text.toUtf8();
}

// A line cut to the longest kept, in UTF-8 at the start of a character, so
// that what is written is read back the same.
void cutToLongestLine(QByteArray& line, MacModule::Encoding encoding)
{
    if (line.size() <= MacModule::MaxLineBytes)
        return;
    line.truncate(MacModule::MaxLineBytes);
    if (encoding != MacModule::Encoding::Utf8)
        return;
    // The cut character's continuation bytes (10xxxxxx), then its lead byte.
    while (!line.isEmpty() && (static_cast<unsigned char>(line.back()) & 0xC0) == 0x80)
        line.chop(1);
    if (!line.isEmpty() && static_cast<unsigned char>(line.back()) >= 0xC0)
        line.chop(1);
}

// The next line of the file without its line end, cut to the longest kept;
// the rest of a longer line is read past in pieces, never held whole.
QString nextLine(QIODevice& file, MacModule::Encoding encoding)
{
    // One byte more than a line keeps tells a longer line, one more for the
    // terminating zero the reader adds.
    std::array<char, MacModule::MaxLineBytes + 2> piece;
    qint64 got = file.readLine(piece.data(), qint64(piece.size()));
    QByteArray line(piece.data(), std::max<qint64>(got, 0));
    bool ended = line.endsWith('\n');
    while (!ended && got > 0 && !file.atEnd()) {
        got = file.readLine(piece.data(), qint64(piece.size()));
        ended = got > 0 && piece[std::size_t(got) - 1] == '\n';
    }
    if (line.endsWith('\n'))
        line.chop(1);
    if (line.endsWith('\r'))
        line.chop(1);
    cutToLongestLine(line, encoding);
    // Bytes that are not UTF-8 read as replacement characters, which take
    // three bytes each when written: the text is kept to what its written
    // form can hold, so it reads back the same.
    QByteArray written = encode(decode(line, encoding), encoding);
    cutToLongestLine(written, encoding);
    return decode(written, encoding);
}

// Reads at most maxLines lines of the open file, each cut as nextLine cuts it.
void readLines(QIODevice& file, QStringList& lines, MacModule::Encoding encoding, int maxLines)
{
    lines.clear();
    // The first line is read before the end of the file is tested, so an empty
    // file gives one empty line.
    do {
        lines << nextLine(file, encoding);
    } while (!file.atEnd() && lines.size() < maxLines);
}

// The file a save of path writes: a link is followed to the file it names,
// so that the link stays a link.
QString savedPath(const QString& path)
{
    QString target = path;
    // A loop of links ends somewhere; the last name is written then.
    for (int depth = 0; depth < 16; ++depth) {
        const QFileInfo info(target);
        if (!info.isSymLink())
            break;
        target = info.symLinkTarget();
    }
    return target;
}

// The folder where a save of the file at path puts its temporaries (a link
// followed, as a save follows it) and the start of their names; false where
// none are to be removed: only beside a file named whole (a relative path
// would reach into whatever folder the editor runs in), and none that
// another editor's save may still be writing.
bool leftoverStart(const QString& path, QString& folder, QString& start)
{
    const QFileInfo target(savedPath(path));
    const QString name = target.fileName();
    if (name.isEmpty() || !target.isAbsolute() || !FolderLock::MayWrite(target.absoluteFilePath()))
        return false;
    folder = target.absolutePath();
    start = name + QLatin1String(MacModule::TemporaryMarker);
    return true;
}

// Removes from the folder, listed once, the temporaries whose names begin
// with one of starts: plain files only, no folder and no link.
void removeTemporaries(const QString& path, const QStringList& starts)
{
    static const QRegularExpression letters(QStringLiteral("^[A-Za-z]{%1}$").arg(MacModule::TemporaryLetters));
    const QDir folder(path);
    for (const QString& entry : folder.entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks)) {
        const qsizetype letter = entry.size() - MacModule::TemporaryLetters;
        for (const QString& start : starts) {
            if (letter == start.size() && entry.startsWith(start) && letters.match(entry.mid(letter)).hasMatch()) {
                QFile::remove(folder.filePath(entry));
                break;
            }
        }
    }
}

// Opens a new temporary file beside target, named as only the editor names
// its temporary files; false when none could be made.
bool openTemporary(const QString& target, QFile& temporary)
{
    static constexpr char Letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    constexpr int Tries = 100;
    for (int attempt = 0; attempt < Tries; ++attempt) {
        QString name = target + QLatin1String(MacModule::TemporaryMarker);
        for (int i = 0; i < MacModule::TemporaryLetters; ++i)
            name += QLatin1Char(Letters[QRandomGenerator::global()->bounded(52)]);
        temporary.setFileName(name);
        // A name taken (another editor saving the same file) is passed
        // over; any other failure is the folder's.
        if (temporary.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            return true;
        if (!QFileInfo::exists(name) && !QFileInfo(name).isSymLink())
            return false;
    }
    return false;
}

// A settings file start-up could not use as it was, by its path: one that
// could not be read at all (left as it is: nothing kept), one that holds no
// text (nothing of it taken: why says so), or one with lines that do not
// read (unread names them; the others are taken).
struct UnusableSettings {
    // Why, for a file of which nothing is taken.
    QString why;
    // The lines the reader takes that do not read, numbered from 1.
    QList<int> unread;
    // The file's bytes, to be kept beside it before it is written again
    // (empty once kept), and the name the copy takes. A file too large to
    // keep a copy of is left as it is (keptAs empty).
    QByteArray bytes;
    QString keptAs;
};
QMap<QString, UnusableSettings> g_unusableSettings;

constexpr qint64 MostSettingsBytesKept = qint64(64) * 1024 * 1024;

// A character no text holds: a control character (a tab is text).
bool noTextChar(QChar c) { return (c.unicode() < 0x20 && c != QLatin1Char('\t')) || c.unicode() == 0x7F; }

// A line holds bytes no text holds when it holds such a character (the line
// end is not part of the line).
bool holdsNoTextBytes(const QString& line) { return std::any_of(line.begin(), line.end(), noTextChar); }

// True when a file of these lines holds no text: its lines that hold bytes
// no text holds hold more characters than its other lines. A block of zeros
// or random bytes is nearly all such lines (the few short lines random bytes
// form between two line ends are no settings), while a settings file with a
// damaged line or two is still mostly text.
bool holdsNoText(const QStringList& lines)
{
    qsizetype text = 0;
    qsizetype noText = 0;
    for (const QString& line : lines)
        (holdsNoTextBytes(line) ? noText : text) += line.size();
    return noText > text;
}

// "5", "5 and 9", "5, 7 and 9".
QString lineNumbers(const QList<int>& numbers)
{
    QStringList texts;
    for (const int number : numbers)
        texts << QString::number(number);
    const QString last = texts.takeLast();
    return texts.isEmpty() ? last : texts.join(QStringLiteral(", ")) + QStringLiteral(" and ") + last;
}

// The lines of the settings file whose number sets a setting. Lines 0, 1
// and 32 are only carried, and so are, in effect, the two names of lines 8
// and 9, which nothing else reads: those five go back out byte for byte,
// whatever they hold. Lines 40 and 42 onwards are not looked at.
bool takesSettingsLine(int line)
{
    return line >= 2 && line <= 41 && line != 8 && line != 9 && line != 32 && line != 40;
}

// The port numbers the settings file held as start-up read it.
std::optional<MIDI_Module::PortNumbers> g_portNumbersRead;

void readSettings(const QString& path)
{
    using namespace Declaration_Module;
    g_portNumbersRead.reset();
    QStringList lines;
    QList<int> unread;
    // One line more than the buffer holds is enough to tell a file too long.
    if (!MacModule::ReadSettingsLines(path, lines, unread, MacModule::Encoding::Bytes, SettingsBufferSize + 1,
                                      &takesSettingsLine))
        return;
    const auto reads = [&unread](int line) { return !unread.contains(line); };
    // The buffer is kept between reads: lines a short file lacks keep what the
    // buffer held, and lines 0, 1 and 32 go back out as they came in.
    for (int i = 0; i < lines.size() && i < SettingsBufferSize; ++i) {
        if (reads(i))
            sss[i] = lines.at(i);
    }
    // A file longer than the buffer is not a settings file this editor wrote:
    // nothing of it is applied.
    if (lines.size() > SettingsBufferSize)
        return;

    // A line that does not read leaves its setting as it was.
    auto number = [](int line) { return MacModule::LeadingNumber(sss[line]); };
    auto take = [&](int line, int& setting) {
        if (reads(line))
            setting = number(line);
    };
    take(2, MIDI_Module::MIDI_IN_NUMBER);
    take(3, MIDI_Module::MIDI_OUT_NUMBER);
    take(4, MIDI_Module::MIDI_KBD_NUMBER);
    g_portNumbersRead = MIDI_Module::PortNumbers{MIDI_Module::MIDI_IN_NUMBER, MIDI_Module::MIDI_OUT_NUMBER,
                                                 MIDI_Module::MIDI_KBD_NUMBER};
    take(5, MIDIVolume);
    take(6, NQ4_MIDI_Module::GLOBAL_CHANNEL);
    take(7, Key_Piano_Module::MIDI_CH);
    CubasePatchFileName = sss[8];
    CakePatchFileName = sss[9];
    take(10, NQ4_MIDI_Module::LocalON);
    take(11, Win_Manage_Module::LEdiType);
    for (int i = 0; i < 10; ++i)
        take(12 + i, Win_Manage_Module::Pref_StartUp[std::size_t(i)]);
    for (int i = 0; i < 10; ++i)
        take(22 + i, Win_Manage_Module::Pref_Control[std::size_t(i)]);
    for (int i = 0; i < 5; ++i)
        take(33 + i, GEN_StrLayer_Module::PARAMLAY[std::size_t(i)]);
    if (reads(38) && number(38) > 0)
        ObjectModule::Chunk_Size_IN = number(38);
    if (reads(39) && number(39) > 0)
        ObjectModule::Chunk_Size_OUT = number(39);
    if (reads(41) && number(41) > 0)
        Speech_Module::SpeechON = true;
}

bool writeSettings(const QString& path, QString* why)
{
    using namespace Declaration_Module;
    QStringList out;
    out.reserve(SettingsLines);
    auto add = [&out](int value) { out << QString::number(value); };
    out << sss[0] << sss[1];
    const MIDI_Module::PortNumbers ports = MIDI_Module::NumbersToWrite(g_portNumbersRead);
    add(ports.in);
    add(ports.out);
    add(ports.kbd);
    add(MIDIVolume);
    add(NQ4_MIDI_Module::GLOBAL_CHANNEL);
    add(Key_Piano_Module::MIDI_CH);
    out << CubasePatchFileName << CakePatchFileName;
    add(NQ4_MIDI_Module::LocalON);
    add(Win_Manage_Module::LEdiType);
    for (int i = 0; i < 10; ++i)
        add(Win_Manage_Module::Pref_StartUp[i]);
    for (int i = 0; i < 10; ++i)
        add(Win_Manage_Module::Pref_Control[i]);
    out << sss[32];
    for (int i = 0; i < 5; ++i)
        add(GEN_StrLayer_Module::PARAMLAY[i]);
    add(ObjectModule::Chunk_Size_IN);
    add(ObjectModule::Chunk_Size_OUT);
    out << QStringLiteral("0") << QLatin1String(Speech_Module::SpeechON ? "1" : "0");
    for (int i = 0; i < 13; ++i)
        out << QString();
    out << QStringLiteral("0");
    return MacModule::WriteSettingsLines(path, out, MacModule::Encoding::Bytes, why);
}

// A saved file that could not keep its group is told the first time: its
// next save keeps the group it has now.
void tellGroupChange(const QString& path, const FileReplace::GroupChange& change)
{
    static QSet<QString> told;
    if (!change.happened() || told.contains(path))
        return;
    told.insert(path);
    Dialogs::message(QStringLiteral("%1 was saved, but it now belongs to the group \"%2\" instead of \"%3\": you are "
                                    "not a member of \"%3\", so the saved file could not keep that group.")
                         .arg(QDir::toNativeSeparators(path), change.after, change.before));
}

} // namespace

namespace MacModule {

bool isMode(const QString& mode, const char* letter)
{
    // Mode letters, like every text the editor compares, ignore letter case.
    return mode.compare(QLatin1String(letter), Qt::CaseInsensitive) == 0;
}

void GetSystemFolders()
{
    app_App_Path = Folders::applicationFolder();
    app_pref_path = Folders::preferencesFolder();
}

bool ReadWriteIni(const QString& mode, QString* why)
{
    const QString path = app_pref_path + INI_FILE;
    if (isMode(mode, "R"))
        readSettings(path);
    else if (isMode(mode, "W"))
        return writeSettings(path, why);
    return true;
}

void FileHistory(const QString& mode)
{
    if (!isMode(mode, "R"))
        return;
    Declaration_Module::NQ4_File_Hist.clear();
    QStringList lines;
    if (!ReadTextLines(app_pref_path + QLatin1String(RecentFilesName), lines))
        return;
    for (const QString& line : lines) {
        if (!line.isEmpty())
            Declaration_Module::NQ4_File_Hist.append(line);
    }
}

void StartMeUp() { FileHistory(QStringLiteral("R")); }

void NameStrN(QByteArray& text, int n)
{
    n = std::max(n, 0);
    if (text.size() < n)
        text.append(QByteArray(n - text.size(), '\0'));
    text.truncate(n);
}

void NameStr(QByteArray& text, int n)
{
    n = std::max(n, 0);
    if (text.size() < n)
        text.append(QByteArray(n - text.size(), ' '));
    text.truncate(n);
}

QByteArray FixName(const QByteArray& text)
{
    QByteArray name = text.left(NameBytes::Typed);
    name.append(QByteArray(NameBytes::Store - name.size(), '\0'));
    return name;
}

void MidStr(QByteArray& text, int position, int length, const QByteArray& replacement)
{
    if (position < 1 || length < 0)
        return;
    if (text.size() < replacement.size() || text.size() < position)
        return;
    const QByteArray head = text.left(position - 1);
    const QByteArray middle = replacement.left(length);
    const qsizetype tailStart = qsizetype(position) - 1 + length;
    const QByteArray tail = tailStart < text.size() ? text.mid(tailStart) : QByteArray();
    text = head + middle + tail;
}

const char* WriteBlocked(const QString& path)
{
    const QFileInfo file(savedPath(path));
    const QFileInfo folder(file.absolutePath());
    if (file.isDir())
        return FolderInItsPlace;
    if (!folder.exists())
        return NoFolder;
    if (!folder.isDir())
        return FileInFolderPlace;
    // No permission would help there: said as it is, not as one missing.
    if (FileReplace::ReadOnlyFileSystem(folder.absoluteFilePath()))
        return ReadOnlyDisk;
    // A file there that may not be written keeps its bytes, though its
    // folder would let a new file take its place. Its own mode says so for
    // root too, to whom the system grants every write.
    constexpr QFile::Permissions anyoneWrites = QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther;
    if (file.exists() && (!file.isWritable() || !(file.permissions() & anyoneWrites)))
        return NoOverwritePermission;
    return nullptr;
}

bool Save_File(const QString& path, const QByteArray& data, QString* why)
{
    const auto failed = [why](const char* reason) {
        if (why)
            *why = QString::fromLatin1(reason);
        return false;
    };
    if (path.isEmpty())
        return failed(WriteRefused);
    const QString target = savedPath(path);
    if (const char* blocked = WriteBlocked(target))
        return failed(blocked);
    const QFileInfo file(target);
    const QFileInfo folder(file.absolutePath());
    // A folder of this run whose lock this editor could not take: another
    // editor may run there unnoticed, so it is written once the lock is held.
    if (QString unheld; !FolderLock::MayWrite(target, &unheld)) {
        if (why)
            *why = unheld;
        return false;
    }
    const char* const refused = folder.isWritable() ? WriteRefused : NoWritePermission;
    RemoveLeftoverSaves(target);
    QFile temporary;
    if (!openTemporary(target, temporary))
        return failed(refused);
    // Before a byte is written: the data is only ever readable by whom the
    // old file let read it.
    const FileReplace::GroupChange group =
        file.exists() ? FileReplace::TakeOwnerAndMode(temporary, target) : FileReplace::GroupChange{};
    // A short data block only reaches the disk at the flush, and a full
    // disk can show only as the bytes go onto it: one that ends short must
    // not take the old file's place.
    if (temporary.write(data) != data.size() || !FileReplace::FlushToDisk(temporary)
        || temporary.error() != QFileDevice::NoError) {
        temporary.close();
        temporary.remove();
        return failed(WriteShort);
    }
    // Its name may now be another's file: nothing is removed by it.
    if (!FileReplace::StillNamed(temporary))
        return failed(TemporaryGone);
    temporary.close();
    switch (FileReplace::Replace(temporary.fileName(), target)) {
    case FileReplace::Replaced::Done:
        tellGroupChange(target, group);
        return true;
    case FileReplace::Replaced::FromGone:
        return failed(TemporaryGone);
    case FileReplace::Replaced::FolderNotOnDisk:
        return failed(FolderNotOnDisk);
    case FileReplace::Replaced::Refused:
        break;
    }
    temporary.remove();
    return failed(refused);
}

bool SaveFileUnlessSame(const QString& path, const QByteArray& data, QString* why)
{
    // Only a plain file of the same size is read: a pipe or a device in the
    // file's place would hold the quit in a read that never ends.
    const QFileInfo info(path);
    if (info.isFile() && info.size() == data.size()) {
        QFile file(path);
        if (file.open(QIODevice::ReadOnly) && file.readAll() == data)
            return true;
    }
    return Save_File(path, data, why);
}

bool Save_File_Folder(const QString& folderName, const QString& fileName, const QByteArray& data, QString* why)
{
    if (app_App_Path.isEmpty()) {
        if (why)
            *why = QString::fromLatin1(WriteRefused);
        return false;
    }
    const QString folder = app_App_Path + folderName;
    // A folder that cannot be made is told as Save_File tells a missing one
    // (or the file, a folder or a permission in the way).
    QDir().mkpath(folder);
    return Save_File(folder + QLatin1Char('/') + fileName, data, why);
}

QString KeptName(const QString& path, const QByteArray& bytes, const char* ending)
{
    for (int copy = 1; copy <= MostKeptCopies; ++copy) {
        const QString name = path + QLatin1String(ending) + (copy > 1 ? QString::number(copy) : QString());
        const QFileInfo kept(name);
        if (!kept.exists() && !kept.isSymLink())
            return name;
        // Only a plain file of the same size is read, as SaveFileUnlessSame
        // reads one.
        if (kept.isFile() && kept.size() == bytes.size()) {
            QFile file(name);
            if (file.open(QIODevice::ReadOnly) && file.readAll() == bytes)
                return name;
        }
    }
    return QString();
}

bool KeepBeside(const QString& path, const QByteArray& bytes, QString* why, const char* ending, QString* keptAs)
{
    const auto notKept = [why](const QString& reason) {
        if (why)
            *why = QStringLiteral("the file as it was could not be kept beside it first (%1)").arg(reason);
        return false;
    };
    const QString name = KeptName(path, bytes, ending);
    if (name.isEmpty())
        return notKept(QStringLiteral("every name from \"%1\" to \"%1%2\" is taken")
                           .arg(QLatin1String(ending))
                           .arg(MostKeptCopies));
    // A copy holding the same bytes is there already.
    QString written;
    if (!QFileInfo(name).exists() && !Save_File(name, bytes, &written))
        return notKept(written);
    if (keptAs)
        *keptAs = name;
    return true;
}

void RemoveLeftoverSaves(const QString& path)
{
    QString folder, start;
    if (leftoverStart(path, folder, start))
        removeTemporaries(folder, {start});
}

void RemoveLeftoverSaves(const QStringList& paths)
{
    // Files of one folder follow each other (those of the data folder, of
    // the settings folder): the folder is listed once for each such run.
    QString folder;
    QStringList starts;
    for (const QString& path : paths) {
        QString at, start;
        if (!leftoverStart(path, at, start))
            continue;
        if (at != folder && !starts.isEmpty()) {
            removeTemporaries(folder, starts);
            starts.clear();
        }
        folder = at;
        starts << start;
    }
    if (!starts.isEmpty())
        removeTemporaries(folder, starts);
}

bool ReadTextLines(const QString& path, QStringList& lines, Encoding encoding, int maxLines)
{
    // Only a plain file is opened: a pipe or a device in a file's place
    // would hold start-up in an open or a read that never ends.
    if (!QFileInfo(path).isFile())
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    readLines(file, lines, encoding, maxLines);
    return true;
}

QString LineEnd() { return Declaration_Module::NL.isEmpty() ? QStringLiteral("\n") : Declaration_Module::NL; }

bool WriteTextLines(const QString& path, const QStringList& lines, Encoding encoding, QString* why)
{
    const QByteArray nl = LineEnd().toLatin1();
    QByteArray data;
    for (const QString& line : lines) {
        QByteArray bytes = encode(line, encoding);
        bytes.replace('\n', ' ');
        cutToLongestLine(bytes, encoding);
        // A carriage return at the end would be read as part of the line's
        // end, so the line would not read back as written.
        while (bytes.endsWith('\r'))
            bytes.chop(1);
        data += bytes + nl;
    }
    return SaveFileUnlessSame(path, data, why);
}

bool ReadSettingsLines(const QString& path, QStringList& lines, QList<int>& unread, Encoding encoding, int maxLines,
                       const std::function<bool(int)>& takes)
{
    g_unusableSettings.remove(path);
    unread.clear();
    // A missing file, or a pipe or a folder in its place, reads nothing.
    if (!QFileInfo(path).isFile())
        return false;
    QFile file(path);
    UnusableSettings found;
    if (!file.open(QIODevice::ReadOnly)) {
        found.why = QFileInfo(path).isReadable() ? QStringLiteral("the system refused to open it")
                                                 : QStringLiteral("there is no permission to read it");
        g_unusableSettings.insert(path, found);
        return false;
    }
    readLines(file, lines, encoding, maxLines);
    // A file of no text (random bytes, a block of zeros) is no settings
    // file: nothing of it is taken. Of any other file, each line that reads
    // is taken.
    const bool noText = holdsNoText(lines);
    if (!noText) {
        for (int i = 0; i < lines.size(); ++i) {
            if (takes(i) && holdsNoTextBytes(lines.at(i)))
                unread << i;
        }
        if (unread.isEmpty())
            return true;
    }
    if (noText)
        found.why = QStringLiteral("it holds no settings but bytes that no text holds");
    for (const int i : std::as_const(unread))
        found.unread << i + 1;
    // Too large to keep a copy of: left as it is.
    if (file.size() <= MostSettingsBytesKept) {
        file.seek(0);
        found.bytes = file.readAll();
        found.keptAs = KeptName(path, found.bytes);
    }
    g_unusableSettings.insert(path, found);
    if (noText) {
        lines.clear();
        return false;
    }
    return true;
}

bool WriteSettingsLines(const QString& path, const QStringList& lines, Encoding encoding, QString* why)
{
    const auto found = g_unusableSettings.find(path);
    if (found != g_unusableSettings.end()) {
        // A file that could not be read, or that no copy can be kept of, is
        // left as it is (start-up said so).
        if (found->keptAs.isEmpty())
            return true;
        if (!found->bytes.isEmpty()) {
            if (!KeepBeside(path, found->bytes, why))
                return false;
            found->bytes.clear();
        }
    }
    // What the editor writes must read back as settings. Only lines carried
    // as they were read can hold control characters, and long ones of them
    // beside short lines of numbers could make the file written read as no
    // text: they are left out then.
    if (!holdsNoText(lines))
        return WriteTextLines(path, lines, encoding, why);
    QStringList text = lines;
    for (QString& line : text)
        line.removeIf(noTextChar);
    return WriteTextLines(path, text, encoding, why);
}

QString UnreadableSettingsText()
{
    if (g_unusableSettings.isEmpty())
        return QString();
    const QString nl = LineEnd();
    QString text = QStringLiteral("These settings files in the folder \"%1\" could not be read whole:")
                       .arg(QDir::toNativeSeparators(QDir::cleanPath(app_pref_path)));
    for (auto file = g_unusableSettings.cbegin(); file != g_unusableSettings.cend(); ++file) {
        text += nl + QFileInfo(file.key()).fileName() + QStringLiteral(": ");
        if (!file->unread.isEmpty()) {
            text += file->unread.size() == 1
                        ? QStringLiteral("line %1 holds bytes that no text holds. Its setting starts as it would "
                                         "without the file, and the other lines are used.")
                              .arg(file->unread.first())
                        : QStringLiteral("lines %1 hold bytes that no text holds. Their settings start as they "
                                         "would without the file, and the other lines are used.")
                              .arg(lineNumbers(file->unread));
        } else {
            text += file->why + QStringLiteral(". The editor starts with its default settings in its place.");
        }
        text += file->keptAs.isEmpty()
                    ? QStringLiteral(" The file is left as it is, and no settings are saved to it while the editor "
                                     "runs.")
                    : QStringLiteral(" The file is kept as it was, beside it as \"%1\", before settings are next "
                                     "saved to it.")
                          .arg(QFileInfo(file->keptAs).fileName());
    }
    return text;
}

QString SettingsFolderText()
{
    if (app_pref_path.isEmpty())
        return QString();
    const QFileInfo folder(QDir::cleanPath(app_pref_path));
    if (!folder.exists() || folder.isDir())
        return QString();
    return QStringLiteral("A file stands where the settings folder \"%1\" should be. The editor starts with its "
                          "default settings, and nothing it keeps there (the settings, the MIDI settings, the "
                          "program library) can be saved until that file is moved away.")
        .arg(QDir::toNativeSeparators(folder.absoluteFilePath()));
}

void TellUnreadableSettings()
{
    for (const QString& text : {SettingsFolderText(), UnreadableSettingsText()}) {
        if (!text.isEmpty())
            Dialogs::message(text);
    }
}

void ForgetUnreadableSettings() { g_unusableSettings.clear(); }

int LeadingNumber(const QString& line)
{
    int i = 0;
    while (i < line.size() && (line.at(i) == QLatin1Char(' ') || line.at(i) == QLatin1Char('\t')))
        ++i;
    bool negative = false;
    if (i < line.size() && (line.at(i) == QLatin1Char('-') || line.at(i) == QLatin1Char('+'))) {
        negative = line.at(i) == QLatin1Char('-');
        ++i;
    }
    long long value = 0;
    while (i < line.size() && line.at(i).isDigit() && line.at(i).unicode() < 128) {
        value = value * 10 + (line.at(i).unicode() - '0');
        if (value > std::numeric_limits<int>::max())
            value = std::numeric_limits<int>::max();
        ++i;
    }
    return int(negative ? -value : value);
}

} // namespace MacModule
