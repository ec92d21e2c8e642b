/*
 * Turns pointer, wheel and step input on one panel control into value changes, and paints the
 * control when a value is set. The canvas handlers pass input to the Event methods, which work out
 * a number, store it in mValue and emit ValueChanged; SetValue does the drawing. nValue holds the
 * value SetValue last drew, and the drags compare against it to skip repeats. A press records
 * where it began, and the drag and release that follow rely on that. Init has to run before the
 * pointer tests, since it places the knob, LED or drag box they measure against.
 */
#include "controls/ui/ParameterLAY.h"

#include "algorithm/ALg_DSPModule.h"
#include "app/MacModule.h"
#include "controls/ControlInput.h"
#include "controls/ControlPreferences.h"
#include "controls/KnobAngle.h"
#include "controls/ui/CntCnt.h"
#include "controls/ui/Pictures.h"
#include "controls/ui/Visual_Par_Module.h"
#include "main/Win_Manage_Module.h"
#include "program/GEN_StrLayer_Module.h"
#include "program/Layer_Module.h"

#include <QPainter>
#include <QShowEvent>

#include <cmath>

namespace {

using ControlPreferences::KnobModePref;
using ControlPreferences::WheelStepPref;
constexpr int VerticalKnob = 0;
using ControlPreferences::CircularKnob;
// The knob picture ends above row 64; the value text sits below it.
constexpr int KnobPictureBottom = 63;
// A vertical slider's value area is its bottom 14 pixels.
constexpr int BottomBoxHeight = 14;
// 43 pixels of a slider track are the thumb and its margins.
constexpr int SliderThumbAndMargins = 43;
// The algorithm number is applied by its own window, not by stepping.
constexpr int AlgorithmEntry = 300;

// The first LED picture sets both the place in Init and the hit area on release, so LedRd has to
// be filled before either is used.
QSize ledPictureSize() { return Visual_Par_Module::LedRd[0].size(); }

} // namespace

ParameterLAY::ParameterLAY(QWidget* parent) : PanelParameterControl(TakesDrags, parent)
{
    setFocusPolicy(Qt::StrongFocus);
}

// --- Value ----------------------------------------------------------------------

void ParameterLAY::setValue(int v)
{
    mValue = v;
    SetValue(v);
}

void ParameterLAY::setValueQ(int v)
{
    mValue = v;
    SetValue(v);
    emit ValueChanged(mValue);
}

void ParameterLAY::SetMinMax(int low, int high)
{
    Min = low;
    Max = high;
    Offset = width() / 2 - ValueLabWidth / 2;
    switch (CntType) {
    case Led:
        Min = 0;
        Max = 1;
        break;
    case Knob:
        Range = float(double(Max) - double(Min));
        break;
    case VerticalSlider:
    case HorizontalSlider: {
        // The vertical zone depends on the height and on KnTop, so both must be set before this
        // call.
        SliderZone = CntType == VerticalSlider ? height() - KnTop - 16 : SliderSize;
        // Range becomes the value change per pixel of travel: a zone of 118 leaves 75 pixels, and
        // 0 to 127 then gives about 1.69.
        const int travel = SliderZone - SliderThumbAndMargins;
        // A body no longer than the thumb has no travel to share out.
        Range = travel != 0 ? float((double(Max) - double(Min)) / double(travel)) : 0.0f;
        break;
    }
    default:
        break;
    }
}

void ParameterLAY::initLook()
{
    LayParCntColor = QColor::fromRgb(0xE8E8E8);
    LayParLabColor = QColor::fromRgb(0xBBF3FD);
    LayParCaptionColor = QColor::fromRgb(0xCBCBCB);
    LayParCntFontSize = MacModule::MACX ? 10 : 11;
    // Stands for "nothing drawn yet", so the next SetValue paints even if its value equals the one
    // drawn before.
    nValue = -999;
}

void ParameterLAY::makeMenuLabel()
{
    DrawBevel(ValueLabWidth, 18);
    if (!LabP.isNull()) {
        QPainter g(&LabP);
        g.drawPixmap(LabP.width() - 14, 5, Pictures::SmallArr());
    }
}

