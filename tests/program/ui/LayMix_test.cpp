// The layer mixer: its strips built before it counts as open, the rows bound
// by the layer's values, edits stored and sent as parameter messages, and the
// control the arrow keys act on.
#include "ProgramWindowFixture.h"
#include "program/ui/DrawnEntries.h"

#include "controls/ui/DrawnControlTesting.h"

#include "controls/ui/Button_Class.h"
#include "controls/ui/CntCnt.h"
#include "controls/ui/LEDClass.h"
#include "controls/ui/ParameterLAY.h"
#include "controls/ui/Visual_Par_Module.h"
#include "device/NRPN_Module.h"
#include "device/ui/M_REC_SM.h"
#include "library/WriteDialogs.h"
#include "main/Win_Manage_Module.h"
#include "performance/Key_Piano_Module.h"
#include "program/GEN_StrLayer_Module.h"
#include "program/Layer_Module.h"
#include "program/New_ProgramModule.h"
#include "program/New_ProgramModule_Changes.h"
#include "program/LayMixBinding.h"
#include "program/LayMixFavorites.h"
#include "program/ProgramChoosers.h"
#include "program/ui/LayMix.h"
#include "support/ScriptedSeams.h"
#include "support/TempFolders.h"
#include "support/TopLevelWindows.h"

#include <QDir>
#include <QScrollBar>
#include <QTest>

#include <functional>

namespace laymix_test {

constexpr int Channel = 3;

// Drives the mixer through its controls' signals, real clicks and key events, and reads the result
// in three places: the stored layer values, the bytes in the backend and the controls themselves.
class LayMixTest : public ProgramWindowFixture {
protected:
    void SetUp() override
    {
        Declaration_Module::CUR_CHANNEL = Channel;
        // Installed for each test and removed in TearDown, so that an edit runs through the
        // program's change handling and the next test does not inherit it.
        New_ProgramModule::InstallChangeHandlers();
        GEN_StrLayer_Module::PARAMLAY = {};
        // These variables carry the address last sent to the keyboard from one edit to the next,
        // and a repeated address is left out. Starting from 0 makes the first edit of each test
        // send its full address.
        NRPN_Module::NRPN_0 = NRPN_Module::NRPN_1 = NRPN_Module::NRPN_2 = NRPN_Module::NRPN_3 = NRPN_Module::NRPN_4 =
            NRPN_Module::NRPN_5 = 0;
    }
    void TearDown() override
    {
        Declaration_Module::CUR_CHANNEL = 0;
        GEN_StrLayer_Module::PARAMLAY = {};
        // Mute and solo are kept per channel and layer outside the window, so they would light the
        // buttons of the next test's mixer.
        Layer_Module::SoloL_ON = {};
        Layer_Module::MuteL_ON = {};
        removeChangeHandlers();
    }

    // A program of `layers` layers on the channel; layer i has the timbre
    // shift i and the level -i, layer 1 is stereo.
    void program(int layers)
    {
        NQ4ProgClass& p = edited(Channel);
        p.ProgramLayerNo = layers;
        for (int i = 0; i < layers; ++i) {
            LayerIntClass& l = p.LAY_X[std::size_t(i)];
            // The record is loaded first, as the values set below would otherwise be overwritten
            // by it. Display_Layer comes last so that it shows them. With different values in each
            // layer, a strip that reads the wrong layer is noticed: layer 2 has timbre shift 2 and
            // level -2.
            l.SETLayer(Channel, i, foldableLayerRecord());
            l.DAT_L[7] = i;
            l.DAT_L[76] = -i;
            l.DAT_L[6] = i == 1 ? 1 : 0;
            p.Display_Layer(Channel, i);
        }
    }
    LayMix& opened(int layers)
    {
        program(layers);
        // Takes the index of the last layer and not the number of layers, so three layers pass 2.
        LayMix::showMe(layers - 1);
        return *LayMix::existing();
    }
    // The layer parameter message of one edit, as the keyboard reads it.
    QList<QByteArray> parameterMessage(int layer, int segment, int instance, int parameter, int value) const
    {
        // The value is sent 8192 higher and split into two seven-bit parts. For -1 that is 8191,
        // so 63 goes in controller 118 and 127 in 119. For 10 it is 8202, so 64 and 10.
        const int w = value + 8192;
        QList<QByteArray> run;
        // The order is part of what is compared: page, layer, segment, instance and parameter,
        // then the two halves of the value. A test that expects page and layer to be left out
        // drops the first two entries.
        for (auto [controller, v] : {std::pair{110, 2}, {111, layer}, {112, segment}, {113, instance},
                                     {114, parameter}, {118, w / 128}, {119, w % 128}})
            {
            QByteArray m;
            m.append(char(0xB0 | Channel)).append(char(controller)).append(char(v));
            run << m;
        }
        return run;
    }
    // Presses a key in the window; true when the window took it.
    static bool press(LayMix& window, Qt::Key key, const QString& text = {})
    {
        // Sent directly so that the event can be looked at afterwards. A key event starts out
        // accepted, so false means that the window explicitly let it go.
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier, text);
        QApplication::sendEvent(&window, &event);
        return event.isAccepted();
    }
    static void enter(QWidget* control)
    {
        // Marks a control for the arrow keys without moving a real pointer.
        QEvent event(QEvent::Enter);
        QApplication::sendEvent(control, &event);
    }
    QList<QByteArray> controlChanges() const
    {
        // Keeps three-byte control changes on any channel and drops SysEx and notes, so requests
        // to the keyboard do not disturb the comparison.
        QList<QByteArray> found;
        for (const QByteArray& m : backend.sent())
            if (m.size() == 3 && (quint8(m[0]) & 0xF0) == 0xB0)
                found << m;
        return found;
    }
};

