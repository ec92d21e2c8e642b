/*
 * Draws the label into surface_, which the paint event copies to the widget. A new caption and a
 * paint event both run PaintMe and then raise PaintMore, so what the owner adds lands on the
 * finished face. The caption's left edge is worked out on the first show and at each setCaption,
 * not on a resize.
 */
#include "controls/ui/LabelClass.h"

#include "controls/ui/DrawingHelpers.h"
#include "controls/ui/Pictures.h"

#include <QPainter>

namespace {
// The caption's left edge when centred: the width less an estimate of the
// text's width at so many pixels a byte, truncated, then halved toward zero.
int centredLeft(int width, const QString& text, double pixelsPerByte)
{
    // Bytes are counted, so letters outside ASCII weigh more than one. Width 100 with 10 bytes at
    // 5.5 leaves 45 and a left edge of 22; text estimated wider than the label can start left of
    // it.
    const int estimate = static_cast<int>(width - pixelsPerByte * text.toUtf8().size());
    return estimate / 2;
}
} // namespace

LabelClass::LabelClass(QWidget* parent) : CanvasControl(PressAndRelease, parent) {}

void LabelClass::setCaption(const QString& text)
{
    mCaption = text;
    CapLeft = Centered ? centredLeft(width(), text, 5.5) : 4;
    PaintMe();
    emit PaintMore();
}

void LabelClass::Event_Open()
{
    // The wider estimate puts 10 bytes in a width of 100 at x 12, where setCaption gives 22.
    CapLeft = Centered ? centredLeft(width(), mCaption, 7.5) : 4;
}

bool LabelClass::Event_MouseDown(int, int) { return true; }

void LabelClass::Event_MouseUp(int x, int y)
{
    if (x >= 0 && x <= width() && y >= 0 && y <= height())
        emit Click();
}

void LabelClass::Event_Paint()
{
    PaintMe();
    emit PaintMore();
}

void LabelClass::PaintMe()
{
    if (!isVisible())
        return;
    const int w = width();
    const int h = height();
    if (surface_.size() != size()) {
        surface_ = QImage(size(), QImage::Format_ARGB32_Premultiplied);
        surface_.fill(Qt::transparent);
    }
    QPainter g(&surface_);
    if (ClearBack) {
        // Source mode replaces the old pixels; painting transparent over them in the normal mode
        // would leave the previous text standing.
        g.setCompositionMode(QPainter::CompositionMode_Source);
        g.fillRect(0, 0, w, h, Qt::transparent);
        g.setCompositionMode(QPainter::CompositionMode_SourceOver);
    } else if (HasBackGround) {
        DrawLCD(g);
    } else if (HasBorder) {
        DrawBorder(g);
    } else {
        g.fillRect(0, 0, w, h, BackColor);
    }
    g.setFont(DrawingHelpers::PixelFont(FontSize, Bold));
    g.setPen(TextColor);
    g.drawText(QPoint(CapLeft, FontSize + 1), mCaption);
    g.end();
    // Asking for an update from within the paint event would repaint without end.
    if (!inPaint_)
        update();
}

void LabelClass::DrawLCD(QPainter& g)
{
    g.drawPixmap(QRect(0, 0, width(), height()), Pictures::LCD_pic(), QRect(0, 0, 160, 38));
}

void LabelClass::DrawBorder(QPainter& g)
{
    const int w = width();
    const int h = height();
    g.fillRect(1, 0, w - 2, h, BackColor);
    // The corner pixels are left as they were, cutting the box's corners.
    g.setPen(QColor(0, 0, 0));
    g.drawLine(0, 1, 0, h - 2);
    g.drawLine(w - 1, 1, w - 1, h - 2);
    g.drawLine(1, 0, w - 2, 0);
    g.drawLine(1, h - 1, w - 2, h - 1);
}

void LabelClass::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Later shows skip this, so they keep the place setCaption gave the text.
    if (!opened_) {
        opened_ = true;
        Event_Open();
    }
}

void LabelClass::paintEvent(QPaintEvent*)
{
    inPaint_ = true;
    Event_Paint();
    inPaint_ = false;
    QPainter p(this);
    p.drawImage(0, 0, surface_);
}

