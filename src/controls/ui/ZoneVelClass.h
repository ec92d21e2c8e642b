#pragma once

#include <QWidget>

// A zone's velocity range drawn as a vertical bar from its bottom to its top
// velocity (0 to 127), under a caption. Dragging the top or the bottom moves
// that end, redraws and raises ValueChangedT or ValueChangedB; a click that
// does not drag raises clicked.
class ZoneVelClass : public QWidget {
    Q_OBJECT
public:
    explicit ZoneVelClass(QWidget* parent = nullptr);

    // Sets the bottom and top velocity and redraws; raises no signal.
    void Set_VelZone(int low, int high);
    int ValueB() const { return bottom_; }
    int ValueT() const { return top_; }

    QString Caption() const { return caption_; }
    void SetCaption(const QString& caption);

    // The velocity at a height of the widget, and back, for drawing and drags.
    int VelocityAtY(int y) const;
    int YOfVelocity(int velocity) const;

signals:
    void ValueChangedT();
    void ValueChangedB();
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    int trackTop() const { return 30; }
    int trackBottom() const { return height() - 16; }

    QString caption_;
    int bottom_ = 0;
    int top_ = 127;
    bool pressed_ = false;
    bool dragging_ = false;
    bool dragTop_ = false;
    int pressY_ = 0;
};
