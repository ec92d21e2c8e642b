/*
 * Maps between an integer value and the pixel position of a thumb, and redraws the whole slider
 * from track pieces at each change. Presses, drags, the wheel and the arrow keys all end in
 * setValue, followed by Change. Range links the two scales: the GetValue methods multiply by it
 * and ThumbStart divides by it, so SetMinMax must have run before pixels mean anything. Showing
 * the slider for the first time does that through Event_Open.
 */
#include "controls/ui/SMSlidVClass.h"

#include "controls/ui/Pictures.h"

#include <QKeyEvent>
#include <QPainter>

#include <algorithm>
#include <climits>
#include <cmath>

namespace {

// Truncates toward zero, keeping out-of-range results inside int.
int truncated(double v)
{
    // Converting a NaN or an out-of-range double to int is undefined in C++, so both cases are
    // dealt with before the cast.
    if (!std::isfinite(v))
        return 0;
    return int(std::clamp(std::trunc(v), double(INT_MIN), double(INT_MAX)));
}

// The travel leaves room for the 6-pixel thumb and a pixel at each end.
constexpr int ThumbRoom = 8;
constexpr int ThumbSize = 6;
constexpr int ThumbCentre = 3;
constexpr int TrackPiece = 40;
constexpr int TrackEnd = 10;
const QRgb ThumbColour = 0x9D9D9D;

} // namespace

SMSlidVClass::SMSlidVClass(QWidget* parent) : CanvasControl(TakesDrags, parent) { setFocusPolicy(Qt::StrongFocus); }

void SMSlidVClass::SetMinMax(int min, int max)
{
    Min = min;
    Max = max;
    // Range depends on the present size and on CntType, so both must be set before this runs. A
    // horizontal slider 208 wide with 0 to 100 has 200 pixels of travel and a Range of 0.5.
    const int travel = (horizontal() ? width() : height()) - ThumbRoom;
    // No travel would divide by zero or run the slider backwards: such a
    // slider maps no pixel to a value.
    Range = travel > 0 ? float((double(Max) - double(Min)) / travel) : 0.0f;
}

bool SMSlidVClass::mapsPixels() const { return Range != 0.0f && std::isfinite(Range); }

void SMSlidVClass::setValue(int value)
{
    if (value < Min)
        value = Min;
    if (value > Max)
        value = Max;
    // A hidden slider only stores the value; its picture is composed when it is next painted.
    mValue = value;
    if (isVisible())
        repaintNow();
}

void SMSlidVClass::SetValue(int value)
{
    if (value < Min)
        value = Min;
    if (value > Max)
        value = Max;
    mValue = value;
    repaintNow();
}

void SMSlidVClass::Increment(int step)
{
    // The sum is made in 64 bits so that a step near the limits of int cannot overflow before the
    // range test.
    const long long t = (long long)mValue + step;
    if (t < Min || t > Max || t == mValue)
        return;
    setValue(int(t));
    emit Change(mValue);
}

int SMSlidVClass::GetValueH(int x) const
{
    if (!mapsPixels())
        return mValue;
    // With Min 0 and Range 0.5, x 53 lies 50 pixels past the thumb centre's offset and gives 25.
    return truncated(double(Min) + std::floor(double(x - ThumbCentre) * double(Range)));
}

int SMSlidVClass::GetValueV(int y) const
{
    if (!mapsPixels())
        return mValue;
    // Max is at the top, so the value falls as y grows: with Max 100 and Range 0.5, y 53 gives 75.
    return truncated(double(Max) - std::floor(double(y - ThumbCentre) * double(Range)));
}

int SMSlidVClass::ThumbStart() const
{
    if (!mapsPixels())
        return 1;
    const double fromStart = horizontal() ? double(mValue) - double(Min) : double(Max) - double(mValue);
    // The reverse of the GetValue methods, plus the one pixel kept free at the start: value 25
    // above Min 0 at Range 0.5 puts the horizontal thumb at 51.
    return truncated(fromStart / double(Range) + 1.0);
}

void SMSlidVClass::GroupChange()
{
    QList<int> shifted;
    shifted.reserve(HSMem.size());
    // The shift is measured from the press and not from the last step, so clamped items regain
    // their spacing when the drag turns back. With HSMemX 40 and the slider now at 45, a held 10
    // is reported as 15.
    const long long moved = (long long)mValue - HSMemX;
    for (const int held : HSMem) {
        // The slider's own bounds apply, whatever the grouped items' ranges.
        long long r = held + moved;
        if (r > Max)
            r = Max;
        if (r < Min)
            r = Min;
        shifted.append(int(r));
    }
    emit GroupChanged(shifted);
}

bool SMSlidVClass::Event_KeyDown(const QString& key)
{
    if (key.isEmpty())
        return false;
    switch (key.at(0).unicode()) {
    // Left and Up lower the value, Right and Down raise it, whichever way the slider lies.
    case 28:
    case 30: Increment(-1); break;
    case 29:
    case 31: Increment(1); break;
    default: break;
    }
    return false;
}

