#pragma once

#include <functional>

// Keeps start-up in its order whatever the event loop delivers when. Start-up
// is three steps: opening the editor (every shared object, table and the MIDI
// back end), loading the data files into the store, and showing the main
// window. A step runs only after the one before it has run and never while
// another runs, so a timer tick or a message that a nested event loop
// delivers cannot load into a store that does not exist yet. A quit that the
// system asks for is honoured whenever it comes: at once when no step runs,
// else as soon as the running step has ended, so shut-down never saves what
// a step has half built.
namespace StartUpOrder {

enum class Step { Open, LoadData, ShowMain };

// True once the step has run (also when it ended in an error).
bool Done(Step step);
// True while a step runs.
bool Running();
// True when the step may run now: no step runs, no quit was asked for, the
// steps before it have run and it has not.
bool Ready(Step step);
// Runs the step when it is ready and returns true; false, with nothing run,
// when it is not. The step counts as run even when it throws (the error goes
// on to the caller); a quit asked for meanwhile follows straight after.
bool Run(Step step, const std::function<void()>& body);

// A quit asked for by the system or the desktop session.
void RequestQuit();
bool QuitRequested();
// What honouring a quit does (the application installs its quit).
void SetQuitAction(std::function<void()> action);

// Back to a fresh process's state.
void Reset();

} // namespace StartUpOrder
