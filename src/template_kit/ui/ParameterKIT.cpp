/*
 * Turns presses, drags, releases and wheel steps on a template control into a value, then shows
 * and sends it. A press stores its starting point and reports whether it wants the drag; a drag
 * computes a value by the control's kind, clamps it and passes it through apply to ValueChanged,
 * which paints, signals and sends in that order. mValue is the current value and nValue the one
 * last shown; comparing with nValue keeps a drag from sending the same value twice. SetMinMax has
 * to run before a slider is dragged, since it works out the track and its scale.
 */
#include "template_kit/ui/ParameterKIT.h"

#include "controls/ControlInput.h"
#include "controls/ControlPreferences.h"
#include "controls/KnobAngle.h"
#include "controls/ui/Visual_Par_Module.h"
#include "template_kit/KitPointer.h"
#include "template_kit/KitSending.h"

#include <QMouseEvent>

#include <algorithm>

namespace {

using Kind = KitKind;

bool isKind(int code, Kind kind) { return code == int(kind); }

// The label strip under a knob, where a click asks for the value menu.
constexpr int KnobLabelTop = 64;
constexpr int KnobLabelBottom = 76;

} // namespace

ParameterKIT::ParameterKIT(QWidget* parent) : CanvasControl(TakesDrags, parent) {}

QImage& ParameterKIT::canvas() { return drawingSurface(surface_, painting_); }

// --- Value -----------------------------------------------------------------

KitControl ParameterKIT::Placed() const
{
    KitControl control = Settings;
    control.Left = x();
    control.Top = y();
    control.Width = width();
    control.Height = height();
    return control;
}

void ParameterKIT::SetMinMax(int low, int high)
{
    Settings.Min = low;
    Settings.Max = high;
    Offset = width() / 2 - ValueLabWidth / 2;
    const int code = kind();
    // An LED overrides the limits passed in: its values are 0 and 1 whatever the settings said.
    if (isKind(code, Kind::Led)) {
        Settings.Min = 0;
        Settings.Max = 1;
    } else if (isKind(code, Kind::Knob)) {
        Range = float(Max() - Min());
    } else if (isKind(code, Kind::SliderV) || isKind(code, Kind::SliderH)) {
        // A vertical track follows the widget's height: 200 high with KnTop 20 gives 164 pixels,
        // and a range of 0 to 100 then has a scale of 100 / 121, about 0.83 per pixel. A track
        // without travel gets 0, which the drag handler tests for.
        SliderZone = isKind(code, Kind::SliderV) ? height() - KnTop - 16 : SliderSize;
        Range = KitPointer::SliderScale(Min(), Max(), SliderZone).value_or(0.0f);
    }
    // The limits are sorted because std::clamp requires low <= high, and Min may be the larger
    // one. The value is only stored here, not repainted or sent.
    mValue = std::clamp(mValue, std::min(Min(), Max()), std::max(Min(), Max()));
}

void ParameterKIT::SetValue(int value)
{
    mValue = value;
    // mValue is already stored at this point, so it can change while the picture and nValue stay
    // as they were.
    if (value < Min() || value == nValue)
        return;
    nValue = value;
    const int code = kind();
    if (isKind(code, Kind::Led)) {
        PaintLed();
        ValueLabel = mValue < 1 ? QStringLiteral("OFF") : QStringLiteral("ON");
        return;
    }
    if (isKind(code, Kind::Knob))
        PaintKnob();
    else if (isKind(code, Kind::SliderH))
        PaintSlidH();
    else if (isKind(code, Kind::SliderV))
        PaintSlidV();
    ValueLab(QString::number(mValue));
}

void ParameterKIT::ValueChanged(int value)
{
    // Showing comes first so that a listener to the signal finds the control up to date. The
    // signal and the sending follow even when SetValue had nothing to redraw.
    SetValue(value);
    emit ValueChange(value);
    SendKitValue(Settings, value);
}

void ParameterKIT::PutValue(int value)
{
    if (value >= Min() && value <= Max())
        ValueChanged(value);
}

