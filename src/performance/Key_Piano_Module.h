#pragma once

#include "app/ViewSlot.h"

#include <QString>

#include <array>
#include <functional>

// The on-screen piano and computer-key playing.
namespace Key_Piano_Module {

// MIDI channel 0..15 on which the piano, the computer keys and the chord table
// send notes.
inline int MIDI_CH = 0;
// Above 0 while the on-screen piano window is open.
inline int VPiano_Win = 0;
// By character code: 1 while the note of that computer key sounds.
inline std::array<int, 257> notes{};
// The sustain pedal as the computer keys last set it.
inline bool SUS_ON = false;
// What the last computer-key note played: channel, note name and velocity.
inline QString StatusStr;

// The note keys, the twelve semitones upward from the octave base.
inline constexpr const char* NoteKeys = "zsxdcvgbhnjm";

// The status strip (StatWin; no open flag, no Edit-menu code of its own)
// that flashes a changed piano setting; start-up installs it.
struct StatusHooks {
    std::function<void(const QString&)> Show;
};
inline ViewSlot<StatusHooks> StatusStrip;

// Plays one computer-keyboard key (the code of its first character): a note
// key starts its note on MIDI_CH at the octave base and the piano velocity,
// unless it already sounds, and sets the key-release timer repeating; space
// silences every channel; the apostrophe toggles sustain; "i"/"u" raise and
// lower the velocity by 5, "p"/"o" the octave by 12, each shown on the status
// strip. Every other key does nothing.
void PlayNoteON(const QString& key);
// Ends the note of one note key (by character code) and marks it silent; any
// other code does nothing.
void PlayNoteOff(int code);

// The name of a note: its pitch ("C", "C#" ... "B") followed by its octave
// counted from -1, so 0 is "C-1", 60 "C4" and 127 "G9".
QString KEYLIST(int note);
// The same name for a note number reckoned in 64 bits, so that a value near
// either end of int plus an offset is still named.
QString KeyName(qint64 note);

} // namespace Key_Piano_Module
