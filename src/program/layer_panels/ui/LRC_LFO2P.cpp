#include "program/layer_panels/ui/LRC_LFO2P.h"

#include "program/New_ProgramModule.h"

LRC_LFO2P::LRC_LFO2P(QWidget* parent) : LayerPanelCanvas({"LRC_LFO2", "LFO 2", 10, {}}, parent) {}

void LRC_LFO2P::Event_Open()
{
    LayerPanelCanvas::Event_Open();
    InitializeL();
}

void LRC_LFO2P::InitializeL() { SetList({101, 102, 103, 104, 105}); }

void LRC_LFO2P::InitializeC()
{
    auto* common = &New_ProgramModule::QVSCOM;
    SetHosted({{common, 71}, {common, 72}, {common, 73}, {common, 74}, {common, 75}});
}

void LRC_LFO2P::Par_SetValueL(int id) { LayerPanelCanvas::Par_SetValueL(id); }

void LRC_LFO2P::Par_SetValueC(int id) { LayerPanelCanvas::Par_SetValueC(id); }
