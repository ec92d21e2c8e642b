// The group level window and the layer array window: a group turn measured
// from the reference levels, stored and sent for every layer of the window's
// own program; the array's rows bound by each layer's values, its edits
// stored and sent, its pages, keys, mute and solo.
#include "ProgramWindowFixture.h"

#include "app/Declaration_Module.h"
#include "controls/ui/Button_Class.h"
#include "controls/ui/LEDClass.h"
#include "controls/ui/ParameterLAYM.h"
#include "controls/ui/Visual_Par_Module.h"
#include "device/NRPN_Module.h"
#include "device/ui/M_REC_SM.h"
#include "program/GEN_StrLayer_Module.h"
#include "program/Layer_Module.h"
#include "program/New_ProgramModule.h"
#include "program/New_ProgramModule_Changes.h"
#include "program/ui/LRARR.h"
#include "program/ui/LRMAKE.h"
#include "program/ui/LayMix.h"
#include "support/ScriptedSeams.h"

#include <QLabel>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTest>
#include <QWheelEvent>

namespace layerarray_test {

// Differs from the 0 that TearDown puts back in CUR_CHANNEL, so code that used the default channel
// would reach another program and fail the level checks.
constexpr int Channel = 3;
// Index of a layer's level in DAT_L. A stored level runs from -96 to 24, and the expected sums in
// the tests below are held to that range.
constexpr int Level = 76;

// The windows and modules under test share static state: the current channel, mute and solo flags,
// the parameter table and the last numbers sent. SetUp and TearDown put it back so that no test
// depends on the one before. The helpers build on each other: program() fills the layers, group()
// opens the group window on them, and array() opens the array through that window's button.
class LayerArrayTest : public ProgramWindowFixture {
protected:
    void SetUp() override
    {
        Declaration_Module::CUR_CHANNEL = Channel;
        New_ProgramModule::InstallChangeHandlers();
        // The sender remembers these numbers between messages and leaves out the message kind when
        // it repeats. Zeroing them makes a test's first edit go out whole, whichever test ran
        // before.
        NRPN_Module::NRPN_0 = NRPN_Module::NRPN_1 = NRPN_Module::NRPN_2 = NRPN_Module::NRPN_3 = NRPN_Module::NRPN_4 =
            NRPN_Module::NRPN_5 = 0;
    }
    void TearDown() override
    {
        Declaration_Module::CUR_CHANNEL = 0;
        Layer_Module::SoloL_ON = {};
        Layer_Module::MuteL_ON = {};
        GEN_StrLayer_Module::PARAMLAY = {};
        removeChangeHandlers();
    }

