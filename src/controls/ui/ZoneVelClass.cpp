/*
 * Draws a velocity range as a bar with two plates and turns presses, drags and wheel steps into
 * new ends for it. A press picks the end and keeps its starting point, a drag reckons from there,
 * and the wheel goes by the plate last hovered over; both finish in stepTop or stepBottom, which
 * refuse a crossing, emit the change and redraw. compose stores the range and draws it into
 * surface_, and Set_VelZone adds the repaint request.
 */
#include "controls/ui/ZoneVelClass.h"

#include "controls/ui/Global_Module_Widgets.h"
#include "controls/ui/Visual_Par_Module.h"
#include "main/Win_Manage_Module.h"

#include <QMouseEvent>
#include <QPainter>

namespace {

constexpr int MaxVelocity = 127;
constexpr int BarWidth = 20;
constexpr int BarHeight = 130;

bool onTopPlate(int y) { return y >= 19 && y <= 32; }
bool onBottomPlate(int y) { return y >= 130 && y <= 145; }
// Hovering finds the top plate from row 14 but pressing from row 19, so on rows 14 to 18 the wheel
// steps the top value while a press raises Click.
bool overTop(int y) { return y >= 14 && y <= 32; }

int clampTo(int v, int low) { return v > MaxVelocity ? MaxVelocity : (v < low ? low : v); }

} // namespace

ZoneVelClass::ZoneVelClass(QWidget* parent) : CanvasControl(TakesDrags, parent)
{
    setFocusPolicy(Qt::NoFocus);
    // Without tracking, moves come only with a button held, and neither the cursor nor BorT would
    // follow the pointer.
    setMouseTracking(true);
    Event_Open();
}

void ZoneVelClass::Event_Open() { LabP = Visual_Par_Module::DrawBevelGlobal(32, 14); }

QImage ZoneVelClass::SetVelZone() const
{
    QImage bar(BarWidth, BarHeight, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&bar);
    p.fillRect(0, 0, BarWidth, BarHeight, QColor::fromRgb(0x353535));
    p.setPen(QColor::fromRgb(0x747474));
    p.drawRect(0, 0, BarWidth - 1, BarHeight - 1);
    // Velocity v lies on row 128 - v; a bottom above the top has no bar (a
    // negative height must not be drawn turned round).
    const int height = VelT - VelB + 1;
    if (height > 0) {
        // For 40 to 100 the height is 61 and y is 28, so the bar fills rows 28 to 88, row 88 being
        // 128 - 40.
        const int y = 128 - VelT;
        p.fillRect(1, y, 18, height, Global_Module::GetColor_Envelope_Fill());
        p.setPen(Global_Module::GetColor_Envelope_Draw());
        p.drawRect(1, y, 17, height - 1);
    }
    return bar;
}

void ZoneVelClass::compose(int bottom, int top)
{
    VelB = mValueB = bottom;
    VelT = mValueT = top;
    if (surface_.size() != size()) {
        // Never below 1 x 1, as a painter cannot begin on a null image.
        surface_ = QImage(size().expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
    }
    surface_.fill(Qt::transparent);
    QPainter p(&surface_);
    QFont font = this->font();
    font.setPixelSize(11);
    font.setBold(false);
    p.setFont(font);
    p.setPen(QColor::fromRgb(0xCBCBCB));
    p.drawText(QPoint(1, 8), Caption);
    p.drawImage(0, BarY, SetVelZone());
    p.drawPixmap(PlateX, TopPlateY, LabP);
    p.drawPixmap(PlateX, BottomPlateY, LabP);
    p.setPen(QColor::fromRgb(0xFFFFF0));
    const QString topText = QString::number(VelT);
    const QString bottomText = QString::number(VelB);
    p.drawText(QPoint(ValueTextX(topText), 26), topText);
    p.drawText(QPoint(ValueTextX(bottomText), 142), bottomText);
}

void ZoneVelClass::Set_VelZone(int bottom, int top)
{
    compose(bottom, top);
    update();
}

void ZoneVelClass::SetCaption(const QString& caption)
{
    Caption = caption;
    Set_VelZone(VelB, VelT);
}

void ZoneVelClass::Event_Paint() { Set_VelZone(VelB, VelT); }

void ZoneVelClass::paintEvent(QPaintEvent*)
{
    // compose rather than Set_VelZone, whose update() would ask for another paint from within each
    // paint.
    compose(VelB, VelT);
    QPainter p(this);
    p.drawImage(0, 0, surface_);
}

bool ZoneVelClass::Event_MouseDown(int, int y, bool contextual)
{
    if (contextual) {
        emit Pop();
        return false;
    }
    if (y <= 18) {
        emit Click();
        return false;
    }
    if (onTopPlate(y)) {
        TOne = true;
        BackValue = MaxVelocity - mValueT;
    } else if (onBottomPlate(y)) {
        TOne = false;
        BackValue = MaxVelocity - mValueB;
    } else {
        return false;
    }
    knobindex = y;
    return true;
}

// The holder hears of the new value before the redraw.
void ZoneVelClass::stepTop(int v)
{
    // A value past the other end is dropped, not cut to it: with the bottom at 100 and the top at
    // 102, a wheel step of 5 down gives 97 and the top stays at 102. Equal ends are allowed.
    if (v < VelB)
        return;
    mValueT = v;
    emit ValueChangedT(v);
    Set_VelZone(VelB, v);
}

void ZoneVelClass::stepBottom(int v)
{
    if (v > VelT)
        return;
    // Set before the signal so that a holder calling ValueB() in its slot reads the new value;
    // VelB follows in the redraw.
    mValueB = v;
    emit ValueChangedB(v);
    Set_VelZone(v, VelT);
}

// With the top at 100 and a press at y 25, BackValue is 27; moving to y 20 gives (127 - 27) + (25
// - 20) = 105.
void ZoneVelClass::Event_MouseDrag(int, int y)
{
    // The handle's value at the press plus the pixels moved upward; a drag
    // never takes a velocity below 1.
    const int v = clampTo((MaxVelocity - BackValue) + (knobindex - y), 1);
    if (v == nValue)
        return;
    nValue = v;
    if (TOne)
        stepTop(v);
    else
        stepBottom(v);
}

void ZoneVelClass::Event_MouseMove(int, int y)
{
    if (overTop(y)) {
        setCursor(Qt::SizeVerCursor);
        BorT = QStringLiteral("T");
    } else if (onBottomPlate(y)) {
        setCursor(Qt::SizeVerCursor);
        BorT = QStringLiteral("B");
    } else {
        BorT.clear();
        unsetCursor();
    }
}

void ZoneVelClass::Event_MouseExit() { unsetCursor(); }

bool ZoneVelClass::Event_MouseWheel(int, int, int, int deltaY)
{
    const int p = Win_Manage_Module::Pref_Control[0];
    const int step = deltaY < 0 ? -p : (deltaY > 0 ? p : 0);
    // The wheel can take a velocity down to 0.
    if (BorT == QLatin1String("B"))
        stepBottom(clampTo(mValueB + step, 0));
    else if (BorT == QLatin1String("T"))
        stepTop(clampTo(mValueT + step, 0));
    return false;
}

void ZoneVelClass::mouseMoveEvent(QMouseEvent* event)
{
    if (event->buttons() == Qt::NoButton) {
        const QPoint at = event->position().toPoint();
        Event_MouseMove(at.x(), at.y());
        return;
    }
    CanvasControl::mouseMoveEvent(event);
}

void ZoneVelClass::leaveEvent(QEvent* event)
{
    CanvasControl::leaveEvent(event);
    Event_MouseExit();
}
