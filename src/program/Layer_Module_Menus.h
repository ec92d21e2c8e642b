#pragma once

#include "main/Menu_Module_Items.h"

#include <QList>

// The value menus of the layer and program parameters: each is built anew as
// data, shown at a screen position and gives back the chosen value, which the
// caller applies; nothing is stored, refreshed or sent here, and no entry
// marks the current value.
namespace Layer_Module {

// What a value menu gives back when it was closed without a choice.
inline constexpr int NothingChosen = 999;

// The control sources (the numbers the keyboard keeps in a source parameter),
// grouped by kind. With global only the per-voice sources (key and note
// states, per-note velocities and pressures, per-voice random values, the
// layer's own envelopes, LFO 1 and functions 1 and 3, and the like) are left
// out; a group keeps its place.
QList<Menu_Module::MenuItem> AltControlItems(bool globalOnly);
int PopMenuAltContol(int x, int y, bool globalOnly);

// The operations by which a function combines its inputs a and b.
QList<Menu_Module::MenuItem> FunControlItems();
int PopMenuFunContol(int x, int y);

} // namespace Layer_Module
