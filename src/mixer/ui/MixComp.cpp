/*
 * Runs a mixer channel's strip: it keeps the thirteen slot values, draws them on a kept surface
 * and reports what the mouse does. ValueChanged is the way in: it limits a value, stores it and
 * redraws that slot alone. The mouse goes the other way: press picks the slot, drag or release
 * fills CallType and Param, and QvsMixCompAct tells the listener to read them. A dragged value
 * waits in chValue and shows on the strip once ValueChanged is called with it. The paint event
 * redraws the whole strip when asked to, and otherwise copies the surface.
 */
#include "mixer/ui/MixComp.h"

#include "controls/ui/DrawingHelpers.h"
#include "controls/ui/Pictures.h"
#include "mixer/MixStrip.h"

#include <QFontMetrics>
#include <QPainter>

namespace {

using MixStrip::Kind;

Kind kindOf(int slot) { return MixStrip::Table[std::size_t(slot)].kind; }

bool isSlot(int slot) { return slot >= 0 && slot < MixStrip::Slots; }

// The colours of the strip's texts and of a pressed field's sunken frame.
const QColor kValueText(0xEE, 0xEE, 0xEE);
const QColor kPressedLight(0xCC, 0xCC, 0xCC);
// Where every value text takes its background from.
const QRect kValueBack(1, 100, 54, 11);

} // namespace

MixComp::MixComp(QWidget* parent) : CanvasControl(TakesDrags, parent)
{
    // The panel's layout gives every strip this height before its open
    // handler lengthens it to the full one.
    resize(MixStrip::Width, 546);
    Event_Open();
}

void MixComp::Event_Open()
{
    // This array picks the picture a knob is drawn with: 1 for the plain film strip, 2 for the pan
    // one. It is not MixStrip::KnobType, which is a value of CntType.
    KnobType[4] = 1;
    KnobType[8] = 1;
    KnobType[11] = 2;
    KNOBpic = QImage(MixStrip::KnobSize, MixStrip::KnobSize, QImage::Format_ARGB32_Premultiplied);
    ValPic = QImage(kValueBack.size(), QImage::Format_ARGB32_Premultiplied);
    ValFxPic = QImage(Pictures::MixStripFX().size(), QImage::Format_ARGB32_Premultiplied);
    Initialize_TRV();
}

void MixComp::Initialize_TRV()
{
    for (int i = 0; i < MixStrip::Slots; ++i) {
        const MixStrip::Slot& s = MixStrip::Table[std::size_t(i)];
        Par_kIndex[i] = s.id;
        Par_Left[i] = s.left;
        Par_Top[i] = s.top;
        Par_Width[i] = s.width;
        Par_Height[i] = s.height;
        if (s.cntType == 0) {
            Min[i] = s.min;
            Max[i] = s.max;
            continue;
        }
        // Must precede SetMinMax, which chooses between knob and fader by it; the fader also needs
        // Par_Height from above.
        CntType[i] = s.cntType;
        SetMinMax(i, s.min, s.max);
        ParamType[i] = s.paramType;
    }
}

void MixComp::SetMinMax(int slot, int min, int max)
{
    Min[slot] = min;
    Max[slot] = max;
    if (CntType[slot] == MixStrip::KnobType)
        Range[slot] = max - min;
    if (CntType[slot] == MixStrip::FaderType) {
        THUMBSize = MixStrip::ThumbSize;
        SliderZone = Par_Height[slot];
        // MoveSlider divides by this, so it is set first. The thumb then starts at the minimum, at
        // the bottom of its travel.
        SliderRange = MixStrip::SliderRange(min, max, Par_Height[slot]);
        MoveSlider(slot, min);
    }
}

int MixComp::FindControl(int x, int y) const { return MixStrip::FindControl(x, y); }

int MixComp::GetValueK(int slot, int value) const { return MixStrip::KnobFrame(Range[slot], Min[slot], value); }

int MixComp::GetValueV(int slot, int y) const
{
    return MixStrip::FaderValueAt(Max[slot], Par_Top[slot], SliderRange, y);
}

void MixComp::MoveSlider(int slot, int value)
{
    // For the fader, KnobIndex holds the thumb's offset in rows; for a knob it holds the frame
    // number.
    KnobIndex[slot] = MixStrip::ThumbOffset(Max[slot], SliderRange, value);
}

