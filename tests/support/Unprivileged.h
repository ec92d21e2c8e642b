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

#include "support/ForkedChild.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

class Unprivileged {
public:
    static constexpr uid_t Nobody = 65534;

    explicit Unprivileged(const QString& reachable)
    {
        if (::geteuid() != 0)
            return;
        openToOthers(reachable);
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

    // Runs work in a forked child that, when the test runs as root, gives
    // root up for good: user and group nobody (65534), members of groups
    // alone, as an ordinary user runs the editor. reachable is opened to
    // others as the scope above opens it. What work returns comes back
    // through a pipe; nothing when the child could not give up root or did
    // not end of itself.
    static std::optional<QByteArray> run(const QString& reachable, const std::function<QByteArray()>& work,
                                         const std::vector<gid_t>& groups = {})
    {
        if (::geteuid() == 0)
            openToOthers(reachable);
        const std::optional<forked_child::Ended> ended = forked_child::Run([&](int output) {
            if (::geteuid() == 0
                && (::setgroups(groups.size(), groups.data()) != 0 || ::setgid(Nobody) != 0 || ::setuid(Nobody) != 0))
                return 2;
            if (::geteuid() == 0 || ::setuid(0) == 0)
                return 3;
            return forked_child::WriteAll(output, work()) ? 0 : 4;
        });
        if (!ended || ended->status != 0)
            return std::nullopt;
        return ended->output;
    }

private:
    // The folder, and each folder above it inside the system's temporary
    // folder, searchable and readable by others.
    static void openToOthers(const QString& reachable)
    {
        const QString top = QDir(QDir::tempPath()).canonicalPath();
        for (QString folder = QFileInfo(reachable).canonicalFilePath(); folder.startsWith(top + QLatin1Char('/'));
             folder = QFileInfo(folder).path())
            QFile::setPermissions(folder, QFile::permissions(folder) | QFile::ReadOther | QFile::ExeOther);
    }

    bool groupDropped_ = false;
    bool userDropped_ = false;
};
