#pragma once

#include "controls/ValueLists.h"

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

// The values of the multi-page control at index x of its control array,
// with value-text format param. Sets MinX and MaxX from the control.
bool MakeMultiList(ValueList& list, int x, int min, int max, int param);

} // namespace PanelValueLists
