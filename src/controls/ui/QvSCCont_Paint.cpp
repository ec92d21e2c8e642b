// How a QvSCCont builds its picture: background, caption band, the element of
// its kind, the value label, the slider scales, the bevel and the shadow.
#include "controls/ui/QvSCCont.h"

#include "controls/ui/ControlDrawing.h"
#include "controls/ui/DrawingHelpers.h"
#include "controls/ui/Pictures.h"
#include "controls/ui/Visual_Par_Module.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

namespace {

QColor editColour() { return QColor::fromRgb(0x141618); }

// An invalid number yields an empty pixmap, which draws nothing. It is static so that the returned
// reference stays valid.
const QPixmap& labelSurface(int number)
{
    static const QPixmap none;
    if (number < 0 || number >= int(Visual_Par_Module::ContrLabSurf.size()))
        return none;
    return Visual_Par_Module::ContrLabSurf[std::size_t(number)];
}

} // namespace

// Also serves to erase a strip before new text is drawn. Source and target rows are the same, so a
// strip restored later matches the background laid down by InitBounds. Left must be set first.
void QvSCCont::copyBrushedMetal(QPainter& g, int top, int rows) const
{
    // Copied from the control's own column so neighbouring controls continue
    // the host's texture.
    g.drawPixmap(0, top, Pictures::BlackBrushedAluminum(), Left, top, width, rows);
}

// Replaces the picture but not nValue. InitParams has to follow, or SetValue may take the value as
// already painted and leave the new picture without its element.
void QvSCCont::InitBounds(int left, int top, int w, int h, bool visible, int backStyle)
{
    Left = left;
    Top = top;
    width = w;
    Height = h;
    Visible = visible;
    BackStyle = backStyle;
    // A width or height of zero or less gives a null image. The paint methods test for that and
    // return, since a painter cannot open on it.
    ImageQ = QImage(w, h, QImage::Format_ARGB32_Premultiplied);
    if (ImageQ.isNull())
        return;
    // Clears the undefined pixels of the new image; a BackStyle other than 1 or 2 keeps this
    // transparent ground.
    ImageQ.fill(Qt::transparent);
    QPainter g(&ImageQ);
    if (BackStyle == 1)
        g.fillRect(0, 0, w, h, editColour());
    else if (BackStyle == 2)
        copyBrushedMetal(g, 0, h);
}

// Repaints only when the value has changed since the last paint. The reference is to the control's
// own picture, so later painting shows through it.
const QImage& QvSCCont::ImageX()
{
    SetValue(mValue);
    Repaint();
    return ImageQ;
}

// Stores and paints without sending any MIDI. A negative value is stored but not painted. After
// InitParams nValue is -999, so even an unchanged 0 is drawn the first time.
void QvSCCont::SetValue(int value)
{
    mValue = value;
    if (value < 0 || value == nValue)
        return;
    nValue = value;
    switch (CntType) {
    case LED:
        PaintLed();
        break;
    case Knob:
        PaintKnob();
        break;
    case HorizontalSlider:
        PaintSlidH();
        break;
    case VerticalSlider:
        PaintSlidV();
        break;
    case PictureButton:
        PicUp();
        // A picture button returns here and so gets neither a value label nor a caption.
        return;
    default:
        break;
    }
    ValueLab();
    SetCaption(caption);
}

void QvSCCont::SetCaption(const QString& text)
{
    caption = text;
    if (ImageQ.isNull())
        return;
    QPainter g(&ImageQ);
    // The band is cleared first, because text drawn over older text would leave both visible.
    if (BackStyle == 2)
        copyBrushedMetal(g, 0, 12);
    else
        g.fillRect(0, 0, width, 10, editColour());
    const QFont font = DrawingHelpers::PixelFont(11, false);
    g.setFont(font);
    g.setPen(LayParCaptionColor);
    const int textWidth = QFontMetrics(font).horizontalAdvance(caption);
    // A caption wider than the control starts left of 0 and is clipped.
    g.drawText(QPoint(int((width - textWidth) / 2.0), 8), caption);
}

// Draws the label background before the number so that the previous number disappears. Kinds
// without a case here, such as the LED, show no number.
void QvSCCont::ValueLab()
{
    // Must finish before the painter below is opened, as an image takes only one active painter at
    // a time.
    SetCaption(caption);
    if (ImageQ.isNull())
        return;
    const QString text = QString::number(mValue);
    const QFont font = DrawingHelpers::PixelFont(LayParCntFontSize, false);
    const int textWidth = QFontMetrics(font).horizontalAdvance(text);
    const double j = (width - textWidth) / 2.0;
    QPainter g(&ImageQ);
    g.setFont(font);
    g.setPen(LayParCntColor);
    switch (CntType) {
    case Knob:
        if (HasBevel)
            g.drawImage(int((width - LabP.width()) / 2.0), 63, LabP);
        else if (BackStyle == 2)
            copyBrushedMetal(g, 63, 15);
        else
            g.fillRect(0, 63, width, 16, editColour());
        g.drawText(QPoint(int(j), 74), text);
        break;
    case HorizontalSlider:
        g.drawImage(CapLeft, KnTop + 2, LabP);
        g.drawText(QPoint(int(j), KnTop + 13), text);
        break;
    case VerticalSlider:
        if (HasBevel)
            g.drawImage(int((width - LabP.width()) / 2.0), Height - 14, LabP);
        else
            g.drawPixmap(0, Height - 14, labelSurface(BackValue));
        g.drawText(QPoint(int(j + Offset), Height - 3), text);
        break;
    case ValueBox:
        g.drawImage(KnLeft, KnTop + 2, LabP);
        // Centred in the label, not in the control: a label 30 wide at KnLeft 50 with text 18 wide
        // starts at 6 + 50 = 56.
        g.drawText(QPoint(int((ValueLabWidth - textWidth) / 2.0) + KnLeft, KnTop + 13), text);
        break;
    default:
        break;
    }
}

