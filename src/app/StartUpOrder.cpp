/*
 * A step runs only through Run, which asks Ready and marks the step done afterwards. RequestQuit
 * acts at once when idle and otherwise leaves a pending mark that the running step's end picks up.
 */
#include "app/StartUpOrder.h"

#include <utility>

namespace StartUpOrder {

namespace {

// Must match the number of Step values, which index g_done.
constexpr int StepCount = 3;
bool g_done[StepCount] = {};
bool g_running = false;
bool g_quitRequested = false;
bool g_quitPending = false;
std::function<void()> g_quitAction;

int index(Step step) { return static_cast<int>(step); }

void honourQuit()
{
    g_quitPending = false;
    if (g_quitAction)
        g_quitAction();
}

} // namespace

bool Done(Step step) { return g_done[index(step)]; }

bool Running() { return g_running; }

bool Ready(Step step)
{
    // Once a quit is under way no further step starts.
    if (g_running || g_quitRequested || Done(step))
        return false;
    for (int i = 0; i < index(step); ++i) {
        if (!g_done[i])
            return false;
    }
    return true;
}

bool Run(Step step, const std::function<void()>& body)
{
    if (!Ready(step))
        return false;
    g_running = true;
    // The destructor does this so that it also happens when body throws. The running flag falls
    // before the quit action is called, so that action sees no step running.
    struct Ending {
        Step step;
        ~Ending()
        {
            g_running = false;
            g_done[index(step)] = true;
            if (g_quitPending)
                honourQuit();
        }
    } ending{step};
    body();
    return true;
}

void RequestQuit()
{
    // Stays set until Reset, so Ready refuses later steps even without a quit action.
    g_quitRequested = true;
    if (g_running)
        g_quitPending = true;
    else
        honourQuit();
}

bool QuitRequested() { return g_quitRequested; }

void SetQuitAction(std::function<void()> action) { g_quitAction = std::move(action); }

void Reset()
{
    for (bool& done : g_done)
        done = false;
    g_running = false;
    g_quitRequested = false;
    g_quitPending = false;
    g_quitAction = nullptr;
}

} // namespace StartUpOrder
