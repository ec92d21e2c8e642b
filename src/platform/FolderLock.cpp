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
#include <utility>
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
    QString program;    // the program that made it, where it says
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

// The lock file this editor made in a folder, kept open and locked while it
// holds the folder. It is removed at the end only while it is still the
// file at its name: a file put in its place while the editor ran (a copy of
// it that a sync of the folder wrote, another editor's lock) is never this
// editor's to remove.
class MadeLock {
public:
    enum class Made { Taken, Exists, NoPermission, NotWritten };
    static Made make(const QString& path, std::unique_ptr<MadeLock>& made);
    // Whether the file at its name is the one made.
    bool named() const;
    ~MadeLock();
    MadeLock(const MadeLock&) = delete;
    MadeLock& operator=(const MadeLock&) = delete;

private:
#ifdef Q_OS_UNIX
    MadeLock(QByteArray path, int fd, dev_t device, ino_t node) : path_(std::move(path)), fd_(fd), device_(device), node_(node) {}
    QByteArray path_;
    int fd_ = -1;
    dev_t device_ = 0;
    ino_t node_ = 0;
#else
    explicit MadeLock(std::unique_ptr<QLockFile> lock) : lock_(std::move(lock)) {}
    std::unique_ptr<QLockFile> lock_;
#endif
};

#ifdef Q_OS_UNIX
// Made as the toolkit makes its lock files, so that every editor reads it
// as the toolkit's (QLockFile::getLockInfo): the process, the program's
// name, the machine's name and its boot, kept locked from before a byte is
// written.
MadeLock::Made MadeLock::make(const QString& path, std::unique_ptr<MadeLock>& made)
{
    const QByteArray name = QFile::encodeName(path);
    const int fd = ::open(name.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
    if (fd < 0) {
        switch (errno) {
        case EEXIST: return Made::Exists;
        case EACCES:
        case EROFS: return Made::NoPermission;
        default: return Made::NotWritten;
        }
    }
    // Where the file system cannot lock files, the process named stands in.
    ::flock(fd, LOCK_EX | LOCK_NB);
    const QString program =
        QCoreApplication::instance() ? QFileInfo(QCoreApplication::applicationFilePath()).fileName() : QString();
    const QByteArray text = QByteArray::number(QCoreApplication::applicationPid()) + '\n' + program.toUtf8() + '\n'
                          + QSysInfo::machineHostName().toUtf8() + '\n' + QSysInfo::machineUniqueId() + '\n'
                          + QSysInfo::bootUniqueId() + '\n';
    struct stat file {};
    if (::write(fd, text.constData(), size_t(text.size())) != text.size() || ::fstat(fd, &file) != 0) {
        // A full disk: no half-made lock is left behind.
        ::unlink(name.constData());
        ::close(fd);
        return Made::NotWritten;
    }
    ::fdatasync(fd);
    made.reset(new MadeLock(name, fd, file.st_dev, file.st_ino));
    return Made::Taken;
}

bool MadeLock::named() const
{
    struct stat file {};
    return ::lstat(path_.constData(), &file) == 0 && file.st_dev == device_ && file.st_ino == node_;
}

MadeLock::~MadeLock()
{
    if (named())
        ::unlink(path_.constData());
    ::close(fd_);
}
#else
// Elsewhere the toolkit's lock file, which no other program can remove or
// replace while it is open.
MadeLock::Made MadeLock::make(const QString& path, std::unique_ptr<MadeLock>& made)
{
    auto lock = std::make_unique<QLockFile>(path);
    // Only an editor that has ended leaves a lock to take over: a running
    // editor's lock is never stale by its age, however long it runs.
    lock->setStaleLockTime(0);
    if (lock->tryLock(0)) {
        made.reset(new MadeLock(std::move(lock)));
        return Made::Taken;
    }
    switch (lock->error()) {
    case QLockFile::PermissionError: return Made::NoPermission;
    case QLockFile::UnknownError: return Made::NotWritten;
    default: return Made::Exists;
    }
}

bool MadeLock::named() const { return true; }

MadeLock::~MadeLock() = default;
#endif

// The folder itself, locked by this editor while it holds the folder's
// lock: a lock file removed or replaced while its editor runs (a sync of the
// folder onto itself, a backup put back over it) leaves the folder locked,
// so no second editor comes in meanwhile. Not where the system cannot lock
// a folder; the lock file alone keeps it there.
class FolderHold {
public:
    enum class Taken { Locked, Busy, Unsupported };
    Taken take(const QString& path)
    {
#ifdef Q_OS_UNIX
        const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd < 0)
            return Taken::Unsupported;
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            const bool busy = errno == EWOULDBLOCK;
            ::close(fd);
            return busy ? Taken::Busy : Taken::Unsupported;
        }
        fd_ = fd;
        return Taken::Locked;
#else
        Q_UNUSED(path);
        return Taken::Unsupported;
#endif
    }
    FolderHold() = default;
    FolderHold(FolderHold&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
    FolderHold& operator=(FolderHold&& other) noexcept
    {
        std::swap(fd_, other.fd_);
        return *this;
    }
    ~FolderHold()
    {
#ifdef Q_OS_UNIX
        if (fd_ >= 0)
            ::close(fd_);
#endif
    }

private:
    int fd_ = -1;
};

