#include "controls/ui/LayButtonClass.h"

#include "controls/ui/DrawingHelpers.h"

#include "app/Speech_Module.h"

#include <QPainter>

LayButtonClass::LayButtonClass(QWidget* parent) : DrawnButton(parent) {}

void LayButtonClass::setCaption(const QString& text)
{
    mCaption = text;
    CapLeft = EstimatedCaptionLeft(width(), text, NotCentered);
    if (CanDraw())
        PicUp();
}

bool LayButtonClass::Event_MouseDown(int, int)
{
    PicDn();
    return true;
}

void LayButtonClass::Event_MouseUp(int x, int y)
{
    if (mValue)
        PicDn();
    else
        PicUp();
    if (x >= 0 && x <= width() && y >= 0 && y <= height())
        emit Click();
}

void LayButtonClass::Event_Paint()
{
    if (mValue)
        PicDn();
    else
        PicUp();
}

bool LayButtonClass::Event_KeyDown(const QString& key)
{
    const int code = KeyCode(key);
    if (code == 13 || code == 3)
        emit Click();
    return false;
}

void LayButtonClass::drawCaption(QPainter& g, int left, int baseline)
{
    g.setFont(DrawingHelpers::PixelFont(FontSize, false));
    g.setPen(TextColor);
    g.drawText(QPoint(left, baseline), mCaption);
}

void LayButtonClass::PicUp()
{
    const int w = width();
    QPainter g(&SurfaceToDraw());
    NormalUpFace(g, w, height(), RC, GC, BC, 20);
    // The released face's top edge is lit.
    g.fillRect(1, 0, w - 2, 1, DrawingHelpers::Shifted(RC, GC, BC, 96));
    drawCaption(g, 4, FontSize + FondOffset);
    g.end();
    FaceDrawn(false);
}

void LayButtonClass::PicDn()
{
    QPainter g(&SurfaceToDraw());
    NormalDownFace(g, width(), height(), RC, GC, BC);
    drawCaption(g, 5, FontSize + FondOffset + 1);
    g.end();
    FaceDrawn(true);
}

void LayButtonClass::SetValue(bool value)
{
    mValue = value;
    if (value)
        PicDn();
    else
        PicUp();
}

void LayButtonClass::InFocus()
{
    Speech_Module::Talk(iTalk + QLatin1Char(' ') + mCaption);
    DrawRing();
}
