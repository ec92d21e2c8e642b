#pragma once

#include <QString>

class QFile;

// The operating system's part of a whole-file save: the bytes of a written
// temporary file brought onto the disk, and that file put in the place of
// the file it replaces in one step, so that the file there is always either
// the old one or the new one whole.
namespace FileReplace {

// The group a new file could not keep: the old file's, and the one the new
// file has instead, by name (a number where the system names none). Empty
// when the group was kept.
struct GroupChange {
    QString before;
    QString after;
    bool happened() const { return !before.isEmpty(); }
};

// Gives the open temporary file what the file at original holds beside its
// bytes: its own mode bits (whoever runs the editor: root's access to every
// file is not the file's mode) and, where the process may, its owner and
// group (root keeps both; another user keeps the group when a member of it).
// What cannot be kept is left as the new file has it; a group so changed
// is returned, for the user to be told.
GroupChange TakeOwnerAndMode(QFile& temporary, const QString& original);

// Waits until what was written to the open file is on the disk; false when
// the system says it could not be (a full disk can show only here).
bool FlushToDisk(QFile& file);

// True while the open file is still the one its name names: another
// program (another editor saving the same file, clearing away what it takes
// for a leftover of a killed save) may have removed it or put another file
// under its name.
bool StillNamed(QFile& file);

// Whether the file system the folder is on takes no writes (mounted
// read-only), which binds root as well: nothing can be written there, whatever
// the files' and the folder's permissions say.
bool ReadOnlyFileSystem(const QString& folder);

enum class Replaced {
    Done,
    // The system refused; nothing changed.
    Refused,
    // No file by the name from (another program removed it); nothing changed.
    FromGone,
    // The file at to is the new one, but the system could not bring its
    // folder's new entry onto the disk: after a power cut the old one may
    // be back.
    FolderNotOnDisk,
};
// Renames from to to, replacing a file there in the same step, then waits
// until the folder's new entry is on the disk (the rename alone may still be
// in memory when a quit has said "saved").
Replaced Replace(const QString& from, const QString& to);

} // namespace FileReplace
