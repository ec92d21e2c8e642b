// The parameter control's picture: background, caption, bevel, the LED, knob
// and slider painters, the repaint by kind and the focus outline.
#include "controls/ui/ParameterControlDrawing.h"

#include "controls/KnobAngle.h"
#include "controls/QvSVirPRGCont.h"
#include "controls/ui/ControlDrawing.h"
#include "controls/ui/DrawingHelpers.h"
#include "controls/ui/Pictures.h"
#include "controls/ui/Visual_Par_Module.h"

#include <QPainter>

#include <algorithm>

namespace {

constexpr QRgb EditColour = 0x141618;

} // namespace

ParameterControlDrawing& ParameterControlDrawing::instance()
{
    // Built on first use and the same object from then on, so Install can hand its address to
    // QvSVirPRGCont and may run more than once.
    static ParameterControlDrawing painter;
    return painter;
}

void ParameterControlDrawing::Install() { QvSVirPRGCont::Painter = &instance(); }

ParameterControlDrawing::Face* ParameterControlDrawing::face(const QvSVirPRGCont& control)
{
    // Entries are keyed by the control's address. A missing entry and one whose ImageQ is null
    // both come back as nullptr, so the painters need a single test before they open a QPainter.
    auto it = faces_.find(&control);
    if (it == faces_.end() || it->second.ImageQ.isNull())
        return nullptr;
    return &it->second;
}

const ParameterControlDrawing::Face* ParameterControlDrawing::face(const QvSVirPRGCont& control) const
{
    auto it = faces_.find(&control);
    if (it == faces_.end() || it->second.ImageQ.isNull())
        return nullptr;
    return &it->second;
}

const QImage& ParameterControlDrawing::ImageQ(const QvSVirPRGCont& control) const
{
    static const QImage none;
    auto it = faces_.find(&control);
    return it == faces_.end() ? none : it->second.ImageQ;
}

const QImage& ParameterControlDrawing::LabP(const QvSVirPRGCont& control) const
{
    static const QImage none;
    auto it = faces_.find(&control);
    return it == faces_.end() ? none : it->second.LabP;
}

// An entry stays until this call, whatever becomes of the control. It has to go when the control
// does, since a new control at the same address would otherwise find the old pictures.
void ParameterControlDrawing::Forget(const QvSVirPRGCont& control) { faces_.erase(&control); }

// --- Set-up pictures ------------------------------------------------------------

void ParameterControlDrawing::InitBounds(QvSVirPRGCont& control)
{
    Face& f = faces_[&control];
    // Negative sizes become 0, and a QImage with a zero side is null: the entry then exists, but
    // face() reports nothing to draw on.
    f.ImageQ = QImage(std::max(0, control.width), std::max(0, control.Height), QImage::Format_ARGB32_Premultiplied);
    if (f.ImageQ.isNull())
        return;
    f.ImageQ.fill(Qt::transparent);
    QPainter g(&f.ImageQ);
    if (control.BackStyle == 1) {
        g.fillRect(0, 0, control.width, control.Height, QColor::fromRgb(EditColour));
    } else if (control.BackStyle == 2) {
        // The page's texture continues under the control from its own column.
        g.drawPixmap(0, 0, Pictures::BlackBrushedAluminum(), control.Left, 0, control.width, control.Height);
    }
}

void ParameterControlDrawing::DrawBevel(QvSVirPRGCont& control, int w, int h)
{
    Face& f = faces_[&control];
    f.LabP = QImage(std::max(0, w), std::max(0, h), QImage::Format_ARGB32_Premultiplied);
    if (f.LabP.isNull())
        return;
    f.LabP.fill(Qt::transparent);
    QPainter g(&f.LabP);
    const QPixmap& lcd = Pictures::LCD_pic();
    // Below 160 the picture is drawn unscaled and the image edge cuts it off. From 160 up its
    // first 160 columns are stretched over the width (1.25 pixels each at w = 200) and its full
    // height is fitted to h.
    if (w < 160)
        g.drawPixmap(0, 0, lcd);
    else
        g.drawPixmap(QRect(0, 0, w, h), lcd, QRect(0, 0, 160, lcd.height()));
    g.setPen(QColor::fromRgb(0x616161));
    g.drawLine(0, 0, w, 0);
    g.drawLine(0, 0, 0, h);
    g.setPen(QColor::fromRgb(0x000000));
    g.drawLine(0, h - 1, w, h - 1);
    g.drawLine(w - 1, 0, w - 1, h);
}

