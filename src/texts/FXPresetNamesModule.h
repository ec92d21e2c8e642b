#pragma once

#include <QString>

#include <functional>

// Names of the effect presets.
namespace FXPresetNamesModule {

// Looks a preset's name up in the FX preset bank; installed by the value
// texts of effects. Without it every preset is nameless.
inline std::function<QString(int id)> Lookup;

inline QString FXPresetName(int id) { return Lookup ? Lookup(id) : QString(); }

} // namespace FXPresetNamesModule
