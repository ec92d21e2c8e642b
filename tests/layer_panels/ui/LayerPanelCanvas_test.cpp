#include "layer_panels/ui/LayerPanelFixture.h"

#include "main/Win_Manage_Module.h"
#include "program/layer_panels/ui/LayerPanels.h"

namespace layer_panel_canvas_test {

class LayerPanelCanvasTest : public LayerPanelFixture {
protected:
    // A wheel notch steps one value; knobs turn by vertical drags.
    void SetUp() override
    {
        LayerPanelFixture::SetUp();
        Win_Manage_Module::Pref_Control[0] = 1;
        Win_Manage_Module::Pref_Control[2] = 0;
    }
    void TearDown() override
    {
        Win_Manage_Module::Pref_Control = saved_;
        LayerPanelFixture::TearDown();
    }
    // What the panel shows at an entry's place.
    static QImage shown(const LayerPanelCanvas& panel, const QRect& r)
    {
        return panel.Surface().copy(r).convertToFormat(QImage::Format_RGB32);
    }
    // The entry's own picture, as a paint draws it.
    static QImage picture(const LayerPanelCanvas& panel, int id)
    {
        return panel.Entry(id)->ImageX(Channel, Layer).toImage().convertToFormat(QImage::Format_RGB32);
    }
    static QImage background(const LayerPanelCanvas& panel, const QRect& r)
    {
        return panel.Pic.copy(r).convertToFormat(QImage::Format_RGB32);
    }
    // Where a press takes an entry: a slider's track, an LED's lamp, a knob.
    static QPoint grip(int id)
    {
        const QvSVirPRGCont& e = layerEntry(id);
        switch (e.CntType) {
        case ControlKind::HorizontalSlider:
            return {e.Left + e.width - 10, e.Top + e.Height / 2};
        case ControlKind::Led:
            return {e.Left + e.KnLeft + 3, e.Top + e.KnTop + 3};
        case ControlKind::SwitchButton:
            return {e.Left + e.width / 2, e.Top + e.Height / 2};
        default:
            return {e.Left + e.width / 2, e.Top + 20};
        }
    }

private:
    decltype(Win_Manage_Module::Pref_Control) saved_ = Win_Manage_Module::Pref_Control;
};

TEST_F(LayerPanelCanvasTest, OpensInItsSlotOfTheLayerPage)
{
    LRC_KeyMap& keymap = open<LRC_KeyMap>();
    EXPECT_EQ(keymap.geometry(), QRect(4, 113, 500, 206));
    EXPECT_EQ(keymap.CntP(), (std::vector<int>{6, 0, 1, 2, 7, 8, 9, 3, 4, 5}));
    EXPECT_EQ(keymap.Pic.size(), QSize(500, 206));
}

// Each kind of panel finds an entry strictly inside its rectangle only, hands
// a press and its drags to the entry pressed, the wheel to the entry under
// the pointer, and disarms the keys over empty space.
TEST_F(LayerPanelCanvasTest, HitsStrictlyAndForwardsToTheEntryTheEventBelongsTo)
{
    struct Row {
        const char* policy;
        std::function<LayerPanelCanvas&()> open;
        int pressed; // a knob or slider
        int wheeled; // another one
    };
    const Row rows[] = {
        {"press redraw (KEYMAP)", opener<LRC_KeyMap>(), 2, 3},
        {"plain (OUTPUT)", opener<LRC_OutPutCon>(), 79, 80},
        {"paints every entry (ENVELOPE 2)", opener<LRC_ENV2P>(), 44, 45},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.policy);
        LayerPanelCanvas& panel = row.open();
        const QRect r = place(row.pressed);
        const int id = row.pressed;
        EXPECT_EQ(panel.FindControl(r.left() + 1, r.top() + 1), id);
        for (const QPoint edge : {QPoint(r.left(), r.top() + 1), QPoint(r.left() + 1, r.top()),
                                  QPoint(r.left() + r.width(), r.top() + 1), QPoint(r.left() + 1, r.top() + r.height())})
            EXPECT_NE(panel.FindControl(edge.x(), edge.y()), id) << edge.x() << "," << edge.y();

        // A press on nothing arms nothing, and its drag edits nothing.
        const int before = storedL(id);
        EXPECT_FALSE(panel.Event_MouseDown(1, 1));
        EXPECT_EQ(panel.Cur_Cnt, -1);
        panel.Event_MouseDrag(r.right() + 200, r.top() - 200);
        EXPECT_EQ(storedL(id), before);

        // The armed entry keeps the drag when the pointer leaves it.
        const QPoint at = grip(id);
        EXPECT_TRUE(panel.Event_MouseDown(at.x(), at.y()));
        EXPECT_EQ(panel.Cur_Cnt, id);
        panel.Event_MouseDrag(r.right() + 150, r.top() - 150);
        panel.Event_MouseUp(r.right() + 150, r.top() - 150);
        EXPECT_NE(storedL(id), before) << "the drag outside the rectangle edits the armed entry";

        // The wheel steps the entry under the pointer, not the armed one, and
        // is reported as not handled.
        const int armedValue = storedL(id);
        const int wheeledBefore = storedL(row.wheeled);
        const QPoint over = place(row.wheeled).center();
        EXPECT_FALSE(panel.Event_MouseWheel(over.x(), over.y(), 0, 1));
        EXPECT_NE(storedL(row.wheeled), wheeledBefore);
        EXPECT_EQ(storedL(id), armedValue);
        EXPECT_EQ(panel.Cur_Cnt, id);
        EXPECT_FALSE(panel.Event_MouseWheel(1, 1, 0, -1));

        // Hovering arms the entry for the keys; empty space only disarms.
        panel.Event_MouseMove(over.x(), over.y());
        EXPECT_EQ(New_ProgramModule::QVSACT, &layerEntry(row.wheeled));
        EXPECT_TRUE(New_ProgramModule::ACT_READY);
        panel.Event_MouseMove(1, 1);
        EXPECT_FALSE(New_ProgramModule::ACT_READY);
        EXPECT_EQ(New_ProgramModule::QVSACT, &layerEntry(row.wheeled));
        EXPECT_EQ(panel.Cur_Cnt, id);
        delete &panel;
    }
}

