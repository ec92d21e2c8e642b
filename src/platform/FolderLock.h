#pragma once

#include <QList>
#include <QString>

// One editor per folder. Two editors on the same data folder each load the
// banks, and whichever quits last writes its own over the other's work; so
// a running editor holds a lock file in each folder it keeps its files in,
// and an editor that finds one held by another running editor stays out of
// that folder. The lock is the toolkit's lock file: one left by an editor
// that ended without letting it go (killed, crashed) is taken over, however
// old it is; one held by a running editor is never taken, however old.
namespace FolderLock {

// The lock file in each locked folder: a name no data or settings file has,
// hidden where the system hides names that start with a dot.
inline constexpr const char* FileName = ".rt9-editor.lock";

// A folder to lock, with the words that name it to the user ("the data
// folder").
struct Folder {
    QString path;
    QString words;
};

// A folder another editor holds, and what its lock file says of that
// editor: its process and, when it runs on another machine, that machine's
// name. A lock file that says nothing readable gives 0 and an empty host.
struct Held {
    Folder folder;
    qint64 process = 0;
    QString host;
    bool otherMachine = false;
};

// Takes the locks of the folders for this run, making a folder that is
// missing. A folder this process holds already keeps its lock; what it held
// of folders no longer asked for is let go. A folder whose lock file cannot
// be made (a folder that may not be written in or made) is passed over:
// nothing can be saved there either, so no work of another editor is at
// stake. Returns the folders another editor holds; then this process holds
// none of the folders, and they are as they were.
QList<Held> Take(const QList<Folder>& folders);

// Lets every lock go, its lock file removed.
void Release();

// The path of the lock file in a folder.
QString LockFilePath(const QString& folder);

// What the user is told when other editors hold folders: which folders,
// which editor, that this one ends without reading or writing them, and
// what to do.
QString HeldText(const QList<Held>& held);

} // namespace FolderLock
