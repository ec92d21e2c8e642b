#include "program/layer_panels/ui/FunWinCon.h"

#include "controls/ui/HSlider.h"
#include "program/New_ProgramModule.h"

#include <QColor>
#include <QLabel>

FunWinCon::FunWinCon(QWidget* parent) : LayerPanelCanvas({"LRC_Fun", "FUNCTIONS", 15, {}}, parent) {}

HSlider* FunWinCon::Slider(int inputId) const
{
    return inputId >= 112 && inputId <= 119 ? SliD[std::size_t(inputId - 112)] : nullptr;
}

void FunWinCon::Event_Open()
{
    LayerPanelCanvas::Event_Open();
    InitializeL();
}

void FunWinCon::InitializeL() { SetList({112, 113, 114, 115, 116, 117, 118, 119, 120, 121, 122, 123}); }

void FunWinCon::InitializeC()
{
    auto* layer = &New_ProgramModule::QVSLAY;
    auto* common = &New_ProgramModule::QVSCOM;
    SetHosted({{layer, 112}, {common, 68}, {layer, 114}, {common, 78}, {layer, 116}, {common, 69}, {layer, 118},
               {common, 79}, {layer, 120}, {common, 67}, {layer, 122}, {common, 77}});
}

void FunWinCon::Par_SetValueL(int id) { LayerPanelCanvas::Par_SetValueL(id); }

void FunWinCon::Par_SetValueC(int id) { LayerPanelCanvas::Par_SetValueC(id); }

void FunWinCon::SetGlobalTitles(const QString&, const QString&, const QColor&) {}

void FunWinCon::SliD_Change(int, int) {}