void MixComp::SetCaption(int slot, int value) { Caption[slot] = MixStrip::ValueText(ParamType[slot], value); }

// The drawing methods reach the surface through here. While painting_ is set the whole strip is
// being drawn anyway, so no further repaint is asked for.
QImage& MixComp::strip()
{
    // A new size starts a blank surface: the next paint must draw the whole
    // strip, not only what was drawn on it since.
    if (surface_.size() != size() && !painting_)
        repaintAsked_ = true;
    return drawingSurface(surface_, painting_);
}

void MixComp::ValueCaption(int x, int y, const QString& text)
{
    {
        QPainter v(&ValPic);
        // Source mode replaces the pixels outright, which wipes the text left from the previous
        // call.
        v.setCompositionMode(QPainter::CompositionMode_Source);
        v.drawPixmap(0, 0, Pictures::MixChan(), kValueBack.x(), kValueBack.y(), kValueBack.width(),
                     kValueBack.height());
        v.setCompositionMode(QPainter::CompositionMode_SourceOver);
        const QFont font = DrawingHelpers::PixelFont(10, false);
        v.setFont(font);
        v.setPen(kValueText);
        const int width = QFontMetrics(font).horizontalAdvance(text);
        // Centred in the 54-pixel band: a text 20 wide starts at 17. The baseline is the band's
        // lower edge.
        v.drawText(QPoint((ValPic.width() - width) / 2, 11), text);
    }
    QPainter(&strip()).drawImage(x, y, ValPic);
}

void MixComp::ValueFXCaption(int x, int y, const QString& text)
{
    {
        QPainter f(&ValFxPic);
        f.setCompositionMode(QPainter::CompositionMode_Source);
        f.drawPixmap(0, 0, Pictures::MixStripFX());
        f.setCompositionMode(QPainter::CompositionMode_SourceOver);
        f.setFont(DrawingHelpers::PixelFont(8, false));
        f.setPen(Qt::white);
        f.drawText(QPoint(3, 9), text);
    }
    QPainter(&strip()).drawImage(x, y, ValFxPic);
}

void MixComp::drawSwitch(int slot)
{
    QPainter p(&strip());
    p.setCompositionMode(QPainter::CompositionMode_Source);
    const QPixmap* face = nullptr;
    // Slot 0 is the LED; the others that come here are the two switches, which show the "Pre" face
    // at 0 and the "Post" face otherwise.
    if (slot == 0)
        face = Par_Value[0] == 0 ? &Pictures::IledR0m() : &Pictures::ILedR1m();
    else
        face = Par_Value[slot] == 0 ? &Pictures::Pre_sm_up() : &Pictures::Post_sm_up();
    p.drawPixmap(Par_Left[slot], Par_Top[slot], *face);
}

void MixComp::drawKnobFace(int slot)
{
    {
        QPainter k(&KNOBpic);
        k.setCompositionMode(QPainter::CompositionMode_Source);
        // The piece of the strip's background behind the knob is laid down first, so the face's
        // transparent parts show the plate and not the previous frame.
        k.drawPixmap(0, 0, Pictures::MixChan(), Par_Left[slot], Par_Top[slot], KNOBpic.width(), KNOBpic.height());
        k.setCompositionMode(QPainter::CompositionMode_SourceOver);
        const QPixmap& face =
            KnobType[slot] < 2 ? Pictures::Knob_RT9_46_Filmstrip() : Pictures::Knob_RT9_46_Filmstrip_pan();
        // Frame 27 starts at column 47 * 27 = 1269, and 46 columns are taken; the pitch leaves one
        // column between frames.
        k.drawPixmap(0, 0, face, MixStrip::KnobPitch * KnobIndex[slot], 0, MixStrip::KnobSize, MixStrip::KnobSize);
    }
    QPainter(&strip()).drawImage(Par_Left[slot], Par_Top[slot], KNOBpic);
}

