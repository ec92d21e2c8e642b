/*
 * Paints bevelled cell faces straight onto the caller's painter, as shading first and edge lines
 * over it. The order matters, since later lines cover earlier ones, and the painter keeps the last
 * pen set.
 */
#include "controls/ui/GridBevels.h"

#include "controls/ui/DrawingHelpers.h"

#include <QPainter>

namespace GridBevels {

namespace {

QColor shade(const std::array<int, 3>& base, int k) { return DrawingHelpers::Shifted(base[0], base[1], base[2], k); }

void shading(QPainter& g, const std::array<int, 3>& base, int left, int top, int w)
{
    // The number of lines is fixed and does not follow the cell's height; each line is 3 darker
    // than the one above.
    for (int k = 0; k <= 20; ++k) {
        g.setPen(shade(base, 32 - 3 * k));
        g.drawLine(left, top + k, left + w, top + k);
    }
}

} // namespace

void Raised(QPainter& g, const std::array<int, 3>& base, int L, int T, int w, int h, bool darkLeftEdge)
{
    shading(g, base, L, T, w);
    g.setPen(shade(base, -64));
    g.drawLine(L, T + h - 2, L + w - 2, T + h - 2);
    g.drawLine(L + w - 2, T + 1, L + w - 2, T + h - 2);
    g.setPen(QColor(39, 39, 39));
    g.drawLine(L + 1, T + h - 1, L + w - 2, T + h - 1);
    g.drawLine(L + w - 1, T + 1, L + w - 1, T + h - 2);
    // This edge uses the grey 39 pen still set from the outer edges, so it has to come before the
    // next pen change.
    if (darkLeftEdge)
        g.drawLine(L, T + 1, L, T + h - 2);
    g.setPen(shade(base, 64));
    g.drawLine(L + 1, T + 1, L + 1, T + h - 3);
    g.setPen(shade(base, 96));
    g.drawLine(L + 1, T, L + w - 2, T);
}

void Pressed(QPainter& g, const std::array<int, 3>& base, int L, int T, int w, int h)
{
    shading(g, base, L, T, w);
    // The fill leaves a one-pixel ring of shading around it, which the edge lines then cover
    // except at the corners.
    g.fillRect(L + 1, T + 1, w - 2, h - 2, shade(base, 12));
    g.setPen(shade(base, 96));
    g.drawLine(L + 1, T + h - 1, L + w - 2, T + h - 1);
    g.drawLine(L + w - 1, T + 1, L + w - 1, T + h - 2);
    g.setPen(shade(base, -96));
    g.drawLine(L, T + 1, L, T + h - 2);
    g.drawLine(L + 1, T, L + w - 2, T);
}

} // namespace GridBevels
