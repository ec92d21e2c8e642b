/*
 * Gives a single parameter control its placement, value texts, editing and drawing on top of
 * ParameterLAY, with CntType choosing the branch nearly everywhere. Init places the parts and
 * prepares the label picture LabP. A press records where it began, a drag turns the distance or
 * position into a value, and report passes on a value that differs from the one shown. The owner
 * answers with SetValue. The paint methods here draw into the canvas and then call touched().
 */
#include "controls/ui/PanelParameterControls.h"

#include "controls/ControlPreferences.h"
#include "controls/ParameterPlacement.h"
#include "controls/ParameterSTPMath.h"
#include "controls/ui/CntCnt.h"
#include "controls/ui/ControlDrawing.h"
#include "controls/ui/DrawingHelpers.h"
#include "controls/ui/Visual_Par_Module.h"
#include "main/Win_Manage_Module.h"
#include "multi/Setup_Module.h"

#include <QPainter>

#include <algorithm>

namespace {

namespace M = ParameterSTPMath;

using ControlPreferences::KnobModePref;
using ControlPreferences::WheelStepPref;
using ControlPreferences::CircularKnob;
// In a knob drag, a mode that is neither this one nor CircularKnob changes nothing.
constexpr int RelativeKnob = 0;
// The knob's value label lies under its frame, from row 63 on.
constexpr int KnobLabelTop = 63;
// A vertical slider's value label is its bottom 14 pixels.
constexpr int LabelHeight = 14;
// An index that names no control set.
constexpr int NoSet = -1;

using DrawingHelpers::ByteLength;

const QPixmap& labelBack(int number)
{
    // Numbers outside 0..10 take the nearest picture: -1 gives picture 0 and 15 gives picture 10.
    return Visual_Par_Module::ContrLabSurf[std::size_t(std::clamp(number, 0, 10))];
}

} // namespace

// The pop-up's width: the value box plus 40 for a value box, slider, knob or
// drag box, 0 for any other kind; it stands 40 pixels right of the control.
bool PanelParameterControl::placePopUp(int left, int top) const
{
    if (CntType == 1)
        return false;
    const bool sized = CntType == 0 || (CntType >= 2 && CntType <= 5);
    // With left + x() at 200 and ValueLabWidth 30, w is 70 and the pop-up is set at x = 240.
    const int w = sized ? ValueLabWidth + 40 : 0;
    CntCnt& pop = CntCnt::instance();
    pop.setGeometry(left + x() + w - ValueLabWidth, top + y(), w, pop.height());
    return true;
}

ParameterSTP::ParameterSTP(QWidget* parent) : ParameterLAY(parent)
{
    // Until the owner gives another Index, the wheel is ignored.
    Index = NoSet;
    variant_.captionOnRequest = false;
    variant_.ledPressOnPicture = true;
    setFocusPolicy(Qt::NoFocus);
}

// --- Value ----------------------------------------------------------------------

QString ParameterSTP::valueText(int v) const
{
    switch (CntType) {
    case Led:
        return v > 0 ? QStringLiteral("ON") : QStringLiteral("OFF");
    case CaptionOnly:
        return QString();
    default:
        return Setup_Module::Let_Setup_Label(Param, v);
    }
}

void ParameterSTP::SetValue(int v)
{
    // Only a new value not below Min takes this path; for an LED, too, a repeated or lower one
    // goes to the base class. mValue must be set before PaintLed, which picks its picture from it.
    if (CntType == Led && v >= Min && v != nValue) {
        // The LED shows no value label; it only keeps its text.
        mValue = v;
        nValue = v;
        PaintLed();
        ValueLabel = valueText(v);
        return;
    }
    ParameterLAY::SetValue(v);
}

void ParameterSTP::PutValue(int value)
{
    if (value < Min || value > Max)
        return;
    emit ValueChanged(value);
}

void ParameterSTP::Increment(int step)
{
    // No value means the step is refused, and then nothing is stored or reported.
    const std::optional<int> v = M::Stepped(mValue, step, Min, Max);
    if (!v)
        return;
    // Stored before the signal, so a further step counts from here. nValue stays as it was, which
    // lets an LED's SetValue still see a change when the owner answers.
    mValue = *v;
    if (CntType != -1 && CntType != CaptionOnly)
        emit ValueChanged(mValue);
}

void ParameterSTP::PopCnt(int left, int top, QWidget* window)
{
    if (!placePopUp(left, top))
        return;
    CntCnt& pop = CntCnt::instance();
    // The pop-up is one shared instance, so each opening has to name the control it now serves
    // before showing it.
    pop.Combo->PSTP = this;
    pop.ShowMe(QStringLiteral("STP"), Index, window);
}

bool ParameterSTP::hasTravel() const
{
    if (CntType == Knob)
        return Max > Min;
    // A slider's travel depends on its track length as well as on its range, so SliderZone has to
    // be set for this answer to hold.
    return M::SliderRange(Min, Max, SliderZone).has_value();
}

// --- Open -----------------------------------------------------------------------

