#pragma once

#include "controls/ui/CanvasControl.h"

#include <QColor>
#include <QImage>
#include <QPixmap>
#include <QString>

#include <functional>

class QKeyEvent;
class QMouseEvent;
class QPainter;

// What the drawn push buttons share: the surface their faces are drawn on
// (the picture the button shows; tests read it), the focus ring, and Qt's
// events handed to the buttons' own handlers. A face is either composed
// off-screen and copied onto the surface in one step, or drawn straight onto
// the surface over what it held.
class DrawnButton : public CanvasControl {
    Q_OBJECT
public:
    const QImage& Surface() const { return surface_; }
    // True while the face last painted is the pressed one.
    bool showsPressed() const { return pressedFace_; }

    // The normal look's released face without its content: the gradient on
    // rows 0 to lastGradientRow (the offset falling by 3 per row from +32),
    // the inner shadow, the outer edge and the highlight.
    static void NormalUpFace(QPainter& g, int w, int h, int rc, int gc, int bc, int lastGradientRow);
    // The normal look's pressed face without its content; its four corner
    // pixels are left as they were.
    static void NormalDownFace(QPainter& g, int w, int h, int rc, int gc, int bc);
    // Where a caption starts when the button only knows its length in bytes:
    // 6 when not centred, else (w - 5.5 x length) truncated, halved.
    static int EstimatedCaptionLeft(int w, const QString& text, bool notCentered);
    virtual bool Event_MouseDown(int x, int y) = 0;
    virtual void Event_MouseUp(int x, int y) = 0;
    virtual void Event_Paint() = 0;
    // True when the key was handled.
    virtual bool Event_KeyDown(const QString& key) = 0;
    virtual void Event_GotFocus() = 0;
    virtual void Event_LostFocus() = 0;
    virtual void Event_Open() {}

protected:
    explicit DrawnButton(QWidget* parent);

    // The first character code of a key text, 0 for an empty one.
    static int KeyCode(const QString& key);
    // A key event as the editors' key handlers read it (Return 13, Enter 3).
    static QString KeyText(const QKeyEvent& event);

    // True once the button has been shown: before that a caption change only
    // stores the caption, and the first paint event draws it.
    bool CanDraw() const { return opened_; }

    // A transparent picture of the button's size to compose a face in.
    QImage NewFace() const;
    // Copies a composed face onto the surface in one step.
    void ShowFace(const QImage& face, bool pressed);
    // The surface at the button's size, to draw a face straight onto; call
    // FaceDrawn when done.
    QImage& SurfaceToDraw();
    void FaceDrawn(bool pressed);
    // The 0x00FFFF outline, W - 1 wide and H - 1 high, on the surface; it
    // stays until the next face is painted.
    void DrawRing();

    void paintEvent(QPaintEvent* event) override;
    bool canvasPress(int x, int y, bool contextual) override;
    void canvasRelease(int x, int y) override;
    // Qt only sends a release to the widget that took the press, so every
    // release that arrives is the end of a press on the button.
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void touched();

    QImage surface_;
    bool pressedFace_ = false;
    bool opened_ = false;
    bool inPaint_ = false;
    // The surface already holds what a button operation drew, so the paint
    // event it asked for only copies it.
    bool surfaceCurrent_ = false;
    // The surface holds no face fit for the button as it is now.
    bool faceStale_ = true;
    bool ringShown_ = false;
};

// The push button of nearly every window. It paints its own face in one of
// three looks chosen by Style: below 100 the normal look (a bevelled face
// shaded from the base colour RC, GC, BC, with a caption or a picture), 100
// and 101 the two rubber looks made of a left cap, a centre piece and a right
// cap, 102 the RT9 look made of one picture and its right end. A press shows
// the pressed face; a release on the button (its right and bottom edge
// included) raises Click, and so do Return and Enter. A latched button
// (mValue) shows its pressed face at rest.
class Button_Class : public DrawnButton {
    Q_OBJECT
public:
    explicit Button_Class(QWidget* parent = nullptr);

    QString mCaption;
    QColor TextColor = QColor(0, 0, 0);
    bool Bold = false;
    int FontSize = 0;
    // Left end of the caption, as last computed by setCaption or a face.
    int CapLeft = 0;
    // The normal look puts the caption at x 6 instead of centring it.
    bool NotCentered = false;
    int RC = 0;
    int GC = 0;
    int BC = 0;
    // Latched: the face shown at rest is the pressed one.
    bool mValue = false;
    // The caption's entry in a translation table; kept for the holder.
    int TranID = 0;
    // Where the last mouse release was, in the button's own pixels.
    int CurX = 0;
    int CurY = 0;
    // The normal look shows Image, centred, instead of the caption.
    bool HasPicture = false;
    QPixmap Image;
    // The holder's function code; the button never reads it.
    int FunctionType = 0;
    // 102 RT9 look, 100 or more rubber look, below 100 normal look.
    int Style = 0;

    QString Caption() const { return mCaption; }
    // Stores the caption and its estimated left end, then paints the button
    // released (whatever mValue holds) when it can already be drawn on.
    void setCaption(const QString& text);
    virtual void SetCaption(const QString& text) { setCaption(text); }

    // A key other than Return and Enter; true when the holder handled it.
    // Without a handler the key is not handled.
    std::function<bool(const QString& Key)> Key_Down;

    bool Event_MouseDown(int x, int y) override;
    void Event_MouseUp(int x, int y) override;
    void Event_Paint() override;
    bool Event_KeyDown(const QString& key) override;
    void Event_GotFocus() override { InFocus(); }
    void Event_LostFocus() override { PicUP(); }
    void Event_Open() override { emit OpenMe(); }

    // Latches (true) or releases the button and paints that face.
    virtual void SetValue(bool value);
    // Speaks the caption and draws the focus ring.
    virtual void InFocus();
    virtual void Draw_Normal_Up();
    virtual void Draw_Normal_Dn();
    // Paints the released or pressed face of the current look.
    virtual void PicUP();
    virtual void PicDn();
    virtual void Draw_Tarvo_Dn();
    virtual void Draw_Tarvo_Up();
    void Draw_rt9_Up();
    void Draw_rt9_Dn();

signals:
    void Click();
    // Raised once, when the button is first shown: holders give it its look.
    void OpenMe();

private:
    void drawNormal(bool down);
    void drawTarvo(bool down);
    void drawRT9(bool down);
    // Draws the caption centred (CapLeft from its drawn width) or at x 6.
    void drawCaption(QPainter& g, bool bold, bool centred, int shift, int baseline);
};
