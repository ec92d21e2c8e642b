#pragma once

#include "app/ViewSlot.h"

#include <QString>

#include <array>
#include <functional>
#include <vector>

// The on-screen piano and computer-key playing.
namespace Key_Piano_Module {

// MIDI channel 0..15 on which the piano, the computer keys and the chord table
// send notes.
inline int MIDI_CH = 0;
// Above 0 while the on-screen piano window is open.
inline int VPiano_Win = 0;
// By character code: 1 while the note of that computer key sounds.
inline std::array<int, 257> notes{};
// By character code: the notes the key's press started (the root, then the
// chord's other notes), which its release ends whatever octave or chord is
// chosen meanwhile. Empty while the key is silent.
inline std::array<std::vector<int>, 257> heldNotes{};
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
// or the chord of Declaration_Module::Chord on that note, unless it already
// sounds (a repeating key sends nothing more), and sets the key-release timer
// repeating; space silences every channel; the apostrophe toggles sustain;
// "i"/"u" raise and lower the velocity by 5, "p"/"o" the octave by 12, each
// shown on the status strip. Every other key, upper-case letters included,
// does nothing. A note above 127 is not sent; its key still counts as
// sounding until it is released.
void PlayNoteON(const QString& key);
// Ends the notes one note key's press started, by character code, and marks
// it silent: an octave step or another chord chosen while the key is held
// does not move its note-offs away from the notes that sound. A key that is
// not sounding ends its note at the octave and chord in force now. Any other
// code does nothing.
void PlayNoteOff(int code);
// One note-on of the mouse piano on MIDI_CH; a note above 127 sends nothing.
void FirePiano(int note, int velocity);
// One note message (status 0x90 note-on, 0x80 note-off) on MIDI_CH; a note
// outside 0..127 is not one the keyboard can take and is left out.
void SendNote(int status, int note, int velocity);

// The name of a note: its pitch ("C", "C#" ... "B") followed by its octave
// counted from -1, so 0 is "C-1", 60 "C4", 127 "G9" and -12 "C-2". A
// negative note between two Cs has no name: the empty text.
QString KEYLIST(int note);
// The name of a note number reckoned in 64 bits, so that a value near either
// end of int plus an offset is still named; a note below 0 is named by floor
// division (-1 is "B-2"), as the algorithm value texts show it.
QString KeyName(qint64 note);

// The name of channel 0..15 in menus and channel buttons: "Channel 1" to
// "Channel 16".
QString ChannelName(int channel);

// Shows the menu "Channel 1" ... "Channel 16" at the screen point (x, y) and
// returns the chosen channel 0..15, or -1 when the menu was dismissed. It
// changes nothing; the caller keeps the channel.
int Popchannel(int x, int y);

} // namespace Key_Piano_Module
