#pragma once

#include "app/ViewSlot.h"

#include <functional>

// The channel mixer window (MixerP), open while Declaration_Module::MixerP_Win
// > 0: one strip per channel, 0 to 15, showing the program-common values that
// a mixer shows (output, effects sends and chains, Globals).
namespace MixerPView {
struct Hooks {
    // The control of channel's strip that shows program-common id takes the
    // value; the control itself raises no change.
    std::function<void(int channel, int id, int value)> xMIX_Parameter;
    // Entry index of the strip's send-type store (`dbt`: 4 aux 1, 8 aux 2)
    // takes the value; the strip is not repainted, the next paint shows it.
    std::function<void(int channel, int index, int value)> Set_dbt;
};
inline ViewSlot<Hooks> Slot;
} // namespace MixerPView
