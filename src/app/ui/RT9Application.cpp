#include "app/ui/RT9Application.h"

#include "app/ui/App.h"

#include <QSocketNotifier>

#include <exception>

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>
#endif

namespace {
int g_swallowed = 0;
#ifdef Q_OS_UNIX
int g_signalPipe[2] = {-1, -1};

void onSignal(int)
{
    const char byte = 1;
    [[maybe_unused]] ssize_t n = ::write(g_signalPipe[0], &byte, 1);
}
#endif
} // namespace

RT9Application::RT9Application(int& argc, char** argv) : QApplication(argc, argv)
{
    setApplicationName(QStringLiteral("RT9 Editor"));
    setApplicationVersion(QStringLiteral(RT9_LONG_VERSION));
    // Only closing the main window (or a quit request) ends the program; the
    // splash closing or a chooser closing does not.
    setQuitOnLastWindowClosed(false);
}

RT9Application::~RT9Application() = default;

bool RT9Application::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        // The event in progress stops where the error happened; no message.
        ++g_swallowed;
        return false;
    }
}

int RT9Application::swallowedErrors() { return g_swallowed; }

void RT9Application::catchTerminationSignals()
{
#ifdef Q_OS_UNIX
    if (g_signalPipe[0] >= 0 || ::socketpair(AF_UNIX, SOCK_STREAM, 0, g_signalPipe) != 0)
        return;
    struct sigaction action = {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGHUP, &action, nullptr);
#endif
}

void RT9Application::watchTerminationSignals()
{
#ifdef Q_OS_UNIX
    catchTerminationSignals();
    if (g_signalPipe[1] < 0 || signalFd_ >= 0)
        return;
    // A signal caught before now waits in the pipe and is handled as soon as
    // the event loop runs.
    signalFd_ = g_signalPipe[1];
    auto* notifier = new QSocketNotifier(signalFd_, QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, &RT9Application::onTerminationSignal);
#endif
}

void RT9Application::onTerminationSignal()
{
#ifdef Q_OS_UNIX
    char byte = 0;
    [[maybe_unused]] ssize_t n = ::read(g_signalPipe[1], &byte, 1);
#endif
    // The system asked the editor to stop: no exit question, but the same
    // shut-down as any quit, so nothing the user did is lost.
    App::SystemQuit();
}
