#pragma once

#include <QString>

// The value texts of the keyboard's global settings and their value menu.
namespace NQ4_MIDI_MODE_Module {

// The label formats of the master table's global settings. The pressure map
// and the MIDI destination, which only the speaking front end's master pages
// show, take the master's own words for their values.
enum Format : int {
    VelocityMap = 204,
    PressureMap = 205,
    BankMode = 211,
    LocalChannel = 212,
    Destination = 213,
    ClockSource = 216,
    Tune = 221,
    Intonation = 222,
    Key = 223,
    FXMode = 225,
    AutoPowerOff = 232,
    PowerOffTime = 233,
    SwitchFunction = 240,
    DW6Rotary = 241,
    MultiChange = 242,
    ShowParameter = 244,
    LCDContrast = 245,
    Tempo = 250,
    OutClock = 280,
    Level = 287,
};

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
