#pragma once

#include "app/ViewSlot.h"

#include <functional>

// The master views as the master change path reaches them: each drawn panel
// or window installs its hooks while it exists. A refresh redraws one entry
// from the value already stored in the master object; it never stores or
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

// The global settings page of the "Global Settings" window (CMN_MST):
// Par_SetValue_MT redraws an entry of groups 31, 32 and 34, Par_SetValue_MAIN
// one of group 33 (the tempo entries with the tempo display).
struct GlobalPageHooks {
    std::function<void(int id)> Par_SetValue_MT;
    std::function<void(int id)> Par_SetValue_MAIN;
};
inline ViewSlot<GlobalPageHooks> CMN_MST;

} // namespace MasterView
