#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

// Folders, the settings file, the recent-files list, the keyboard's
// fixed-width names and whole-file saving.
namespace MacModule {

// The folder of the executable and the user's preferences folder, each ending
// with "/".
inline QString app_App_Path;
inline QString app_pref_path;
// True when running on macOS, where the platform's own conventions differ.
inline bool MACX = false;
inline QString INI_FILE;

inline const char* SettingsFileName = "vsrt9mc.ini";
inline const char* RecentFilesName = "nq4files.log";
inline const char* DataFolderName = "RT9 Data";

void GetSystemFolders();

// "R" reads the settings file and applies it, "W" writes it; any other mode
// does nothing. False only when a write did not reach the file, with why in
// why when asked; it says nothing itself (the quit tells the user).
bool ReadWriteIni(const QString& mode, QString* why = nullptr);

// "R" reads the recent-files list.
void FileHistory(const QString& mode);
void StartMeUp();

// Byte-string width helpers; lengths count bytes.
void NameStrN(QByteArray& text, int n);
void NameStr(QByteArray& text, int n);
QByteArray FixName(const QByteArray& text);
void MidStr(QByteArray& text, int position, int length, const QByteArray& replacement);

// Writes data as the whole content of the file; the old content survives a
// failed write. The bytes go to a temporary file beside it first (the
// file's name, TemporaryMarker and six letters), which takes the file's
// place only once they are all on the disk, and the save ends once the
// folder's new entry is on the disk too; a leftover of an earlier save of
// the file is removed first (RemoveLeftoverSaves). A link is followed: the
// file it names is written. The new file keeps the old one's mode bits and,
// where the process may, its owner and group. A file whose mode gives no
// one write permission is never written over, whoever runs the editor (root
// may write any file, but a musician who took the write permission away
// meant it to stay as it is). Nothing is written in a folder of this run
// whose lock the editor could not take until it holds it
// (FolderLock::MayWrite). False on any failure, with why it failed in why
// when asked: one of the texts below, or the lock's, which finish "...
// could not be written: ".
bool Save_File(const QString& path, const QByteArray& data, QString* why = nullptr);
inline constexpr char NoFolder[] = "its folder does not exist";
inline constexpr char FileInFolderPlace[] = "a file stands where its folder should be";
inline constexpr char NoWritePermission[] = "there is no permission to write in its folder";
inline constexpr char NoOverwritePermission[] = "there is no permission to write over the file there";
inline constexpr char ReadOnlyDisk[] = "the disk it is on is read-only (mounted for reading only)";
inline constexpr char FolderInItsPlace[] = "a folder stands in its place";
inline constexpr char WriteShort[] = "the write ended short (the disk may be full)";
inline constexpr char WriteRefused[] = "the system refused to write it";
// Two saves of one file at once: each clears away what it takes for a
// killed save's temporary file, the other's among them.
inline constexpr char TemporaryGone[] = "another program removed or replaced its temporary file before that could "
                                        "take the file's place (another editor saving the same file at the same "
                                        "time does so)";
inline constexpr char FolderNotOnDisk[] = "the system could not bring its folder's new entry onto the disk (after a "
                                          "power cut the file there may be the old one)";
// Why Save_File would refuse to write the file at path before it writes a
// byte (a folder in its place, its folder missing or read-only, a mode that
// lets no one write it: one of the texts above); nullptr when nothing of
// the file and its folder stands in the way.
const char* WriteBlocked(const QString& path);
// A file a write did not reach, and why (one of the texts above).
struct Unwritten {
    QString name;
    QString why;
    bool operator==(const Unwritten&) const = default;
};
// The same into a folder of the application folder, created when missing.
bool Save_File_Folder(const QString& folderName, const QString& fileName, const QByteArray& data,
                      QString* why = nullptr);
// Save_File, except that a plain file already holding exactly data is left
// untouched (true). For the files every quit writes: a quit that changed
// nothing then rewrites nothing, and waits on no disk (a write waits until
// its bytes are on the disk, which a busy machine can stretch to a second).
bool SaveFileUnlessSame(const QString& path, const QByteArray& data, QString* why = nullptr);

// The most copies KeepBeside keeps of one file (".bak" to ".bak99").
inline constexpr int MostKeptCopies = 99;
// The ending of the copies KeepBeside keeps of a file that could not be
// used as it was.
inline constexpr char KeptEnding[] = ".bak";
// The name KeepBeside would keep bytes under now: the first of ".bak",
// ".bak2", ... (or of the ending given) that is free or already holds
// exactly bytes; empty when every one is taken.
QString KeptName(const QString& path, const QByteArray& bytes, const char* ending = KeptEnding);
// Keeps bytes, the whole of a file that could not be used as it was, beside
// that file before it is written anew: as its name with ".bak" (or the
// ending given) added, or, when a copy of other bytes already has that name,
// ".bak2", ".bak3" and so on. A copy already kept is never written over (an
// earlier run may have kept the only good copy of what a later damage hid);
// a copy holding the same bytes is taken as kept. False when no copy could
// be kept, with why in why when asked, worded as the reason the file itself
// is not written: "the file as it was could not be kept beside it first
// (...)", Save_File's why or that every name is taken in the brackets. The
// name kept under goes to keptAs, when asked.
bool KeepBeside(const QString& path, const QByteArray& bytes, QString* why = nullptr, const char* ending = KeptEnding,
                QString* keptAs = nullptr);

// What marks the temporary files of the editor's saves, after the name of
// the file saved and before six random letters: no other program and no
// person names a file so, so a file named so is known for certain to be
// the editor's own.
inline constexpr char TemporaryMarker[] = ".rt9-saving-";
inline constexpr int TemporaryLetters = 6;
// A save killed half-way (the power gone, the process ended) can leave its
// temporary file beside the file it was writing. Removes those of the file
// at path (a link followed, as Save_File follows it): the plain files named
// as the editor names its temporary files, and nothing else, neither a
// folder, a link nor a file of any other name; none in a folder of this
// run whose lock the editor does not hold and cannot take.
void RemoveLeftoverSaves(const QString& path);
// The same for several files at once: a folder is listed once for the files
// of it that follow each other in paths.
void RemoveLeftoverSaves(const QStringList& paths);

// Text-file helpers of the line-based files. Latin-1 keeps every byte as it was
// read, so lines the editor does not interpret are written back unchanged.
enum class Encoding { Bytes, Utf8 };
// The longest line the settings files and the recent-files list keep: a
// whole path of the longest the platforms allow (4096 bytes on Linux), far
// more than any port name (JACK's longest is 320 bytes). A line beyond it is
// cut there (at a whole character in UTF-8) and the rest of it is skipped
// unread into memory, so a damaged or foreign file of one 50 MB line costs
// no more than a file the editor wrote.
inline constexpr qsizetype MaxLineBytes = 4096;
// The most lines read from such a file unless the caller says fewer: the
// settings file holds 56 and the MIDI settings 24, and the recent-files list
// is never shown, so a file of millions of short lines is read no further.
inline constexpr int MaxTextLines = 1000;
// Reads at most maxLines lines (each cut at MaxLineBytes); the rest of the
// file is not read. An empty file gives one empty line.
bool ReadTextLines(const QString& path, QStringList& lines, Encoding encoding = Encoding::Utf8,
                   int maxLines = MaxTextLines);
// The line end of the texts the editor writes and shows: the platform's
// once start-up has chosen it (Declaration_Module::NL), a line feed before.
QString LineEnd();
// Writes each text as one line, ended by LineEnd(): a line break inside a
// text (a port name the system reported, say) becomes a blank, so every
// value keeps its own line;
// a text is cut at MaxLineBytes as the reader would cut it, and carriage
// returns at its end, which the reader takes for a line end, are left out.
// A file that already holds exactly these lines is left untouched.
bool WriteTextLines(const QString& path, const QStringList& lines, Encoding encoding = Encoding::Utf8,
                    QString* why = nullptr);
// The settings files (the settings and the MIDI settings) go through these.
// A file there that cannot be used as it is is told once at start-up
// (TellUnreadableSettings), and never written over as it was: one that
// cannot be read at all (no permission) is left as it is and not written in
// this run, its settings at their start values; one that holds no text
// (random bytes, a block of zeros: its lines that hold a control character,
// a tab aside, hold more of it than its other lines) gives no setting; any
// other file with lines that hold a control character gives the settings of
// every other line, the lines that do not read leaving theirs as they were
// (lines only carried along hold what they hold). Either of the last two is
// kept beside itself (KeepBeside) before the editor first writes it again,
// and one too large to keep a copy of (over 64 MB) is left as it is. A
// missing file, a pipe or a folder in its place reads nothing and is told at
// no start.
//
// ReadTextLines for a settings file whose reader takes the lines takes says
// (by index from 0): unread gets the indexes of those that do not read.
// False, nothing read, for a file that cannot be read or holds no text.
bool ReadSettingsLines(const QString& path, QStringList& lines, QList<int>& unread, Encoding encoding, int maxLines,
                       const std::function<bool(int)>& takes);
// WriteTextLines for a settings file, once it is kept beside itself where
// it has to be. A file that could not be read, or no copy of which can be
// kept, is not written (true: start-up told of it).
bool WriteSettingsLines(const QString& path, const QStringList& lines, Encoding encoding, QString* why = nullptr);
// Shows the one message naming each settings file start-up could not use,
// and why; nothing for none. A file standing where the settings folder
// should be is told the same way (SettingsFolderText), at the start rather
// than only when the quit cannot write there.
void TellUnreadableSettings();
// The text of that message; empty for none.
QString UnreadableSettingsText();
// What the user is told of a file in the settings folder's place; empty
// while there is none.
QString SettingsFolderText();
// Forgets which settings files could not be used (a fresh process's state).
void ForgetUnreadableSettings();

// The decimal number at the start of a line (after blanks, with an optional
// sign); 0 when there is none.
int LeadingNumber(const QString& line);

// True when mode is the mode letter, in either case.
bool isMode(const QString& mode, const char* letter);

} // namespace MacModule
