#pragma once

#include "app/ViewSlot.h"

#include <functional>

// The master effects window (Master_AFX; open flag
// Declaration_Module::Master_AFX_win, open from its creation until it closes)
// and the master EQ and compressor window (MasterEQCOMP; open flag
// Declaration_Module::MasterEQCOMP_Win), neither with an Edit-menu code of its
// own, as the master change path and the master object reach them: each window
// and each of its drawn panels holds its hooks while the window is open (the
// global settings window has its own, MasterWindows). A refresh redraws one
// entry from the value already stored in the master object; it never stores or
// sends anything.
namespace MasterView {

// A drawn panel or window of master controls: redraws the control of one
// master id, or shows or hides it.
struct PageHooks {
    std::function<void(int id)> Par_SetValueM;
    std::function<void(int id, bool visible)> Par_SetVisibleM;
};

// The master effects window (Master_AFX) and its FX allocation panel
// (CMN_MSTfxalloc).
inline ViewSlot<PageHooks> Master_AFX;
inline ViewSlot<PageHooks> CMN_MSTfxalloc;

// The master EQ and compressor window's panels.
inline ViewSlot<PageHooks> CMN_MSTeq;
inline ViewSlot<PageHooks> CMN_MSTcomp;
inline ViewSlot<PageHooks> CMN_MSTeqBar;

// A master window shown again whole from the master object: the master
// effects window (its UpdateAFX) and the master EQ and compressor window (its
// UpdateMe).
struct WindowHooks {
    std::function<void()> Update;
};
inline ViewSlot<WindowHooks> Master_AFXWindow;
inline ViewSlot<WindowHooks> MasterEQCOMP;

} // namespace MasterView
