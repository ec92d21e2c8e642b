#include "platform/FolderLock.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSysInfo>
#include <QThread>

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace FolderLock {

namespace {

// A lock file that names no editor may be one a starting editor has just
// made and not yet written, and a stale one may be in another editor's
// removal: both are looked at again for a moment before they are told.
constexpr int Looks = 50;
constexpr unsigned long LookGapMs = 10;

// The lock a folder has, as this process sees it from outside.
enum class Seen {
    None,       // no lock file
    Stale,      // left by an editor that ended
    Running,    // another editor holds it
    Unreadable, // it says no editor
};

struct Sight {
    Seen seen = Seen::None;
    qint64 process = 0;
    QString host;
    bool otherMachine = false;
    QString why;        // Unreadable: what is wrong with it
    bool passing = false; // Unreadable: a plain file, which a starting editor may still be writing
    QByteArray bytes;   // what the file held when it was judged
};

// A folder this editor runs on without its lock.
struct Waiting {
    Folder folder;
    QString canonical;
    // Its entries when the editor started, before it read any of them.
    QStringList state;
    // Once set, why nothing is written there in this run.
    QString closed;
};

// The locks this process holds, by folder.
std::map<QString, std::unique_ptr<QLockFile>>& held()
{
    static std::map<QString, std::unique_ptr<QLockFile>> locks;
    return locks;
}

// The folders of this run this process holds no lock on, by folder.
std::map<QString, Waiting>& waiting()
{
    static std::map<QString, Waiting> folders;
    return folders;
}

QString cleanFolder(const QString& path) { return QDir::cleanPath(QDir(path).absolutePath()); }

QString shown(const QString& path) { return QDir::toNativeSeparators(cleanFolder(path)); }

QString quoted(const QString& path) { return u'"' + QDir::toNativeSeparators(path) + u'"'; }

// The toolkit's own guard against two processes removing one lock file at
// once: its removals of a stale lock take the same name.
QString guardPath(const QString& lockPath) { return lockPath + QStringLiteral(".rmlock"); }

// " (the file belongs to the user "root")" for a file of another user.
QString ownerPart(const QFileInfo& file)
{
#ifdef Q_OS_UNIX
    if (file.ownerId() == uint(::geteuid()) || file.owner().isEmpty())
        return QString();
    return QStringLiteral(" (the file belongs to the user \"%1\")").arg(file.owner());
#else
    Q_UNUSED(file);
    return QString();
#endif
}

#ifdef Q_OS_UNIX
enum class Holder { Alive, Gone, Unknown };

// Whether a process keeps the lock file locked. The toolkit keeps a held
// lock file locked from before it names its editor until it lets it go, so
// a named lock that nobody keeps locked was left by an editor that ended,
// whatever process now has its number (a number used again after a restart
// names some other process, or this one). Unknown where the system cannot
// lock the file.
Holder holderOf(const QString& lockPath)
{
    const int fd = ::open(QFile::encodeName(lockPath).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0)
        return Holder::Unknown;
    Holder holder = Holder::Unknown;
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0)
        holder = Holder::Gone;
    else if (errno == EWOULDBLOCK)
        holder = Holder::Alive;
    ::close(fd);
    return holder;
}

// The toolkit's rule where the file cannot be locked: the process runs, and
// runs the program that made the lock.
bool processRuns(qint64 pid, const QString& program)
{
    if (pid <= 0 || pid == QCoreApplication::applicationPid())
        return false;
    if (::kill(pid_t(pid), 0) != 0 && errno == ESRCH)
        return false;
    const QString running = QFileInfo(QStringLiteral("/proc/%1/exe").arg(pid)).symLinkTarget();
    return running.isEmpty() || program.isEmpty() || QFileInfo(running).fileName() == QFileInfo(program).fileName();
}
#endif

// Looks at the lock file of a folder without touching it.
Sight look(const QString& lockPath)
{
    Sight sight;
    const QFileInfo file(lockPath);
    if (!file.exists() && !file.isSymLink())
        return sight;
    sight.seen = Seen::Unreadable;
    // Never read as a lock: a pipe in its place would hold the start in a
    // read that never ends.
    if (file.isSymLink() || !file.isFile()) {
        sight.why = file.isDir() ? QStringLiteral("it is a folder") : QStringLiteral("it is not a plain file");
        return sight;
    }
    QFile bytes(lockPath);
    if (!bytes.open(QIODevice::ReadOnly)) {
        if (!QFileInfo::exists(lockPath))
            return Sight{};
        sight.why = QStringLiteral("this user may not read it") + ownerPart(file);
        return sight;
    }
    sight.bytes = bytes.read(4096);
    QString program;
    if (!QLockFile(lockPath).getLockInfo(&sight.process, &sight.host, &program) || sight.process <= 0) {
        sight.process = 0;
        sight.host.clear();
        sight.passing = true;
        sight.why = sight.bytes.isEmpty() ? QStringLiteral("it is empty") : QStringLiteral("it names no editor");
        return sight;
    }
    sight.otherMachine = !sight.host.isEmpty() && sight.host != QSysInfo::machineHostName();
    sight.seen = Seen::Running;
    if (sight.otherMachine)
        return sight;
#ifdef Q_OS_UNIX
    const Holder holder = holderOf(lockPath);
    if (holder == Holder::Gone || (holder == Holder::Unknown && !processRuns(sight.process, program)))
        sight.seen = Seen::Stale;
#endif
    return sight;
}

enum class Removal { Removed, Busy, Refused };

// Removes a stale lock file the toolkit could not take over: one of another
// user, which the toolkit opens for writing before it removes it, though
// the folder lets this user remove it. Removed only while nobody keeps it
// locked and it still holds what was judged stale.
Removal removeStale(const QString& lockPath, const QByteArray& judged, QString* why)
{
#ifdef Q_OS_UNIX
    QLockFile guard(guardPath(lockPath));
    if (!guard.tryLock(0)) {
        if (guard.error() == QLockFile::LockFailedError)
            return Removal::Busy;
        *why = guard.error() == QLockFile::PermissionError
            ? QStringLiteral("there is no permission to write in the folder")
            : QStringLiteral("nothing could be written in the folder (the disk may be full)");
        return Removal::Refused;
    }
    const QByteArray path = QFile::encodeName(lockPath);
    const int fd = ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0)
        return Removal::Busy;
    char buffer[4096];
    const ssize_t got = ::read(fd, buffer, sizeof buffer);
    struct stat opened {}, named {};
    const bool same = got >= 0 && QByteArray(buffer, got) == judged && ::flock(fd, LOCK_EX | LOCK_NB) == 0
        && ::fstat(fd, &opened) == 0 && ::lstat(path.constData(), &named) == 0 && opened.st_dev == named.st_dev
        && opened.st_ino == named.st_ino;
    const int removed = same ? ::unlink(path.constData()) : -1;
    const int error = errno;
    ::close(fd);
    if (!same)
        return Removal::Busy;
    if (removed == 0)
        return Removal::Removed;
    switch (error) {
    case EACCES:
        *why = QStringLiteral("there is no permission to write in the folder");
        break;
    case EPERM:
        *why = QStringLiteral("the folder lets only the file's owner remove it");
        break;
    case EROFS:
        *why = QStringLiteral("the folder is on a disk that may only be read");
        break;
    default:
        *why = QStringLiteral("the system refused to remove it");
        break;
    }
    return Removal::Refused;
#else
    Q_UNUSED(lockPath);
    Q_UNUSED(judged);
    *why = QStringLiteral("the system refused to remove it");
    return Removal::Refused;
#endif
}

