/*
 * Draws the row into one off-screen image, surface_, and copies that image to the widget.
 * paintEvent rebuilds the whole picture through Event_Paint only when stale_ is set: background
 * first, then Repaint for each position, then the separator lines. Repaint picks the painters by
 * CntType, and they can also run alone to refresh one position between paint events. Those that
 * draw open their own QPainter on canvas() and finish with touched(), which asks for the widget
 * update.
 */
#include "controls/ui/ParControlRow.h"

#include "app/Declaration_Module_Objects.h"
#include "controls/ui/ControlDrawing.h"
#include "controls/ui/DrawingHelpers.h"
#include "controls/ui/Pictures.h"
#include "controls/ui/Visual_Par_Module.h"
#include "model/NQ4Class.h"

#include <QPaintEvent>
#include <QPainter>

namespace {

constexpr int KnobSize = 46;
constexpr int StripWidth = 54;
constexpr int StripHeight = 12;
constexpr int StripTop = 13;

using DrawingHelpers::ByteLength;

void vLine(QPainter& g, int x, int height, const QColor& colour) { g.fillRect(x, 0, 1, height, colour); }

} // namespace

QImage& ParControlRow::canvas()
{
    drawAtOrigin(surface_, nullptr);
    return surface_;
}

void ParControlRow::touched()
{
    // The painters called by Event_Paint end up here while paintEvent is still running; an
    // update() then would only queue another paint event for a picture that is about to be copied
    // anyway.
    if (!inPaint_)
        update();
}

void ParControlRow::paintEvent(QPaintEvent* /*event*/)
{
    if (stale_) {
        stale_ = false;
        inPaint_ = true;
        Event_Paint();
        inPaint_ = false;
    }
    QPainter p(this);
    p.drawImage(0, 0, surface_);
}

void ParControlRow::resizeEvent(QResizeEvent* event)
{
    stale_ = true;
    CanvasControl::resizeEvent(event);
}

void ParControlRow::showEvent(QShowEvent* event)
{
    stale_ = true;
    CanvasControl::showEvent(event);
}

void ParControlRow::Event_Paint()
{
    drawAtOrigin(surface_, &Pictures::BlackBrushedAluminum());
    for (int i = 0; i <= NumbOfControls && IsPosition(i); ++i)
        Repaint(i);
    {
        // Opened only after the Repaint loop and closed by the block, since a QImage takes one
        // active QPainter at a time and the painters of each position open their own.
        QPainter g(&canvas());
        const int h = height();
        for (int i = 0; i <= NumbOfControls; ++i) {
            // The lines fall just left of a column's origin. With Cwspace 59, column 1 gets grey
            // at x = 55, black at 56 and the edge colour at 57; for column 0 they would land at
            // negative x, outside the image.
            vLine(g, column(i) - 3, h, QColor::fromRgb(0x000000));
            vLine(g, column(i) - 4, h, QColor::fromRgb(0x646464));
        }
        const QColor edge = QColor::fromRgb(0x5B5B5B);
        for (int i = 1; i <= NumbOfControls + 1; ++i)
            vLine(g, column(i) - 2, h, edge);
        vLine(g, 0, h, edge);
        if (HasBottom)
            g.fillRect(0, h - 1, width() + 1, 1, edge);
        if (HadTop)
            g.fillRect(0, 0, width() + 1, 1, edge);
    }
    touched();
}

void ParControlRow::Repaint(int i)
{
    if (!IsPosition(i))
        return;
    SetCaption(i, Caption);
    const QString& text = ValueLabel[at(i)];
    switch (CntType) {
    case ValueBox:
    case DragBox: ValueLab(i, text); break;
    case Led: PaintLed(i); break;
    case HorizontalSlider:
        // For this style only the caption reaches the picture: PaintSlidH is empty and ValueLab
        // just stores the text.
        PaintSlidH(i);
        ValueLab(i, text);
        break;
    case Knob:
        if (ifAux > 0)
            SetFXCaption(i, FXVal[at(i)]);
        PaintKnob(i);
        ValueLab(i, text);
        break;
    case VerticalSlider:
        PaintSlidV(i);
        ValueLab(i, text);
        break;
    case ChainCaption:
        if (ifAux > 0)
            SetFXCaption(i, FXVal[at(i)]);
        break;
    default: break;
    }
}

void ParControlRow::PaintSlidH(int /*i*/) {}

void ParControlRow::PaintLed(int i)
{
    if (!IsPosition(i))
        return;
    {
        QPainter g(&canvas());
        g.drawPixmap(column(i) + 19, KnTop, Visual_Par_Module::LedRd[mValue[at(i)] > 0 ? 1 : 0]);
    }
    touched();
}

void ParControlRow::PaintKnob(int i)
{
    if (!IsPosition(i))
        return;
    const double value = mValue[at(i)];
    float angle = 0.0f;
    if (dBtAt(i) == 1) {
        angle = float(290.0 - (100.0 - value) * 2.9);
    } else if (Range != 0.0f) {
        const float step = float(290.0 / double(Range));
        // The distance from the top of the range is turned into degrees. With Min -1 and Range
        // 128, value 63 lies 64 below the top: 290 - 64 * 2.265625 = 145, and 145 / 5.3 truncates
        // to frame 27.
        angle = float(290.0 - (double(Range) - (value - double(Min))) * double(step));
    } // else one value only: shown at the start of the travel
    KnobIndex = int(double(angle) / 5.3);
    if (KnobIndex < 0)
        KnobIndex = 0;
    // The full travel gives 290 / 5.3 = 54.7, so frame 54; values past the range stay on that
    // frame, and those below it on frame 0.
    if (KnobIndex > 53)
        KnobIndex = 54;
    if (KnobType > 2)
        return;
    const QPixmap& strip = KnobType == 2 ? Pictures::Knob_RT9_46_Filmstrip_pan() : Pictures::Knob_RT9_46_Filmstrip();
    {
        QPainter g(&canvas());
        ControlDrawing::DrawKnobFrame(g, column(i) + KnLeft, ifAux + 14, strip, KnobIndex, KnobSize);
    }
    touched();
}

