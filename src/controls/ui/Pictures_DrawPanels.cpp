// Textures and panel backgrounds of the picture set.
#include "controls/ui/Pictures_Draw.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <vector>

namespace PicturesDraw {

QImage Blank(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

namespace {
int clampByte(double v) { return std::clamp(int(std::lround(v)), 0, 255); }
} // namespace

void Bevel(QPainter& p, int width, int height, const QColor& topLeft, const QColor& bottomRight)
{
    p.setPen(topLeft);
    p.drawLine(0, 0, width - 1, 0);
    p.drawLine(0, 0, 0, height - 1);
    p.setPen(bottomRight);
    p.drawLine(0, height - 1, width - 1, height - 1);
    p.drawLine(width - 1, 0, width - 1, height - 1);
}

QPixmap BrushedMetal(int width, int height)
{
    // Dark anodised metal: each row carries long horizontal streaks (noise
    // smoothed along the row) over a slightly different row level, plus a
    // fine grain. Nothing varies systematically from top to bottom, so bands
    // laid 115 pixels apart join without a visible seam.
    QImage image(width, height, QImage::Format_RGB32);
    Noise noise(0x5EEDA1u);
    std::vector<double> streak(width);
    for (int y = 0; y < height; ++y) {
        const double rowLevel = 37.0 + noise.signedNext() * 3.0;
        // Two smoothing lengths: long, soft streaks and shorter scratches.
        double slow = noise.signedNext() * 4.0;
        double fast = 0.0;
        for (int x = 0; x < width; ++x) {
            slow += (noise.signedNext() * 9.0 - slow) * 0.015;
            fast += (noise.signedNext() * 6.0 - fast) * 0.12;
            streak[x] = slow + fast;
        }
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const double v = rowLevel + streak[x] + noise.signedNext() * 1.5;
            // A faint blue cast keeps the metal in the editor's cool palette.
            line[x] = qRgb(clampByte(v - 1), clampByte(v), clampByte(v + 3));
        }
    }
    return QPixmap::fromImage(image);
}

QPixmap GlassMask(int width, int height)
{
    // White is clear, black is solid: a soft highlight band across the top
    // whose lower edge bows down in the middle, fading out smoothly.
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        const double t = double(y) / height;
        for (int x = 0; x < width; ++x) {
            const double u = (double(x) / width - 0.5) * 2.0;
            const double edge = 0.46 - 0.10 * u * u;
            double level;
            if (t < edge)
                level = 150.0 + 70.0 * std::pow(t / edge, 1.6);
            else
                level = 220.0 + 35.0 * std::min(1.0, (t - edge) / 0.08);
            // A touch stronger towards the left, like light from one side.
            level += 12.0 * (u + 1.0) * (t < edge ? 1.0 : 0.0);
            const int g = clampByte(std::min(level, 255.0));
            line[x] = qRgb(g, g, g);
        }
    }
    return QPixmap::fromImage(image);
}

QPixmap ValueLabelBack(int width, int height)
{
    // A recessed strip. It has no vertical edges, because the value-label
    // surface lays two copies side by side and they must join cleanly.
    QImage image(width, height, QImage::Format_RGB32);
    QPainter p(&image);
    QLinearGradient g(0, 0, 0, height);
    g.setColorAt(0.0, QColor(10, 11, 12));
    g.setColorAt(0.5, QColor(20, 22, 25));
    g.setColorAt(1.0, QColor(27, 29, 33));
    p.fillRect(image.rect(), g);
    p.setPen(QColor(4, 4, 5));
    p.drawLine(0, 0, width - 1, 0);
    p.setPen(QColor(58, 61, 66));
    p.drawLine(0, height - 1, width - 1, height - 1);
    p.end();
    return QPixmap::fromImage(image);
}