struct Attempt {
    std::unique_ptr<QLockFile> lock; // when taken
    Held refusal;                    // when not
};

Held heldBy(const Folder& folder, const Sight& sight)
{
    Held other;
    other.folder = folder;
    other.process = sight.process;
    other.host = sight.host;
    other.otherMachine = sight.otherMachine;
    other.kind = sight.seen == Seen::Unreadable ? Kind::Unreadable : Kind::Running;
    other.why = sight.why;
    return other;
}

// Takes the lock of one folder (path cleaned), making the folder.
Attempt takeOne(const Folder& folder, const QString& path)
{
    Attempt attempt;
    attempt.refusal.folder = folder;
    const auto refused = [&](Kind kind, const QString& why) {
        attempt.refusal.kind = kind;
        attempt.refusal.why = why;
        return std::move(attempt);
    };
    if (!QDir().mkpath(path)) {
        const QFileInfo inPlace(path);
        return refused(Kind::NotMade, inPlace.exists() && !inPlace.isDir()
                                          ? QStringLiteral("a file stands where the folder should be")
                                          : QStringLiteral("the folder could not be made"));
    }
    const QString lockPath = LockFilePath(path);
    Sight sight;
    for (int looked = 1;; ++looked) {
        sight = look(lockPath);
        if (sight.seen == Seen::None || sight.seen == Seen::Stale) {
            auto lock = std::make_unique<QLockFile>(lockPath);
            // Only an editor that has ended leaves a lock to take over: a
            // running editor's lock is never stale by its age, however long
            // it runs.
            lock->setStaleLockTime(0);
            if (lock->tryLock(0)) {
                attempt.lock = std::move(lock);
                return attempt;
            }
            if (lock->error() == QLockFile::PermissionError)
                return refused(Kind::NotMade, QStringLiteral("there is no permission to write in it"));
            if (lock->error() == QLockFile::UnknownError)
                return refused(Kind::NotMade, QStringLiteral("no lock file could be written in it (the disk may be full)"));
            sight = look(lockPath);
            if (sight.seen == Seen::Stale) {
                QString why;
                switch (removeStale(lockPath, sight.bytes, &why)) {
                case Removal::Removed:
                    continue;
                case Removal::Busy:
                    break;
                case Removal::Refused:
                    attempt.refusal.process = sight.process;
                    return refused(Kind::Stuck,
                                   QStringLiteral("its lock file %1 was left by an RT9 Editor that no longer runs "
                                                  "(process %2), and this editor cannot remove it: %3")
                                       .arg(quoted(lockPath))
                                       .arg(sight.process)
                                       .arg(why + ownerPart(QFileInfo(lockPath))));
                }
            }
        }
        if (sight.seen == Seen::Running || (sight.seen == Seen::Unreadable && !sight.passing)) {
            attempt.refusal = heldBy(folder, sight);
            return attempt;
        }
        if (looked >= Looks)
            break;
        QThread::msleep(LookGapMs);
    }
    if (sight.seen == Seen::Unreadable) {
        attempt.refusal = heldBy(folder, sight);
        return attempt;
    }
    // Taken over and made again by others, or in a removal that never
    // ends, every time it was looked at.
    return refused(Kind::Stuck, QStringLiteral("its lock file %1 could not be taken over").arg(quoted(lockPath)));
}