void SMSlidVClass::Event_MouseDrag(int x, int y)
{
    if (!mapsPixels())
        return;
    int v = horizontal() ? GetValueH(x) : GetValueV(y);
    if (v > Max)
        v = Max;
    if (v < Min)
        v = Min;
    // Several pixels can map to one value, so a drag step that lands on the same value as the last
    // one raises nothing.
    if (v == nValue)
        return;
    nValue = v;
    setValue(v);
    emit Change(v);
    if (GroupON)
        GroupChange();
}

bool SMSlidVClass::Event_MouseWheel(int, int, int, int deltaY)
{
    if (Index == -1)
        return false;
    // Only the sign of the delta counts: each wheel event moves the value by one.
    if (deltaY < 0)
        Increment(-1);
    else if (deltaY > 0)
        Increment(1);
    return false;
}

void SMSlidVClass::Event_Open() { SetMinMax(Min, Max); }

bool SMSlidVClass::Event_MouseDown(int x, int y, bool)
{
    // The host has to fill HSMem and HSMemX during this signal, before the first drag step shifts
    // them.
    if (GroupON)
        emit SetGroups();
    const int p = ThumbStart();
    const int at = horizontal() ? x : y;
    if (at >= p && at <= p + ThumbSize)
        return true;
    // A press beside the thumb moves the value one step towards the pointer and starts no drag.
    // Above a vertical thumb that means up, since Max is at the top.
    if (horizontal())
        Increment(x < p + ThumbCentre ? -1 : 1);
    else
        Increment(y < p + ThumbCentre ? 1 : -1);
    return false;
}

void SMSlidVClass::PaintSlidH()
{
    composeH();
    update();
}

void SMSlidVClass::PaintSlidV()
{
    composeV();
    update();
}

void SMSlidVClass::composeH()
{
    const int w = width();
    const int h = height();
    // A QImage without width or height is null and cannot be painted on, hence the least size of 1
    // by 1.
    QImage picture(std::max(w, 1), std::max(h, 1), QImage::Format_RGB32);
    picture.fill(Qt::black);
    QPainter p(&picture);
    // The pieces may run past the right edge, where the painter clips them. The end pictures and
    // the thumb come after them so that they stay on top.
    for (int x = 0; x <= w; x += TrackPiece)
        p.drawPixmap(x, 0, Pictures::EnvSuvHM());
    p.drawPixmap(0, 0, Pictures::EnvSuvHL());
    p.drawPixmap(w - TrackEnd, 0, Pictures::EnvSuvHR());
    if (h - 3 > 0)
        p.fillRect(ThumbStart(), 1, ThumbSize, h - 3, QColor::fromRgb(ThumbColour));
    p.end();
    surface_ = picture;
}

void SMSlidVClass::composeV()
{
    const int w = width();
    const int h = height();
    QImage picture(std::max(w, 1), std::max(h, 1), QImage::Format_RGB32);
    picture.fill(Qt::black);
    QPainter p(&picture);
    for (int y = 0; y <= h; y += TrackPiece)
        p.drawPixmap(0, y, Pictures::EnvSuvVM());
    p.drawPixmap(0, 0, Pictures::EnvSuvVT());
    p.drawPixmap(0, h - TrackEnd, Pictures::EnvSuvVB());
    if (w - 3 > 0)
        p.fillRect(1, ThumbStart(), w - 3, ThumbSize, QColor::fromRgb(ThumbColour));
    p.end();
    surface_ = picture;
}

void SMSlidVClass::repaintNow()
{
    if (horizontal())
        PaintSlidH();
    else
        PaintSlidV();
}

void SMSlidVClass::Event_Paint()
{
    if (horizontal())
        composeH();
    else
        composeV();
}

void SMSlidVClass::paintEvent(QPaintEvent*)
{
    Event_Paint();
    QPainter p(this);
    p.drawImage(0, 0, surface_);
}

void SMSlidVClass::showEvent(QShowEvent* event)
{
    // The size and bounds set by the layout are in place by the first show, so Range is worked out
    // here and not in the constructor.
    if (!opened_) {
        opened_ = true;
        Event_Open();
    }
    QWidget::showEvent(event);
}

void SMSlidVClass::keyPressEvent(QKeyEvent* event)
{
    QString key;
    switch (event->key()) {
    case Qt::Key_Left: key = QChar(28); break;
    case Qt::Key_Right: key = QChar(29); break;
    case Qt::Key_Up: key = QChar(30); break;
    case Qt::Key_Down: key = QChar(31); break;
    default: key = event->text(); break;
    }
    // The keys always go on to the window as well.
    if (!Event_KeyDown(key))
        event->ignore();
}