void ParameterControlDrawing::LabelSurface(QvSVirPRGCont& control, int backValue)
{
    Face& f = faces_[&control];
    f.LabP = QImage(std::max(0, control.ValueLabWidth), 14, QImage::Format_ARGB32_Premultiplied);
    if (f.LabP.isNull())
        return;
    f.LabP.fill(Qt::transparent);
    if (backValue >= 0 && backValue < int(Visual_Par_Module::ContrLabSurf.size())) {
        QPainter g(&f.LabP);
        g.drawPixmap(0, 0, Visual_Par_Module::ContrLabSurf[std::size_t(backValue)]);
    }
}

void ParameterControlDrawing::BlackLabel(QvSVirPRGCont& control)
{
    Face& f = faces_[&control];
    f.LabP = QImage(std::max(0, control.ValueLabWidth), 14, QImage::Format_ARGB32_Premultiplied);
    if (!f.LabP.isNull())
        f.LabP.fill(Qt::black);
}

QSize ParameterControlDrawing::LabelSize(const QvSVirPRGCont& control) const
{
    auto it = faces_.find(&control);
    return it == faces_.end() ? QSize(0, 0) : it->second.LabP.size();
}

void ParameterControlDrawing::SetCaption(QvSVirPRGCont& control)
{
    Face* f = face(control);
    if (!f || !control.HasCaption)
        return;
    int x = 0;
    int y = 0;
    switch (control.CntType) {
    case ControlKind::ValueBox:
    case ControlKind::Led:
    case ControlKind::DragBox:
    case ControlKind::ModulatedEffect:
    case ControlKind::HorizontalSlider:
        // Align 0 puts the caption above the control with its baseline at 8; Align 1 puts it at x
        // = 0 with the baseline at 13. Any other Align draws no caption for these kinds. The knob,
        // vertical slider and drawbar ignore Align here.
        if (control.Align == 0) {
            x = control.CapLeft + (control.CntType == ControlKind::HorizontalSlider ? 5 : 0);
            y = 8;
        } else if (control.Align == 1) {
            y = 13;
        } else {
            return;
        }
        break;
    case ControlKind::Knob:
    case ControlKind::VerticalSlider:
    case ControlKind::Drawbar:
        x = control.CapLeft;
        y = 8;
        break;
    default:
        return;
    }
    QPainter g(&f->ImageQ);
    drawCaption(g, control, *f, QPoint(x, y), control.LayParCaptionColor);
}

ParameterControlDrawing::CaptionRoom ParameterControlDrawing::captionRoom(const QvSVirPRGCont& c, const Face& f)
{
    CaptionRoom room{0, c.width};
    if (c.Align != 1)
        return room;
    // A caption at the left of its row ends where the row's value box, LED or
    // slider begins.
    switch (c.CntType) {
    case ControlKind::ValueBox:
        // LabP may not have been made yet, and then ValueLabWidth stands in for it. With a control
        // width of 100 and a label of 40 the caption has 0 to 60.
        room.right = c.width - (f.LabP.isNull() ? c.ValueLabWidth : f.LabP.width());
        break;
    case ControlKind::Led:
    case ControlKind::DragBox:
        room.right = c.KnLeft;
        break;
    case ControlKind::HorizontalSlider:
        room.right = std::min(c.CapLeft, c.KnLeft);
        break;
    default:
        break;
    }
    // Offsets beyond the control are pulled back into it. std::clamp needs an upper bound not
    // below the lower one; the callers bring a face, whose image was made with a width above 0.
    room.right = std::clamp(room.right, 0, c.width);
    return room;
}

