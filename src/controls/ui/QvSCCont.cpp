/*
 * Turns pointer, wheel, key and programmatic input into controller values from 0 to 127. Input
 * that changes the value ends in setAndSend, which stores mValue and sends it over MIDI but leaves
 * the picture alone. The new value is drawn later, when SetValue finds that mValue differs from
 * nValue, the value last painted. Most drag handlers compare against nValue for that reason, so a
 * host has to fetch the picture between moves. InitCOM fixes the geometry that hit tests, drags
 * and painting share.
 */
#include "controls/ui/QvSCCont.h"

#include "controls/ui/DrawingHelpers.h"

#include "app/MacModule.h"
#include "app/Speech_Module.h"
#include "controls/ControlInput.h"
#include "controls/KnobAngle.h"
#include "controls/ui/Visual_Par_Module.h"
#include "main/Win_Manage_Module.h"
#include "midi/MIDI_Module.h"
#include "program/New_ProgramModule.h"
#include "program/New_ProgramModule_Changes.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kValueLabHeight = 14;
// Knob handling preference (entry 2).
constexpr int kVerticalKnob = 0;
constexpr int kCircularKnob = 1;

int clampValue(int v) { return std::clamp(v, 0, 127); }

// The travel of a slider between its end caps: 20.5 pixels in from each end.
float sliderTravel(int sliderZone) { return std::max(1.0f, float(sliderZone) - 41.0f); }

} // namespace

void QvSCCont::Constructor(int controllerNumber) { CC_NO = controllerNumber; }

void QvSCCont::InitParams(int channel, int controllerNumber)
{
    CC_CH = channel;
    CC_NO = controllerNumber;
    nValue = -999;
}

// InitCOM has to run before SetCaption, because the caption is drawn in LayParCaptionColor, which
// InitCOM sets.
void QvSCCont::InitApear(int kind, int valueLabWidth, int align, bool hasBevel, bool /*hasCaption*/, int sliderSize)
{
    // The caption is drawn whatever the caption flag says.
    CntType = kind;
    ValueLabWidth = valueLabWidth;
    Align = align;
    HasBevel = hasBevel;
    SliderSize = sliderSize;
    InitCOM();
    SetCaption(caption);
}

// Works out positions from width, so the bounds must already be set. A later change of width needs
// this run again, or hit tests and drawing keep the old positions.
void QvSCCont::InitCOM()
{
    const int w = width;
    switch (CntType) {
    case LED:
        if (Align == 1) {
            KnTop = 4;
            KnLeft = w - 19;
        } else {
            KnTop = 15;
            // The halves cancel out to w / 2: a width of 80 gives 49.5 - 9.5 = 40.
            KnLeft = int((w + 19) / 2.0 - 9.5);
        }
        break;
    case HorizontalSlider:
        KnTop = Align == 1 ? 0 : 13;
        // The track is set against the right edge and the value label 4 pixels to its left. With w
        // = 200, SliderSize = 120 and ValueLabWidth = 30, KnLeft is 80 and CapLeft is 80 - 30 - 4
        // = 46.
        KnLeft = w - SliderSize;
        if (HasBevel) {
            DrawBevel(ValueLabWidth, kValueLabHeight);
        } else {
            // A new QImage has undefined pixels, so it is cleared before anything is drawn. A
            // BackValue outside the surface list leaves the label transparent.
            LabP = QImage(ValueLabWidth, kValueLabHeight, QImage::Format_ARGB32_Premultiplied);
            if (!LabP.isNull()) {
                LabP.fill(Qt::transparent);
                QPainter g(&LabP);
                if (BackValue >= 0 && BackValue < int(Visual_Par_Module::ContrLabSurf.size()))
                    g.drawPixmap(0, 0, Visual_Par_Module::ContrLabSurf[std::size_t(BackValue)]);
            }
        }
        CapLeft = KnLeft - ValueLabWidth - 4;
        break;
    case Knob:
        KnLeft = (w - 50) / 2;
        if (HasBevel)
            DrawBevel(ValueLabWidth, kValueLabHeight);
        break;
    case VerticalSlider:
        KnTop = 14;
        KnLeft = (w - 19) / 2;
        if (HasBevel)
            DrawBevel(ValueLabWidth, kValueLabHeight);
        break;
    case ValueBox:
        if (Align == 1) {
            KnTop = 0;
            KnLeft = w - ValueLabWidth;
        } else {
            KnTop = 13;
            KnLeft = 0;
        }
        if (HasBevel) {
            DrawBevel(ValueLabWidth, kValueLabHeight);
        } else {
            // The box needs a picture even without a bevel, since EH_MouseDown uses its width as
            // the width of the area that takes a press.
            LabP = QImage(ValueLabWidth, kValueLabHeight, QImage::Format_ARGB32_Premultiplied);
            if (!LabP.isNull())
                LabP.fill(Qt::black);
        }
        break;
    default:
        break;
    }
    LayParCaptionColor = QColor::fromRgb(0xCBCBCB);
    LayParCntColor = QColor::fromRgb(0xE8E8E8);
    LayParCntFontSize = MacModule::MACX ? 10 : 11;
}

