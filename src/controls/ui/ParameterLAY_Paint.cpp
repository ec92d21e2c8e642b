/*
 * Draws the face of a parameter control (knob, slider, LED, value box or drag box) onto the image
 * surface_, which paintEvent then copies to the widget in one go. Repaint picks the parts by
 * CntType; each part opens a painter on canvas() and ends with touched(). Called outside a paint,
 * these methods draw at once and ask for an update; called by paintEvent they start no new paint,
 * because inPaint_ holds touched() back. Value text, caption and focus ring share the one surface,
 * so the order of drawing decides what lies on top.
 */
#include "controls/ui/ParameterLAY.h"

#include "app/Speech_Module.h"
#include "controls/ui/ControlDrawing.h"
#include "controls/ui/DrawingHelpers.h"
#include "controls/ui/Pictures.h"
#include "controls/ui/Visual_Par_Module.h"

#include <QFocusEvent>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>

namespace {

using DrawingHelpers::ByteLength;

} // namespace

QImage& ParameterLAY::canvas()
{
    drawAtOrigin(surface_, nullptr);
    return surface_;
}

void ParameterLAY::touched()
{
    // The drawing methods also run inside paintEvent. An update() from there would schedule the
    // next paint from within this one, and the control would repaint without end.
    if (!inPaint_)
        update();
}

void ParameterLAY::Event_Paint()
{
    if (isVisible())
        Repaint();
}

void ParameterLAY::paintEvent(QPaintEvent* /*event*/)
{
    inPaint_ = true;
    // A face that Repaint draws whole is drawn afresh, so nothing of a look
    // the control had before (another kind, a wider box, a longer text)
    // stays under it.
    if (variant_.repaintsCaption) {
        canvas().fill(Qt::transparent);
        Event_Paint();
        if (hasFocus())
            drawFocusRing();
    } else {
        // Nothing is cleared in this branch: what was drawn outside the paint, such as a caption
        // or the focus ring, stays wherever the face does not cover it.
        Event_Paint();
    }
    inPaint_ = false;
    QPainter p(this);
    p.drawImage(0, 0, surface_);
}

void ParameterLAY::Repaint()
{
    if (variant_.repaintsCaption)
        SetCaption(caption);
    switch (CntType) {
    case ValueBox:
    case DragBox: ValueLab(ValueLabel); break;
    case Led: PaintLed(); break;
    case HorizontalSlider:
        PaintSlidH();
        // For a slider this only stores the text: ValueLab has no slider case and draws nothing.
        ValueLab(ValueLabel);
        break;
    case Knob:
        PaintKnob();
        ValueLab(ValueLabel);
        break;
    case VerticalSlider:
        PaintSlidV();
        ValueLab(ValueLabel);
        break;
    default: break;
    }
}

void ParameterLAY::PaintLed()
{
    {
        QPainter g(&canvas());
        g.drawPixmap(KnLeft, KnTop, Visual_Par_Module::LedRd[mValue > 0 ? 1 : 0]);
    }
    touched();
}

void ParameterLAY::PaintKnob()
{
    if (Range == 0.0f) {
        // Max equals Min: one value, shown at the start of the travel.
        KnobIndex = 0;
    } else {
        // The angle runs from 0 at Min to 290 at Max. With Min 0, Range 127 and value 64, step is
        // about 2.283, the angle about 146.1 and the index 27. At Max, 290 / 5.3 is 54.7, so the
        // index is 54, the last of the strip's 55 frames.
        const float step = float(290.0 / double(Range));
        const float angle = float(290.0 - (double(Range) - (double(mValue) - double(Min))) * double(step));
        KnobIndex = int(double(angle) / 5.3);
        if (KnobIndex < 0)
            KnobIndex = 0;
        if (KnobIndex > 53)
            KnobIndex = 54;
    }
    // KnobIndex is already up to date at this point, although nothing is drawn for these types.
    if (KnobType > 2)
        return;
    const QPixmap& strip = KnobType == 2 ? Pictures::Knob_RT9_46_Filmstrip_pan() : Pictures::Knob_RT9_46_Filmstrip();
    {
        QPainter g(&canvas());
        ControlDrawing::DrawKnobFrame(g, KnLeft, 14, strip, KnobIndex, 46);
    }
    touched();
}

void ParameterLAY::PaintSlidV()
{
    if (SliderZone <= 0)
        return;
    const int thumbY = ControlDrawing::ThumbStartV(mValue, Min, Max, Range, DownB);
    // The argument order differs from HorizontalSliderBody: here 1 + DownB comes before the thumb
    // position, there it comes after.
    const QImage body = ControlDrawing::VerticalSliderBody(SliderZone, SliderColor, 1 + DownB, thumbY);
    {
        QPainter g(&canvas());
        g.drawImage(KnLeft, KnTop, body);
        ControlDrawing::DrawSliderTicks(g, KnLeft + 19, KnTop, SliderZone);
    }
    touched();
}

