#pragma once

#include "controls/ui/Button_Class.h"

#include <QByteArray>
#include <QColor>
#include <QString>

// The list button of the windows that pick one layer or one zone out of
// another object (32 for the layers of a program, 16 for the zones of a
// multi). It shows one left-aligned line of text in the push button's normal
// look, with a lit top edge when released; the holder latches the chosen
// button and releases the others, so the set works as a radio group. Both
// faces are drawn straight onto the button, and the caption always starts
// at x 4 (5 when pressed).
class LayButtonClass : public DrawnButton {
    Q_OBJECT
public:
    explicit LayButtonClass(QWidget* parent = nullptr);

    QString mCaption;
    QColor TextColor = QColor(0, 0, 0);
    int FontSize = 0;
    // Computed by setCaption as the push button does; painting ignores it.
    int CapLeft = 0;
    bool NotCentered = false;
    int RC = 0;
    int GC = 0;
    int BC = 0;
    // Latched: the face shown at rest is the pressed one.
    bool mValue = false;
    // How far the caption's baseline lies below FontSize.
    int FondOffset = 0;
    // The holder's own data; the button never reads it.
    QByteArray DATA;
    // Spoken before the caption when the button gets the focus.
    QString iTalk;

    QString Caption() const { return mCaption; }
    // Stores the caption and its estimated left end, then paints the button
    // released when it can already be drawn on.
    void setCaption(const QString& text);

    bool Event_MouseDown(int x, int y) override;
    void Event_MouseUp(int x, int y) override;
    void Event_Paint() override;
    void Event_GotFocus() override { InFocus(); }
    void Event_LostFocus() override { PicUp(); }
    // Return and Enter click; no key is ever reported as handled.
    bool Event_KeyDown(const QString& key) override;

    virtual void PicUp();
    virtual void PicDn();
    // Latches (true) or releases the button and paints that face.
    virtual void SetValue(bool value);
    // Speaks iTalk, a blank and the caption, and draws the focus ring.
    virtual void InFocus();

signals:
    void Click();

private:
    void drawCaption(QPainter& g, int left, int baseline);
};
