/*
 * Draws a key range on an off-screen surface and turns drags and wheel steps on its two plates
 * into new range ends. KeyL and KeyR hold the range shown, mValueL and mValueR the handles'
 * values, and compose makes the two pairs equal again. A press picks the handle for dragging
 * (Rone), while moves without a button pick the one for the wheel (LorR). Both paths end in
 * stepLow or stepHigh, which refuse a crossing, signal the value and then redraw.
 */
#include "controls/ui/ZoneKeyClass.h"

#include "controls/ui/KeyRangePicture.h"
#include "controls/ui/Visual_Par_Module.h"
#include "main/Win_Manage_Module.h"
#include "performance/Key_Piano_Module.h"

#include <QMouseEvent>
#include <QPainter>

namespace {

constexpr int MaxKey = 127;
constexpr QRgb NameColour = 0xFFFFF0;

// Press zones of the plates, and the (slightly different) zones where the
// pointer turns into the sideways arrow.
bool onLowPlate(int x) { return x >= 0 && x <= 32; }
bool onHighPlate(int x) { return x >= 303 && x <= 335; }
bool overLow(int x) { return x >= 0 && x <= 30; }
bool overHigh(int x) { return x >= 307 && x <= 337; }

int clampKey(int v) { return v > MaxKey ? MaxKey : (v < 0 ? 0 : v); }

} // namespace

ZoneKeyClass::ZoneKeyClass(QWidget* parent) : CanvasControl(TakesDrags, parent)
{
    setFocusPolicy(Qt::NoFocus);
    // Without tracking, Qt reports moves only while a button is held, and the hover that picks the
    // wheel's handle would go unseen.
    setMouseTracking(true);
    Event_Open();
}

void ZoneKeyClass::Event_Open() { LabP = Visual_Par_Module::DrawBevelGlobal(32, 14); }

QString ZoneKeyClass::NoteName(int key) { return Key_Piano_Module::KEYLIST(key); }

QImage ZoneKeyClass::SetKeyZone() const { return KeyRangePicture::Make(KeyL, KeyR); }

void ZoneKeyClass::compose(int low, int high)
{
    KeyL = mValueL = low;
    KeyR = mValueR = high;
    if (surface_.size() != size()) {
        // A QImage of zero width or height is null and cannot be painted on, so the surface is at
        // least 1 x 1.
        surface_ = QImage(size().expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
        surface_.fill(Qt::transparent);
    }
    QPainter p(&surface_);
    p.drawImage(KeysX, 0, SetKeyZone());
    p.drawPixmap(LowPlateX, 0, LabP);
    p.drawPixmap(HighPlateX, 0, LabP);
    QFont font = this->font();
    font.setPixelSize(11);
    font.setBold(false);
    p.setFont(font);
    p.setPen(QColor::fromRgb(NameColour));
    p.drawText(QPoint(3, 11), NoteName(KeyL));
    p.drawText(QPoint(307, 11), NoteName(KeyR));
}

void ZoneKeyClass::Set_KeyZone(int low, int high)
{
    compose(low, high);
    update();
}

void ZoneKeyClass::Event_Paint() { Set_KeyZone(KeyL, KeyR); }

// compose is used in place of Set_KeyZone because an update() asked for during a paint would
// schedule another paint, over and over.
void ZoneKeyClass::paintEvent(QPaintEvent*)
{
    // Every paint draws the stored range afresh, which also brings the
    // handles back to it.
    compose(KeyL, KeyR);
    QPainter p(this);
    p.drawImage(0, 0, surface_);
}

// Redraws first and signals after, the reverse of the step methods, so a handler already finds
// KeyL or KeyR changed. Any other which does nothing.
void ZoneKeyClass::PutValue(int which, int value)
{
    if (which == 0) {
        Set_KeyZone(value, KeyR);
        emit ValueChangedL(value);
    } else if (which == 1) {
        Set_KeyZone(KeyL, value);
        emit ValueChangedR(value);
    }
}

bool ZoneKeyClass::Event_MouseDown(int x, int, bool contextual)
{
    if (contextual) {
        emit Pop();
        return false;
    }
    if (onLowPlate(x)) {
        Rone = false;
        BackValue = mValueL;
    } else if (onHighPlate(x)) {
        Rone = true;
        BackValue = mValueR;
    } else {
        emit Click();
        return false;
    }
    knobindex = x;
    return true;
}

// The holder hears of the new value before the redraw, so in its handler the
// handle's value is already new while the shown range is still the old one.
void ZoneKeyClass::stepHigh(int v)
{
    // Equal ends pass, so a range may shrink to one key: with KeyL at 60, 60 is taken and 59 is
    // dropped.
    if (v < KeyL)
        return;
    mValueR = v;
    emit ValueChangedR(v);
    Set_KeyZone(KeyL, v);
}

void ZoneKeyClass::stepLow(int v)
{
    if (v > KeyR)
        return;
    mValueL = v;
    emit ValueChangedL(v);
    Set_KeyZone(v, KeyR);
}

void ZoneKeyClass::Event_MouseDrag(int x, int)
{
    // Counted from the press, not from the previous move, so no error builds up: pressed at x 310
    // with the value 72, a move to 300 gives 72 - 10 = 62.
    const int v = clampKey(BackValue + (x - knobindex));
    if (v == nValue)
        return;
    nValue = v;
    if (Rone)
        stepHigh(v);
    else
        stepLow(v);
}

void ZoneKeyClass::Event_MouseMove(int x, int y)
{
    if (overLow(x)) {
        setCursor(Qt::SizeHorCursor);
        LorR = QStringLiteral("L");
        emit MoveL(x, y);
    } else if (overHigh(x)) {
        setCursor(Qt::SizeHorCursor);
        LorR = QStringLiteral("R");
        emit MoveR(x, y);
    } else {
        LorR.clear();
        unsetCursor();
    }
}

void ZoneKeyClass::Event_MouseExit() { unsetCursor(); }

bool ZoneKeyClass::Event_MouseWheel(int, int, int, int deltaY)
{
    const int p = Win_Manage_Module::Pref_Control[0];
    // Only the sign of deltaY counts: with p at 2, a deltaY of 120 and one of 240 both step by 2
    // keys.
    const int step = deltaY < 0 ? -p : (deltaY > 0 ? p : 0);
    if (LorR == QLatin1String("R"))
        stepHigh(clampKey(mValueR + step));
    else if (LorR == QLatin1String("L"))
        stepLow(clampKey(mValueL + step));
    return false;
}

void ZoneKeyClass::mouseMoveEvent(QMouseEvent* event)
{
    if (event->buttons() == Qt::NoButton) {
        const QPoint at = event->position().toPoint();
        Event_MouseMove(at.x(), at.y());
        return;
    }
    CanvasControl::mouseMoveEvent(event);
}

void ZoneKeyClass::leaveEvent(QEvent* event)
{
    CanvasControl::leaveEvent(event);
    Event_MouseExit();
}
