/*
 * Keeps one integer in Value and draws it as a thumb into an off-screen picture. A drag turns the
 * pointer's height into a value, while arrow keys and wheel turns go through Increment; both store
 * the value before they raise ValueChanged, so a handler reads the new one. mValue records what
 * was last drawn and lets repeated values be dropped.
 */
#include "performance/ui/ParameterP.h"

#include "controls/ControlPreferences.h"
#include "controls/ui/Pictures.h"
#include "performance/WheelSlider.h"

#include <QKeyEvent>
#include <QPainter>

namespace {

// The frame a focused wheel shows.
constexpr QRgb WheelFocusFrame = 0xFF01D8FE;

} // namespace

ParameterP::ParameterP(int cntType, int min, int max, QWidget* parent)
    : CanvasControl(TakesDrags, parent), Min(min), Max(max), CntType(cntType)
{
    setFocusPolicy(Qt::StrongFocus);
    mValue = WheelSlider::NothingDrawn;
    Value = Min;
    // The size must be fixed before SetMinMax, which works out Range from height().
    setFixedSize(Pictures::SliderVBlue().size());
    SetMinMax(Min, Max);
}

// New bounds put the pitch wheel back to its centre, while the modulation wheel keeps its Value. A
// look that is no wheel stores the bounds and gets no Range.
void ParameterP::SetMinMax(int min, int max)
{
    Min = min;
    Max = max;
    if (!WheelSlider::IsWheelLook(CntType))
        return;
    Range = WheelSlider::Range(Min, Max, height(), Pictures::ThumbBlue().height());
    if (CntType == WheelSlider::PitchLook)
        SetValue(WheelSlider::PitchCentre);
}

// The value is not clamped to Min and Max; callers pass one within them.
void ParameterP::SetValue(int v)
{
    Value = v;
    if (v >= 0 && v != mValue && WheelSlider::IsWheelLook(CntType)) {
        mValue = v;
        PaintVertic();
    }
}

// A step that would pass a bound is dropped whole: from 126 with Max 127, a step of 5 leaves 126.
void ParameterP::Increment(int step)
{
    const int next = Value + step;
    if (next < Min || next > Max || next == mValue)
        return;
    Value = next;
    emit ValueChanged();
    // mValue still holds the old value here, so this draws the thumb. It also overwrites a Value
    // that a handler set during the signal.
    SetValue(next);
}

void ParameterP::Repaint() { PaintVertic(); }

void ParameterP::PaintVertic()
{
    QImage& image = drawingSurface(surface_, painting_);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.drawPixmap(0, 0, Pictures::SliderVBlue());
    p.drawPixmap(WheelSlider::ThumbIndent, WheelSlider::ThumbTop(Max, Value, Range), Pictures::ThumbBlue());
}

void ParameterP::paintEvent(QPaintEvent*)
{
    painting_ = true;
    Repaint();
    painting_ = false;
    QPainter p(this);
    p.drawImage(0, 0, surface_);
    // The focus frame goes straight onto the control, over the picture; the
    // picture alone is redrawn when the focus goes.
    if (hasFocus()) {
        p.setPen(QColor(WheelFocusFrame));
        p.drawRect(0, 0, width() - 1, height() - 1);
    }
}

void ParameterP::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Up)
        Increment(1);
    else if (event->key() == Qt::Key_Down)
        Increment(-1);
    else
        return CanvasControl::keyPressEvent(event);
    event->accept();
}

void ParameterP::focusInEvent(QFocusEvent* event)
{
    CanvasControl::focusInEvent(event);
    // Only paintEvent draws the focus frame, so gaining the focus has to ask for one.
    update();
}

void ParameterP::focusOutEvent(QFocusEvent* event)
{
    CanvasControl::focusOutEvent(event);
    Repaint();
}

// The press is taken for any button and leaves the value alone; only a drag changes it.
bool ParameterP::canvasPress(int, int, bool) { return true; }

void ParameterP::canvasDrag(int, int y)
{
    const int v = WheelSlider::DragValue(y, Min, Max, Range);
    if (v == mValue)
        return;
    SetValue(v);
    emit ValueChanged();
}

void ParameterP::canvasRelease(int, int) { emit MouseUp(); }

bool ParameterP::canvasWheel(int, int, int, int deltaY)
{
    using ControlPreferences::Pref_Control, ControlPreferences::WheelStepPref;
    // A step of 0 changes nothing.
    if (const int step = WheelSlider::WheelStep(deltaY, Pref_Control[WheelStepPref]))
        Increment(step);
    return false;
}
