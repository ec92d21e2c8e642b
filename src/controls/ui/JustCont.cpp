#include "controls/ui/JustCont.h"

#include <QKeyEvent>
#include <QPainter>
#include <QWheelEvent>

JustCont::JustCont(const QString& labelPrefix, QWidget* parent) : QWidget(parent), prefix_(labelPrefix)
{
    setFocusPolicy(Qt::StrongFocus);
}

void JustCont::SetMinMax(int min, int max)
{
    Min = min;
    Max = max;
}

void JustCont::SetValue(int value)
{
    Value = value;
    if (value < Min || value == shown_)
        return;
    shown_ = value;
    label_ = prefix_ + QString::number(value + 1);
    update();
}

void JustCont::stepBy(int step)
{
    const int next = Value + step;
    if (next < Min || next > Max)
        return;
    SetValue(next);
    emit ValueChanged(next);
}

void JustCont::wheelEvent(QWheelEvent* event)
{
    const int delta = event->angleDelta().y();
    if (delta != 0)
        stepBy(delta > 0 ? 1 : -1);
    event->accept();
}

void JustCont::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Right: stepBy(1); break;
    case Qt::Key_Down:
    case Qt::Key_Left: stepBy(-1); break;
    default: QWidget::keyPressEvent(event); return;
    }
    event->accept();
}

void JustCont::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor(30, 32, 36));
    painter.setPen(QColor(220, 220, 220));
    painter.drawText(rect(), Qt::AlignCenter, label_);
}
