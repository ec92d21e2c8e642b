// The pitch and amp control panel: its background, its own level control
// listed after the table's entries, and the two level controls kept in step
// through the layer window.
#include "layer_panels/ui/LayerPanelFixture.h"

#include "controls/ui/DrawnControlTesting.h"

#include "controls/ui/Global_Module_Widgets.h"
#include "main/Win_Manage_Module.h"
#include "program/layer_panels/ui/LRC_DSPCon.h"
#include "program/layer_panels/ui/LayerPanels.h"
#include "program/ui/LAYR.h"

#include <QApplication>

#include <utility>

namespace pitch_amp_panel_test {

class PitchAmpPanel : public LayerPanelFixture {};

using DrawnControlTesting::holds;

TEST_F(PitchAmpPanel, ListsTheTableEntriesThenItsOwnLevelControl)
{
    LRC_DSPCon& panel = open<LRC_DSPCon>();
    EXPECT_EQ(panel.geometry(), QRect(4, 1805, 1004, 270));
    // The expected list is ids 210 to 228 in order, then LevelId at the end, so a changed order
    // fails here as much as a lost entry does.
    std::vector<int> ids;
    for (int id = 210; id <= 228; ++id)
        ids.push_back(id);
    ids.push_back(LRC_DSPCon::LevelId);
    EXPECT_EQ(panel.CntP(), ids);

    QvSVirPRGCont& level = *panel.QVSLEV();
    EXPECT_EQ(panel.Control(LRC_DSPCon::LevelId), &level) << "1000 means the panel's own control";
    EXPECT_EQ(QRect(level.Left, level.Top, level.width, level.Height), QRect(80, 174, 74, 80));
    EXPECT_EQ(level.xIndex, 76);
    EXPECT_EQ(level.Min, -96);
    EXPECT_EQ(level.Max, 24);
    EXPECT_EQ(level.Group, 367);
}

TEST_F(PitchAmpPanel, BackgroundHasTheGrooveAndTheFourSectionCaptions)
{
    // The panel belongs to the host, which lives until TearDown, so the reference to its picture
    // stays valid after open returns.
    const QImage& pic = open<LRC_DSPCon>().Pic;
    ASSERT_EQ(pic.size(), QSize(1004, 270));
    // The left edge, the middle and the right edge stand for the whole width of 1004. Rows 133 and
    // 136 are the groove's outer rows, 132 and 137 the lines beside it. The mask drops the alpha
    // byte.
    for (int x : {0, 500, 1003}) {
        EXPECT_EQ(pic.pixel(x, 132) & 0xFFFFFF, 0x000000u) << x;
        EXPECT_EQ(pic.pixel(x, 133) & 0xFFFFFF, 0x141618u) << x;
        EXPECT_EQ(pic.pixel(x, 136) & 0xFFFFFF, 0x141618u) << x;
        EXPECT_EQ(pic.pixel(x, 137) & 0xFFFFFF, 0x575C63u) << x;
    }
    const QRgb caption = Global_Module::GetGrpCaptionColor().rgb();
    // Each caption's first letters, over the skin and under no control.
    for (const QRect& start : {QRect(20, 8, 40, 13), QRect(520, 8, 40, 13), QRect(20, 144, 40, 13),
                               QRect(520, 144, 40, 13)})
        EXPECT_TRUE(holds(pic, start, caption)) << start.x() << "," << start.y();
    EXPECT_FALSE(holds(pic, QRect(300, 8, 40, 13), caption)) << "nothing drawn between the captions";
}

TEST_F(PitchAmpPanel, LevelControlIsHitAfterEveryTableEntryAndTakesItsOwnEvents)
{
    LRC_DSPCon& panel = open<LRC_DSPCon>();
    // The level control covers 80 to 153 across and 174 to 253 down, but its first column and row
    // do not count as a hit: (81, 175) and (153, 253) find it, while x 80 or y 174 gives -1, as do
    // x 154 and y 254. -1 means no control.
    const struct {
        int x, y, id;
    } points[] = {
        {81, 175, LRC_DSPCon::LevelId}, {153, 253, LRC_DSPCon::LevelId}, {80, 175, -1}, {81, 174, -1},
        {154, 200, -1},                 {100, 254, -1},                  {81, 31, 218}, {309, 175, 210},
    };
    for (const auto& p : points)
        EXPECT_EQ(panel.FindControl(p.x, p.y), p.id) << p.x << "," << p.y;

    // A table entry over the level control wins wherever the list puts it.
    layerEntry(216).Left = 80;
    layerEntry(216).Top = 174;
    EXPECT_EQ(panel.FindControl(100, 200), 216);
    // Moved off the level control again, so that the wheel and the press at (100, 200) below reach
    // the level control.
    layerEntry(216).Left = 836;

    // The wheel steps the control under the pointer without arming it.
    const int wheelStep = std::exchange(Win_Manage_Module::Pref_Control[0], 1);
    // The stored value is put on the control first, so that one wheel notch of 120 with a step of
    // 1 takes -10 to -9.
    storedL(76) = -10;
    panel.Par_SetValueDSP(LRC_DSPCon::LevelId);
    EXPECT_EQ(panel.QVSLEV()->mValue, -10);
    panel.Cur_Cnt = 218;
    EXPECT_FALSE(panel.Event_MouseWheel(100, 200, 0, 120));
    Win_Manage_Module::Pref_Control[0] = wheelStep;
    EXPECT_EQ(storedL(76), -9);
    EXPECT_EQ(panel.Cur_Cnt, 218);

    // A press arms 1000; its drags go to the level control.
    const int before = storedL(76);
    panel.Event_MouseDown(100, 200);
    EXPECT_EQ(panel.Cur_Cnt, LRC_DSPCon::LevelId);
    // y 170 lies above the control's top edge of 174: the drag still goes to the control that the
    // press armed.
    panel.Event_MouseDrag(100, 170);
    panel.Event_MouseUp(100, 170);
    EXPECT_NE(storedL(76), before);
    EXPECT_FALSE(backend.sent().isEmpty()) << "the level went to the keyboard";
}

TEST_F(PitchAmpPanel, AnEditOnEitherLevelControlShowsOnBoth)
{
    LAYR::showMe();
    LAYR& window = *LAYR::existing();
    QApplication::setActiveWindow(&window);
    const int channel = Declaration_Module::CUR_CHANNEL;
    const int layer = Declaration_Module::CUR_LAYER;
    // Two controls for the one stored value 76: the panel's own control and entry 302 of the
    // shared table.
    QvSVirPRGCont& level = *window.LRC_DSP->QVSLEV();
    QvSVirPRGCont& outputLevel = layerEntry(302);
    auto& stored = New_ProgramModule::PRG_LAY[std::size_t(channel)][std::size_t(layer)][76];

    // Each step uses a value unlike the last, -40, -30 and then 12, so a control that was not
    // updated shows its old one.
    stored = -40;
    window.Par_SetValueL(76);
    EXPECT_EQ(level.mValue, -40);
    EXPECT_EQ(outputLevel.mValue, -40);

    outputLevel.PutValue(channel, layer, -30);
    EXPECT_EQ(stored, -30);
    EXPECT_EQ(level.mValue, -30) << "an edit on OUTPUT's level reaches the level knob";

    level.PutValue(channel, layer, 12);
    EXPECT_EQ(stored, 12);
    EXPECT_EQ(outputLevel.mValue, 12) << "an edit on the level knob reaches OUTPUT's level";
}

} // namespace pitch_amp_panel_test
