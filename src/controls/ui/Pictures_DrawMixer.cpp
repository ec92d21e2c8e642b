// The mixer channel strip's own pictures: its plate and its chain field.
#include "controls/ui/DrawingHelpers.h"
#include "controls/ui/Pictures_Draw.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

namespace PicturesDraw {

namespace {

// The plate's face colour. It is the same in every row of a column, so a
// patch of the plate copied behind a value text or a knob matches the plate
// wherever it is put.
QColor plateColumn(int x, int width)
{
    const double edge = std::min(x, width - 1 - x) / double(width / 2);
    const int g = 38 + int(10.0 * edge);
    return QColor(g, g + 1, g + 4);
}

void label(QPainter& p, int y, int width, const char* text)
{
    const QFont font = DrawingHelpers::PixelFont(8, true);
    p.setFont(font);
    p.setPen(QColor(150, 156, 166));
    const QString caption = QString::fromLatin1(text);
    const int w = QFontMetrics(font).horizontalAdvance(caption);
    p.drawText(QPoint((width - w) / 2, y), caption);
}

void divider(QPainter& p, int y, int width)
{
    p.setPen(QColor(18, 19, 22));
    p.drawLine(3, y, width - 4, y);
    p.setPen(QColor(70, 73, 80));
    p.drawLine(3, y + 1, width - 4, y + 1);
}

} // namespace

QPixmap ChannelPlate(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    for (int x = 0; x < width; ++x) {
        const QRgb c = plateColumn(x, width).rgb();
        for (int y = 0; y < height; ++y)
            image.setPixel(x, y, c);
    }
    QPainter p(&image);
    // Bevelled long edges only: the columns in between stay plain.
    p.setPen(QColor(88, 92, 100));
    p.drawLine(0, 0, 0, height - 1);
    p.setPen(QColor(12, 12, 14));
    p.drawLine(width - 1, 0, width - 1, height - 1);
    p.setPen(QColor(150, 156, 166));
    p.setFont(DrawingHelpers::PixelFont(8, true));
    p.drawText(QPoint(6, 13), QStringLiteral("GLB"));
    label(p, 31, width, "INSERT");
    divider(p, 52, width);
    label(p, 66, width, "AUX 1");
    divider(p, 180, width);
    label(p, 192, width, "AUX 2");
    divider(p, 306, width);
    label(p, 318, width, "PAN");
    divider(p, 384, width);
    label(p, 402, width, "GAIN");
    // Scale marks beside the fader's travel, left of the groove.
    p.setPen(QColor(110, 114, 122));
    for (int i = 0; i <= 10; ++i) {
        const int y = 422 + i * 13;
        p.drawLine(8, y, i % 5 == 0 ? 15 : 12, y);
    }
    p.end();
    return QPixmap::fromImage(image);
}

QPixmap ChainField(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < height; ++y) {
        const int g = 16 + y;
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb(g, g + 3, g + 8));
    }
    QPainter p(&image);
    Bevel(p, width, height, QColor(8, 9, 12), QColor(84, 90, 100));
    p.end();
    return QPixmap::fromImage(image);
}

} // namespace PicturesDraw
