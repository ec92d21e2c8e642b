#pragma once

#include "controls/ui/CanvasControl.h"

#include <QImage>

// A thin horizontal slider: a picture thumb (12 pixels wide) on a dark groove.
// Dragging, a contextual click or the wheel change the integer value; the host
// hears each change through Change.
//
// Range (value units per pixel of travel) is worked out when Min or Max is
// written, from the width at that moment; a later resize leaves it as it was,
// so layouts write Min and Max once the slider has its final width.
class HSlider : public CanvasControl {
    Q_OBJECT
public:
    explicit HSlider(QWidget* parent = nullptr);

    int mValue = 0;
    int mMin = 0;
    int mMax = 0;
    float Range = 0.0f;
    // The last value a drag reached; only drags write it, so a drag step that
    // lands on it again changes nothing even after a wheel or click step.
    int nValue = 0;

    int Min() const { return mMin; }
    void setMin(int value);
    int Max() const { return mMax; }
    void setMax(int value);

    int Value() const { return mValue; }
    // Clamps into Min..Max and stores; repaints only while on screen. No event.
    void setValue(int value);
    // Clamps and stores like setValue, but always repaints. No event.
    void SetValue(int value);

    // Steps the value; a step that would leave Min..Max is dropped whole.
    void Increment(int step);
    void PaintSlidH();
    // The value under horizontal position x, not clamped.
    int GetValueS(int x) const;
    // Left edge of the thumb for the current value.
    int ThumbLeft() const;

    // Handlers; Qt's events call them. A press that returns false gets no drag.
    bool Event_MouseDown(int x, int y, bool contextual = false);
    void Event_MouseDrag(int x, int y);
    // delta: vertical wheel delta, positive when scrolling down. Never handled.
    bool Event_MouseWheel(int x, int y, int deltaX, int deltaY);
    void Event_Paint();

    // The composed picture last copied to the screen.
    const QImage& Surface() const { return surface_; }

signals:
    // Raised before Value takes the dragged value, so a handler reading Value
    // sees the previous one.
    void Change(int value);

protected:
    void paintEvent(QPaintEvent* event) override;
    bool canvasPress(int x, int y, bool contextual) override { return Event_MouseDown(x, y, contextual); }
    void canvasDrag(int x, int y) override { Event_MouseDrag(x, y); }
    bool canvasWheel(int x, int y, int deltaX, int deltaY) override { return Event_MouseWheel(x, y, deltaX, deltaY); }

private:
    void recomputeRange();
    void compose();
    // False while Range cannot map pixels to values (Min = Max, or no travel
    // when the bounds were written).
    bool mapsPixels() const;

    QImage surface_;
};
