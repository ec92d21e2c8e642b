#pragma once

#include "controls/ui/CanvasControl.h"

#include <QImage>

// A row of small arrow buttons, one per step, on one canvas: a press draws
// the arrow of the step under the pointer pressed and raises Click, the
// release that follows draws it at rest and raises MouseUpAct with the same
// step, wherever the pointer then is.
class SlidButClass : public CanvasControl {
    Q_OBJECT
public:
    explicit SlidButClass(QWidget* parent = nullptr);

    int StepSize = 21;
    int Cols = 1;
    // 0 up arrows, anything else down arrows.
    int Orient = 0;
    // The step whose arrow was pressed last.
    int CurBut = 0;

    void PaintMe();
    void PaintStep(int step, bool pressed);
    void ChangeCols(int count);

    // What the row shows.
    const QImage& Surface() const { return surface_; }

signals:
    void Click(int step);
    void MouseUpAct(int step);

protected:
    void paintEvent(QPaintEvent* event) override;
    bool canvasPress(int x, int y, bool contextual) override;
    void canvasRelease(int x, int y) override;

private:
    void drawArrow(QImage& surface, int step, bool pressed) const;

    QImage surface_;
    // The step held down, -1 when none: a repaint while the button is held
    // keeps its pressed look.
    int held_ = -1;
    bool painting_ = false;
};
