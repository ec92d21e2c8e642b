#pragma once

#include "app/ViewSlot.h"

#include <QStringList>

#include <functional>

// What the rest of the editor reaches of the data-file loader window
// (NQ4_Loader, "Object Loader"; open flag NQ4_Loader_ON, set from its
// creation, as it works hidden until "Custom" shows it; no Edit-menu code of
// its own).
namespace NQ4_LoaderView {

inline bool NQ4_Loader_ON = false;

struct Hooks {
    // The rows the loader lists for a kind (a transfer type) of the loaded
    // file: what the "i" buttons of "Select Load Mode" drop down.
    std::function<QStringList(int type)> ListedObjects;
};
inline ViewSlot<Hooks> Slot;

// Empty while no loader window is there.
inline QStringList ListedObjects(int type)
{
    const Hooks hooks = Slot.current();
    return hooks.ListedObjects ? hooks.ListedObjects(type) : QStringList();
}

} // namespace NQ4_LoaderView
