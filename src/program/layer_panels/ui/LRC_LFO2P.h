#pragma once

#include "program/layer_panels/ui/LayerPanelCanvas.h"

// The LFO 2 panel. While the program's Globals switch is on the whole panel
// shows and edits the program's global LFO (program-common 71 to 75) in place
// of the layer's LFO 2 (101 to 105), each entry at the same place.
class LRC_LFO2P final : public LayerPanelCanvas {
    Q_OBJECT
public:
    explicit LRC_LFO2P(QWidget* parent);

    void Event_Open() override;
    void InitializeL();
    void InitializeC();
    void Par_SetValueL(int id) override;
    void Par_SetValueC(int id) override;
};
