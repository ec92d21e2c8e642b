#pragma once

#include <QString>
#include <QWidget>

// A drawn LED button: a caption beside a lamp that is lit while Value is on.
// A click raises Click; the holder decides the new value.
class LEDClass : public QWidget {
    Q_OBJECT
public:
    explicit LEDClass(const QString& caption, QWidget* parent = nullptr);

    bool Value = false;
    // Sets the value and repaints the lamp.
    void SetValue(bool value);

signals:
    void Click();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QString caption_;
};
