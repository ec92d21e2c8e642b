#include "program/layer_panels/ui/LRC_LFO2P.h"

#include "program/New_ProgramModule.h"
#include "program/New_ProgramModule_Changes.h"

LRC_LFO2P::LRC_LFO2P(QWidget* parent) : LayerPanelCanvas({"LRC_LFO2", "LFO 2", 10, {}}, parent) {}

void LRC_LFO2P::Event_Open()
{
    placeInSlot();
    Caption = QStringLiteral("LFO 2");
    CapLeft = 26;
    CapTop = 21;
    Textsize = 12;
    Punch(width(), height());
    // The glass is handed out with the list, once the background exists.
    if (New_ProgramModule::CurrentGlobals())
        InitializeC();
    else
        InitializeL();
}

void LRC_LFO2P::Punch(int width, int height)
{
    Pic = Skin(width, height);
    drawCaption();
}

void LRC_LFO2P::InitializeL()
{
    SetList({101, 102, 103, 104, 105});
    AddGlass_L();
}

void LRC_LFO2P::InitializeC()
{
    auto* common = &New_ProgramModule::QVSCOM;
    SetHosted({{common, 71}, {common, 72}, {common, 73}, {common, 74}, {common, 75}});
    AddGlass_C();
}

// The hosted list names each entry's table, so both hand Pic to the entries
// of the list in force.
void LRC_LFO2P::AddGlass_L() { handGlass(Pic, true); }

void LRC_LFO2P::AddGlass_C() { handGlass(Pic, true); }

void LRC_LFO2P::Par_SetValueL(int id)
{
    if (New_ProgramModule::CurrentGlobals())
        return;
    LayerPanelCanvas::Par_SetValueL(id);
}

void LRC_LFO2P::Par_SetValueC(int id)
{
    if (!New_ProgramModule::CurrentGlobals())
        return;
    LayerPanelCanvas::Par_SetValueC(id);
}
