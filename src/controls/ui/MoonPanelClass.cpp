/*
 * Draws the skin and caption once into a pixmap on the first show, and later paints only copy that
 * pixmap. Caption, Textsize and the caption position must therefore be set before the first show,
 * or Punch has to run again and a repaint be asked for.
 */
#include "controls/ui/MoonPanelClass.h"

#include "controls/ui/DrawingHelpers.h"
#include "controls/ui/Global_Module_Widgets.h"
#include "controls/ui/Graphics_Module.h"

#include <QPainter>

MoonPanelClass::MoonPanelClass(QWidget* parent) : QWidget(parent) {}

void MoonPanelClass::Event_Open()
{
    Punch(width(), height(), true);
    if (PaintMore)
        emit OpenME();
}

void MoonPanelClass::Punch(int width, int height, bool)
{
    // A pixmap with a side of 0 is null and cannot be painted on.
    QPixmap face(std::max(1, width), std::max(1, height));
    Graphics_Module::PunchGroupSkin(face);
    QPainter p(&face);
    p.setFont(DrawingHelpers::PixelFont(Textsize, true));
    p.setPen(Global_Module::GetGrpCaptionColor());
    p.drawText(QPoint(CapLeft, CapTop), Caption);
    p.end();
    Gg = face;
}

void MoonPanelClass::Event_Paint(QPainter& g)
{
    // Before it opens the panel has no face to show.
    if (!Gg.isNull())
        g.drawPixmap(0, 0, Gg);
}

void MoonPanelClass::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!opened_) {
        opened_ = true;
        Event_Open();
    }
}

void MoonPanelClass::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    Event_Paint(p);
}
