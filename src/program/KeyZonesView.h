#pragma once

#include <QList>
#include <QSize>

#include <utility>

// The rules of the key-zones window ("KeyZones"): one row per layer of the
// program on the current channel over one keyboard, the rows' ends dragged to
// new keys. The window is a thin view over these.
namespace KeyZonesView {

// Layer parameters of a key zone's ends.
inline constexpr int LowKeyId = 106;
inline constexpr int HighKeyId = 107;

// The window's size and the top of its "OK" button for a number of rows.
struct Layout {
    QSize window;
    int okTop = 0;
};
Layout LayoutFor(int rows);

// The rows the window fills: the key zone (low, high) of every layer row the
// program common page's strip shows. With no page there is nothing to show
// but the strip's first row, which then holds no zone.
QList<std::pair<int, int>> Rows();

// Stores a dragged end of a layer's key zone on the channel and sends it to
// the keyboard when it stands at another key than `shown`, the key the row
// showed before. The end stops inside the range the layer parameter takes
// (0 to 120): the keyboard drops any key above, while the window would show
// it, so a drag held past the top sends nothing more. Returns the key the
// end stands at.
int DragEnd(int channel, int layer, int id, int key, int shown);

} // namespace KeyZonesView