void ParameterControlDrawing::drawCaption(QPainter& g, const QvSVirPRGCont& c, Face& f, QPoint at, QRgb colour)
{
    // Reset first, so an empty caption or one that fits clears the mark left by a longer one.
    f.captionShortened = false;
    if (c.caption.isEmpty())
        return;
    QFont font = DrawingHelpers::PixelFont(CaptionPixels, false);
    QString text = c.caption;
    int advance = QFontMetrics(font).horizontalAdvance(text);
    const CaptionRoom room = captionRoom(c, f);
    // One column at the room's end stays free, so the last letter keeps clear
    // of the control's edge or its value box.
    const int wide = room.right - room.left - 1;
    // With a room of 0 to 60, wide is 59. A caption at x = 10 with an advance of 55 would end at
    // 65 and counts as too long; with an advance of 49 it ends at 59 and is drawn unchanged.
    if (at.x() < room.left || at.x() + advance > room.left + wide) {
        // The caption overruns its room: a smaller size, then an elided end,
        // drawn inside the room; the whole name is the entry's tool tip.
        f.captionShortened = true;
        if (wide <= 0)
            return;
        font = DrawingHelpers::FittedPixelFont(font, text, wide, CaptionPixels, SmallestCaptionPixels);
        const QFontMetrics metrics(font);
        if (metrics.horizontalAdvance(text) > wide)
            text = metrics.elidedText(text, Qt::ElideRight, wide);
        advance = metrics.horizontalAdvance(text);
        // A caption that starts inside its room keeps its start where it can;
        // a centred one that overran both ends is centred in the room.
        const int x = at.x() >= room.left ? std::min(at.x(), room.left + wide - advance)
                                          : room.left + (wide - advance) / 2;
        // With wide 59, a caption at x = 10 that now measures 45 stays at 10, since 59 - 45 = 14;
        // one measuring 55 moves to 4. One that began at -5 and now measures 50 is centred at 4.
        // The lower limit keeps text that is still too wide at the room's left edge.
        at.setX(std::max(room.left, x));
    }
    g.setFont(font);
    g.setPen(QColor::fromRgb(colour));
    g.drawText(at, text);
}

bool ParameterControlDrawing::CaptionShortened(const QvSVirPRGCont& control) const
{
    const Face* f = face(control);
    return f && f->captionShortened;
}

void ParameterControlDrawing::SetParamGlass(QvSVirPRGCont& control, const QImage& page)
{
    Face* f = face(control);
    if (!f)
        return;
    {
        QPainter g(&f->ImageQ);
        // Source mode replaces the pixels, transparency included, instead of blending the page
        // over the old picture. That wipes the caption too, so SetCaption follows, once the block
        // has closed this painter: ImageQ can have only one active. Knob, slider and value text
        // are not redrawn here.
        g.setCompositionMode(QPainter::CompositionMode_Source);
        g.drawImage(0, 0, page, control.Left, control.Top, control.width, control.Height);
    }
    SetCaption(control);
}

// --- Repaint ------------------------------------------------------------------

void ParameterControlDrawing::Repaint(QvSVirPRGCont& control)
{
    switch (control.CntType) {
    case ControlKind::ValueBox:
    case ControlKind::DragBox:
        break;
    case ControlKind::Led:
        // The LED returns at once because it shows no value text; the other painted kinds go on to
        // ValueLab, which adds the text after the control's body.
        PaintLed(control);
        return;
    case ControlKind::HorizontalSlider:
        PaintSlidH(control);
        break;
    case ControlKind::Knob:
        PaintKnob(control);
        break;
    case ControlKind::VerticalSlider:
        PaintSlidV(control);
        break;
    case ControlKind::Drawbar:
        PaintDrawBar(control);
        break;
    default:
        // Switch buttons are drawn by their value and mouse steps only.
        return;
    }
    ValueLab(control, control.ValueLabel);
}

void ParameterControlDrawing::ValueLab(QvSVirPRGCont& control, const QString& text)
{
    // The text is kept even without a picture to draw on, so a Repaint after InitBounds can show
    // it. Repaint passes ValueLabel itself, which makes this a harmless self-assignment.
    control.ValueLabel = text;
    if (Face* f = face(control))
        valueBox(control, *f);
}

void ParameterControlDrawing::PaintValueBox(QvSVirPRGCont& control) { ValueLab(control, control.ValueLabel); }

void ParameterControlDrawing::PaintElement(QvSVirPRGCont& control, int kind)
{
    switch (kind) {
    case ControlKind::Led: PaintLed(control); break;
    case ControlKind::Knob: PaintKnob(control); break;
    case ControlKind::HorizontalSlider: PaintSlidH(control); break;
    case ControlKind::VerticalSlider: PaintSlidV(control); break;
    case ControlKind::Drawbar: PaintDrawBar(control); break;
    case ControlKind::SwitchButton: PicUp(control); break;
    default: break;
    }
}

