#pragma once

#include <functional>

// What the commands reach of the FX chain windows: the chooser (FXSelect),
// hidden and shown again around the chain editor, and the chain editor
// (FXWin), run modally. Each window installs its hook while it exists.
namespace FXWindows {

// FXSelect: hide (false) or make visible again (true).
inline std::function<void(bool visible)> SetChooserVisible;

// FXWin.ShowFXEdit: records chain as the edited chain and shows the chain
// editor modally for mode (501 Aux 1, 502 Aux 2, 503 program insert, 504 a
// layer's insert); returns when the editor closes.
inline std::function<void(int mode, int chain)> ShowFXEdit;

} // namespace FXWindows
