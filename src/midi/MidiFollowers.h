#pragma once

#include "app/ViewSlot.h"

#include <functional>

// The views that follow what the keyboard plays: the key-range and
// velocity-range capture windows. Each installs its hook in its slot while it
// exists; the sorter calls only what is installed, and only while the
// window's open flag says it is open.
namespace MidiFollowers {

using ValueHook = std::function<void(int)>;

struct Hooks {
    // A played key (the key-range window), a played velocity (the
    // velocity-range window).
    ValueHook Caught;
};

inline ViewSlot<Hooks> NoteCatch;
inline ViewSlot<Hooks> VeloCatch;

// Unhooks every view.
void RemoveAll();

} // namespace MidiFollowers
