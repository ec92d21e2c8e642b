#include "library/Lib_Prg_Module.h"

#include "app/MacModule.h"
#include "files/FileKinds.h"
#include "files/HLQ_FileM_Module.h"
#include "library/LibrarianView.h"
#include "model/StoredProgramImage.h"
#include "platform/Dialogs.h"

#include <QCryptographicHash>
#include <QHash>

#include <algorithm>

namespace Lib_Prg_Module {

namespace {

const QByteArray RecordOpen = QByteArrayLiteral("<NQ4Pr_Lib");
const QByteArray RecordClose = QByteArrayLiteral("NQ4Pr_Lib>");
const QByteArray OlderOpen = QByteArrayLiteral("<NQ4PrgLib");
const QByteArray OlderClose = QByteArrayLiteral("NQ4PrgLib>");
constexpr int TagLength = 10;
constexpr int NumberDigits = 5;
// Records past this number are not read back.
constexpr int LastRecord = 32000;

// The default library file as this run read it: a digest of the library
// right after the read (empty before any read), and whether the file was
// kept because it could not be taken whole.
QByteArray readFingerprint;
bool defaultKept = false;

QByteArray fingerprint() { return QCryptographicHash::hash(F_Collect_Library_Program(), QCryptographicHash::Sha1); }

// The record number after a tag at the position, or -1 when five digits do
// not follow it or the number is past the last one read.
int numberAt(const QByteArray& text, qsizetype at)
{
    if (at + TagLength + NumberDigits > text.size())
        return -1;
    int number = 0;
    for (int i = 0; i < NumberDigits; ++i) {
        const char c = text[at + TagLength + i];
        if (c < '0' || c > '9')
            return -1;
        number = number * 10 + (c - '0');
    }
    return number <= LastRecord ? number : -1;
}

// Where each numbered tag first occurs, found in one pass over the text.
QHash<int, qsizetype> firstTags(const QByteArray& text, const QByteArray& tag)
{
    QHash<int, qsizetype> found;
    for (qsizetype at = text.indexOf(tag); at >= 0; at = text.indexOf(tag, at + TagLength)) {
        const int number = numberAt(text, at);
        if (number >= 0 && !found.contains(number))
            found.insert(number, at);
    }
    return found;
}

// The contents of records 0, 1, 2, ... up to the first that is missing or
// empty. The same as looking each record up by its numbered tags, the first
// occurrence of each counting.
QList<QByteArray> numberedRecords(const QByteArray& text, const QByteArray& open, const QByteArray& close)
{
    const QHash<int, qsizetype> opens = firstTags(text, open);
    const QHash<int, qsizetype> closes = firstTags(text, close);
    QList<QByteArray> records;
    for (int i = 0; i <= LastRecord; ++i) {
        const qsizetype a = opens.value(i, -1);
        const qsizetype b = closes.value(i, -1);
        const qsizetype start = a + TagLength + NumberDigits;
        if (a < 0 || b <= start)
            break;
        records.append(text.mid(start, b - start));
    }
    return records;
}

// An image files under the category of its byte 30; one too short to hold
// that byte names no category and is left out.
bool appendByOwnCategory(const QByteArray& image)
{
    if (image.size() <= ProgramImage::CatMAt)
        return false;
    AppendImage(image, static_cast<unsigned char>(image[ProgramImage::CatMAt]));
    return true;
}

bool finishRead()
{
    LIB_PRG_On = true;
    return true;
}

// Whether the text ends with a record's closing tag and number, as every
// library the editor writes does: a file cut inside a record's tag leaves a
// tail that no count of tags sees.
bool endsWithRecord(const QByteArray& text)
{
    const QByteArray& close = text.contains(OlderOpen) ? OlderClose : RecordClose;
    const qsizetype at = text.size() - TagLength - NumberDigits;
    return at >= 0 && text.mid(at, TagLength) == close && numberAt(text, at) >= 0;
}

// Reads a library text that is there, and whether every record it holds
// came in: false for a text that is refused, yields no program or fewer
// programs than it has records.
bool readWhole(const QByteArray& text)
{
    const int before = EntryCount();
    const bool taken = F_Load_Library_Program(text);
    const int added = EntryCount() - before;
    return taken && added > 0 && added >= RecordTagCount(text);
}

} // namespace

QByteArray F_Collect_Library_Program()
{
    QByteArray text;
    int number = 0;
    for (const auto& category : LIB_PRG) {
        for (const ObjProgramClass& entry : category)
            text += entry.Format_LIB(number++);
    }
    return text;
}

QByteArray F_GET_DATA_FROM_FILE(const QByteArray& open, const QByteArray& close, const QByteArray& text)
{
    const qsizetype a = text.indexOf(open);
    const qsizetype b = text.indexOf(close);
    const qsizetype start = a + open.size();
    if (a < 0 || b < start)
        return {};
    return text.mid(start, b - start);
}

bool F_Load_Library_Program(const QByteArray& text)
{
    if (text.size() < ShortestLibrary)
        return false;
    if (text.contains(OlderOpen))
        return F_Load_Library_Program_old(text);
    for (const QByteArray& image : numberedRecords(text, RecordOpen, RecordClose))
        appendByOwnCategory(image);
    return finishRead();
}

bool F_Load_Library_Program_old(const QByteArray& text)
{
    if (text.size() < ShortestLibrary)
        return false;
    for (const QByteArray& record : numberedRecords(text, OlderOpen, OlderClose)) {
        // A record that holds no program is left out rather than repeating
        // the program before it.
        ObjProgramClass scratch;
        scratch.U_Format_PRG(record);
        appendByOwnCategory(scratch.DATA);
    }
    return finishRead();
}

int RecordTagCount(const QByteArray& text)
{
    const bool older = text.contains(OlderOpen);
    return static_cast<int>(std::max(text.count(older ? OlderOpen : RecordOpen), text.count(older ? OlderClose : RecordClose)));
}

QString DefaultLibraryPath()
{
    // Without a preferences folder there is no default file, never one in
    // whatever folder the editor happens to run in.
    return MacModule::app_pref_path.isEmpty() ? QString() : MacModule::app_pref_path + QLatin1String(LibraryFileName);
}

void Load_Default_Library()
{
    if (LIB_PRG_On || defaultKept)
        return;
    QByteArray text;
    const HLQ_FileM_Module::FileRead read = HLQ_FileM_Module::ReadWholeFile(DefaultLibraryPath(), text);
    // A file that is there but yields no program, or fewer than its
    // records, holds programs this run cannot show: it stays untouched.
    bool whole = read != HLQ_FileM_Module::FileRead::Unreadable;
    if (read == HLQ_FileM_Module::FileRead::Whole)
        whole = readWhole(text);
    if (!whole) {
        defaultKept = true;
        Dialogs::message(QStringLiteral("The program library file %1 could not be read whole. It is kept as it is "
                                        "and the library is not saved over it when the editor quits.")
                             .arg(QLatin1String(LibraryFileName)));
        return;
    }
    readFingerprint = fingerprint();
}

SaveResult Save_Default_Library()
{
    if (!LIB_PRG_On)
        return SaveResult::NotNeeded;
    if (defaultKept)
        return SaveResult::Kept;
    const QByteArray now = fingerprint();
    if (!readFingerprint.isEmpty() && now == readFingerprint)
        return SaveResult::NotNeeded;
    if (!MacModule::Save_File(DefaultLibraryPath(), F_Collect_Library_Program()))
        return SaveResult::Failed;
    readFingerprint = now;
    return SaveResult::Saved;
}

bool F_Save_Library_As(const QString& name)
{
    if (!Libra_CheckYes()) {
        Dialogs::message(QStringLiteral("Nothing in the Library!"));
        return false;
    }
    HLQ_FileM_Module::FILEMANData = F_Collect_Library_Program();
    return HLQ_FileM_Module::SetFileDial(FileKinds::ProgramLibrary, 2, name);
}

void F_Load_Library_As()
{
    if (!HLQ_FileM_Module::SetFileDial(FileKinds::ProgramLibrary, 1, QString()) || HLQ_FileM_Module::NotRead())
        return;
    const QByteArray text = HLQ_FileM_Module::FILEMANData;
    const int before = EntryCount();
    // A chosen file that ends in a part of a record was cut short there.
    const bool whole = readWhole(text) && endsWithRecord(text);
    if (EntryCount() > before)
        LibrarianView::Slot.run(&LibrarianView::Hooks::ShowLibrary);
    if (whole)
        return;
    Dialogs::message(EntryCount() > before
                         ? QStringLiteral("The program library file could not be read whole: only the programs "
                                          "before the damage were added.")
                         : QStringLiteral("The file holds no program library: nothing was added."));
}

bool Libra_NewLibrary()
{
    if (Libra_CheckYes()) {
        const int answer = Dialogs::ask(QStringLiteral("Save changes to the library?"), Dialogs::Buttons::YesNoCancel);
        // A save that did not happen is no save: the library stays.
        if (answer == Dialogs::Cancel || (answer == Dialogs::Yes && !F_Save_Library_As(QString())))
            return false;
    }
    Libra_ClearStore();
    LibrarianView::Slot.run(&LibrarianView::Hooks::ShowLibrary);
    return true;
}

void Libra_ClearStore()
{
    LIB_PRG_On = false;
    for (auto& category : LIB_PRG)
        category.clear();
    // The next need reads the default library file again.
    readFingerprint.clear();
}

void Reset()
{
    Libra_ClearStore();
    defaultKept = false;
    Cur_LPrgCat = 0;
}

} // namespace Lib_Prg_Module
