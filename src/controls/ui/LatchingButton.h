#pragma once

#include "controls/ui/Button_Class.h"

#include <QByteArray>
#include <QColor>
#include <QString>

// A drawn button whose holder latches it: the released or pressed face is
// shown at rest as mValue says, a release on the button (its right and bottom
// edge included) clicks, and so do Return and Enter, which still go on to the
// window. Getting the focus speaks iTalk, a blank and the caption and draws
// the focus ring; losing it shows the released face until the next paint.
// Subclasses draw the two faces, each from the design values it uses.
class LatchingButton : public DrawnButton {
    Q_OBJECT
public:
    QString mCaption;
    QColor TextColor = QColor(0, 0, 0);
    int FontSize = 0;
    // Computed by setCaption as the push button does.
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

    virtual void PicUp() = 0;
    virtual void PicDn() = 0;
    // Latches (true) or releases the button and paints that face.
    virtual void SetValue(bool value);
    // Speaks iTalk, a blank and the caption, and draws the focus ring.
    virtual void InFocus();

signals:
    void Click();

protected:
    explicit LatchingButton(QWidget* parent) : DrawnButton(parent) {}
};
