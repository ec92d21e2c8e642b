#pragma once

// Another editor's process holding the locks of folders, as a running
// editor holds them: a child process takes the locks and waits; let go, it
// lets them go as an editor's quit does, or ends at once, as a killed
// editor does, leaving its lock files behind.
#include "platform/FolderLock.h"

#include <QLockFile>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

class OtherEditorLock {
public:
    explicit OtherEditorLock(const QStringList& folders)
    {
        int started[2];
        if (::pipe(started) != 0 || ::pipe(end_) != 0)
            return;
        pid_ = ::fork();
        if (pid_ == 0) {
            ::close(started[0]);
            ::close(end_[1]);
            std::vector<std::unique_ptr<QLockFile>> locks;
            char taken = 'y';
            for (const QString& folder : folders) {
                locks.push_back(std::make_unique<QLockFile>(FolderLock::LockFilePath(folder)));
                if (!locks.back()->tryLock(0))
                    taken = 'n';
            }
            [[maybe_unused]] const ssize_t told = ::write(started[1], &taken, 1);
            char how = 0;
            [[maybe_unused]] const ssize_t heard = ::read(end_[0], &how, 1);
            if (how == 'q')
                for (const auto& lock : locks)
                    lock->unlock();
            ::_exit(0);
        }
        ::close(started[1]);
        ::close(end_[0]);
        char taken = 0;
        holds_ = ::read(started[0], &taken, 1) == 1 && taken == 'y';
        ::close(started[0]);
    }
    ~OtherEditorLock() { end('q'); }
    OtherEditorLock(const OtherEditorLock&) = delete;
    OtherEditorLock& operator=(const OtherEditorLock&) = delete;

    bool holds() const { return holds_; }
    qint64 process() const { return pid_; }
    // Ends as a killed editor does: the lock file stays.
    void killed() { end('k'); }

private:
    void end(char how)
    {
        if (pid_ <= 0)
            return;
        [[maybe_unused]] const ssize_t told = ::write(end_[1], &how, 1);
        ::close(end_[1]);
        ::waitpid(pid_, nullptr, 0);
        pid_ = 0;
    }

    pid_t pid_ = 0;
    int end_[2] = {-1, -1};
    bool holds_ = false;
};
