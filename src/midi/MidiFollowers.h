#pragma once

#include "app/ViewSlot.h"

#include <functional>

// The views that follow what the keyboard plays: the key-range and
// velocity-range capture windows. Each installs its hook in its slot while it
// exists; the sorter calls only what is installed, and only while the
// window's open flag says it is open.
namespace MidiFollowers {

using ValueHook = std::function<void(int)>;

// A played key, a played velocity.
inline ViewSlot<ValueHook> NoteCatch;
inline ViewSlot<ValueHook> VeloCatch;

// Unhooks every view.
void RemoveAll();

} // namespace MidiFollowers
