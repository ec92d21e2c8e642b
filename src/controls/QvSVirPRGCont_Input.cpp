#include "controls/QvSVirPRGCont.h"

#include "app/Speech_Module.h"
#include "controls/ControlInput.h"
#include "controls/ControlPreferences.h"
#include "controls/KnobAngle.h"
#include "controls/ParameterControlPainter.h"
#include "controls/Cnt_POPView.h"

#include <QSize>

#include <cmath>

namespace {

// ControlPreferences::Pref_Control entries read here, at every event, so that a
// change in the preferences applies to the next press or wheel turn.
constexpr int WheelStepPref = 0;
constexpr int KnobModePref = 2;
constexpr int VerticalKnob = 0;
constexpr int CircularKnob = 1;

// A knob's value box lies below its 64-pixel knob picture.
constexpr int KnobPictureHeight = 64;
// A slider's or drawbar's value box is the bottom 14 pixels of the control.
constexpr int BottomBoxHeight = 14;
// 43 pixels of a slider track are the thumb and its margins.
constexpr int ThumbAndMargins = 43;

// The LED's hit box: 20 x 13 pixels at (KnLeft, KnTop).
bool insideLed(const QvSVirPRGCont& c, int x, int y)
{
    return x >= c.KnLeft && x <= c.KnLeft + 19 && y >= c.KnTop && y <= c.KnTop + 12;
}

QSize labelSize(const QvSVirPRGCont& c)
{
    return QvSVirPRGCont::Painter ? QvSVirPRGCont::Painter->LabelSize(c) : QSize(0, 0);
}

int clamped(const QvSVirPRGCont& c, int value)
{
    if (value > c.Max)
        value = c.Max;
    if (value < c.Min)
        value = c.Min;
    return value;
}

void setAndDispatch(QvSVirPRGCont& c, int channel, int layer, int value)
{
    c.mValue = value;
    c.CEXE_ValueChanged(channel, layer, c.xIndex, value);
}

// A track no longer than the thumb and its margins has no travel: every
// pointer position would read as one end, so a drag there changes nothing.
bool hasTravel(const QvSVirPRGCont& c) { return c.SliderZone - ThumbAndMargins > 0; }

// Pixels of vertical-mode knob travel per value step: a span of more than 90
// moves a step a pixel whatever its top; otherwise the top decides, so a range
// -60..0 also needs 15 pixels.
float knobStepDistance(const QvSVirPRGCont& c)
{
    return c.Max - c.Min > 90 ? 1.0f : KnobAngle::VerticalStepPixels(c.Max);
}

} // namespace

bool QvSVirPRGCont::EH_MouseDown(int channel, int layer, int x, int y, bool contextual)
{
    if (contextual) {
        CEXE_RightClick(channel, layer, xIndex, mValue);
        return false;
    }
    x -= Left;
    y -= Top;
    Cur_X = x;
    Cur_Y = y;
    switch (CntType) {
    case ControlKind::ValueBox: {
        // A value box is never taken; a click on its label opens the family's
        // menu, placed by offsets from the pointer to the label's lower left.
        const QSize label = labelSize(*this);
        if (Align == 0 && y >= 14)
            CEXE_Show_Menu(channel, layer, xIndex, mValue, -x, label.height() + 14 - y);
        else if (Align == 1 && x >= width - label.width())
            CEXE_Show_Menu(channel, layer, xIndex, mValue, width - label.width() - x, label.height() - y);
        return false;
    }
    case ControlKind::Led:
        // Taken only; the release toggles.
        return insideLed(*this, x, y);
    case ControlKind::DragBox: {
        if (!ControlInput::DragBoxTakes(x, y, KnLeft, KnTop, labelSize(*this).width(), Align))
            return false;
        BackValue = mValue;
        KnobIndex = x;
        return true;
    }
    case ControlKind::Knob: {
        if (x < KnLeft || x > KnLeft + 50)
            return false;
        return ControlInput::KnobPressTakes(ControlPreferences::Pref_Control[KnobModePref], mValue, y, BackValue,
                                            sValue);
    }
    case ControlKind::HorizontalSlider:
        DragON = false;
        if (x > CapLeft && x < CapLeft + labelSize(*this).width())
            return true; // the value label: no drag, the release opens the pop-up
        DragON = true;
        if (x < KnLeft || y < KnTop)
            return false;
        if (Painter)
            Painter->OnSliderPress(*this);
        DownB = 1;
        return true;
    case ControlKind::VerticalSlider:
    case ControlKind::Drawbar:
        if (y < KnTop)
            return false;
        if (y <= KnTop + SliderZone) {
            if (Painter)
                Painter->OnSliderPress(*this);
            DownB = 1;
        }
        return true;
    case ControlKind::SwitchButton:
        if (Painter)
            Painter->OnSwitchPress(*this);
        return true;
    default:
        return false;
    }
}

