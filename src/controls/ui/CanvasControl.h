#pragma once

#include <QWidget>

class QContextMenuEvent;
class QImage;
class QMouseEvent;
class QPixmap;
class QWheelEvent;

// The Qt side of a drawn control's pointer input, shared by the controls that
// answer the mouse through their own handlers. A press goes to canvasPress;
// only a press it takes has its moves (canvasDrag) and its release
// (canvasRelease) delivered. The wheel's deltas are turned round so that
// scrolling down counts as positive, the way the wheel-step preference counts
// it, and the event is accepted only when canvasWheel handles it, so an
// unhandled turn scrolls whatever holds the control. A contextual click the
// control answers is its own: the context menu request the desktop sends
// after it does not go on to the window, whose own menu (a window's
// "Full Screen ON/OFF") would open over the control once its menu closed.
class CanvasControl : public QWidget {
    Q_OBJECT
public:
    // What a control takes beyond presses and releases.
    enum InputOption : unsigned {
        PressAndRelease = 0u,
        // Moves reach canvasDrag while a press is taken. Without it the control
        // leaves moves to its parent, as a plain widget does.
        TakesDrags = 1u,
        // Presses of other buttons are left to the parent and their releases
        // end nothing.
        LeftButtonOnly = 2u,
        // Moves while no press is taken reach canvasHover, also with no
        // button held (the control tracks the pointer).
        TakesHovers = 4u,
    };

    explicit CanvasControl(unsigned options, QWidget* parent = nullptr);

    // A contextual-menu click: the right button, or the left one with Control
    // held (Qt reports the Mac's Control key as Meta).
    static bool IsContextualClick(const QMouseEvent& event);
    // The window of the control whose press or release is being handled
    // now: where what that click opens belongs. Null outside of one.
    static QWidget* WindowOfTheClick();

protected:
    // Positions are in the control's own pixels. True takes the press, so
    // that its moves and release follow. Takes nothing by default.
    virtual bool canvasPress(int x, int y, bool contextual);
    virtual void canvasDrag(int x, int y);
    virtual void canvasRelease(int x, int y);
    // Deltas are positive when scrolling right and down. True when handled.
    virtual bool canvasWheel(int x, int y, int deltaX, int deltaY);
    virtual void canvasHover(int x, int y);

    // Forgets a taken press: nothing more of it is delivered.
    void dropCanvasPress() { pressTaken_ = false; }

    // Draws a picture at (0, 0) of a composed surface, first bringing the
    // surface to the control's size with what it held kept at the top left.
    // False, with the picture not drawn, when there is none.
    bool drawAtOrigin(QImage& surface, const QPixmap* picture) const;
    // A composed surface to draw on at once: made anew (transparent) when it
    // is not the control's size, and shown by a paint that is asked for
    // unless one is running already.
    QImage& drawingSurface(QImage& surface, bool painting);

    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    bool leftButtonOnly() const { return options_ & LeftButtonOnly; }

    unsigned options_;
    bool pressTaken_ = false;
    // The last press was a contextual click the control answered.
    bool contextualAnswered_ = false;
};
