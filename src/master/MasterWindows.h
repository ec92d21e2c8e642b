#pragma once

#include "app/ViewSlot.h"

#include <functional>

// The global settings window (MasterRT9; open flag
// Declaration_Module::MasterTab_Win, open from its creation until it closes;
// no Edit-menu code of its own) as the core reaches it. The window holds these
// hooks while it is open, so a master block arriving after it closed is only
// stored.
namespace MasterWindows {

struct Hooks {
    // A master block has been stored: the window redraws the entries of that
    // block and asks for the next block (MIDI, edit, FX, then messages,
    // where the chain ends).
    std::function<void()> DisplayMIDI_rt9;
    std::function<void()> DisplayEDIT_rt9;
    std::function<void()> DisplayFX_rt9;
    std::function<void()> DisplayMIDI_MESS;
    // One entry of the master table redrawn on the page from the master;
    // the second also redraws the tempo display for the tempo entries.
    std::function<void(int id)> Par_SetValue_MT;
    std::function<void(int id)> Par_SetValue_MAIN;
    // Asks for the master MIDI block once, half a second from now.
    std::function<void()> StartTimerR;
};

inline ViewSlot<Hooks> MasterRT9;

} // namespace MasterWindows