void MixComp::drawFader()
{
    const int s = MixStrip::FaderSlot;
    const int l = Par_Left[s];
    const int t = Par_Top[s];
    {
        // This painter is closed before the ladder and the caption are drawn, since each opens its
        // own on the same surface and Qt allows one at a time.
        QPainter p(&strip());
        p.setCompositionMode(QPainter::CompositionMode_Source);
        // One row more than the fader's height: the thumb's offset reaches 116, and with its 41
        // rows that makes 157.
        p.drawPixmap(l, t, Pictures::MixChan(), l, t, Par_Width[s], SliderZone + 1);
        p.setCompositionMode(QPainter::CompositionMode_SourceOver);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::black);
        p.drawRoundedRect(QRect(l + 5, t + 14, 8, 132), 2, 2);
        p.drawPixmap(l, t + KnobIndex[s], Pictures::MixSlidVPX());
    }
    Draw_LedIndicator(l + 22, t + 15, Par_Value[s]);
    ValueCaption(2, t + SliderZone + 1, Caption[s]);
}

void MixComp::Draw_LedIndicator(int x, int y, int gain)
{
    QPainter p(&strip());
    p.drawPixmap(x, y, Pictures::led_indicator());
    const int lit = MixStrip::LitSegments(gain);
    // Segments are lit from the bottom up. At gain 0 nine are lit, the highest at 116 - 88 = 28
    // rows below the ladder's top.
    for (int i = 0; i < lit; ++i)
        p.drawPixmap(x + 1, y + MixStrip::LadderBottom - MixStrip::LadderPitch * i, Pictures::led_indic_on());
}

// Emits nothing, so a listener can hand a reported value straight back without starting another
// report.
void MixComp::ValueChanged(int slot, int value)
{
    if (!isSlot(slot))
        return;
    // Limited before the comparison: 130 sent to a knob already at 100 changes nothing and draws
    // nothing.
    value = MixStrip::Limit(slot, value);
    // Compared with Par_mValue and not Par_Value, because a click has already put its new value in
    // Par_Value when it comes here.
    if (value == Par_mValue[slot])
        return;
    Par_mValue[slot] = value;
    Par_Value[slot] = value;
    if (CntType[slot] == MixStrip::KnobType) {
        // The frame and the caption are stored before drawing, as the drawing methods read them
        // from the arrays.
        KnobIndex[slot] = GetValueK(slot, value);
        SetCaption(slot, value);
    } else if (CntType[slot] == MixStrip::FaderType) {
        MoveSlider(slot, value);
        SetCaption(slot, value);
    }
    switch (kindOf(slot)) {
    case Kind::Led:
    case Kind::Switch: drawSwitch(slot); break;
    case Kind::Field:
        // The name is looked up here and kept; a full repaint reuses the kept text, so a chain's
        // new name appears at the next change of number.
        Caption[slot] = MixStrip::ChainName(value);
        ValueFXCaption(Par_Left[slot], Par_Top[slot], Caption[slot]);
        break;
    case Kind::Hidden: break;
    case Kind::Knob:
        drawKnobFace(slot);
        ValueCaption(2, Par_Top[slot] + MixStrip::KnobSize, Caption[slot]);
        break;
    case Kind::Fader: drawFader(); break;
    }
}

// Draws from the stored values, frames and captions without working them out again. The background
// covers the whole strip, so it comes first. Slots 2, 5 and 9 are hidden and are not drawn.
void MixComp::PaintMe_Tarvo()
{
    {
        QPainter p(&strip());
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.drawPixmap(0, 0, Pictures::MixChan());
    }
    drawSwitch(0);
    drawSwitch(6);
    drawSwitch(10);
    for (int slot : {4, 8, MixStrip::PanSlot}) {
        drawKnobFace(slot);
        ValueCaption(2, Par_Top[slot] + MixStrip::KnobSize, Caption[slot]);
    }
    // The ladder is lit for the gain shown, so a repaint keeps it.
    drawFader();
    for (int slot : {1, 3, 7})
        ValueFXCaption(Par_Left[slot], Par_Top[slot], Caption[slot]);
}

void MixComp::paintEvent(QPaintEvent*)
{
    // A paint that the strip asked for (a new size, a released press) draws
    // it afresh; any other shows what was drawn, pressed looks included.
    if (repaintAsked_ || surface_.size() != size()) {
        // Cleared before drawing, so a request made later is kept for the next paint.
        repaintAsked_ = false;
        painting_ = true;
        PaintMe_Tarvo();
        painting_ = false;
    }
    QPainter(this).drawImage(0, 0, surface_);
}

