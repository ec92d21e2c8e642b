/*
 * Forwards mouse and wheel events to one bound control, shifted into the control's page
 * coordinates, then draws the picture the control gives back into surface_ and schedules a paint.
 * The next paint copies that drawing once, while later paints ask the control for a new picture.
 * Initialize has to run first, because without a control presses are refused and paints fetch
 * nothing.
 */
#include "controls/ui/QvsVirCan.h"

#include "controls/ui/ParameterControlFace.h"

#include <QCloseEvent>
#include <QPainter>

namespace {
// Kinds whose press shows the picture at once: the LED, and the push button
// whose pressed face EH_MouseDown has just painted.
constexpr int LedKind = 1;
constexpr int PushButtonKind = 11;
} // namespace

QvsVirCan::QvsVirCan(QWidget* parent) : CanvasControl(TakesDrags, parent) {}

void QvsVirCan::Initialize(ParameterControlFace& control, int channel, int layer)
{
    control_ = &control;
    resize(control.width, control.Height);
    CH = channel;
    LR = layer;
}

void QvsVirCan::drawOnSurface(const QPixmap& picture)
{
    drawAtOrigin(surface_, &picture);
}

void QvsVirCan::show(const QPixmap& picture)
{
    drawOnSurface(picture);
    showPending_ = true;
    update();
}

bool QvsVirCan::Event_MouseDown(int x, int y)
{
    if (!control_)
        return false;
    // For a control at Left 200 and Top 50, a press at (3, 4) on the canvas arrives as (203, 54).
    const bool taken = control_->EH_MouseDown(CH, LR, x + control_->Left, y + control_->Top);
    if (taken && (control_->CntType == LedKind || control_->CntType == PushButtonKind))
        show(control_->ImageQ);
    return taken;
}

void QvsVirCan::Event_MouseDrag(int x, int y)
{
    if (!control_)
        return;
    control_->EH_MouseDrag(CH, LR, x + control_->Left, y + control_->Top);
    show(control_->ImageX(CH, LR));
}

void QvsVirCan::Event_MouseUp(int x, int y)
{
    if (!control_)
        return;
    control_->EH_MouseUp(CH, LR, x + control_->Left, y + control_->Top);
    show(control_->ImageX(CH, LR));
}

bool QvsVirCan::Event_MouseWheel(int x, int y, int, int deltaY)
{
    if (!control_)
        return true;
    control_->EH_MouseWheel(CH, LR, x + control_->Left, y + control_->Top, deltaY);
    show(control_->ImageX(CH, LR));
    return true;
}

void QvsVirCan::Event_Paint()
{
    if (control_ && isVisible())
        drawOnSurface(control_->ImageX(CH, LR));
}

void QvsVirCan::paintEvent(QPaintEvent*)
{
    // The flag covers a single paint: it is cleared here, so the paint after this one fetches
    // ImageX again.
    if (showPending_)
        showPending_ = false;
    else
        Event_Paint();
    QPainter p(this);
    p.drawImage(0, 0, surface_);
}

void QvsVirCan::closeEvent(QCloseEvent* event)
{
    // With the pointer cleared, later events stop at the null tests until Initialize binds a
    // control again.
    control_ = nullptr;
    dropCanvasPress();
    QWidget::closeEvent(event);
}