void QvSVirPRGCont::EH_MouseDrag(int channel, int layer, int x, int y)
{
    x -= Left;
    y -= Top;
    switch (CntType) {
    case ControlKind::Knob: {
        // A press on the value box below the knob does not turn it.
        if (Cur_Y >= KnobPictureHeight)
            return;
        const int mode = ControlPreferences::Pref_Control[KnobModePref];
        if (mode == VerticalKnob) {
            // Up or right raises the value.
            const int v = clamped(*this, KnobAngle::VerticalValue(BackValue, x - Cur_X, y - Cur_Y, knobStepDistance(*this)));
            if (v != nValue && v != mValue)
                setAndDispatch(*this, channel, layer, v);
        } else if (mode == CircularKnob) {
            const std::optional<int> offset = GetValueK(x, y);
            if (!offset)
                return; // the centre has no angle: the knob stays where it is
            const int v = clamped(*this, Min + *offset);
            if (!KnobAngle::CircularMoves(v, nValue, Min, Max))
                return;
            setAndDispatch(*this, channel, layer, v);
        }
        return;
    }
    case ControlKind::HorizontalSlider: {
        if (!DragON || !hasTravel(*this))
            return;
        const int v = clamped(*this, GetValueH(x - KnLeft));
        if (v != nValue)
            setAndDispatch(*this, channel, layer, v);
        return;
    }
    case ControlKind::VerticalSlider:
    case ControlKind::Drawbar: {
        // A press on the value box at the bottom does not drag.
        if (Cur_Y > Height - BottomBoxHeight || !hasTravel(*this))
            return;
        const int v = clamped(*this, GetValueV(y - KnTop));
        if (v != nValue)
            setAndDispatch(*this, channel, layer, v);
        return;
    }
    case ControlKind::DragBox: {
        if (x == Cur_X && y == Cur_Y)
            return; // not moved since the press
        // Once moved, the release is no click, even back at the press point.
        Cur_X = 10000;
        Cur_Y = 10000;
        const int v = clamped(*this, BackValue + (x - KnobIndex));
        if (v != nValue)
            setAndDispatch(*this, channel, layer, v);
        return;
    }
    default:
        return;
    }
}

void QvSVirPRGCont::EH_MouseUp(int channel, int layer, int x, int y)
{
    x -= Left;
    y -= Top;
    DownB = 0;
    switch (CntType) {
    case ControlKind::Knob:
        if (Cur_Y > KnobPictureHeight - 1 && y > 63 && y < 76 && x > 0 && x < width)
            CEXE_PopCnt(channel, layer, xIndex, mValue);
        return;
    case ControlKind::DragBox:
        if (x == Cur_X && y == Cur_Y)
            CEXE_PopCnt(channel, layer, xIndex, mValue);
        else
            CEXE_MouseUp(channel, layer, xIndex, mValue);
        return;
    case ControlKind::Led:
        if (insideLed(*this, x, y)) {
            mValue = mValue == Min ? Max : Min;
            CEXE_ValueChanged(channel, layer, xIndex, mValue);
        } else if (Painter) {
            Painter->OnLedReleasedOutside(*this);
        }
        return;
    case ControlKind::HorizontalSlider:
        if (CapLeft < Cur_X && x < CapLeft + labelSize(*this).width() && y > 0 && y < Height && !DragON)
            CEXE_PopCnt(channel, layer, xIndex, mValue);
        if (Painter)
            Painter->OnSliderRelease(*this);
        return;
    case ControlKind::VerticalSlider:
    case ControlKind::Drawbar:
        if (Cur_Y > Height - BottomBoxHeight && y < Height && x > 0 && x < width)
            CEXE_PopCnt(channel, layer, xIndex, mValue);
        if (Painter)
            Painter->OnSliderRelease(*this);
        return;
    case ControlKind::SwitchButton:
        if (x < 0 || x > width || y < 0 || y > Height) {
            if (Painter)
                Painter->OnSwitchReleasedOutside(*this);
            return;
        }
        if (Max == 2) {
            if (mValue >= 0 && mValue <= 2)
                mValue = (mValue + 1) % 3;
        } else {
            mValue = mValue == 0 ? 1 : 0;
        }
        CEXE_ValueChanged(channel, layer, xIndex, mValue);
        return;
    default:
        return;
    }
}

