#pragma once

#include <QElapsedTimer>
#include <QRect>

class QWidget;

namespace Miscellaneous {

// low when value is below low; else high when value is above high; else value.
// The low bound is tested first.
inline int AssertSize(int value, int low, int high)
{
    if (value < low)
        return low;
    if (value > high)
        return high;
    return value;
}

// The system's tick count: sixtieths of a second of the monotonic clock,
// counted from its reference (the computer's start where the system has one).
inline qint64 Ticks()
{
    QElapsedTimer clock;
    clock.start();
    return clock.msecsSinceReference() * 60 / 1000;
}

// Shows the window centred on the main screen's available area, kept on it.
void CenterWithSize(QWidget* window);

// The frame moved, at its size, to lie inside area: a frame past an edge comes
// back to it; one larger than the area keeps its top left corner on it, so the
// title bar stays within reach.
inline QRect KeptInside(QRect frame, const QRect& area)
{
    if (frame.right() > area.right())
        frame.moveRight(area.right());
    if (frame.bottom() > area.bottom())
        frame.moveBottom(area.bottom());
    if (frame.left() < area.left())
        frame.moveLeft(area.left());
    if (frame.top() < area.top())
        frame.moveTop(area.top());
    return frame;
}

// Moves a top-level window so that its frame lies inside the available area
// of its screen.
void KeepOnScreen(QWidget* window);
// Places a top-level window that no code placed: centred on its screen's
// available area (a dialog over its parent where the toolkit puts it), kept
// inside that area. False, and nothing moves, for a window already placed.
bool PlaceOnScreen(QWidget* window);

} // namespace Miscellaneous
