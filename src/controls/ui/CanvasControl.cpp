/*
 * Turns Qt's mouse and wheel events into calls of the canvas handlers and keeps composed images at
 * the control's size. The press handler records in pressTaken_ whether canvasPress took the press;
 * the move and release handlers read that flag to decide what to deliver. A pointer shared by the
 * controls names the one whose click is handled here.
 */
#include "controls/ui/CanvasControl.h"

#include "app/MacModule.h"

#include <QContextMenuEvent>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QWheelEvent>

#include <utility>

namespace {

// The control handling a press or release now; a press may open a modal
// run in which another control's click is handled, so each keeps the one
// before it.
QPointer<CanvasControl> g_canvasInClick;

// If a press on A opens a modal run in which B is clicked, the pointer goes from null to A, to B,
// back to A and then to null.
class CanvasClickScope {
public:
    explicit CanvasClickScope(CanvasControl* control) : before_(std::exchange(g_canvasInClick, control)) {}
    ~CanvasClickScope() { g_canvasInClick = before_; }
    CanvasClickScope(const CanvasClickScope&) = delete;
    CanvasClickScope& operator=(const CanvasClickScope&) = delete;

private:
    QPointer<CanvasControl> before_;
};

} // namespace

QWidget* CanvasControl::WindowOfTheClick() { return g_canvasInClick ? g_canvasInClick->window() : nullptr; }

CanvasControl::CanvasControl(unsigned options, QWidget* parent) : QWidget(parent), options_(options)
{
    if (options_ & TakesHovers)
        setMouseTracking(true);
}

bool CanvasControl::IsContextualClick(const QMouseEvent& event)
{
    if (event.button() == Qt::RightButton)
        return true;
    const Qt::KeyboardModifier control = MacModule::MACX ? Qt::MetaModifier : Qt::ControlModifier;
    return event.button() == Qt::LeftButton && (event.modifiers() & control);
}

bool CanvasControl::drawAtOrigin(QImage& surface, const QPixmap* picture) const
{
    if (surface.size() != size()) {
        // A null image cannot be painted on, so an empty side becomes 1: a control 0 wide and 18
        // high gets a 1 by 18 surface, which is rebuilt at each call because it never equals
        // size().
        QImage resized(size().expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
        resized.fill(Qt::transparent);
        QPainter p(&resized);
        p.drawImage(0, 0, surface);
        p.end();
        surface = resized;
    }
    if (!picture)
        return false;
    QPainter p(&surface);
    p.drawPixmap(0, 0, *picture);
    return true;
}

QImage& CanvasControl::drawingSurface(QImage& surface, bool painting)
{
    if (surface.size() != size()) {
        surface = QImage(size().expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
        surface.fill(Qt::transparent);
    }
    // Asking for a paint from within a paint would repeat without end. Outside one, update() only
    // queues it, so the caller can still draw first.
    if (!painting)
        update();
    return surface;
}

bool CanvasControl::canvasPress(int, int, bool) { return false; }

void CanvasControl::canvasDrag(int, int) {}

void CanvasControl::canvasRelease(int, int) {}

bool CanvasControl::canvasWheel(int, int, int, int) { return false; }

void CanvasControl::canvasHover(int, int) {}

void CanvasControl::mousePressEvent(QMouseEvent* event)
{
    contextualAnswered_ = false;
    if (leftButtonOnly() && event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    event->accept();
    // Stored before canvasPress, since the control may be gone after it; it does not depend on
    // whether the press is taken.
    contextualAnswered_ = IsContextualClick(*event);
    const QPoint at = event->position().toPoint();
    // A press may raise an event whose handler closes and deletes the control.
    const QPointer<CanvasControl> alive(this);
    const CanvasClickScope handling(this);
    const bool taken = canvasPress(at.x(), at.y(), IsContextualClick(*event));
    if (alive)
        pressTaken_ = taken;
}

void CanvasControl::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    // With both options set, moves go to canvasHover until a press is taken, then to canvasDrag.
    if (!pressTaken_ && (options_ & TakesHovers)) {
        event->accept();
        canvasHover(at.x(), at.y());
        return;
    }
    if (!(options_ & TakesDrags)) {
        QWidget::mouseMoveEvent(event);
        return;
    }
    event->accept();
    if (!pressTaken_)
        return;
    canvasDrag(at.x(), at.y());
}

void CanvasControl::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    if (!pressTaken_ || (leftButtonOnly() && event->button() != Qt::LeftButton))
        return;
    // Cleared before the handler runs, because that may delete the control; no member is touched
    // afterwards.
    pressTaken_ = false;
    const QPoint at = event->position().toPoint();
    const CanvasClickScope handling(this);
    canvasRelease(at.x(), at.y());
}

void CanvasControl::contextMenuEvent(QContextMenuEvent* event)
{
    // A keyboard request has another reason and leaves the flag alone; a mouse request uses it up,
    // so one press holds back at most one request.
    if (event->reason() == QContextMenuEvent::Mouse && std::exchange(contextualAnswered_, false))
        event->accept();
    else
        event->ignore();
}

void CanvasControl::wheelEvent(QWheelEvent* event)
{
    const QPoint at = event->position().toPoint();
    // Qt counts a turn away from the user as positive.
    const QPoint delta = -event->angleDelta();
    if (canvasWheel(at.x(), at.y(), delta.x(), delta.y()))
        event->accept();
    else
        event->ignore();
}