// What a folder holds, entry by entry, but for its lock: an editor that ran
// without the lock writes there only while this is as it was at its start.
QStringList folderState(const QString& path)
{
    QStringList state;
    const QString lockName = QLatin1String(FileName);
    const QString guardName = QFileInfo(guardPath(LockFilePath(path))).fileName();
    for (const QFileInfo& entry :
         QDir(path).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name)) {
        if (entry.fileName() == lockName || entry.fileName() == guardName)
            continue;
        state << entry.fileName() + u'|' + QString::number(entry.size()) + u'|'
                + QString::number(entry.lastModified().toMSecsSinceEpoch()) + u'|'
                + QString::number(entry.metadataChangeTime().toMSecsSinceEpoch());
    }
    return state;
}

QString whose(const Held& lock)
{
    if (lock.process <= 0)
        return QString();
    if (lock.otherMachine)
        return QStringLiteral("process %1 on the computer \"%2\"").arg(lock.process).arg(lock.host);
    return QStringLiteral("process %1").arg(lock.process);
}

QString joined(const QStringList& parts)
{
    if (parts.size() < 2)
        return parts.join(QString());
    return QStringList(parts.mid(0, parts.size() - 1)).join(QStringLiteral(", ")) + QStringLiteral(" and ")
         + parts.last();
}

QString named(const Held& lock) { return lock.folder.words + QStringLiteral(" \"") + shown(lock.folder.path) + u'"'; }

QString capitalised(QString text)
{
    if (!text.isEmpty())
        text[0] = text[0].toUpper();
    return text;
}

