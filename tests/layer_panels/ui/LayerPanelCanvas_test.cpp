#include "layer_panels/ui/LayerPanelFixture.h"

#include "program/layer_panels/ui/LayerPanels.h"

namespace layer_panel_canvas_test {

class LayerPanelCanvasTest : public LayerPanelFixture {};

TEST_F(LayerPanelCanvasTest, OpensInItsSlotOfTheLayerPage)
{
    LRC_KeyMap& keymap = open<LRC_KeyMap>();
    EXPECT_EQ(keymap.geometry(), QRect(4, 113, 500, 206));
    EXPECT_EQ(keymap.CntP(), (std::vector<int>{6, 0, 1, 2, 7, 8, 9, 3, 4, 5}));
    EXPECT_EQ(keymap.Pic.size(), QSize(500, 206));
}

} // namespace layer_panel_canvas_test
