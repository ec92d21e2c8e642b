#pragma once

#include "main/Menu_Module_Items.h"

#include <QList>
#include <QString>

#include <functional>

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

// A plain menu of values first to last, ascending, each under its text;
// values whose text is empty are not offered. Gives the chosen value, or
// NothingChosen when the menu is closed (or first is above last, which
// leaves the menu empty).
QList<Menu_Module::MenuItem> ValueListItems(int first, int last, const std::function<QString(int)>& text);
int PopValueList(int first, int last, const std::function<QString(int)>& text, int x, int y);

// The value menu of a layer parameter, or of any parameter whose values a
// layer parameter describes: by the id, the control-source list (global only
// for 14, and for 91, 103, 113, 115, 117 and 119 while the current channel's
// program has its Globals on), the function operations, the other layers
// (301 alternative input, 281 effects of another layer), the LFO shapes, or
// the layer value texts of first to last for the given layer.
int PopMenuLayerPar(int layer, int id, int first, int last, int x, int y);

// "NONE" (127), then "Layer n" for every layer of the current channel's
// program except the given one, tagged with the layer index.
QList<Menu_Module::MenuItem> OtherLayerItems(int layer);
int PopMenuAltInp(int layer, int x, int y);
int PopMenuUseFX(int layer, int x, int y);

// The LFO shapes that have a name, both LFOs alike.
int PopMenuLFOShape(int layer, int x, int y);

} // namespace Layer_Module
