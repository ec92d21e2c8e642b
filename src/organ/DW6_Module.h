#pragma once

#include <QString>

// The organ-mode editor's helpers that need no window.
namespace DW6_Module {

// The entry of the current channel's program virtual parameter list that
// drives organ parameter id (its organ control map); -1 for an id outside
// the map.
int VP_DW6_Map(int id);
// The same in the table of a given channel: an organ edit or block of
// another channel must land on that channel's program's entry.
int VP_DW6_Map(int id, int channel);

// The vibrato/chorus selector position (0..5) of a controller value: 22..42
// give 1, 43..63 give 2, 64..84 give 3, 85..105 give 4, 106..127 give 5,
// anything else 0.
int VibChorSelect_get(int value);
// The controller value of a selector position: 1..5 give 25, 50, 75, 100,
// 127; anything else 0.
int VibChorSelect_set(int position);

// The display text of an organ value by its label format number (the
// entry's Param), formats 0 to 26; a format without texts (19, 25 and any
// number outside 0..26) and a value outside a word list give the empty text.
// The channel does not change the text.
QString Let_DW6_Label(int channel, int format, int value);
// The frequency of a 7-bit index: the equal-tempered pitch of MIDI note
// index + 12 (A 440 Hz at 57) to the nearest hertz, "0 Hz" outside 0..127.
QString DW6_25088_Frq(int index);
// The percussion decay time of an 8-bit value: 0.01 s and 0.02 s for 0 and
// 1, then 0.02 s a step from 2 (0.02 s) to 255 (5.08 s).
QString DW6_01_510s(int value);

// A menu of the organ value texts of a format for every value from first to
// last at the screen point (x, y): the chosen value, or 999 when the menu is
// closed without a choice.
int PopMenuDW6Par(int format, int first, int last, int x, int y);

} // namespace DW6_Module
