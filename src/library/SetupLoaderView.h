#pragma once

#include "app/ViewSlot.h"

#include <functional>

// What the widget-free code reaches of the multi arrangement window
// (SetupLoader, "Multi Loader"; open flag SetupLoader_ON; no Edit-menu code
// of its own): its panel "SetPrgC", which shows SetProgCont's arrangement.
namespace SetupLoaderView {

inline bool SetupLoader_ON = false;

struct Hooks {
    // The arrangement changed: the name display, the zone strips, the
    // dependency list and the "Options" button show it afresh.
    std::function<void()> ShowArrangement;
};
inline ViewSlot<Hooks> Slot;

} // namespace SetupLoaderView
