#pragma once

// What the widget-free code reaches of the organ-mode editor window (DW6Win).
namespace DW6WinView {

// Set by the organ page's File menu just before it opens over the window;
// the window's next activation only clears it, asking the keyboard for
// nothing.
inline bool NoDump = false;

} // namespace DW6WinView
