#pragma once

#include <QList>
#include <QString>

// One editor per folder. Two editors on the same data folder each load the
// banks, and whichever quits last writes its own over the other's work; so
// a running editor holds a lock file in each folder it keeps its files in,
// and an editor that finds one held by another running editor stays out of
// that folder. The lock is a lock file in the toolkit's form, which a
// running editor keeps locked as well as named: one left by an editor that
// ended without letting it go (killed, crashed), whoever ran it, is taken
// over however old it is; one held by a running editor is never taken,
// however old. Where the system lets it, the editor locks the folder itself
// too, so that a lock file replaced or removed while it runs (a sync of the
// folder onto itself, a backup put back over it) lets no second editor in;
// the editor takes its lock file again at its next save there, and at the
// end removes only the lock file it made.
//
// An editor that cannot make its lock file in a folder (a full disk, a
// folder it may not write in) runs without it, but writes nothing there
// until it holds the lock: every save there tries to take it first
// (MayWrite), and writes only once no other editor holds it and nothing in
// the folder changed since this editor started.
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

// Why a folder's lock is not this editor's.
enum class Kind {
    // Another editor runs on the folder: its process runs on this machine,
    // or the lock is another machine's, which this one cannot check.
    Running,
    // A lock file that names no editor: empty, damaged, not a plain file,
    // or one this user may not read.
    Unreadable,
    // Left by an editor that no longer runs, and this user may not remove
    // it (another user's lock in a folder this one may not write in).
    Stuck,
    // No lock file could be made: a full disk, a folder this user may not
    // write in or that cannot be made.
    NotMade,
};

// A folder whose lock this editor does not hold, and what its lock file
// says of the editor that holds it: its process and, when it runs on
// another machine, that machine's name. why says what stands in the way,
// in the user's words, for every kind but Running.
struct Held {
    Folder folder;
    qint64 process = 0;
    QString host;
    bool otherMachine = false;
    Kind kind = Kind::Running;
    QString why;
};

struct Outcome {
    // The folders this editor stays out of: another editor runs on them,
    // or their lock file cannot be read. This editor then holds none of the
    // folders, and they are as they were.
    QList<Held> others;
    // The folders it runs on without their lock (Stuck, NotMade).
    QList<Held> notHeld;
};

// Takes the locks of the folders for this run, making a folder that is
// missing. The locks are taken in one order, whatever the order asked in
// (by path), and the first folder another editor holds ends the taking:
// two editors started at once on the same folders never each hold one of
// them, so one of them runs. A folder this process holds already keeps its
// lock; what it held of folders no longer asked for is let go.
Outcome Take(const QList<Folder>& folders);

// Whether this editor may write the file at path. In a folder it holds,
// true while its lock file is the one it made; one replaced or removed since
// is taken again first, and where another editor holds it then, false, with
// why, for the rest of the run (that editor's work is there). True outside
// the folders of this run. In a folder of Outcome::notHeld it first tries to
// take the lock, and holds it from then on; false, with why, while it
// cannot, while another editor holds it, and for good once the folder
// changed since the start (another editor or program wrote there
// meanwhile).
bool MayWrite(const QString& path, QString* why = nullptr);

// Lets every lock go: its lock file removed, where it is still the one this
// editor made, and the folder let go.
void Release();

// The path of the lock file in a folder.
QString LockFilePath(const QString& folder);

// What the user is told when folders are held (Outcome::others): which
// folders, which editor or which lock file, that this one ends without
// reading or writing them, and what to do.
QString HeldText(const QList<Held>& held);

// What the user is told at the start when the editor runs without a
// folder's lock (Outcome::notHeld): which folders and why, that it saves
// nothing there until it holds the lock, and when it tries again.
QString NotHeldText(const QList<Held>& notHeld);

} // namespace FolderLock
