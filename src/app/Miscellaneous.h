#pragma once

class QWidget;

namespace Miscellaneous {

// low when value is below low; else high when value is above high; else value.
// The low bound is tested first.
inline int AssertSize(int value, int low, int high)
{
    if (value < low)
        return low;
    if (value > high)
        return high;
    return value;
}

// Shows the window centred on the main screen's available area, kept on it.
void CenterWithSize(QWidget* window);

} // namespace Miscellaneous
