#pragma once

#include <functional>

// The effects chain transfers run by the FX transfer progress window.
namespace New_FXModule {

// True while the FX transfer progress window runs a step.
inline bool RecFX_ON = false;

} // namespace New_FXModule

// The FX transfer progress window as the receive engine drives it. The
// window itself lives with the views; it installs its step action here.
namespace RecFX {

// The window's follow-up of its current step; nothing while no window is
// installed.
inline std::function<void()> ActionHook;
inline void Action()
{
    if (ActionHook)
        ActionHook();
}

} // namespace RecFX
