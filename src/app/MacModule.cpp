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
#include "platform/Folders.h"
#include "program/GEN_StrLayer_Module.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QRegularExpression>
#include <QSaveFile>

#include <array>
#include <limits>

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

// A settings file start-up could not use, by its path: why, and for one that
// was read, its bytes, to be kept beside it before it is written again
// (empty once kept).
struct UnusableSettings {
    QString why;
    bool readable = false;
    QByteArray bytes;
};
QMap<QString, UnusableSettings> g_unusableSettings;

constexpr qint64 MostSettingsBytesKept = qint64(64) * 1024 * 1024;

// True when more than one byte in ControlBytesAtMost of the bytes is a
// control character that no text holds (tab, line feed and carriage return
// are text).
bool holdsNoText(const QByteArray& head)
{
    qsizetype controls = 0;
    for (const char c : head) {
        const auto byte = static_cast<unsigned char>(c);
        if ((byte < 0x20 && byte != '\t' && byte != '\n' && byte != '\r') || byte == 0x7F)
            ++controls;
    }
    return controls * MacModule::ControlBytesAtMost > head.size();
}

// Why a plain settings file cannot be used; empty when it can.
QString judgeSettings(const QString& path, UnusableSettings& found)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QFileInfo(path).isReadable() ? QStringLiteral("the system refused to open it")
                                            : QStringLiteral("there is no permission to read it");
    if (!holdsNoText(file.read(MacModule::TextJudgedBytes)))
        return QString();
    // Too large to keep a copy of: left as it is.
    if (file.size() > MostSettingsBytesKept)
        return QStringLiteral("it holds no settings but bytes that no text holds, more than 64 MB of them");
    found.readable = true;
    file.seek(0);
    found.bytes = file.readAll();
    return QStringLiteral("it holds no settings but bytes that no text holds");
}

void readSettings(const QString& path)
{
    using namespace Declaration_Module;
    QStringList lines;
    // One line more than the buffer holds is enough to tell a file too long.
    if (!MacModule::ReadSettingsLines(path, lines, MacModule::Encoding::Bytes, SettingsBufferSize + 1))
        return;
    // The buffer is kept between reads: lines a short file lacks keep what the
    // buffer held, and lines 0, 1 and 32 go back out as they came in.
    for (int i = 0; i < lines.size() && i < SettingsBufferSize; ++i)
        sss[i] = lines.at(i);
    // A file longer than the buffer is not a settings file this editor wrote:
    // nothing of it is applied.
    if (lines.size() > SettingsBufferSize)
        return;

    auto number = [](int line) { return MacModule::LeadingNumber(sss[line]); };
    MIDI_Module::MIDI_IN_NUMBER = number(2);
    MIDI_Module::MIDI_OUT_NUMBER = number(3);
    MIDI_Module::MIDI_KBD_NUMBER = number(4);
    MIDIVolume = number(5);
    NQ4_MIDI_Module::GLOBAL_CHANNEL = number(6);
    Key_Piano_Module::MIDI_CH = number(7);
    CubasePatchFileName = sss[8];
    CakePatchFileName = sss[9];
    NQ4_MIDI_Module::LocalON = number(10);
    Win_Manage_Module::LEdiType = number(11);
    for (int i = 0; i < 10; ++i)
        Win_Manage_Module::Pref_StartUp[i] = number(12 + i);
    for (int i = 0; i < 10; ++i)
        Win_Manage_Module::Pref_Control[i] = number(22 + i);
    for (int i = 0; i < 5; ++i)
        GEN_StrLayer_Module::PARAMLAY[i] = number(33 + i);
    if (number(38) > 0)
        ObjectModule::Chunk_Size_IN = number(38);
    if (number(39) > 0)
        ObjectModule::Chunk_Size_OUT = number(39);
    if (number(41) > 0)
        Speech_Module::SpeechON = true;
}

