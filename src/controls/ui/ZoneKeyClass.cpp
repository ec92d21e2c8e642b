#include "controls/ui/ZoneKeyClass.h"

#include <QMouseEvent>
#include <QPainter>

ZoneKeyClass::ZoneKeyClass(QWidget* parent) : QWidget(parent)
{
    setCursor(Qt::PointingHandCursor);
}

QString ZoneKeyClass::NoteName(int key)
{
    static const char* const names[12] = {"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"};
    // Octave numbers follow middle C = C4; floor division keeps negative keys
    // (never sent, but drawn safely) on the right octave.
    const int pitch = ((key % 12) + 12) % 12;
    const int octave = (key - pitch) / 12 - 1;
    return QLatin1String(names[pitch]) + QString::number(octave);
}

void ZoneKeyClass::Set_KeyZone(int low, int high)
{
    keyL_ = low;
    keyR_ = high;
    update();
}

QString ZoneKeyClass::DisplayText() const { return NoteName(keyL_) + QStringLiteral(" - ") + NoteName(keyR_); }

void ZoneKeyClass::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QRect r = rect().adjusted(0, 0, -1, -1);
    p.setPen(QColor(90, 100, 110));
    p.setBrush(pressed_ ? QColor(50, 70, 90) : QColor(30, 38, 44));
    p.drawRect(r);
    QFont font = p.font();
    font.setPixelSize(std::max(9, std::min(12, height() - 4)));
    p.setFont(font);
    p.setPen(QColor(120, 200, 250));
    const QRect inner = r.adjusted(4, 0, -4, 0);
    p.drawText(inner, Qt::AlignVCenter | Qt::AlignLeft, NoteName(keyL_));
    p.drawText(inner, Qt::AlignVCenter | Qt::AlignRight, NoteName(keyR_));
    p.setPen(QColor(160, 170, 180));
    p.drawText(inner, Qt::AlignCenter, QStringLiteral("-"));
}

void ZoneKeyClass::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    pressed_ = true;
    update();
}

void ZoneKeyClass::mouseReleaseEvent(QMouseEvent* event)
{
    if (!pressed_) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    pressed_ = false;
    update();
    if (rect().contains(event->position().toPoint()))
        emit clicked();
}
