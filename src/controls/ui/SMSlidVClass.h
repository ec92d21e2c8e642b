#pragma once

#include "controls/ui/CanvasControl.h"

#include <QImage>
#include <QList>

// A slider drawn from track pictures with a plain grey thumb, vertical
// (CntType 0, Max at the top) or horizontal (any other CntType). Drags, clicks
// beside the thumb, the wheel and the arrow keys change the integer value.
//
// With GroupON the slider also moves a set of values its host holds: at each
// press it asks the host (SetGroups) to fill HSMem with those values and HSMemX
// with its own value, and every drag step reports them shifted by the same
// amount (GroupChanged), always measured from the press.
class SMSlidVClass : public CanvasControl {
    Q_OBJECT
public:
    explicit SMSlidVClass(QWidget* parent = nullptr);

    int mValue = 0;
    int Min = 0;
    int Max = 0;
    // Value units per pixel of travel; SetMinMax works it out.
    float Range = 0.0f;
    // The last value a drag reached; only drags write it.
    int nValue = 0;
    // 0 vertical, anything else horizontal.
    int CntType = 0;
    QList<int> HSMem;
    int HSMemX = 0;
    bool GroupON = false;
    // The slider's place among its host's sliders; -1 turns the wheel off.
    int Index = 0;

    int Value() const { return mValue; }
    // Clamps into Min..Max and stores; repaints only while on screen. No event.
    void setValue(int value);
    // Clamps and stores like setValue, but always repaints. No event.
    void SetValue(int value);

    void SetMinMax(int min, int max);
    // Steps the value; a step that would leave Min..Max is dropped whole.
    void Increment(int step);
    // The value under a horizontal or vertical position, not clamped.
    int GetValueH(int x) const;
    int GetValueV(int y) const;
    // Top (vertical) or left (horizontal) edge of the thumb.
    int ThumbStart() const;
    void PaintSlidH();
    void PaintSlidV();
    // Shifts HSMem by the slider's move since the press and reports it.
    void GroupChange();

    // Handlers; Qt's events call them. A press that returns false gets no drag.
    // key: the typed text; 28 to 31 are the arrow keys. Never handled.
    bool Event_KeyDown(const QString& key);
    void Event_MouseDrag(int x, int y);
    // delta: vertical wheel delta, positive when scrolling down. Never handled.
    bool Event_MouseWheel(int x, int y, int deltaX, int deltaY);
    void Event_Paint();
    // Runs once, when the slider is first shown: takes the range of the layout.
    void Event_Open();
    bool Event_MouseDown(int x, int y, bool contextual = false);

    // The composed picture last copied to the screen.
    const QImage& Surface() const { return surface_; }

signals:
    // Raised after Value holds the new value.
    void Change(int value);
    void SetGroups();
    void GroupChanged(const QList<int>& values);

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool canvasPress(int x, int y, bool contextual) override { return Event_MouseDown(x, y, contextual); }
    void canvasDrag(int x, int y) override { Event_MouseDrag(x, y); }
    bool canvasWheel(int x, int y, int deltaX, int deltaY) override { return Event_MouseWheel(x, y, deltaX, deltaY); }
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool horizontal() const { return CntType != 0; }
    // False while Range cannot map pixels to values (Min = Max, no travel, or
    // SetMinMax not run yet).
    bool mapsPixels() const;
    void composeH();
    void composeV();
    void repaintNow();

    QImage surface_;
    bool opened_ = false;
};