bool writeSettings(const QString& path, QString* why)
{
    using namespace Declaration_Module;
    QStringList out;
    out.reserve(SettingsLines);
    auto add = [&out](int value) { out << QString::number(value); };
    out << sss[0] << sss[1];
    add(MIDI_Module::MIDI_IN_NUMBER);
    add(MIDI_Module::MIDI_OUT_NUMBER);
    add(MIDI_Module::MIDI_KBD_NUMBER);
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

bool Save_File(const QString& path, const QByteArray& data, QString* why)
{
    const auto failed = [why](const char* reason) {
        if (why)
            *why = QString::fromLatin1(reason);
        return false;
    };
    if (path.isEmpty())
        return failed(WriteRefused);
    const QFileInfo target(path);
    const QFileInfo folder(target.absolutePath());
    if (target.isDir())
        return failed(FolderInItsPlace);
    if (!folder.isDir())
        return failed(NoFolder);
    // What keeps a write out that a permission decides: the file there, then
    // the folder the new file is made in beside it.
    const auto refused = [&] {
        if (target.exists() && !target.isWritable())
            return failed(NoOverwritePermission);
        return failed(folder.isWritable() ? WriteRefused : NoWritePermission);
    };
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return refused();
    // A short data block only reaches the disk at the flush: one that ends
    // short there must not be committed over the old file.
    if (file.write(data) != data.size() || !file.flush() || file.error() != QFileDevice::NoError) {
        file.cancelWriting();
        return failed(WriteShort);
    }
    return file.commit() || refused();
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
    const QString path = folder + QLatin1Char('/') + fileName;
    RemoveLeftoverSaves(path);
    return Save_File(path, data, why);
}

bool KeepBeside(const QString& path, const QByteArray& bytes, QString* why)
{
    const auto notKept = [why](const QString& reason) {
        if (why)
            *why = QStringLiteral("the file as it was could not be kept beside it first (%1)").arg(reason);
        return false;
    };
    constexpr int MostCopies = 99;
    for (int copy = 1; copy <= MostCopies; ++copy) {
        const QString name = path + QStringLiteral(".bak") + (copy > 1 ? QString::number(copy) : QString());
        const QFileInfo kept(name);
        if (!kept.exists() && !kept.isSymLink()) {
            QString written;
            return Save_File(name, bytes, &written) || notKept(written);
        }
        // Only a plain file of the same size is read, as SaveFileUnlessSame
        // reads one.
        if (kept.isFile() && kept.size() == bytes.size()) {
            QFile file(name);
            if (file.open(QIODevice::ReadOnly) && file.readAll() == bytes)
                return true;
        }
    }
    return notKept(QStringLiteral("every name from \".bak\" to \".bak%1\" is taken").arg(MostCopies));
}

void RemoveLeftoverSaves(const QString& path)
{
    // Only beside a file named whole: a relative path would reach into
    // whatever folder the editor runs in.
    const QFileInfo target(path);
    const QString name = target.fileName();
    if (name.isEmpty() || !target.isAbsolute())
        return;
    // Six letters, as the temporary files of whole-file saves are named.
    static const QRegularExpression leftover(QStringLiteral("^[A-Za-z]{6}$"));
    static const QRegularExpression word(QStringLiteral("^([a-z]{6}|[A-Z]{6}|[A-Z][a-z]{5})$"));
    const QDir folder = target.absoluteDir();
    const QString start = name + QLatin1Char('.');
    // Plain files only: no folder and no link is ever removed.
    for (const QString& entry : folder.entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks)) {
        if (entry.size() != start.size() + 6 || !entry.startsWith(start))
            continue;
        const QString tail = entry.mid(start.size());
        if (leftover.match(tail).hasMatch() && !word.match(tail).hasMatch())
            QFile::remove(folder.filePath(entry));
    }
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
    lines.clear();
    // The first line is read before the end of the file is tested, so an empty
    // file gives one empty line.
    do {
        lines << nextLine(file, encoding);
    } while (!file.atEnd() && lines.size() < maxLines);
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
    RemoveLeftoverSaves(path);
    return SaveFileUnlessSame(path, data, why);
}

bool ReadSettingsLines(const QString& path, QStringList& lines, Encoding encoding, int maxLines)
{
    g_unusableSettings.remove(path);
    // A missing file, or a pipe or a folder in its place, reads nothing.
    if (QFileInfo(path).isFile()) {
        UnusableSettings found;
        found.why = judgeSettings(path, found);
        if (!found.why.isEmpty()) {
            g_unusableSettings.insert(path, found);
            return false;
        }
    }
    return ReadTextLines(path, lines, encoding, maxLines);
}

bool WriteSettingsLines(const QString& path, const QStringList& lines, Encoding encoding, QString* why)
{
    const auto found = g_unusableSettings.find(path);
    if (found != g_unusableSettings.end()) {
        if (!found->readable)
            return true;
        if (!found->bytes.isEmpty()) {
            if (!KeepBeside(path, found->bytes, why))
                return false;
            found->bytes.clear();
        }
    }
    // What the editor writes must read back as settings. Only lines carried
    // as they were read (the lines kept for others, the names) can hold
    // control characters, and a file read as text can still carry so many
    // of them in its first lines (the rest of it not written back) that the
    // file written would read as no text: they are left out then.
    QByteArray head;
    for (const QString& line : lines) {
        head += encode(line, encoding) + '\n';
        if (head.size() >= TextJudgedBytes)
            break;
    }
    if (!holdsNoText(head.left(TextJudgedBytes)))
        return WriteTextLines(path, lines, encoding, why);
    QStringList text = lines;
    for (QString& line : text)
        line.removeIf([](QChar c) { return (c.unicode() < 0x20 && c != QLatin1Char('\t')) || c.unicode() == 0x7F; });
    return WriteTextLines(path, text, encoding, why);
}

QString UnreadableSettingsText()
{
    if (g_unusableSettings.isEmpty())
        return QString();
    const QString nl = LineEnd();
    QString text = QStringLiteral("These settings files in the folder \"%1\" could not be read, and the editor "
                                  "starts with its default settings in their place:")
                       .arg(QDir::toNativeSeparators(QDir::cleanPath(app_pref_path)));
    for (auto file = g_unusableSettings.cbegin(); file != g_unusableSettings.cend(); ++file) {
        text += nl + QFileInfo(file.key()).fileName() + QStringLiteral(": ") + file->why
                + (file->readable ? QStringLiteral(". It is kept as it was, beside it with \".bak\" added to its "
                                                   "name, before settings are next saved to it.")
                                  : QStringLiteral(". It is left as it is, and no settings are saved to it while "
                                                   "the editor runs."));
    }
    return text;
}

void TellUnreadableSettings()
{
    const QString text = UnreadableSettingsText();
    if (!text.isEmpty())
        Dialogs::message(text);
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
