#include "support/OwnHome.h"

#include <QByteArray>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QList>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include <sys/types.h>

namespace {

// The folders, and what was left running in them, end with the process.
struct Folders {
    ~Folders()
    {
        if (dir)
            OwnHome::StopSpeechServices();
    }
    std::unique_ptr<QTemporaryDir> dir;
};

// Kept until the process ends, also when a test ends it with exit().
std::unique_ptr<QTemporaryDir>& folder()
{
    static Folders folders;
    return folders.dir;
}

#ifdef Q_OS_LINUX
// Whether a process has ended (a zombie has: nothing may reap it here).
bool gone(pid_t pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (::kill(pid, 0) != 0 || !stat.open(QIODevice::ReadOnly))
        return true;
    // "pid (name) state ...": the state follows the name's last parenthesis.
    const QByteArray line = stat.readAll();
    const qsizetype close = line.lastIndexOf(')');
    return close >= 0 && close + 2 < line.size() && line[close + 2] == 'Z';
}

bool allGone(const QList<pid_t>& pids, int ms)
{
    QDeadlineTimer deadline(ms);
    while (!std::all_of(pids.begin(), pids.end(), gone)) {
        if (deadline.hasExpired())
            return false;
        QThread::msleep(50);
    }
    return true;
}
#endif

void point(const char* variable, const QString& path)
{
    QDir().mkpath(path);
    qputenv(variable, QFile::encodeName(path));
}

} // namespace

void OwnHome::Install()
{
    folder() = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/rt9-test-home-XXXXXX"));
    if (!folder()->isValid()) {
        // Without folders of its own a test would write into the real ones.
        std::fprintf(stderr, "No folder for the test's home: %s\n", qPrintable(folder()->errorString()));
        std::exit(1);
    }
    point("HOME", home());
    point("XDG_CONFIG_HOME", config());
    point("XDG_DATA_HOME", data());
    point("XDG_STATE_HOME", home() + QStringLiteral("/.local/state"));
    point("XDG_CACHE_HOME", cache());
    // The runtime folder must be the user's alone, or the toolkit makes one
    // of its own in the shared temporary folder.
    point("XDG_RUNTIME_DIR", runtime());
    QFile::setPermissions(runtime(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

QString OwnHome::root() { return folder() ? folder()->path() : QString(); }
QString OwnHome::home() { return root() + QStringLiteral("/home"); }
QString OwnHome::config() { return home() + QStringLiteral("/.config"); }
QString OwnHome::data() { return home() + QStringLiteral("/.local/share"); }
QString OwnHome::cache() { return home() + QStringLiteral("/.cache"); }
QString OwnHome::runtime() { return root() + QStringLiteral("/runtime"); }

void OwnHome::StopSpeechServices()
{
#ifdef Q_OS_LINUX
    if (root().isEmpty())
        return;
    const QByteArray sockets = QFile::encodeName(runtime() + QStringLiteral("/speech-dispatcher/"));
    QList<pid_t> services;
    for (const QString& entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        bool number = false;
        const pid_t pid = pid_t(entry.toInt(&number));
        QFile command(QStringLiteral("/proc/%1/cmdline").arg(entry));
        if (number && command.open(QIODevice::ReadOnly) && command.readAll().contains(sockets) && !gone(pid))
            services << pid;
    }
    for (const pid_t service : services)
        ::kill(service, SIGTERM);
    if (!allGone(services, 5000)) {
        for (const pid_t service : services)
            ::kill(service, SIGKILL);
        allGone(services, 5000);
    }
#endif
}
