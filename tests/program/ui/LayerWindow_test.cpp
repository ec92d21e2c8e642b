// The layer window: what it holds once built, its activation and its
// requests, a layer shown from the value store, scrolling by rows, the graphs'
// and slider groups' edits, the bar's buttons and the rename over the display.
#include "program/ui/ProgramWindowFixture.h"
#include "program/ui/KeyZoneDrag.h"

#include "program/ui/DrawnEntries.h"

#include "algorithm/AlgControl.h"
#include "algorithm/Alg_Fun_Module.h"
#include "app/Declaration_Module.h"
#include "app/ui/NoteCatch.h"
#include "app/ui/RenWin.h"
#include "controls/QvSVirPRGCont.h"
#include "controls/ui/AlgClass.h"
#include "controls/ui/Button_Class.h"
#include "controls/ui/EnvASRClass.h"
#include "controls/ui/EnvClass.h"
#include "controls/ui/JustCont.h"
#include "controls/ui/KeyZoneClass.h"
#include "controls/ui/LCDClass.h"
#include "controls/ui/LEDClass.h"
#include "controls/ui/LscrollClass.h"
#include "controls/ui/SMSlidVClass.h"
#include "device/NRPN_Module.h"
#include "device/ProtocolNumbers.h"
#include "device/ui/CommandModule.h"
#include "main/Win_Manage_Module.h"
#include "program/LAYRPageView.h"
#include "program/Layer_Module.h"
#include "program/New_ProgramModule.h"
#include "program/New_ProgramModule_Changes.h"
#include "program/ProgramViews.h"
#include "program/ui/LAYR.h"
#include "program/Layer_Menu_Module.h"
#include "program/layer_panels/ui/FunWinCon.h"
#include "program/layer_panels/ui/LRC_ASRPCon.h"
#include "program/layer_panels/ui/LRC_DSPCon.h"
#include "program/layer_panels/ui/LRC_LFO2P.h"
#include "program/layer_panels/ui/LRC_QARNCon.h"
#include "program/layer_panels/ui/LayerPanels.h"
#include "support/ScriptedSeams.h"

#include <QDir>
#include <QPointer>
#include <QTest>

namespace layer_window_test {

// Not 0, so a value left at its default cannot pass for the right channel. The mute and solo test
// spells it as the byte 03 in its expected messages, which must change with it.
constexpr int Channel = 3;

// Tests of one layer window over a program of four layers. The window, the value store and the
// flags are reached through statics, so each test starts from SetUp and leaves its traces to
// TearDown. Two ways in are used: shown() also activates the window, which titles it and sends
// requests, while LAYR::instance() just builds it.
class LayerWindow : public ProgramWindowFixture {
protected:
    void SetUp() override
    {
        Declaration_Module::CUR_CHANNEL = Channel;
        Declaration_Module::CUR_LAYER = 0;
        // A count, not a last index: the layer selector then runs from 0 to 3, and the Sync menu
        // offers four layers.
        edited(Channel).ProgramLayerNo = 4;
        New_ProgramModule::InstallChangeHandlers();
    }
    // Statics outlive the window, so flags that single tests set (organ mode, algorithm editor,
    // held requests, solo, mute) are put back here. That holds even where an ASSERT leaves a test
    // early.
    void TearDown() override
    {
        Declaration_Module::CUR_CHANNEL = 0;
        Declaration_Module::CUR_LAYER = 0;
        Declaration_Module::DW6_MODE = {};
        Declaration_Module::ALG_Win = 0;
        LAYRView::HoldRequest = false;
        Layer_Module::SoloL_ON = {};
        Layer_Module::MuteL_ON = {};
        removeChangeHandlers();
    }

