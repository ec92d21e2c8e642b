#pragma once

#include <QColor>
#include <QPainter>

namespace DrawingHelpers {

// The groove between the upper and lower rows of a panel, across its width:
// a black line at top, a dark band 4 pixels high under it, then a grey line.
inline void DrawRowGroove(QPainter& g, int top, int width)
{
    g.setPen(QColor::fromRgb(0x000000));
    g.drawLine(0, top, width, top);
    g.fillRect(0, top + 1, width, 4, QColor::fromRgb(0x141618));
    g.setPen(QColor::fromRgb(0x575C63));
    g.drawLine(0, top + 5, width, top + 5);
}

} // namespace DrawingHelpers
