#pragma once

#include "controls/ui/CanvasControl.h"

#include <QImage>

// The piano window's wheel: one value shown as a thumb on a vertical wheel
// picture, changed by dragging, the mouse wheel and the up and down arrow
// keys, each change raising ValueChanged (the owner reads Value). Look 30 is
// the modulation wheel, starting at Min; look 31 the pitch wheel, starting
// centred at 64 without an event. The control takes the size of its wheel
// picture, whatever the layout gives it, and knows nothing of what the value
// means: the window sends the message. It leaves the release to the owner
// (MouseUp), which brings the pitch wheel back to the centre.
class ParameterP : public CanvasControl {
    Q_OBJECT
public:
    // Opens the control: sized to its picture, at Min, Range set for the
    // bounds; look 31 then moves to 64.
    ParameterP(int cntType, int min, int max, QWidget* parent = nullptr);

    int Value = 0;
    int Min = 0;
    int Max = 127;
    // The value the thumb was last drawn for; -99 before anything is.
    int mValue = -99;
    // Value units per pixel of thumb travel.
    float Range = 0;
    int CntType = 30;

    void SetMinMax(int min, int max);
    // Moves the thumb without raising ValueChanged; a negative value is kept
    // but not drawn.
    void SetValue(int v);
    // One step from Value, dropped at the bounds; raises ValueChanged before
    // the thumb is drawn.
    void Increment(int step);
    void Repaint();
    void PaintVertic();

    // What the control shows, its focus frame aside.
    const QImage& Surface() const { return surface_; }

signals:
    void ValueChanged();
    void MouseUp();

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool canvasPress(int x, int y, bool contextual) override;
    void canvasDrag(int x, int y) override;
    void canvasRelease(int x, int y) override;
    bool canvasWheel(int x, int y, int deltaX, int deltaY) override;

private:
    QImage surface_;
    bool painting_ = false;
};
