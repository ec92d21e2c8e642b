#pragma once

// What the push button tests share: reading a button's surface, the text a
// face must show, a shown parent, a window that records the keys its buttons
// leave to it, and the layouts the holders give the sibling buttons.

#include "controls/ui/ButtonChanClass.h"
#include "controls/ui/LayButtonClass.h"

#include "DrawnControlTesting.h"

#include <QKeyEvent>
#include <QPainter>

#include <functional>

namespace ButtonTesting {

using DrawnControlTesting::ShownParent;

inline QRgb rgb(int r, int g, int b) { return qRgb(r, g, b); }
inline QRgb rgb(int grey) { return qRgb(grey, grey, grey); }

// The surface's pixel as an opaque colour, or 0 where nothing is drawn.
inline QRgb at(const QImage& surface, int x, int y)
{
    const QRgb p = surface.pixel(x, y);
    return qAlpha(p) == 0 ? 0u : p;
}

// The pixels of exactly one colour: where a caption is drawn solid.
inline QList<QPoint> pixelsOf(const QImage& surface, QRgb colour)
{
    QList<QPoint> found;
    for (int y = 0; y < surface.height(); ++y)
        for (int x = 0; x < surface.width(); ++x)
            if (surface.pixel(x, y) == colour)
                found << QPoint(x, y);
    return found;
}

// The solid pixels of a text drawn on its own at (x, baseline): where the
// same text drawn on a face must show exactly its colour.
inline QList<QPoint> textPixels(QSize size, const QFont& font, int x, int baseline, const QString& text)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::black);
    QPainter g(&image);
    g.setFont(font);
    g.setPen(Qt::white);
    g.drawText(QPoint(x, baseline), text);
    g.end();
    return pixelsOf(image, rgb(255, 255, 255));
}

inline QList<QPoint> shifted(QList<QPoint> points, int dx, int dy)
{
    for (QPoint& p : points)
        p += QPoint(dx, dy);
    return points;
}

// The image region as a standalone picture, for comparing with a face picture.
inline QImage region(const QImage& surface, int x, int y, int w, int h)
{
    return surface.copy(x, y, w, h).convertToFormat(QImage::Format_ARGB32);
}

inline QImage picture(const QPixmap& pixmap, int x, int y, int w, int h)
{
    return pixmap.toImage().convertToFormat(QImage::Format_ARGB32).copy(x, y, w, h);
}

template <typename T> struct Shown {
    ShownParent host;
    T* button;
    Shown(int w, int h, const std::function<void(T&)>& setUp = {})
    {
        button = host.add<T>(w, h);
        if (setUp)
            setUp(*button);
    }
    bool show() { return host.show(); }
};

// A pixel a face must show.
struct FaceCase {
    const char* what;
    int x, y;
    QRgb colour;
};

// A window that records the keys its buttons leave to it.
class KeyWindow : public QWidget {
public:
    QList<int> keys;

protected:
    void keyPressEvent(QKeyEvent* event) override { keys << event->key(); }
};

// The channel selector's layout for one channel button.
inline void channelLayout(ButtonChanClass& b)
{
    b.FontSize = 12;
    b.NotCentered = true;
    b.RC = 21;
    b.GC = 21;
    b.BC = 30;
}

// The copy windows' layout for one list button.
inline void layerLayout(LayButtonClass& b, int fontSize, int fondOffset)
{
    b.FontSize = fontSize;
    b.FondOffset = fondOffset;
    b.RC = 11;
    b.GC = 24;
    b.BC = 38;
    b.TextColor = QColor(255, 255, 255);
    b.NotCentered = true;
}

} // namespace ButtonTesting
