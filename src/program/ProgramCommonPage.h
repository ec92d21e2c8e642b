#pragma once

#include <functional>

// What the widget-free code reaches of the program common page. The page
// installs its hooks while it exists and removes them when it goes; with no
// page there is nothing to refresh and the hooks do nothing.
namespace ProgramCommonPage {

// Sets the page's data request timer "Dreq" to fire once; 50 ms later the
// page asks the keyboard for the current channel's program common data.
inline std::function<void()> StartDreq;

inline void Dreq_FireOnce()
{
    if (StartDreq)
        StartDreq();
}

} // namespace ProgramCommonPage
