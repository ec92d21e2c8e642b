// The push button faces: the rubber look's caps and centre piece, and the
// RT9 look's face whose last 20 columns are its right end.
#include "controls/ui/Pictures_Draw.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace PicturesDraw {

namespace {

struct RubberLook {
    QColor top, bottom, rim, shine;
};

RubberLook rubberLook(bool blue, bool pressed)
{
    if (blue)
        return pressed ? RubberLook{QColor(22, 34, 54), QColor(52, 72, 104), QColor(8, 12, 20), QColor(0, 0, 0, 90)}
                       : RubberLook{QColor(78, 104, 146), QColor(30, 44, 70), QColor(8, 12, 20), QColor(150, 180, 230, 150)};
    return pressed ? RubberLook{QColor(26, 27, 31), QColor(58, 60, 66), QColor(10, 10, 12), QColor(0, 0, 0, 90)}
                   : RubberLook{QColor(92, 94, 101), QColor(36, 37, 41), QColor(10, 10, 12), QColor(160, 164, 172, 150)};
}

// A whole rounded button of the given size; the pieces are cut from it, so
// caps and centre always meet without a seam.
QImage wholeButton(const RubberLook& look, bool pressed, int width, int height, double radius)
{
    QImage image = Blank(width, height);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 0, height);
    g.setColorAt(0.0, look.top);
    g.setColorAt(1.0, look.bottom);
    p.setPen(QPen(look.rim, 1.0));
    p.setBrush(g);
    p.drawRoundedRect(QRectF(0.5, 0.5, width - 1.0, height - 1.0), radius, radius);
    // Raised: a thin light line under the top rim; pressed: a shadow there.
    p.setPen(QPen(look.shine, 1.0));
    const double inset = radius + 1.0;
    p.drawLine(QPointF(inset, 1.5 + (pressed ? 0.5 : 0.0)), QPointF(width - inset, 1.5 + (pressed ? 0.5 : 0.0)));
    p.end();
    return image;
}

} // namespace

QPixmap RubberButton(bool blue, bool pressed, ButtonPiece piece, int width, int height)
{
    // Caps are 20 wide; the whole button is one cap, the centre and the other.
    constexpr int cap = 20;
    const int centre = piece == ButtonPiece::Centre ? width : cap;
    const QImage whole = wholeButton(rubberLook(blue, pressed), pressed, centre + 2 * cap, height, 5.0);
    switch (piece) {
    case ButtonPiece::LeftCap: return QPixmap::fromImage(whole.copy(0, 0, width, height));
    case ButtonPiece::Centre: return QPixmap::fromImage(whole.copy(cap, 0, width, height));
    case ButtonPiece::RightCap: return QPixmap::fromImage(whole.copy(whole.width() - width, 0, width, height));
    }
    return QPixmap();
}

QPixmap RT9Button(bool pressed, int width, int height)
{
    const RubberLook look = pressed
        ? RubberLook{QColor(24, 25, 29), QColor(54, 56, 62), QColor(6, 6, 8), QColor(0, 0, 0, 110)}
        : RubberLook{QColor(74, 76, 83), QColor(28, 29, 33), QColor(6, 6, 8), QColor(150, 154, 162, 140)};
    return QPixmap::fromImage(wholeButton(look, pressed, width, height, 4.0));
}

} // namespace PicturesDraw
