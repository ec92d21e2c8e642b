#pragma once

// Work run in a forked child, whose result comes back through a pipe: for a
// test that must change what the whole process is (its user, its mounts)
// without changing the test process itself.
#include <QByteArray>

#include <functional>
#include <optional>

#include <sys/wait.h>
#include <unistd.h>

namespace forked_child {

// Writes all of bytes to the handle; false when a write fails.
inline bool WriteAll(int handle, const QByteArray& bytes)
{
    for (qsizetype at = 0; at < bytes.size();) {
        const ssize_t wrote = ::write(handle, bytes.constData() + at, size_t(bytes.size() - at));
        if (wrote <= 0)
            return false;
        at += wrote;
    }
    return true;
}

// How the child ended: its exit status and what it wrote.
struct Ended {
    int status = 0;
    QByteArray output;
};

// Forks a child that runs body with the write end of a pipe and ends with
// the status body returns (it never returns to the caller's code). Nothing
// when the child could not be made or did not end of itself.
inline std::optional<Ended> Run(const std::function<int(int output)>& body)
{
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0)
        return std::nullopt;
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipeEnds[0]);
        ::_exit(body(pipeEnds[1]));
    }
    ::close(pipeEnds[1]);
    QByteArray output;
    char buffer[4096];
    for (ssize_t got; child > 0 && (got = ::read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
        output.append(buffer, got);
    ::close(pipeEnds[0]);
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return std::nullopt;
    return Ended{WEXITSTATUS(status), output};
}

} // namespace forked_child
