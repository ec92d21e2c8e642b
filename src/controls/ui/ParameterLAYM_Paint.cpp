/*
 * Draws the group control into an off-screen image and copies that image to the widget when Qt
 * asks for a paint. A paint event runs Event_Paint and Repaint, which picks the painters by
 * CntType; each opens a QPainter on canvas() and ends with touched(). The painters can also be
 * called directly, and then touched() requests the paint event that brings their result to the
 * screen. DrawBevel has to fill LabP before a label that needs the picture can appear.
 */
#include "controls/ui/ParameterLAYM.h"

#include "controls/ui/ControlDrawing.h"
#include "controls/ui/DrawingHelpers.h"
#include "controls/ui/Pictures.h"
#include "controls/ui/Visual_Par_Module.h"

#include <QPaintEvent>
#include <QPainter>

#include <algorithm>

namespace {

// A horizontal line of one pixel's height from x1 to x2, both ends drawn.
void hLine(QPainter& g, int x1, int x2, int y, const QColor& colour)
{
    g.fillRect(x1, y, x2 - x1 + 1, 1, colour);
}

void vLine(QPainter& g, int x, int y1, int y2, const QColor& colour)
{
    // Both ends count, so y1 = 0 and y2 = h covers h + 1 pixels; the painter clips the extra one.
    g.fillRect(x, y1, 1, y2 - y1 + 1, colour);
}

// Counts UTF-8 bytes, not characters. ValueLab reckons 6 pixels per byte, so each extra byte of a
// non-ASCII character moves centred text 3 pixels left.
int byteLength(const QString& text) { return int(text.toUtf8().size()); }

} // namespace

QImage& ParameterLAYM::canvas()
{
    drawAtOrigin(surface_, nullptr);
    return surface_;
}

void ParameterLAYM::touched()
{
    // Inside paintEvent a new update() would schedule the next paint from within this one, and the
    // control would repaint without end.
    if (!inPaint_)
        update();
}

void ParameterLAYM::Event_Paint()
{
    if (isVisible())
        Repaint();
}

void ParameterLAYM::paintEvent(QPaintEvent* /*event*/)
{
    inPaint_ = true;
    Event_Paint();
    inPaint_ = false;
    QPainter p(this);
    p.drawImage(0, 0, surface_);
}