TEST_F(LayMixTest, EveryStripExistsBeforeTheWindowCountsAsOpen)
{
    program(3);
    // Builds the window without showing it, which is the state the flag must still report as
    // closed.
    LayMix& window = LayMix::instance();
    EXPECT_EQ(Declaration_Module::LayMix_Win, 0) << "built, not yet open";
    for (int row = 0; row < LayMix::Rows; ++row)
        for (int layer = 0; layer < LayMix::Strips; ++layer)
            ASSERT_NE(window.ParL[std::size_t(row)][std::size_t(layer)], nullptr);
    // A refresh meanwhile skips the window.
    New_ProgramModule::QVSLAY[76].PutValue(Channel, 0, -5);
    EXPECT_EQ(window.ParL[0][0]->Value(), 0) << "row 0 shows XPose, not the level";
    window.show();
    EXPECT_EQ(Declaration_Module::LayMix_Win, 1);
    window.close();
    EXPECT_EQ(Declaration_Module::LayMix_Win, 0);
}

TEST_F(LayMixTest, OpensWithTheDefaultRowsAndOneStripPerLayer)
{
    // The first entry decides whether there is a row set. With 0 there, the four rows holding 76
    // are discarded too and all five defaults come in.
    GEN_StrLayer_Module::PARAMLAY = {0, 76, 76, 76, 76};
    LayMix& window = opened(3);
    EXPECT_EQ(window.objectName(), QStringLiteral("LayMix"));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Layer Mixer"));
    EXPECT_EQ(window.size(), QSize(1018, 555));
    EXPECT_EQ(GEN_StrLayer_Module::PARAMLAY, (std::array<int, 5>{2, 3, 4, 5, 7})) << "row 0 holding 0 is no row set";
    for (int row = 0; row < LayMix::Rows; ++row)
        EXPECT_EQ(window.LabP[std::size_t(row)]->Value(), GEN_StrLayer_Module::PARAMLAY[std::size_t(row)]);
    // Strips are 90 apart and the first starts at 18, so layer 2 starts at 198. Its first key map
    // sits 30 further down.
    EXPECT_EQ(window.ParL[1][2]->geometry(), QRect(382, 18 + 180, 150, 78));
    EXPECT_EQ(window.ParK1[2]->geometry(), QRect(52, 18 + 180 + 30, 171, 19));
    EXPECT_EQ(window.MuteL[2]->toolTip(), QStringLiteral("Mute Layer 1"));
    EXPECT_FALSE(window.ParL[0][2]->isHidden());
    EXPECT_TRUE(window.ParL[0][3]->isHidden()) << "no fourth layer";
    EXPECT_TRUE(window.ParK1[3]->isHidden());
    EXPECT_FALSE(window.ParK2[1]->isHidden()) << "a stereo layer shows its second key map";
    EXPECT_TRUE(window.ParK2[0]->isHidden());
    EXPECT_TRUE(window.ParK2[2]->isHidden()) << "showing the strips keeps a mono layer's second key map hidden";
    // Row 0 shows XPose with each layer's own range.
    EXPECT_EQ(window.ParL[0][2]->Min, 2 - 128);
    EXPECT_EQ(window.ParL[0][2]->Max, 2 + 127);
    EXPECT_EQ(window.ParL[4][2]->Value(), 2);

    // Activation reads the layer count and the mute and solo state.
    Layer_Module::MuteL_ON[Channel][1] = true;
    QEvent activate(QEvent::WindowActivate);
    QApplication::sendEvent(&window, &activate);
    // The scroll bar counts in layers, and its maximum is the index of the last one, 2 for three
    // layers.
    EXPECT_EQ(window.ScrollB->maximum(), 2);
    EXPECT_EQ(window.MuteL[1]->Value, 1);
    EXPECT_EQ(window.MuteL[0]->Value, 0);
    window.resize(1100, 300);
    // It is 16 wide, so its left edge is at 1084, and it leaves one pixel free at the top and the
    // bottom.
    EXPECT_EQ(window.ScrollB->geometry(), QRect(1100 - 16, 1, 16, 298)) << "the scroll bar keeps to the right edge";

    // Scrolling to layer 2 puts that strip at the top, at 18. The strips before it are parked far
    // above the window but keep their spacing of 90: layer 0 at -4000, layer 1 at -3910.
    window.ScrollB->setValue(2);
    EXPECT_EQ(window.ParL[0][0]->y(), -4000);
    EXPECT_EQ(window.ParL[0][1]->y(), -3910);
    EXPECT_EQ(window.MuteL[1]->y(), -3910 + 46);
    EXPECT_EQ(window.ParL[0][2]->y(), 18);
}

