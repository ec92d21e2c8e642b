/*
 * Draws the strip from back to front: shaded columns, then the outline, then the thumb picture on
 * top.
 */
#include "controls/ui/ScrollStrip.h"

#include "controls/ui/Pictures.h"

#include <QPainter>

namespace ScrollStrip {

int ThumbHeight() { return Pictures::SuvTmb().height(); }

void Draw(QPainter& p, int left, int top, int bottom, int thumbLeft, int thumbTop)
{
    p.setRenderHint(QPainter::Antialiasing, false);
    for (int i = 0; i < Width; ++i) {
        p.setPen(QColor(53 - 3 * i, 53 - 3 * i, 62 - 3 * i));
        p.drawLine(left + i, top, left + i, bottom);
    }
    p.setPen(QColor(56, 58, 65));
    p.setBrush(Qt::NoBrush);
    // A one-pixel pen draws the right side at left + 16, so the outline encloses all 17 columns.
    p.drawRoundedRect(QRect(left, top, 16, bottom - top), 1, 1);
    p.drawPixmap(thumbLeft, thumbTop, Pictures::SuvTmb());
}

} // namespace ScrollStrip
