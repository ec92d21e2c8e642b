#pragma once

#include <QString>

#include <optional>

// The FX preset chooser's part that needs no window: its three views and
// what a chosen preset does. Every selection is applied at once and stays:
// the chooser has no cancel.
namespace FXSelectPstID {

// The preset numbers the chooser works with.
constexpr int LastPreset = 2560;

// One view of the preset list.
struct View {
    QString heading;
    // Only the presets the object store holds (else every number).
    bool storedOnly = false;
    // By name (else by number).
    bool byName = false;
    // The view button's caption afterwards, and the view it then shows.
    QString nextCaption;
    int nextMode = 0;
};

// View 0 "Found:" (the stored presets by number), 1 or 99 "Sorted A...Z:"
// (the same by name), 2 "All Preset FX:" (every number); nothing for any
// other view.
std::optional<View> ViewFor(int view);

// Applies FX preset id to box `box` of chain slot `slot`: the edited chain
// has changes, and the keyboard is told to load the preset into the box
// (whether a preset is stored under id or not). Returns the label text, the
// preset's algorithm (empty for a number without a stored preset); nothing,
// and nothing done, for a negative id (a click in an empty list).
std::optional<QString> SelectObject(int slot, int box, int id);

} // namespace FXSelectPstID
