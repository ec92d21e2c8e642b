// Small kit controls for the template kit's tests.
#pragma once

#include "template_kit/KitControl.h"

#include <algorithm>
#include <vector>

namespace kit_fixture {

// Builds bindings and controls in one call, with PCount set from the rows given and position and
// size left at their defaults.
inline KitBinding Row(int id, int layer, int low, int high, int active = 1) { return {id, layer, low, high, active}; }

inline KitControl Control(const QByteArray& caption, int min, int max, int type, std::vector<KitBinding> bindings = {})
{
    KitControl control;
    control.Caption = caption;
    control.Min = min;
    control.Max = max;
    control.CntType = type;
    control.PCount = int(bindings.size());
    // Copies without a bounds check, so bindings must not outnumber the control's rows.
    std::copy(bindings.begin(), bindings.end(), control.rows.begin());
    return control;
}

} // namespace kit_fixture