void ParameterLAY::makeDragBoxLabel()
{
    if (HasBevel) {
        DrawBevel(ValueLabWidth, 14);
    } else {
        LabP = QImage(std::max(0, ValueLabWidth), 14, QImage::Format_ARGB32);
        if (!LabP.isNull())
            LabP.fill(Qt::black);
    }
}

void ParameterLAY::Init()
{
    initLook();
    // Sliders get just the look here; their zone and Range are set by SetMinMax, which this method
    // does not call for them.
    switch (CntType) {
    case ValueBox:
        makeMenuLabel();
        break;
    case Led: {
        SetMinMax(Min, Max);
        const int w = ledPictureSize().width();
        if (Align == 0) {
            KnTop = 15;
            // The two halves of w cancel, so the picture's left edge lands at half the width:
            // width 60 and w 20 give 40 - 10 = 30.
            KnLeft = int((double(width()) + w) / 2.0 - w / 2.0);
        } else if (Align == 1) {
            KnTop = 4;
            KnLeft = width() - w;
        }
        break;
    }
    case Knob:
        SetMinMax(Min, Max);
        if (HasBevel)
            DrawBevel(ValueLabWidth, 14);
        // Event_MouseDown accepts knob presses across the same 50 pixels, so the two must change
        // together.
        KnLeft = (width() - 50) / 2;
        break;
    case DragBox:
        makeDragBoxLabel();
        KnLeft = 0;
        if (Align == 0) {
            KnLeft = (width() - ValueLabWidth) / 2;
            KnTop = variant_.dragBoxTop;
        } else if (Align == 1) {
            KnLeft = width() - ValueLabWidth;
            KnTop = 0;
        }
        break;
    default:
        break;
    }
}

// A null string and an empty one differ for SetValue: null leaves the value box alone, empty draws
// it blank. That is why the catalogue branch turns a null label into an empty string.
QString ParameterLAY::valueText(int v) const
{
    switch (Domain) {
    case 0:
        return Layer_Module::Let_Layer_LabelX(Index, ParamType, v);
    case 5:
        return ALg_DSPModule::Let_AlgMod_Label(MixP, ParamType, v);
    case 99:
        if (v < 0 || v > GEN_StrLayer_Module::CatalogueLast)
            return QString(QLatin1String(""));
        return GEN_StrLayer_Module::LR_Label[std::size_t(v)].isNull()
            ? QString(QLatin1String(""))
            : GEN_StrLayer_Module::LR_Label[std::size_t(v)];
    case -1:
        return QString::number(v);
    default:
        return QString();
    }
}

void ParameterLAY::SetValue(int v)
{
    mValue = v;
    // The value is already stored, even when nothing is painted. A number below Min is not drawn,
    // and one equal to nValue is on the picture already.
    if (v < Min || v == nValue)
        return;
    nValue = v;
    switch (CntType) {
    case Led: PaintLed(); break;
    case Knob: PaintKnob(); break;
    case HorizontalSlider: PaintSlidH(); break;
    case VerticalSlider: PaintSlidV(); break;
    default: break;
    }
    const QString text = valueText(mValue);
    if (!text.isNull())
        ValueLab(text);
}

void ParameterLAY::PutValue(int v)
{
    if (v < Min || v > Max)
        return;
    // nValue stays as it is, so a later SetValue with this number still repaints.
    mValue = v;
    emit ValueChanged(v);
}

void ParameterLAY::Increment(int step)
{
    const int v = ControlInput::SteppedValue(mValue, step, Min, Max);
    if (v < Min || v > Max || v == mValue)
        return;
    const int before = mValue;
    mValue = v;
    if (Domain == 0) {
        if (ParamType == AlgorithmEntry)
            return; // stored; its own window applies it
        if (ControlInput::IsControlSourceEntry(ParamType)) {
            // Numbers that name no source are stepped over in the step's
            // direction (up from the last source round to the first); a
            // source outside the range refuses the step.
            const int source = ControlInput::SkipSourceGap(v, step);
            if (source < Min || source > Max) {
                // mValue already holds the refused step, so it is put back.
                mValue = before;
                return;
            }
            mValue = source;
        }
    }
    emit ValueChanged(mValue);
}