void ParameterSTP::Init()
{
    initLook();
    ParameterPlacement::Frame frame;
    frame.width = width();
    frame.align = Align;
    frame.valueLabWidth = ValueLabWidth;
    frame.sliderSize = SliderSize;
    frame.captionBytes = ByteLength(caption);
    frame.ledWidth = Visual_Par_Module::LedRd[0].width();
    const ParameterPlacement::Placement at = ParameterPlacement::Place(CntType, frame);
    // A position that Place leaves out keeps its present value. KnTop has to be stored before the
    // switch calls SetMinMax, because a vertical slider's strip is measured from it.
    KnLeft = at.knLeft.value_or(KnLeft);
    KnTop = at.knTop.value_or(KnTop);
    CapLeft = at.capLeft.value_or(CapLeft);
    switch (CntType) {
    case ValueBox:
        makeMenuLabel();
        break;
    case Led:
        SetMinMax(Min, Max);
        break;
    case Knob:
    case VerticalSlider:
        // With KnTop placed, a vertical slider's strip is Height - 30 long.
        SetMinMax(Min, Max);
        if (HasBevel)
            DrawBevel(ValueLabWidth, 14);
        break;
    case HorizontalSlider:
        SetMinMax(Min, Max);
        if (HasBevel) {
            DrawBevel(ValueLabWidth, 14);
        } else {
            // At least 1 pixel wide, since a painter cannot open a null image. The transparent
            // fill is needed because a new image has undefined pixels where the picture does not
            // reach.
            LabP = QImage(std::max(1, ValueLabWidth), 14, QImage::Format_ARGB32_Premultiplied);
            LabP.fill(Qt::transparent);
            QPainter g(&LabP);
            // For sliders BackValue is the number of the label's background picture; for a drag
            // box it is the value at the press.
            g.drawPixmap(0, 0, labelBack(BackValue));
        }
        break;
    case DragBox:
        makeDragBoxLabel();
        break;
    default:
        break;
    }
}

// --- Pointer --------------------------------------------------------------------

void ParameterSTP::report(int v)
{
    if (v == nValue)
        return;
    dispatch(v);
}

bool ParameterSTP::Event_MouseDown(int x, int y, bool contextual)
{
    if (contextual || CntType == ValueBox || CntType == Led)
        return ParameterLAY::Event_MouseDown(x, y, contextual);
    // The drag reads the press point back: the relative knob measures its distance from it, and
    // knobs and vertical sliders use it to refuse a drag begun on the value label.
    Cur_X = x;
    Cur_Y = y;
    switch (CntType) {
    case DragBox:
        // The whole field beside or under the caption takes the drag.
        if (!((Align == 0 && y > KnTop) || (Align == 1 && x > KnLeft)))
            return false;
        // The drag counts from this value and this x, not from the previous move.
        BackValue = mValue;
        KnobIndex = x;
        return true;
    case Knob:
        return pressKnob(y);
    case HorizontalSlider:
    case VerticalSlider:
        return pressSlider(x, y);
    default:
        return false;
    }
}

void ParameterSTP::Event_MouseDrag(int x, int y)
{
    switch (CntType) {
    case HorizontalSlider:
        if (hasTravel())
            report(clamped(GetValueH(x - KnLeft)));
        return;
    case VerticalSlider:
        // At a height of 120, a press at y = 106 can drag the thumb, while one at 107 lies on the
        // value label and cannot.
        if (Cur_Y <= height() - LabelHeight && hasTravel())
            report(clamped(GetValueV(y - KnTop)));
        return;
    case DragBox:
        if (x == Cur_X && y == Cur_Y)
            return;
        // Once moved, the release is no click, even back at the press point.
        Cur_X = 10000;
        Cur_Y = 10000;
        report(M::FieldValue(BackValue, x - KnobIndex, Min, Max));
        return;
    case Knob: {
        if (Cur_Y > KnobLabelTop || !hasTravel())
            return;
        const int mode = Win_Manage_Module::Pref_Control[KnobModePref];
        if (mode == CircularKnob) {
            const std::optional<int> amount = M::KnobAmount(x, y, width(), Range);
            if (!amount)
                return; // the pivot has no angle: the knob stays
            // The knob's amount counts from Min: with a range of -50..50, an amount of 30 gives
            // -20. The result is then compared with nValue, the value shown, and a move across the
            // dead zone is dropped.
            const int v = clamped(Min + *amount);
            if (!M::CrossesDeadZone(v, nValue, Min, Max))
                report(v);
        } else if (mode == RelativeKnob) {
            // Both distances are taken from the press point, with BackValue as the start. The
            // value must differ from mValue here and from nValue in report before anything is
            // sent.
            const int v = clamped(M::RelativeKnobValue(BackValue, x - Cur_X, y - Cur_Y, Max));
            if (v != mValue)
                report(v);
        }
        return;
    }
    default:
        return;
    }
}

