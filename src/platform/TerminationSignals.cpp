#include "platform/TerminationSignals.h"

#include <QObject>
#include <QPointer>
#include <QSocketNotifier>

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>
#endif

namespace {

#ifdef Q_OS_UNIX
// The handler writes one byte a request into the first end; the event loop
// reads them from the second. Writing to a socket is one of the few things a
// signal handler may do.
int g_requests[2] = {-1, -1};
QPointer<QSocketNotifier> g_notifier;
std::function<void()> g_onRequest;

void noteRequest(int)
{
    const char byte = 1;
    [[maybe_unused]] ssize_t n = ::write(g_requests[0], &byte, 1);
}

void handOn()
{
    char byte = 0;
    [[maybe_unused]] ssize_t n = ::read(g_requests[1], &byte, 1);
    if (g_onRequest)
        g_onRequest();
}
#endif

} // namespace

namespace TerminationSignals {

void catchFromNow()
{
#ifdef Q_OS_UNIX
    if (g_requests[0] >= 0 || ::socketpair(AF_UNIX, SOCK_STREAM, 0, g_requests) != 0)
        return;
    struct sigaction action = {};
    action.sa_handler = noteRequest;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGHUP, &action, nullptr);
#endif
}

void watch(QObject* context, std::function<void()> onRequest)
{
#ifdef Q_OS_UNIX
    catchFromNow();
    if (g_requests[1] < 0)
        return;
    g_onRequest = std::move(onRequest);
    if (g_notifier && g_notifier->parent() == context)
        return;
    delete g_notifier;
    // A request taken before now waits in the socket and is handed on as soon
    // as the event loop runs.
    g_notifier = new QSocketNotifier(g_requests[1], QSocketNotifier::Read, context);
    QObject::connect(g_notifier, &QSocketNotifier::activated, g_notifier, &handOn);
#else
    (void)context;
    (void)onRequest;
#endif
}

} // namespace TerminationSignals
