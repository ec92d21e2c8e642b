#pragma once

#include "controls/ui/Button_Class.h"

#include <QColor>
#include <QString>

#include <limits>

// The button of one MIDI channel in the main window's channel selector. It
// shows the channel number, the program chosen on the channel and its name,
// in the push button's normal look only. The current channel's button (Bold
// set) always shows the pressed face, its caption bold in Text_Color_Sel.
// Unlike the push button, painting never moves the caption: it stays where
// setCaption estimated it.
class ButtonChanClass : public DrawnButton {
    Q_OBJECT
public:
    explicit ButtonChanClass(QWidget* parent = nullptr);

    // The channel 0..15: the button's place in the selector.
    int Index = std::numeric_limits<int>::min();

    QString mCaption;
    // Caption colour of the released face while Selected is clear.
    QColor Text_Color = QColor(0, 0, 0);
    // Caption bold; also marks the current channel, whose button always
    // shows its pressed face.
    bool Bold = false;
    int FontSize = 0;
    // Set only by setCaption, never by painting.
    int CapLeft = 0;
    bool NotCentered = false;
    int RC = 0;
    int GC = 0;
    int BC = 0;
    // The released face draws its caption in Text_Color_Sel.
    bool Selected = false;
    // Caption colour of the pressed face, and of the released one while
    // Selected is set.
    QColor Text_Color_Sel = QColor(0, 0, 0);

    QString Caption() const { return mCaption; }
    // Stores the caption and its estimated left end, then paints the button
    // with PicUp when it can already be drawn on.
    void setCaption(const QString& text);

    // The current channel's highlight moves from one channel button to
    // another: the previous one gets the plain base colour, the new one the
    // lighter base colour, Selected and Bold, and both are repainted. Either
    // may be null; nothing changes when they are the same button.
    static void MoveCurrentChannel(ButtonChanClass* previous, ButtonChanClass* current);

    bool Event_MouseDown(int x, int y) override;
    void Event_MouseUp(int x, int y) override;
    void Event_Paint() override { PicUp(); }
    // Return and Enter click; no key is ever reported as handled, so every
    // key goes on to the window.
    bool Event_KeyDown(const QString& key) override;
    void Event_LostFocus() override { PicUp(); }
    void Event_GotFocus() override { InFocus(); }
    // Captions the button with its channel, program number and program name
    // and gives it the selector's caption colours.
    void Event_Open() override;

    // The released face, or the pressed one for the current channel.
    virtual void PicUp();
    // The pressed face, drawn straight onto the button.
    virtual void PicDn();
    // Speaks the caption and draws the focus ring.
    virtual void InFocus();

signals:
    void Click();

private:
    void drawCaption(QPainter& g, const QColor& colour, int shift);
};