TEST_F(LayMixTest, AnEditIsStoredSentAndBringsTheStripsTranspositionInLine)
{
    LayMix& window = opened(3);
    backend.clearSent();
    // Timbre Shift (row 4) of layer 1 to 10.
    emit window.ParL[4][1]->ValueChanged(10);
    // The value is held twice, in the table PRG_LAY and in the layer itself, and one edit must
    // reach both.
    EXPECT_EQ(New_ProgramModule::PRG_LAY[Channel][1][7], 10);
    EXPECT_EQ(edited(Channel).LAY_X[1].DAT_L[7], 10);
    EXPECT_EQ(controlChanges(), parameterMessage(1, 10, 0, 13, 10));
    // The new timbre shift 10 moves the range of XPose on the same strip to 10 - 128 = -118 and 10
    // + 127 = 137, though nobody touched that row.
    EXPECT_EQ(window.ParL[0][1]->Min, -118);
    EXPECT_EQ(window.ParL[0][1]->Max, 137);
    EXPECT_EQ(window.ParL[0][0]->Min, -128) << "other layers untouched";

    // The record keeps XPose less the timbre shift in a signed byte: the
    // whole range the row offers reaches the layer and the keyboard, and a
    // value past it reaches neither, whichever layer the table's entry was
    // last drawn for.
    New_ProgramModule::QVSLAY[2].Refresh(Channel, 0);
    // Layer 0 has the shift 0 and so the range -128 to 127. Checked against that, 137 would be
    // refused on layer 1 and -119 accepted, the reverse of what the table below expects.
    const struct {
        int xpose;
        bool taken;
    } edits[] = {{137, true}, {-118, true}, {138, false}, {-119, false}};
    for (const auto& e : edits) {
        SCOPED_TRACE(e.xpose);
        backend.clearSent();
        // The edits in this loop all go to the same address. Without the reset, the later ones
        // would be sent without it and not match the full message.
        NRPN_Module::NRPN_1 = 0;
        const int before = edited(Channel).LAY_X[1].DAT_L[2];
        emit window.ParL[0][1]->ValueChanged(e.xpose);
        // A refused edit must leave the value of the previous accepted one, so after 138 and -119
        // the layer still holds -118.
        const int stored = e.taken ? e.xpose : before;
        EXPECT_EQ(edited(Channel).LAY_X[1].DAT_L[2], stored);
        EXPECT_EQ(controlChanges(), e.taken ? parameterMessage(1, 10, 0, 1, e.xpose) : QList<QByteArray>{});
        const QByteArray record = edited(Channel).LAY_X[1].Collect_Layer(Channel, 1);
        // The byte at 132 holds XPose less the timbre shift. The accepted limits fill it exactly,
        // 137 - 10 = 127 and -118 - 10 = -128, while 138 would give 128, which a signed byte
        // cannot hold.
        EXPECT_EQ(qint8(record.at(132)), stored - 10);
    }
}

TEST_F(LayMixTest, AnFxModeEditShowsTheStripsOwnEffectRowsOrTheLayerItBorrowsFrom)
{
    // Row 0 holds the FX mode, row 1 the layer whose effects are borrowed and row 4 Out Gain. At
    // most one of the last two applies in a given mode.
    GEN_StrLayer_Module::PARAMLAY = {280, 281, 3, 4, 323};
    LayMix& window = opened(3);
    ParameterLAY* mode = window.ParL[0][2];
    // Asks for the hidden flag and not for visibility, so the answer depends on the row's own
    // state and not on whether its window is on screen.
    const auto shown = [&](int row, int layer) { return !window.ParL[std::size_t(row)][std::size_t(layer)]->isHidden(); };
    EXPECT_FALSE(shown(1, 2));
    EXPECT_FALSE(shown(4, 2));
    // Mode 1 gives the layer its own effects and shows Out Gain. Mode 2 borrows and shows the
    // source layer in its place, and mode 0 shows neither.
    emit mode->ValueChanged(1);
    EXPECT_EQ(edited(Channel).LAY_X[2].DAT_L[280], 1);
    EXPECT_FALSE(shown(1, 2));
    EXPECT_TRUE(shown(4, 2));
    EXPECT_FALSE(shown(4, 1)) << "other strips untouched";
    emit mode->ValueChanged(2);
    EXPECT_TRUE(shown(1, 2));
    EXPECT_FALSE(shown(4, 2));
    EXPECT_EQ(mode->Value(), 2);
}

TEST_F(LayMixTest, DroppedEditsSendNothingAndTheControlShowsTheStoredValueAgain)
{
    LayMix& window = opened(3);
    struct Case {
        int index;
        bool globals;
        int value;
    };
    // Two values the mixer may show but not change: 301 even with Globals off, and 94 while
    // Globals is on.
    for (const Case& c : {Case{301, false, 4}, Case{94, true, 20}}) {
        SCOPED_TRACE(c.index);
        edited(Channel).GlobalsON = c.globals;
        window.BindRow(2, c.index);
        backend.clearSent();
        ParameterLAY* control = window.ParL[2][0];
        // PutValue moves the control as well as reporting the edit, so after a refusal the control
        // has to be set back from the stored value. Without that it would go on showing 4 or 20.
        control->PutValue(c.value);
        EXPECT_TRUE(controlChanges().isEmpty());
        EXPECT_EQ(New_ProgramModule::PRG_LAY[Channel][0][std::size_t(c.index)], 0);
        EXPECT_EQ(control->Value(), 0);
    }
    // With Globals off the second ASR is the layer's own.
    edited(Channel).GlobalsON = false;
    // The same row and value as in the second case, with only the Globals switch changed, so it is
    // the switch that caused the refusal.
    backend.clearSent();
    window.ParL[2][0]->PutValue(20);
    EXPECT_EQ(New_ProgramModule::PRG_LAY[Channel][0][94], 20);
    EXPECT_FALSE(controlChanges().isEmpty());
}

