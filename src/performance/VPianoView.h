#pragma once

#include "app/ViewSlot.h"

#include <functional>

// What the received-message sorter and the computer keys reach of the "Piano"
// window (VPiano; open flag Key_Piano_Module::VPiano_Win; no Edit-menu code of
// its own). The window installs the hooks while it is shown, so the notes,
// wheels and sustain of its channel move it and nothing is sent back.
namespace VPianoView {
struct Hooks {
    // A received note-on or note-off: the key of that note drawn down or up.
    std::function<void(int note)> NoteON;
    std::function<void(int note)> NoteOFF;
    // A received controller 1, a received pitch bend's most significant seven
    // bits: the wheel moves without raising its change.
    std::function<void(int value)> SetModulation;
    std::function<void(int value)> SetPitch;
    // The computer keys toggled the sustain pedal: the button shows it.
    std::function<void(bool on)> ShowSustain;
};
inline ViewSlot<Hooks> Slot;
} // namespace VPianoView
