#pragma once

#include "main/Menu_Module_Items.h"

#include <QList>

// The menus of control sources, built from one table: a layer's sources and
// an effects chain's modulation sources share most entries and differ where
// the chain's own envelopes, functions and LFOs take a number's place.
namespace ControlSourceMenus {

enum class SourceMenu {
    Layer,   // a layer's or a program's control sources
    Effects, // the sources of an effects chain's modulation rows
};

// The items of a source menu, grouped by kind, each tagged with its source
// number. With global only the per-voice sources (key and note states,
// per-note velocities and pressures, per-voice random values, the layer's own
// envelopes, LFO 1 and functions 1 and 3, and the like) are left out; a
// group keeps its place.
QList<Menu_Module::MenuItem> SourceItems(SourceMenu menu, bool globalOnly);

} // namespace ControlSourceMenus
