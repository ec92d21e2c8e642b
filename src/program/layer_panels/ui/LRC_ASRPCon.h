#pragma once

#include "program/layer_panels/ui/LayerPanelCanvas.h"

// The ASR panel: ASR 1 in the left half, ASR 2 in the right. While the
// program's Globals switch is on, the right half shows and edits the
// program's global ASR (program-common 61 to 65) in place of the layer's
// (91 to 95). The window's captions, graphs and "GLOBAL" marker lie on it.
class LRC_ASRPCon final : public LayerPanelCanvas {
    Q_OBJECT
public:
    explicit LRC_ASRPCon(QWidget* parent);

    void Event_Open() override;
    void Punch(int width, int height) override;
    // The layer's hosted list, or the one with the global right half.
    void InitializeL();
    void InitializeC();
    void Par_SetValueL(int id) override;
    void Par_SetValueC(int id) override;
};