// Returns whether the press is taken. The press position is stored before the kind is examined,
// because the drag handlers measure from it or use it to reject presses on a label.
bool QvSCCont::EH_MouseDown(int x, int y, bool contextClick)
{
    if (contextClick) {
        CEXE_RightClick();
        return false;
    }
    Cur_X = x;
    Cur_Y = y;
    switch (CntType) {
    case Knob:
        // Only x is tested here. A press below the knob is still taken, and EH_MouseDrag then
        // ignores it by its y.
        if (x < KnLeft || x > KnLeft + 50)
            return false;
        if (Win_Manage_Module::Pref_Control[2] == kCircularKnob)
            return true;
        if (Win_Manage_Module::Pref_Control[2] == kVerticalKnob) {
            // The vertical mode works from the value at the press. The circular mode needs no
            // start value, as the pointer's angle gives the value directly.
            BackValue = mValue;
            return true;
        }
        return false;
    case LED:
        // Taken but not toggled: the host decides what a click on the LED does.
        return x >= KnLeft && x <= KnLeft + 19 && y >= KnTop && y <= KnTop + 12;
    case ValueBox: {
        if (!ControlInput::DragBoxTakes(x, y, KnLeft, KnTop, LabP.width(), Align))
            return false;
        BackValue = mValue;
        KnobIndex = x;
        return true;
    }
    case HorizontalSlider:
        // A press on the value label is taken with DragON still false, so the drag that follows
        // leaves the value alone.
        DragON = false;
        if (x > CapLeft && x < CapLeft + LabP.width())
            return true;
        DragON = true;
        if (x < KnLeft || y < KnTop)
            return false;
        // The press alone does not change the value; only a following drag does.
        PaintSlidH();
        DownB = 1;
        return true;
    case VerticalSlider:
        if (y < KnTop)
            return false;
        if (y > KnTop + SliderZone)
            return true;
        PaintSlidV();
        DownB = 1;
        return true;
    case PictureButton:
        PicDn();
        return true;
    default:
        return false;
    }
}

void QvSCCont::EH_MouseDrag(int x, int y)
{
    switch (CntType) {
    case Knob: {
        // A press on the value label below the knob does not turn it.
        if (Cur_Y > 63)
            return;
        if (Win_Manage_Module::Pref_Control[2] == kCircularKnob) {
            // The angle gives an absolute value. At a painted 127, a pointer angle worth 20 is
            // ignored while one worth 100 is accepted; at 0 it is the other way round.
            const std::optional<int> v = GetValueK(x, y);
            // At the knob's very centre there is no angle: keep the value.
            if (!v || *v == nValue)
                return;
            // The knob cannot jump across its dead zone from one end to the other.
            if ((nValue == 127 && *v < 63.5) || (nValue == 0 && *v > 63.5))
                return;
            setAndSend(*v);
        } else if (Win_Manage_Module::Pref_Control[2] == kVerticalKnob) {
            // Up and right both raise the value, one step per pixel: from 64, moving 10 up and 5
            // right gives 79. The sum starts from the press each time, so movement past an end has
            // to be undone before the value comes back.
            const int v = clampValue(BackValue - (y - Cur_Y) + (x - Cur_X));
            // The test against mValue keeps further moves from sending the same value again before
            // the next paint.
            if (v != nValue && v != mValue)
                setAndSend(v);
        }
        return;
    }
    case ValueBox: {
        if (x == Cur_X && y == Cur_Y)
            return; // not moved since the press
        // Once moved, a return to the press position keeps tracking.
        Cur_X = 10000;
        Cur_Y = 10000;
        // KnobIndex still holds the x of the press, which Cur_X has just lost. Only horizontal
        // movement counts: 100 at the press and 40 pixels right gives 140, clamped to 127.
        const int v = clampValue(BackValue + (x - KnobIndex));
        if (v != nValue)
            setAndSend(v);
        return;
    }
    case HorizontalSlider: {
        if (!DragON)
            return;
        const int v = GetValueH(x - KnLeft);
        if (v != nValue)
            setAndSend(v);
        return;
    }
    case VerticalSlider: {
        // A press on the value label at the bottom does not drag.
        if (Cur_Y > Height - 14)
            return;
        const int v = GetValueV(y - KnTop);
        if (v != nValue)
            setAndSend(v);
        return;
    }
    default:
        return;
    }
}