TEST_F(LayMixTest, ATwoStateValueBoxFlipsWithoutAMenu)
{
    LayMix& window = opened(3);
    // Takes the place of the pop-up menu and records any that is opened, so its empty list proves
    // that the request was answered without one.
    ScriptedMenu none(-1);
    ParameterLAY* alt = window.ParL[3][2];
    ASSERT_EQ(alt->ParamType, 5);
    // Each request turns the stored value round, from 0 to 1 here and back to 0 below.
    emit alt->ShowMenu();
    EXPECT_TRUE(none.shown.isEmpty());
    EXPECT_EQ(New_ProgramModule::PRG_LAY[Channel][2][5], 1);
    EXPECT_EQ(alt->Value(), 1);
    emit alt->ShowMenu();
    EXPECT_EQ(New_ProgramModule::PRG_LAY[Channel][2][5], 0);
    EXPECT_EQ(alt->Value(), 0);
}

TEST_F(LayMixTest, OpeningReceivesTheProgramAndItsEndBindsTheEffectRowsAgain)
{
    GEN_StrLayer_Module::PARAMLAY = {76, 2, 3, 4, 323};
    LayMix& window = opened(3);
    // Opening the mixer starts a reception of the whole program, and the window that runs it
    // carries the purpose and the channel.
    M_REC_SM* reception = M_REC_SM::existing();
    ASSERT_NE(reception, nullptr);
    EXPECT_EQ(reception->FunctionX, QStringLiteral("LMix"));
    EXPECT_EQ(reception->ChanX, Channel);
    EXPECT_FALSE(sysex().isEmpty()) << "the program is asked for";
    EXPECT_TRUE(window.ParL[4][2]->isHidden()) << "Out Gain on a layer without its own FX";

    // The received layer has its own FX; its display alone shows no hidden
    // row, the reception's end binds the row again.
    edited(Channel).LAY_X[2].DAT_L[280] = 1;
    edited(Channel).LAY_X[2].DAT_L[323] = -6;
    edited(Channel).Display_Layer(Channel, 2);
    // The hidden control already has the new value, yet it is not shown. Showing it takes a new
    // binding of the row.
    EXPECT_EQ(window.ParL[4][2]->Value(), -6);
    // The keyboard's program has a fourth layer: its strip shows whole.
    edited(Channel).ProgramLayerNo = 4;
    edited(Channel).LAY_X[3].SETLayer(Channel, 3, foldableLayerRecord());
    edited(Channel).Display_Layer(Channel, 3);
    // Called directly in place of waiting for the reception to finish. It binds the effect rows
    // again and shows the strip of the layer that came with the received program.
    reception->Actions();
    EXPECT_FALSE(window.ParL[4][2]->isHidden());
    // Layer 1 received no effects of its own, so its row stays hidden beside the one that
    // appeared.
    EXPECT_TRUE(window.ParL[4][1]->isHidden());
    for (QWidget* control : std::initializer_list<QWidget*>{window.ParL[0][3], window.ParK1[3], window.ParS[3],
                                                             window.MuteL[3], window.SoloL[3]})
        EXPECT_FALSE(control->isHidden()) << control->metaObject()->className();
    EXPECT_TRUE(window.ParK1[4]->isHidden());
}

TEST_F(LayMixTest, ChoosersOpenForTheStripsLayer)
{
    LayMix& window = opened(3);
    // With layer 0 current, a chooser that opened for the current layer and not for the strip's
    // would report 0 and fail.
    Declaration_Module::CUR_LAYER = 0;
    window.BindRow(0, 277);
    window.BindRow(1, 300);
    // The counters run on from test to test, so only the difference of one is checked, not the
    // total.
    const int chains = FXSelect::Chooser.Requests;
    const int banks = AlgBank::Chooser.Requests;
    const int keyMaps = KeyMSel::Chooser.Requests;
    emit window.ParL[0][2]->ShowMenu();
    EXPECT_EQ(FXSelect::Chooser.Requests, chains + 1);
    EXPECT_EQ(FXSelect::Chooser.Last.kind, FXSelect::LayerInsert);
    EXPECT_EQ(FXSelect::Chooser.Last.layer, 2);
    emit window.ParL[1][2]->ShowMenu();
    EXPECT_EQ(AlgBank::Chooser.Requests, banks + 1);
    EXPECT_EQ(AlgBank::Chooser.Last.layer, 2);
    // Layer 1 is the stereo one, the only strip whose second key map is shown. Slot 1 names that
    // second map.
    emit window.ParK2[1]->ShowMenu();
    EXPECT_EQ(KeyMSel::Chooser.Requests, keyMaps + 1);
    EXPECT_EQ(KeyMSel::Chooser.Last.layer, 1);
    EXPECT_EQ(KeyMSel::Chooser.Last.slot, 1);
}

