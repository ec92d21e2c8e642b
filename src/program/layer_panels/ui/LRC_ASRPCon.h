#pragma once

#include "program/layer_panels/ui/LayerPanelCanvas.h"

// The ASR panel: ASR 1 in the left half, ASR 2 in the right. While the
// program's Globals switch is on, the right half shows and edits the
// program's global ASR (program-common 61 to 65) in place of the layer's
// (91 to 95). The window's captions, graphs and "GLOBAL" marker lie on it.
//
// The panel draws no caption of its own, and it paints and hits every hosted
// entry whatever its Visible says. Its background is one half's skin, shown
// in both halves.
class LRC_ASRPCon final : public LayerPanelCanvas {
    Q_OBJECT
public:
    // Where the background's second copy, under ASR 2, begins.
    static constexpr int SecondHalf = 504;
    // The width of the background picture, one half.
    static constexpr int HalfWidth = 500;

    explicit LRC_ASRPCon(QWidget* parent);

    // Places the panel, hosts the list that matches the Globals flag and
    // builds the background.
    void Event_Open() override;
    // Builds Pic, one half's skin as high as height, and hands out the glass.
    void Punch(int width, int height) override;
    // Lets each visible hosted entry take its backdrop from the background as
    // the panel shows it, the right half's from the second copy.
    void AddGlass() override;
    // The layer's hosted list, or the one with the global right half. Neither
    // draws nor hands out glass: the refreshes that follow draw the newly
    // hosted entries.
    void InitializeL();
    void InitializeC();
    // Draws a layer entry at once, except the right half's while the right
    // half is global.
    void Par_SetValueL(int id) override;
    // Draws a program-common entry at once while the right half is global.
    void Par_SetValueC(int id) override;

protected:
    void paintBackground(QPainter& p) override;
};
