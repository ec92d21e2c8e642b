/*
 * Draws the button into an image of its own size and copies that image to the widget. Press and
 * release switch the pressed look, and a release inside the button emits its command. The setters
 * that repaint and the paint event all go through PaintMe, with painting_ telling it which of the
 * two is asking.
 */
#include "mixer/ui/QvsBut.h"

#include "controls/ui/DrawingHelpers.h"
#include "mixer/MixButtons.h"

#include <QPainter>

namespace {

// A face filled with rounded corners whose arcs are `arc` pixels across.
void fillRounded(QPainter& p, const QRect& r, double arc, const QColor& colour)
{
    // Without a pen the shape is the fill alone. drawRoundedRect takes radii, hence the halves: an
    // arc of 4 gives corners of radius 2.
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawRoundedRect(QRectF(r), arc / 2.0, arc / 2.0);
    p.setBrush(Qt::NoBrush);
}

} // namespace

QvsBut::QvsBut(QWidget* parent) : CanvasControl(PressAndRelease, parent) {}

// Leaves the on colours and the caption offsets as they were; the on colours come from SetValue.
void QvsBut::Initialize(const QString& caption, int command, const QColor& face, const QColor& pressedFace,
                        const QColor& captionColour, const QColor& upFrame, const QColor& downFrame, int style)
{
    Value = false;
    Caption = caption;
    CommandFlag = command;
    Down = false;
    BackColor = face;
    BackColorDn = pressedFace;
    ForeColor = captionColour;
    UpFrame = upFrame;
    DnFrame = downFrame;
    Style = style;
    if (Style == PictureStyle) {
        // A fresh transparent picture replaces any earlier one, so the owner has to draw into
        // BackGround after this call.
        BackGround = QImage(10, 10, QImage::Format_ARGB32);
        BackGround.fill(Qt::transparent);
    }
    SetJustific(36, 12);
}

void QvsBut::SetJustific(int justification, int size)
{
    Justific = justification;
    FontSize = size;
}

void QvsBut::SetValue(bool on, const QColor& face, const QColor& caption)
{
    BackColorOn = face;
    ForeColorOn = caption;
    Value = on;
    PaintMe();
}

void QvsBut::SetCaption(const QString& text)
{
    Caption = text;
    PaintMe();
}

void QvsBut::PaintMe()
{
    const int w = width();
    const int h = height();
    // A new image starts with undefined pixels, and a kept one holds the last drawing; the fill
    // below clears both.
    if (face_.size() != size())
        face_ = QImage(size(), QImage::Format_ARGB32_Premultiplied);
    // What is not drawn shows what lies behind the button.
    face_.fill(Qt::transparent);
    {
        // The inner block ends this painter before paintEvent copies face_.
        QPainter p(&face_);
        p.setFont(DrawingHelpers::PixelFont(9, false));
        // The face is the button's size, so the right edge ends at its last row.
        const auto bevel = [&](const QColor& topLeft, const QColor& bottomRight) {
            DrawingHelpers::DrawEdgeFrame(p, w, h, h - 1, topLeft, bottomRight);
        };
        // The pressed look ignores the on colours and swaps the frame colours, so the bevel
        // appears sunken.
        if (Style == BevelledStyle && Down) {
            fillRounded(p, QRect(0, 0, w, h), 4, BackColorDn);
            bevel(DnFrame, UpFrame);
            // Pressed, the caption moves a pixel right and up.
            p.setPen(ForeColor);
            p.drawText(leftOffset + 1, topOffset + 9, Caption);
        } else if (Style == BevelledStyle) {
            // The face stays a pixel inside the edge and the bevel is drawn last, over a caption
            // that runs that far.
            fillRounded(p, QRect(1, 1, w - 2, h - 2), 1, Value ? BackColorOn : BackColor);
            p.setPen(Value ? ForeColorOn : ForeColor);
            p.drawText(leftOffset, topOffset + 10, Caption);
            bevel(UpFrame, DnFrame);
        } else if (Style == PictureStyle) {
            // The grey face inside the black one leaves a one-pixel border. The 10 x 10 picture
            // starts at 2, so a 14 x 14 button surrounds it evenly; Down changes nothing in this
            // style.
            fillRounded(p, QRect(0, 0, w, h), 2, Qt::black);
            fillRounded(p, QRect(1, 1, w - 2, h - 2), 2, QColor::fromRgb(0xC0C0C0));
            p.drawImage(2, 2, BackGround);
        }
    }
    if (!painting_)
        update();
}

bool QvsBut::canvasPress(int, int, bool)
{
    Down = true;
    PaintMe();
    return true;
}

void QvsBut::canvasRelease(int x, int y)
{
    // The button is drawn released before the signal goes out, so a receiver finds it up. A
    // release outside only restores the look.
    Down = false;
    PaintMe();
    if (MixButtons::ReleasedInside(x, y, width(), height()))
        emit QvsButAct(CommandFlag, x, MixButtons::ReleaseRow(y, height()));
}

void QvsBut::paintEvent(QPaintEvent*)
{
    // Drawing from the paint event must not ask for another paint.
    painting_ = true;
    // Drawing anew each time also shows public fields, such as the offsets, that the owner changed
    // without a repaint.
    PaintMe();
    painting_ = false;
    QPainter(this).drawImage(0, 0, face_);
}
