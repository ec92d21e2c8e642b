#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

#include <functional>

// The drawn push button of the editor. It paints its own face in one of three
// looks chosen by Style: below 100 the normal look (a bevelled face shaded
// from the base colour RC, GC, BC), 100 and 101 the two variants of the
// rubber look, 102 the RT9 look. A press shows the pressed face; a release on
// the button raises Click; Return or Enter raise Click too.
class Button_Class : public QWidget {
    Q_OBJECT
public:
    explicit Button_Class(QWidget* parent = nullptr);

    QString Caption() const { return mCaption; }
    // Stores the caption and redraws the button released.
    void setCaption(const QString& text);
    void SetCaption(const QString& text) { setCaption(text); }

    QColor TextColor = QColor(255, 255, 255);
    bool Bold = false;
    int FontSize = 11;
    bool NotCentered = false;
    int RC = 35;
    int GC = 35;
    int BC = 35;
    // Latched: the face shown at rest is the pressed one.
    bool mValue = false;
    int FunctionType = 0;
    // 102 RT9 look, 100 or more rubber look, below 100 normal look.
    int Style = 0;

    // A key other than Return and Enter; true when the holder handled it.
    std::function<bool(const QString& key)> Key_Down;

    // Redraws the button released, in its current look.
    void PicUP();
    // Redraws the button pressed.
    void PicDn();
    // Latches (true) or releases the button and redraws it.
    void SetValue(bool value);

    // True while the face shown is the pressed one.
    bool showsPressed() const { return pressedFace_; }

signals:
    void Click();
    // Raised once, when the button is first shown: holders give it its look.
    void OpenMe();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void drawNormal(QPainter& p, bool down) const;
    void drawRubber(QPainter& p, bool down) const;
    void drawRT9(QPainter& p, bool down);
    void drawCaption(QPainter& p, int baseline, bool down, bool centred) const;

    QString mCaption;
    bool pressedFace_ = false;
    bool opened_ = false;
};
