#pragma once

#include "app/ViewSlot.h"

#include <functional>

// The views that follow what the keyboard plays: the key-range and
// velocity-range capture windows (NoteCatch, VeloCatch; open flags
// Declaration_Module::NoteCatch_Win and VeloCatch_Win), the note indicators of
// the program common window, the multi editor's zone page, the main window's
// zone strip and the layer monitor (WhatPlay; Declaration_Module::
// WhatPlay_Win), and the organ window; none has an Edit-menu code of its own
// but the program common, multi, main and organ windows (see their views).
// Each holds its hook in its slot while its window is open (the main window's
// strip for the whole run); the sorter calls only what is installed.
namespace MidiFollowers {

using ValueHook = std::function<void(int)>;

struct Hooks {
    // A played key (the key-range window), a played velocity (the
    // velocity-range window).
    ValueHook Caught;
};

inline ViewSlot<Hooks> NoteCatch;
inline ViewSlot<Hooks> VeloCatch;
// The step-pattern panel inside the arpeggiator preset chooser (ArpSelect;
// open flag Declaration_Module::ArpSelect_win): a played key, which the panel
// takes only while it accepts keys.
inline ViewSlot<Hooks> ArpSelectPattern;
// The same in the shift-pattern chooser (PatShiftEdit; open flag
// Declaration_Module::PatShiftEdit_win).
inline ViewSlot<Hooks> PatShiftEditPattern;

// A view that marks received notes: Mark draws one note of a channel at once
// (each view decides which channels it shows), Clear takes every mark away.
struct NoteIndicator {
    std::function<void(int channel, int note)> Mark;
    std::function<void()> Clear;
};

// The views NQ4_MIDI_Module::Accept_Note chooses between (1, 2, 3), and the
// layer monitor, which takes every note while it is open.
inline ViewSlot<NoteIndicator> ProgramCommonNotes;
inline ViewSlot<NoteIndicator> MultiEditorNotes;
inline ViewSlot<NoteIndicator> ZoneStripNotes;
inline ViewSlot<NoteIndicator> LayerMonitorNotes;

// The organ window (DW6Win) following controllers received on the current
// channel: Par_SetValueK redraws an organ value on its panel, Percus_SetValue
// one of the percussion and key-click switches on their panel. On macOS a
// received drawbar is not drawn from the MIDI handler: SetPending marks it
// and StartTimCC arms the window's one-shot redraw.
struct OrganFollower {
    std::function<void(int id)> Par_SetValueK;
    std::function<void(int id)> Percus_SetValue;
    std::function<void(int id)> SetPending;
    std::function<void()> StartTimCC;
};
inline ViewSlot<OrganFollower> DW6Win;

// Unhooks every view.
void RemoveAll();

} // namespace MidiFollowers
