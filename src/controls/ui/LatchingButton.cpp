/*
 * Turns mouse, key and paint events into the two faces a subclass draws. A press shows the pressed
 * face without touching mValue; latching is left to the holder, who answers Click with SetValue.
 */
#include "controls/ui/LatchingButton.h"

#include "app/Speech_Module.h"

void LatchingButton::setCaption(const QString& text)
{
    mCaption = text;
    CapLeft = EstimatedCaptionLeft(width(), text, NotCentered);
    if (CanDraw())
        PicUp();
}

bool LatchingButton::Event_MouseDown(int, int)
{
    PicDn();
    return true;
}

void LatchingButton::Event_MouseUp(int x, int y)
{
    // The resting face comes back before Click is raised, so a SetValue made in answer to it is
    // drawn last.
    if (mValue)
        PicDn();
    else
        PicUp();
    if (x >= 0 && x <= width() && y >= 0 && y <= height())
        emit Click();
}

void LatchingButton::Event_Paint()
{
    if (mValue)
        PicDn();
    else
        PicUp();
}

bool LatchingButton::Event_KeyDown(const QString& key)
{
    const int code = KeyCode(key);
    if (code == 13 || code == 3)
        emit Click();
    return false;
}

void LatchingButton::SetValue(bool value)
{
    mValue = value;
    if (value)
        PicDn();
    else
        PicUp();
}

void LatchingButton::InFocus()
{
    Speech_Module::Talk(iTalk + QLatin1Char(' ') + mCaption);
    DrawRing();
}
