/*
 * Collects the columns in an image that paintEvent copies to the screen. SetValue adds to the
 * image, while Reset and a resize start a blank one of the widget's size, so a resize drops the
 * columns drawn so far.
 */
#include "controls/ui/PBarClass.h"

#include <QPainter>

PBarClass::PBarClass(QWidget* parent)
    : QWidget(parent)
{
    resize(100, 6);
    clear();
}

PBarClass* PBarClass::Laid(QWidget* parent, const QRect& place, int multip, const QColor& light, const QColor& dark)
{
    auto* bar = new PBarClass(parent);
    bar->setObjectName(QStringLiteral("pbAR"));
    bar->setGeometry(place);
    bar->Multip = multip;
    bar->Forecolor = light;
    bar->BAckColor = dark;
    bar->setFocusPolicy(Qt::NoFocus);
    return bar;
}

PBarClass* PBarClass::UsageBar(QWidget* parent, const QRect& place)
{
    return Laid(parent, place, 3, QColor(226, 179, 16), QColor(183, 145, 13));
}

void PBarClass::SetValue(int value)
{
    if (!isVisible() || value == VAlue)
        return;
    VAlue = value;
    // Wide products are clipped like any column beyond the bar.
    const qint64 x = qint64(VAlue) * Multip;
    // With Multip 3 and a width of 100, value 33 gives x = 99 and shows one pixel of its column;
    // 34 gives 102 and is skipped.
    if (x < -2 || x > surface_.width())
        return;
    QPainter p(&surface_);
    p.fillRect(QRect(int(x), 0, 2, 6), Forecolor);
    p.fillRect(QRect(int(x), 1, 2, 4), BAckColor);
    p.end();
    // Paints at once, so the bar advances even while a long loop keeps the event loop waiting.
    repaint();
}

void PBarClass::Reset()
{
    clear();
    repaint();
}

void PBarClass::clear()
{
    // The window behind shows where no column is drawn.
    surface_ = QImage(size().expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels until it is filled.
    surface_.fill(Qt::transparent);
}

void PBarClass::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.drawImage(0, 0, surface_);
}

void PBarClass::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    clear();
}
