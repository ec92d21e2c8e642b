#pragma once

#include <optional>

// Some switches the keyboard holds with the opposite sense (the layer's pedal
// switches, the program's "Legato Play" and "Attack"): 0 goes out as 1 and 1
// as 0; any other stored value has no meaning there and is not sent.
inline std::optional<int> InvertedSwitch(int stored)
{
    if (stored == 0)
        return 1;
    if (stored == 1)
        return 0;
    return std::nullopt;
}
