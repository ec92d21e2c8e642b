#pragma once

#include <QColor>
#include <QImage>
#include <QString>
#include <QWidget>

// A status label of the main window's bottom bar: only its text, drawn over
// whatever lies behind it. It takes no part in mouse handling.
class StatClass : public QWidget {
    Q_OBJECT
public:
    explicit StatClass(QWidget* parent = nullptr);

    QString mCaption;
    QColor TextColor = QColor(0, 0, 0);
    int FontSize = 0;
    // Kept for the window layouts; the text is always drawn from x 4.
    bool Centered = false;

    QString Caption() const { return mCaption; }
    // Stores the text, erases the label and draws the text at once.
    void setCaption(const QString& text);

    void Event_Paint();
    void PaintMe();

    // The composed face (transparent but for the text); empty until shown.
    const QImage& Surface() const { return surface_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void erase();
    QImage surface_;
    bool inPaint_ = false;
};
