#include "library/Lib_Prg_Module.h"

#include "app/MacModule.h"
#include "files/FileKinds.h"
#include "files/HLQ_FileM_Module.h"
#include "library/LibrarianView.h"
#include "model/ImageList.h"
#include "model/StoredProgramImage.h"
#include "platform/Dialogs.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <vector>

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

// The default library file as this run read it: the library right after
// the read (none before any read), and whether the file was kept because it
// could not be taken whole.
std::optional<ImageList> readFingerprint;
bool defaultKept = false;

// The images the library's text is built from, category by category in the
// order it writes them: the same images give the same text.
ImageList fingerprint()
{
    ImageList images;
    images.reserve(EntryCount());
    for (const auto& category : LIB_PRG) {
        for (const ObjProgramClass& entry : category)
            images.append(entry.DATA);
    }
    return images;
}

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

// Where the tags of both library forms stand in a text, found in one pass:
// every tag is its form's name with "<" before it (opening) or ">" behind it
// (closing), and both names begin alike, so one search for that beginning
// meets them all. No tag can overlap another of its kind, so these are all
// its occurrences.
struct LibraryTags {
    struct Form {
        QByteArray name;
        std::vector<qsizetype> opens, closes;
    };
    Form current{RecordOpen.mid(1), {}, {}};
    Form older{OlderOpen.mid(1), {}, {}};

    explicit LibraryTags(const QByteArray& text)
    {
        static const QByteArray shared = QByteArrayLiteral("NQ4Pr");
        Q_ASSERT(current.name.startsWith(shared) && older.name.startsWith(shared));
        Q_ASSERT(RecordClose == current.name + '>' && OlderClose == older.name + '>');
        const char* const data = text.constData();
        const qsizetype size = text.size();
        // A search for the first byte runs far faster than one for the
        // whole beginning, and the byte is rare in the images between tags.
        for (const char* found = static_cast<const char*>(std::memchr(data, shared[0], std::size_t(size))); found;
             found = static_cast<const char*>(std::memchr(found + 1, shared[0], std::size_t(data + size - found - 1)))) {
            const qsizetype at = found - data;
            if (at + shared.size() > size || QByteArrayView(data + at, shared.size()) != shared)
                continue;
            for (Form* form : {&current, &older}) {
                const qsizetype end = at + form->name.size();
                if (end > text.size() || QByteArrayView(text).sliced(at, form->name.size()) != form->name)
                    continue;
                // The name between a '<' and a '>' is a closing tag behind an
                // image whose last byte is '<': an opening tag has its
                // number right behind the name.
                const bool closing = end < text.size() && text[end] == '>';
                if (at > 0 && text[at - 1] == '<' && !closing)
                    form->opens.push_back(at - 1);
                if (closing)
                    form->closes.push_back(at);
            }
        }
    }
    // A text holding one opening tag of the older form is read in that form.
    const Form& read() const { return older.opens.empty() ? current : older; }
};

// Where each numbered tag below the count first occurs, from the tag's
// positions. The records are read from 0 up to the first missing one, and
// each record needs a tag of its own, so no number at or past the count of
// tags can be reached: the table follows the text, not the last number.
std::vector<qsizetype> firstTags(const QByteArray& text, const std::vector<qsizetype>& positions, std::size_t count)
{
    std::vector<qsizetype> found(count, -1);
    for (const qsizetype at : positions) {
        const int number = numberAt(text, at);
        if (number >= 0 && std::size_t(number) < count && found[std::size_t(number)] < 0)
            found[std::size_t(number)] = at;
    }
    return found;
}

// The contents of records 0, 1, 2, ... up to the first that is missing or
// empty. The same as looking each record up by its numbered tags, the first
// occurrence of each counting.
QList<QByteArray> numberedRecords(const QByteArray& text, const LibraryTags::Form& form)
{
    const std::size_t count = std::min({form.opens.size(), form.closes.size(), std::size_t(LastRecord) + 1});
    const std::vector<qsizetype> opens = firstTags(text, form.opens, count);
    const std::vector<qsizetype> closes = firstTags(text, form.closes, count);
    QList<QByteArray> records;
    for (std::size_t i = 0; i < count; ++i) {
        const qsizetype a = opens[i];
        const qsizetype b = closes[i];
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

// A program not laid out whole (a record cut short with its tags kept) is
// left out, as on every other road that reads a stored program: the library
// sends what it holds to the keyboard. The reading then counts fewer
// programs than records, so the file is told of and never saved over.
bool loadCurrent(const QByteArray& text, const LibraryTags& tags)
{
    for (const QByteArray& image : numberedRecords(text, tags.current)) {
        if (ProgramImage::Whole(image))
            appendByOwnCategory(image);
    }
    return finishRead();
}

bool loadOlder(const QByteArray& text, const LibraryTags& tags)
{
    for (const QByteArray& record : numberedRecords(text, tags.older)) {
        // A record that holds no program is left out rather than repeating
        // the program before it.
        ObjProgramClass scratch;
        if (scratch.U_Format_PRG_Whole(record))
            appendByOwnCategory(scratch.DATA);
    }
    return finishRead();
}

// Reads the text in the form its tags show (LibraryTags::read).
bool load(const QByteArray& text, const LibraryTags& tags)
{
    return tags.older.opens.empty() ? loadCurrent(text, tags) : loadOlder(text, tags);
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
// programs than it has records. The text's tags are found once for both.
bool readWhole(const QByteArray& text)
{
    if (text.size() < ShortestLibrary)
        return false;
    const LibraryTags tags(text);
    const int before = EntryCount();
    const bool taken = load(text, tags);
    const int added = EntryCount() - before;
    // A record whose one tag was damaged still counts: the more of the
    // opening and the closing tags.
    const LibraryTags::Form& form = tags.read();
    return taken && added > 0 && added >= int(std::max(form.opens.size(), form.closes.size()));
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
    return load(text, LibraryTags(text));
}

bool F_Load_Library_Program_old(const QByteArray& text)
{
    if (text.size() < ShortestLibrary)
        return false;
    return loadOlder(text, LibraryTags(text));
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

SaveResult Save_Default_Library(QString* why)
{
    if (!LIB_PRG_On)
        return SaveResult::NotNeeded;
    if (defaultKept)
        return SaveResult::Kept;
    ImageList now = fingerprint();
    if (readFingerprint && SameImages(*readFingerprint, now))
        return SaveResult::NotNeeded;
    if (!MacModule::Save_File(DefaultLibraryPath(), F_Collect_Library_Program(), why))
        return SaveResult::Failed;
    readFingerprint = std::move(now);
    return SaveResult::Saved;
}

bool F_Save_Library_As(const QString& name)
{
    if (!Libra_CheckYes()) {
        Dialogs::message(QStringLiteral("Nothing in the Library!"));
        return false;
    }
    return HLQ_FileM_Module::SaveKindFile(FileKinds::ProgramLibrary, true, name, F_Collect_Library_Program());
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
                                          "that could be read were added.")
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
    readFingerprint.reset();
}

void Reset()
{
    Libra_ClearStore();
    defaultKept = false;
    Cur_LPrgCat = 0;
}

} // namespace Lib_Prg_Module
