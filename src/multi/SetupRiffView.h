#pragma once

#include "app/ViewSlot.h"

#include <functional>

// The riff page of the multi editor (SetupRiffCon) as the core reaches it:
// its start and stop fields, bar (index 0), beat (1) and fraction (2). The
// page installs these hooks while it exists.
namespace SetupRiffView {

struct Hooks {
    // The riff page is the page the multi editor shows.
    std::function<bool()> SetupRiffON;
    // A start or stop field takes a value; it redraws only a value inside its
    // range that differs from the one it shows.
    std::function<void(int index, int value)> ParSTART_SetValue;
    std::function<void(int index, int value)> ParSTOP_SetValue;
    // A stop field takes a range; it does not redraw.
    std::function<void(int index, int min, int max)> ParSTOP_SetMinMax;
};

inline ViewSlot<Hooks> Slot;

} // namespace SetupRiffView
