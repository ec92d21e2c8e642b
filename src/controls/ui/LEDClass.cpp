#include "controls/ui/LEDClass.h"

#include <QMouseEvent>
#include <QPainter>

LEDClass::LEDClass(const QString& caption, QWidget* parent) : QWidget(parent), caption_(caption) {}

void LEDClass::SetValue(bool value)
{
    Value = value;
    update();
}

void LEDClass::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit Click();
}

void LEDClass::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const int d = qMin(height() - 4, 10);
    painter.setBrush(Value ? QColor(255, 60, 40) : QColor(70, 20, 16));
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(2, (height() - d) / 2, d, d);
    painter.setPen(QColor(220, 220, 220));
    painter.drawText(rect().adjusted(d + 6, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft, caption_);
}
