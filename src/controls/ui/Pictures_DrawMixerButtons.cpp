// The mixer's channel program button face, its edit corner and the category
// caption plate. The faces are opaque: the buttons compose their texts on
// them in a buffer of the face's size.
#include "controls/ui/Pictures_Draw.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace PicturesDraw {

QPixmap ChannelProgramFace(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32);
    QPainter p(&image);
    // A dark blue-grey plate, lighter at the top, so the pale name lines and
    // the number stand out, in a raised bevel; the pressed look draws its
    // sunken frame over these same edges.
    BevelledFace(p, width, height,
                 {{0.0, QColor(64, 72, 84)}, {0.45, QColor(40, 46, 56)}, {1.0, QColor(24, 27, 33)}},
                 QColor(104, 114, 128), QColor(10, 11, 14));
    // A faint rule under the program number.
    p.setPen(QColor(76, 86, 100, 160));
    p.drawLine(4, 15, width - 18, 15);
    p.end();
    return QPixmap::fromImage(image);
}

QPixmap EditCornerFace(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32);
    QPainter p(&image);
    BevelledFace(p, width, height, {{0.0, QColor(232, 168, 40)}, {1.0, QColor(170, 104, 14)}},
                 QColor(250, 212, 130), QColor(90, 52, 6));
    // A pencil across the corner: the way in to the program's editor.
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF tip(3.5, height - 3.5);
    const QPointF end(width - 3.5, 3.5);
    p.setPen(QPen(QColor(40, 28, 12), 3.0, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(tip + QPointF(2.0, -2.0), end);
    p.setPen(QPen(QColor(250, 240, 220), 1.0));
    p.drawLine(tip + QPointF(2.5, -2.5), end - QPointF(0.5, -0.5));
    QPainterPath point;
    point.moveTo(tip);
    point.lineTo(tip + QPointF(1.0, -3.5));
    point.lineTo(tip + QPointF(3.5, -1.0));
    point.closeSubpath();
    p.fillPath(point, QColor(40, 28, 12));
    p.end();
    return QPixmap::fromImage(image);
}

QPixmap CategoryPlate(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(QColor(18, 18, 20));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 0, height);
    g.setColorAt(0.0, QColor(58, 60, 66));
    g.setColorAt(1.0, QColor(30, 31, 35));
    p.setPen(QPen(QColor(88, 92, 100), 1.0));
    p.setBrush(g);
    p.drawRoundedRect(QRectF(0.5, 0.5, width - 1.0, height - 1.0), 3.0, 3.0);
    p.end();
    return QPixmap::fromImage(image);
}

} // namespace PicturesDraw
