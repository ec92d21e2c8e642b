/*
 * Paints a channel button's two faces and turns mouse and key events into Click. Event_Open builds
 * the caption from CUR_Prg and passes it to setCaption, which fixes CapLeft before painting; both
 * faces then draw through drawCaption. Bold decides which face PicUp gives, so it has to be right
 * before PicUp runs.
 */
#include "controls/ui/ButtonChanClass.h"

#include "controls/ui/DrawingHelpers.h"

#include "app/Declaration_Module.h"
#include "app/Declaration_Module_Objects.h"
#include "app/Speech_Module.h"
#include "main/NQ4_Program_Setup_Module.h"
#include "model/NQ4Class.h"
#include "model/ObjProgramClass.h"

#include <QPainter>

ButtonChanClass::ButtonChanClass(QWidget* parent) : DrawnButton(parent) {}

void ButtonChanClass::setCaption(const QString& text)
{
    mCaption = text;
    CapLeft = EstimatedCaptionLeft(width(), text, NotCentered);
    if (CanDraw())
        PicUp();
}

void ButtonChanClass::MoveCurrentChannel(ButtonChanClass* previous, ButtonChanClass* current)
{
    if (previous == current)
        return;
    // Bold is cleared before PicUp; were it still set, PicUp would hand over to PicDn and the old
    // channel would keep its pressed face.
    if (previous) {
        previous->RC = 21;
        previous->GC = 21;
        previous->BC = 30;
        previous->Selected = false;
        previous->Bold = false;
        previous->PicUp();
    }
    if (current) {
        current->RC = 31;
        current->GC = 31;
        current->BC = 40;
        current->Selected = true;
        current->Bold = true;
        current->PicUp();
    }
}

bool ButtonChanClass::Event_MouseDown(int, int)
{
    PicDn();
    return true;
}

void ButtonChanClass::Event_MouseUp(int x, int y)
{
    PicUp();
    // Both ends count as inside, so a release at x equal to width() still clicks.
    if (x >= 0 && x <= width() && y >= 0 && y <= height())
        emit Click();
}

bool ButtonChanClass::Event_KeyDown(const QString& key)
{
    const int code = KeyCode(key);
    if (code == 13 || code == 3)
        emit Click();
    return false;
}

// Bold is set before the early returns, so the current channel stays marked even when its program
// is not found. Channel 0 is captioned from "01:   ", channel 9 from "10:   ".
void ButtonChanClass::Event_Open()
{
    using namespace Declaration_Module;
    const int channel = Index;
    if (channel == CUR_CHANNEL)
        Bold = true;
    if (channel < 0 || channel >= int(CUR_Prg.size()))
        return;
    const int program = CUR_Prg[std::size_t(channel)];
    // A program the store cannot give leaves the layout's caption and colours.
    const ObjProgramClass* stored = NQ4OBJ ? NQ4OBJ->Program.find(program) : nullptr;
    if (!stored)
        return;
    // A channel that plays a copy of its own is named by it.
    setCaption(QStringLiteral("%1:   ").arg(channel + 1, 2, 10, QLatin1Char('0'))
               + NQ4_Program_Setup_Module::BANKNOPROGNO(program)
               + NQ4_Program_Setup_Module::ChannelProgramName(channel, program));
    // Shown by the paint event that follows the opening.
    Text_Color_Sel = QColor::fromRgb(0xE2A71D);
    Text_Color = QColor::fromRgb(0xCDCDCD);
}

void ButtonChanClass::drawCaption(QPainter& g, const QColor& colour, int shift)
{
    g.setFont(DrawingHelpers::PixelFont(FontSize, Bold));
    g.setPen(colour);
    // The y is the text's baseline: with FontSize 11 it is 13 released and 14 pressed.
    g.drawText(QPoint(CapLeft + shift, FontSize + 2 + shift), mCaption);
}

void ButtonChanClass::PicUp()
{
    // Paint, release and loss of focus come through here, so this one test keeps the current
    // channel pressed.
    if (Bold) {
        PicDn();
        return;
    }
    QImage face = NewFace();
    QPainter g(&face);
    NormalUpFace(g, width(), height(), RC, GC, BC, 20);
    drawCaption(g, Selected ? Text_Color_Sel : Text_Color, 0);
    g.end();
    ShowFace(face, false);
}

void ButtonChanClass::PicDn()
{
    QPainter g(&SurfaceToDraw());
    NormalDownFace(g, width(), height(), RC, GC, BC);
    drawCaption(g, Text_Color_Sel, 1);
    g.end();
    FaceDrawn(true);
}

void ButtonChanClass::InFocus()
{
    Speech_Module::Talk(mCaption);
    DrawRing();
}