TEST_F(LayerPanelCanvasTest, OverlappingEntriesGoToTheEarlierAndShowTheLater)
{
    DrawnEntries faces;
    // "Timbre Shift" (7, listed after "XPose", 2) moved half over it.
    layerEntry(7).Top = layerEntry(2).Top + 6;
    LRC_KeyMap& keymap = open<LRC_KeyMap>();
    keymap.grab();
    const QRect overlap = place(2).intersected(place(7));
    ASSERT_FALSE(overlap.isEmpty());
    EXPECT_EQ(keymap.FindControl(overlap.left() + 1, overlap.top() + 1), 2);
    EXPECT_EQ(keymap.FindControl(overlap.left() + 1, place(7).bottom()), 7);
    EXPECT_EQ(shown(keymap, overlap), picture(keymap, 7).copy(overlap.translated(-place(7).topLeft())));
}

// LAYER and KEYMAP show an LED's or a switch's face at the press; the other
// panels leave the surface as it was until a refresh.
TEST_F(LayerPanelCanvasTest, OnlyLayerAndKeymapRedrawAtThePress)
{
    DrawnEntries faces;
    // "Out Main/Sub" (275, a switch) stands outside OUTPUT; here it is moved
    // in, where a press can reach it.
    layerEntry(275).Left = 10;
    layerEntry(275).Top = 186;
    struct Row {
        const char* panel;
        std::function<LayerPanelCanvas&()> open;
        int id;
        bool redraws;
    };
    const Row rows[] = {
        {"LAYER", opener<LRC_LayerCom>(), 21, true},
        {"KEYMAP", opener<LRC_KeyMap>(), 6, true},
        {"OUTPUT", opener<LRC_OutPutCon>(), 275, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.panel);
        LayerPanelCanvas& panel = row.open();
        const QRect r = place(row.id);
        // Hidden and painted without it, then shown behind the panel's back:
        // the surface holds the background there until something draws it.
        layerEntry(row.id).Visible = false;
        panel.grab();
        layerEntry(row.id).Visible = true;
        const QImage before = shown(panel, r);
        ASSERT_EQ(before, background(panel, r));
        const QPoint at = grip(row.id);
        ASSERT_TRUE(panel.Event_MouseDown(at.x(), at.y()));
        const QImage face = panel.Entry(row.id)->ImageQ.toImage().convertToFormat(QImage::Format_RGB32);
        ASSERT_NE(face, before);
        EXPECT_EQ(shown(panel, r), row.redraws ? face : before);
        panel.Event_MouseUp(at.x(), at.y());
        delete &panel;
    }
}

TEST_F(LayerPanelCanvasTest, HiddenEntriesAreNeitherPaintedNorHitAndShowAtOnce)
{
    DrawnEntries faces;
    // "Key Map 2" (1) on KEYMAP, whose paint skips hidden entries.
    LRC_KeyMap& keymap = open<LRC_KeyMap>();
    keymap.grab();
    const QRect r = place(1);
    keymap.Par_SetVisibleL(1, false);
    keymap.grab();
    EXPECT_EQ(shown(keymap, r), background(keymap, r));
    EXPECT_EQ(keymap.FindControl(r.left() + 1, r.top() + 1), -1);
    EXPECT_FALSE(keymap.Event_MouseDown(r.left() + 1, r.top() + 1));
    EXPECT_EQ(keymap.Cur_Cnt, -1);
    storedL(1) = 7;
    keymap.Par_SetValueL(1);
    EXPECT_EQ(shown(keymap, r), background(keymap, r)) << "a hidden entry's refresh draws nothing";

    // Shown again, it is drawn at once in its current value, with no paint.
    keymap.Par_SetVisibleL(1, true);
    EXPECT_EQ(shown(keymap, r), picture(keymap, 1));
    EXPECT_EQ(keymap.FindControl(r.left() + 1, r.top() + 1), 1);

    // ENVELOPE 2 draws a hidden entry all the same, but never hits it.
    LRC_ENV2P& envelope = open<LRC_ENV2P>();
    const QRect t = place(45);
    layerEntry(45).Visible = false;
    envelope.grab();
    EXPECT_EQ(shown(envelope, t), picture(envelope, 45));
    EXPECT_EQ(envelope.FindControl(t.left() + 1, t.top() + 1), -1);
    storedL(45) = 99;
    envelope.Par_SetValueL(45);
    EXPECT_EQ(shown(envelope, t), picture(envelope, 45));
}

} // namespace layer_panel_canvas_test
