#include "controls/ui/Button_Class.h"

#include "controls/ui/DrawingHelpers.h"

#include "app/Speech_Module.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

#include <algorithm>

namespace {

using DrawingHelpers::PixelFont;
using DrawingHelpers::Shifted;

} // namespace

Button_Class::Button_Class(QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent, false);
}

void Button_Class::setCaption(const QString& text)
{
    mCaption = text;
    PicUP();
}

void Button_Class::PicUP()
{
    pressedFace_ = false;
    update();
}

void Button_Class::PicDn()
{
    pressedFace_ = true;
    update();
}

void Button_Class::SetValue(bool value)
{
    mValue = value;
    if (value)
        PicDn();
    else
        PicUP();
}

void Button_Class::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!opened_) {
        opened_ = true;
        emit OpenMe();
    }
}

void Button_Class::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    PicDn();
}

void Button_Class::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    const int x = int(event->position().x());
    const int y = int(event->position().y());
    if (mValue)
        PicDn();
    else
        PicUP();
    // A release one pixel past the right or bottom edge still counts.
    if (x >= 0 && x <= width() && y >= 0 && y <= height())
        emit Click();
}

void Button_Class::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        emit Click();
        return;
    }
    if (Key_Down && Key_Down(event->text())) {
        event->accept();
        return;
    }
    event->ignore();
}

void Button_Class::focusInEvent(QFocusEvent* event)
{
    Speech_Module::Talk(mCaption);
    QWidget::focusInEvent(event);
    update();
}

void Button_Class::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    PicUP();
}

void Button_Class::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const bool down = pressedFace_ || mValue;
    if (Style == 102)
        drawRT9(p, down);
    else if (Style < 100)
        drawNormal(p, down);
    else
        drawRubber(p, down);
    if (hasFocus()) {
        p.setPen(QColor(0, 255, 255));
        p.setBrush(Qt::NoBrush);
        p.drawRect(0, 0, width() - 1, height() - 1);
    }
}

void Button_Class::drawCaption(QPainter& p, int baseline, bool down, bool centred) const
{
    p.setFont(PixelFont(FontSize, Bold && Style < 100));
    p.setPen(TextColor);
    const int textWidth = QFontMetrics(p.font()).horizontalAdvance(mCaption);
    const int left = centred ? (width() - textWidth) / 2 : 6;
    p.drawText(left + (down && Style < 100 ? 1 : 0), baseline, mCaption);
}

void Button_Class::drawNormal(QPainter& p, bool down) const
{
    const int w = width();
    const int h = height();
    if (!down) {
        for (int i = 0; i <= 20 && i < h; ++i) {
            p.setPen(Shifted(RC, GC, BC, 32 - 3 * i));
            p.drawLine(0, i, w, i);
        }
        p.setPen(Shifted(RC, GC, BC, -64));
        p.drawLine(0, h - 2, w - 2, h - 2);
        p.drawLine(w - 2, 1, w - 2, h - 2);
        p.setPen(QColor(39, 39, 39));
        p.drawLine(1, h - 1, w - 2, h - 1);
        p.drawLine(w - 1, 1, w - 1, h - 2);
        p.drawLine(0, 1, 0, h - 2);
        p.setPen(Shifted(RC, GC, BC, 64));
        p.drawLine(1, 1, 1, h - 3);
        p.drawLine(1, 1, w - 3, 1);
        drawCaption(p, FontSize + 2, false, !NotCentered);
    } else {
        p.fillRect(1, 1, w - 2, h - 2, Shifted(RC, GC, BC, 12));
        p.setPen(Shifted(RC, GC, BC, 96));
        p.drawLine(1, h - 1, w - 2, h - 1);
        p.drawLine(w - 1, 1, w - 1, h - 2);
        p.setPen(Shifted(RC, GC, BC, -96));
        p.drawLine(0, 1, 0, h - 2);
        p.drawLine(1, 0, w - 2, 0);
        drawCaption(p, FontSize + 3, true, !NotCentered);
    }
}

// The rubber look: a rounded, softly lit face; 101 is the bluish variant.
void Button_Class::drawRubber(QPainter& p, bool down) const
{
    if (Style == 100 || Style == 101) {
        const QColor top = Style == 101 ? QColor(70, 92, 128) : QColor(88, 90, 97);
        const QColor bottom = Style == 101 ? QColor(28, 40, 62) : QColor(34, 35, 39);
        QLinearGradient g(0, 0, 0, height());
        g.setColorAt(0, down ? bottom : top);
        g.setColorAt(1, down ? top.darker(130) : bottom);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QColor(16, 16, 18));
        p.setBrush(g);
        p.drawRoundedRect(QRectF(0.5, 0.5, width() - 1, height() - 1), 5, 5);
        p.setPen(down ? QColor(20, 20, 24) : top.lighter(130));
        p.drawLine(QPointF(5, 1.5), QPointF(width() - 5, 1.5));
        p.setRenderHint(QPainter::Antialiasing, false);
    }
    drawCaption(p, FontSize + (down ? 5 : 4), down, true);
}

void Button_Class::drawRT9(QPainter& p, bool down)
{
    FontSize = 11;
    QLinearGradient g(0, 0, 0, height());
    g.setColorAt(0, down ? QColor(30, 31, 35) : QColor(72, 74, 80));
    g.setColorAt(1, down ? QColor(58, 60, 66) : QColor(26, 27, 30));
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QColor(10, 10, 12));
    p.setBrush(g);
    p.drawRoundedRect(QRectF(0.5, 0.5, width() - 1, height() - 1), 3, 3);
    p.setRenderHint(QPainter::Antialiasing, false);
    drawCaption(p, down ? 17 : 16, down, true);
}
