/*
 * Shows the layer's function entries, or a mix of layer and global ones, depending on the Globals
 * switch as it stands when Initialize runs. A slider the user moves writes through PutSliderValue.
 * In the other direction, the two Par_SetValue overrides first test with shows whether the entry
 * is hosted, then update its picture and the slider under it.
 */
#include "program/layer_panels/ui/FunWinCon.h"

#include "app/Declaration_Module.h"
#include "controls/QvSVirPRGCont.h"
#include "controls/ui/HSlider.h"
#include "program/New_ProgramModule.h"
#include "program/New_ProgramModule_Changes.h"

FunWinCon::FunWinCon(QWidget* parent) : LayerPanelCanvas({"LRC_Fun", "FUNCTIONS", 15, {}}, parent)
{
    CapTop = 22;
    policy.paintsHidden = true;
    policy.hitsHidden = true;
    buildRows(this, [](int inputId, int value) { PutSliderValue(inputId, value); });
}

void FunWinCon::Event_Open()
{
    LayerPanelCanvas::Event_Open();
    Initialize();
}

void FunWinCon::Initialize()
{
    if (New_ProgramModule::CurrentGlobals())
        InitializeC();
    else
        InitializeL();
    AddGlass();
}

void FunWinCon::InitializeL() { SetHosted(LayerList()); }

void FunWinCon::InitializeC() { SetHosted(GlobalsList()); }

bool FunWinCon::shows(const std::vector<QvSVirPRGCont>& table, int id) const
{
    const QvSVirPRGCont* listed = Control(id);
    // An id alone does not name its table, so addresses are compared: with Globals on, row 2 hosts
    // common 68, and layer 113 fails the test.
    return listed && id >= 0 && id < int(table.size()) && listed == &table[std::size_t(id)];
}

void FunWinCon::Par_SetValueL(int id)
{
    const auto& table = New_ProgramModule::QVSLAY;
    if (!shows(table, id))
        return;
    LayerPanelCanvas::Par_SetValueL(id);
    FollowLayerInput(id);
}

void FunWinCon::Par_SetValueC(int id)
{
    if (!shows(New_ProgramModule::QVSCOM, id))
        return;
    LayerPanelCanvas::Par_SetValueC(id);
    // The sliders of rows 2 and 4 follow the global inputs they edit.
    for (const GlobalInput& g : GlobalInputs)
        if (g.commonId == id)
            Slider(g.layerId)->setValue(
                New_ProgramModule::PRG_COM[std::size_t(Declaration_Module::CUR_CHANNEL)][std::size_t(id)]);
}