bool MixComp::canvasPress(int x, int y, bool)
{
    X_onMouseDown = x;
    Y_onMouseDown = y;
    DownCntr = FindControl(x, y);
    // With -1 stored, the drag and the release that follow do nothing.
    if (DownCntr == -1)
        return false;
    const int s = DownCntr;
    DownOn = true;
    DragOn = false;
    const Kind kind = kindOf(s);
    if (kind == Kind::Knob || kind == Kind::Fader) {
        DragOn = true;
        // The value at the press is the base that a knob's drag is counted from. A press alone
        // changes no value.
        bValue = Par_Value[s];
        return true;
    }
    QPainter p(&strip());
    const int l = Par_Left[s];
    const int t = Par_Top[s];
    const int w = Par_Width[s];
    const int h = Par_Height[s];
    if (kind == Kind::Led) {
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.drawPixmap(l, t, Pictures::IledR2m());
    } else if (kind == Kind::Switch) {
        p.setCompositionMode(QPainter::CompositionMode_Source);
        // The same pressed face serves both states of the switch.
        p.drawPixmap(l, t, Pictures::Pre_sm_dn());
    } else if (kind == Kind::Field) {
        // Dark above and left, light below and right make the field look sunken. Drawn straight on
        // the surface, the frame stays until the release asks for a full repaint.
        p.setPen(Qt::black);
        p.drawLine(l + 1, t, l + w - 1, t);
        p.drawLine(l, t + 1, l, t + h - 1);
        p.setPen(kPressedLight);
        p.drawLine(l + 1, t + h - 1, l + w - 1, t + h - 1);
        p.drawLine(l + w - 1, t + 1, l + w - 1, t + h);
    }
    return true;
}

void MixComp::canvasDrag(int x, int y)
{
    if (DownCntr < 0 || !DragOn)
        return;
    const int s = DownCntr;
    if (CntType[s] == MixStrip::KnobType) {
        // The whole travel since the press counts: up and right add.
        chValue[s] = bValue - (y - Y_onMouseDown) + (x - X_onMouseDown);
        Send_Change(s);
    } else if (CntType[s] == MixStrip::FaderType) {
        // The fader goes by the pointer's row and not by the travel, so the first drag brings the
        // thumb's middle to the pointer.
        chValue[s] = GetValueV(s, y);
        Send_Change(s);
    }
}

// Holds the proposed value to the slot's range and reports it if it differs from the one shown.
// Par_Value is left alone, so the same proposal is reported again until ValueChanged has taken it.
void MixComp::Send_Change(int slot)
{
    if (chValue[slot] > Max[slot])
        chValue[slot] = Max[slot];
    if (chValue[slot] < Min[slot])
        chValue[slot] = Min[slot];
    if (chValue[slot] == Par_Value[slot])
        return;
    // CallType 1 is a dragged value, 3 a clicked field and 4 a toggled LED or switch. Both members
    // are set before the signal, for the listener to read.
    CallType = 1;
    Param = slot;
    emit QvsMixCompAct();
}

void MixComp::canvasRelease(int x, int y)
{
    DownOn = false;
    DragOn = false;
    if (DownCntr == -1)
        return;
    const int s = DownCntr;
    const Kind kind = kindOf(s);
    // Knobs and the fader have no pressed look to remove, and their last value was reported during
    // the drag.
    if (kind == Kind::Knob || kind == Kind::Fader)
        return;
    // The repaint takes the pressed look away again.
    repaintAsked_ = true;
    update(Par_Left[s], Par_Top[s], Par_Width[s], Par_Height[s]);
    const int r = FindControl(x, y);
    // A click counts when it ends on the slot where it began; sliding off cancels it.
    if (r == -1 || r != s)
        return;
    if (kind == Kind::Field) {
        CallType = 3;
        Param = r;
        emit QvsMixCompAct();
        return;
    }
    CallType = 4;
    Param = r;
    Par_Value[r] = Par_Value[r] == 0 ? 1 : 0;
    // Draws the new state before the signal goes out, so the listener finds the value already
    // stored.
    ValueChanged(r, Par_Value[r]);
    emit QvsMixCompAct();
}
