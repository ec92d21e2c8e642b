// The organ editor's misc, pitch and amp, output and functions panels over
// the program tables in their organ-mode layout: what each hosts and hits,
// its background, what it redraws, and what reaches the keyboard when its
// controls are dragged, turned or dialled by a slider.
#include "organ/ui/OrganPanelFixture.h"

#include "controls/ui/HSlider.h"
#include "organ/ui/FunWinKBCon.h"
#include "organ/ui/KBC_OutputCon.h"
#include "organ/ui/OrganMiscPanels.h"
#include "program/LayerBoundsModule.h"

#include <QLabel>

namespace organ_panels_more_test {

using namespace organ_panel_fixture;
using namespace New_ProgramModule;

// The base fixture reaches the organ table and its values; this class adds the layer and common
// tables. The stored accessors return references into the program itself, so a test that writes
// through them tells no panel, and nothing is redrawn or sent until a refresh or a control event
// follows.
class OrganPanelsMoreTest : public OrganPanelFixture {
protected:
    static QvSVirPRGCont& layer(int id) { return QVSLAY[std::size_t(id)]; }
    static QvSVirPRGCont& common(int id) { return QVSCOM[std::size_t(id)]; }
    // Layer values are kept per channel and per layer, while common and organ values have one copy
    // for the channel. Only this accessor therefore depends on the fixture's Layer.
    static int& storedL(int id) { return PRG_LAY[Channel][Layer][std::size_t(id)]; }
    static int& storedC(int id) { return PRG_COM[Channel][std::size_t(id)]; }
    static QRect rectOf(const QvSVirPRGCont& c) { return {c.Left, c.Top, c.width, c.Height}; }
    // Sets the switch alone. A functions panel that is already open keeps its old list of controls
    // until its Initialize() runs, and the tests use that gap on purpose.
    void globals(bool on) { edited(Channel).GlobalsON = on; }
    // A panel opened at its own place, then scrolled into the host's sight
    // as the window's page arrangement does, and painted.
    template <typename Panel>
    Panel& openInSight()
    {
        Panel& panel = open<Panel>();
        // Opening gives the panel its own top, which can be far below the host's 740 pixels (1025
        // for the misc panel). Only the top is replaced; the left edge that opening chose stays.
        panel.move(panel.x(), 62);
        panel.repaint();
        return panel;
    }
};

// The copy is detached from the panel's surface, so a snapshot taken before a refresh keeps its
// old pixels and can be compared with the surface afterwards.
QImage surfaceOf(const OrganPanel& panel) { return panel.Surface().copy(); }

// --- Misc. --------------------------------------------------------------------

TEST_F(OrganPanelsMoreTest, MiscHostsEightOrganControlsAndNeverReachesLeakMode)
{
    KBC_MiscCon& panel = open<KBC_MiscCon>(62);
    // The 62 handed to open() does not survive: the panel takes its own place in Event_Open().
    // This has to be checked before the move on the next line replaces it.
    EXPECT_EQ(panel.geometry(), QRect(4, 1025, 1004, 132)) << "the page's rectangle 11, top included";
    panel.move(4, 62);
    EXPECT_EQ(panel.CntP(), (std::vector<int>{12, 24, 67, 68, 69, 70, 87, 5}));
    // CntPCount() gives the last index, not the number of controls: eight ids yield 7. A loop over
    // it must include the end value.
    EXPECT_EQ(panel.CntPCount(), 7);
    EXPECT_EQ(panel.Pic.size(), QSize(1004, 132));
    for (int id : panel.CntP())
        EXPECT_TRUE(organ(id).BlockDragSend) << id;
    // Edges belong to no control. Leakage starts at 250, 30, so x = 250 and y = 30 both miss, and
    // 251, 31 is its first point that hits.
    expectHits(panel, {
                          {"Leakage's left edge", 250, 40, -1},
                          {"Leakage's top edge", 260, 30, -1},
                          {"inside Leakage", 251, 31, 12},
                          {"Vol Adj", 340, 60, 24},
                          {"Speed Control", 500, 40, 68},
                          {"Vib Chor Sel", 500, 100, 70},
                          {"Leslie Pedal", 700, 40, 87},
                          {"PreAmp Response", 150, 35, 5},
                          {"the caption", 30, 15, -1},
                      });
    // The flag sits in the shared table, not in the panel, so it is put back straight after the
    // check. Pitch and amp and output behave the other way round and pass over hidden controls.
    organ(12).Visible = false;
    EXPECT_EQ(panel.FindControl(251, 31), 12) << "a hidden control is still hit";
    organ(12).Visible = true;
    EXPECT_TRUE(holds(panel.Pic, QRect(18, 8, 40, 16), Global_Module::GetGrpCaptionColor().rgb())) << "\"Misc.\"";

    // "Leak Mode" stands right of the panel: a press at its right edge finds
    // nothing, and its refresh shows nothing.
    press(panel, {1003, 70});
    EXPECT_EQ(panel.Cur_Cnt, -1);
    panel.repaint();
    // Taken after a full repaint, so that any later difference can come only from the refresh
    // under test and not from painting still due.
    QImage before = surfaceOf(panel);
    storedK(67) = 4;
    panel.Par_SetValueK(67);
    EXPECT_EQ(surfaceOf(panel), before);

    // The layer pedals share the group but are not the panel's.
    storedL(22) = 1;
    panel.Par_SetValueL(22);
    EXPECT_EQ(surfaceOf(panel), before);

    // A hidden control is still drawn by its refresh.
    organ(24).Visible = false;
    storedK(24) = -50;
    panel.Par_SetValueK(24);
    // Two things are asked of the changed area: that there is one, which proves the hidden control
    // was drawn, and that it stays within the control's rectangle, which proves its neighbours
    // were left alone.
    const QRect changed = DrawnControlTesting::difference(before, surfaceOf(panel));
    EXPECT_FALSE(changed.isEmpty());
    EXPECT_TRUE(rectOf(organ(24)).contains(changed));
    organ(24).Visible = true;
}

TEST_F(OrganPanelsMoreTest, MiscHoldsBackADraggedKnobForTheTimer)
{
    // Vol Adj: an organ value that no virtual parameter carries.
    KBC_MiscCon& panel = openInSight<KBC_MiscCon>();
    storedK(24) = 0;
    const QPoint at = knobCentre(organ(24));
    press(panel, at);
    ASSERT_EQ(panel.Cur_Cnt, 24);
    // Dragging upwards raises the value, so the point moves 20 pixels towards the top. Starting
    // from a stored 0 makes the rise visible whatever the step size is.
    drag(panel, at - QPoint(0, 20));
    EXPECT_GT(storedK(24), 0);
    EXPECT_TRUE(sent().empty()) << "a drag step only stores";
    release(panel, at - QPoint(0, 20));
    ASSERT_EQ(sender.ParRef, &organ(24));
    const int value = storedK(24);
    // The tick is called by hand, so the test neither waits for the timer nor depends on its
    // interval.
    sender.ParTimer_Action();
    // Read into a variable first, because directly() clears the back end before and after its own
    // send and would wipe what the tick produced.
    const std::vector<std::string> atTick = sent();
    EXPECT_EQ(atTick, std::vector<std::string>{directly(24, value)});

    // Closing does not lift the hold on organ controls. The flag means something lasting for this
    // table, unlike for layer controls, which are freed on closing.
    panel.Event_Close();
    for (int id : panel.CntP())
        EXPECT_TRUE(organ(id).BlockDragSend) << id << " keeps holding back after the window closes";
}

// --- Pitch and amp ------------------------------------------------------------

TEST_F(OrganPanelsMoreTest, PitchAndAmpHostsTheLayersControlsAndPassesOverHiddenOnes)
{
    KRC_DspCon& panel = open<KRC_DspCon>(62);
    EXPECT_EQ(panel.geometry(), QRect(4, 1161, 1004, 270)) << "the page's rectangle 9";
    panel.move(4, 62);
    std::vector<int> ids;
    for (int id = 210; id <= 228; ++id)
        ids.push_back(id);
    EXPECT_EQ(panel.CntP(), ids);
    // Nineteen ids, 210 to 228, and again the index of the last one, 18.
    EXPECT_EQ(panel.CntPCount(), 18);
    EXPECT_EQ(panel.TableOf(218), &QVSLAY);
    // The hold is set on layer controls as well while the panel is open, yet the next test sees
    // them send during a drag. The flag alone therefore does not decide whether a value waits for
    // the timer.
    for (int id : ids)
        EXPECT_TRUE(layer(id).BlockDragSend) << id;
    expectHits(panel, {
                          {"Coarse's left edge", 80, 40, -1},
                          {"Coarse's top edge", 90, 30, -1},
                          {"inside Coarse", 81, 31, 218},
                          {"Hz", 240, 40, 228},
                          {"Amp Key Track", 320, 180, 210},
                          {"Amp Source 2", 470, 230, 217},
                          {"Pitch Source 1", 470, 40, 222},
                      });
    // Samples the six rows of the groove across the width, x = 1, 8, 15 up to 1002. ASSERT ends
    // the test at the first hit instead of reporting hundreds of points.
    for (int x = 1; x < 1004; x += 7)
        for (int y = 132; y <= 137; ++y)
            ASSERT_EQ(panel.FindControl(x, y), -1) << "the groove (" << x << ", " << y << ")";
    layer(218).Visible = false;
    EXPECT_EQ(panel.FindControl(81, 31), -1) << "a hidden control is passed over";
    layer(218).Visible = true;

    // The groove and the captions.
    EXPECT_EQ(panel.Pic.pixel(500, 132) & 0xFFFFFF, 0x000000u);
    EXPECT_EQ(panel.Pic.pixel(500, 134) & 0xFFFFFF, 0x141618u);
    EXPECT_EQ(panel.Pic.pixel(500, 137) & 0xFFFFFF, 0x575C63u);
    EXPECT_TRUE(holds(panel.Pic, QRect(18, 8, 40, 16), Global_Module::GetGrpCaptionColor().rgb())) << "Pitch";
    EXPECT_TRUE(holds(panel.Pic, QRect(18, 144, 40, 16), Global_Module::GetGrpCaptionColor().rgb())) << "Amp";

    // A refresh draws one control, hidden or not; id 0 draws nothing.
    panel.repaint();
    QImage before = surfaceOf(panel);
    storedL(0) = 5;
    panel.Par_SetValueLL(0);
    EXPECT_EQ(surfaceOf(panel), before);
    layer(219).Visible = false;
    storedL(219) = 77;
    // Hit testing and drawing treat visibility differently here: a hidden control cannot be
    // pressed, but a refresh by id still paints it into the surface.
    panel.Par_SetValueLL(219);
    const QRect changed = DrawnControlTesting::difference(before, surfaceOf(panel));
    EXPECT_FALSE(changed.isEmpty());
    EXPECT_TRUE(rectOf(layer(219)).contains(changed));
    layer(219).Visible = true;

    panel.Event_Close();
    for (int id : ids)
        EXPECT_FALSE(layer(id).BlockDragSend) << id;
}

TEST_F(OrganPanelsMoreTest, ALayerKnobSendsEachValueOnceAsItChanges)
{
    KRC_DspCon& panel = openInSight<KRC_DspCon>();
    // Two wheel steps on the amp's "Vel Track": each value goes out once, at
    // once, and nothing waits for the timer to send it again.
    storedL(211) = 0;
    const QPoint velTrack = knobCentre(layer(211));
    // A notch towards the user raises the value by one, since SetUp sets the first control
    // preference to 1. Two notches take 0 to 2.
    wheel(panel, velTrack);
    wheel(panel, velTrack);
    EXPECT_EQ(storedL(211), 2);
    // Layer page, layer 2, segment 11, instance 0, parameter 4; the second
    // value needs no new address.
    QList<QByteArray> steps;
    // The first value takes seven messages, the second three: only the parameter number is
    // repeated before the value. The full address comes first because open() resets the address
    // the sender remembers. The status byte b5 is a control change on channel 5 counted from zero,
    // the fixture's Channel.
    for (const char* hex : {"b56e02", "b56f01", "b5700b", "b57100", "b57204", "b57640", "b57701", "b57204", "b57640",
                            "b57702"})
        steps << QByteArray::fromHex(hex);
    EXPECT_EQ(backend.sent(), steps);
    EXPECT_FALSE(sender.ParTimer.isActive());

    // A drag of the pitch's "Fine" sends each value it passes, and its
    // release sends nothing more.
    storedL(219) = 0;
    const QPoint at = knobCentre(layer(219));
    press(panel, at);
    ASSERT_EQ(panel.Cur_Cnt, 219);
    drag(panel, at - QPoint(0, 20));
    EXPECT_GT(storedL(219), 0);
    const std::vector<std::string> atOnce = sent();
    EXPECT_FALSE(atOnce.empty()) << "a layer control sends as it changes";
    release(panel, at - QPoint(0, 20));
    EXPECT_FALSE(sender.ParTimer.isActive());
    // sent() returns everything since the last clear, so an unchanged list means the release added
    // no message.
    EXPECT_EQ(sent(), atOnce);
}

// --- Output -------------------------------------------------------------------

TEST_F(OrganPanelsMoreTest, OutputHitsTheLayerPassBeforeTheCommonPass)
{
    KBC_OutputCon& panel = open<KBC_OutputCon>(62);
    EXPECT_EQ(panel.geometry(), QRect(4, 387, 260, 280)) << "the page's rectangle 3";
    EXPECT_EQ(panel.CntP(), (std::vector<int>{76, 55, 57, 58}));
    // The panel mixes two tables: id 76 is looked up among the layer controls, the other three
    // among the common ones.
    EXPECT_EQ(panel.Control(76), &layer(76));
    EXPECT_EQ(panel.Control(55), &common(55));
    EXPECT_EQ(panel.Pic.size(), QSize(260, 280));
    EXPECT_TRUE(holds(panel.Pic, QRect(24, 8, 60, 16), Global_Module::GetGrpCaptionColor().rgb())) << "OUTPUT";
    // Unlike the other panels, this one leaves the hold off even while it is open.
    for (int id : {55, 57, 58})
        EXPECT_FALSE(common(id).BlockDragSend) << id;
    EXPECT_FALSE(layer(76).BlockDragSend);

    // Out Gain and Out Pan share the edge at x = 164. Because edges are excluded on both sides,
    // that column hits neither, and 165 is already Out Pan.
    expectHits(panel, {
                          {"Level", 40, 100, 76},
                          {"Level's left edge", 16, 100, -1},
                          {"Out Gain", 130, 100, 55},
                          {"where Out Gain ends and Out Pan begins", 164, 100, -1},
                          {"Out Pan", 165, 100, 58},
                          {"OutPan Mode", 150, 160, 57},
                          {"under every control", 130, 260, -1},
                      });
    common(58).Visible = false;
    EXPECT_EQ(panel.FindControl(165, 100), -1) << "a hidden control is passed over";
    common(58).Visible = true;

    // The first pass tests the layer table's control of every hosted id, so
    // a shown layer control 57 over Out Gain wins the point.
    const QvSVirPRGCont saved = layer(57);
    layer(57).Visible = true;
    // The rectangle spans 100 to 150 across and 60 to 110 down, so it covers the point 130, 100
    // that gave Out Gain a moment ago.
    layer(57).Left = 100, layer(57).Top = 60, layer(57).width = 50, layer(57).Height = 50;
    EXPECT_EQ(panel.FindControl(130, 100), 57);
    layer(57).Visible = saved.Visible;
    layer(57).Left = saved.Left, layer(57).Top = saved.Top, layer(57).width = saved.width,
    layer(57).Height = saved.Height;
}

TEST_F(OrganPanelsMoreTest, OutputControlsSendAsTheyChangeAndNeverWaitForTheTimer)
{
    KBC_OutputCon& panel = open<KBC_OutputCon>(62);
    storedC(55) = 0;
    const QPoint at = knobCentre(common(55));
    press(panel, at);
    ASSERT_EQ(panel.Cur_Cnt, 55);
    drag(panel, at - QPoint(0, 20));
    release(panel, at - QPoint(0, 20));
    EXPECT_GT(storedC(55), 0);
    EXPECT_FALSE(sent().empty());
    EXPECT_FALSE(sender.ParTimer.isActive());

    clear();
    EXPECT_FALSE(wheel(panel, {130, 260})) << "over no control the wheel is left to the window";
    const int pan = storedC(58);
    // The result says only whether the event was accepted. A control that turns leaves it
    // unaccepted too, so the stored value has to show that the wheel did its work.
    EXPECT_FALSE(wheel(panel, {190, 100}));
    EXPECT_NE(storedC(58), pan);
    EXPECT_FALSE(sent().empty());
    EXPECT_FALSE(sender.ParTimer.isActive());

    press(panel, {130, 260});
    EXPECT_EQ(panel.Cur_Cnt, -1);

    // Refreshes: the level only by id 76; a common control of any id.
    panel.repaint();
    const QImage before = surfaceOf(panel);
    // Id 55 belongs to this panel as a common control, so a layer refresh with the same number
    // must draw nothing.
    panel.Par_SetValueLL(55);
    EXPECT_EQ(surfaceOf(panel), before);
    storedL(76) = -60;
    panel.Par_SetValueLL(76);
    EXPECT_TRUE(rectOf(layer(76)).contains(DrawnControlTesting::difference(before, surfaceOf(panel))));
    // A new snapshot is needed because the level has just been redrawn; measured against the older
    // one, the difference would include the level's rectangle as well.
    const QImage levelDrawn = surfaceOf(panel);
    // Flips a value of 0 or 1, so that the refresh has something different to draw whichever it
    // was.
    storedC(57) = 1 - storedC(57);
    panel.Par_SetValueC(57);
    EXPECT_TRUE(rectOf(common(57)).contains(DrawnControlTesting::difference(levelDrawn, surfaceOf(panel))));
}

// --- Functions ----------------------------------------------------------------

TEST_F(OrganPanelsMoreTest, FunctionsListFollowsTheGlobalsSwitch)
{
    FunWinKBCon& panel = open<FunWinKBCon>(62);
    using namespace LayerBoundsModule;
    EXPECT_EQ(panel.geometry(), QRect(LC_L[15], LC_T[15], 1004, 196));
    EXPECT_EQ(panel.DispType, 1);
    EXPECT_EQ(panel.Pic.size(), QSize(1004, 196));
    EXPECT_EQ(panel.CntP(), (std::vector<int>{112, 113, 114, 115, 116, 117, 118, 119, 120, 121, 122, 123}));
    EXPECT_EQ(panel.CntPCount(), 11);
    for (int id : panel.CntP())
        EXPECT_FALSE(layer(id).BlockDragSend) << id;
    expectHits(panel, {
                          {"Input a's left edge", 270, 45, -1},
                          {"its right edge", 400, 45, -1},
                          {"the first row's top edge", 300, 39, -1},
                          {"its bottom edge", 300, 57, -1},
                          {"function 1 input a", 271, 45, 112},
                          {"function 2 input a", 300, 80, 113},
                          {"function 4 function", 600, 160, 123},
                      });
    layer(120).Visible = false;
    EXPECT_EQ(panel.FindControl(600, 45), 120) << "no visibility is tested";
    layer(120).Visible = true;

    globals(true);
    // The switch takes effect on the list only here. With Globals on, the even rows change tables:
    // function 2 becomes 68, 69, 67 and function 4 becomes 78, 79, 77, while functions 1 and 3
    // stay with the layer. Places do not move, so the same point finds 68 instead of 113.
    panel.Initialize();
    EXPECT_EQ(panel.CntP(), (std::vector<int>{112, 68, 114, 78, 116, 69, 118, 79, 120, 67, 122, 77}));
    EXPECT_EQ(panel.FindControl(300, 80), 68);
    EXPECT_EQ(panel.Control(68), &common(68));
    EXPECT_EQ(panel.Control(112), &layer(112));
    globals(false);
    panel.Initialize();
    EXPECT_EQ(panel.FindControl(300, 80), 113);

    EXPECT_FALSE(wheel(panel, {100, 100})) << "over no box the wheel is left to the window";
    press(panel, {100, 100});
    EXPECT_EQ(panel.Cur_Cnt, -1);
}

TEST_F(OrganPanelsMoreTest, FunctionSlidersDialConstantsIntoTheInputsOfTheSwitchOfTheMoment)
{
    FunWinKBCon& panel = openInSight<FunWinKBCon>();
    const char* titles[] = {"FUNCTION 1", "FUNCTION 2", "FUNCTION 3", "FUNCTION 4", "Input a", "Input b", "Function"};
    for (std::size_t i = 0; i < panel.ST.size(); ++i)
        EXPECT_EQ(panel.ST[i]->text(), titles[i]);
    for (int id = 112; id <= 119; ++id) {
        const HSlider& slider = *panel.Slider(id);
        // Ids run down the four functions first and then across to the next input. Id 115 gives
        // column 0, row 3, at 270, 172; id 116 starts the second column at 420, 58. Each slider
        // begins just under its box, whose lower edge is 57.
        EXPECT_EQ(slider.geometry(), QRect(270 + 150 * ((id - 112) / 4), 58 + 38 * ((id - 112) % 4), 130, 12));
        EXPECT_EQ(slider.Min(), 133);
        EXPECT_EQ(slider.Max(), 251);
        EXPECT_EQ(slider.Value(), 133);
    }

    // Id 114 with Globals on still aims at the layer, since function 3 has no common counterpart.
    // Functions 2 and 4 are the ones diverted.
    const struct {
        int slider;
        bool global;
        int commonTarget; // -1: the layer input of the slider's index
    } cases[] = {{112, false, -1}, {113, false, -1}, {119, false, -1}, {114, true, -1},
                 {113, true, 68},  {115, true, 78},  {117, true, 69}, {119, true, 79}};
    for (const auto& c : cases) {
        // The list stays the layer's: the switch of the moment decides.
        globals(c.global);
        // Both possible targets start at 0, so finding 150 in one and 0 in the other shows which
        // input was written.
        storedL(c.slider) = 0;
        if (c.commonTarget >= 0)
            storedC(c.commonTarget) = 0;
        clear();
        // Raises the slider's signal directly, without moving its handle, so only the way from
        // signal to stored value is exercised.
        emit panel.Slider(c.slider)->Change(150);
        EXPECT_EQ(c.commonTarget >= 0 ? storedC(c.commonTarget) : storedL(c.slider), 150) << c.slider;
        if (c.commonTarget >= 0)
            EXPECT_EQ(storedL(c.slider), 0) << c.slider;
        else
            EXPECT_FALSE(sent().empty()) << c.slider << ": a layer input goes out at once";
    }
}

TEST_F(OrganPanelsMoreTest, OnlyALayerRefreshMovesAFunctionSlider)
{
    FunWinKBCon& panel = openInSight<FunWinKBCon>();
    const struct {
        int stored, shown;
    } cases[] = {{1, 133}, {133, 133}, {200, 200}, {251, 251}, {300, 251}};
    for (const auto& c : cases) {
        storedL(113) = c.stored;
        panel.Par_SetValueL(113);
        EXPECT_EQ(panel.Slider(113)->Value(), c.shown) << c.stored;
    }

    // With Globals on too the layer value moves it; the common one never does.
    globals(true);
    panel.Initialize();
    storedL(115) = 180;
    panel.Par_SetValueL(115);
    EXPECT_EQ(panel.Slider(115)->Value(), 180);
    // 220 lies within the slider's range, so the unchanged 180 below means the refresh was
    // ignored, not clamped.
    storedC(78) = 220;
    panel.Par_SetValueC(78);
    EXPECT_EQ(panel.Slider(115)->Value(), 180);

    // A function refresh redraws its box and moves no slider.
    panel.repaint();
    const QImage before = surfaceOf(panel);
    std::vector<int> positions;
    for (int id = 112; id <= 119; ++id)
        positions.push_back(panel.Slider(id)->Value());
    storedL(120) = 9;
    panel.Par_SetValueL(120);
    EXPECT_TRUE(rectOf(layer(120)).contains(DrawnControlTesting::difference(before, surfaceOf(panel))));
    for (int id = 112; id <= 119; ++id)
        EXPECT_EQ(panel.Slider(id)->Value(), positions[std::size_t(id - 112)]) << id;
}

TEST_F(OrganPanelsMoreTest, RendersThePanels)
{
    const QString folder = qEnvironmentVariable("RT9_CONTROL_GALLERY");
    // An unset variable and an empty one both skip the test, so ordinary runs write no file.
    if (folder.isEmpty())
        GTEST_SKIP() << "RT9_CONTROL_GALLERY names no folder to write the picture to";
    storedK(12) = 64;
    storedK(24) = -12;
    storedK(70) = 3;
    storedK(87) = 2;
    storedL(218) = 12;
    storedL(221) = 40;
    storedC(55) = -6;
    storedC(58) = 20;
    storedL(112) = 140;
    // The four panels are stacked with gaps of four pixels. The last starts at 698 and is 196
    // high, ending at 894, which the fixture's height of 740 would cut off.
    host.resize(1034, 900);
    // The move follows the opening, because opening puts the panel at its own place and would undo
    // an earlier one.
    open<KBC_MiscCon>().move(4, 4);
    open<KRC_DspCon>().move(4, 140);
    open<KBC_OutputCon>().move(4, 414);
    open<FunWinKBCon>().move(4, 698);
    EXPECT_TRUE(host.grab().save(folder + QStringLiteral("/organ-panels-more.png")));
}

} // namespace organ_panels_more_test