QString runningText(const QList<Held>& running)
{
    bool oneEditor = true;
    for (const Held& lock : running)
        oneEditor = oneEditor && lock.process == running.first().process && lock.host == running.first().host;
    QStringList folders;
    for (const Held& lock : running)
        folders << (oneEditor || whose(lock).isEmpty() ? named(lock) : named(lock) + QStringLiteral(" (") + whose(lock) + u')');
    const QString editor = whose(running.first());
    return oneEditor ? QStringLiteral("Another RT9 Editor%1 is already running on %2.")
                           .arg(editor.isEmpty() ? QString() : QStringLiteral(" (") + editor + u')', joined(folders))
                     : QStringLiteral("Other RT9 Editors are already running on %1.").arg(joined(folders));
}

// Why a save into a folder this editor holds no lock on is not made.
QString refusalText(const Held& lock)
{
    switch (lock.kind) {
    case Kind::Running:
        return QStringLiteral("another RT9 Editor%1 runs on this folder now")
            .arg(whose(lock).isEmpty() ? QString() : QStringLiteral(" (") + whose(lock) + u')');
    case Kind::Unreadable:
        return QStringLiteral("the editor holds no lock on this folder, whose lock file %1 cannot be read (%2)")
            .arg(quoted(LockFilePath(lock.folder.path)), lock.why);
    case Kind::Stuck:
    case Kind::NotMade:
        break;
    }
    return QStringLiteral("the editor holds no lock on this folder: ") + lock.why;
}

bool inFolder(const QString& file, const QString& folder)
{
    return !folder.isEmpty() && (file == folder || file.startsWith(folder + u'/'));
}

} // namespace

QString LockFilePath(const QString& folder) { return QDir(cleanFolder(folder)).filePath(QLatin1String(FileName)); }

Outcome Take(const QList<Folder>& folders)
{
    auto& locks = held();
    waiting().clear();
    struct Asked {
        Folder folder;
        QString path;
        QString order;
        qsizetype index = 0;
    };
    std::vector<Asked> asked;
    for (const Folder& folder : folders) {
        if (folder.path.isEmpty())
            continue;
        const QString path = cleanFolder(folder.path);
        if (std::any_of(asked.begin(), asked.end(), [&](const Asked& a) { return a.path == path; }))
            continue;
        QDir().mkpath(path);
        const QString canonical = QFileInfo(path).canonicalFilePath();
        asked.push_back({folder, path, canonical.isEmpty() ? path : canonical, qsizetype(asked.size())});
    }
    // One order for every editor, whatever its other folders: two editors
    // that want the same folders then try them in the same order, and the
    // one that loses the first never holds another.
    std::sort(asked.begin(), asked.end(), [](const Asked& a, const Asked& b) { return a.order < b.order; });

    std::map<QString, std::unique_ptr<QLockFile>> kept;
    std::map<QString, Waiting> unlocked;
    std::vector<std::pair<qsizetype, Held>> others, notHeld;
    std::size_t at = 0;
    for (; at < asked.size() && others.empty(); ++at) {
        const Asked& folder = asked[at];
        if (auto mine = locks.find(folder.path); mine != locks.end()) {
            kept[folder.path] = std::move(mine->second);
            locks.erase(mine);
            continue;
        }
        Attempt attempt = takeOne(folder.folder, folder.path);
        if (attempt.lock) {
            kept[folder.path] = std::move(attempt.lock);
        } else if (attempt.refusal.kind == Kind::Running || attempt.refusal.kind == Kind::Unreadable) {
            others.emplace_back(folder.index, attempt.refusal);
        } else {
            unlocked[folder.path] = {folder.folder, QFileInfo(folder.path).canonicalFilePath(), folderState(folder.path), {}};
            notHeld.emplace_back(folder.index, attempt.refusal);
        }
    }
    // The folders after the one held are only looked at, so that the user
    // hears of every folder the other editor holds.
    for (; !others.empty() && at < asked.size(); ++at) {
        const Sight sight = look(LockFilePath(asked[at].path));
        if (sight.seen == Seen::Running)
            others.emplace_back(asked[at].index, heldBy(asked[at].folder, sight));
    }
    // Folders no longer asked for are let go, and so is everything when
    // another editor holds one: this editor then runs on none of them.
    locks.clear();
    const auto inAskedOrder = [](std::vector<std::pair<qsizetype, Held>>& list) {
        std::sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        QList<Held> folders;
        for (auto& entry : list)
            folders.append(entry.second);
        return folders;
    };
    Outcome outcome;
    outcome.others = inAskedOrder(others);
    if (outcome.others.isEmpty()) {
        locks = std::move(kept);
        waiting() = std::move(unlocked);
        outcome.notHeld = inAskedOrder(notHeld);
    }
    return outcome;
}

