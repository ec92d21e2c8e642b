#pragma once

#include "controls/ui/CanvasControl.h"

#include <QColor>
#include <QImage>
#include <QString>

#include <array>
#include <limits>

class QMouseEvent;
class QPaintEvent;
class QResizeEvent;
class QShowEvent;

// One layer of the edited program as a strip 854 x 34: the layer number, a
// red mute and a yellow solo LED, the name in a small LCD box, two key-map
// lines, the level under "Level", the key range on a small keyboard and a
// graph of the two ASR envelopes. Right of the LEDs the strip is one push
// button; the LEDs are toggles; a contextual click asks for the layer menu.
// It shows only what its holder gives it through the Set_ members and sends
// nothing to the keyboard: every press goes to the holder as an event.
class ButtonLayerClass : public CanvasControl {
    Q_OBJECT
public:
    // The index of a strip that belongs to no control set.
    static constexpr int NoIndex = std::numeric_limits<int>::min();
    static constexpr int ShownWidth = 854;

    explicit ButtonLayerClass(QWidget* parent = nullptr);

    // Base of the pressed face's edge colours.
    int RC = 0;
    int GC = 0;
    int BC = 0;
    // Element 0: the gain box's bevel (50 x 14), made when the strip opens.
    std::array<QImage, 2> LabP;
    // Cleared by every press; a release raises Click only while it is false.
    bool DraG = false;
    int KeyL = 0;
    int KeyR = 0;
    QString CapCat;
    QString CapName;
    QString CapGain;
    QString CapPan;
    // The two ASR outlines as seven points: elements 1, 2 are x, y of point
    // 1 and so on to 13, 14; element 0 is not used.
    std::array<int, 15> AX1{};
    std::array<int, 15> AX2{};
    std::array<QString, 2> CapKeyMap;
    bool MDown = false;
    int Mute = 0;
    int Solo = 0;
    int Layer_FX_Mode = 0;
    int Layer_Alt = 0;
    bool MouseC = false;
    QColor EnvColor_D;
    QColor EnvColor_F;
    // The key map last set on line 0: the name shown for a blank layer name.
    QString mCapName;
    // The strip's place in its holder's set: the layer it shows, counted
    // from 0.
    int Index = NoIndex;

    void Event_MouseUp(int x, int y);
    bool Event_MouseDown(int x, int y, bool contextual = false);
    void Event_Paint();
    void Event_Open();
    void Event_MouseMove(int x, int y);
    void PicUp();
    void Set_KeyZone(int low, int high);
    void Set_NameCap(const QString& name);
    void Set_Gain(const QString& text);
    void Set_ASR(int delay1, int attack1, int release1, int delay2, int attack2, int release2);
    void Set_KeyMap(int line, int keyMap);
    QImage SetGain();
    // The strip keeps no pan and shows none.
    void Set_Pan(const QString& /*text*/) {}
    void HideMe();
    void ShowMe();
    void Set_Solo(int value);
    void Set_Mute(int value);

    void PicDn();
    QImage MakeLayer();
    QImage SetNameCap();
    QImage SetKeyMap(int line);
    QImage SetKeyZone();
    QImage SetASR();
    void DrawBevel(int index, int w, int h);

    // What has been drawn on the strip so far.
    const QImage& surface() const { return surface_; }

signals:
    void Click();
    void Pop(int x, int y);
    void PopMute(int mute);
    void PopSolo(int solo);
    // Declared for holders; the strip never raises it.
    void ChangeGain();

protected:
    bool canvasPress(int x, int y, bool contextual) override;
    void canvasRelease(int x, int y) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // Draws a section picture on the strip at (x, y).
    void put(int x, int y, const QImage& picture);
    void putLed(int x, int y, const QPixmap& led);
    QImage& canvas();

    QImage surface_;
    bool opened_ = false;
    // The surface no longer matches the strip's size or state: the next
    // paint builds the whole face again. Faces drawn by a press stay until
    // then.
    bool stale_ = true;
    bool inPaint_ = false;
};