void ParControlRow::PaintSlidV(int i)
{
    if (!IsPosition(i) || SliderZone <= 0)
        return;
    const int v = mValue[at(i)];
    const int thumbY = ControlDrawing::ThumbStartV(v, Min, Max, Range, DownB);
    const QImage body = ControlDrawing::VerticalSliderBody(SliderZone, SliderColor, 1 + DownB, thumbY);
    {
        QPainter g(&canvas());
        g.drawImage(column(i) + KnLeft, KnTop, body);
        ControlDrawing::DrawSliderTicks(g, column(i) + KnLeft + 19, KnTop, SliderZone);
    }
    touched();
}

void ParControlRow::ValueLab(int i, const QString& text)
{
    if (!IsPosition(i))
        return;
    ValueLabel[at(i)] = text;
    // Centres the text by an estimate of 6 pixels per unit of ByteLength, not by font metrics.
    // With ValueLabWidth 50, a length of 3 gives (50 - 18) / 2 = 16; a length of 10 gives -5, left
    // of the field.
    const int c = int((double(ValueLabWidth) - 6.0 * ByteLength(text)) / 2.0);
    const int left = column(i);
    const QFont valueFont = DrawingHelpers::PixelFont(LayParCntFontSize, false);
    QPainter g(&canvas());
    switch (CntType) {
    case ValueBox: {
        int l = 0;
        int top = 0;
        if (Align == 0) {
            l = left;
            top = 14;
        } else if (Align == 1) {
            l = left + CWidth - LabP.width();
        } else {
            return;
        }
        g.drawImage(l, top, LabP);
        g.setFont(DrawingHelpers::PixelFont(11, false));
        g.setPen(LayParLabColor);
        g.drawText(QPoint(l + 5, top + 13), text);
        break;
    }
    case Knob: {
        // The old text is wiped with the row's own background.
        const int bx = int(left + (double(CWidth) - LabP.width()) / 2.0);
        const int top = ifAux + 60;
        g.drawPixmap(QRect(bx, top, LabP.width(), LabP.height()), Pictures::BlackBrushedAluminum(),
                     QRect(bx, top, LabP.width(), LabP.height()));
        g.setFont(valueFont);
        g.setPen(LayParCntColor);
        g.drawText(QPoint(left + Offset + c, ifAux + 72), text);
        break;
    }
    case VerticalSlider: {
        const int bx = int(left + (double(CWidth) - LabP.width()) / 2.0);
        g.drawImage(bx, height() - 15, LabP);
        g.setFont(valueFont);
        g.setPen(LayParCntColor);
        g.drawText(QPoint(left + Offset + c, height() - 4), text);
        break;
    }
    case DragBox:
        g.drawImage(left + KnLeft, KnTop + 2, LabP);
        g.setFont(valueFont);
        g.setPen(LayParCntColor);
        g.drawText(QPoint(left + KnLeft + c, KnTop + 13), text);
        break;
    default:
        return; // only stored
    }
    g.end();
    touched();
}

void ParControlRow::SetCaption(int i, const QString& text)
{
    // One caption serves all positions, so it is stored even when i is out of range and nothing
    // gets drawn.
    Caption = text;
    if (!IsPosition(i))
        return;
    QPoint at;
    if (CntType == Led) {
        if (Align == 0)
            at = QPoint(column(i) + CapLeft, 8);
        else if (Align == 1)
            at = QPoint(column(i) + CapLeft, KnTop + 5);
        else
            return;
    } else {
        at = QPoint(column(i) + CapLeft, 11);
    }
    {
        QPainter g(&canvas());
        g.setFont(DrawingHelpers::PixelFont(11, false));
        g.setPen(LayParCaptionColor);
        g.drawText(at, text);
    }
    touched();
}

void ParControlRow::SetFXCaption(int i, int chain)
{
    if (!IsPosition(i))
        return;
    FXVal[at(i)] = chain;
    // A number that names no chain of the store shows no strip.
    const NQ4Class* store = Declaration_Module::NQ4OBJ.get();
    const ObjFXChainClass* object = store ? store->FXXChain.find(chain) : nullptr;
    if (!object)
        return;
    // Composed in its own image so that a long chain name is cut at 54 pixels. At a pitch of 59
    // the next column's lines start at x = 55, out of the name's reach.
    QImage strip(StripWidth, StripHeight, QImage::Format_ARGB32);
    strip.fill(Qt::transparent);
    {
        QPainter s(&strip);
        s.drawPixmap(0, 0, Pictures::MixChanFX());
        s.setFont(DrawingHelpers::PixelFont(9, false));
        s.setPen(QColor::fromRgb(0x000000));
        s.drawText(QPoint(3, 9), object->DisplayName());
    }
    {
        QPainter g(&canvas());
        g.drawImage(column(i), StripTop, strip);
    }
    touched();
}
