#pragma once

#include <QString>
#include <QWidget>

// A drawn stepping control (the layer and zone switchers): a value within
// Min..Max shown as its label, "Layer " or "Zone " followed by value + 1.
// The wheel and the arrow keys step it and raise ValueChanged; values set by
// code repaint it without raising anything.
class JustCont : public QWidget {
    Q_OBJECT
public:
    explicit JustCont(const QString& labelPrefix, QWidget* parent = nullptr);

    int Min = 0;
    int Max = 0;
    // The value shown; starts below any range, so the first SetValue shows.
    int Value = -1;

    void SetMinMax(int min, int max);
    // Stores value; when it is not below Min and differs from the value
    // shown, repaints the control and its label.
    void SetValue(int value);
    // What the label shows.
    QString Label() const { return label_; }

signals:
    void ValueChanged(int value);

protected:
    void paintEvent(QPaintEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void stepBy(int step);
    QString prefix_;
    QString label_;
    int shown_ = -1;
};
