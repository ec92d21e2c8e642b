#pragma once

#include <QByteArray>
#include <QString>

struct FileType;

// The one place through which the editor's files are chosen and read: the
// open and save dialogs by file kind code, the whole-file reader, and the text
// handed over between a caller and a dialog.
//
// A save builds its text into FILEMANData and calls SetFileDial(kind, 2, name);
// a load calls SetFileDial(kind, 1, "") and takes the file's text from
// FILEMANData (and its path from FILEMANFileName). A caller that knows the path
// reads with Load_File and writes with MacModule::Save_File.
namespace HLQ_FileM_Module {

// Dialog modes.
enum Mode { Open = 1, Save = 2 };

// Before a save dialog, the text to be written; after an open dialog, the
// whole content of the chosen file (empty after a cancel or an empty file).
inline QByteArray FILEMANData;
// The name argument of the last dialog call, replaced by the chosen file's
// absolute path when the user chose one (for a save, the path written, see
// SavedPath).
inline QString FILEMANFileName;
inline QString FILEMANDialogTitle;
// The extension of the last dialog call's kind.
inline QString DefExt;

// Files beyond this size are not read: no file of the editor comes near it,
// and reading one whole would only exhaust memory.
inline constexpr qint64 MaxFileBytes = qint64(256) * 1024 * 1024;

// Runs the open (mode 1) or save (mode 2) dialog of the kind code. True when
// a file was chosen and, for a save, FILEMANData was written to it. A kind
// code outside the table returns false before anything changes or shows.
bool SetFileDial(int kind, int mode, const QString& name);
bool SetFileDial_RT9(int kind, int mode, const QString& name);

// The file operations' calling convention, an ask flag and a path: with the
// flag true or the path empty the kind's dialog runs (a save offering the path
// as the suggested name), otherwise the path is written or read directly.
// A save returns whether the text was written, and says how it ended
// (TellSave, the kind's name saying what): a backup that was not made must
// not look like one that was. Only a save to a path the caller gave, and
// not the user in the dialog, leaves a write that succeeded to the caller
// to tell. A load leaves the text in FILEMANData and
// returns false only when the dialog was cancelled; a missing or unreadable
// file at a given path gives an empty text, for the loader to judge. Both
// return false for a kind code outside the table, and say nothing then.
bool SaveKindFile(int kind, bool ask, const QString& path, const QByteArray& text);
// The same save, saying nothing and telling a dialog the user cancelled from
// a write that failed (a kind code outside the table counts as failed), for
// a caller that words the outcome itself. A failed write leaves the file
// that was there as it was.
enum class Saved { Written, Cancelled, Failed };
Saved SaveKindFileAs(int kind, bool ask, const QString& path, const QByteArray& text);
// Why the last save of a kind's file failed (MacModule::Save_File's why).
inline QString FILEMANWriteWhy;
// The path the last save of a kind's file went to, or would have: the file
// chosen in the dialog, else the path given.
inline QString FILEMANSavedPath;

// The one wording of every save the user asked for. A save that reached its
// file says what was saved, then where, on a line of its own
// ("RT9 Program Bank saved!"); one that did not says what, where and why (why
// in MacModule::Save_File's words) and that the file there is as it was.
QString SavedText(const QString& what, const QString& path);
QString NotWrittenText(const QString& what, const QString& path, const QString& why);
// Says how a save ended: SavedText, NotWrittenText with FILEMANWriteWhy, or
// nothing for a dialog the user cancelled (the user's own answer). True when
// the file was written.
bool TellSave(Saved saved, const QString& what, const QString& path);
bool LoadKindFile(int kind, bool ask, const QString& path);

// One dialog of the kind; true when the user chose a file, whose absolute path
// is then in FILEMANFileName.
bool ShowMeOpen(int mode, const FileType& kind, const QString& name);

// The absolute path a save dialog's answer is written to. The dialogs return
// the name as typed, and the open dialog offers only files with the kind's
// extension, so the extension is added unless the name already ends with it
// (letter case ignored) or, where older endings are kept, with an older
// ending of the same length. Only the file name grows, inside the folder the
// dialog returned.
enum class OlderEndings { Kept, Extended };
QString SavedPath(const QString& chosen, const QString& extension, OlderEndings older = OlderEndings::Kept);

// The whole content of the file at the absolute path, byte for byte; empty
// when there is no such file, it is empty, too big or cannot be read.
QByteArray Load_File(const QString& path);

// What reading a whole file found. Only a missing or an empty file holds
// nothing of the user's: a file that is there but cannot be read whole (no
// read permission, larger than MaxFileBytes, a read that ends short, a
// folder or other non-file in its place, a folder that cannot be searched)
// may hold everything, so a caller must never write over it as if it were
// missing.
enum class FileRead { Whole, Missing, Empty, Unreadable };
// Reads the file at the absolute path whole into bytes (cleared unless the
// result is Whole).
// A file that could not be read gives the reason in why, when asked: one of
// the texts below.
FileRead ReadWholeFile(const QString& path, QByteArray& bytes, QString* why = nullptr);
inline constexpr char NoPermission[] = "there is no permission to read it";
inline constexpr char NotAFile[] = "it is not a file (a folder, a pipe or a device stands in its place)";
inline constexpr char TooLarge[] = "it is larger than 256 MB, more than any file of the editor holds";
inline constexpr char ReadShort[] = "it ended short while it was read";
inline constexpr char ReadFailed[] = "the system refused to open it";
inline constexpr char NoFolderAccess[] = "its folder cannot be searched";

// What the last load (an open dialog of SetFileDial, or LoadKindFile with a
// path) found at its file, and that file's absolute path.
inline FileRead FILEMANRead = FileRead::Missing;
inline QString FILEMANReadPath;
// Why that file could not be read (see ReadWholeFile).
inline QString FILEMANReadWhy;
// The one message of a chosen file that is there but could not be read at
// all (no read permission, larger than MaxFileBytes, a folder or a pipe in
// its place): nothing was loaded from it, and why.
QString NotReadText(const QString& path, const QString& why);
// The one message of the last load's file when its section is there but
// damaged (a record cut short or edited by hand): nothing was loaded from it.
QString LastReadDamagedText();
// Says LastReadDamagedText and returns false, for a loader that refuses
// the file.
bool TellDamaged();
// When the last load's file could not be read, says NotReadText of it and
// returns true; otherwise says nothing and returns false. A loader calls it
// before judging an empty text, so such a file is not called empty or
// foreign.
bool NotRead();

// The suggested name of a save dialog: every path, separator and wildcard
// character and every control character becomes a blank, so a name that came
// from the keyboard or a file can never lead the dialog into another folder.
// The length does not change.
QString GetRidOdWildCh(const QString& name);

// True when the text is one of the extensions of the family's older files,
// letter case ignored; a save keeps such an ending rather than adding its own.
bool CheckExtensions(const QString& text);

} // namespace HLQ_FileM_Module
