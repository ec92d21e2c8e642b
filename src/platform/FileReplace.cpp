#include "platform/FileReplace.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <vector>

#ifdef Q_OS_WIN
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <io.h>
#include <windows.h>
#else
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <grp.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>
#endif

namespace FileReplace {

#ifndef Q_OS_WIN
namespace {

// Waits until the folder's entries are on the disk. A folder that may be
// written in but not opened (no read permission), and a file system with
// nothing to sync for a folder, leave nothing this process can do: true.
bool syncFolder(const QString& folder)
{
    const int handle = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (handle < 0)
        return true;
    const bool synced = ::fsync(handle) == 0 || errno == EINVAL || errno == ENOTSUP || errno == EOPNOTSUPP;
    ::close(handle);
    return synced;
}

// A group by its name, or by its number where the system names none.
QString groupName(gid_t id)
{
    std::vector<char> buffer(16384);
    struct group entry {};
    struct group* found = nullptr;
    if (::getgrgid_r(id, &entry, buffer.data(), buffer.size(), &found) == 0 && found && found->gr_name)
        return QString::fromLocal8Bit(found->gr_name);
    return QString::number(id);
}

} // namespace
#endif

GroupChange TakeOwnerAndMode(QFile& temporary, const QString& original)
{
#ifdef Q_OS_WIN
    // The folder's own rules give the new file its access; only the
    // read-only mark is the file's.
    temporary.setPermissions(QFile::permissions(original));
    return {};
#else
    struct stat kept {};
    if (::stat(QFile::encodeName(original).constData(), &kept) != 0)
        return {};
    const int handle = temporary.handle();
    // The owner first: a change of owner clears the set-id bits the mode
    // then gives back.
    if (::fchown(handle, kept.st_uid, kept.st_gid) != 0) {
        [[maybe_unused]] const int group = ::fchown(handle, uid_t(-1), kept.st_gid);
    }
    [[maybe_unused]] const int mode = ::fchmod(handle, kept.st_mode & 07777);
    // The new file may have the group without the change (a folder that
    // gives its own group to new files): only what it has counts.
    struct stat made {};
    if (::fstat(handle, &made) != 0 || made.st_gid == kept.st_gid)
        return {};
    return {groupName(kept.st_gid), groupName(made.st_gid)};
#endif
}

bool FlushToDisk(QFile& file)
{
    if (!file.flush())
        return false;
#ifdef Q_OS_WIN
    return ::_commit(file.handle()) == 0;
#else
    return ::fsync(file.handle()) == 0;
#endif
}

bool StillNamed(QFile& file)
{
#ifdef Q_OS_WIN
    // An open file cannot be removed or renamed away here.
    return QFileInfo::exists(file.fileName());
#else
    struct stat opened {};
    struct stat named {};
    return ::fstat(file.handle(), &opened) == 0 && ::lstat(QFile::encodeName(file.fileName()).constData(), &named) == 0
        && opened.st_dev == named.st_dev && opened.st_ino == named.st_ino;
#endif
}

bool ReadOnlyFileSystem(const QString& folder)
{
#ifdef Q_OS_WIN
    // A read-only medium refuses the temporary file, which is told as a
    // refused write.
    Q_UNUSED(folder);
    return false;
#else
    struct statvfs system {};
    return ::statvfs(QFile::encodeName(folder).constData(), &system) == 0 && (system.f_flag & ST_RDONLY) != 0;
#endif
}

Replaced Replace(const QString& from, const QString& to)
{
#ifdef Q_OS_WIN
    // Write-through: the move returns once it is on the disk.
    if (!::MoveFileExW(reinterpret_cast<const wchar_t*>(QDir::toNativeSeparators(from).utf16()),
                       reinterpret_cast<const wchar_t*>(QDir::toNativeSeparators(to).utf16()),
                       MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return ::GetLastError() == ERROR_FILE_NOT_FOUND ? Replaced::FromGone : Replaced::Refused;
    return Replaced::Done;
#else
    // Names in the encoding the toolkit opens files with.
    if (std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) != 0)
        return errno == ENOENT ? Replaced::FromGone : Replaced::Refused;
    return syncFolder(QFileInfo(to).absolutePath()) ? Replaced::Done : Replaced::FolderNotOnDisk;
#endif
}

} // namespace FileReplace