void ParameterControlDrawing::PaintModulated(QvSVirPRGCont& control)
{
    if (Face* f = face(control)) {
        QPainter g(&f->ImageQ);
        g.drawPixmap(15, 27, Pictures::FXModup());
    }
}

void ParameterControlDrawing::EffectBackground(QvSVirPRGCont& control)
{
    Face& f = faces_[&control];
    // Starts a fresh image and lays the texture whatever BackStyle says, unlike InitBounds;
    // caption, value and control body have to be drawn again afterwards.
    f.ImageQ = QImage(std::max(0, control.width), std::max(0, control.Height), QImage::Format_ARGB32_Premultiplied);
    if (f.ImageQ.isNull())
        return;
    f.ImageQ.fill(Qt::transparent);
    QPainter g(&f.ImageQ);
    g.drawPixmap(0, 0, Pictures::BlackBrushedAluminum(), control.Left, 0, control.width, control.Height);
}

void ParameterControlDrawing::EffectCaption(QvSVirPRGCont& control)
{
    Face* f = face(control);
    if (!f)
        return;
    QPainter g(&f->ImageQ);
    switch (control.CntType) {
    case ControlKind::Knob:
        // The knob's caption row is cleared first: a longer name of the
        // previous effect would otherwise show through.
        g.setCompositionMode(QPainter::CompositionMode_Source);
        // Rows 0 to 14 are restored from the same texture columns EffectBackground uses, so the
        // patch matches. Source mode has to end before the text: antialiased letter edges must
        // blend with the texture, not replace it.
        g.drawPixmap(0, 0, Pictures::BlackBrushedAluminum(), control.Left, 0, control.width, 15);
        g.setCompositionMode(QPainter::CompositionMode_SourceOver);
        break;
    case ControlKind::ValueBox:
    case ControlKind::Led:
    case ControlKind::DragBox:
    case ControlKind::ModulatedEffect:
        break;
    default:
        return;
    }
    drawCaption(g, control, *f, QPoint(control.CapLeft, 8), 0xE1AC48);
}

// --- Mouse and focus steps ---------------------------------------------------------

void ParameterControlDrawing::OnSliderPress(QvSVirPRGCont& control)
{
    switch (control.CntType) {
    case ControlKind::HorizontalSlider: PaintSlidH(control); break;
    case ControlKind::VerticalSlider: PaintSlidV(control); break;
    case ControlKind::Drawbar: PaintDrawBar(control); break;
    default: break;
    }
}

// Press and release share one routine, since the painters read DownB and mValue afresh; the
// control must have changed them before it calls.
void ParameterControlDrawing::OnSliderRelease(QvSVirPRGCont& control) { OnSliderPress(control); }
void ParameterControlDrawing::OnLedReleasedOutside(QvSVirPRGCont& control) { PaintLed(control); }
void ParameterControlDrawing::OnSwitchPress(QvSVirPRGCont& control) { PicDn(control); }
void ParameterControlDrawing::OnSwitchReleasedOutside(QvSVirPRGCont& control) { PicUp(control); }
void ParameterControlDrawing::OnFocusIn(QvSVirPRGCont& control) { InFocus(control); }
void ParameterControlDrawing::OnFocusOut(QvSVirPRGCont& control) { Outfocus(control); }

void ParameterControlDrawing::InFocus(QvSVirPRGCont& control)
{
    // Speaking is the control's own step; only the outline is drawn here.
    Face* f = face(control);
    if (!f)
        return;
    QPainter g(&f->ImageQ);
    DrawingHelpers::DrawFocusRing(g, control.width, control.Height);
}

void ParameterControlDrawing::Outfocus(QvSVirPRGCont& control) { Repaint(control); }

// --- LED, knob and sliders ------------------------------------------------------------