// Pref_Control[0] is the step size. The result is false whether or not the value moved.
bool QvSCCont::EH_MouseWheel(int delta)
{
    const int s = Win_Manage_Module::Pref_Control[0];
    if (delta < 0)
        Increment(-s);
    else if (delta > 0)
        Increment(s);
    return false;
}

bool QvSCCont::EH_KeyDown(const QString& key)
{
    // Enter, Return and every other key but the arrows: consumed, no action.
    const int step = ControlInput::ArrowStep(key);
    if (step == 0)
        return true;
    // While ACT_READY is false an arrow key is consumed without changing the value.
    if (New_ProgramModule::ACT_READY)
        Increment(step);
    return true;
}

void QvSCCont::EH_GotFocus(int /*x*/, int /*y*/) { InFocus(); }

void QvSCCont::EH_LostFocus(int /*x*/, int /*y*/) { Outfocus(); }

void QvSCCont::InFocus()
{
    // Speech comes before the picture check, so a control without a picture is still announced.
    if (Speech_Module::SpeechON) {
        if (CntType == LED)
            Speech_Module::Talk(HelpTag + (mValue != 0 ? QStringLiteral(" ON") : QStringLiteral(" OFF")));
        else
            Speech_Module::Talk(QString::number(mValue));
    }
    if (ImageQ.isNull())
        return;
    // An outline width - 1 wide and Height - 1 high from the corner.
    QPainter g(&ImageQ);
    DrawingHelpers::DrawFocusRing(g, width, Height);
}

// The channel argument is ignored and the message goes out on CC_CH. A value out of range is
// dropped, while one equal to the current value is sent again.
void QvSCCont::PutValue(int /*channel*/, int /*layer*/, int value)
{
    if (value < 0 || value > 127)
        return;
    setAndSend(value);
}

// Any value but 0 counts as on, so 64 goes to 0 and 0 goes to 127.
void QvSCCont::ToggleValue() { setAndSend(mValue == 0 ? 127 : 0); }

// At 125 a step of 5 would give 130, so the value stays at 125 and nothing is sent.
void QvSCCont::Increment(int step)
{
    // A step past either end is dropped, not clamped.
    const int v = mValue + step;
    if (v >= 0 && v <= 127 && v != mValue)
        setAndSend(v);
}

// Leaves nValue untouched, which is how the next SetValue knows it must repaint. There is no range
// or repeat check here, so callers must pass 0 to 127.
void QvSCCont::setAndSend(int value)
{
    mValue = value;
    CEXE_ValueChanged(value);
}

// 176 is the MIDI control change status for the first channel, so CC_CH counts from 0 to 15 and
// gives 176 to 191.
void QvSCCont::CEXE_ValueChanged(int value) { MIDI_Module::Send_CC(176 + CC_CH, CC_NO, value); }

// Reports a parameter change to the program module without touching mValue or sending this
// control's own controller message.
void QvSCCont::CEXE_ValueChanging(int channel, int /*layer*/, int parameterId, int value)
{
    New_ProgramModule::PCMN_ValueChanged(channel, parameterId, value);
}

void QvSCCont::CEXE_RightClick() { PROPERT(); }

std::optional<int> QvSCCont::GetValueK(int x, int y) const { return KnobAngle::Offset(x, y, width, 127.0f); }

// The highest value is at the top. With SliderZone 168 the travel is 127 pixels, so 127 sits at
// 20.5, 100 at 47.5 and 0 at 147.5.
float QvSCCont::SliderPosV(int value) const
{
    return 20.5f + float(127 - value) * sliderTravel(SliderZone) / 127.0f;
}

float QvSCCont::SliderPosH(int value) const { return 20.5f + float(value) * sliderTravel(SliderZone) / 127.0f; }

// Inverse of SliderPosV, rounded to the nearest value. With SliderZone 168, y = 60 gives 87.5 and
// so 88, and a pointer above the travel clamps to 127. The minimum travel of 1 prevents a division
// by zero on very short tracks.
int QvSCCont::GetValueV(int y) const
{
    const float v = 127.0f - (float(y) - 20.5f) * 127.0f / sliderTravel(SliderZone);
    return clampValue(int(std::lround(v)));
}

// Inverse of SliderPosH, growing to the right: with SliderZone 168, x = 60 gives 39.5 and so 40.
int QvSCCont::GetValueH(int x) const
{
    const float v = (float(x) - 20.5f) * 127.0f / sliderTravel(SliderZone);
    return clampValue(int(std::lround(v)));
}