    // A program of as many layers as levels on a channel; layer 1 is stereo.
    void program(std::initializer_list<int> levels, int channel = Channel)
    {
        NQ4ProgClass& p = edited(channel);
        p.ProgramLayerNo = int(levels.size());
        int i = 0;
        for (int level : levels) {
            LayerIntClass& l = p.LAY_X[std::size_t(i)];
            // The record goes in first, so that the values written below stand on top of it.
            l.SETLayer(channel, i, foldableLayerRecord());
            l.DAT_L[Level] = level;
            l.DAT_L[6] = i == 1 ? 1 : 0;
            // Key maps differ by layer and by slot: layer 2 gets 12 and 22. A row bound to the
            // wrong layer or the wrong key map therefore shows a wrong number.
            l.DAT_L[0] = 10 + i;
            l.DAT_L[1] = 20 + i;
            // Announces the layer once its values are in place. Windows that are already open
            // follow a layer through this call, not through the writes to DAT_L.
            p.Display_Layer(channel, i);
            ++i;
        }
    }
    LRMAKE& group(std::initializer_list<int> levels)
    {
        program(levels);
        // ShowSelf takes the index of the last layer, not the number of layers: three levels pass
        // 2.
        LRMAKE::instance().ShowSelf(int(levels.size()) - 1);
        return *LRMAKE::existing();
    }
    // The array as the group window's "Control" button opens it.
    LRARR& array(std::initializer_list<int> levels)
    {
        // The group window has to exist first, because its button is what creates the array.
        // existing() would otherwise have nothing to return.
        group(levels).ButC[LRMAKE::ControlButton]->Click();
        return *LRARR::existing();
    }
    // The value is a position of the control, not a step: a turn to 6 followed by a turn to 0
    // leaves it at 0.
    static void turn(LRMAKE& window, int to) { window.ParLM->PutValue(to); }
    std::array<int, 3> levels(int channel = Channel) const
    {
        const auto& l = edited(channel).LAY_X;
        // Reads three layers whatever ProgramLayerNo says, which lets a test see that layers
        // beyond the program's count stay untouched.
        return {l[0].DAT_L[Level], l[1].DAT_L[Level], l[2].DAT_L[Level]};
    }
    // The parameter messages of level edits of layers in turn, as the
    // keyboard reads them: the message kind (controller 110) goes out once,
    // while it stays the same.
    static QList<QByteArray> levelMessages(int channel, std::initializer_list<std::pair<int, int>> edits)
    {
        QList<QByteArray> run;
        bool first = true;
        for (auto [layer, value] : edits) {
            // Shifts the signed value into 14 bits, sent as a high and a low part of 7 bits each.
            // -4 becomes 8188, sent as 63 and 124; 6 becomes 8198, sent as 64 and 6.
            const int w = value + 8192;
            for (auto [controller, v] :
                 {std::pair{110, 2}, {111, layer}, {112, 11}, {113, 0}, {114, 1}, {118, w / 128}, {119, w % 128}}) {
                // The exchange runs only for controller 110, thanks to the short circuit, so the
                // flag falls at the first edit's kind message. The first edit gives seven messages
                // and each later one six: three edits make 19.
                if (controller == 110 && !std::exchange(first, false))
                    continue;
                QByteArray m;
                // The low four bits of the status byte carry the channel, so channel 3 gives 0xB3.
                m.append(char(0xB0 | channel)).append(char(controller)).append(char(v));
                run << m;
            }
        }
        return run;
    }
    static QList<QByteArray> levelMessage(int channel, int layer, int value)
    {
        // A lone edit is expected with its kind message, so it matches only when the sender has no
        // earlier kind in memory.
        return levelMessages(channel, {{layer, value}});
    }
    // The next parameter message goes out whole.
    static void forgetSentNumbers()
    {
        NRPN_Module::NRPN_0 = NRPN_Module::NRPN_1 = NRPN_Module::NRPN_2 = NRPN_Module::NRPN_3 = NRPN_Module::NRPN_4 =
            NRPN_Module::NRPN_5 = 0;
    }
    QList<QByteArray> controlChanges() const
    {
        QList<QByteArray> found;
        // Drops the system exclusive traffic and keeps control changes of every channel, as the
        // mask removes the channel bits. A message on the wrong channel thus stays in the list and
        // breaks the comparison.
        for (const QByteArray& m : backend.sent())
            if (m.size() == 3 && (quint8(m[0]) & 0xF0) == 0xB0)
                found << m;
        return found;
    }
    static void enter(QWidget* w)
    {
        // Sent straight to the widget, so marking a control does not depend on where the real
        // pointer is.
        QEvent e(QEvent::Enter);
        QApplication::sendEvent(w, &e);
    }
    static void leave(QWidget* w)
    {
        QEvent e(QEvent::Leave);
        QApplication::sendEvent(w, &e);
    }
};

TEST_F(LayerArrayTest, TheGroupWindowOpensAtZeroAndReceivesTheProgram)
{
    LRMAKE& window = group({-10, 0, 20});
    EXPECT_EQ(window.objectName(), QStringLiteral("LRMAKE"));
    EXPECT_EQ(window.size(), QSize(561, 505));
    EXPECT_EQ(Declaration_Module::LRMake_Win, 1);
    const QStringList captions{"Receive", "Write", "Keymaps", "Control"};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(window.ButC[std::size_t(i)]->Caption(), captions[i]);
    EXPECT_EQ(window.ButC[0]->geometry(), QRect(4, 4, 58, 18));
    EXPECT_EQ(window.ButC[3]->geometry(), QRect(205, 4, 58, 18));
    EXPECT_EQ(window.ParLM->geometry(), QRect(4, 26, 132, 78));
    // The control starts at 0 whatever the layers' levels are, because it shows an offset from
    // them and not a level.
    EXPECT_EQ(window.ParLM->Value(), 0);
    EXPECT_EQ(window.ParLM->Min, -96);
    EXPECT_EQ(window.ParLM->Max, 24);
    // Opening the window also starts a reception for its channel, tagged with the name checked
    // below.
    M_REC_SM* reception = M_REC_SM::existing();
    ASSERT_NE(reception, nullptr);
    EXPECT_EQ(reception->FunctionX, QStringLiteral("LMix"));
    EXPECT_EQ(reception->ChanX, Channel);
    EXPECT_FALSE(sysex().isEmpty()) << "the program is asked for";
    QTest::keyClick(&window, Qt::Key_Escape);
    EXPECT_EQ(Declaration_Module::LRMake_Win, 0);
}

TEST_F(LayerArrayTest, AGroupTurnMovesEveryLayerFromItsReferenceAndBack)
{
    LRMAKE& window = group({-10, 0, 20});
    backend.clearSent();
    // Each level becomes its reference plus the control's position, held to -96..24: -10 + 6 = -4,
    // 0 + 6 = 6, and 20 + 6 = 26 is held at 24.
    turn(window, 6);
    EXPECT_EQ(levels(), (std::array<int, 3>{-4, 6, 24})) << "20 + 6 held at the top";
    // The level is kept in a second store too, indexed by channel, layer and parameter, and both
    // must agree.
    EXPECT_EQ(New_ProgramModule::PRG_LAY[Channel][2][Level], 24);
    EXPECT_EQ(controlChanges(), levelMessages(Channel, {{0, -4}, {1, 6}, {2, 24}}));
    EXPECT_EQ(window.ParLM->Value(), 6);
    // Going back works because the sum starts from the reference. Taking 6 off the held 24 would
    // leave layer 2 at 18 instead of 20.
    turn(window, 0);
    EXPECT_EQ(levels(), (std::array<int, 3>{-10, 0, 20})) << "the held level comes back too";
    // The lower end holds as well: -10 - 96 = -106 becomes -96, while 20 - 96 = -76 is in range.
    turn(window, -96);
    EXPECT_EQ(levels(), (std::array<int, 3>{-96, -96, -76}));

    // Every layer is sent on every turn, also one that does not move.
    turn(window, 6);
    backend.clearSent();
    // The turns above have already sent the message kind. Without this reset the next run would
    // start without controller 110 and differ from the expected list.
    forgetSentNumbers();
    turn(window, 5);
    // Layer 2 comes to 20 + 5 = 25 and is held at 24, the level it already had, yet its message is
    // still expected.
    EXPECT_EQ(controlChanges(), levelMessages(Channel, {{0, -5}, {1, 5}, {2, 24}}));
}

TEST_F(LayerArrayTest, AOneLayerProgramMovesOnlyItsLayer)
{
    program({-10, 0, 20});
    // Three layers are filled but only one counts. Layers 1 and 2 keep known levels, so a turn
    // that reached past the count would show.
    edited(Channel).ProgramLayerNo = 1;
    LRMAKE::instance().ShowSelf(0);
    turn(*LRMAKE::existing(), 3);
    EXPECT_EQ(levels(), (std::array<int, 3>{-7, 0, 20}));
}

TEST_F(LayerArrayTest, ArrivingLayersBecomeTheReferenceWhereTheControlStands)
{
    LRMAKE& window = group({-10, 0, 20});
    // The control stands at +4 when the layer arrives, with the levels now at -6, 4 and 24.
    turn(window, 4);
    // A received layer: its level is the reference, +4 the reference position.
    edited(Channel).LAY_X[1].DAT_L[Level] = -30;
    edited(Channel).Display_Layer(Channel, 1);
    // One step up from the new reference position: -10 + 1 = -9, -30 + 1 = -29, 20 + 1 = 21.
    // Counting layer 0 from its moved level of -6 would give -5 instead.
    turn(window, 5);
    // The other layers keep their reference levels, measured from +4 now.
    EXPECT_EQ(levels(), (std::array<int, 3>{-9, -29, 21}));
    // An organ-mode program's layers leave the reference as it is.
    edited(Channel).DW6on = true;
    // This 0 is announced while DW6on is set, so it must not become layer 0's reference.
    edited(Channel).LAY_X[0].DAT_L[Level] = 0;
    edited(Channel).Display_Layer(Channel, 0);
    // Cleared before the turn, so that only the announcement above happens in organ mode.
    edited(Channel).DW6on = false;
    turn(window, 4);
    // The reference is still -10 at position +4. Had the 0 been taken at +5, this turn would give
    // -1.
    EXPECT_EQ(levels()[0], -10);
}

TEST_F(LayerArrayTest, AGroupTurnAfterAChannelChangeMovesTheWindowsOwnProgram)
{
    LRMAKE& window = group({-10, 0, 20});
    // Fills and announces a second program while the window stays open on the first one's channel.
    program({1, 2, 3}, 5);
    Declaration_Module::CUR_CHANNEL = 5;
    // A layer of the new channel's program says nothing about the reference.
    edited(5).Display_Layer(5, 0);
    backend.clearSent();
    turn(window, 2);
    EXPECT_EQ(levels(), (std::array<int, 3>{-8, 2, 22}));
    EXPECT_EQ(levels(5), (std::array<int, 3>{1, 2, 3}));
    // The first seven messages are layer 0's whole edit. Their status byte carries the window's
    // channel, although the current channel is now 5.
    EXPECT_EQ(controlChanges().first(7), levelMessage(Channel, 0, -8));
}

TEST_F(LayerArrayTest, TheArrayOpensOnTheChosenPageWithARowPerLayer)
{
    LRMAKE& window = group({-10, 0, 20});
    window.ButC[LRMAKE::KeymapsButton]->Click();
    LRARR* opened = LRARR::existing();
    ASSERT_NE(opened, nullptr);
    LRARR& a = *opened;
    EXPECT_EQ(a.objectName(), QStringLiteral("LRARR"));
    EXPECT_EQ(a.size(), QSize(423, 746));
    EXPECT_EQ(Declaration_Module::LRARR_Win, 1);
    EXPECT_EQ(a.page(), LRARR::KeyMapPage);
    EXPECT_EQ(a.ButC[1]->Caption(), QStringLiteral("Level"));
    EXPECT_EQ(a.PARANO, Level);
    EXPECT_EQ(a.LabP->Value(), Level);
    // ST does not follow the parameter the window opens with; it still reads 0 while the label
    // shows 76.
    EXPECT_EQ(a.ST->text(), QStringLiteral("0"));
    for (int row = 0; row < LRARR::Rows; ++row)
        ASSERT_NE(a.ParV[std::size_t(row)], nullptr);
    // Control rows are 20 apart but each control is 41 high, so neighbouring rows overlap. Key map
    // rows are 26 apart and 24 high.
    EXPECT_EQ(a.ParV[31]->geometry(), QRect(170, 35 + 20 * 31, 150, 41));
    EXPECT_EQ(a.ParK1[2]->geometry(), QRect(47, 56 + 52, 171, 24));
    EXPECT_EQ(a.MuteL[2]->geometry(), QRect(8, 64 + 52, 14, 10));
    EXPECT_EQ(a.ParK2[31]->geometry(), QRect(245, 56 + 26 * 31, 171, 24));

    // Three layers: the rows of layers 0 to 2, on both pages.
    EXPECT_FALSE(a.ParV[2]->isHidden());
    EXPECT_TRUE(a.ParV[3]->isHidden());
    EXPECT_FALSE(a.MuteL[2]->isHidden());
    EXPECT_TRUE(a.MuteL[3]->isHidden());
    EXPECT_TRUE(a.ParK1[3]->isHidden());
    // Layer 2's first key map, 10 + 2 as program() stored it.
    EXPECT_EQ(a.ParK1[2]->Value(), 12);
    EXPECT_FALSE(a.ParK2[1]->isHidden()) << "a stereo layer's second key map";
    EXPECT_TRUE(a.ParK2[2]->isHidden()) << "a mono layer shows none";
    EXPECT_EQ(a.ParV[2]->Value(), 20);
    EXPECT_EQ(a.ParV[2]->CntType, ParameterLAY::DragBox);
    EXPECT_TRUE(a.ParV[2]->HasBevel);
    EXPECT_EQ(a.ParV[2]->ValueLabWidth, 50);

    a.ButC[1]->Click();
    EXPECT_EQ(a.page(), LRARR::ControlsPage);
    a.ButC[0]->Click();
    EXPECT_EQ(a.page(), LRARR::KeyMapPage);
    // With the array already open, the group window's buttons switch the page of the same window.
    window.ButC[LRMAKE::ControlButton]->Click();
    EXPECT_EQ(a.page(), LRARR::ControlsPage);
}

TEST_F(LayerArrayTest, EveryKeyMapRowCanBeScrolledIntoTheWindow)
{
    LRARR& a = array({0, 0, 0});
    // Layer index 31 brings up all 32 rows, though the program itself has three layers.
    a.ShowMe(31, Level);
    a.setPage(LRARR::KeyMapPage);
    QScrollArea* page = a.Pages[LRARR::KeyMapPage];
    const QRect window(QPoint(0, 0), a.size());
    // Row 31 starts at 56 + 26 * 31 = 862, below the window's height of 746, so it is out of sight
    // until the page scrolls.
    EXPECT_FALSE(window.contains(QRect(a.ParK1[31]->mapTo(&a, QPoint(0, 0)), a.ParK1[31]->size())));
    // Bringing one control of the row into view must bring the whole row, as the loop below
    // checks.
    page->ensureWidgetVisible(a.SoloL[31]);
    for (QWidget* w : std::initializer_list<QWidget*>{a.MuteL[31], a.SoloL[31], a.ParK1[31], a.ParS[31]})
        EXPECT_TRUE(window.contains(QRect(w->mapTo(&a, QPoint(0, 0)), w->size())));
    // The geometry is relative to the scrolled widget, so scrolling moves that widget and leaves
    // the row's own place unchanged.
    EXPECT_EQ(a.ParK1[31]->geometry(), QRect(47, 56 + 26 * 31, 171, 24)) << "rows keep their places";

    // The page takes a wheel turned over a row control, so it does not go
    // on to scroll the page (the next notch would reach another layer); a
    // turn beside the rows goes on to the scroll area.
    const auto taken = [&](QPoint at) {
        QWidget* rows = page->widget();
        // One notch of an ordinary wheel is an angle delta of 120. The event goes to the widget
        // that holds the rows, at a position in that widget's coordinates.
        QWheelEvent e(at, rows->mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
        QApplication::sendEvent(rows, &e);
        // An event left unaccepted is one the rows widget passes on; an accepted one stops there.
        return e.isAccepted();
    };
    EXPECT_TRUE(taken(a.ParK1[30]->geometry().center()));
    EXPECT_TRUE(taken(a.ParK2[1]->geometry().center())) << "a stereo layer's second key map";
    // The point (400, 118) lies inside row 2's second key map, which spans x 245 to 415 and y 108
    // to 131. That control is hidden on a mono layer, so the place counts as empty.
    EXPECT_FALSE(taken(QPoint(400, 56 + 26 * 2 + 10))) << "where a mono layer shows no second key map";
    EXPECT_FALSE(taken(QPoint(30, 56 + 26 * 5 - 4))) << "between two rows";
}

TEST_F(LayerArrayTest, RowsAreBoundByEachLayersOwnValues)
{
    LRARR& a = array({0, 0, 0, 0});
    auto& l = edited(Channel).LAY_X;
    // Layer FX modes 0, 1, 2, 1; layer 3 has percent sends.
    for (int i : {0, 1, 2, 3})
        l[std::size_t(i)].DAT_L[280] = std::array{0, 1, 2, 1}[std::size_t(i)];
    // Makes layer 3's send end at 100, where layer 1, in the same mode, keeps 120.
    l[3].DAT_L[290] = 1;
    // Shifts the range of parameters 2 and 218 for this layer: -128 - 10 = -138 and 127 - 10 =
    // 117.
    l[1].DAT_L[7] = 10;
    struct Case {
        int index;
        std::array<bool, 4> shown;
    };
    // Parameters 278, 277 and 323 show only on the layers in mode 1 and 281 only on the one in
    // mode 2, while the mode itself, 280, shows on all four.
    for (const Case& c : {Case{278, {false, true, false, true}}, Case{277, {false, true, false, true}},
                          Case{323, {false, true, false, true}}, Case{281, {false, false, true, false}},
                          Case{280, {true, true, true, true}}}) {
        SCOPED_TRACE(c.index);
        a.SetParamet(c.index);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(!a.ParV[std::size_t(i)]->isHidden(), c.shown[std::size_t(i)]) << i;
        // Row 4 lies past the last of the four layers, so it stays hidden for every parameter.
        EXPECT_TRUE(a.ParV[4]->isHidden());
    }
    a.SetParamet(278);
    EXPECT_EQ(a.ParV[1]->Max, 120);
    EXPECT_EQ(a.ParV[3]->Max, 100);
    for (int index : {2, 218}) {
        a.SetParamet(index);
        EXPECT_EQ(a.ParV[1]->Min, -138) << index;
        EXPECT_EQ(a.ParV[1]->Max, 117) << index;
    }

    // A LED row, then Level: the whole range for the look that follows.
    a.SetParamet(21);
    EXPECT_EQ(a.CTM, ParameterLAY::Led);
    // The same row controls serve every parameter, so nothing of the light's look or range may
    // remain when Level is bound again.
    a.SetParamet(Level);
    EXPECT_EQ(a.ParV[0]->CntType, ParameterLAY::DragBox);
    EXPECT_EQ(a.ParV[0]->Min, -96);
    EXPECT_EQ(a.ParV[0]->Max, 24);
    a.SetParLayControl(200);
    EXPECT_EQ(a.CTM, ParameterLAY::DragBox);
    EXPECT_EQ(a.LW, 50);

    // ASR 2 rows show each layer's own value, not the number shown before.
    l[2].DAT_L[94] = 33;
    // A value written straight into DAT_L reaches the row when the parameter is bound again.
    a.SetParamet(94);
    EXPECT_EQ(a.ParV[2]->Value(), 33);
}

TEST_F(LayerArrayTest, ARowEditIsStoredSentAndShown)
{
    LRARR& a = array({0, 0, 0, 7});
    // Opening the windows sends traffic of its own, which would otherwise come before the edit's
    // messages.
    backend.clearSent();
    a.ParV[3]->PutValue(-6);
    EXPECT_EQ(edited(Channel).LAY_X[3].DAT_L[Level], -6);
    EXPECT_EQ(controlChanges(), levelMessage(Channel, 3, -6));
    EXPECT_EQ(a.ParV[3]->Value(), -6);
    // The group's reference for this layer is still 7, so a later group turn to 1 would make the
    // level 8 and not -5.
    EXPECT_EQ(LRMAKE::existing()->ParLM->lmValue[3], 7) << "an edit is no reference";

    // Edits that are never stored: the row shows what the layer holds.
    struct Case {
        int index;
        bool globals;
    };
    // Parameter 301 is refused even with Globals off, while 94 and 103 are refused because Globals
    // is on.
    for (const Case& c : {Case{301, false}, Case{94, true}, Case{103, true}}) {
        SCOPED_TRACE(c.index);
        edited(Channel).GlobalsON = c.globals;
        a.SetParamet(c.index);
        backend.clearSent();
        // The edit carries 1 while the layer holds 0, so a value that was stored, or left standing
        // in the row, would show.
        emit a.ParV[1]->ValueChanged(1);
        EXPECT_TRUE(controlChanges().isEmpty());
        EXPECT_EQ(edited(Channel).LAY_X[1].DAT_L[std::size_t(c.index)], 0);
        EXPECT_EQ(a.ParV[1]->Value(), 0);
    }
    edited(Channel).GlobalsON = false;
    a.SetParamet(94);
    a.ParV[1]->PutValue(20);
    EXPECT_EQ(edited(Channel).LAY_X[1].DAT_L[94], 20) << "with Globals off the second ASR is the layer's";
}

TEST_F(LayerArrayTest, ATwoValueRowFlipsAndAValueMenuAppliesToItsLayer)
{
    LRARR& a = array({0, 0, 0});
    a.SetParamet(5);
    {
        ScriptedMenu none(-1);
        // A parameter with two values flips on the menu signal itself; the scripted menu records
        // whatever is shown and must stay empty.
        emit a.ParV[2]->ShowMenu();
        EXPECT_TRUE(none.shown.isEmpty()) << "no menu";
    }
    EXPECT_EQ(edited(Channel).LAY_X[2].DAT_L[5], 1);
    EXPECT_EQ(a.ParV[2]->Value(), 1) << "the row shows the flipped value at once";
    // A second signal flips the value back, from 1 to 0.
    emit a.ParV[2]->ShowMenu();
    EXPECT_EQ(edited(Channel).LAY_X[2].DAT_L[5], 0);

    // LFO 2 Shape: a choice is dropped while Globals is on.
    a.SetParamet(104);
    // Globals on comes first, while the stored shape is still 0, so a dropped choice can be told
    // from the stored 3 that follows.
    for (bool globals : {true, false}) {
        SCOPED_TRACE(globals);
        edited(Channel).GlobalsON = globals;
        // Made anew in each pass, and it must exist before the signal is sent, because the menu is
        // answered during the emit.
        AnsweringMenu choose;
        choose.code = 3;
        emit a.ParV[1]->ShowMenu();
        EXPECT_EQ(edited(Channel).LAY_X[1].DAT_L[104], globals ? 0 : 3);
        EXPECT_EQ(a.ParV[1]->Value(), globals ? 0 : 3);
    }
}

TEST_F(LayerArrayTest, ChoosingAParameterRebindsEveryRow)
{
    LRARR& a = array({0, 0, 0});
    // Written before the choice, so that row 1 can show it only if the new parameter is read from
    // the layer.
    edited(Channel).LAY_X[1].DAT_L[79] = -20;
    {
        AnsweringMenu choose;
        choose.path = QStringList{"OUTPUT", "Pan 1"};
        emit a.LabP->ShowMenu();
    }
    EXPECT_EQ(a.LabP->Value(), 79);
    EXPECT_EQ(a.ST->text(), QStringLiteral("79"));
    EXPECT_EQ(a.ButC[1]->Caption(), GEN_StrLayer_Module::LR_Label[79]) << "the controls page names it";
    // Hidden rows are rebound too, so a row that appears later already shows the right parameter.
    for (int row = 0; row < LRARR::Rows; ++row)
        EXPECT_EQ(a.ParV[std::size_t(row)]->ParamType, 79) << row;
    EXPECT_EQ(a.ParV[1]->Value(), -20);
    {
        // With neither a path nor a code set, the menu closes without a choice.
        AnsweringMenu dismissed;
        emit a.LabP->ShowMenu();
    }
    EXPECT_EQ(a.ParV[0]->ParamType, 79) << "a dismissed menu keeps the parameter";
    // Stepping the label with the keys rebinds the rows and leaves ST alone.
    enter(a.LabP);
    // The key goes to the window, which steps the control marked by the pointer, here the label:
    // 79 becomes 80.
    QTest::keyClick(&a, Qt::Key_Up);
    EXPECT_EQ(a.LabP->Value(), 80);
    EXPECT_EQ(a.ParV[5]->ParamType, 80);
    EXPECT_EQ(a.ButC[1]->Caption(), GEN_StrLayer_Module::LR_Label[80]);
    EXPECT_EQ(a.ST->text(), QStringLiteral("79"));
    EXPECT_EQ(a.PARANO, Level) << "only the window's own binding sets its parameter";
}

TEST_F(LayerArrayTest, KeyMapsAndTheStereoSwitchAreStoredAndFollowed)
{
    LRARR& a = array({0, 0, 0});
    // From here on the array has to receive layer announcements and its own edits without the
    // group window.
    LRMAKE::existing()->close();
    EXPECT_EQ(Declaration_Module::LRMake_Win, 0);
    // The array follows its own edits with the group window closed.
    // A click on the stereo light, drawn from its picture.
    Visual_Par_Module::LoadAllControlSupport();
    // Needs the pictures loaded just before. The click below takes its position from KnLeft and
    // KnTop, the corner of the drawn light.
    a.ParS[2]->Init();
    a.setPage(LRARR::KeyMapPage);
    QTest::mouseClick(a.ParS[2], Qt::LeftButton, {}, QPoint(a.ParS[2]->KnLeft + 2, a.ParS[2]->KnTop + 2));
    EXPECT_EQ(edited(Channel).LAY_X[2].DAT_L[6], 1);
    EXPECT_EQ(a.ParS[2]->Value(), 1);
    // Turning layer 2 to stereo brings up its second key map at once, without a new binding.
    EXPECT_FALSE(a.ParK2[2]->isHidden());
    // The second key map is stored at DAT_L[1], next to the first at DAT_L[0].
    emit a.ParK2[2]->ValueChanged(44);
    EXPECT_EQ(edited(Channel).LAY_X[2].DAT_L[1], 44);
    EXPECT_EQ(a.ParK2[2]->Value(), 44);
    // A received layer is shown: both key maps and the stereo switch, which
    // shows or hides the second key map (layer 0 was mono on maps 10 and 20).
    const struct {
        const char* name;
        int first, second, stereo;
    } received[] = {{"turned stereo", 5, 47, 1}, {"mono again", 6, 48, 0}};
    // The order matters: the second case starts from the stereo layer the first one leaves, so it
    // checks hiding where the first checks showing.
    for (const auto& r : received) {
        SCOPED_TRACE(r.name);
        LayerIntClass& layer = edited(Channel).LAY_X[0];
        layer.DAT_L[0] = r.first;
        layer.DAT_L[1] = r.second;
        layer.DAT_L[6] = r.stereo;
        // The three writes above go past the window; this announcement is what makes the row read
        // them.
        edited(Channel).Display_Layer(Channel, 0);
        EXPECT_EQ(a.ParK1[0]->Value(), r.first);
        EXPECT_EQ(a.ParK2[0]->Value(), r.second);
        EXPECT_EQ(a.ParS[0]->Value(), r.stereo);
        EXPECT_EQ(a.ParK2[0]->isHidden(), r.stereo == 0);
    }
}

TEST_F(LayerArrayTest, MuteGoesToTheKeyboardAndSoloIsOneAcrossMixerAndArray)
{
    LRARR& a = array({0, 0, 0});
    a.setPage(LRARR::KeyMapPage);
    // Opens the mixer beside the array, again with the index of the last layer, so both windows
    // show the same solo state.
    LayMix::showMe(2);
    LayMix& mixer = *LayMix::existing();
    backend.clearSent();
    // Builds the expected message: a fixed head, then command, channel, layer, state and the end
    // byte 0xF7. Mute uses command 0x21 and solo 0x22.
    const auto message = [](int command, int layer, int state) {
        QByteArray m = QByteArray::fromHex("f07d0a0200");
        for (int b : {command, Channel, layer, state, 0xF7})
            m.append(char(b));
        return m;
    };
    // The first click on the mute light sends state 2 and the second sends 1, whereas switching
    // solo on sends 1.
    QTest::mouseClick(a.MuteL[1], Qt::LeftButton, {}, QPoint(7, 5));
    QTest::mouseClick(a.MuteL[1], Qt::LeftButton, {}, QPoint(7, 5));
    QTest::mouseClick(a.SoloL[2], Qt::LeftButton, {}, QPoint(7, 5));
    EXPECT_EQ(backend.sent(), (QList<QByteArray>{message(0x21, 1, 2), message(0x21, 1, 1), message(0x22, 2, 1)}));
    EXPECT_FALSE(Layer_Module::MuteL_ON[Channel][0]);
    EXPECT_EQ(mixer.SoloL[2]->Value, 1);
    // Solo set in the mixer moves from layer 2 to layer 0, and both windows must drop the old
    // light and show the new one.
    QTest::mouseClick(mixer.SoloL[0], Qt::LeftButton, {}, QPoint(7, 5));
    EXPECT_EQ(a.SoloL[0]->Value, 1);
    EXPECT_EQ(a.SoloL[2]->Value, 0);
    EXPECT_EQ(mixer.SoloL[2]->Value, 0);
}

TEST_F(LayerArrayTest, ARowTurnOnTheGroupMovesTheArrayRowsOnlyWhileTheyShowTheLevel)
{
    LRARR& a = array({-10, 0, 20});
    LRMAKE& window = *LRMAKE::existing();
    turn(window, 6);
    EXPECT_EQ(a.ParV[0]->Value(), -4);
    EXPECT_EQ(a.ParV[2]->Value(), 24);
    // Arrives while the control stands at +6, so -50 becomes layer 1's reference at that position.
    edited(Channel).LAY_X[1].DAT_L[Level] = -50;
    edited(Channel).Display_Layer(Channel, 1);
    EXPECT_EQ(a.ParV[1]->Value(), -50) << "a received level reaches the row";
    a.SetParamet(79);
    // Six steps down from the new position: -10 - 6 = -16, -50 - 6 = -56, 20 - 6 = 14. The levels
    // change although the rows show pan.
    turn(window, 0);
    EXPECT_EQ(a.ParV[0]->Value(), edited(Channel).LAY_X[0].DAT_L[79]) << "pan rows keep showing pan";
    // The received level is layer 1's reference from +6 on, as is every
    // other layer's level from before.
    EXPECT_EQ(levels(), (std::array<int, 3>{-16, -56, 14}));
}

TEST_F(LayerArrayTest, TheArrowKeysStepTheControlThePointerMarked)
{
    LRARR& a = array({0, 0, 0});
    backend.clearSent();
    QTest::keyClick(&a, Qt::Key_Up);
    EXPECT_TRUE(controlChanges().isEmpty()) << "no control marked yet";
    enter(a.ParV[2]);
    // ActCnt holds the marked control as a base plus its row: 1000 for values, 100 for first key
    // maps, 200 for second key maps and 300 for stereo switches. Row 2 of the values is therefore
    // 1002.
    EXPECT_EQ(a.ActCnt, 1002);
    QTest::keyClick(&a, Qt::Key_Down);
    EXPECT_EQ(edited(Channel).LAY_X[2].DAT_L[Level], -1);
    EXPECT_EQ(controlChanges(), levelMessage(Channel, 2, -1));
    enter(a.ParK1[1]);
    EXPECT_EQ(a.ActCnt, 101);
    enter(a.ParK2[0]);
    EXPECT_EQ(a.ActCnt, 101) << "the second key map counts when the pointer leaves it";
    // Entering the second key map left the mark at 101, so a key pressed now would still step
    // layer 1's first key map. Leaving sets the mark to 200.
    leave(a.ParK2[0]);
    EXPECT_EQ(a.ActCnt, 200);
    QTest::keyClick(&a, Qt::Key_Right);
    // Layer 0's second key map was filled with 20, and Right steps it up by one.
    EXPECT_EQ(edited(Channel).LAY_X[0].DAT_L[1], 21);
    enter(a.ParS[1]);
    EXPECT_EQ(a.ActCnt, 301);
    QTest::keyClick(&a, Qt::Key_Escape);
    EXPECT_EQ(Declaration_Module::LRARR_Win, 0) << "Escape closes the window";
}

TEST_F(LayerArrayTest, PaintsBothPages)
{
    // The pictures have to be loaded before the windows are painted.
    Visual_Par_Module::LoadAllControlSupport();
    LRARR& a = array({-10, 0, 20, 5, -3, 12});
    // When the variable is unset the string is empty: nothing is saved, but the size and
    // background checks still run.
    const QString dir = qEnvironmentVariable("RT9_CONTROL_GALLERY");
    for (int page : {LRARR::KeyMapPage, LRARR::ControlsPage}) {
        a.setPage(page);
        const QImage shot = a.grab().toImage();
        if (!dir.isEmpty())
            shot.save(dir + QStringLiteral("/layer_array_page%1.png").arg(page));
        // The grabbed image is measured in device pixels, so the window's size is multiplied by
        // the ratio; at a ratio of 2, 423 by 746 becomes 846 by 1492.
        EXPECT_EQ(shot.size(), a.size() * shot.devicePixelRatio());
        EXPECT_EQ(shot.pixelColor(5, 740), QColor(0x19, 0x1A, 0x1C)) << "the window's own background";
    }
    if (!dir.isEmpty())
        LRMAKE::existing()->grab().save(dir + QStringLiteral("/group_level.png"));
}

} // namespace layerarray_test