TEST_F(LayMixTest, MuteAndSoloGoToTheKeyboard)
{
    LayMix& window = opened(3);
    backend.clearSent();
    // Builds the expected SysEx: a fixed head, then command, channel, layer and state, and the
    // closing F7. Command 0x21 is mute and 0x22 is solo.
    const auto message = [](int command, int layer, int state) {
        QByteArray m = QByteArray::fromHex("f07d0a0200");
        for (int b : {command, Channel, layer, state, 0xF7})
            m.append(char(b));
        return m;
    };
    QTest::mouseClick(window.MuteL[1], Qt::LeftButton, {}, QPoint(7, 5));
    QTest::mouseClick(window.MuteL[1], Qt::LeftButton, {}, QPoint(7, 5));
    QTest::mouseClick(window.SoloL[2], Qt::LeftButton, {}, QPoint(7, 5));
    // The states are not numbered alike. The first click on mute sends 2 and the second 1, while
    // the first click on solo sends 1.
    EXPECT_EQ(backend.sent(), (QList<QByteArray>{message(0x21, 1, 2), message(0x21, 1, 1), message(0x22, 2, 1)}));
    EXPECT_TRUE(Layer_Module::SoloL_ON[Channel][2]);
    // Soloing another layer, from anywhere, leaves one light on.
    Layer_Module::SoloLayer(Channel, 0, 1);
    EXPECT_EQ(window.SoloL[0]->Value, 1);
    EXPECT_EQ(window.SoloL[2]->Value, 0);
}

TEST_F(LayMixTest, AFavouriteSetsItsRowsAndAShortOneLeavesTheRest)
{
    LayMix& window = opened(3);
    // Three of the five numbers are above 255, so this also takes the form a favourite uses for
    // numbers that do not fit in a byte.
    window.ApplyARR(GEN_StrLayer_Module::MakeFavorite({76, 323, 280, 281, 7}));
    EXPECT_EQ(GEN_StrLayer_Module::PARAMLAY, (std::array<int, 5>{76, 323, 280, 281, 7}));
    EXPECT_EQ(window.LabP[1]->Value(), 323);
    EXPECT_EQ(window.ParL[0][2]->Value(), -2);
    // Two bytes set rows 0 and 1 to 2 and 3. The other rows keep what the first favourite gave
    // them.
    window.ApplyARR(QByteArray("\x02\x03", 2));
    EXPECT_EQ(GEN_StrLayer_Module::PARAMLAY, (std::array<int, 5>{2, 3, 280, 281, 7}));
}

TEST_F(LayMixTest, ARowThatShowedALedTakesTheNextParametersWholeRange)
{
    LayMix& window = opened(3);
    // Parameter 6 has two states and is drawn as a light, which leaves a narrow range and another
    // control type behind in the row.
    window.BindRow(1, 6);
    EXPECT_EQ(window.ParL[1][0]->CntType, ParameterLAY::Led);
    window.BindRow(1, 76);
    EXPECT_EQ(window.ParL[1][2]->CntType, ParameterLAY::Knob);
    // If the range of the light remained, the level -2 would lie outside it and be shown as
    // another value.
    EXPECT_EQ(window.ParL[1][2]->Min, -96);
    EXPECT_EQ(window.ParL[1][2]->Max, 24);
    EXPECT_EQ(window.ParL[1][2]->Value(), -2);
}

// A column bound to another parameter, or a favourite set applied, shows
// nothing of the control it showed before: each column is on screen as a
// mixer opened with those rows draws it.
TEST_F(LayMixTest, AColumnBoundAnewLooksAsWhenTheMixerOpensWithIt)
{
    const DrawnEntries drawn;
    // Each entry gives the rows the mixer opens with and the change made to them. The favourite
    // replaces all five at once and brings in a light and effect rows.
    const struct {
        const char* name;
        std::array<int, LayMix::Rows> rows;
        std::function<void(LayMix&)> change;
    } cases[] = {
        {"XPose to Level", {2, 3, 4, 5, 7}, [](LayMix& w) { w.BindRow(0, LayMixBinding::Level); }},
        {"Level to Level Key Track", {76, 3, 4, 5, 7}, [](LayMix& w) { w.BindRow(0, 210); }},
        {"a favourite set", {2, 3, 4, 5, 7},
         [](LayMix& w) { w.ApplyARR(GEN_StrLayer_Module::MakeFavorite({76, 210, 6, 280, 323})); }},
    };
    const QString gallery = qEnvironmentVariable("RT9_CONTROL_GALLERY");
    const auto shownWith = [this](const std::array<int, LayMix::Rows>& rows) -> LayMix& {
        GEN_StrLayer_Module::PARAMLAY = rows;
        LayMix& window = opened(3);
        // The picture is taken from the screen, so the window must have been exposed first.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
        return window;
    };
    const auto closeAll = [] {
        TopLevelWindows::CloseEach();
        TopLevelWindows::DropClosed();
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LayMix& changed = shownWith(c.rows);
        c.change(changed);
        // Read back after the change, so the second mixer opens with just the rows the first ended
        // with. For the first case these are 76, 3, 4, 5 and 7.
        const std::array<int, LayMix::Rows> rows = GEN_StrLayer_Module::PARAMLAY;
        const QImage after = DrawnControlTesting::onScreen(changed);
        // The positions are copied now because the window is closed before the second picture is
        // taken.
        std::vector<QRect> columns;
        for (int row = 0; row < LayMix::Rows; ++row)
            for (int layer = 0; layer < 3; ++layer)
                columns.push_back(changed.ParL[std::size_t(row)][std::size_t(layer)]->geometry());
        if (!gallery.isEmpty())
            after.save(QDir(gallery).filePath(QStringLiteral("LayMix_%1.png").arg(QString::fromLatin1(c.name))));
        // Must happen before the mixer is opened again. Otherwise the same window would be shown
        // once more, with whatever its columns had kept.
        closeAll();

        const QImage fresh = DrawnControlTesting::onScreen(shownWith(rows));
        // Compares column by column, so a failure names the place. An empty rectangle means that
        // no pixel differs.
        for (const QRect& column : columns)
            EXPECT_EQ(DrawnControlTesting::difference(after.copy(column), fresh.copy(column)), QRect())
                << "column at " << column.x() << ", " << column.y();
        closeAll();
    }
}

