#pragma once

#include "program/layer_panels/ui/LayerPanelCanvas.h"

// The LFO 2 panel. While the program's Globals switch is on the whole panel
// shows and edits the program's global LFO (program-common 71 to 75) in place
// of the layer's LFO 2 (101 to 105), each entry at the same place.
//
// Its background holds the skin and the caption only: the glass goes with
// the hosted list, to every entry of it, visible or not.
class LRC_LFO2P final : public LayerPanelCanvas {
    Q_OBJECT
public:
    explicit LRC_LFO2P(QWidget* parent);

    // Places the panel, builds the background, then hosts the list that
    // matches the Globals flag.
    void Event_Open() override;
    // The skin and the caption, no glass.
    void Punch(int width, int height) override;
    // The layer's or the program's LFO, each handed its glass; neither draws.
    void InitializeL();
    void InitializeC();
    // Hand Pic to every hosted entry of the layer table or the
    // program-common table.
    void AddGlass_L();
    void AddGlass_C();
    // Draw an entry at once, only when its table is the one the Globals flag
    // shows: a refresh of the other never paints over the value being edited.
    void Par_SetValueL(int id) override;
    void Par_SetValueC(int id) override;
};