void ParameterLAY::Increase(int direction)
{
    if (Domain == 99) {
        // The catalogue moves one entry per call, whatever the wheel preference says;
        // catalogueSearch passes over unnamed entries.
        const int step = direction > 0 ? 1 : direction < 0 ? -1 : 0;
        if (step == 0)
            return;
        const int f = mValue + step;
        if (f < 0 || f > GEN_StrLayer_Module::CatalogueLast)
            return;
        const int found = catalogueSearch(f, step);
        if (found >= 0)
            PutValue(found);
        return;
    }
    if (ParamType == -1)
        return;
    const int s = Win_Manage_Module::Pref_Control[WheelStepPref];
    if (direction < 0)
        Increment(-s);
    else if (direction > 0)
        Increment(s);
}

int ParameterLAY::catalogueSearch(int from, int step) const
{
    // The start must lie within the catalogue, because its label is read before the range tests.
    // Going down past 0 ends the search with -1, while going up past the end carries on at entry
    // 2.
    int f = from;
    // One full pass over the catalogue at most: a catalogue without a named
    // entry in reach must not hold the wheel for ever.
    for (int tries = 0; tries <= GEN_StrLayer_Module::CatalogueLast; ++tries) {
        if (!GEN_StrLayer_Module::LR_Label[std::size_t(f)].isEmpty())
            return f;
        f += step;
        if (f < 0)
            return -1;
        if (f > GEN_StrLayer_Module::CatalogueLast)
            f = 2; // the two key-map entries are not revisited
    }
    return -1;
}

bool ParameterLAY::layerSearch(int from, int step, int& found) const
{
    int f = from;
    // Widened before the subtraction so that a very large range cannot overflow. It caps the
    // search at one try per number in the range.
    const long long span = (long long)Max - Min + 1;
    for (long long tries = 0; tries < span; ++tries) {
        if (!valueText(f).isEmpty()) {
            found = f;
            return true;
        }
        // Upward the search wraps round to Min; downward it stops below Min and leaves found
        // untouched.
        f += step;
        if (f < Min)
            return false;
        if (f > Max)
            f = Min;
    }
    return false;
}

void ParameterLAY::PopCnt(int left, int top, QWidget* window)
{
    if (!placePopUp(left, top))
        return;
    CntCnt& pop = CntCnt::instance();
    pop.Combo->PLMP = this;
    pop.ShowMe(QStringLiteral("LMX"), ParamType, window);
}

// --- Pointer --------------------------------------------------------------------

int ParameterLAY::GetValueK(int x, int y) const
{
    // The centre has no angle; it reads as the lowest value.
    return KnobAngle::Offset(x, y, width(), Range).value_or(0);
}

int ParameterLAY::GetValueV(int offset) const { return ControlInput::SliderValueV(offset, Max, Range); }

int ParameterLAY::GetValueH(int offset) const { return ControlInput::SliderValueH(offset, Min, Range); }

int ParameterLAY::clamped(int v) const
{
    if (v > Max)
        v = Max;
    if (v < Min)
        v = Min;
    return v;
}

void ParameterLAY::dispatch(int v)
{
    mValue = v;
    emit ValueChanged(v);
}

bool ParameterLAY::insideLed(int x, int y) const
{
    const QSize led = ledPictureSize();
    return x >= KnLeft && x <= KnLeft + led.width() && y >= KnTop && y <= KnTop + led.height();
}

bool ParameterLAY::pressKnob(int y)
{
    // BackValue is handed over here because the vertical drag later counts from it.
    return ControlInput::KnobPressTakes(Win_Manage_Module::Pref_Control[KnobModePref], mValue, y, BackValue, sValue);
}

