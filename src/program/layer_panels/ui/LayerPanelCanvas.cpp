/*
 * Builds a layer panel's background picture and routes redraws of single entries to the layer or
 * the program-common table. Opening runs in a fixed order, geometry, id list, picture, because
 * Punch is given the panel's size and the glass loop walks the list. Paints then only copy Pic, so
 * whatever should show behind the entries has to be in it by then.
 */
#include "program/layer_panels/ui/LayerPanelCanvas.h"

#include "app/Declaration_Module.h"
#include "controls/QvSVirPRGCont.h"
#include "controls/ui/DrawingHelpers.h"
#include "controls/ui/Global_Module_Widgets.h"
#include "controls/ui/Graphics_Module.h"
#include "program/LayerBoundsModule.h"
#include "program/New_ProgramModule.h"

#include <QPainter>
#include <QPixmap>

LayerPanelCanvas::LayerPanelCanvas(const Member& member, QWidget* parent)
    : ParameterPanel(New_ProgramModule::QVSLAY, parent), Caption(QString::fromLatin1(member.caption)),
      member_(member)
{
    setObjectName(QString::fromLatin1(member.name));
    setFocusPolicy(Qt::NoFocus);
    // The panel plain: every layer panel but LAYER and KEYMAP.
    policy.pressRedraw = false;
}

void LayerPanelCanvas::Event_Open()
{
    placeInSlot();
    SetList(member_.ids);
    Punch(width(), height());
}

void LayerPanelCanvas::placeInSlot()
{
    // A negative slot leaves the geometry alone; such a panel needs its size before Event_Open
    // reaches Punch.
    if (member_.rect >= 0) {
        using namespace LayerBoundsModule;
        const auto r = std::size_t(member_.rect);
        setGeometry(LC_L[r], LC_T[r], LC_W[r], LC_H[r]);
    }
}

QImage LayerPanelCanvas::Skin(int width, int height) { return Graphics_Module::GroupSkinImage(width, height); }

void LayerPanelCanvas::Punch(int width, int height)
{
    Pic = Skin(width, height);
    AddGlass();
    drawCaption();
}

void LayerPanelCanvas::drawCaption()
{
    if (Caption.isEmpty())
        return;
    QPainter p(&Pic);
    p.setFont(DrawingHelpers::PixelFont(Textsize, true));
    p.setPen(Global_Module::GetGrpCaptionColor());
    p.drawText(QPoint(CapLeft, CapTop), Caption);
}

void LayerPanelCanvas::AddGlass() { handGlass(Pic, false); }

void LayerPanelCanvas::handGlass(const QImage& page, bool evenHidden)
{
    for (const int id : CntP()) {
        ParameterControlFace* entry = Entry(id);
        // Reread runs for each listed entry, hidden ones included, before Visible is tested; only
        // the backdrop depends on the test.
        entry->Reread();
        if (entry->Visible || evenHidden)
            entry->SetParamGlass(page);
    }
}

// The policy is read at each call, so a value that a derived constructor sets after this class's
// constructor still counts.
void LayerPanelCanvas::Par_SetValueL(int id) { DrawAtOnce(New_ProgramModule::QVSLAY, id, policy.paintsHidden); }

void LayerPanelCanvas::Par_SetValueC(int id) { DrawAtOnce(New_ProgramModule::QVSCOM, id, policy.paintsHidden); }

void LayerPanelCanvas::Par_SetVisibleL(int id, bool visible)
{
    SetVisibleAtOnce(New_ProgramModule::QVSLAY, id, visible);
}

void LayerPanelCanvas::paintBackground(QPainter& p) { p.drawImage(0, 0, Pic); }

int LayerPanelCanvas::shownLayer() const { return Declaration_Module::CUR_LAYER; }

// The table is recognised by its address, not its contents: a copy of QVSCOM would be drawn for
// the current layer instead of 0.
int LayerPanelCanvas::pictureLayer(const std::vector<QvSVirPRGCont>& table) const
{
    // A program-common entry is drawn for the program as a whole.
    return &table == &New_ProgramModule::QVSCOM ? 0 : Declaration_Module::CUR_LAYER;
}
