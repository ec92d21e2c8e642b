#pragma once

#include "controls/ui/CanvasControl.h"

#include <QColor>
#include <QImage>
#include <QString>

// A drawn push button of the mixer's tool bar: a flat face with a one-pixel
// bevel, a pressed look while the mouse button is down and a second pair of
// colours (the on colours) that its owner switches. A release inside raises
// QvsButAct with the command code and the release point. A click never
// switches the on colours itself.
class QvsBut : public CanvasControl {
    Q_OBJECT
public:
    // The looks of Style; any other value draws nothing.
    static constexpr int BevelledStyle = 0;
    static constexpr int PictureStyle = 9;

    explicit QvsBut(QWidget* parent = nullptr);

    QString Caption;
    bool Value = false;
    // Kept as given: the caption is always Arial 9.
    int FontSize = 12;
    int Justific = 36;
    // The caption's left edge, and a shift of its baseline; set by the owner.
    int leftOffset = 0;
    int topOffset = 0;
    QColor BackColorOn;
    QColor ForeColorOn;
    bool Down = false;
    int Style = BevelledStyle;
    QColor BackColorDn;
    QColor DnFrame;
    QColor ForeColor;
    QColor UpFrame;
    QColor BackColor;
    // The face of the picture style, 10 x 10; the owner draws into it.
    QImage BackGround;
    int CommandFlag = 0;

    void SetCaption(const QString& text);
    void PaintMe();
    void SetJustific(int justification, int size);
    void SetValue(bool on, const QColor& face, const QColor& caption);
    // Sets the button up without repainting it: caption, command code, the
    // face, pressed face, caption, up-frame and down-frame colours, and the
    // style.
    void Initialize(const QString& caption, int command, const QColor& face, const QColor& pressedFace,
                    const QColor& captionColour, const QColor& upFrame, const QColor& downFrame, int style);

    // What the last drawing made.
    const QImage& Surface() const { return face_; }

signals:
    // The command code, the release's x and its y less the button's height.
    void QvsButAct(int command, int x, int y);

protected:
    void paintEvent(QPaintEvent* event) override;
    bool canvasPress(int x, int y, bool contextual) override;
    void canvasRelease(int x, int y) override;

private:
    QImage face_;
    bool painting_ = false;
};
