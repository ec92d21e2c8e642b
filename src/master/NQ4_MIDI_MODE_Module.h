#pragma once

#include <QString>

// The value texts of the keyboard's global settings and their value menu.
namespace NQ4_MIDI_MODE_Module {

// The display text of one master value by its label format number (the
// entry's Param). An empty text means the value has none: a control shows no
// value label for it and the value menu leaves it out. A format without a
// text of its own (0, the SysEx ID, among them) shows the value in decimal.
QString Let_MASTER_Label(int format, int value);
// What a global setting's box shows: its label, or, for a value outside the
// setting's words (as a keyboard may hold one the editor has no word for),
// the value in decimal, so that the box never stands empty over a value.
// The tempo, which its page's own display draws, shows nothing.
QString Let_MASTER_Box(int format, int value);

// The value menu of a master entry: the texts of first to last in ascending
// order, the empty ones left out, shown at (x, y) in screen coordinates.
// Gives the chosen value, or 999 when nothing was chosen (also for a menu
// that has no item, as over format 250 or with first above last).
int PopUPMidModes(int format, int first, int last, int x, int y);

} // namespace NQ4_MIDI_MODE_Module
