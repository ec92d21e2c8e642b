#include "program/layer_panels/ui/LRC_ASRPCon.h"

#include "program/New_ProgramModule.h"

LRC_ASRPCon::LRC_ASRPCon(QWidget* parent) : LayerPanelCanvas({"LRC_ASRP", "", 8, {}}, parent) {}

void LRC_ASRPCon::Event_Open()
{
    LayerPanelCanvas::Event_Open();
    InitializeL();
}

void LRC_ASRPCon::Punch(int width, int height) { LayerPanelCanvas::Punch(width, height); }

void LRC_ASRPCon::InitializeL() { SetList({86, 87, 88, 89, 90, 91, 92, 93, 94, 95}); }

void LRC_ASRPCon::InitializeC()
{
    auto* layer = &New_ProgramModule::QVSLAY;
    auto* common = &New_ProgramModule::QVSCOM;
    SetHosted({{layer, 86}, {layer, 87}, {layer, 88}, {layer, 89}, {layer, 90},
               {common, 61}, {common, 62}, {common, 63}, {common, 64}, {common, 65}});
}

void LRC_ASRPCon::Par_SetValueL(int id) { LayerPanelCanvas::Par_SetValueL(id); }

void LRC_ASRPCon::Par_SetValueC(int id) { LayerPanelCanvas::Par_SetValueC(id); }
