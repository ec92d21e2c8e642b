#pragma once

#include "controls/ui/CanvasControl.h"

#include <QColor>
#include <QImage>
#include <QString>

class QPainter;

// A drawn text label on a plain colour, a bordered box or the LCD picture,
// which reports clicks. The owner may draw over it from PaintMore, into
// Surface().
class LabelClass : public CanvasControl {
    Q_OBJECT
public:
    explicit LabelClass(QWidget* parent = nullptr);

    QString mCaption;
    QColor TextColor = QColor(0, 0, 0);
    QColor BackColor = QColor(0, 0, 0);
    bool Bold = false;
    int FontSize = 0;
    bool HasBorder = false;
    int CapLeft = 0;
    bool Centered = false;
    bool HasBackGround = false;
    bool ClearBack = false;

    QString Caption() const { return mCaption; }
    // Stores the text, places it anew (by the shorter per-byte estimate),
    // repaints and raises PaintMore.
    void setCaption(const QString& text);

    void Event_Open();
    bool Event_MouseDown(int x, int y);
    void Event_MouseUp(int x, int y);
    void Event_Paint();
    void PaintMe();
    void DrawLCD(QPainter& g);
    void DrawBorder(QPainter& g);

    // The composed face; empty until the label is shown.
    QImage& Surface() { return surface_; }

signals:
    void Click();
    void PaintMore();

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    bool canvasPress(int x, int y, bool) override { return Event_MouseDown(x, y); }
    void canvasRelease(int x, int y) override { Event_MouseUp(x, y); }

private:
    bool opened_ = false;
    bool inPaint_ = false;
    QImage surface_;
};