bool ParameterLAY::pressSlider(int x, int y)
{
    if (CntType == HorizontalSlider) {
        if (x < KnLeft || y < KnTop)
            return false;
        PaintSlidH();
        DownB = 1;
        return true;
    }
    if (y < KnTop)
        return false;
    // Below the body is the value area: taken, so its release can open the
    // pop-up, but it moves nothing.
    if (y <= KnTop + SliderZone) {
        PaintSlidV();
        DownB = 1;
    }
    return true;
}

void ParameterLAY::Event_Open()
{
    opened_ = true;
    Init();
}

bool ParameterLAY::Event_MouseDown(int x, int y, bool contextual)
{
    // A contextual click leaves the stored press point alone and is not taken, so no drag follows
    // it.
    if (contextual) {
        emit Right_Click();
        return false;
    }
    Cur_X = x;
    Cur_Y = y;
    switch (CntType) {
    case ValueBox:
        if ((Align == 0 && y < variant_.labelTop) || (Align == 1 && x < width() - LabP.width()))
            return false;
        emit ShowMenu();
        SetMenus();
        return false;
    case Led: {
        const bool inside = variant_.ledPressOnPicture
            ? insideLed(x, y)
            : x >= KnLeft && x <= KnLeft + 19 && y >= KnTop && y <= KnTop + 12;
        if (!inside)
            return false;
        {
            // The pressed face is drawn straight on the canvas; the release either steps the value
            // or repaints the LED to remove it. The painter ends with this block, before touched()
            // is called.
            QPainter g(&canvas());
            g.drawPixmap(KnLeft, KnTop, Visual_Par_Module::LedRd[2]);
        }
        touched();
        return true;
    }
    case DragBox:
        if (!ControlInput::DragBoxTakes(x, y, KnLeft, KnTop, LabP.width(), Align))
            return false;
        BackValue = mValue;
        KnobIndex = x;
        return true;
    case Knob:
        if (x < KnLeft || x > KnLeft + 50)
            return false;
        return pressKnob(y);
    case HorizontalSlider:
    case VerticalSlider:
        return pressSlider(x, y);
    default:
        return false;
    }
}

void ParameterLAY::Event_MouseDrag(int x, int y)
{
    switch (CntType) {
    case Knob: {
        // A press that began in the text under the knob is a click for the pop-up, not a turn.
        if (Cur_Y > KnobPictureBottom)
            return;
        const int mode = Win_Manage_Module::Pref_Control[KnobModePref];
        if (mode == VerticalKnob) {
            // The thresholds test Max, not the span.
            const float d = Max < 15 ? 15.0f : Max < 60 ? 2.0f : 1.0f;
            // Up and right both raise the value, and each axis is truncated on its own: with Max
            // 30, d is 2, so 7 pixels up and 3 right add 3 + 1 = 4.
            const int v = clamped(BackValue - int(float(y - Cur_Y) / d) + int(float(x - Cur_X) / d));
            if (v != nValue && v != mValue)
                dispatch(v);
        } else if (mode == CircularKnob) {
            const std::optional<int> offset = KnobAngle::Offset(x, y, width(), Range);
            if (!offset)
                return; // the centre has no angle: the knob stays
            const int v = clamped(Min + *offset);
            // With 0 to 127 the middle is 63.5: a knob drawn at 127 ignores an angle that reads 20
            // but accepts one that reads 100.
            const double middle = (double(Max) + double(Min)) / 2.0;
            // Keeps the knob from jumping across the dead zone between its ends.
            if (v == nValue || (nValue == Max && v < middle) || (nValue == Min && v > middle))
                return;
            dispatch(v);
        }
        return;
    }
    case HorizontalSlider: {
        // Without travel there is no value per pixel to work with, so the drag is ignored.
        if (SliderZone - SliderThumbAndMargins <= 0)
            return;
        const int v = clamped(GetValueH(x - KnLeft));
        if (v != nValue)
            dispatch(v);
        return;
    }
    case VerticalSlider: {
        if (Cur_Y > height() - BottomBoxHeight || SliderZone - SliderThumbAndMargins <= 0)
            return;
        const int v = clamped(GetValueV(y - KnTop));
        if (v != nValue)
            dispatch(v);
        return;
    }
    case DragBox: {
        if (x == Cur_X && y == Cur_Y)
            return;
        // Once moved, the release is no click, even back at the press point.
        Cur_X = 10000;
        Cur_Y = 10000;
        // One pixel is one value, counted from the BackValue and KnobIndex fixed at the press:
        // starting from 10 at x 40, a drag to 52 gives 22.
        const int v = clamped(BackValue + (x - KnobIndex));
        if (v != nValue)
            dispatch(v);
        return;
    }
    default:
        return;
    }
}