// A folder this editor holds.
struct Hold {
    Folder folder;
    QString canonical;
    // Declared first, ended last: the lock file goes before the folder is
    // let go, so that an editor the folder lets in finds no lock file left.
    FolderHold itself;
    std::unique_ptr<MadeLock> file;
    // Once set, why nothing more is written there in this run: another
    // editor came in after its lock file was replaced or removed.
    QString closed;
};

// The locks this process holds, by folder.
std::map<QString, Hold>& held()
{
    static std::map<QString, Hold> locks;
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
    if (!QLockFile(lockPath).getLockInfo(&sight.process, &sight.host, &sight.program) || sight.process <= 0) {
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
    if (holder == Holder::Gone || (holder == Holder::Unknown && !processRuns(sight.process, sight.program)))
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
    // Where the file system cannot lock files at all, nobody keeps it
    // locked either: it was judged stale by its process, which is gone.
    const bool unlocked = ::flock(fd, LOCK_EX | LOCK_NB) == 0 || (errno != EWOULDBLOCK && errno != EINTR);
    struct stat opened {}, named {};
    const bool same = got >= 0 && QByteArray(buffer, got) == judged && unlocked && ::fstat(fd, &opened) == 0
        && ::lstat(path.constData(), &named) == 0 && opened.st_dev == named.st_dev && opened.st_ino == named.st_ino;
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
    std::unique_ptr<MadeLock> file; // when taken
    FolderHold itself;              // with it, the folder, where it could be locked
    Held refusal;                   // when not taken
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

// Takes the lock file of a folder (path cleaned, the folder there): makes
// it where there is none, takes over one left by an editor that ended, and
// refuses one another running editor holds or that names no editor.
Attempt takeLockFile(const Folder& folder, const QString& path)
{
    Attempt attempt;
    attempt.refusal.folder = folder;
    const auto refused = [&](Kind kind, const QString& why) {
        attempt.refusal.kind = kind;
        attempt.refusal.why = why;
        return std::move(attempt);
    };
    const QString lockPath = LockFilePath(path);
    Sight sight;
    for (int looked = 1;; ++looked) {
        sight = look(lockPath);
        if (sight.seen == Seen::None || sight.seen == Seen::Stale) {
            switch (MadeLock::make(lockPath, attempt.file)) {
            case MadeLock::Made::Taken:
                return attempt;
            case MadeLock::Made::NoPermission:
                return refused(Kind::NotMade, QStringLiteral("there is no permission to write in it"));
            case MadeLock::Made::NotWritten:
                return refused(Kind::NotMade, QStringLiteral("no lock file could be written in it (the disk may be full)"));
            case MadeLock::Made::Exists:
                break;
            }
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

// Another editor holds the folder itself: the process its lock file names,
// which may still be in the making (the other editor started at the same
// moment), or none where the file was removed while that editor runs.
Held heldByFolderLocker(const Folder& folder, const QString& lockPath)
{
    Sight sight;
    for (int looked = 1;; ++looked) {
        sight = look(lockPath);
        if (sight.seen == Seen::Running || looked >= Looks)
            break;
        QThread::msleep(LookGapMs);
    }
    Held other = heldBy(folder, sight);
    other.kind = Kind::Running;
    other.why.clear();
    // A copy of its lock file names it though nobody keeps the copy locked;
    // a lock file put back from a backup names an editor that ended, which
    // the user would look for in vain.
    bool named = sight.seen == Seen::Running;
#ifdef Q_OS_UNIX
    named = named || (sight.seen == Seen::Stale && processRuns(sight.process, sight.program));
#endif
    if (!named)
        other.process = 0;
    return other;
}

// Takes the lock of one folder (path cleaned), making the folder: the
// folder itself, then its lock file.
Attempt takeOne(const Folder& folder, const QString& path)
{
    if (!QDir().mkpath(path)) {
        Attempt attempt;
        const QFileInfo inPlace(path);
        attempt.refusal = {folder, 0, {}, false, Kind::NotMade,
                           inPlace.exists() && !inPlace.isDir() ? QStringLiteral("a file stands where the folder should be")
                                                                : QStringLiteral("the folder could not be made")};
        return attempt;
    }
    FolderHold itself;
    if (itself.take(path) == FolderHold::Taken::Busy) {
        Attempt attempt;
        attempt.refusal = heldByFolderLocker(folder, LockFilePath(path));
        return attempt;
    }
    Attempt attempt = takeLockFile(folder, path);
    if (attempt.file)
        attempt.itself = std::move(itself);
    return attempt;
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
    // A folder whose editor is known only by its lock on the folder itself
    // (its lock file removed) names no other editor than the rest.
    const auto known = std::find_if(running.begin(), running.end(), [](const Held& lock) { return lock.process > 0; });
    const Held& first = known == running.end() ? running.first() : *known;
    bool oneEditor = true;
    for (const Held& lock : running)
        oneEditor = oneEditor && (lock.process <= 0 || (lock.process == first.process && lock.host == first.host));
    QStringList folders;
    for (const Held& lock : running)
        folders << (oneEditor || whose(lock).isEmpty() ? named(lock) : named(lock) + QStringLiteral(" (") + whose(lock) + u')');
    const QString editor = whose(first);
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

    std::map<QString, Hold> kept;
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
        if (attempt.file) {
            kept[folder.path] = {folder.folder, QFileInfo(folder.path).canonicalFilePath(), std::move(attempt.itself),
                                 std::move(attempt.file), {}};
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
    const auto refused = [why](const QString& reason) {
        if (why)
            *why = reason;
        return false;
    };
    const QFileInfo target(path);
    const QString file = QDir::cleanPath(target.absoluteFilePath());
    const QString canonicalFolder = target.absoluteDir().canonicalPath();
    const auto within = [&](const QString& folder, const QString& canonical) {
        return inFolder(file, folder) || inFolder(canonicalFolder, canonical);
    };
    for (auto& [folder, hold] : held()) {
        if (!within(folder, hold.canonical))
            continue;
        if (!hold.closed.isEmpty())
            return refused(hold.closed);
        if (hold.file->named())
            return true;
        // Its lock file was removed or replaced while the editor ran (a
        // sync of the folder, a backup put back): taken again where no
        // other editor came in meanwhile, which the folder's own lock keeps
        // out where it could be taken.
        Attempt again = takeLockFile(hold.folder, folder);
        if (again.file) {
            hold.file = std::move(again.file);
            return true;
        }
        const QString reason = QStringLiteral("its lock file was replaced or removed while the editor ran, and ")
                             + refusalText(again.refusal);
        // That editor's work is there from now on, even once it has quit.
        if (again.refusal.kind == Kind::Running)
            hold.closed = reason;
        return refused(reason);
    }
    auto& folders = waiting();
    for (auto entry = folders.begin(); entry != folders.end(); ++entry) {
        Waiting& folder = entry->second;
        if (folder.canonical.isEmpty())
            folder.canonical = QFileInfo(entry->first).canonicalFilePath();
        if (!within(entry->first, folder.canonical))
            continue;
        if (!folder.closed.isEmpty())
            return refused(folder.closed);
        Attempt attempt = takeOne(folder.folder, entry->first);
        if (!attempt.file)
            return refused(refusalText(attempt.refusal));
        if (folderState(entry->first) != folder.state) {
            folder.closed = QStringLiteral(
                "files in this folder changed while the editor held no lock on it, so nothing is written over them");
            return refused(folder.closed);
        }
        held()[entry->first] = {folder.folder, folder.canonical, std::move(attempt.itself), std::move(attempt.file), {}};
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
        // A lock this machine cannot check: its editor runs elsewhere.
        if (lock.otherMachine)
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
