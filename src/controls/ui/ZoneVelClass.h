#pragma once

#include "controls/ui/CanvasControl.h"

#include <QImage>
#include <QPixmap>
#include <QString>

// A velocity range (0..127) drawn as a vertical bar under a caption, between
// a top plate and a bottom plate carrying the two values. Dragging a plate
// moves that end one step per pixel (upward raises it); the wheel over a
// plate steps it. Neither end ever passes the other: a step that would cross
// is ignored. A press on the caption raises Click (the holder opens the
// velocity capture).
class ZoneVelClass : public CanvasControl {
    Q_OBJECT
public:
    static constexpr int BarY = 15;
    static constexpr int PlateX = 23;
    static constexpr int TopPlateY = 15;
    static constexpr int BottomPlateY = 131;

    explicit ZoneVelClass(QWidget* parent = nullptr);

    int VelB = 0;
    int VelT = 0;
    // The drag moves the top handle (true) or the bottom one.
    bool TOne = false;
    int mValueT = 0;
    int mValueB = 0;
    // 127 less the handle's value at the press, and the press's y.
    int BackValue = 0;
    int knobindex = 0;
    // The last value a drag computed; a repeat of it is ignored.
    int nValue = 0;
    QString Caption;
    // The handle plate, 32 x 14.
    QPixmap LabP;
    // The handle under the pointer: "T", "B" or empty; the wheel steps it.
    QString BorT;

    // A contextual click raises Pop; a press on the caption raises Click; a
    // press on a plate takes the drag. True when the drag is taken.
    bool Event_MouseDown(int x, int y, bool contextual = false);
    void Event_Paint();
    void Event_MouseDrag(int x, int y);
    void Event_Open();
    void Event_MouseExit();
    void Event_MouseMove(int x, int y);
    // Always false: the holder may act on the wheel too.
    bool Event_MouseWheel(int x, int y, int deltaX, int deltaY);
    // The bar picture (20 x 130) of VelB..VelT.
    QImage SetVelZone() const;
    // Stores the range (and the handles' values) and redraws; raises nothing.
    void Set_VelZone(int bottom, int top);

    // Sets the caption and redraws.
    void SetCaption(const QString& caption);
    // The handles' values, as the holder reads them when told of a change.
    int ValueB() const { return mValueB; }
    int ValueT() const { return mValueT; }
    // Where a value's text starts: six pixels a digit, centred on the plate.
    static int ValueTextX(const QString& text) { return 24 + (32 - 6 * int(text.size())) / 2; }
    // The control row of a velocity on the bar.
    static constexpr int YOfVelocity(int velocity) { return BarY + 128 - velocity; }

    const QImage& Surface() const { return surface_; }

signals:
    void Click();
    void Pop();
    void ValueChangedT(int value);
    void ValueChangedB(int value);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    bool canvasPress(int x, int y, bool contextual) override { return Event_MouseDown(x, y, contextual); }
    void canvasDrag(int x, int y) override { Event_MouseDrag(x, y); }
    bool canvasWheel(int x, int y, int deltaX, int deltaY) override { return Event_MouseWheel(x, y, deltaX, deltaY); }

private:
    void compose(int bottom, int top);
    void stepTop(int v);
    void stepBottom(int v);

    QImage surface_;
};
