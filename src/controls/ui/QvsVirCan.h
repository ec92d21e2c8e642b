#pragma once

#include "controls/ui/CanvasControl.h"

#include <QImage>

class ParameterControlFace;
class QPixmap;

// A canvas that shows and operates one parameter control on its own, away
// from the page it was laid out for: the effects chain windows use one for the
// aux send level beside the chain. The canvas takes the control's size, hands
// every mouse and wheel event on in the control's page coordinates, and shows
// the control's picture. It stays hidden until bound with Initialize.
class QvsVirCan : public CanvasControl {
    Q_OBJECT
public:
    explicit QvsVirCan(QWidget* parent = nullptr);

    // Channel (0 to 15) and layer passed to every call on the control.
    int CH = 0;
    int LR = 0;

    // The hosted control; null until Initialize and after the canvas closes.
    ParameterControlFace* QVSC() const { return control_; }

    // Binds the canvas to a control (dropping the one held before), takes the
    // control's size and stores the channel and layer. Called again to rebind.
    void Initialize(ParameterControlFace& control, int channel, int layer);

    bool Event_MouseDown(int x, int y);
    void Event_MouseDrag(int x, int y);
    void Event_MouseUp(int x, int y);
    // Always handled.
    bool Event_MouseWheel(int x, int y, int deltaX, int deltaY);
    void Event_Paint();

    // What the canvas shows.
    const QImage& Surface() const { return surface_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool canvasPress(int x, int y, bool) override { return Event_MouseDown(x, y); }
    void canvasDrag(int x, int y) override { Event_MouseDrag(x, y); }
    void canvasRelease(int x, int y) override { Event_MouseUp(x, y); }
    bool canvasWheel(int x, int y, int deltaX, int deltaY) override { return Event_MouseWheel(x, y, deltaX, deltaY); }

private:
    // Draws a picture at (0, 0) at once, outside the paint event.
    void show(const QPixmap& picture);
    void drawOnSurface(const QPixmap& picture);

    ParameterControlFace* control_ = nullptr;
    QImage surface_;
    // A picture was just shown: the next paint copies it rather than asking
    // the control again.
    bool showPending_ = false;
};
