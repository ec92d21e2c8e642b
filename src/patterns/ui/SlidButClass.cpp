#include "patterns/ui/SlidButClass.h"

#include "controls/ui/Pictures.h"

#include <QPainter>

#include <algorithm>

SlidButClass::SlidButClass(QWidget* parent) : CanvasControl(PressAndRelease, parent) {}

void SlidButClass::drawArrow(QImage& surface, int step, bool pressed) const
{
    const QPixmap& arrow = Orient != 0 ? (pressed ? Pictures::ArrOrangDnB() : Pictures::ArrOrangDn())
                                       : (pressed ? Pictures::ArrOrangUpB() : Pictures::ArrOrangUp());
    QPainter p(&surface);
    // Both looks cover the same pixels; replacing them whole leaves nothing
    // of the other behind at the arrow's edges.
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.drawPixmap(step * StepSize + 4, 0, arrow);
}

void SlidButClass::PaintMe()
{
    QImage& surface = drawingSurface(surface_, painting_);
    for (int i = 0; i < Cols; ++i)
        drawArrow(surface, i, i == held_);
}

void SlidButClass::PaintStep(int step, bool pressed)
{
    drawArrow(drawingSurface(surface_, painting_), step, pressed);
}

void SlidButClass::ChangeCols(int count)
{
    Cols = std::clamp(count, 0, 48);
    // Sized first, so that the arrows are drawn on a surface that holds them.
    resize(Cols * StepSize, height());
    PaintMe();
}

bool SlidButClass::canvasPress(int x, int, bool)
{
    CurBut = StepSize > 0 ? std::max(0, std::min(x / StepSize, Cols - 1)) : 0;
    held_ = CurBut;
    PaintStep(CurBut, true);
    emit Click(CurBut);
    return true;
}

void SlidButClass::canvasRelease(int, int)
{
    held_ = -1;
    PaintStep(CurBut, false);
    emit MouseUpAct(CurBut);
}

void SlidButClass::paintEvent(QPaintEvent*)
{
    // Drawing from the paint event must not ask for another paint.
    painting_ = true;
    PaintMe();
    painting_ = false;
    QPainter(this).drawImage(0, 0, surface_);
}