TEST_F(LayMixTest, TheArrowKeysControlIsTheOneThePointerLastEntered)
{
    LayMix& window = opened(3);
    QEvent enter(QEvent::Enter);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(window.ParL[2][0], &enter);
    // A mixer control is numbered by its row plus one, times 1000, plus its layer: row 2 on layer
    // 0 is 3000, and row 4 on layer 31 is 5031.
    EXPECT_EQ(window.ActCnt, 3000);
    QApplication::sendEvent(window.ParL[2][0], &leave);
    // Leaving does not clear the mark, so the arrow keys still work when the pointer has moved off
    // the control.
    EXPECT_EQ(window.ActCnt, 3000);
    QApplication::sendEvent(window.ParL[4][31], &enter);
    EXPECT_EQ(window.ActCnt, 5031);
    QApplication::sendEvent(window.ParK2[1], &enter);
    EXPECT_EQ(window.ActCnt, 5031) << "the second key map counts when the pointer leaves it";
    QApplication::sendEvent(window.ParK2[1], &leave);
    // Second key maps count from 200, so the one on layer 1 is 201.
    EXPECT_EQ(window.ActCnt, 201);
}

TEST_F(LayMixTest, TheArrowKeysStepTheMarkedControlAndSendTheStep)
{
    // Puts Level in the first row, where layer 2 starts at -2.
    GEN_StrLayer_Module::PARAMLAY = {76, 2, 3, 4, 7};
    LayMix& window = opened(3);
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(window.ParL[0][2], &enter);
    backend.clearSent();
    // Right and Up add one, Down takes one away: -2 becomes -1 here, and two steps down bring it
    // to -3.
    QTest::keyClick(&window, Qt::Key_Right);
    EXPECT_EQ(edited(Channel).LAY_X[2].DAT_L[76], -1);
    EXPECT_EQ(controlChanges(), parameterMessage(2, 11, 0, 1, -1));
    QTest::keyClick(&window, Qt::Key_Down);
    QTest::keyClick(&window, Qt::Key_Down);
    EXPECT_EQ(edited(Channel).LAY_X[2].DAT_L[76], -3);
    EXPECT_EQ(window.ParL[0][2]->Value(), -3);

    // A row label steps its row's parameter.
    QApplication::sendEvent(window.LabP[1], &enter);
    QTest::keyClick(&window, Qt::Key_Up);
    EXPECT_EQ(GEN_StrLayer_Module::PARAMLAY[1], 3);
    EXPECT_EQ(window.ParL[1][0]->ParamType, 3);

    QTest::keyClick(&window, Qt::Key_Escape);
    EXPECT_EQ(Declaration_Module::LayMix_Win, 0) << "Escape closes the mixer";
}

TEST_F(LayMixTest, PaintsAStripPerLayerLabelledWithItsNumberAndName)
{
    Visual_Par_Module::LoadAllControlSupport();
    GEN_StrLayer_Module::PARAMLAY = {76, 2, 280, 5, 323};
    LayMix& window = opened(12);
    const QImage shot = window.grab().toImage();
    if (const QString dir = qEnvironmentVariable("RT9_CONTROL_GALLERY"); !dir.isEmpty())
        shot.save(dir + QStringLiteral("/layer_mixer.png"));
    // Looks for a light blue pixel in the band where a strip's label is written, 18 high from the
    // given top. One match is enough, so the test does not depend on the shape of the letters.
    const auto hasLabelColour = [&](int top) {
        for (int y = top; y < top + 18; ++y)
            for (int x = 24; x < 120; ++x)
                if (const QColor c = shot.pixelColor(x, y); c.blue() > 180 && c.green() > 150 && c.red() < 90)
                    return true;
        return false;
    };
    EXPECT_TRUE(hasLabelColour(20));
    EXPECT_TRUE(window.ParL[4][5]->isHidden()) << "Out Gain is hidden for a layer on the program's FX";
    // The sixth strip lies five times 90 further down, so the search starts at 470.
    EXPECT_TRUE(hasLabelColour(20 + 90 * 5));
}

