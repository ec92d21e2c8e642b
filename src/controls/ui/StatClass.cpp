/*
 * Composes the caption on a transparent image and copies that to the widget. A new caption is
 * drawn at once if the label is visible, and each paint event erases and composes it again.
 */
#include "controls/ui/StatClass.h"

#include "controls/ui/DrawingHelpers.h"

#include <QPainter>

StatClass::StatClass(QWidget* parent) : QWidget(parent) {}

void StatClass::setCaption(const QString& text)
{
    mCaption = text;
    erase();
    PaintMe();
}

void StatClass::erase()
{
    surface_ = QImage(size(), QImage::Format_ARGB32_Premultiplied);
    surface_.fill(Qt::transparent);
}

void StatClass::Event_Paint() { PaintMe(); }

void StatClass::PaintMe()
{
    if (!isVisible())
        return;
    if (surface_.size() != size())
        erase();
    QPainter g(&surface_);
    g.setFont(DrawingHelpers::PixelFont(FontSize, false));
    g.setPen(TextColor);
    g.drawText(QPoint(4, FontSize + 1), mCaption);
    g.end();
    // Calling update from within a paint would schedule another paint each time, without end.
    if (!inPaint_)
        update();
}

void StatClass::paintEvent(QPaintEvent*)
{
    // The erased canvas shows the window behind it.
    erase();
    inPaint_ = true;
    Event_Paint();
    inPaint_ = false;
    QPainter p(this);
    p.drawImage(0, 0, surface_);
}
