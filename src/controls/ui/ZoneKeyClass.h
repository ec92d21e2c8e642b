#pragma once

#include "controls/ui/CanvasControl.h"

#include <QImage>
#include <QPixmap>
#include <QString>

// A key range (of a multi zone, a riff or the arpeggiator) drawn as the
// keyboard strip with the range lit between two plates that carry the low
// and the high key's names. Dragging a plate moves that end one key per
// pixel; the wheel over a plate steps it. Neither end ever passes the other:
// a step that would cross is ignored. The holder stores the values it is
// told of; the control keeps no link to the device data.
class ZoneKeyClass : public CanvasControl {
    Q_OBJECT
public:
    // The plates and the keyboard between them.
    static constexpr int LowPlateX = 0;
    static constexpr int KeysX = 33;
    static constexpr int HighPlateX = 304;

    explicit ZoneKeyClass(QWidget* parent = nullptr);

    int KeyL = 0;
    int KeyR = 0;
    int mValueR = 0;
    // The last value a drag computed; a repeat of it is ignored.
    int nValue = 0;
    int mValueL = 0;
    // The x of the press that started the drag, and the handle's value then.
    int knobindex = 0;
    int BackValue = 0;
    // The drag moves the high handle (true) or the low one.
    bool Rone = false;
    // The handle plate, 32 x 14.
    QPixmap LabP;
    // The handle under the pointer: "L", "R" or empty; the wheel steps it.
    QString LorR;

    void Event_Paint();
    // A contextual click raises Pop; a press on a plate takes the drag;
    // anywhere else raises Click. True when the drag is taken.
    bool Event_MouseDown(int x, int y, bool contextual = false);
    void Event_MouseDrag(int x, int y);
    void Event_Open();
    void Event_MouseExit();
    void Event_MouseMove(int x, int y);
    // Always false: the holder may act on the wheel too.
    bool Event_MouseWheel(int x, int y, int deltaX, int deltaY);
    // The keyboard picture of KeyL..KeyR.
    QImage SetKeyZone() const;
    // Stores the range (and the handles' values) and redraws; raises nothing.
    void Set_KeyZone(int low, int high);
    // 0 sets the low key, 1 the high key, and raises its ValueChanged.
    void PutValue(int which, int value);

    // The name of a MIDI key: 60 is "C4", sharps as "C#4", 0 is "C-1".
    static QString NoteName(int key);

    // What the control shows; the drawing goes here.
    const QImage& Surface() const { return surface_; }

signals:
    void Click();
    void Pop();
    void ValueChangedL(int value);
    void ValueChangedR(int value);
    void MoveL(int x, int y);
    void MoveR(int x, int y);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    bool canvasPress(int x, int y, bool contextual) override { return Event_MouseDown(x, y, contextual); }
    void canvasDrag(int x, int y) override { Event_MouseDrag(x, y); }
    bool canvasWheel(int x, int y, int deltaX, int deltaY) override { return Event_MouseWheel(x, y, deltaX, deltaY); }

private:
    // Stores the range and composes the surface, without asking for a paint.
    void compose(int low, int high);
    void stepHigh(int v);
    void stepLow(int v);

    QImage surface_;
};
