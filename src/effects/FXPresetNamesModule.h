#pragma once

#include <QString>

// Effect presets by number: their names from the keyboard's object store.
// The drawn faces of a preset button are in controls/ui/FXPresetFaces.h.
namespace FXPresetNamesModule {

// The name of effect preset number (0 to 5120) in the object store: empty
// for a preset whose image is shorter than a name, for a number outside the
// bank and while no store exists.
QString FXPresetName(int number);

} // namespace FXPresetNamesModule
