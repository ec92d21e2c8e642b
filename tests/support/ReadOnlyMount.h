#pragma once

// A folder on a file system mounted read-only, as a disk the system mounted
// for reading only (after an error, or a medium that takes no writes): no
// permission, root's included, lets a file there be written. The mount is
// made in a forked child that has a mount namespace of its own, so nothing
// outside the child ever sees it, and it goes with the child. Root (as CI
// runs the tests) makes the namespace directly; any other user through a user
// namespace of its own, where the system allows one.
#include <QtGlobal>

#ifdef Q_OS_LINUX
#include "support/ForkedChild.h"

#include <QByteArray>
#include <QFile>
#include <QMap>
#include <QString>

#include <cerrno>
#include <cstring>
#include <functional>
#include <optional>
#include <string>

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

namespace read_only_mount {

// The child's exit codes of a step that failed, and what it means.
enum Failed { NoNamespace = 10, NotPrivate = 11, NoMount = 12, NoFile = 13, NoRemount = 14, NotWhole = 15 };

inline bool writeTo(const char* path, const QByteArray& bytes)
{
    const int handle = ::open(path, O_WRONLY | O_CLOEXEC);
    if (handle < 0)
        return false;
    const bool written = forked_child::WriteAll(handle, bytes);
    ::close(handle);
    return written;
}

// A mount namespace of the child's own: directly as root, else inside a user
// namespace in which the child's user is root.
inline bool ownNamespace()
{
    if (::unshare(CLONE_NEWNS) == 0)
        return true;
    const uid_t user = ::geteuid();
    const gid_t group = ::getegid();
    if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0)
        return false;
    return writeTo("/proc/self/setgroups", "deny")
        && writeTo("/proc/self/uid_map", "0 " + QByteArray::number(user) + " 1")
        && writeTo("/proc/self/gid_map", "0 " + QByteArray::number(group) + " 1");
}

} // namespace read_only_mount

// Runs work in a forked child in which folder (it must exist) is a fresh file
// system holding files (name, then bytes; each file's mode lets its owner,
// group and others read it and its owner write it) and mounted read-only.
// What work returns comes back; nothing, with why in whyNot, when the system
// lets the child make no mount of its own or the child did not end of itself.
inline std::optional<QByteArray> RunOnReadOnlyMount(const QString& folder, const QMap<QString, QByteArray>& files,
                                                    const std::function<QByteArray()>& work, std::string& whyNot)
{
    using namespace read_only_mount;
    const QByteArray at = QFile::encodeName(folder);
    const std::optional<forked_child::Ended> ended = forked_child::Run([&](int output) {
        const auto failed = [output](Failed step) {
            forked_child::WriteAll(output, QByteArray(std::strerror(errno)));
            return int(step);
        };
        if (!ownNamespace())
            return failed(NoNamespace);
        // Nothing mounted here may reach the namespace the child came from.
        if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
            return failed(NotPrivate);
        if (::mount("rt9-test", at.constData(), "tmpfs", 0, "size=1m,mode=0755") != 0)
            return failed(NoMount);
        for (auto file = files.cbegin(); file != files.cend(); ++file) {
            const QByteArray path = at + '/' + QFile::encodeName(file.key());
            const int handle = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
            if (handle < 0)
                return failed(NoFile);
            const bool written = forked_child::WriteAll(handle, file.value()) && ::fchmod(handle, 0644) == 0;
            ::close(handle);
            if (!written)
                return failed(NoFile);
        }
        if (::mount("rt9-test", at.constData(), "tmpfs", MS_REMOUNT | MS_RDONLY, nullptr) != 0)
            return failed(NoRemount);
        return forked_child::WriteAll(output, work()) ? 0 : int(NotWhole);
    });
    if (!ended) {
        whyNot = "the child did not end of itself";
        return std::nullopt;
    }
    switch (ended->status) {
    case 0: return ended->output;
    case NoNamespace: whyNot = "the system gives this process no mount namespace of its own: "; break;
    case NotPrivate: whyNot = "the child's mounts could not be kept to itself: "; break;
    case NoMount: whyNot = "no file system could be mounted in the child: "; break;
    default: whyNot = "the read-only file system could not be made ready: "; break;
    }
    whyNot += ended->output.toStdString();
    return std::nullopt;
}
#endif
