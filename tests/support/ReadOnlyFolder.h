#pragma once

// A folder the editor may not write in, also where the tests run as root (as
// CI runs them), whom no permission stops: the folder is made read-only, and
// while a WithoutRoot lives a process running as root acts as an ordinary
// user (real and effective user "nobody"), so the folder's permissions hold
// for it as they hold for a musician. Elsewhere WithoutRoot changes nothing.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

#include <cstdlib>

#include <unistd.h>

class WithoutRoot {
public:
    WithoutRoot()
    {
#if defined(__linux__)
        if (::geteuid() == 0)
            dropped_ = ::setresuid(Nobody, Nobody, 0) == 0;
#endif
    }
    ~WithoutRoot()
    {
#if defined(__linux__)
        // The saved user id is still root's: it takes root back.
        if (dropped_ && ::setresuid(0, 0, 0) != 0)
            std::abort();
#endif
    }
    WithoutRoot(const WithoutRoot&) = delete;
    WithoutRoot& operator=(const WithoutRoot&) = delete;

    // Whether permissions now hold for this process.
    bool holds() const { return dropped_ || ::geteuid() != 0; }

private:
    static constexpr uid_t Nobody = 65534;
    bool dropped_ = false;
};

// Makes the folder below base, read-only for everyone, and base and every
// folder between them open for others to pass through, so that an ordinary
// user reaches it; false when any step fails.
inline bool MakeReadOnlyFolder(const QString& base, const QString& folder)
{
    constexpr QFile::Permissions passable = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ExeGroup
        | QFile::ExeOther;
    constexpr QFile::Permissions readOnly = QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup
        | QFile::ReadOther | QFile::ExeOther;
    if (!QDir().mkpath(folder))
        return false;
    const QString top = QFileInfo(base).absoluteFilePath();
    for (QString at = QFileInfo(folder).absolutePath(); at.startsWith(top); at = QFileInfo(at).absolutePath()) {
        if (!QFile::setPermissions(at, passable))
            return false;
        if (at == top)
            break;
    }
    return QFile::setPermissions(folder, readOnly);
}
