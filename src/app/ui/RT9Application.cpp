#include "app/ui/RT9Application.h"

#include "app/ui/App.h"

#include "platform/TerminationSignals.h"

namespace {
int g_swallowed = 0;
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

void RT9Application::watchTerminationSignals()
{
    // The system asked the editor to stop: no exit question, but the same
    // shut-down as any quit, so nothing the user did is lost.
    TerminationSignals::watch(this, [] { App::SystemQuit(); });
}
