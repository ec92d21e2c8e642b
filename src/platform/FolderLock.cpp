#include "platform/FolderLock.h"

#include <QDir>
#include <QLockFile>
#include <QSysInfo>

#include <map>
#include <memory>

namespace FolderLock {

namespace {

// The locks this process holds, by folder.
std::map<QString, std::unique_ptr<QLockFile>>& held()
{
    static std::map<QString, std::unique_ptr<QLockFile>> locks;
    return locks;
}

QString cleanFolder(const QString& path) { return QDir::cleanPath(QDir(path).absolutePath()); }

QString shown(const QString& path) { return QDir::toNativeSeparators(cleanFolder(path)); }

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

} // namespace

QString LockFilePath(const QString& folder) { return QDir(cleanFolder(folder)).filePath(QLatin1String(FileName)); }

QList<Held> Take(const QList<Folder>& folders)
{
    auto& locks = held();
    std::map<QString, std::unique_ptr<QLockFile>> kept;
    QList<Held> others;
    for (const Folder& folder : folders) {
        if (folder.path.isEmpty())
            continue;
        const QString path = cleanFolder(folder.path);
        if (kept.count(path))
            continue;
        if (auto mine = locks.find(path); mine != locks.end()) {
            kept[path] = std::move(mine->second);
            locks.erase(mine);
            continue;
        }
        QDir().mkpath(path);
        auto lock = std::make_unique<QLockFile>(LockFilePath(path));
        // Only an editor that has ended leaves a lock to take over: a running
        // editor's lock is never stale by its age, however long it runs.
        lock->setStaleLockTime(0);
        if (lock->tryLock(0)) {
            kept[path] = std::move(lock);
        } else if (lock->error() == QLockFile::LockFailedError) {
            Held other;
            other.folder = folder;
            QString program;
            if (!lock->getLockInfo(&other.process, &other.host, &program))
                other.process = 0;
            other.otherMachine = !other.host.isEmpty() && other.host != QSysInfo::machineHostName();
            others.append(other);
        }
    }
    // Folders no longer asked for are let go, and so is everything when
    // another editor holds one: this editor then runs on none of them.
    locks.clear();
    if (others.isEmpty())
        locks = std::move(kept);
    return others;
}

void Release() { held().clear(); }

QString HeldText(const QList<Held>& heldFolders)
{
    if (heldFolders.isEmpty())
        return QString();
    bool oneEditor = true;
    bool unknown = false;
    for (const Held& lock : heldFolders) {
        oneEditor = oneEditor && lock.process == heldFolders.first().process && lock.host == heldFolders.first().host;
        unknown = unknown || lock.process <= 0 || lock.otherMachine;
    }
    QStringList folders;
    for (const Held& lock : heldFolders) {
        const QString folder = lock.folder.words + QStringLiteral(" \"") + shown(lock.folder.path) + u'"';
        folders << (oneEditor || whose(lock).isEmpty() ? folder : folder + QStringLiteral(" (") + whose(lock) + u')');
    }
    const QString editor = whose(heldFolders.first());
    QString text = oneEditor
        ? QStringLiteral("Another RT9 Editor%1 is already running on %2.")
              .arg(editor.isEmpty() ? QString() : QStringLiteral(" (") + editor + u')', joined(folders))
        : QStringLiteral("Other RT9 Editors are already running on %1.").arg(joined(folders));
    text += QStringLiteral(" This one quits without reading or writing any file there, so that neither editor's "
                           "work is lost: go on in the editor that runs, or quit it and start this one again.");
    // A lock this machine cannot check: its editor runs elsewhere, or its
    // file says nothing of it.
    if (unknown) {
        QStringList files;
        for (const Held& lock : heldFolders)
            if (lock.process <= 0 || lock.otherMachine)
                files << u'"' + QDir::toNativeSeparators(LockFilePath(lock.folder.path)) + u'"';
        text += QStringLiteral(" If no editor runs there any more, remove %1 and start again.").arg(joined(files));
    }
    return text;
}

} // namespace FolderLock
