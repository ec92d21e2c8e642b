#pragma once

#include "controls/ui/CanvasControl.h"

#include <QImage>
#include <QString>

// An effects routing button (34 x 11 in layouts): it shows the current route
// as a picture and steps to the next route on each click, raising ChangeValue.
// TypeX chooses the routes: 0 Main/Sub, 1 Post/Pre, 2 Auto/Main/Sub,
// 3 Program/Post/Pre.
class ButtonComClass : public CanvasControl {
    Q_OBJECT
public:
    explicit ButtonComClass(QWidget* parent = nullptr);

    int TypeX = 0;
    // Index of the current route.
    int Value = 0;
    // Name of the route last drawn released.
    QString ValueLabel;

    // Stores the value and draws it released; no event.
    void SetValue(int value);
    // Sets a route of the kind and reports it; values the kind lacks are ignored.
    void PutValue(int value);
    // Draws the released picture of the route and takes its name.
    void PicUp();
    // Draws the pressed picture of the route.
    void PicDn();

    void Event_MouseUp(int x, int y);
    bool Event_MouseDown(int x, int y);
    void Event_Paint();

    // What the button shows.
    const QImage& Surface() const { return surface_; }

signals:
    void ChangeValue(int value);

protected:
    void paintEvent(QPaintEvent* event) override;
    bool canvasPress(int x, int y, bool) override { return Event_MouseDown(x, y); }
    void canvasRelease(int x, int y) override { Event_MouseUp(x, y); }

private:
    // Draws the picture at (0, 0); null draws nothing.
    void show(const QPixmap* picture);

    QImage surface_;
    bool painting_ = false;
};
