#pragma once

#include "controls/ui/CanvasControl.h"

#include <QColor>
#include <QImage>

#include <array>

// A row of vertical step sliders drawn on one canvas, one column per step:
// each step is a bar from the centre line (a signed value window) or from the
// bottom (a window from 0 upward), and a step below Min is an empty step.
// Presses, drags and the wheel turn into step values reported through
// ValueChanged; pointer moves with no button held report the step under the
// pointer. The step-pattern editor panel owns the pattern; this only draws
// and edits what it is given. Steps are numbered from 0, at most 48.
class SliderGroupClass : public CanvasControl {
    Q_OBJECT
public:
    static constexpr int MaxSteps = 48;

    explicit SliderGroupClass(QWidget* parent = nullptr);

    std::array<int, MaxSteps> Value{};
    float Range = 0;
    float ScaleY = 0;
    int Cur_Slid = 0;
    int Max = 127;
    int Min = -127;
    // 1: a drag edits whichever step lies under the pointer ("Free Hand");
    // anything else: only the step pressed ("Silder").
    int grmode = 0;
    QColor ColorBackG{0, 0, 23};
    QColor ColorFore{191, 139, 32};
    QColor ColorGrid{128, 128, 128};
    QColor ColorGrid2{192, 192, 192};
    QColor ColorBackSel{62, 65, 70};
    int StepSize = 21;
    int SliderWd = 13;
    int Cols = 1;
    // The from-to range, 0-based, both included: the steps the pattern
    // functions act on; the others are drawn on ColorBackSel.
    int X_From = 0;
    int X_To = 0;

    // Stores the value unchecked and redraws the step; raises nothing.
    void SetValue(int step, int value);
    // Value + delta held to Min..Max, stored, shown, and always reported.
    void Increment(int step, int delta);
    void SetToFrom(int from, int to);
    void ChangeCols(int count);
    // The scale from Min, Max and the height, and the empty background;
    // the from-to range back to all steps. Steps are not drawn.
    void Initialize();
    void Resized();
    void PaintMe();
    void PaintStep(int step);

    // The backing picture (what the control shows, up to Cols steps).
    const QImage& Surface() const { return GG; }

signals:
    void ValueChanged(int step, int value);
    void MouseMoveAct(int step);

protected:
    void paintEvent(QPaintEvent* event) override;
    bool canvasPress(int x, int y, bool contextual) override;
    void canvasDrag(int x, int y) override;
    bool canvasWheel(int x, int y, int deltaX, int deltaY) override;
    void canvasHover(int x, int y) override;

private:
    int stepAt(int x) const;
    void computeScale();
    // The empty background: grid lines and the centre line.
    void paintBackground(QImage& picture) const;
    // Makes the backing picture when there is none yet, and widens it to hold
    // `columns` pixel columns when a step is drawn past its edge, so that the
    // steps of a control grown since the last Initialize are kept.
    void ensureBackground(int columns);

    QImage GG;
};
