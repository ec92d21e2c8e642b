#pragma once

#include <functional>

// What the program display reaches of the organ-mode window (DW6Win). The
// window installs its hooks while it exists; Declaration_Module::DW6Win_win
// says whether it is open.
namespace DW6WinView {

inline std::function<void()> Close;

} // namespace DW6WinView
