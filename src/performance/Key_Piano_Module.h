#pragma once

#include <QString>

// The on-screen piano and computer-key playing.
namespace Key_Piano_Module {

// MIDI channel 0..15 on which the piano, the computer keys and the chord table
// send notes.
inline int MIDI_CH = 0;
// Above 0 while the on-screen piano window is open.
inline int VPiano_Win = 0;

// Plays one computer-keyboard key. Notes are played only once their key
// release can end them, so until the key-release timer exists no key sounds.
inline void PlayNoteON(const QString&) {}

// The name of a note: its pitch ("C", "C#" ... "B") followed by its octave
// counted from -1, so 0 is "C-1", 60 "C4" and 127 "G9".
QString KEYLIST(int note);

} // namespace Key_Piano_Module