bool MayWrite(const QString& path, QString* why)
{
    auto& folders = waiting();
    if (folders.empty())
        return true;
    const QFileInfo target(path);
    const QString file = QDir::cleanPath(target.absoluteFilePath());
    const QString canonicalFolder = target.absoluteDir().canonicalPath();
    for (auto entry = folders.begin(); entry != folders.end(); ++entry) {
        Waiting& folder = entry->second;
        if (folder.canonical.isEmpty())
            folder.canonical = QFileInfo(entry->first).canonicalFilePath();
        if (!inFolder(file, entry->first) && !inFolder(canonicalFolder, folder.canonical))
            continue;
        const auto refused = [why](const QString& reason) {
            if (why)
                *why = reason;
            return false;
        };
        if (!folder.closed.isEmpty())
            return refused(folder.closed);
        Attempt attempt = takeOne(folder.folder, entry->first);
        if (!attempt.lock)
            return refused(refusalText(attempt.refusal));
        if (folderState(entry->first) != folder.state) {
            folder.closed = QStringLiteral(
                "files in this folder changed while the editor held no lock on it, so nothing is written over them");
            return refused(folder.closed);
        }
        held()[entry->first] = std::move(attempt.lock);
        folders.erase(entry);
        return true;
    }
    return true;
}

void Release()
{
    held().clear();
    waiting().clear();
}

QString HeldText(const QList<Held>& heldFolders)
{
    if (heldFolders.isEmpty())
        return QString();
    QList<Held> running;
    QStringList unreadable, unknownFiles;
    for (const Held& lock : heldFolders) {
        const QString file = quoted(LockFilePath(lock.folder.path));
        if (lock.kind == Kind::Unreadable) {
            unreadable << QStringLiteral("%1's lock file %2 cannot be read: %3.")
                              .arg(capitalised(lock.folder.words), file, lock.why);
            unknownFiles << file;
            continue;
        }
        running << lock;
        // A lock this machine cannot check: its editor runs elsewhere, or
        // its file says nothing of it.
        if (lock.process <= 0 || lock.otherMachine)
            unknownFiles << file;
    }
    QStringList sentences;
    if (!running.isEmpty())
        sentences << runningText(running);
    sentences << unreadable;
    if (!running.isEmpty()) {
        sentences << QStringLiteral("This one quits without reading or writing any file there, so that neither "
                                    "editor's work is lost: go on in the editor that runs, or quit it and start this "
                                    "one again.");
        if (!unknownFiles.isEmpty())
            sentences << QStringLiteral("If no editor runs there any more, remove %1 and start again.")
                             .arg(joined(unknownFiles));
    } else {
        sentences << QStringLiteral("%1, so this one quits without reading or writing any file there: if no other "
                                    "editor runs there, remove %2 and start again.")
                         .arg(unknownFiles.size() > 1 ? QStringLiteral("They may be other RT9 Editors' locks")
                                                      : QStringLiteral("It may be another RT9 Editor's lock"),
                              joined(unknownFiles));
    }
    return sentences.join(u' ');
}

QString NotHeldText(const QList<Held>& notHeld)
{
    if (notHeld.isEmpty())
        return QString();
    QStringList sentences;
    for (const Held& lock : notHeld) {
        sentences << QStringLiteral("The editor could not take the lock of %1: %2.").arg(named(lock), lock.why);
        if (lock.kind == Kind::Stuck)
            sentences << QStringLiteral("Remove that file, and the editor takes the lock at its next save there.");
    }
    sentences << (notHeld.size() > 1
                      ? QStringLiteral("Another RT9 Editor could start on those folders without being told of this "
                                       "one, so this one saves nothing there until it holds their locks: it tries to "
                                       "take them again before each save there and at the quit.")
                      : QStringLiteral("Another RT9 Editor could start on that folder without being told of this one, "
                                       "so this one saves nothing there until it holds the lock: it tries to take it "
                                       "again before each save there and at the quit."));
    return sentences.join(u' ');
}

} // namespace FolderLock
