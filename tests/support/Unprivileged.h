#pragma once

// Runs a scope as a user whom a file's and a folder's permissions bind, as
// they bind a musician: root, as CI runs the tests, reads and writes
// whatever the permissions say, so a test of what a permission refuses would
// prove nothing there. Root takes the unprivileged user and group 65534
// (nobody) for the scope, real and effective, keeping root as its saved id
// so that it is root again when the scope ends; any other user stays who it
// is. The given folder, and each folder above it inside the system's
// temporary folder, first gets others' search and read permission, so that
// the test's own temporary folders stay reachable; what the test then denies
// it denies to others as well as to the owner.
//
// The file permission checks themselves (access(), open()) follow the real
// and effective ids, so both are changed; capabilities alone would not do:
// access() as root takes the permitted capabilities as its own.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

#include <unistd.h>

class Unprivileged {
public:
    static constexpr uid_t Nobody = 65534;

    explicit Unprivileged(const QString& reachable)
    {
        if (::geteuid() != 0)
            return;
        const QString top = QDir(QDir::tempPath()).canonicalPath();
        for (QString folder = QFileInfo(reachable).canonicalFilePath(); folder.startsWith(top + QLatin1Char('/'));
             folder = QFileInfo(folder).path())
            QFile::setPermissions(folder, QFile::permissions(folder) | QFile::ReadOther | QFile::ExeOther);
        groupDropped_ = ::setresgid(Nobody, Nobody, 0) == 0;
        userDropped_ = groupDropped_ && ::setresuid(Nobody, Nobody, 0) == 0;
    }
    ~Unprivileged()
    {
        // Root again: the saved id allows it, and then the group, also when
        // only the group was given up.
        if (userDropped_) {
            [[maybe_unused]] const int user = ::setresuid(0, 0, 0);
        }
        if (groupDropped_) {
            [[maybe_unused]] const int group = ::setresgid(0, 0, 0);
        }
    }
    Unprivileged(const Unprivileged&) = delete;
    Unprivileged& operator=(const Unprivileged&) = delete;

    // False when root could not give up its ids: the scope would prove
    // nothing, and the test says so instead of passing.
    bool ok() const { return ::geteuid() != 0; }

private:
    bool groupDropped_ = false;
    bool userDropped_ = false;
};
