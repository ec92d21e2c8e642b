#pragma once

#include <QColor>
#include <QString>
#include <QFont>
#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <cmath>

// Small drawing helpers shared by the drawn controls.
namespace DrawingHelpers {

// A base colour shifted by k on each component, kept inside 0..255.
inline QColor Shifted(int r, int g, int b, int k)
{
    auto c = [k](int v) { return std::clamp(v + k, 0, 255); };
    return QColor(c(r), c(g), c(b));
}

// A real number turned into an integer by dropping the fraction; a value an
// int cannot hold (a division by a length of 0) counts as 0.
inline int Truncated(double v)
{
    if (!std::isfinite(v) || std::abs(v) > 2.0e9)
        return 0;
    return int(v);
}

// Captions are laid out by their length in bytes.
inline int ByteLength(const QString& text) { return int(text.toUtf8().size()); }

// The drawn controls' text: Arial at a size in pixels, so layouts in pixels
// hold whatever the screen's resolution.
inline QFont PixelFont(int size, bool bold)
{
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(std::max(1, size));
    font.setBold(bold);
    return font;
}

// Text from a baseline point, in the controls' pixel font.
inline void DrawTextAt(QPainter& p, int x, int baseline, const QString& text, int size, bool bold, QRgb colour)
{
    p.setFont(PixelFont(size, bold));
    p.setPen(QColor::fromRgb(colour));
    p.drawText(QPoint(x, baseline), text);
}

// The font at size pixels, made smaller (down to smallest) until text fits
// width: the platform's fonts are wider than the ones fixed layouts were
// drawn for, and a caption cut short at its end loses part of its text.
inline QFont FittedPixelFont(QFont font, const QString& text, int width, int size, int smallest = 8)
{
    font.setPixelSize(std::max(1, size));
    while (font.pixelSize() > smallest && QFontMetrics(font).horizontalAdvance(text) > width)
        font.setPixelSize(font.pixelSize() - 1);
    return font;
}

// A one-pixel frame whose corners are left out: `topLeft` along the top and
// left edges, `bottomRight` along the right edge and row bottomRow. Dark over
// light looks sunken, light over dark raised.
inline void DrawEdgeFrame(QPainter& g, int width, int height, int bottomRow, const QColor& topLeft,
                          const QColor& bottomRight)
{
    g.setPen(topLeft);
    g.drawLine(1, 0, width - 1, 0);
    g.drawLine(0, 1, 0, height - 1);
    g.setPen(bottomRight);
    g.drawLine(1, bottomRow, width - 1, bottomRow);
    g.drawLine(width - 1, 1, width - 1, height);
}

// The sunken frame of a pressed strip: grey top and left edges, a light right
// edge and a light line along row bottomRow.
inline void DrawPressedFrame(QPainter& g, int width, int height, int bottomRow)
{
    DrawEdgeFrame(g, width, height, bottomRow, QColor::fromRgb(0x808080), QColor::fromRgb(0xCCCCCC));
}

// The keyboard-focus ring: a one-pixel cyan outline from the corner, the
// control's width less 1 wide and its height less 1 high.
inline void DrawFocusRing(QPainter& g, int width, int height)
{
    const QColor cyan = QColor::fromRgb(0x00FFFF);
    const int w = width - 1;
    const int h = height - 1;
    g.fillRect(0, 0, w, 1, cyan);
    g.fillRect(0, h - 1, w, 1, cyan);
    g.fillRect(0, 0, 1, h, cyan);
    g.fillRect(w - 1, 0, 1, h, cyan);
}

} // namespace DrawingHelpers
