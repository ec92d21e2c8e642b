/*
 * Fills the picture arrays that the drawn controls share, and draws a grey bevel on request. The
 * loaders assign to namespace-level arrays, while DrawBevelGlobal returns a new picture at each
 * call and leaves the arrays alone. Both work with QPixmap, so the application object must exist
 * first.
 */
#include "controls/ui/Visual_Par_Module.h"

#include "controls/ui/Pictures.h"

#include <QPainter>

namespace Visual_Par_Module {

void LoadAllControlSupport()
{
    LoadLEDs();
    LoadValueBack(0);
    LoadValueBack(1);
}

void LoadLEDs()
{
    LedRdm = {Pictures::iLedRm0(), Pictures::iLedRm1(), Pictures::iLedRm2()};
    LedYem = {Pictures::iLedYm0(), Pictures::iLedYm1(), Pictures::iLedYm2()};
    LedRd = {Pictures::iLedR0(), Pictures::iLedR1(), Pictures::IledR2()};
    LedYe = {Pictures::IledY0(), Pictures::IledY1(), Pictures::IledY2()};
    LedGr = {Pictures::iLedG0(), Pictures::iLedG1(), Pictures::iLedG2()};
    LedPi = {Pictures::iLedP0(), Pictures::iLedP1(), Pictures::iLedP2()};
}

void LoadValueBack(int number)
{
    if (number != 0)
        return;
    QPixmap surface(60, 14);
    surface.fill(Qt::black);
    QPainter p(&surface);
    p.drawPixmap(0, 0, Pictures::Backgrd1());
    p.drawPixmap(40, 0, Pictures::Backgrd1());
    p.end();
    ContrLabSurf[0] = surface;
}

QPixmap DrawBevelGlobal(int width, int height)
{
    // A size without area gives a null pixmap, before any painter is opened on an empty image.
    if (width <= 0 || height <= 0)
        return QPixmap();
    QImage bevel(width, height, QImage::Format_ARGB32);
    bevel.fill(Qt::black);
    QPainter p(&bevel);
    auto row = [&](int y, int level) { p.setPen(QColor(level, level, level)); p.drawLine(0, y, width - 1, y); };
    // Darker towards row 20, then lighter from the top down to row 10, which
    // the second pass leaves at 35.
    int level = 35;
    // Row 10 gets 32 and row 20 gets 2. The second pass carries on from 2, so row 0 gets 5 and row
    // 10 is overwritten with 35. Rows below 20 stay black, and rows outside a lower bevel are
    // clipped.
    for (int y = 10; y <= 20; ++y) {
        level -= 3;
        row(y, level);
    }
    for (int y = 0; y <= 10; ++y) {
        level += 3;
        row(y, level);
    }
    const QColor dark(0x46, 0x3E, 0x40);
    const QColor light(0x76, 0x67, 0x6B);
    p.setPen(dark);
    p.drawLine(0, 0, width, 0);
    p.drawLine(0, 0, 0, height);
    p.drawPoint(1, 1);
    p.drawPoint(1, height - 2);
    p.setPen(light);
    p.drawLine(0, height - 1, width, height - 1);
    p.drawLine(width - 1, 0, width - 1, height);
    p.drawPoint(width - 2, height - 2);
    p.end();
    // Painting a transparent colour in the default mode would change nothing, so the corner pixels
    // are replaced directly, once the painter has ended.
    for (const QPoint corner : {QPoint(0, 0), QPoint(width - 1, 0), QPoint(width - 1, height - 1), QPoint(0, height - 1)})
        bevel.setPixel(corner, qRgba(0, 0, 0, 0));
    return QPixmap::fromImage(bevel);
}

} // namespace Visual_Par_Module
