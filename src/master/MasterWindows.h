#pragma once

#include <functional>

// What the master windows show when a master block arrives. Each window
// installs its part while it exists; the callers test the window's open flag
// (Declaration_Module) where the window should only follow while open.
namespace MasterWindows {

// The global-settings window (MasterRT9). Its refreshes ask for the next
// master block themselves: the MIDI block's asks the edit block, the edit
// block's the effects block, the effects block's the messages block.
inline std::function<void()> DisplayMIDI_rt9;
inline std::function<void()> DisplayEDIT_rt9;
inline std::function<void()> DisplayFX_rt9;
// The contrast control (master parameter 103).
inline std::function<void()> DisplayMIDI_MESS;
// The master effects window (Master_AFX.UpdateAFX).
inline std::function<void()> UpdateAFX;
// The master EQ and compressor window (MasterEQCOMP.UpdateMe).
inline std::function<void()> UpdateEQCOMP;

} // namespace MasterWindows
