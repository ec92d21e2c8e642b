// The master's drawn panels: what each lists, the strict hit test of the FX
// allocation strip, a press toggling and sending a channel's allocation, and
// the change path's redraw reaching the panel at once.
#include "master/MasterEditFixture.h"

#include "controls/ui/ParameterControlDrawing.h"
#include "device/ControlRuns.h"
#include "device/DeviceWire.h"
#include "master/MasterEQTimer.h"
#include "master/ui/MasterDrawnPanels.h"
#include "program/New_ProgramModule.h"

#include <memory>

namespace master_drawn_panels {

using namespace ControlRuns;

std::vector<int> idsFrom(int first, int last, int step)
{
    std::vector<int> ids;
    for (int id = first; id <= last; id += step)
        ids.push_back(id);
    return ids;
}

std::vector<int> operator+(std::vector<int> a, const std::vector<int>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

QImage part(const QImage& picture, const QvSVirPRGCont& c) { return picture.copy(c.Left, c.Top, c.width, c.Height); }

class MasterDrawnPanels : public MasterEditFixture {
protected:
    void SetUp() override
    {
        // The entries get their faces when the table is built.
        ParameterControlDrawing::Install();
        MasterEditFixture::SetUp();
    }
    void TearDown() override
    {
        MasterEditFixture::TearDown();
        New_MasterModule::MSTPAR.clear();
        New_ProgramModule::QVSACT = nullptr;
        New_ProgramModule::ACT_READY = false;
        QvSVirPRGCont::Painter = nullptr;
    }
};

TEST_F(MasterDrawnPanels, EachPanelListsItsEntriesAtItsPlace)
{
    CMN_MSTfxallocCon fx;
    CMN_MSTeqBarCon bar;
    CMN_MSTeqCon eq;
    CMN_MSTcompCon comp;
    EXPECT_EQ(fx.CntP(), idsFrom(3000, 3015, 1));
    EXPECT_EQ(fx.CntPCount(), 15);
    EXPECT_EQ(bar.CntP(), (std::vector<int>{282, 283}));
    // 205 to 211 are global settings in the master table: those EQ values
    // are listed 1000 higher.
    EXPECT_EQ(eq.CntP(), idsFrom(189, 203, 2) + idsFrom(1205, 1211, 2) + idsFrom(213, 217, 2));
    EXPECT_EQ(eq.CntPCount(), 14);
    EXPECT_EQ(comp.CntP(), idsFrom(231, 279, 2));
    EXPECT_EQ(comp.CntPCount(), 24);
    EXPECT_EQ(fx.geometry(), QRect(4, 20, 944, 48));
    EXPECT_EQ(bar.geometry(), QRect(0, 0, 817, 22));
    EXPECT_EQ(comp.geometry(), QRect(6, 24, 889, 200));
    EXPECT_EQ(eq.geometry(), QRect(6, 229, 727, 200));
    // Each answers its slot while it exists.
    for (auto* slot : {&MasterView::CMN_MSTfxalloc, &MasterView::CMN_MSTeqBar, &MasterView::CMN_MSTeq,
                       &MasterView::CMN_MSTcomp})
        EXPECT_TRUE(slot->installed());
}

// The Mid 2 gain knob, listed as 1207: its edit is stored at the EQ's
// position 207 and redrawn on the panel at once; the foot switch whose id is
// 207 keeps its value. A drag that leaves the knob keeps editing it.
TEST_F(MasterDrawnPanels, AnEQKnobIsEditedAndRedrawnAtOnceEvenDraggedAway)
{
    CMN_MSTeqCon eq;
    eq.show();
    (void)eq.grab();
    Declaration_Module::MasterEQCOMP_Win = 1;
    const QvSVirPRGCont& gain = entry(1207);
    const QImage before = part(eq.Surface(), gain);
    const int footSwitch = master().read_Master(207);
    const int x = gain.Left + gain.width / 2, y = gain.Top + gain.Height / 2;
    ASSERT_EQ(eq.FindControl(x, y), 1207);
    EXPECT_TRUE(eq.Event_MouseDown(x, y)) << "a knob takes the drag";
    // Up over the panel and beyond the knob's own rectangle.
    eq.Event_MouseDrag(x + 200, y - 40);
    eq.Event_MouseUp(x + 200, y - 40);
    MasterEQTimer::TimerEQ()->stop();
    EXPECT_GT(master().read_Master(1207), 0);
    EXPECT_EQ(master().r_MASTER_FX(207), master().read_Master(1207));
    EXPECT_EQ(master().read_Master(207), footSwitch);
    EXPECT_NE(part(eq.Surface(), gain), before) << "at once";

    // Asked to, the panel draws an entry it does not list at that entry's
    // own place.
    const QvSVirPRGCont& compressor = entry(231);
    const QImage empty = part(eq.Surface(), compressor);
    eq.Par_SetValueM(231);
    EXPECT_NE(part(eq.Surface(), compressor), empty);
}

TEST_F(MasterDrawnPanels, TheSlotIsFreedWithThePanel)
{
    {
        CMN_MSTfxallocCon fx;
        EXPECT_EQ(MasterView::CMN_MSTfxalloc.owner(), &fx);
    }
    EXPECT_FALSE(MasterView::CMN_MSTfxalloc.installed());
}

TEST_F(MasterDrawnPanels, OnlyTheInsideOfAVisibleBoxIsHit)
{
    CMN_MSTfxallocCon fx;
    // Channel 4's box: 186, 7, 40 by 32.
    const struct {
        int x, y, id;
    } cases[] = {
        {186, 20, -1}, {187, 8, 3003}, {187, 7, -1},  {225, 38, 3003}, {226, 20, -1},
        {200, 39, -1}, {230, 20, -1},  {10, 8, 3000}, {933, 38, 3015}, {940, 20, -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(fx.FindControl(c.x, c.y), c.id) << c.x << "," << c.y;

    entry(3003).Visible = false;
    EXPECT_EQ(fx.FindControl(200, 25), -1);
    EXPECT_FALSE(fx.Event_MouseDown(200, 25));
    EXPECT_EQ(fx.Cur_Cnt, -1);
    New_ProgramModule::ACT_READY = true;
    fx.Event_MouseMove(200, 25);
    EXPECT_FALSE(New_ProgramModule::ACT_READY) << "nothing stays armed over a hidden box";
}

TEST_F(MasterDrawnPanels, AHiddenBoxIsNotPainted)
{
    CMN_MSTfxallocCon fx;
    (void)fx.grab();
    const QImage shown = part(fx.Surface(), entry(3003));
    entry(3003).Visible = false;
    (void)fx.grab();
    const QImage hidden = part(fx.Surface(), entry(3003));
    EXPECT_NE(hidden, shown);
    // What shows there is what shows between the boxes.
    EXPECT_EQ(hidden.pixel(20, 20), fx.Surface().pixel(230, 27));
}

TEST_F(MasterDrawnPanels, APressBelowTheCaptionTogglesAndSendsTheAllocation)
{
    CMN_MSTfxallocCon fx;
    freshStart();
    // A value box opens its chooser on the press and takes no drag.
    EXPECT_FALSE(fx.Event_MouseDown(200, 30));
    EXPECT_EQ(fx.Cur_Cnt, 3003);
    EXPECT_EQ(master().read_Master(3003), 1);
    const QByteArray ask = device_wire::dumpRequest(4, 0, 0, 1, 0);
    ASSERT_FALSE(keyboard.sent().isEmpty());
    EXPECT_EQ(keyboard.sent().back(), ask);
    EXPECT_EQ(asControls(keyboard.sent().mid(0, keyboard.sent().size() - 1)), full(0, 15, 0, 1, 3, 0, 1));

    // A purely horizontal wheel turn over a box changes nothing.
    freshStart();
    EXPECT_FALSE(fx.Event_MouseWheel(200, 30, 120, 0));
    EXPECT_TRUE(keyboard.sent().isEmpty());
    EXPECT_EQ(master().read_Master(3003), 1);
    // Over no box a wheel turn is not taken.
    EXPECT_FALSE(fx.Event_MouseWheel(940, 30, 0, 120));
}

TEST_F(MasterDrawnPanels, AChangeIsRedrawnOnThePanelAtOnce)
{
    CMN_MSTfxallocCon fx;
    fx.show();
    (void)fx.grab();
    Declaration_Module::Master_AFX_win = 1;
    const QImage before = part(fx.Surface(), entry(3008));
    entry(3008).PutValue(0, 0, 1);
    ASSERT_EQ(master().read_Master(3008), 1);
    EXPECT_NE(part(fx.Surface(), entry(3008)), before) << "at once";
    (void)fx.grab();
    EXPECT_NE(part(fx.Surface(), entry(3008)), before) << "after a paint";
    EXPECT_EQ(entry(3008).mValue, 1);
}

} // namespace master_drawn_panels
