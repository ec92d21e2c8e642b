/*
 * Draws a two-state switch into an off-screen image that paintEvent copies to the screen. A press
 * only changes the picture; a release inside toggles Value, redraws and then emits ChangeValue.
 */
#include "algorithm/ui/ButtonInOutClass.h"

#include "algorithm/ui/AlgWinPictures.h"

#include <QPainter>

ButtonInOutClass::ButtonInOutClass(QWidget* parent) : CanvasControl(LeftButtonOnly, parent) {}

const QPixmap* ButtonInOutClass::Picture(bool outMod, int value, bool pressed)
{
    using namespace AlgWinPictures;
    // The pictures are cached for the whole run, so returning their addresses is valid.
    if (value == 0)
        return &(outMod ? (pressed ? AlgInOutModeNdn() : AlgInOutModeN()) : (pressed ? AlgInOut1dn() : AlgInOut1up()));
    if (value == 1)
        return &(outMod ? (pressed ? AlgInOutModeSdn() : AlgInOutModeS()) : (pressed ? AlgInOut2dn() : AlgInOut2up()));
    return nullptr;
}

void ButtonInOutClass::draw(bool pressed)
{
    drawAtOrigin(surface_, Picture(OutMod, Value, pressed));
    update();
}

void ButtonInOutClass::PicUp() { draw(false); }

void ButtonInOutClass::PicDn() { draw(true); }

void ButtonInOutClass::SetValue(int value)
{
    Value = value;
    PicUp();
}

bool ButtonInOutClass::Event_MouseDown(int, int)
{
    PicDn();
    return true;
}

void ButtonInOutClass::Event_MouseUp(int x, int y)
{
    // The right and bottom edges still count as inside.
    if (x < 0 || x > width() || y < 0 || y > height()) {
        // Let go outside, the switch returns to its released picture with Value unchanged and no
        // signal.
        PicUp();
        return;
    }
    // A value other than 0 and 1 becomes 0 here.
    Value = Value == 0 ? 1 : 0;
    PicUp();
    emit ChangeValue(Value);
}

void ButtonInOutClass::Event_Paint() { PicUp(); }

void ButtonInOutClass::paintEvent(QPaintEvent*)
{
    if (surface_.isNull())
        Event_Paint();
    QPainter p(this);
    p.drawImage(0, 0, surface_);
}
