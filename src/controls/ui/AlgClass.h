#pragma once

#include "controls/ui/CanvasControl.h"

#include <QImage>

class QPainter;

// Shows the current layer's DSP algorithm: the shared full-size diagram's
// picture inside a sunken frame three pixels wide. A press on one of the
// diagram's blocks asks the holder for that block's function menu. It holds
// no state of its own; the diagram (Alg_Fun_Module::AlgCnt) is read at every
// paint, display and press.
class AlgClass : public CanvasControl {
    Q_OBJECT
public:
    // Where the diagram's picture goes.
    static constexpr int PictureLeft = 4;
    static constexpr int PictureTop = 3;

    explicit AlgClass(QWidget* parent = nullptr);

    void Event_Paint(QPainter& g);
    // Raises ShowMenu for a block under the press; never takes the press.
    bool Event_MouseDown(int x, int y);
    // Draws the diagram's picture over what the control shows (background
    // and frame are left as they are) and raises SetEvent.
    void DisplayAlg();
    // Background, frame and diagram picture; raises nothing.
    void Repaint();

    // What the control shows; every drawing goes here first.
    const QImage& Surface() const { return surface_; }

signals:
    // The press's x in the control and the block (0 to 3) under it.
    void ShowMenu(int x, int box);
    // The diagram's BOXE(1), BOXE(2) and BOXE(3).
    void SetEvent(bool box1, bool box2, bool box3);

protected:
    void paintEvent(QPaintEvent* event) override;
    bool canvasPress(int x, int y, bool) override { return Event_MouseDown(x, y); }

private:
    void ensureSurface();
    void drawFrame(QPainter& p) const;
    static void drawDiagram(QPainter& p);

    QImage surface_;
};
