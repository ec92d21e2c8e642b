#pragma once

#include "controls/ui/CanvasControl.h"

#include <QImage>
#include <QPixmap>

// An on/off switch drawn as an LED (14 x 10 in layouts). A click released on
// the LED toggles Value and raises Click with the new value; the holder passes
// it on. Typex chooses the LED colour set: 0 red, 1 yellow, 2 green, 3 pink,
// 4 the solo yellow, 5 the mute red; any other kind draws nothing.
class LEDClass : public CanvasControl {
    Q_OBJECT
public:
    explicit LEDClass(QWidget* parent = nullptr);

    // 0 off, 1 on.
    int Value = 0;
    int Typex = 0;

    // Stores the value and draws the LED released; no event.
    void SetValue(int value);
    // Draws entry Value of the set.
    void PicUP();
    // Draws the pressed picture of the set.
    void PicDN();

    void Event_Paint();
    bool Event_MouseDown(int x, int y);
    void Event_MouseUp(int x, int y);

    // What the LED shows.
    const QImage& Surface() const { return surface_; }

signals:
    void Click(int value);

protected:
    void paintEvent(QPaintEvent* event) override;
    bool canvasPress(int x, int y, bool) override { return Event_MouseDown(x, y); }
    void canvasRelease(int x, int y) override { Event_MouseUp(x, y); }

private:
    // Entry `entry` of the set of Typex; null when the kind or entry has none.
    const QPixmap* picture(int entry) const;
    void show(const QPixmap* picture);

    QImage surface_;
    bool painting_ = false;
};