bool ParameterSTP::Event_MouseWheel(int /*x*/, int /*y*/, int deltaY)
{
    if (Index == NoSet)
        return false;
    // Only the sign of the turn counts: with a preference of 5, a deltaY of -120 calls
    // Increment(-5).
    const int s = Win_Manage_Module::Pref_Control[WheelStepPref];
    if (deltaY < 0)
        Increment(-s);
    else if (deltaY > 0)
        Increment(s);
    return false;
}

// --- Drawing --------------------------------------------------------------------

void ParameterSTP::Repaint()
{
    // A caption alone is drawn only when its owner sets it.
    if (CntType != CaptionOnly)
        ParameterLAY::Repaint();
}

void ParameterSTP::SetCaption(const QString& text)
{
    // The text is kept even when no branch draws it, as with an Align other than 0 or 1. Init
    // handed the byte length of the earlier caption to Place; a new text here does not place the
    // parts again.
    caption = text;
    switch (CntType) {
    case ValueBox:
    case Led:
    case DragBox:
    case CaptionOnly:
    case HorizontalSlider:
        if (Align == 0)
            drawCaptionAt(QPoint(CntType == HorizontalSlider ? CapLeft + 5 : CapLeft, 8), text);
        else if (Align == 1)
            drawCaptionAt(QPoint(0, 13), text);
        return;
    case Knob:
    case VerticalSlider:
        drawCaptionAt(QPoint(CapLeft, 8), text);
        return;
    default:
        return;
    }
}

void ParameterSTP::ValueLab(const QString& text)
{
    const QFont font = DrawingHelpers::PixelFont(LayParCntFontSize, false);
    // Centring works from the number of bytes, not from a measured text width.
    const int shift = M::TextShift(ValueLabWidth, ByteLength(text));
    switch (CntType) {
    case ValueBox: {
        ValueLabel = text;
        // -1 stands for an Align without a label place; ValueLabel is kept but nothing is drawn.
        const int left = Align == 1 ? width() - LabP.width() : Align == 0 ? 0 : -1;
        if (left >= 0)
            drawLabel(&LabP, QPoint(left, Align == 1 ? 0 : 14), DrawingHelpers::PixelFont(11, false),
                      LayParLabColor, QPoint(left + 5, Align == 1 ? 13 : 27), text);
        return;
    }
    case HorizontalSlider:
        // The text is centred at 6 pixels per byte: with CapLeft 10, ValueLabWidth 50 and 3 bytes
        // it starts at 10 + (50 - 18) / 2 = 26.
        ValueLabel = text;
        drawLabel(&LabP, QPoint(CapLeft, KnTop + 2), font, LayParCntColor,
                  QPoint(int(CapLeft + (ValueLabWidth - 6.0 * ByteLength(text)) / 2.0), KnTop + 13), text);
        return;
    case VerticalSlider: {
        ValueLabel = text;
        const QImage back = HasBevel ? LabP : labelBack(BackValue).toImage();
        // A bevelled box is centred, so a 40 pixel box in a width of 60 starts at 10; the plain
        // picture starts at the left edge.
        const int left = HasBevel ? int((width() - LabP.width()) / 2.0) : 0;
        drawLabel(&back, QPoint(left, height() - LabelHeight), font, LayParCntColor,
                  QPoint(shift + Offset, height() - 3), text);
        return;
    }
    default:
        // The knob's and the value field's labels are the engine's own.
        ParameterLAY::ValueLab(text);
        return;
    }
}

void ParameterSTP::PaintLed()
{
    {
        // The enclosing block ends the painter on the canvas before touched() runs; the slider
        // methods do the same.
        QPainter g(&canvas());
        g.drawPixmap(KnLeft, KnTop, Visual_Par_Module::LedRd[std::size_t(M::LedPicture(mValue))]);
    }
    touched();
}

void ParameterSTP::PaintSlidH()
{
    if (SliderZone <= 0)
        return;
    // Without travel a Range of 0 is passed on, and the thumb rests at the start of the track.
    const int thumbX = ControlDrawing::ThumbStartH(mValue, Min, Max, hasTravel() ? Range : 0.0f, DownB);
    const QImage body = ControlDrawing::HorizontalSliderBody(SliderZone, SliderColor, thumbX, 1 + DownB);
    {
        QPainter g(&canvas());
        g.drawImage(KnLeft, KnTop, body);
    }
    touched();
}

void ParameterSTP::PaintSlidV()
{
    if (SliderZone <= 0)
        return;
    const int thumbY = ControlDrawing::ThumbStartV(mValue, Min, Max, hasTravel() ? Range : 0.0f, DownB);
    // The last two arguments stand the other way round from HorizontalSliderBody: here the thumb
    // position comes last.
    const QImage body = ControlDrawing::VerticalSliderBody(SliderZone, SliderColor, 1 + DownB, thumbY);
    {
        QPainter g(&canvas());
        g.drawImage(KnLeft, KnTop, body);
        // Drawn after the body, so the ticks lie on top where the two meet.
        ControlDrawing::DrawSliderTicks(g, KnLeft + 19, KnTop, SliderZone);
    }
    touched();
}
