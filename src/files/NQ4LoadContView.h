#pragma once

#include "app/ViewSlot.h"

#include <QList>

#include <functional>

// What the widget-free code reaches of the loaded-file object list panel
// (NQ4LoadCont::Panel, "NQ4PrgC" of the loader window; it has no open flag
// of its own, the loader window's is the one): the panel installs these
// hooks when it is made and removes them when it goes.
namespace NQ4LoadContView {

struct Hooks {
    // The listing changed: the kind pop-up shows ModeP, the object list shows
    // NQ4LoadCont::Listing with nothing selected.
    std::function<void()> ShowListing;
    // The right-hand side shows NQ4LoadCont::RightSide and the arrangement.
    std::function<void()> ShowArrangement;
    // The numbers of the object list's selected rows, top to bottom.
    std::function<QList<int>()> SelectedNumbers;
    // The algorithm write dialog choosing a loaded algorithm's destination
    // (kind 997); returns when it has closed.
    std::function<void(int number)> ShowWriteAlg;
    // The keyboard plays a written multi, or a written program on a channel.
    std::function<void(int multi)> SelectSetup;
    std::function<void(int channel, int program)> SelectProgram;
};
inline ViewSlot<Hooks> Slot;

} // namespace NQ4LoadContView