bool QvSVirPRGCont::EH_MouseWheel(int channel, int layer, int /*x*/, int /*y*/, int deltaY)
{
    const int step = ControlPreferences::Pref_Control[WheelStepPref];
    if (deltaY < 0)
        Increment(channel, layer, -step);
    else if (deltaY > 0)
        Increment(channel, layer, step);
    return false;
}

void QvSVirPRGCont::EH_MouseMove(int /*channel*/, int /*layer*/, int /*x*/, int /*y*/)
{
    if (!Visible)
        return;
    ArmedControl::QVSACT = this;
    ArmedControl::ACT_READY = true;
}

bool QvSVirPRGCont::EH_KeyDown(int channel, int layer, const QString& key)
{
    if (key.isEmpty())
        return true;
    const int code = key.at(0).unicode();
    const bool popUp = code == 3 || code == 13; // Enter, Return
    const int step = ControlInput::ArrowStep(key);
    if (!popUp && step == 0)
        return true;
    if (!ArmedControl::ACT_READY)
        return true;
    if (popUp) {
        CEXE_PopCnt(channel, layer, xIndex, mValue);
        return true;
    }
    const int before = mValue;
    Increment(channel, layer, step);
    // A key step ends in no release that a panel would hand on: a held-back
    // organ entry would show the new value while the keyboard kept the old.
    if (heldBack() && mValue != before)
        sendHeldBack(channel, layer);
    return true;
}

void QvSVirPRGCont::EH_GotFocus(int /*channel*/, int /*layer*/) { InFocus(); }

void QvSVirPRGCont::EH_LostFocus(int /*channel*/, int /*layer*/) { Outfocus(); }

void QvSVirPRGCont::InFocus()
{
    if (Speech_Module::SpeechON) {
        QString text;
        if (CntType == ControlKind::Led) {
            if (mValue == 0)
                text = HelpTag + QStringLiteral(" OFF");
            else if (mValue == 1)
                text = HelpTag + QStringLiteral(" ON");
        } else {
            text = caption + QLatin1Char(' ') + ValueLabel;
        }
        Speech_Module::Talk(text);
    }
    if (Painter)
        Painter->OnFocusIn(*this);
}

void QvSVirPRGCont::Outfocus()
{
    if (Painter)
        Painter->OnFocusOut(*this);
}

std::optional<int> QvSVirPRGCont::GetValueK(int x, int y) const { return KnobAngle::Offset(x, y, width, Range); }

int QvSVirPRGCont::GetValueV(int offset) const { return ControlInput::SliderValueV(offset, Max, Range); }

int QvSVirPRGCont::GetValueH(int offset) const { return ControlInput::SliderValueH(offset, Min, Range); }

int QvSVirPRGCont::PopUpWidth() const
{
    int w = 0;
    switch (CntType) {
    case ControlKind::Led:
        return 0;
    case ControlKind::ValueBox:
        w = ValueLabWidth + 10;
        break;
    case ControlKind::Knob:
    case ControlKind::HorizontalSlider:
    case ControlKind::VerticalSlider:
    case ControlKind::Drawbar:
    case ControlKind::DragBox:
        w = ValueLabWidth + 40;
        break;
    default:
        break;
    }
    return w < 50 ? 100 : w;
}

void QvSVirPRGCont::CEXE_PopCnt(int channel, int layer, int /*id*/, int /*value*/)
{
    if (CntType == ControlKind::Led)
        return;
    Cnt_POPView::Slot.run(&Cnt_POPView::Hooks::OpenAtMouse, *this, channel, layer);
}
