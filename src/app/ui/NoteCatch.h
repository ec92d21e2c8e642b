#pragma once

#include "app/ui/SharedWindow.h"
#include "app/ui/ViewWindow.h"

#include <QString>
#include <QWidget>

class Button_Class;
class KeyZoneClass;
class QLabel;
class QTimer;

// What the key-range and velocity-range capture windows share: a plain box
// centred on the main screen with Cancel and OK. While it is active, played
// notes reach it (its flag in Declaration_Module is 1); clicking elsewhere
// closes it 200 ms later, Esc closes it at once, and only OK applies.
class CaptureWindow : public ViewWindow<QWidget> {
    Q_OBJECT
public:
    // Applies the captured range to where the opener said it belongs.
    virtual void CloseMe() = 0;

    Button_Class* ButCancel = nullptr;
    Button_Class* ButOK = nullptr;
    // Closes the window once, 200 ms after it lost the focus.
    QTimer* Timer1 = nullptr;

protected:
    // activeFlag is the Declaration_Module flag the received-note routing
    // reads for this window: played notes reach it while it is open.
    CaptureWindow(const QString& name, int width, int height, const QColor& back, int& activeFlag);

    // Places both buttons; their look is set when they open.
    void placeButtons(int left, int cancelTop, int okTop);
    // Shows, raises and activates the window.
    void present();
    // A static text in the windows' white 12-point system font.
    QLabel* makeText(const QString& name, const QString& text, const QRect& geometry);

    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void ButOK_Click();
};

// Sets a key range, or one key, by playing keys on the instrument: the keys
// are taken in pairs and become the low and the high end; the ends can also be
// dragged. OK writes the range through the parameter table that owns it and
// redraws the opener's control with what the table kept.
class NoteCatch : public CaptureWindow, public SharedWindow<NoteCatch> {
    Q_OBJECT
public:
    NoteCatch();

    // kind: "Szone" zone key range, "LZone" layer key range, "S432"/"P432"
    // arpeggiator key range, "S466" riff trigger range, "S468" riff release
    // range, "S463" riff root note; letter case does not matter. cIndex is the
    // channel for a layer range and 0 otherwise; lIndex the layer or zone.
    void ShowMe(const QString& kind, int cIndex, int lIndex, int low, int high);
    // One played key (a received note-on's key number).
    void SetValue(int key);
    void CloseMe() override;

    QString TypeX;
    int CIndex = 0;
    int Lindex = 0;
    int ValueL = 0;
    int ValueH = 0;
    int CatchNote1 = 0;
    int CatchNote2 = 0;
    int Count = 0;

    QLabel* StatUse = nullptr;
    KeyZoneClass* KeyZone = nullptr;

private:
    void KeyZone_ValueChanged(int row);
    void showRange();

    // The range the opener handed over: what its control shows when the
    // table kept no value of its own.
    int openedL_ = 0;
    int openedH_ = 0;
};