TEST_F(LayMixTest, WriteAsksForTheWriteDialogOfTheChannelsProgramAndSendsNothingItself)
{
    LayMix& window = opened(3);
    // The name and the number are set after opening, so the dialog's values must be read at the
    // click and not when the mixer was built.
    edited(Channel).pName = QByteArray("Wide Strings    ");
    Declaration_Module::CUR_Prg[Channel] = 1030;
    Win_Manage_Module::NQ4_Mode = Win_Manage_Module::ProgramMode;
    WritePRG::Slot.clear();
    const int requests = WritePRG::Requests;
    backend.clearSent();
    QTest::mouseClick(window.ButC[2], Qt::LeftButton);
    EXPECT_EQ(WritePRG::Requests, requests + 1);
    EXPECT_EQ(WritePRG::Last.number, 1030);
    EXPECT_EQ(WritePRG::Last.mode, 2) << "the program edited on the current channel";
    EXPECT_EQ(WritePRG::Last.name, edited(Channel).ProgramName());
    EXPECT_TRUE(backend.sent().isEmpty()) << "the dialog writes, the button only opens it";
    // TearDown does not reset the current program number, so it is put back here.
    Declaration_Module::CUR_Prg[Channel] = 0;
}

TEST_F(LayMixTest, FavoritesOpensItsMenuBelowTheButtonAndTheChosenRowSetRebindsEveryStrip)
{
    TempFolders folders;
    // Written before the mixer opens, which is when the favourites are loaded.
    folders.writePref(QStringLiteral("vnq4lfav.ini"), GEN_StrLayer_Module::MakeFavorite({76, 7, 2, 3, 4}) + '\n');
    LayMix& window = opened(3);
    {
        AnsweringMenu menu;
        // Code 100 picks the first favourite. It is the fourth entry of the menu, which is why its
        // caption is looked up at index 3.
        menu.code = 100;
        QTest::mouseClick(window.ButC[3], Qt::LeftButton);
        // The menu's corner is the button's lower left corner in screen coordinates.
        EXPECT_EQ(menu.at, window.ButC[3]->mapToGlobal(QPoint(0, window.ButC[3]->height())));
        ASSERT_EQ(menu.shown.size(), 4);
        EXPECT_EQ(menu.shown[3].caption, QStringLiteral("Level | Timbre Shift | XPose | KeyTrack | Vel Track"));
    }
    EXPECT_EQ(GEN_StrLayer_Module::PARAMLAY, (std::array<int, 5>{76, 7, 2, 3, 4}));
    // Goes through all strips, also those without a layer, because they would otherwise show an
    // old parameter as soon as a layer is added.
    for (int layer = 0; layer < LayMix::Strips; ++layer)
        ASSERT_EQ(window.ParL[2][std::size_t(layer)]->ParamType, 2) << layer;
    EXPECT_EQ(window.ParL[0][2]->Value(), -2) << "layer 2's level";
    EXPECT_EQ(window.ParL[1][2]->Value(), 2) << "layer 2's timbre shift";
    // XPose has moved to the third row and still takes its range from each layer: with shift 1 it
    // starts at -127.
    EXPECT_EQ(window.ParL[2][1]->Min, 1 - 128) << "XPose follows layer 1's timbre shift";
    {
        // "Add current configuration" applies nothing.
        AnsweringMenu menu;
        menu.code = 1;
        QTest::mouseClick(window.ButC[3], Qt::LeftButton);
    }
    EXPECT_EQ(GEN_StrLayer_Module::PARAMLAY, (std::array<int, 5>{76, 7, 2, 3, 4}));
    window.close();
    // One line was in the file and the menu added one. The count is taken after closing, as the
    // list is written then.
    EXPECT_EQ(folders.readPref(QStringLiteral("vnq4lfav.ini")).count('\n'), 2) << "the added set is kept";
}

TEST_F(LayMixTest, MenusOpenAtTheirControlsAndAValueGoesToTheClickedStripsLayer)
{
    LayMix& window = opened(3);
    {
        // The row parameter menu, over the label's name; dismissed, the
        // row keeps its parameter.
        AnsweringMenu menu;
        // The menu has no answer set yet, so this request ends as if the user had dismissed it.
        emit window.LabP[1]->ShowMenu();
        EXPECT_EQ(menu.at, window.mapToGlobal(window.LabP[1]->pos()));
        EXPECT_EQ(GEN_StrLayer_Module::PARAMLAY[1], 3);
        // From here the answer is chosen by captions, a submenu and then its entry, and it becomes
        // the row's new parameter, 76.
        menu.path = QStringList{QStringLiteral("AMP"), QStringLiteral("Level")};
        emit window.LabP[1]->ShowMenu();
    }
    EXPECT_EQ(GEN_StrLayer_Module::PARAMLAY[1], 76);
    EXPECT_EQ(window.LabP[1]->Value(), 76);
    EXPECT_EQ(window.ParL[1][31]->ParamType, 76);
    EXPECT_EQ(window.ParL[1][2]->Value(), -2);

    // A value menu opens over the control's value, built for the strip's
    // layer, and its choice is stored and sent for that layer.
    window.BindRow(2, 281);
    {
        AnsweringMenu menu;
        ParameterLAY* from = window.ParL[2][2];
        emit from->ShowMenu();
        // The value stands at the right end of the control, so the menu starts at the right edge
        // less the width of the value label.
        EXPECT_EQ(menu.at, window.mapToGlobal(QPoint(from->x() + from->width() - from->ValueLabWidth, from->y())));
        QStringList texts;
        for (const auto& item : menu.shown)
            texts << item.caption;
        EXPECT_EQ(texts, (QStringList{"NONE", "Layer 1", "Layer 2"}));
    }
    {
        AnsweringMenu menu;
        // Codes count up from the lowest value of the range. Entry 90 of Level, which starts at
        // -96, is -6.
        menu.code = 90;
        backend.clearSent();
        emit window.ParL[1][2]->ShowMenu();
    }
    EXPECT_EQ(edited(Channel).LAY_X[2].DAT_L[76], -96 + 90);
    // The value -6 is sent as 8186, which is 63 in controller 118 and 122 in 119.
    EXPECT_EQ(controlChanges(), parameterMessage(2, 11, 0, 1, -6));
    EXPECT_EQ(window.ParL[1][2]->Value(), -6);
    EXPECT_EQ(edited(Channel).LAY_X[1].DAT_L[76], -1) << "other layers untouched";

    // LFO 2 belongs to the program while Globals is on: the choice is
    // dropped.
    window.BindRow(3, 105);
    // A choice stored for the current layer would go to layer 0, so this setting shows that the
    // strip decides.
    Declaration_Module::CUR_LAYER = 0;
    // Globals on comes first, so the value is still 0 when the refused choice is checked. The same
    // entry is then taken with Globals off.
    for (bool globals : {true, false}) {
        SCOPED_TRACE(globals);
        edited(Channel).GlobalsON = globals;
        AnsweringMenu menu;
        menu.code = 2;
        backend.clearSent();
        emit window.ParL[3][2]->ShowMenu();
        EXPECT_EQ(edited(Channel).LAY_X[2].DAT_L[105], globals ? 0 : 2);
        // The keyboard still has layer 2 addressed from the level above.
        EXPECT_EQ(controlChanges(), globals ? QList<QByteArray>{} : parameterMessage(2, 5, 1, 3, 2).mid(2));
        EXPECT_EQ(window.ParL[3][2]->Value(), globals ? 0 : 2);
    }
}

