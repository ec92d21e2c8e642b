#pragma once

#include <QtGlobal>

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/resource.h>

// A file-size limit of the process for the life of the object, which binds
// root as well: a write fails once the file would grow past `bytes`, as on
// a full disk. The limit and the signal it raises are put back at the end.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        if (getrlimit(RLIMIT_FSIZE, &saved_) != 0)
            return;
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit small = saved_;
        small.rlim_cur = bytes;
        set_ = setrlimit(RLIMIT_FSIZE, &small) == 0;
        if (!set_)
            std::signal(SIGXFSZ, oldHandler_);
    }
    ~FileSizeLimit() { lift(); }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

    // False when the limit could not be set.
    bool ok() const { return set_; }
    // Room again before the end of the object.
    void lift()
    {
        if (!set_)
            return;
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, oldHandler_);
        set_ = false;
    }

private:
    rlimit saved_{};
    void (*oldHandler_)(int) = SIG_DFL;
    bool set_ = false;
};

// Runs a write under a file-size limit (FileSizeLimit). False when the limit
// could not be set (the write then did not run).
template <typename Write>
bool underFileSizeLimit(rlim_t bytes, Write&& write)
{
    FileSizeLimit limit(bytes);
    if (!limit.ok())
        return false;
    write();
    return true;
}
#endif