void ParameterLAY::Event_MouseUp(int x, int y)
{
    DownB = 0;
    switch (CntType) {
    case Knob:
        // Press and release must both be in the text area, so a turn that ends over the text opens
        // nothing.
        if (Cur_Y > KnobPictureBottom && y > 63 && y < 76 && x > 0 && x < width())
            emit Pop_Cnt();
        return;
    case DragBox:
        // Equal coordinates mean a click, since a drag has set Cur_X and Cur_Y to 10000.
        if (x == Cur_X && y == Cur_Y)
            emit Pop_Cnt();
        else
            emit Mouse_UP(mValue);
        return;
    case Led:
        // A release outside cancels the press: the repaint removes the pressed face and the value
        // stays. Inside, 0 steps to 1 and 1 back to 0.
        if (insideLed(x, y))
            Increment(mValue < 1 ? 1 : -1);
        else
            PaintLed();
        return;
    case HorizontalSlider:
        PaintSlidH();
        return;
    case VerticalSlider:
        if (Cur_Y > height() - BottomBoxHeight && y < height() && x > 0 && x < width())
            emit Pop_Cnt();
        PaintSlidV();
        return;
    default:
        return;
    }
}

bool ParameterLAY::Event_MouseWheel(int /*x*/, int /*y*/, int deltaY)
{
    const int s = Win_Manage_Module::Pref_Control[WheelStepPref];
    // The wheel gives the sign and the preference the size, so a large delta still counts as one
    // step.
    const int d = deltaY < 0 ? -s : deltaY > 0 ? s : 0;
    if (d == 0)
        return false;
    if (Domain == 99) {
        const int f = mValue + d;
        // Tested here because catalogueSearch reads the label at its start at once. Unlike
        // Increase, the wheel moves by the whole preference step.
        if (f < 0 || f > GEN_StrLayer_Module::CatalogueLast)
            return false;
        const int found = catalogueSearch(f, d);
        if (found >= 0)
            PutValue(found);
        return false;
    }
    if (Domain == 0) {
        const int f = ControlInput::SteppedValue(mValue, d, Min, Max);
        if (f < Min || f > Max)
            return false;
        int found = 0;
        // Numbers without a text are passed over in steps of d, so with d at 5 the search tries f,
        // f + 5, f + 10 and so on.
        if (layerSearch(f, d, found))
            PutValue(found);
        return false;
    }
    if (ParamType != -1)
        Increment(d);
    // The wheel is reported as not taken on every path, even when the value changed.
    return false;
}

bool ParameterLAY::canvasPress(int x, int y, bool contextual) { return Event_MouseDown(x, y, contextual); }

void ParameterLAY::canvasDrag(int x, int y) { Event_MouseDrag(x, y); }

void ParameterLAY::canvasRelease(int x, int y) { Event_MouseUp(x, y); }

bool ParameterLAY::canvasWheel(int x, int y, int /*deltaX*/, int deltaY) { return Event_MouseWheel(x, y, deltaY); }

void ParameterLAY::showEvent(QShowEvent* event)
{
    // Init waits for the first showing, so kind, size and alignment can be set beforehand. opened_
    // keeps later showings from resetting the look and nValue.
    if (!opened_)
        Event_Open();
    CanvasControl::showEvent(event);
}
