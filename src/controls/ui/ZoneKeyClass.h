#pragma once

#include <QWidget>

// A zone's key range shown as two note names ("C-1" to "G9"); a click asks
// the owner to open the key-range capture.
class ZoneKeyClass : public QWidget {
    Q_OBJECT
public:
    explicit ZoneKeyClass(QWidget* parent = nullptr);

    // Sets the low and high key and redraws; raises no signal.
    void Set_KeyZone(int low, int high);
    int KeyL() const { return keyL_; }
    int KeyR() const { return keyR_; }

    // The text drawn: the two note names.
    QString DisplayText() const;

    // The name of a MIDI key: 60 is "C4", sharps as "C#4", 0 is "C-1".
    static QString NoteName(int key);

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    int keyL_ = 0;
    int keyR_ = 127;
    bool pressed_ = false;
};
