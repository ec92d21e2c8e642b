/*
 * Paints each face on the surface the base class hands out, background first and caption over it,
 * then tells FaceDrawn which one it was.
 */
#include "controls/ui/LayButtonClass.h"

#include "controls/ui/DrawingHelpers.h"

#include <QPainter>

LayButtonClass::LayButtonClass(QWidget* parent) : LatchingButton(parent) {}

void LayButtonClass::drawCaption(QPainter& g, int left, int baseline)
{
    g.setFont(DrawingHelpers::PixelFont(FontSize, false));
    g.setPen(TextColor);
    g.drawText(QPoint(left, baseline), mCaption);
}

void LayButtonClass::PicUp()
{
    const int w = width();
    QPainter g(&SurfaceToDraw());
    NormalUpFace(g, w, height(), RC, GC, BC, 20);
    // The released face's top edge is lit.
    g.fillRect(1, 0, w - 2, 1, DrawingHelpers::Shifted(RC, GC, BC, 96));
    drawCaption(g, 4, FontSize + FondOffset);
    g.end();
    FaceDrawn(false);
}

void LayButtonClass::PicDn()
{
    QPainter g(&SurfaceToDraw());
    NormalDownFace(g, width(), height(), RC, GC, BC);
    // One pixel right of and below the released caption: FontSize 11 with FondOffset 2 gives
    // baseline 14 instead of 13.
    drawCaption(g, 5, FontSize + FondOffset + 1);
    g.end();
    FaceDrawn(true);
}

