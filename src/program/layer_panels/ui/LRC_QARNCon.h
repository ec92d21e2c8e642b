#pragma once

#include "program/layer_panels/ui/LayerPanelCanvas.h"

#include <array>
#include <memory>

class QvSCCont;

// The four blocks of the layer's algorithm side by side, each with its
// heading, its hosted entries (ids 400 + 100 k + slot) and three controller
// knobs, one beside each control-source selector, shown while that source is
// a MIDI controller; turning a knob sends that controller.
class LRC_QARNCon final : public LayerPanelCanvas {
    Q_OBJECT
public:
    explicit LRC_QARNCon(QWidget* parent);
    ~LRC_QARNCon() override;

    void Event_Open() override;
    // Brings the four blocks in line with their DSP functions.
    void DisplayFunction(int channel, int layer);
    // Redraws one block entry after its value changed, and its knob.
    void Par_SetValueALG(int id);
    // Shows or hides the knob of a control-source id for a source number.
    void Display_CC(int id, int source);

    // The controller knobs, three per block; null before the panel opens.
    QvSCCont* Knob(int index) const;
    int Cur_CC = -1;
};