namespace {
// Deep blue-black LCD glass: darker at the bottom, a faint sheen along the top.
void paintLcd(QPainter& p, const QRect& area)
{
    QLinearGradient g(area.topLeft(), area.bottomLeft());
    g.setColorAt(0.0, QColor(30, 38, 48));
    g.setColorAt(0.45, QColor(16, 21, 28));
    g.setColorAt(1.0, QColor(8, 10, 14));
    p.fillRect(area, g);
    QLinearGradient sheen(area.topLeft(), QPointF(area.left(), area.top() + area.height() * 0.45));
    sheen.setColorAt(0.0, QColor(255, 255, 255, 26));
    sheen.setColorAt(1.0, QColor(255, 255, 255, 0));
    p.fillRect(QRect(area.left(), area.top(), area.width(), area.height() / 2), sheen);
    // A very faint pixel grid, as on a real dot-matrix glass.
    p.setPen(QColor(255, 255, 255, 6));
    for (int x = area.left() + 2; x < area.right(); x += 3)
        p.drawLine(x, area.top(), x, area.bottom());
}
} // namespace

QPixmap LcdGlass(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    QPainter p(&image);
    paintLcd(p, image.rect());
    p.end();
    return QPixmap::fromImage(image);
}

QPixmap LcdZone(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    QPainter p(&image);
    paintLcd(p, image.rect());
    p.setPen(QColor(4, 5, 7));
    p.drawRect(0, 0, width - 1, height - 1);
    p.setPen(QColor(46, 54, 64));
    p.drawLine(1, height - 2, width - 2, height - 2);
    p.end();
    return QPixmap::fromImage(image);
}

QPixmap LcdFrame(int width, int height)
{
    // A bezel around the display. The picture area (the top 73 rows inside
    // the rim) stays clear so the category picture shows; only a soft inner
    // shadow and a faint glass reflection lie over it. The rows below hold a
    // dark sill.
    const int pictureRows = 73;
    QImage image = Blank(width, height);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);

    // The sill under the picture.
    QLinearGradient sill(0, pictureRows, 0, height);
    sill.setColorAt(0.0, QColor(22, 24, 28));
    sill.setColorAt(1.0, QColor(10, 11, 13));
    p.fillRect(QRect(0, pictureRows, width, height - pictureRows), sill);
    p.setPen(QColor(60, 64, 70));
    p.drawLine(QPointF(2, pictureRows + 0.5), QPointF(width - 2, pictureRows + 0.5));

    // Inner shadow along the picture's edges.
    for (int i = 0; i < 6; ++i) {
        p.setPen(QPen(QColor(0, 0, 0, 90 - i * 15), 1));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(2.5 + i, 2.5 + i, width - 5.0 - 2 * i, pictureRows - 3.0 - i));
    }
    // Glass reflection across the top left.
    QPainterPath glare;
    glare.moveTo(3, 3);
    glare.lineTo(width * 0.62, 3);
    glare.lineTo(width * 0.38, pictureRows * 0.45);
    glare.lineTo(3, pictureRows * 0.45);
    glare.closeSubpath();
    QLinearGradient glareFill(0, 3, 0, pictureRows * 0.45);
    glareFill.setColorAt(0.0, QColor(255, 255, 255, 22));
    glareFill.setColorAt(1.0, QColor(255, 255, 255, 0));
    p.fillPath(glare, glareFill);

    // The rim: a dark outer line, a lighter bevel and a dark inner line.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setBrush(Qt::NoBrush);
    p.setPen(QColor(6, 6, 8));
    p.drawRect(0, 0, width - 1, height - 1);
    p.setPen(QColor(88, 92, 100));
    p.drawLine(1, 1, width - 2, 1);
    p.drawLine(1, 1, 1, height - 2);
    p.setPen(QColor(40, 42, 47));
    p.drawLine(width - 2, 1, width - 2, height - 2);
    p.drawLine(1, height - 2, width - 2, height - 2);
    p.end();
    // Round off the outer corners.
    for (const QPoint c : {QPoint(0, 0), QPoint(width - 1, 0), QPoint(0, height - 1), QPoint(width - 1, height - 1)})
        image.setPixel(c, qRgba(0, 0, 0, 0));
    return QPixmap::fromImage(image);
}

} // namespace PicturesDraw
