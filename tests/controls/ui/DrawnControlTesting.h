#pragma once

#include <QImage>
#include <QPixmap>
#include <QRect>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>

#include <ostream>
#include <vector>

// A rectangle in a test's failure message.
inline void PrintTo(const QRect& r, std::ostream* out)
{
    *out << "QRect(" << r.x() << ", " << r.y() << " " << r.width() << " x " << r.height() << ")";
}

// Helpers shared by the drawn controls' tests: reading and comparing pixels,
// showing a parent window so that its controls have drawing surfaces, and
// reading what a control's signals carried.
namespace DrawnControlTesting {

// The colour of a key-range mark.
inline constexpr QRgb Cyan = 0xFF00FFFF;

// One argument of every signal a spy caught, in order.
inline std::vector<int> spyValues(const QSignalSpy& spy, int argument = 0)
{
    std::vector<int> values;
    for (const QList<QVariant>& call : spy)
        values.push_back(call.at(argument).toInt());
    return values;
}

// The smallest rectangle holding every pixel where two pictures of the same
// size differ; empty when they are alike.
inline QRect difference(const QImage& a, const QImage& b)
{
    QRect r;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                r |= QRect(x, y, 1, 1);
    return r;
}

// A picture as an image in a known format, so its pixels compare with a
// surface's.
inline QImage image(const QPixmap& pixmap, QImage::Format format = QImage::Format_ARGB32)
{
    return pixmap.toImage().convertToFormat(format);
}

// Whether every pixel of r has the colour.
inline bool filled(const QImage& img, const QRect& r, QRgb colour)
{
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (img.pixel(x, y) != colour)
                return false;
    return true;
}

// Whether any pixel of r has the colour, alpha aside.
inline bool holds(const QImage& img, const QRect& r, QRgb colour)
{
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if ((img.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF))
                return true;
    return false;
}

// Shows a window (offscreen) and waits until it is exposed; false when it
// never is.
[[nodiscard]] inline bool showExposed(QWidget& window)
{
    window.show();
    return QTest::qWaitForWindowExposed(&window);
}

// What the window system shows of a window once the paints waiting have
// run: the window's backing store, where a window's own rendering (grab)
// would draw every control afresh.
inline QImage onScreen(QWidget& window)
{
    QCoreApplication::processEvents();
    return window.screen()->grabWindow(window.winId()).toImage().convertToFormat(QImage::Format_RGB32);
}

// A 300 x 200 parent window that places controls at (10, 10).
struct ShownParent {
    QWidget parent;
    ShownParent() { parent.resize(300, 200); }
    template <typename T> T* add(int w, int h)
    {
        auto* widget = new T(&parent);
        widget->setGeometry(10, 10, w, h);
        return widget;
    }
    [[nodiscard]] bool show() { return showExposed(parent); }
};

} // namespace DrawnControlTesting
