#include "controls/ui/AlgClass.h"

#include "algorithm/AlgControl.h"
#include "algorithm/ui/AlgDiagramPicture.h"

#include <QPainter>

namespace {

// A line from (x1, y1) to (x2, y2), both ends included; only level and
// upright lines are drawn here.
void line(QPainter& p, int x1, int y1, int x2, int y2, QRgb colour)
{
    const QRect r = QRect(QPoint(x1, y1), QPoint(x2, y2)).normalized();
    p.fillRect(r, QColor::fromRgb(colour));
}

} // namespace

AlgClass::AlgClass(QWidget* parent) : CanvasControl(PressAndRelease, parent) {}

void AlgClass::ensureSurface() { drawAtOrigin(surface_, nullptr); }

void AlgClass::drawFrame(QPainter& p) const
{
    const int W = width();
    const int H = height();
    p.fillRect(0, 0, W, H, QColor::fromRgb(0x0B0B0B));
    line(p, 1, H - 1, W - 2, H - 1, 0x303133);
    line(p, W - 1, 0, W - 1, H - 1, 0x303133);
    line(p, 0, H - 2, W - 2, H - 2, 0x414244);
    line(p, W - 2, 0, W - 2, H - 2, 0x414244);
    line(p, 0, H - 3, W - 3, H - 3, 0x383936);
    line(p, W - 3, 0, W - 3, H - 3, 0x383936);
    line(p, 0, 0, W, 0, 0x131415);
    line(p, 0, 0, 0, H - 1, 0x131415);
    line(p, 1, 1, W - 2, 1, 0x000000);
    line(p, 1, 1, 1, H - 2, 0x000000);
    line(p, 2, 2, W - 3, 2, 0x000000);
    line(p, 2, 2, 2, H - 3, 0x000000);
}

void AlgClass::drawDiagram(QPainter& p)
{
    // The picture is not clipped to the frame's inside: in a control
    // narrower than the picture plus its margin it covers the right-hand
    // frame and runs past the edge.
    if (const AlgControl* diagram = Alg_Fun_Module::AlgCnt.get())
        p.drawImage(PictureLeft, PictureTop, AlgDiagramPicture::Render(*diagram));
}

void AlgClass::Repaint()
{
    ensureSurface();
    {
        QPainter p(&surface_);
        drawFrame(p);
        drawDiagram(p);
    }
    update();
}

void AlgClass::DisplayAlg()
{
    const AlgControl* diagram = Alg_Fun_Module::AlgCnt.get();
    if (!diagram)
        return;
    ensureSurface();
    {
        QPainter p(&surface_);
        drawDiagram(p);
    }
    update();
    emit SetEvent(diagram->BOXE[1], diagram->BOXE[2], diagram->BOXE[3]);
}

bool AlgClass::Event_MouseDown(int x, int y)
{
    // The hit test works in the picture's pixels, and the picture is drawn
    // at (4, 3): shifted so, a press answers the box drawn under it.
    if (const AlgControl* diagram = Alg_Fun_Module::AlgCnt.get()) {
        const int box = diagram->GetBox(x - PictureLeft, y - PictureTop);
        if (box >= 0)
            emit ShowMenu(x, box);
    }
    return false;
}

void AlgClass::Event_Paint(QPainter& g)
{
    ensureSurface();
    {
        QPainter p(&surface_);
        drawFrame(p);
        drawDiagram(p);
    }
    g.drawImage(0, 0, surface_);
}

void AlgClass::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    Event_Paint(p);
}
