#pragma once

#include <QColor>
#include <QFont>

#include <algorithm>

// Small drawing helpers shared by the drawn controls.
namespace DrawingHelpers {

// A base colour shifted by k on each component, kept inside 0..255.
inline QColor Shifted(int r, int g, int b, int k)
{
    auto c = [k](int v) { return std::clamp(v + k, 0, 255); };
    return QColor(c(r), c(g), c(b));
}

// The drawn controls' text: Arial at a size in pixels, so layouts in pixels
// hold whatever the screen's resolution.
inline QFont PixelFont(int size, bool bold)
{
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(std::max(1, size));
    font.setBold(bold);
    return font;
}

} // namespace DrawingHelpers
