#include "files/HLQ_FileM_Module.h"

#include "app/MacModule.h"
#include "files/FileKinds.h"
#include "platform/Dialogs.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <utility>

namespace HLQ_FileM_Module {

bool SetFileDial(int kind, int mode, const QString& name) { return SetFileDial_RT9(kind, mode, name); }

namespace {

// The save dialog of a kind, then the write of FILEMANData to the file chosen.
Saved saveByDialog(const FileType& type, const QString& name)
{
    DefExt = type.Extensions;
    FILEMANFileName = name;
    FILEMANDialogTitle = QStringLiteral("Save ") + type.Name + QStringLiteral(" As...");
    if (!ShowMeOpen(Save, type, name))
        return Saved::Cancelled;
    FILEMANSavedPath = FILEMANFileName;
    return MacModule::Save_File(FILEMANFileName, FILEMANData, &FILEMANWriteWhy) ? Saved::Written : Saved::Failed;
}

// Reads a file the user chose (or a caller named) into FILEMANData, noting
// what was found for NotRead.
void readChosen(const QString& path)
{
    FILEMANReadPath = path.isEmpty() ? QString() : QFileInfo(path).absoluteFilePath();
    FILEMANRead = ReadWholeFile(path, FILEMANData, &FILEMANReadWhy);
}

} // namespace

bool SetFileDial_RT9(int kind, int mode, const QString& name)
{
    const FileType* type = FileKinds::byCode(kind);
    if (!type)
        return false;
    if (mode == Save)
        return saveByDialog(*type, name) == Saved::Written;
    DefExt = type->Extensions;
    FILEMANFileName = name;

    if (mode == Open) {
        FILEMANDialogTitle = QStringLiteral("Load ") + type->Name;
        FILEMANData.clear();
        FILEMANRead = FileRead::Missing;
        // An open dialog never suggests a name, whatever the caller passed.
        if (!ShowMeOpen(Open, *type, QString()))
            return false;
        // An empty or unreadable file still counts as chosen; each loader
        // decides what an empty text means.
        readChosen(FILEMANFileName);
        return true;
    }
    return false;
}

bool SaveKindFile(int kind, bool ask, const QString& path, const QByteArray& text)
{
    const FileType* type = FileKinds::byCode(kind);
    if (!type)
        return false;
    const Saved saved = SaveKindFileAs(kind, ask, path, text);
    // A file the caller named is the caller's to announce; the user's own
    // choice in the dialog is told either way.
    if (saved == Saved::Written && !(ask || path.isEmpty()))
        return true;
    // The FX preset bank's name ends with a blank.
    return TellSave(saved, type->Name.trimmed(), FILEMANSavedPath);
}

Saved SaveKindFileAs(int kind, bool ask, const QString& path, const QByteArray& text)
{
    const FileType* type = FileKinds::byCode(kind);
    FILEMANSavedPath = path;
    if (!type) {
        FILEMANWriteWhy = QString::fromLatin1(MacModule::WriteRefused);
        return Saved::Failed;
    }
    if (ask || path.isEmpty()) {
        FILEMANData = text;
        return saveByDialog(*type, path);
    }
    return MacModule::Save_File(path, text, &FILEMANWriteWhy) ? Saved::Written : Saved::Failed;
}

QString SavedText(const QString& what, const QString& path)
{
    return what + QStringLiteral(" saved!\n") + QDir::toNativeSeparators(path);
}

QString NotWrittenText(const QString& what, const QString& path, const QString& why)
{
    return QStringLiteral("The %1 could not be written to \"%2\": %3. A file that was there is kept as it was.")
        .arg(what, QDir::toNativeSeparators(path), why);
}

bool TellSave(Saved saved, const QString& what, const QString& path)
{
    switch (saved) {
    case Saved::Cancelled: return false;
    case Saved::Written: Dialogs::message(SavedText(what, path)); return true;
    case Saved::Failed: Dialogs::message(NotWrittenText(what, path, FILEMANWriteWhy)); return false;
    }
    return false;
}

bool LoadKindFile(int kind, bool ask, const QString& path)
{
    if (!FileKinds::byCode(kind))
        return false;
    if (ask || path.isEmpty())
        return SetFileDial(kind, Open, path);
    readChosen(path);
    return true;
}

bool ShowMeOpen(int mode, const FileType& kind, const QString& name)
{
    QString path;
    if (mode == Save) {
        path = Dialogs::backend().saveFile(FILEMANDialogTitle, GetRidOdWildCh(name), kind.filter());
        if (path.isEmpty())
            return false;
        FILEMANFileName = SavedPath(path, DefExt);
        return true;
    }
    if (mode == Open) {
        // The seam's open dialog takes no suggested name; the only caller
        // passes none.
        Q_UNUSED(name);
        path = Dialogs::backend().openFile(FILEMANDialogTitle, kind.filter());
        if (path.isEmpty())
            return false;
        FILEMANFileName = QFileInfo(path).absoluteFilePath();
        return true;
    }
    return false;
}

QString SavedPath(const QString& chosen, const QString& extension, OlderEndings older)
{
    // The name and its folder are taken apart as the dialog gave them and only
    // the name grows: a name of "." or ".." must become a file in that folder,
    // never the folder itself or the one above it.
    const QFileInfo info(chosen);
    const QString name = info.fileName();
    // A name shorter than the extension cannot end with it, nor with an older
    // ending of the same length.
    const QString ending = name.size() >= extension.size() ? name.right(extension.size()) : QString();
    const bool ended = ending.compare(extension, Qt::CaseInsensitive) == 0
                       || (older == OlderEndings::Kept && CheckExtensions(ending));
    return QDir(info.path()).absoluteFilePath(ended ? name : name + extension);
}

QByteArray Load_File(const QString& path)
{
    QByteArray data;
    ReadWholeFile(path, data);
    return data;
}

FileRead ReadWholeFile(const QString& path, QByteArray& bytes, QString* why)
{
    bytes.clear();
    const auto unreadable = [why](const char* reason) {
        if (why)
            *why = QString::fromLatin1(reason);
        return FileRead::Unreadable;
    };
    if (why)
        why->clear();
    if (path.isEmpty())
        return FileRead::Missing;
    const QFileInfo info(path);
    if (!info.exists()) {
        // A folder that cannot be searched hides its files: they may well be
        // there. A folder that is missing, or a file standing where the
        // folder should be, holds no such file.
        const QFileInfo folder(info.absolutePath());
        if (folder.isDir() && !(folder.isReadable() && folder.isExecutable()))
            return unreadable(NoFolderAccess);
        return FileRead::Missing;
    }
    if (!info.isFile())
        return unreadable(NotAFile);
    const qint64 size = info.size();
    if (size == 0)
        return FileRead::Empty;
    // Checked before a byte is read: no file of the editor comes near it.
    if (size < 0 || size > MaxFileBytes)
        return unreadable(TooLarge);
    QFile file(path);
    // A failed open tells no cause of its own (the error is OpenError
    // whatever happened), so the permission is asked of the file itself.
    if (!file.open(QIODevice::ReadOnly))
        return unreadable(info.isReadable() ? ReadFailed : NoPermission);
    QByteArray data = file.read(size);
    // A short read (the file shrank, or the read failed) gives no text rather
    // than a truncated one that a reader might half-apply.
    if (data.size() != size)
        return unreadable(ReadShort);
    bytes = std::move(data);
    return FileRead::Whole;
}

QString NotReadText(const QString& path, const QString& why)
{
    return QStringLiteral("The file \"%1\" could not be read: %2. Nothing was loaded.")
        .arg(QDir::toNativeSeparators(path), why);
}

QString LastReadDamagedText()
{
    return QStringLiteral("The file \"%1\" is damaged. Nothing was loaded from it.")
        .arg(QDir::toNativeSeparators(FILEMANReadPath));
}

bool TellDamaged()
{
    Dialogs::message(LastReadDamagedText());
    return false;
}

bool NotRead()
{
    if (FILEMANRead != FileRead::Unreadable)
        return false;
    Dialogs::message(NotReadText(FILEMANReadPath, FILEMANReadWhy));
    return true;
}

QString GetRidOdWildCh(const QString& name)
{
    static const QString pathCharacters = QStringLiteral("/\\,.;:'?*");
    QString cleaned = name;
    for (QChar& c : cleaned) {
        if (pathCharacters.contains(c) || c.category() == QChar::Other_Control)
            c = QLatin1Char(' ');
    }
    return cleaned;
}

bool CheckExtensions(const QString& text)
{
    static const char* const older[] = {".nqd", ".4pb", ".4pr", ".4ab", ".4xb", ".4fx", ".4sb", ".4ss",
                                        ".4ag", ".4xf", ".dw6", ".4ly", ".4prl", ".4mix", ".4stp", ".4prg"};
    for (const char* ext : older) {
        if (text.compare(QLatin1String(ext), Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

} // namespace HLQ_FileM_Module
