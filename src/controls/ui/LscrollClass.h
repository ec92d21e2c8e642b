#pragma once

#include "controls/ui/CanvasControl.h"

#include <QImage>
#include <QPointer>
#include <QString>

#include <functional>

class QAbstractItemView;

// The editor's own scroll bar, drawn from pictures so that it matches the
// dark panes: arrows at both ends, a track and a 42-pixel thumb. It keeps a
// position from 0 to Max, reports every change through Changed, and can drive
// a bound list, whose row count then sets its range.
class LscrollClass : public CanvasControl {
    Q_OBJECT
public:
    explicit LscrollClass(QWidget* parent = nullptr);

    // Set directly, Value is neither clamped nor drawn nor reported; use
    // SetPosition for that.
    int Value = 0;
    int Max = 100;
    // 0 vertical, any other value horizontal.
    int Orient = 0;
    // The bound list, if any.
    QPointer<QAbstractItemView> LSB;
    int LargeChange = 10;

    // The caption on the horizontal thumb; none when empty.
    std::function<QString()> GetCaption;

    // Draws the arrows, then the track.
    void Event_Paint(QPainter& g);
    // True only when the thumb is grabbed, so that drags follow.
    bool Event_MouseDown(int x, int y);
    void Event_MouseDrag(int x, int y);
    // Always false: the wheel is reported as not handled.
    bool Event_MouseWheel(int x, int y, int deltaX, int deltaY);
    void SetPosition(int value);
    // Takes the range from the bound list (when there is one) and redraws.
    void SetMax();
    QImage Scroll_Ver() const;
    QImage Scroll_Hor() const;
    void Paint_Me();
    // The thumb's leading edge in control coordinates.
    int CalculateTop() const;
    void Increase(int delta);

    // What the control shows; direct drawing goes here.
    const QImage& Surface() const { return surface_; }

signals:
    void Changed();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool canvasPress(int x, int y, bool) override { return Event_MouseDown(x, y); }
    void canvasDrag(int x, int y) override { Event_MouseDrag(x, y); }
    bool canvasWheel(int x, int y, int deltaX, int deltaY) override { return Event_MouseWheel(x, y, deltaX, deltaY); }

private:
    bool vertical() const { return Orient == 0; }
    int length() const { return vertical() ? height() : width(); }
    int thickness() const { return vertical() ? width() : height(); }
    // Pixels of thumb travel per position step, held in single precision;
    // 0 or below when Max or the length leaves no usable scale.
    float scale() const;
    int thumbOffset() const;
    void drawTrack(QPainter& g) const;
    void ensureSurface();

    QImage surface_;
};
