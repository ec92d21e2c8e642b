/*
 * Runs a horizontal slider whose Range, the value units per pixel, links mouse positions to values
 * in both directions. A plain press changes nothing by itself; drags set the value from the
 * position, while contextual presses and the wheel go through Increment. Those input paths emit
 * Change, whereas setValue and SetValue store and repaint silently. Painting composes the whole
 * picture into surface_ and then copies it to the widget.
 */
#include "controls/ui/HSlider.h"

#include "controls/ui/Pictures.h"
#include "main/Win_Manage_Module.h"

#include <QPainter>

#include <algorithm>
#include <climits>
#include <cmath>

namespace {

// Truncates toward zero, keeping out-of-range results inside int.
int truncated(double v)
{
    // Converting an infinity or NaN to int is undefined, so both become 0.
    if (!std::isfinite(v))
        return 0;
    return int(std::clamp(std::trunc(v), double(INT_MIN), double(INT_MAX)));
}

// A 1-pixel line including both end points.
void line(QPainter& p, int x1, int y1, int x2, int y2)
{
    p.drawLine(x1, y1, x2, y2);
    p.drawPoint(x1, y1);
    p.drawPoint(x2, y2);
}

// The travel leaves room for the 12-pixel thumb and a pixel of frame at each end.
constexpr int ThumbRoom = 14;
constexpr int ThumbCentre = 6;

} // namespace

HSlider::HSlider(QWidget* parent) : CanvasControl(TakesDrags, parent) {}

void HSlider::setMin(int value)
{
    mMin = value;
    recomputeRange();
}

void HSlider::setMax(int value)
{
    mMax = value;
    recomputeRange();
}

void HSlider::recomputeRange()
{
    // The width is read at the moment of the call. A width of 114 leaves 100 pixels of travel, so
    // limits 0 and 200 give a Range of 2.
    const int travel = width() - ThumbRoom;
    // No travel would divide by zero or run the slider backwards: such a
    // slider maps no pixel to a value.
    Range = travel > 0 ? float((double(mMax) - double(mMin)) / travel) : 0.0f;
}

bool HSlider::mapsPixels() const { return Range != 0.0f && std::isfinite(Range); }

void HSlider::setValue(int value)
{
    // Limits are set one at a time and may be crossed for a while. These two tests then end at
    // mMax, where std::clamp would be undefined.
    if (value < mMin)
        value = mMin;
    if (value > mMax)
        value = mMax;
    mValue = value;
    if (isVisible())
        PaintSlidH();
}

void HSlider::SetValue(int value)
{
    if (value < mMin)
        value = mMin;
    if (value > mMax)
        value = mMax;
    mValue = value;
    PaintSlidH();
}

void HSlider::Increment(int step)
{
    // The sum is formed in 64 bits so it cannot overflow. A step past a limit is refused, not
    // shortened: 98 plus 5 with a maximum of 100 stays 98.
    const long long t = (long long)mValue + step;
    if (t < mMin || t > mMax || t == mValue)
        return;
    setValue(int(t));
    emit Change(mValue);
}

int HSlider::ThumbLeft() const
{
    if (!mapsPixels())
        return 1;
    // The added 1 skips the frame pixel. At width 114 with limits 0 and 200, value 200 puts the
    // thumb at 101 to 112, just inside the right frame at 113.
    return truncated((double(mValue) - double(mMin)) / double(Range) + 1.0);
}

int HSlider::GetValueS(int x) const
{
    if (!mapsPixels())
        return mValue;
    return truncated(double(mMin) + std::floor(double(x - ThumbCentre) * double(Range)));
}

bool HSlider::Event_MouseDown(int x, int, bool contextual)
{
    if (!contextual)
        return true;
    // A press left of the thumb's centre steps down by one; at the centre or right of it, up by
    // one.
    Increment(x < ThumbLeft() + ThumbCentre ? -1 : 1);
    return false;
}

void HSlider::Event_MouseDrag(int x, int)
{
    if (!mapsPixels())
        return;
    int v = GetValueS(x);
    if (v > mMax)
        v = mMax;
    if (v < mMin)
        v = mMin;
    // nValue is the last value a drag reported, so moves that land on the same value emit nothing.
    if (v == nValue)
        return;
    nValue = v;
    // Change goes out before mValue is updated, the reverse of Increment, so a directly connected
    // handler should rely on the argument.
    emit Change(v);
    setValue(v);
}

bool HSlider::Event_MouseWheel(int, int, int, int deltaY)
{
    const int w = Win_Manage_Module::Pref_Control[0];
    if (deltaY < 0)
        Increment(-w);
    else if (deltaY > 0)
        Increment(w);
    return false;
}

void HSlider::compose()
{
    const int w = width();
    const int h = height();
    QImage picture(std::max(w, 1), std::max(h, 1), QImage::Format_RGB32);
    picture.fill(QColor::fromRgb(0x241F1C));
    QPainter p(&picture);
    p.setPen(QColor::fromRgb(0x463E40));
    line(p, 1, 0, w - 2, 0);
    line(p, 0, 1, 0, h - 2);
    line(p, 8, h / 2, w - 10, h / 2);
    p.setPen(QColor::fromRgb(0x76676B));
    line(p, 1, h - 1, w - 2, h - 1);
    line(p, w - 1, 1, w - 1, h - 2);
    // The thumb is drawn last so that it covers the groove line.
    p.drawPixmap(ThumbLeft(), 1, Pictures::slidTinyH());
    p.end();
    surface_ = picture;
}

void HSlider::PaintSlidH()
{
    compose();
    update();
}

void HSlider::Event_Paint() { compose(); }

void HSlider::paintEvent(QPaintEvent*)
{
    Event_Paint();
    QPainter p(this);
    p.drawImage(0, 0, surface_);
}

