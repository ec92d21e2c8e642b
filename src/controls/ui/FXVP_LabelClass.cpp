/*
 * Composes the label in an offscreen picture and then copies it to the host in one draw, so
 * nothing half-painted shows. Initialize fixes the size; each Paint redraws the rest.
 */
#include "controls/ui/FXVP_LabelClass.h"

#include "controls/ui/DrawingHelpers.h"
#include "controls/ui/Pictures.h"

#include <QPainter>

void FXVP_LabelClass::Initialize(int width, int height)
{
    // A zero or negative size still gives a 1 by 1 picture, so PB is not null after this.
    PB = QPixmap(std::max(1, width), std::max(1, height));
    Width = width;
    Height = height;
}

void FXVP_LabelClass::Paint(QPainter& target, const QString& text, int x, int y)
{
    if (PB.isNull())
        return;
    QPainter p(&PB);
    if (!Visible) {
        p.drawPixmap(0, 0, Pictures::BlackBrushedAluminum(), 10, 0, Width, Height);
    } else {
        p.drawPixmap(QRect(0, 0, Width, Height), Pictures::LCD_pic(), QRect(0, 0, 160, 38));
        // A black frame without its corner pixels.
        p.setPen(QColor(0, 0, 0));
        p.drawLine(0, 1, 0, Height - 2);
        p.drawLine(Width - 1, 1, Width - 1, Height - 2);
        p.drawLine(1, 0, Width - 2, 0);
        p.drawLine(1, Height - 1, Width - 2, Height - 1);
        p.setFont(DrawingHelpers::PixelFont(12, false));
        p.setPen(QColor::fromRgb(0xFF8000));
        p.drawText(QPoint(4, 14), text);
    }
    // Painting on PB has to end before PB can serve as the source of the next draw.
    p.end();
    target.drawPixmap(x, y, PB);
}