void ParameterLAYM::Repaint()
{
    switch (CntType) {
    case ValueBox:
    case DragBox: ValueLab(ValueLabel); break;
    case Led: PaintLed(); break;
    case HorizontalSlider:
        PaintSlidH();
        ValueLab(ValueLabel);
        // For both slider kinds ValueLab only stores the text, as its switch has no case for them.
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

void ParameterLAYM::PaintLed()
{
    {
        QPainter g(&canvas());
        // Zero and negative values show picture 0, any positive value picture 1.
        g.drawPixmap(KnLeft, KnTop, Visual_Par_Module::LedRd[mValue > 0 ? 1 : 0]);
    }
    touched();
}

void ParameterLAYM::PaintKnob()
{
    if (Range == 0.0f) {
        // Max equals Min: one value, shown at the start of the travel.
        KnobIndex = 0;
    } else {
        const float step = float(290.0 / double(Range));
        // Works out to (mValue - Min) * step, an angle from 0 to 290. With Min 0, Max 100 and
        // value 50 it is 145, and 145 / 5.3 gives frame 27; Max gives frame 54.
        const float angle = float(290.0 - (double(Range) - (double(mValue) - double(Min))) * double(step));
        KnobIndex = int(double(angle) / 5.3);
        if (KnobIndex < 0)
            KnobIndex = 0;
        if (KnobIndex > 53)
            KnobIndex = 54;
    }
    // KnobIndex is already up to date here, even when no face is drawn.
    if (KnobType > 2)
        return;
    const QPixmap& strip = KnobType == 2 ? Pictures::Knob_RT9_46_Filmstrip_pan() : Pictures::Knob_RT9_46_Filmstrip();
    {
        QPainter g(&canvas());
        ControlDrawing::DrawKnobFrame(g, KnLeft, 14, strip, KnobIndex, 46);
    }
    touched();
}

void ParameterLAYM::PaintSlidV()
{
    if (SliderZone <= 0)
        return;
    // Max sits at the top. With Max 100, Range 2, DownB 0 and value 40 the thumb is at 60 / 2 + 1
    // = 31. A Range of 0 would divide by zero, so the thumb then stays at the top.
    const int thumbY = Range != 0.0f ? int((double(Max) - mValue) / double(Range) + 1 + DownB) : 1 + DownB;
    const QImage body = ControlDrawing::VerticalSliderBody(SliderZone, SliderColor, 1 + DownB, thumbY);
    {
        QPainter g(&canvas());
        g.drawImage(KnLeft, KnTop, body);
        // The scale of ticks right of the body, its middle tick orange.
        const int n = int(double(KnTop) + 20.5 + 3.0);
        const float gap = float(double(SliderZone - 40) / 16.0);
        // Truncates only the finished position, so a fractional gap adds up no error from tick to
        // tick.
        const auto at = [&](int i) { return int(double(n) + double(i) * double(gap)); };
        const QColor grey = QColor::fromRgb(0xE0E0E0);
        for (int i = 1; i <= 14; ++i)
            hLine(g, KnLeft + 19, KnLeft + 22, at(i), grey);
        // Long ticks go over the short ones at 4 and 12; ticks 0 and 15 are drawn only here.
        for (int i : {0, 4, 12, 15})
            hLine(g, KnLeft + 19, KnLeft + 25, at(i), grey);
        hLine(g, KnLeft + 19, KnLeft + 25, at(8), QColor::fromRgb(0xFFA74F));
    }
    touched();
}

void ParameterLAYM::PaintSlidH()
{
    if (SliderZone <= 0)
        return;
    // Counts from Min at the left, the reverse of the vertical slider: Min -64, Range 2, DownB 0
    // and value 0 give 64 / 2 + 1 = 33.
    const int thumbX = Range != 0.0f ? int((double(mValue) - Min) / double(Range) + 1 + DownB) : 1 + DownB;
    const QImage body = ControlDrawing::HorizontalSliderBody(SliderZone, SliderColor, thumbX, 1 + DownB);
    {
        QPainter g(&canvas());
        g.drawImage(KnLeft, KnTop, body);
    }
    touched();
}

void ParameterLAYM::ValueLab(const QString& text)
{
    // Stored before any early return, so a later Repaint can still show the text once LabP exists.
    ValueLabel = text;
    const int b = byteLength(text);
    QFont font;
    QColor colour;
    QPoint picture(0, 0);
    QPoint baseline(0, 0);
    bool withPicture = true;
    switch (CntType) {
    case Knob:
        font = DrawingHelpers::PixelFont(LayParCntFontSize, false);
        colour = LayParCntColor;
        withPicture = HasBevel;
        picture = QPoint((width() - LabP.width()) / 2, 63);
        // Centres the text by estimate: a ValueLabWidth of 46 and "100" start at (46 - 18) / 2 =
        // 14, plus Offset.
        baseline = QPoint((ValueLabWidth - 6 * b) / 2 + Offset, 74);
        break;
    case DragBox:
        font = DrawingHelpers::PixelFont(LayParCntFontSize, false);
        colour = LayParCntColor;
        picture = QPoint(KnLeft, KnTop + 2);
        baseline = QPoint((ValueLabWidth - 6 * b) / 2 + KnLeft, KnTop + 13);
        break;
    case ValueBox: {
        int e = 0;
        if (Align == 0 || Align == 2)
            e = (width() - LabP.width()) / 2;
        else if (Align == 1)
            e = width() - LabP.width();
        else
            return;
        font = DrawingHelpers::PixelFont(11, Align == 2);
        colour = Align == 2 ? QColor::fromRgb(0xFFFF00) : LayParLabColor;
        picture = QPoint(e, 0);
        baseline = QPoint(e + 5, 13);
        break;
    }
    default:
        return;
    }
    // Without its picture the box has nothing to show the text on.
    if (withPicture && LabP.isNull())
        return;
    {
        QPainter g(&canvas());
        if (withPicture)
            g.drawImage(picture, LabP);
        g.setFont(font);
        g.setPen(colour);
        g.drawText(baseline, text);
    }
    touched();
}

void ParameterLAYM::SetCaption(const QString& text)
{
    caption = text;
    if (CntType != ValueBox && CntType != Led)
        return;
    QPoint at;
    // Align 0 puts the caption on a line above the value; Align 1 puts it at the left on the value
    // text's own baseline, 13.
    if (Align == 0)
        at = QPoint(CapLeft, 8);
    else if (Align == 1)
        at = QPoint(0, 13);
    else
        return;
    {
        QPainter g(&canvas());
        g.setFont(DrawingHelpers::PixelFont(11, false));
        g.setPen(LayParCaptionColor);
        g.drawText(at, text);
    }
    touched();
}

void ParameterLAYM::DrawBevel(int w, int h)
{
    LabP = QImage(std::max(0, w), std::max(0, h), QImage::Format_ARGB32);
    if (LabP.isNull())
        return;
    // A new QImage holds undefined pixels, and in a box taller than 21 rows the gradient leaves
    // the lower ones untouched.
    LabP.fill(Qt::transparent);
    QPainter g(&LabP);
    const auto grey = [](int k) { return QColor::fromRgb(k, k, k); };
    // Darkening from row 10 down, then lightening down to row 10, which ends
    // as the lightest row.
    for (int r = 10; r <= 20; ++r)
        hLine(g, 0, w, r, grey(62 - 3 * r));
    // Row 10 becomes 35 here, over the 32 of the first loop. That loop cannot run past row 20,
    // where its grey is 2, without going negative.
    for (int r = 0; r <= 10; ++r)
        hLine(g, 0, w, r, grey(5 + 3 * r));
    const QColor dark = QColor::fromRgb(0x463E40);
    hLine(g, 0, w, 0, dark);
    vLine(g, 0, 0, h, dark);
    g.fillRect(1, 1, 1, 1, dark);
    g.fillRect(1, h - 2, 1, 1, dark);
    const QColor light = QColor::fromRgb(0x76676B);
    hLine(g, 0, w, h - 1, light);
    vLine(g, w - 1, 0, h, light);
    g.fillRect(w - 2, h - 2, 1, 1, light);
    g.end();
    // Transparent corners round the box off.
    const QRgb clear = qRgba(0, 0, 0, 0);
    // setPixel replaces the pixel outright; painting a transparent colour in the painter's default
    // mode would leave the border colour showing.
    LabP.setPixel(0, 0, clear);
    LabP.setPixel(w - 1, 0, clear);
    LabP.setPixel(w - 1, h - 1, clear);
    LabP.setPixel(0, h - 1, clear);
}
