#include "controls/ui/ZoneVelClass.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {
constexpr int MaxVelocity = 127;
// A press has to move this far before it counts as a drag, so a click never
// nudges an end.
constexpr int DragThreshold = 3;
} // namespace

ZoneVelClass::ZoneVelClass(QWidget* parent) : QWidget(parent) {}

void ZoneVelClass::Set_VelZone(int low, int high)
{
    bottom_ = low;
    top_ = high;
    update();
}

void ZoneVelClass::SetCaption(const QString& caption)
{
    caption_ = caption;
    update();
}

int ZoneVelClass::VelocityAtY(int y) const
{
    const int span = std::max(1, trackBottom() - trackTop());
    const int value = int(std::lround(double(trackBottom() - y) * MaxVelocity / span));
    return std::clamp(value, 0, MaxVelocity);
}

int ZoneVelClass::YOfVelocity(int velocity) const
{
    const int span = trackBottom() - trackTop();
    return trackBottom() - int(std::lround(double(std::clamp(velocity, 0, MaxVelocity)) * span / MaxVelocity));
}

void ZoneVelClass::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), QColor(30, 34, 36));
    p.setPen(QColor(80, 86, 92));
    p.drawRect(rect().adjusted(0, 0, -1, -1));

    QFont font = p.font();
    font.setPixelSize(10);
    p.setFont(font);
    p.setPen(QColor(220, 220, 220));
    p.drawText(QRect(0, 1, width(), 13), Qt::AlignCenter, caption_);

    const QRect track(width() / 2 - 6, trackTop(), 12, trackBottom() - trackTop());
    p.fillRect(track, QColor(18, 20, 22));
    const int yTop = YOfVelocity(std::max(top_, bottom_));
    const int yBottom = YOfVelocity(std::min(top_, bottom_));
    p.fillRect(QRect(track.left(), yTop, track.width(), std::max(1, yBottom - yTop)), QColor(90, 190, 110));

    p.setPen(QColor(120, 230, 140));
    p.drawText(QRect(0, 15, width(), 13), Qt::AlignCenter, QString::number(top_));
    p.drawText(QRect(0, height() - 15, width(), 13), Qt::AlignCenter, QString::number(bottom_));
}

void ZoneVelClass::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    pressed_ = true;
    dragging_ = false;
    pressY_ = event->position().toPoint().y();
    const int v = VelocityAtY(pressY_);
    if (v >= top_)
        dragTop_ = true;
    else if (v <= bottom_)
        dragTop_ = false;
    else
        dragTop_ = (top_ - v) <= (v - bottom_);
}

void ZoneVelClass::mouseMoveEvent(QMouseEvent* event)
{
    if (!pressed_)
        return;
    const int y = event->position().toPoint().y();
    if (!dragging_ && std::abs(y - pressY_) < DragThreshold)
        return;
    dragging_ = true;
    const int v = VelocityAtY(y);
    if (dragTop_) {
        const int value = std::max(v, bottom_);
        if (value != top_) {
            top_ = value;
            update();
            emit ValueChangedT();
        }
    } else {
        const int value = std::min(v, top_);
        if (value != bottom_) {
            bottom_ = value;
            update();
            emit ValueChangedB();
        }
    }
}

void ZoneVelClass::mouseReleaseEvent(QMouseEvent* event)
{
    const bool click = pressed_ && !dragging_ && rect().contains(event->position().toPoint());
    pressed_ = false;
    dragging_ = false;
    if (click)
        emit clicked();
}