TEST_F(LayMixTest, KeysActOnTheMarkedControlOrGoToTheSharedHandler)
{
    LayMix& window = opened(3);
    // The arrow counts as handled even with nothing to step, which keeps it from being passed on
    // to another handler.
    EXPECT_TRUE(press(window, Qt::Key_Right)) << "no marked control: nothing stepped, the arrow still taken";
    EXPECT_TRUE(controlChanges().isEmpty());

    // Return opens the label's value pop-up and leaves the key unhandled.
    enter(window.ParS[1]);
    // Return is reported as unhandled in both cases below. Whether it opened something is
    // therefore seen only from the pop-up's existence.
    EXPECT_FALSE(press(window, Qt::Key_Return, QStringLiteral("\r")));
    EXPECT_EQ(CntCnt::existing(), nullptr) << "a stereo switch has no value pop-up";
    enter(window.LabP[0]);
    EXPECT_FALSE(press(window, Qt::Key_Return, QStringLiteral("\r")));
    ASSERT_NE(CntCnt::existing(), nullptr);
    // The pop-up must be tied to the label it was opened for, or the chosen value would go to
    // another row.
    EXPECT_EQ(CntCnt::existing()->Combo->PLMP, window.LabP[0]);
    CntCnt::existing()->close();

    EXPECT_FALSE(press(window, Qt::Key_Tab, QStringLiteral("\t")));
    // Nor does Tab move the focus from the control that has it.
    window.ParL[1][1]->setFocus();
    // Sent to the focused control and not to the window, since that is where Tab would normally
    // move the focus on.
    QTest::keyClick(window.ParL[1][1], Qt::Key_Tab);
    EXPECT_EQ(window.focusWidget(), window.ParL[1][1]);

    // A label steps onto numbers without a name too, and rebinds its row.
    window.BindRow(0, 76);
    EXPECT_TRUE(press(window, Qt::Key_Right));
    EXPECT_EQ(GEN_StrLayer_Module::PARAMLAY[0], 77);
    EXPECT_EQ(window.ParL[0][2]->ParamType, 77);

    // Layer 2's first key map steps up and goes to the keyboard.
    edited(Channel).LAY_X[2].DAT_L[0] = 40;
    // The stored value was changed directly, so the control is set to match before the key is
    // pressed. The step then goes from 40 to 41.
    window.ParK1[2]->SetValue(40);
    enter(window.ParK1[2]);
    backend.clearSent();
    EXPECT_TRUE(press(window, Qt::Key_Up));
    EXPECT_EQ(edited(Channel).LAY_X[2].DAT_L[0], 41);
    EXPECT_EQ(controlChanges(), parameterMessage(2, 10, 0, 10, 41));
    EXPECT_EQ(edited(Channel).LAY_X[1].DAT_L[0], 0);

    // A letter goes to the shared handler, which plays its note.
    Key_Piano_Module::notes = {};
    Declaration_Module::Octave = 60;
    Declaration_Module::MIDIVolume = 100;
    backend.clearSent();
    EXPECT_TRUE(press(window, Qt::Key_X, QStringLiteral("x")));
    // The key x lies two semitones above the base: 60 + 2 is 62, or 3e, and the volume 100 is 64
    // in hexadecimal.
    EXPECT_EQ(backend.sent(), (QList<QByteArray>{QByteArray::fromHex("903e64")}));
    Key_Piano_Module::notes = {};
    // These are global and not covered by TearDown, so they are put back here.
    Declaration_Module::Octave = 0;
    Declaration_Module::MIDIVolume = 0;
}

} // namespace laymix_test
