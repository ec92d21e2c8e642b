#pragma once

#include <functional>

// What the master windows show when a master block arrives. Each window
// installs its part while it exists; the callers test the window's open flag
// (Declaration_Module) where the window should only follow while open.
namespace MasterWindows {

// The channel buttons, the program selection and the mixer after the
// channels' current programs changed with the volume and pan data.
inline std::function<void()> ShowChannelPrograms;

} // namespace MasterWindows
