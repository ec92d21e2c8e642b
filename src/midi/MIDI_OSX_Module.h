#pragma once

// Starting and stopping the MIDI back end: the MIDI settings file is read, the
// ports named in it are connected, and at quit the file is written and the
// ports are closed.
namespace MIDI_OSX_Module {

void Initialize_MIDI_OSX();
void KillMIDI_OSX();

inline const char* NoClientMessage = "Couldn't create a MIDI Client...";

} // namespace MIDI_OSX_Module