// Spreads the values over an angle of 290 and cuts it into frames of 5.3. Value 0 gives frame 0,
// 64 gives 146.1 / 5.3 and so frame 27, and 127 gives 54.7 and so frame 54. The clamp keeps values
// outside 0 to 127 within the strip.
int QvSCCont::KnobFrame(int value)
{
    const float step = 290.0f / 127.0f;
    const float angle = 290.0f - float(127 - value) * step;
    const int frame = int(angle / 5.3f);
    return std::clamp(frame, 0, 54);
}

void QvSCCont::PaintKnob()
{
    // Set before the picture check, so the frame number is current even when nothing can be drawn.
    KnobIndex = KnobFrame(mValue);
    if (ImageQ.isNull())
        return;
    const QPixmap* strip = nullptr;
    if (KnobType < 2)
        strip = &Pictures::Knob_RT9_46_Filmstrip();
    else if (KnobType == 2)
        strip = &Pictures::Knob_RT9_46_Filmstrip_pan();
    if (!strip)
        return;
    // Drawn over the old face, which is not erased.
    QPainter g(&ImageQ);
    ControlDrawing::DrawKnobFrame(g, KnLeft, 14, *strip, KnobIndex, 46);
}

// Any value but 0 lights the LED, so 1 looks the same as 127.
void QvSCCont::PaintLed()
{
    if (ImageQ.isNull())
        return;
    QPainter g(&ImageQ);
    ControlDrawing::DrawLed(g, KnLeft, KnTop, mValue != 0);
}

void QvSCCont::PaintSlidV()
{
    if (ImageQ.isNull() || SliderZone <= 0)
        return;
    // Half the thumb's height is taken off so that its middle, not its top, marks the value. At
    // SliderZone 168 and value 127 the position is 20, so a thumb 30 high would start at 5.
    const QImage track = ControlDrawing::VerticalSliderBody(
        SliderZone, SliderColor, DownB + 1, int(SliderPosV(mValue)) - Pictures::slidVPX().height() / 2);
    {
        // The inner scope closes this painter before the scale methods open their own on the same
        // image.
        QPainter g(&ImageQ);
        g.drawImage(KnLeft, KnTop, track);
    }
    if (SliderType == 0)
        Indic_SliderQelV();
    else
        Indic_SliderTrvV();
}

void QvSCCont::PaintSlidH()
{
    if (ImageQ.isNull() || SliderZone <= 0)
        return;
    // Here the position along the track comes before the offset across it, the reverse of the
    // vertical call.
    const QImage track = ControlDrawing::HorizontalSliderBody(
        SliderZone, SliderColor, int(SliderPosH(mValue)) - Pictures::slidHPX().width() / 2, DownB + 1);
    QPainter g(&ImageQ);
    g.drawImage(KnLeft, KnTop, track);
}

void QvSCCont::Indic_SliderQelV()
{
    if (ImageQ.isNull())
        return;
    QPainter g(&ImageQ);
    ControlDrawing::DrawDotScale(g, KnLeft, KnTop, SliderZone);
}

// The ladder depends on mValue, so it has to be redrawn with each new value, unlike the dot scale.
void QvSCCont::Indic_SliderTrvV()
{
    if (ImageQ.isNull())
        return;
    QPainter g(&ImageQ);
    ControlDrawing::DrawLedLadder(g, KnLeft, KnTop, mValue);
}

// Replaces LabP with a shaded label of the given size. Rows beyond h are clipped: at the usual
// height of 14 the lower ramp ends at row 13 with grey 23.
void QvSCCont::DrawBevel(int w, int h)
{
    LabP = QImage(w, h, QImage::Format_ARGB32_Premultiplied);
    if (LabP.isNull())
        return;
    LabP.fill(Qt::transparent);
    {
        // The scope closes the painter before the corner pixels are written. They are set directly
        // because painting a transparent colour over them in the default mode would change
        // nothing.
        QPainter g(&LabP);
        // A grey ramp darkest at row 20, lightest at row 10.
        for (int row = 10; row <= 20; ++row) {
            const int grey = 32 - 3 * (row - 10);
            g.fillRect(0, row, w, 1, QColor(grey, grey, grey));
        }
        // Runs second and so decides row 10, which both ramps cover: it ends up as 35, not 32.
        for (int row = 0; row <= 10; ++row) {
            const int grey = 5 + 3 * row;
            g.fillRect(0, row, w, 1, QColor(grey, grey, grey));
        }
        // Dark top and left edges with light bottom and right ones make the label look sunken.
        // They are drawn after the ramps, which would otherwise cover them.
        const QColor dark = QColor::fromRgb(0x463E40);
        g.fillRect(0, 0, w, 1, dark);
        g.fillRect(0, 0, 1, h, dark);
        g.fillRect(1, 1, 1, 1, dark);
        g.fillRect(1, h - 2, 1, 1, dark);
        const QColor light = QColor::fromRgb(0x76676B);
        g.fillRect(0, h - 1, w, 1, light);
        g.fillRect(w - 1, 0, 1, h, light);
        g.fillRect(w - 2, h - 2, 1, 1, light);
    }
    // Transparent corners.
    for (const QPoint& corner : {QPoint(0, 0), QPoint(w - 1, 0), QPoint(w - 1, h - 1), QPoint(0, h - 1)})
        LabP.setPixel(corner, 0);
}

QImage QvSCCont::AddShadow(int w, int h, int grey, int count, int step)
{
    return ControlDrawing::ShadowBand(w, h, grey, count, step);
}
