#pragma once

#include "controls/ui/CanvasControl.h"

#include <QImage>

class QPixmap;

// A two-state picture switch of the algorithm window: a click inside it
// toggles Value between 0 and 1, shows the matching picture and raises
// ChangeValue. It knows nothing of algorithms; the window decides what a
// value means and sets received values with SetValue. OutMod picks the
// output-mode pictures instead of the count pictures.
class ButtonInOutClass : public CanvasControl {
    Q_OBJECT
public:
    explicit ButtonInOutClass(QWidget* parent = nullptr);

    int Value = 0;
    bool OutMod = false;

    // The released and the pressed picture of the current state; a value
    // other than 0 and 1 draws nothing.
    void PicUp();
    void PicDn();
    // Shows a value without raising ChangeValue.
    void SetValue(int value);

    bool Event_MouseDown(int x, int y);
    void Event_MouseUp(int x, int y);
    void Event_Paint();

    // What the control shows; every picture is drawn here first.
    const QImage& Surface() const { return surface_; }
    // The picture of a state, released or pressed; nullptr for a value
    // other than 0 and 1.
    static const QPixmap* Picture(bool outMod, int value, bool pressed);

signals:
    void ChangeValue(int value);

protected:
    void paintEvent(QPaintEvent* event) override;
    bool canvasPress(int x, int y, bool) override { return Event_MouseDown(x, y); }
    void canvasRelease(int x, int y) override { Event_MouseUp(x, y); }

private:
    void draw(bool pressed);

    QImage surface_;
};