void ParameterControlDrawing::PaintLed(QvSVirPRGCont& control)
{
    Face* f = face(control);
    if (!f)
        return;
    QPainter g(&f->ImageQ);
    // The lit and dark pictures share one outline, but their soft edges would
    // blend into each other: the control's background goes back first.
    const QSize size = Pictures::iLed_Round_White_OFF().size();
    if (control.BackStyle == 1) {
        g.fillRect(QRect(QPoint(control.KnLeft, control.KnTop), size), QColor::fromRgb(EditColour));
    } else if (control.BackStyle == 2) {
        g.setCompositionMode(QPainter::CompositionMode_Source);
        // The texture offset repeats the one in InitBounds: with Left 120 and KnLeft 10 the patch
        // is read from column 130, the one first laid there.
        g.drawPixmap(control.KnLeft, control.KnTop, Pictures::BlackBrushedAluminum(), control.Left + control.KnLeft,
                     control.KnTop, size.width(), size.height());
        g.setCompositionMode(QPainter::CompositionMode_SourceOver);
    }
    // Lit means any value but Min, not any value above zero: with Min 1, a value of 1 is dark and
    // 2 is lit.
    ControlDrawing::DrawLed(g, control.KnLeft, control.KnTop, control.mValue != control.Min);
}

int ParameterControlDrawing::KnobFrame(int value, int min, int max) { return KnobAngle::Frame(value, min, max); }

void ParameterControlDrawing::PaintKnob(QvSVirPRGCont& control)
{
    // Range, KnobIndex and KnLeft are written before the picture is looked for, so they are
    // current even when nothing is drawn. KnLeft centres a 46-pixel frame: a width of 60 gives 7.
    control.Range = float(control.Max - control.Min);
    control.KnobIndex = KnobFrame(control.mValue, control.Min, control.Max);
    control.KnLeft = (control.width - 46) / 2;
    Face* f = face(control);
    if (!f)
        return;
    const int x = control.KnLeft;
    QPainter g(&f->ImageQ);
    g.drawPixmap(x, 14, Pictures::Knob_RT9_Stamp());
    if (control.BackStyle == 2) {
        g.setCompositionMode(QPainter::CompositionMode_Source);
        g.drawPixmap(x, 14, Pictures::BlackBrushedAluminum(), control.Left + x, 14, 50, 54);
        g.setCompositionMode(QPainter::CompositionMode_SourceOver);
    } else {
        // Every BackStyle other than 2 gets the solid colour here, 0 included. The patch covers 50
        // by 54 pixels from row 14 and removes the previous frame before shadow and knob go on.
        g.fillRect(x, 14, 50, 54, QColor::fromRgb(EditColour));
    }
    g.drawPixmap(x + 4, 22, Pictures::Knob_Kavex_x432pxShadow());
    if (control.KnobType < 2)
        ControlDrawing::DrawKnobFrame(g, x, 14, Pictures::Knob_RT9_46_Filmstrip(), control.KnobIndex, 42);
    else if (control.KnobType == 2)
        ControlDrawing::DrawKnobFrame(g, x, 14, Pictures::Knob_RT9_46_Filmstrip_pan(), control.KnobIndex, 42);
}

void ParameterControlDrawing::PaintSlidV(QvSVirPRGCont& control)
{
    Face* f = face(control);
    if (!f || control.SliderZone <= 0)
        return;
    const QImage body = ControlDrawing::VerticalSliderBody(
        control.SliderZone, QColor::fromRgb(control.SliderColor), 1 + control.DownB,
        ControlDrawing::ThumbStartV(control.mValue, control.Min, control.Max, control.Range, control.DownB));
    {
        QPainter g(&f->ImageQ);
        // Source mode swaps the whole strip for the new body, so the thumb's old position needs no
        // wiping.
        g.setCompositionMode(QPainter::CompositionMode_Source);
        g.drawImage(control.KnLeft, control.KnTop, body);
    }
    // The block above has closed its painter by now, so ImageQ is free for another one.
    if (control.SliderType == 0)
        Indic_SliderQelV(control);
    else
        Indic_SliderTrvV(control);
}

void ParameterControlDrawing::PaintSlidH(QvSVirPRGCont& control)
{
    Face* f = face(control);
    if (!f || control.SliderZone <= 0)
        return;
    // The thumb travels along x here, so its computed start is passed first and 1 + DownB, the
    // offset across the strip, second; PaintSlidV passes them the other way round. No indicator
    // follows.
    const QImage body = ControlDrawing::HorizontalSliderBody(
        control.SliderZone, QColor::fromRgb(control.SliderColor),
        ControlDrawing::ThumbStartH(control.mValue, control.Min, control.Max, control.Range, control.DownB),
        1 + control.DownB);
    QPainter g(&f->ImageQ);
    g.setCompositionMode(QPainter::CompositionMode_Source);
    g.drawImage(control.KnLeft, control.KnTop, body);
}
