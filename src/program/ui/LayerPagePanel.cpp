/*
 * Picks the layer-table entries whose group routes to one panel and paints the backdrop and title
 * behind them. The chosen ids go to the base panel as a list, and shownLayer reads the current
 * layer anew at each call, so no layer number is kept here.
 */
#include "program/ui/LayerPagePanel.h"

#include "app/Declaration_Module.h"
#include "controls/QvSVirPRGCont.h"
#include "program/New_ProgramModule.h"

#include <QPainter>

#include <algorithm>

LayerPagePanel::LayerPagePanel(LayerPageRouting::Panel which, const QString& title, QWidget* parent)
    : ParameterPanel(New_ProgramModule::QVSLAY, parent), Which(which), Title(title)
{
}

void LayerPagePanel::ListEntries(const std::vector<int>& leftOut)
{
    const auto& table = New_ProgramModule::QVSLAY;
    std::vector<int> ids;
    // An id is the entry's index in the table, so the list comes out in ascending table order.
    for (int id = 0; id < int(table.size()); ++id) {
        if (std::find(leftOut.begin(), leftOut.end(), id) != leftOut.end())
            continue;
        if (LayerPageRouting::PanelOf(table[std::size_t(id)].Group) == Which)
            ids.push_back(id);
    }
    SetList(ids);
}

void LayerPagePanel::Par_SetVisibleL(int id, bool visible)
{
    // An id without a control in this panel is passed over.
    if (QvSVirPRGCont* control = Control(id)) {
        control->Visible = visible;
        Par_SetVisible(id, visible);
    }
}

int LayerPagePanel::shownLayer() const { return Declaration_Module::CUR_LAYER; }

void LayerPagePanel::paintBackground(QPainter& p)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QColor(70, 72, 78));
    p.setBrush(QColor(48, 50, 54));
    // The half-pixel inset keeps the one-pixel outline sharp and inside the widget: at width 100
    // it runs from 0.5 to 99.5.
    p.drawRoundedRect(QRectF(0.5, 0.5, width() - 1, height() - 1), 6, 6);
    if (Title.isEmpty())
        return;
    QFont font = p.font();
    font.setPixelSize(11);
    font.setBold(true);
    p.setFont(font);
    p.setPen(QColor(200, 200, 200));
    p.drawText(10, 16, Title);
}

LayerGlobalsOverlay::LayerGlobalsOverlay(QWidget* parent) : ParameterPanel(New_ProgramModule::QVSCOM, parent) {}