void ParameterLAY::PaintSlidH()
{
    if (SliderZone <= 0)
        return;
    const int thumbX = ControlDrawing::ThumbStartH(mValue, Min, Max, Range, DownB);
    const QImage body = ControlDrawing::HorizontalSliderBody(SliderZone, SliderColor, thumbX, 1 + DownB);
    {
        QPainter g(&canvas());
        g.drawImage(KnLeft, KnTop, body);
    }
    touched();
}

void ParameterLAY::ValueLab(const QString& text)
{
    ValueLabel = text;
    const int b = ByteLength(text);
    switch (CntType) {
    case Knob:
        // A knob without a bevel passes no picture and still gets its text, while a bevel whose
        // LabP is empty drops the text as well. Centring reckons 6 pixels per byte: three bytes in
        // a ValueLabWidth of 40 start at (40 - 18) / 2 = 11, before Offset is added.
        drawLabel(HasBevel ? &LabP : nullptr, QPoint((width() - LabP.width()) / 2, 63),
                  DrawingHelpers::PixelFont(LayParCntFontSize, false), LayParCntColor,
                  QPoint((ValueLabWidth - 6 * b) / 2 + Offset, 74), text);
        return;
    case DragBox:
        drawLabel(&LabP, QPoint(KnLeft, KnTop + 2), DrawingHelpers::PixelFont(LayParCntFontSize, false),
                  LayParCntColor, QPoint((ValueLabWidth - 6 * b) / 2 + KnLeft, KnTop + 13), text);
        return;
    case ValueBox: {
        int e = 0;
        int top = 0;
        // In a control 120 wide with a LabP of 40, Align 0 and 2 put the box at 40 and Align 1
        // puts it at 80. Another Align leaves the text stored but undrawn.
        if (Align == 0) {
            e = (width() - LabP.width()) / 2;
            top = variant_.labelTop;
        } else if (Align == 1) {
            e = width() - LabP.width();
        } else if (Align == 2) {
            e = (width() - LabP.width()) / 2;
        } else {
            return;
        }
        drawLabel(&LabP, QPoint(e, top), DrawingHelpers::PixelFont(11, Align == 2),
                  Align == 2 ? QColor::fromRgb(0xFFFF00) : LayParLabColor, QPoint(e + 5, top + 13), text);
        return;
    }
    default:
        return;
    }
}

void ParameterLAY::drawLabel(const QImage* picture, QPoint at, const QFont& font, const QColor& colour,
                             QPoint baseline, const QString& text)
{
    // Without its picture a box has nothing to show the text on.
    if (picture && picture->isNull())
        return;
    {
        QPainter g(&canvas());
        if (picture)
            g.drawImage(at, *picture);
        g.setFont(font);
        g.setPen(colour);
        g.drawText(baseline, text);
    }
    touched();
}

void ParameterLAY::SetCaption(const QString& text)
{
    // Stored before any return, so InFocus can speak a caption that is not drawn, such as a
    // knob's.
    caption = text;
    if (variant_.captionOnRequest && !HasCaption)
        return;
    if (CntType != ValueBox && CntType != Led)
        return;
    if (Align == 0)
        drawCaptionAt(QPoint(CapLeft, 8), text);
    else if (Align == 1)
        drawCaptionAt(QPoint(0, 13), text);
}

void ParameterLAY::drawCaptionAt(QPoint at, const QString& text)
{
    {
        QPainter g(&canvas());
        g.setFont(DrawingHelpers::PixelFont(11, false));
        g.setPen(LayParCaptionColor);
        g.drawText(at, text);
    }
    touched();
}

void ParameterLAY::InFocus()
{
    if (Speech_Module::SpeechON) {
        if (CntType == Led)
            Speech_Module::Talk(toolTip() + (mValue == 0 ? QStringLiteral(" OFF") : QStringLiteral(" ON")));
        else
            Speech_Module::Talk(caption + QLatin1Char(' ') + ValueLabel);
    }
    drawFocusRing();
    touched();
}

void ParameterLAY::drawFocusRing()
{
    // Asks for no update itself: InFocus does so afterwards, and paintEvent is about to copy the
    // surface anyway.
    QPainter g(&canvas());
    DrawingHelpers::DrawFocusRing(g, width(), height());
}

void ParameterLAY::Outfocus()
{
    // The ring lies on the surface: start afresh and let the paint event
    // redraw the face from what the control holds.
    surface_.fill(Qt::transparent);
    update();
}

void ParameterLAY::focusInEvent(QFocusEvent* event)
{
    CanvasControl::focusInEvent(event);
    InFocus();
}

void ParameterLAY::focusOutEvent(QFocusEvent* event)
{
    CanvasControl::focusOutEvent(event);
    Outfocus();
}

void ParameterLAY::DrawBevel(int w, int h)
{
    // Only replaces the box picture. ValueLab takes both the box and its width from LabP, so a new
    // bevel shows at the next ValueLab call.
    LabP = Visual_Par_Module::DrawBevelGlobal(w, h).toImage().convertToFormat(QImage::Format_ARGB32);
}
