#pragma once

#include "app/RequestSlot.h"
#include "app/ViewSlot.h"

#include <QString>

#include <functional>

// Opening the multi chooser (SetupSel; open flag
// Declaration_Module::SetupSel_Win; no Edit-menu code of its own) from the
// widget-free code: ShowMe hands the kind to the opener installed at
// start-up, which creates the window when it does not exist yet. While it is
// open the window holds its hooks in Slot.
namespace SetupSelView {

struct Request {
    QString kind;
};
inline RequestSlot<Request> Opener;

inline void ShowMe(const QString& kind) { Opener.open({kind}); }

struct Hooks {
    // The store's multis changed as a whole (a reception, a bank file load,
    // a deletion, a write): the list, which names every number, is drawn
    // again.
    std::function<void()> StoreChanged;
};
inline ViewSlot<Hooks> Slot;

} // namespace SetupSelView
