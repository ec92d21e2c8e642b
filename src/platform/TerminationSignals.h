#pragma once

#include <functional>

class QObject;

// The operating system's requests to end the editor (SIGTERM, SIGINT and
// SIGHUP) reach it through this seam. The signal handler only notes the
// request; the GUI thread's event loop hands it on as a queued call, where
// the editor's quit may run whatever it needs. Windows sends a desktop
// program none of these signals, and there the seam takes nothing.
namespace TerminationSignals {

// Takes the signals from now on. Called first thing in main, before the
// application object exists (building it takes a while on a busy machine): a
// request taken before watch() waits until the event loop runs.
void catchFromNow();

// Takes the signals, if that was not done already, and hands each request
// (one call per signal) to onRequest from the event loop of the context's
// thread while the context lives. A later call replaces the earlier one.
void watch(QObject* context, std::function<void()> onRequest);

} // namespace TerminationSignals