void ParameterKIT::Increment(int step)
{
    // Surface members step through every value of their range: the gaps some
    // parameter families skip belong to those parameters, not to a place on
    // the surface.
    const int next = mValue + step;
    // The step is not shortened to fit: at 98 of 0 to 100, a step of 5 leaves 98, not 100.
    if (next < Min() || next > Max() || next == mValue)
        return;
    mValue = next;
    // An instance of kind -1 stores the new value but neither paints nor sends it.
    if (kind() == -1)
        return;
    ValueChanged(mValue);
}

void ParameterKIT::apply(int g)
{
    mValue = g;
    ValueChanged(g);
}

// --- Mouse -------------------------------------------------------------------

void ParameterKIT::mousePressEvent(QMouseEvent* event)
{
    // Stored before the base handler runs, because canvasPress reads it to decide whose press this
    // is.
    pressWithShiftOrAlt_ = event->modifiers() & (Qt::ShiftModifier | Qt::AltModifier);
    CanvasControl::mousePressEvent(event);
    // Such a press is the design surface's, which moves the control with it.
    if (pressWithShiftOrAlt_)
        event->ignore();
}

// The window system hands the moves and the release of a press to the
// control it landed on, whoever took the press: those of a press with Shift
// or Alt held go on to the design surface, which is moving the control.
void ParameterKIT::mouseMoveEvent(QMouseEvent* event)
{
    // Moves with no button down still go to the base class, even if the flag is set.
    if (pressWithShiftOrAlt_ && event->buttons() != Qt::NoButton)
        event->ignore();
    else
        CanvasControl::mouseMoveEvent(event);
}

void ParameterKIT::mouseReleaseEvent(QMouseEvent* event)
{
    if (!pressWithShiftOrAlt_) {
        CanvasControl::mouseReleaseEvent(event);
        return;
    }
    // Cleared here so that the next release is handled normally; this one never reaches the base
    // class.
    pressWithShiftOrAlt_ = false;
    event->ignore();
}

bool ParameterKIT::canvasPress(int x, int y, bool contextual)
{
    return Event_MouseDown(x, y, contextual, pressWithShiftOrAlt_);
}

bool ParameterKIT::insideLed(int x, int y) const
{
    const QSize led = Visual_Par_Module::LedRd[0].size();
    return x >= KnLeft && x <= KnLeft + led.width() && y >= KnTop && y <= KnTop + led.height();
}

bool ParameterKIT::Event_MouseDown(int x, int y, bool contextual, bool shiftOrAlt)
{
    emit MouseIn();
    if (shiftOrAlt)
        return false;
    if (contextual) {
        emit Right_Click();
        return false;
    }
    // The press point is kept for the whole gesture: drags and the release use it to tell where
    // the gesture began and whether the pointer has moved.
    Cur_X = x;
    Cur_Y = y;
    // A kind that matches no case, such as -1, falls through to the final return and takes no
    // drag.
    switch (Kind(kind())) {
    case Kind::Panel:
        // With the caption on top, the upper 14 pixels do not open the menu; with it beside, only
        // a strip at the right edge, as wide as LabP, does.
        if (Align == 0 && y < 14)
            return false;
        if (Align == 1 && x < width() - LabP.width())
            return false;
        emit ShowMenu();
        return false;
    case Kind::Led:
        if (!insideLed(x, y))
            return false;
        // The press only shows the held picture; the value switches on release, and only if the
        // pointer is still over the LED.
        ledHeld_ = true;
        drawLedPicture(2);
        update();
        return true;
    case Kind::Box:
        if ((Align == 0 && y > KnTop) || (Align == 1 && x > KnLeft)) {
            // The starting value and x anchor the drag, so each move is measured from the press
            // and not from the previous move.
            BackValue = mValue;
            KnobIndex = x;
            return true;
        }
        return false;
    case Kind::Knob: {
        const int mode = ControlPreferences::Pref_Control[ControlPreferences::KnobModePref];
        if (mode == ControlPreferences::VerticalKnob)
            BackValue = mValue;
        return mode == ControlPreferences::VerticalKnob || mode == ControlPreferences::CircularKnob;
    }
    case Kind::SliderH:
        if (x < KnLeft || y < KnTop)
            return false;
        DownB = 1;
        PaintSlidH();
        return true;
    case Kind::SliderV:
        if (y < KnTop)
            return false;
        // A press below the track is still accepted, without holding the thumb, because its
        // release may ask for the value menu.
        if (y <= KnTop + SliderZone) {
            DownB = 1;
            PaintSlidV();
        }
        return true;
    }
    return false;
}

