#pragma once

#include "controls/ValueLists.h"

class QvSVirPRGCont;

namespace New_ProgramModule {

// The layer family's value setter: the value text by Domain (0 the layer
// texts of channel and layer, 5 the algorithm block's texts, -1 the number);
// a switch button stops at its up face, a drawbar is not redrawn.
void SetValueLAY(QvSVirPRGCont& control, int channel, int layer);
// Registers the layer family's value side with the parameter engine.
void InstallLayerValues();

} // namespace New_ProgramModule

// The lists of the panel-control pop-up, built from what the opening panel
// control tells about itself.
namespace PanelValueLists {

// What a layer-parameter panel control tells the list about itself.
struct LayerParameter {
    int Min = 0;
    int Max = 0;
    // 0 layer parameter, 5 parameter of a DSP block of the layer's algorithm.
    int Domain = 0;
    // The DSP block of a Domain 5 parameter.
    int MixP = 0;
    // dB texts instead of percent for the aux levels 290 and 291.
    bool DB_ON = false;
};

// The values of layer parameter p (its catalogue number; for Domain 5 the
// DSP parameter slot). Sets MinX and MaxX from the control.
bool MakeLayerList(ValueList& list, int p, const LayerParameter& control);

} // namespace PanelValueLists