    // The window shown and activated as the editor opens it.
    LAYR& shown()
    {
        LAYR::showMe();
        LAYR& window = *LAYR::existing();
        // The title, selector range, lights and requests come with activation, so tests that need
        // them cannot rely on the window having been created.
        QApplication::setActiveWindow(&window);
        return window;
    }
    // A reference straight into the store, for the layer current at the moment of the call.
    // Assigning through it draws nothing; a test calls DisplayLayer or a similar method afterwards
    // to bring the page in line.
    static int& stored(int id)
    {
        return New_ProgramModule::PRG_LAY[Channel][std::size_t(Declaration_Module::CUR_LAYER)][std::size_t(id)];
    }
    // The parameter messages (controllers 110 to 119) sent since the start.
    int parameterMessages() const
    {
        int n = 0;
        // Counts three-byte control changes on any channel: B3 6E 05 has status B0 once the
        // channel bits are masked off, and 6Eh is controller 110, so it adds 1.
        for (const QByteArray& m : backend.sent())
            n += m.size() == 3 && (quint8(m[0]) & 0xF0) == 0xB0 && quint8(m[1]) >= 110 && quint8(m[1]) <= 119;
        return n;
    }
};

TEST_F(LayerWindow, IsBuiltWithItsBarPanelsGraphsAndHiddenLabels)
{
    LAYR& window = LAYR::instance();
    EXPECT_EQ(window.objectName(), "LAYR");
    EXPECT_EQ(window.width(), 1034);
    EXPECT_EQ(window.height(), 740);
    EXPECT_EQ(Declaration_Module::LAYR_Win, 1) << "a window only created counts as open";
    EXPECT_TRUE(window.windowTitle().isEmpty());

    // The panels stack with 4 pixels between rows: 113 + 206 + 4 = 323, and 743 + 370 + 4 = 1117.
    // Panels sharing a top form one row, which gives twelve rows, 0 to 11, and so the scroll bar's
    // Max of 11. LRC_BAR stands above the stack and is no row.
    const std::pair<const char*, QRect> panels[] = {
        {"LRC_Key", {4, 113, 500, 206}},   {"LRC_Com", {508, 113, 500, 206}},  {"LRC_Out", {4, 323, 500, 206}},
        {"LRC_FX", {508, 323, 500, 206}},  {"LRC_ENV1P", {4, 533, 1004, 206}}, {"LRC_ECNT", {4, 743, 1004, 370}},
        {"LRC_ENV2P", {4, 1117, 1004, 206}}, {"LRC_ENV3P", {4, 1327, 1004, 206}}, {"LRC_ASRP", {4, 1537, 1004, 130}},
        {"LRC_LFO1", {4, 1671, 500, 130}}, {"LRC_LFO2", {508, 1671, 500, 130}}, {"LRC_DSP", {4, 1805, 1004, 270}},
        {"LRC_ALGP", {4, 2079, 1004, 130}}, {"LRC_QARN", {4, 2213, 1004, 500}}, {"LRC_Fun", {4, 2717, 1004, 196}},
        {"LRC_BAR", {4, 6, 1004, 103}},
    };
    for (const auto& [name, place] : panels) {
        auto* panel = window.findChild<LayerPanelCanvas*>(QString::fromLatin1(name));
        ASSERT_NE(panel, nullptr) << name;
        EXPECT_EQ(panel->geometry(), place) << name;
    }
    EXPECT_EQ(window.findChildren<Button_Class*>("ButCT").size(), 8);
    EXPECT_EQ(window.findChildren<Button_Class*>("ButL").size(), 4);
    EXPECT_EQ(window.ButCT[4]->Caption(), "ASR and LFO");
    EXPECT_EQ(window.ButL[3]->Caption(), "Write");
    EXPECT_TRUE(window.GLASR->isHidden());
    EXPECT_TRUE(window.GLLFO->isHidden());
    EXPECT_TRUE(window.ButSync->isHidden());
    EXPECT_EQ(window.EnvA->parentWidget(), window.LRC_ENV1P);
    EXPECT_EQ(window.Env[1]->parentWidget(), window.LRC_ENV3P);
    // Levels run from -100 to 100 and the graph from 0 to 200, so a graph value is the level plus
    // 100.
    EXPECT_EQ(window.Env[0]->MaxY, 200);
    EXPECT_EQ(window.ScrollMe->Max, 11);
    EXPECT_EQ(window.ScrollMe->geometry(), QRect(1012, 113, 16, 625)) << "the window's height less top and 2";

    // Each panel lists the entries of its own groups.
    EXPECT_NE(window.LRC_Key->Control(6), nullptr);
    EXPECT_NE(window.LRC_Out->Control(302), nullptr);
    EXPECT_EQ(window.LRC_ENV1P->Control(144), nullptr) << "no panel hosts the seventh amp level";
    EXPECT_NE(window.LRC_ENV1P->Control(31), nullptr);
}

TEST_F(LayerWindow, ActivationTitlesTheLayerSetsTheSelectorAndLightsAndAsksForIt)
{
    // Set before the window is shown, so the lit solo LED can come from nothing but activation
    // reading the flag.
    Layer_Module::SoloL_ON[Channel][0] = true;
    LAYR& window = shown();
    EXPECT_EQ(window.windowTitle(), "Layer 1");
    EXPECT_EQ(window.SwLayer->Min, 0);
    EXPECT_EQ(window.SwLayer->Max, 3);
    EXPECT_EQ(window.SoloL->Value, 1);
    EXPECT_EQ(window.MuteL->Value, 0);
    // The whole list is compared, so the order counts and a third SysEx message would fail the
    // test. The two requests differ in their sixth byte, 02 and then 05.
    EXPECT_EQ(sysex(), (QList<QByteArray>{QByteArray::fromHex("f07d0a0200020000030100" "00f7"),
                                          QByteArray::fromHex("f07d0a0200050000030100" "00f7")}));
}

TEST_F(LayerWindow, ActivationAsksNothingWhileHeldAndDoesNothingUnderTheAlgorithmEditor)
{
    // Has to be set before shown(), since activation is what sends the requests. The title is
    // still expected: holding stops the requests and not the rest of the activation.
    LAYRView::HoldRequest = true;
    LAYR& window = shown();
    EXPECT_TRUE(sysex().isEmpty());
    EXPECT_EQ(window.windowTitle(), "Layer 1");

    // The hold is released so that ALG_Win alone can account for the silence. With CUR_LAYER at 2,
    // an activation that did its work would title the window "Layer 3".
    LAYRView::HoldRequest = false;
    Declaration_Module::ALG_Win = 1;
    Declaration_Module::CUR_LAYER = 2;
    // Qt sends no activation for a window that is already active, so it is deactivated first.
    QApplication::setActiveWindow(nullptr);
    QApplication::setActiveWindow(&window);
    EXPECT_EQ(window.windowTitle(), "Layer 1");
    EXPECT_TRUE(sysex().isEmpty());
}

TEST_F(LayerWindow, OrganModeHidesTheWindowAndAnOrganCommonBlockClosesIt)
{
    LAYR& window = shown();
    // Organ mode met on activation just hides the window: it stays alive and LAYR_Win stays 1. The
    // common block further down goes on to close and delete it.
    Declaration_Module::DW6_MODE[Channel] = true;
    QApplication::setActiveWindow(nullptr);
    QApplication::setActiveWindow(&window);
    EXPECT_TRUE(window.isHidden());
    EXPECT_EQ(Declaration_Module::LAYR_Win, 1);

    // Becomes null when the window is destroyed, which the plain reference cannot tell. The window
    // must not be used through that reference afterwards.
    QPointer<LAYR> alive(&window);
    edited(Channel).DW6on = true;
    edited(Channel).Display_Common(Channel);
    // No event loop runs in the test, so a deletion that was posted takes place when the posted
    // events are delivered by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(alive.isNull());
    EXPECT_EQ(Declaration_Module::LAYR_Win, 0);
}

TEST_F(LayerWindow, DisplayLayerDrawsTheGraphsAndTheStereoRuleFromTheStore)
{
    LAYR& window = shown();
    // A different value for every point, so a graph that reads a neighbouring entry shows up. Time
    // 28 + 3 holds 13 and is expected at point 4; level 51 + 5 holds 50 and is expected at point 6
    // as 150.
    for (int i = 0; i < 7; ++i) {
        stored(28 + i) = 10 + i; // amp times
        stored(44 + i) = 20 + i; // envelope 2 times
        stored(51 + i) = -100 + 30 * i; // envelope 2 levels
    }
    // Amp point 6 reads entry 40, but point 7 reads entry 144, outside the run of the others.
    stored(40) = 100;
    stored(144) = 40;
    stored(67) = 100;
    stored(89) = 77;
    // Entry 6 decides whether entries 1 and 80 are visible: hidden at 0, shown at 1.
    stored(6) = 0;
    const QImage ampBefore = window.EnvA->SLF;
    ASSERT_FALSE(ampBefore.isNull());
    window.DisplayLayer();
    // Each graph's picture is rendered from its points as they end up.
    EXPECT_NE(window.EnvA->SLF, ampBefore);
    // Painting again must change nothing. A graph painted before its last point was set would give
    // a different picture here.
    for (EnvelopeEditorBase* g : std::initializer_list<EnvelopeEditorBase*>{
             window.EnvA, window.Env[0], window.Env[1], window.EnvASR[0], window.EnvASR[1]}) {
        const QImage shown = g->SLF;
        g->PaintMe();
        EXPECT_EQ(g->SLF, shown) << g->objectName().toStdString();
    }
    EXPECT_EQ(window.EnvA->ValueX[4], 13);
    EXPECT_EQ(window.EnvA->ValueY[6], 100) << "amp levels as they are";
    EXPECT_EQ(window.EnvA->ValueY[7], 40);
    EXPECT_EQ(window.Env[0]->ValueX[1], 20);
    EXPECT_EQ(window.Env[0]->ValueY[1], 0) << "level -100 at graph value 0";
    EXPECT_EQ(window.Env[0]->ValueY[6], 150);
    EXPECT_EQ(window.Env[1]->ValueY[1], 200) << "level 100 at graph value 200";
    EXPECT_EQ(window.EnvASR[0]->ValueX[2], 77);
    EXPECT_FALSE(New_ProgramModule::QVSLAY[1].Visible);
    EXPECT_FALSE(New_ProgramModule::QVSLAY[80].Visible);

    stored(6) = 1;
    window.DisplayLayer();
    EXPECT_TRUE(New_ProgramModule::QVSLAY[1].Visible);
    EXPECT_TRUE(New_ProgramModule::QVSLAY[80].Visible);
}

TEST_F(LayerWindow, ReceivedLayerOfTheCurrentLayerCaptionsTheDisplayAndDrawsThePage)
{
    // Built but not shown, so no activation takes part: the caption comes from Display_Layer for
    // the layer that is current.
    LAYR& window = LAYR::instance();
    NQ4ProgClass& program = edited(Channel);
    Declaration_Module::CUR_LAYER = 2;
    program.LAY_X[2].RenameLayer("Grand");
    program.Display_Layer(Channel, 2);
    // The caption is the layer number from 1 in two digits, three spaces, then the name, which
    // therefore starts at index 5. The rename field relies on that offset.
    EXPECT_EQ(window.LCD->Caption[0], "03   Grand");
}

TEST_F(LayerWindow, ArrControlsParksTheRowsAboveAndStacksTheRest)
{
    LAYR& window = LAYR::instance();
    // Row 4 moves from 1117 to 113, and the rows below it move up by the same 1004: 1327 becomes
    // 323 and 1671 becomes 667. Rows 0 to 3 are parked at -1000.
    window.ArrControls(4);
    for (LayerPanelCanvas* p : std::initializer_list<LayerPanelCanvas*>{window.LRC_Key, window.LRC_Com, window.LRC_Out, window.LRC_FX, window.LRC_ENV1P,
                              window.LRC_ECNT})
        EXPECT_EQ(p->y(), -1000) << p->objectName().toStdString();
    EXPECT_EQ(window.LRC_ENV2P->y(), 113);
    EXPECT_EQ(window.LRC_ENV3P->y(), 323);
    EXPECT_EQ(window.LRC_ASRP->y(), 533);
    EXPECT_EQ(window.LRC_LFO1->y(), 667);
    EXPECT_EQ(window.LRC_LFO2->y(), 667);

    window.ArrControls(11);
    EXPECT_EQ(window.LRC_Fun->y(), 113);
    EXPECT_EQ(window.LRC_QARN->y(), -1000);

    // Going back to row 0 must give the built positions again, so tops cannot be worked out from
    // where a parked panel stands.
    window.ArrControls(0);
    EXPECT_EQ(window.LRC_Fun->y(), 2717);
    EXPECT_EQ(window.LRC_Key->y(), 113);
    EXPECT_EQ(window.LRC_DSP->y(), 1805);
}

TEST_F(LayerWindow, SectionButtonsBringTheirRowToTheTopAndTheScrollBarFollows)
{
    LAYR& window = shown();
    // The row that starts each button's section, in button order. Rows 3, 5, 7 and 10 have no
    // button of their own and are reached through the section above them or the scroll bar.
    const std::pair<int, QWidget*> sections[] = {
        {0, window.LRC_Key},  {1, window.LRC_Out}, {2, window.LRC_ENV1P}, {4, window.LRC_ENV2P},
        {6, window.LRC_ASRP}, {8, window.LRC_DSP}, {9, window.LRC_ALGP},  {11, window.LRC_Fun},
    };
    for (int i = 0; i < 8; ++i) {
        const auto& [row, panel] = sections[i];
        QTest::mouseClick(window.ButCT[std::size_t(i)], Qt::LeftButton, {}, QPoint(10, 10));
        EXPECT_EQ(window.ScrollMe->Value, row) << i;
        EXPECT_EQ(panel->y(), 113) << i;
    }
}

TEST_F(LayerWindow, GraphDragsPutTheirEntriesAndSendThem)
{
    LAYR& window = shown();
    // Opening the window may already have sent parameter messages, so the final check compares
    // against this count and not against zero.
    const int before = parameterMessages();
    // Emitting the graph's signal stands for a drag. Points count from 1, and point 7 of the amp
    // levels is entry 144.
    emit window.EnvA->ValueChangedY(7, 40);
    EXPECT_EQ(stored(144), 40);
    // Point 3 is entry 51 + 3 - 1 = 53, and graph value 150 is stored as 150 - 100 = 50. Graph
    // value 0 below is stored as -100.
    emit window.Env[0]->ValueChangedY(3, 150);
    EXPECT_EQ(stored(53), 50);
    emit window.Env[0]->ValueChangedY(3, 0);
    EXPECT_EQ(stored(53), -100);
    emit window.EnvA->ValueChangedX(4, 200);
    EXPECT_EQ(stored(31), 200);
    EXPECT_EQ(window.EnvA->ValueX[4], 200) << "the refresh sets the point again";
    emit window.EnvASR[0]->ValueChangedX(3, 9);
    EXPECT_EQ(stored(90), 9);
    EXPECT_GT(parameterMessages(), before);
}

TEST_F(LayerWindow, SecondAsrGraphEditsTheProgramWideReleaseWhileGlobalsIsOn)
{
    LAYR& window = shown();
    // While Globals is on, the release goes to the program's entry 65 and the layer's entry 95 is
    // left alone. Using 12 here and 14 after switching off shows which of the two stores took each
    // edit.
    edited(Channel).GlobalsON = true;
    emit window.EnvASR[1]->ValueChangedX(3, 12);
    EXPECT_EQ(New_ProgramModule::PRG_COM[Channel][65], 12);
    EXPECT_NE(stored(95), 12);
    edited(Channel).GlobalsON = false;
    emit window.EnvASR[1]->ValueChangedX(3, 14);
    EXPECT_EQ(stored(95), 14);
    EXPECT_EQ(New_ProgramModule::PRG_COM[Channel][65], 12);
}

// Showing a layer runs the Globals switch: the second ASR and LFO 2 host and
// draw the program's global entries exactly while Globals is on, and the
// layer's own entries again once it is off.
TEST_F(LayerWindow, GlobalsSwitchHostsAndDrawsTheGlobalAsrAndLfoBothWays)
{
    Visual_Par_Module::LoadAllControlSupport();
    // The painter is a static shared with other tests, so it is kept here and put back at the end,
    // after the window has closed.
    ParameterControlPainter* const painter = QvSVirPRGCont::Painter;
    ParameterControlDrawing::Install();
    New_ProgramModule::Initialize_QVSCOM();
    New_ProgramModule::Initialize_QVSLAY();
    LAYRView::HoldRequest = true;
    LAYR& window = shown();
    // The global entries hold other values than the layer's own, 200 against 0 and 7 against 0, so
    // the two sets have different things to draw.
    New_ProgramModule::PRG_COM[Channel][63] = 200;
    New_ProgramModule::PRG_COM[Channel][71] = 7;
    stored(93) = 0;
    stored(103) = 0;
    // True when the panel hosts the entry and the pixels on its surface equal a picture of the
    // entry made anew. Ids below 86 are asked for with layer 0, the rest with the current layer.
    // Both pictures are brought to one format so that the pixels decide.
    const auto shows = [](LayerPanelCanvas* panel, int id) {
        const QvSVirPRGCont* control = panel->Control(id);
        if (!control)
            return false;
        const QImage drawn =
            panel->Surface().copy(control->Left, control->Top, control->width, control->Height);
        const QImage picture =
            panel->Entry(id)->ImageX(Channel, id < 86 ? 0 : Declaration_Module::CUR_LAYER).toImage();
        return drawn.convertToFormat(QImage::Format_ARGB32) == picture.convertToFormat(QImage::Format_ARGB32);
    };
    // On first and then off, so the second pass checks that the layer's own entries come back
    // after the global ones were hosted.
    for (const bool globals : {true, false}) {
        SCOPED_TRACE(globals);
        edited(Channel).GlobalsON = globals;
        // The panels as last painted, before the switch.
        window.LRC_ASRP->grab();
        window.LRC_LFO2->grab();
        window.DisplayLayer();
        EXPECT_EQ(window.GLASR->isVisibleTo(&window), globals);
        EXPECT_EQ(window.GLLFO->isVisibleTo(&window), globals);
        EXPECT_EQ(window.LRC_ASRP->CntP()[7], globals ? 63 : 93);
        EXPECT_EQ(window.LRC_LFO2->CntP()[0], globals ? 71 : 101);
        EXPECT_TRUE(shows(window.LRC_ASRP, globals ? 63 : 93));
        // Entry 88 belongs to the layer in both states and must stay drawn while its neighbours
        // are exchanged.
        EXPECT_TRUE(shows(window.LRC_ASRP, 88));
        EXPECT_TRUE(shows(window.LRC_LFO2, globals ? 71 : 103));
    }
    window.close();
    QvSVirPRGCont::Painter = painter;
}

TEST_F(LayerWindow, SliderGroupsMoveEachMemberByTheTravelWithinItsOwnRange)
{
    LAYR& window = shown();
    // A travel of 3 takes 200 to 203 and 0 to 3, while 255 is already at its highest and stays. A
    // member at its limit does not hold back the others.
    const int times[] = {200, 250, 0, 103, 5, 60, 255};
    for (int i = 0; i < 7; ++i)
        stored(28 + i) = times[i];
    SMSlidVClass& slider = *window.EnvSlid[0];
    // The group is set before the slider moves, as at the start of a drag. The travel is then
    // mValue less HSMemX, here 3.
    emit slider.SetGroups();
    slider.mValue = slider.HSMemX + 3;
    slider.GroupChange();
    const int moved[] = {203, 253, 3, 106, 8, 63, 255};
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(stored(28 + i), moved[i]) << "time " << 28 + i;

    // The levels start at -98, -68 and so on up to 82. A travel of -5 would take the first to
    // -103, so it stops at -100, while the last goes to 77.
    for (int i = 0; i < 7; ++i)
        stored(51 + i) = -98 + 30 * i;
    SMSlidVClass& levels = *window.EnvSlidV[1];
    emit levels.SetGroups();
    levels.mValue = levels.HSMemX - 5;
    levels.GroupChange();
    EXPECT_EQ(stored(51), -100) << "held at the entry's lowest level";
    EXPECT_EQ(stored(52), -73);
    EXPECT_EQ(stored(57), 77);
}

TEST_F(LayerWindow, MuteAndSoloSendTheirCommands)
{
    LAYR& window = shown();
    // Marks the second layer as soloed, so the solo click on the first has a flag to take away.
    // Clearing the sent messages drops the requests that activation made.
    Layer_Module::SoloL_ON[Channel][1] = true;
    backend.clearSent();
    QTest::mouseClick(window.MuteL, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseClick(window.MuteL, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseClick(window.SoloL, Qt::LeftButton, {}, QPoint(5, 5));
    // The byte before F7 is the state: a mute sends 02 when set and 01 when lifted, a solo sends
    // 01 when set. Taking the solo from the other layer sends no message of its own.
    EXPECT_EQ(sysex(), (QList<QByteArray>{QByteArray::fromHex("f07d0a02002103" "0002f7"),
                                          QByteArray::fromHex("f07d0a02002103" "0001f7"),
                                          QByteArray::fromHex("f07d0a02002203" "0001f7")}));
    EXPECT_TRUE(Layer_Module::SoloL_ON[Channel][0]);
    EXPECT_FALSE(Layer_Module::SoloL_ON[Channel][1]) << "one solo per channel";
}

TEST_F(LayerWindow, AKeyRangeEndIsSentAtEveryKeyTheLayerTakesAndNothingPastItsTopKey)
{
    struct Case {
        const char* name;
        bool high;
        QList<int> keys; // the keys the pointer passes over
        QList<int> sent;
        std::pair<int, int> zone; // as stored and shown afterwards
    };
    // The cases build on one another and must keep their order: the zone starts at 10 to 100, the
    // first case leaves its high end at 120, the second at 118, and the last two start from there.
    const Case cases[] = {
        {"high end up to the top and past it", true, {110, 119, 120, 121, 125, 127}, {110, 119, 120}, {10, 120}},
        {"back down from past the top", true, {127, 118}, {118}, {10, 118}},
        {"a jump from below the top to past it", true, {125, 127}, {}, {10, 118}},
        {"low end", false, {30, 31}, {30, 31}, {31, 118}},
    };
    LAYR& window = shown();
    stored(106) = 10;
    stored(107) = 100;
    // The two ends were written straight into the store, so the keyboard display has to be told to
    // read them before the first drag.
    window.ShowLayerZone();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        backend.clearSent();
        // Every case starts from the same NRPN_1, so what it sends does not depend on the messages
        // of the case before.
        NRPN_Module::NRPN_1 = 0;
        DragZoneEnd(*window.KeyZone, 0, c.high, c.keys);
        QList<key_zone_drag::Message> expected;
        for (int key : c.sent)
            expected << key_zone_drag::ZoneEndMessage(0, c.high, key);
        // An exact list: a key past 120 sends nothing, not even a repeated 120, and a jump from
        // 118 to 125 does not send the top key either.
        EXPECT_EQ(key_zone_drag::parameterMessages(backend.sent(), Channel), expected);
        EXPECT_EQ(std::make_pair(stored(106), stored(107)), c.zone);
        EXPECT_EQ(std::make_pair(window.KeyZone->ValueL[0], window.KeyZone->ValueR[0]), c.zone)
            << "what is shown is what is stored";
    }
}

TEST_F(LayerWindow, AKeyRangeCapturedAfterTheWindowClosedDoesNotBringItBack)
{
    LAYR& window = shown();
    NoteCatch& capture = NoteCatch::instance();
    capture.ShowMe(QStringLiteral("Lzone"), Channel, 0, 10, 100);
    window.close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Without the window really gone, the checks after the capture would prove nothing.
    ASSERT_EQ(Declaration_Module::LAYR_Win, 0);
    capture.ValueL = 20;
    capture.ValueH = 90;
    // Closing the capture hands over the range. Reaching the window through instance() at this
    // point would build a new one and set LAYR_Win to 1 again; the store takes the range without a
    // window.
    capture.CloseMe();
    EXPECT_EQ(LAYR::existing(), nullptr);
    EXPECT_EQ(Declaration_Module::LAYR_Win, 0);
    EXPECT_EQ(stored(106), 20) << "the range is stored all the same";
}

TEST_F(LayerWindow, TheDisplayOpensTheRenameFieldWithTheNameFromItsSixthCharacter)
{
    LAYR& window = shown();
    // The name is read from index 5 and its trailing blanks are dropped, so the field must hold
    // "Grand" and not "Grand  ".
    window.LCD->SetCaptions({QStringLiteral("03   Grand  ")}, 0, 0);
    emit window.LCD->Click(1);
    EXPECT_EQ(RenWin::existing(), nullptr) << "only the first label renames";
    emit window.LCD->Click(0);
    ASSERT_NE(RenWin::existing(), nullptr);
    EXPECT_EQ(RenWin::existing()->RenText->text(), "Grand");
    EXPECT_EQ(RenWin::existing()->geometry().size(), window.LCD->size());

    // Exactly five characters, so no name is left to take: the field must come up empty.
    window.LCD->SetCaptions({QStringLiteral("04   ")}, 0, 0);
    window.RenameMe();
    EXPECT_EQ(RenWin::existing()->RenText->text(), "");

    // The Edit menu's rename, while it serves the layer window.
    RenWin::existing()->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    window.LCD->SetCaptions({QStringLiteral("02   Strings")}, 0, 0);
    // FRMcur tells the Edit menu which window it serves. TearDown does not reset it, so the test
    // sets it back to 0 at its end.
    Win_Manage_Module::FRMcur = EditMenuCode::LayerEditor;
    Win_Manage_Module::FRM_Function(QStringLiteral("r"));
    ASSERT_NE(RenWin::existing(), nullptr);
    EXPECT_EQ(RenWin::existing()->RenText->text(), "Strings");
    Win_Manage_Module::FRMcur = 0;
}

TEST_F(LayerWindow, ARenamedLayerKeepsTheNameTheKeyboardIsSent)
{
    LAYR& window = shown();
    window.LCD->SetCaptions({QStringLiteral("01   Old")}, 0, 0);
    window.RenameMe();
    RenWin& field = *RenWin::existing();
    field.RenText->setText(QString::fromUtf8("Fl\u00FCgel Grand Piano Long"));
    backend.clearSent();
    field.CloseMe();
    const QByteArray kept = edited(Channel).LayerName[0];
    // The name is cut to 16 characters, and the u with its umlaut becomes a single space although
    // it takes two bytes in UTF-8: the replacement goes by character, not by byte.
    EXPECT_EQ(kept.left(16), QByteArray("Fl gel Grand Pia"));
    QByteArray sentBytes;
    for (const QByteArray& m : backend.sent())
        sentBytes += m;
    EXPECT_FALSE(sentBytes.isEmpty());
}

TEST_F(LayerWindow, ModeRulesAndBlockFunctionsShowOnThePage)
{
    LAYR& window = shown();
    // PutValue is used and not a plain write to the store, because the rules that show and hide
    // things have to run with the change.
    New_ProgramModule::QVSLAY[41].PutValue(Channel, 0, 1);
    EXPECT_TRUE(window.EnvA->isHidden());
    EXPECT_TRUE(window.EnvSlid[0]->isHidden());
    EXPECT_FALSE(New_ProgramModule::QVSLAY[31].Visible);
    EXPECT_TRUE(New_ProgramModule::QVSLAY[144].Visible) << "no panel hosts it: it goes with the graph";
    New_ProgramModule::QVSLAY[41].PutValue(Channel, 0, 0);
    EXPECT_FALSE(window.EnvA->isHidden());
    EXPECT_TRUE(New_ProgramModule::QVSLAY[31].Visible);

    // Value 2 of entry 280 shows 281 and hides the five entries listed below; value 1 hides 281
    // and brings 325 back.
    New_ProgramModule::QVSLAY[280].PutValue(Channel, 0, 2);
    EXPECT_TRUE(New_ProgramModule::QVSLAY[281].Visible);
    for (int id : {277, 275, 290, 323, 325})
        EXPECT_FALSE(New_ProgramModule::QVSLAY[std::size_t(id)].Visible) << id;
    New_ProgramModule::QVSLAY[280].PutValue(Channel, 0, 1);
    EXPECT_FALSE(New_ProgramModule::QVSLAY[281].Visible);
    EXPECT_TRUE(New_ProgramModule::QVSLAY[325].Visible);

    // The algorithm control is owned by a module static, so the test makes one for itself and
    // releases it before it ends.
    Alg_Fun_Module::AlgCnt = std::make_unique<AlgControl>();
    window.Par_SetValueL(201);
    stored(201) = 16;
    // The caption follows the stored value at the time of the call, so the write to the store
    // needs this second call to show.
    window.Par_SetValueL(201);
    EXPECT_EQ(Alg_Fun_Module::AlgCnt->Caption[1], "HIPASS");
    Alg_Fun_Module::AlgCnt.reset();
}

// The algorithm display shows the diagram at (4, 3): a press opens the
// function menu of the box drawn under it, and a press in the gap between two
// drawn boxes opens none.
TEST_F(LayerWindow, APressOnADrawnBoxOpensThatBoxsFunctionMenu)
{
    LAYR& window = shown();
    Alg_Fun_Module::AlgCnt = std::make_unique<AlgControl>();
    Alg_Fun_Module::AlgCnt->AlgTypeNo = 3; // box 0 over positions 0 to 2, box 3
    // The type is chosen first, since SetAlg lays out the boxes for the type then set.
    Alg_Fun_Module::AlgCnt->SetAlg();
    // The edges are tried to the pixel: a press at 303 is 299 in the picture and still on box 0,
    // 304 is 300 and in the gap. Box 3 answers at 335 and up to 403. A box of -1 stands for no
    // menu.
    const struct {
        int x; // in the display; the picture's x is 4 less
        int box;
    } presses[] = {{299, 0}, {303, 0}, {304, -1}, {333, -1}, {335, 3}, {403, 3}, {404, -1}};
    for (const auto& press : presses) {
        // A new menu for every press, so its list starts empty and a press that opens nothing can
        // be told from the one before.
        AnsweringMenu menu;
        window.AlgC->Event_MouseDown(press.x, 40);
        if (press.box < 0) {
            EXPECT_TRUE(menu.shown.isEmpty()) << press.x;
            continue;
        }
        ASSERT_GT(menu.shown.size(), 2) << press.x;
        // The first two entries are not functions, so the comparison starts at the third.
        EXPECT_EQ(menu.shown.mid(2), Alg_Fun_Module::BlockFunctionItems(press.box)) << press.x;
    }
    EXPECT_NE(Alg_Fun_Module::BlockFunctionItems(0), Alg_Fun_Module::BlockFunctionItems(3))
        << "the two boxes offer different functions, so the menu tells them apart";
    Alg_Fun_Module::AlgCnt.reset();
}

TEST_F(LayerWindow, ButtonsLightUnderThePointer)
{
    LAYR& window = shown();
    Button_Class& button = *window.ButCT[2];
    EXPECT_EQ(button.TextColor, QColor(0xEE, 0xEE, 0xEE));
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(&button, &enter);
    EXPECT_EQ(button.TextColor, QColor(0xFF, 0xFF, 0xFF));
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&button, &leave);
    // After the pointer has left, the button rests in DDDDDD and not in the EEEEEE it was built
    // with.
    EXPECT_EQ(button.TextColor, QColor(0xDD, 0xDD, 0xDD));
}

TEST_F(LayerWindow, SyncRestsInItsOwnColourWhileALayerIsMarked)
{
    using namespace Layer_Menu_Module;
    LAYR& window = shown();
    Button_Class& sync = *window.ButSync;
    QEvent leave(QEvent::Leave);
    // Marking the second layer, then none, then all takes the button from marked to unmarked and
    // back. A button with nothing marked rests in DDDDDD like the others.
    const struct {
        int choice;
        QColor rest;
    } steps[] = {{FirstSyncLayer + 1, QColor(0x9F, 0xFF, 0xFF)},
                 {SyncOff, QColor(0xDD, 0xDD, 0xDD)},
                 {SyncAll, QColor(0x9F, 0xFF, 0xFF)}};
    for (const auto& step : steps) {
        AnsweringMenu menu;
        menu.code = step.choice;
        emit sync.Click();
        ASSERT_EQ(menu.shown.size(), 7) << "off, all, a separator and the program's four layers";
        // The menu opens at the button's lower left corner: the window's position, plus the
        // button's corner within the window, plus the button's height.
        const QPoint corner = sync.mapTo(&window, QPoint(0, 0));
        EXPECT_EQ(menu.at, QPoint(window.x() + corner.x(), window.y() + corner.y() + sync.height()));
        EXPECT_EQ(sync.TextColor, step.rest) << step.choice;
        // An ordinary button falls back to DDDDDD when the pointer leaves, so the colour is
        // checked again to show that this one keeps its own. The event is on the stack and can be
        // sent repeatedly, as sendEvent does not take ownership.
        QApplication::sendEvent(&sync, &leave);
        EXPECT_EQ(sync.TextColor, step.rest) << "after the pointer left: " << step.choice;
    }
    // These marks are statics that TearDown does not touch, so they are cleared here for the next
    // test.
    SyncLayON.fill(false);
    SyncLayer = false;
}

// A full layer, scrolled to rows 0, 4 and 9, and once more with Globals on.
TEST_F(LayerWindow, PicturesForTheGallery)
{
    const QString folder = qEnvironmentVariable("RT9_CONTROL_GALLERY");
    if (folder.isEmpty())
        GTEST_SKIP() << "RT9_CONTROL_GALLERY names no folder";
    // A named object, so it lasts until the end of the test and covers the drawing of every
    // picture.
    const DrawnEntries drawn;
    LAYRView::HoldRequest = true;
    LAYR& window = shown();
    for (int id = 0; id < 300; ++id) {
        const QvSVirPRGCont& entry = New_ProgramModule::QVSLAY[std::size_t(id)];
        // A spread that is the same on every run and stays within the entry's range: id 3 gives
        // 111 % 100 = 11, which for a range of -100 to 100 is -100 + 200 * 11 / 100 = -78. The
        // factor reaches 99 at most.
        stored(id) = entry.Min + (entry.Max - entry.Min) * ((id * 37) % 100) / 100;
    }
    // Written after the loop, which would overwrite it. With entry 6 at 1, the entries it governs
    // appear in the pictures.
    stored(6) = 1;
    stored(280) = 1;
    window.LCD->SetCaptions({QStringLiteral("01   Grand Piano")}, 0, 0);
    window.DisplayLayer();
    for (int row : {0, 4, 9}) {
        window.ArrControls(row);
        EXPECT_TRUE(window.grab().save(QDir(folder).filePath(QStringLiteral("LAYR_row%1.png").arg(row))));
    }
    edited(Channel).GlobalsON = true;
    window.DisplayLayer();
    // Row 6 brings the ASR and LFO panels to the top, where the global entries take the place of
    // the layer's own.
    window.ArrControls(6);
    EXPECT_TRUE(window.grab().save(QDir(folder).filePath(QStringLiteral("LAYR_globals.png"))));
    window.close();
}

} // namespace layer_window_test