void ParameterKIT::Event_MouseDrag(int x, int y)
{
    if (!hasRange())
        return;
    const int low = std::min(Min(), Max());
    const int high = std::max(Min(), Max());
    const auto limited = [&](int g) { return std::clamp(g, low, high); };
    switch (Kind(kind())) {
    case Kind::Knob: {
        // A press that began in the label strip must not turn the knob, however far the pointer
        // moves.
        if (Cur_Y > 63)
            return;
        const int mode = ControlPreferences::Pref_Control[ControlPreferences::KnobModePref];
        if (mode == ControlPreferences::CircularKnob) {
            const std::optional<int> offset = KnobAngle::Offset(x, y, width(), Range);
            if (!offset)
                return;
            const int g = limited(Min() + *offset);
            if (!KnobAngle::CircularMoves(g, nValue, Min(), Max()))
                return;
            apply(g);
        } else {
            const int g = limited(
                KnobAngle::VerticalValue(BackValue, x - Cur_X, y - Cur_Y, KnobAngle::VerticalStepPixels(Max())));
            if (g != nValue && g != mValue)
                apply(g);
        }
        return;
    }
    case Kind::SliderH: {
        if (Range == 0)
            return;
        // The pointer can leave the track during a drag, so the result is clamped to the range.
        const int g = limited(ControlInput::SliderValueH(x - KnLeft, Min(), Range));
        if (g != nValue)
            apply(g);
        return;
    }
    case Kind::SliderV: {
        // The bottom 14 pixels hold the value label; a gesture begun there is a click for the
        // menu, not a drag.
        if (Range == 0 || Cur_Y > height() - 14)
            return;
        const int g = limited(ControlInput::SliderValueV(y - KnTop, Max(), Range));
        if (g != nValue)
            apply(g);
        return;
    }
    case Kind::Box: {
        if (x == Cur_X && y == Cur_Y)
            return;
        // Moves the stored press point out of reach, so that a drag ending exactly where it began
        // is not taken for a click on release.
        Cur_X = Cur_Y = 10000;
        // One pixel is one unit: a press at x 30 with value 40, dragged to x 55, gives 65 before
        // clamping.
        const int g = limited(BackValue + (x - KnobIndex));
        if (g != nValue)
            apply(g);
        return;
    }
    case Kind::Panel:
    case Kind::Led:
        return;
    }
}

void ParameterKIT::Event_MouseUp(int x, int y)
{
    // The held states are cleared before the painting below, which would otherwise draw the thumb
    // or LED as still pressed.
    DownB = 0;
    ledHeld_ = false;
    Moving = false;
    switch (Kind(kind())) {
    case Kind::Knob:
        // Both the press and the release must fall in the label strip, so a turn of the knob that
        // ends there opens no menu.
        if (Cur_Y >= KnobLabelTop && y >= KnobLabelTop && y < KnobLabelBottom && x > 0 && x < width())
            emit Pop_Cnt();
        return;
    case Kind::Box:
        // An unmoved pointer is a click and asks for the value menu; otherwise the drag is
        // reported as finished with its last value.
        if (x == Cur_X && y == Cur_Y)
            emit Pop_Cnt();
        else
            emit Mouse_UP(mValue);
        return;
    case Kind::Led:
        // A value above 0 steps down and 0 steps up, which toggles the LED; a release outside only
        // restores the unpressed picture.
        if (insideLed(x, y))
            Increment(mValue > 0 ? -1 : 1);
        else
            PaintLed();
        return;
    case Kind::SliderH:
        PaintSlidH();
        return;
    case Kind::SliderV:
        if (Cur_Y > height() - 14 && y < height() && x > 0 && x < width())
            emit Pop_Cnt();
        PaintSlidV();
        return;
    case Kind::Panel:
        return;
    }
}

bool ParameterKIT::Event_MouseWheel(int deltaY)
{
    // A control that belongs to no control set ignores the wheel.
    if (Index == NoIndex || deltaY == 0)
        return false;
    const int step = ControlPreferences::Pref_Control[ControlPreferences::WheelStepPref];
    Increment(deltaY < 0 ? -step : step);
    return false;
}
