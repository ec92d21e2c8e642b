// The mixer panel made alone: where its columns and tool bar stand, how a
// program-common value reaches a strip slot and how a strip edit reaches the
// keyboard, and what its program buttons, chain fields, tabs and "CONTROLS"
// open.
#include "mixer/ui/MixerPanelFixture.h"

#include "controls/ui/DrawnControlTesting.h"
#include "device/ControlRuns.h"

#include "app/Declaration_Module.h"
#include "controls/ui/Button_Class.h"
#include "controls/ui/PBarClass.h"
#include "device/Model_Module.h"
#include "device/NRPN_Module.h"
#include "main/Program_Banks_Module_Edited.h"
#include "main/ui/ProgSelect.h"
#include "mixer/MixPanel.h"
#include "mixer/ui/ChanButClass.h"
#include "mixer/ui/MixCatClass.h"
#include "mixer/ui/MixComp.h"
#include "mixer/ui/MixerNQ4Class.h"
#include "mixer/ui/QvsBut.h"
#include "model/NQ4ProgClass.h"
#include "performance/Mix_Module.h"
#include "program/MixerPView.h"
#include "program/New_ProgramModule.h"
#include "program/ProgramChoosers.h"
#include "program/ui/PrgCOMM.h"
#include "program/ui/SlidWin.h"

#include <QDir>
#include <QTest>

#include <gtest/gtest.h>

namespace mixer_panel_test {

TEST_F(MixerPanel, ColumnsAndToolBarStandWhereTheLayoutPutsThem)
{
    EXPECT_EQ(panel->size(), QSize(986, 684));
    // A few columns, the last one ending inside the panel: after opening,
    // the strips are full length and the captions sit 2 pixels below them.
    const struct {
        int channel, left;
    } columns[] = {{0, 6}, {1, 67}, {9, 555}, {15, 921}};
    for (const auto& c : columns) {
        SCOPED_TRACE(c.channel);
        const auto i = std::size_t(c.channel);
        EXPECT_EQ(panel->ButCH[i]->geometry(), QRect(c.left - 1, 46, 59, 15));
        EXPECT_EQ(panel->ChanBut[i]->geometry(), QRect(c.left, 62, 58, 44));
        EXPECT_EQ(panel->ChnV[i]->geometry(), QRect(c.left, 109, 58, 584));
        EXPECT_EQ(panel->MixCat[i]->geometry(), QRect(c.left, 695, 58, 17));
        EXPECT_EQ(panel->ChnV[i]->ChanNo, c.channel);
        EXPECT_EQ(panel->ChanBut[i]->ChanNo, c.channel);
    }
    EXPECT_EQ(panel->ChnV[15]->geometry().right(), 978);

    const struct {
        int index;
        const char* caption;
        int code, left, leftOffset;
    } tools[] = {{2, "Load", 80, 19, 7},  {3, "Save", 81, 59, 7}, {4, "Copy", 82, 103, 6},
                 {5, "Paste", 83, 143, 6}, {6, "MIDI", 84, 187, 8}, {7, "Init", 85, 231, 10}};
    for (const auto& t : tools) {
        SCOPED_TRACE(t.caption);
        QvsBut* tool = panel->ToolB(t.index);
        ASSERT_NE(tool, nullptr);
        EXPECT_EQ(tool->Caption, QString::fromLatin1(t.caption));
        EXPECT_EQ(tool->CommandFlag, t.code);
        EXPECT_EQ(tool->geometry(), QRect(t.left, 15, 36, 14));
        EXPECT_EQ(tool->leftOffset, t.leftOffset);
    }
    for (int missing : {0, 1, 8})
        EXPECT_EQ(panel->ToolB(missing), nullptr) << missing;

    EXPECT_EQ(panel->ButFX->Caption(), QStringLiteral("EFFECT"));
    EXPECT_EQ(panel->ButCN->Caption(), QStringLiteral("CONTROLS"));
    EXPECT_EQ(panel->ButFX->geometry().topLeft(), QPoint(297, 13));
    EXPECT_EQ(panel->ButCN->geometry().topLeft(), QPoint(363, 13));
    ASSERT_TRUE(DrawnControlTesting::showExposed(host));
    EXPECT_FALSE(panel->pbAR->isVisible());
    // Opened, the two push buttons are restyled 20 pixels high, and they
    // alone take the keyboard focus.
    EXPECT_EQ(panel->ButFX->height(), 20);
    for (QWidget* child : panel->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        const bool push = child == panel->ButFX || child == panel->ButCN;
        EXPECT_EQ(child->focusPolicy() != Qt::NoFocus, push) << child->metaObject()->className();
    }
}

// The columns of the tab that hold a light pixel of its label.
int labelLeft(QWidget& tab)
{
    const QImage face = tab.grab().toImage();
    for (int x = 1; x < 56; ++x)
        for (int y = 1; y < 13; ++y)
            if (qGray(face.pixel(x, y)) > 150)
                return x;
    return -1;
}

TEST_F(MixerPanel, TabLabelsStandByTheirChannelNotTheirLength)
{
    const struct {
        int channel;
        const char* label;
    } labels[] = {{0, "1."}, {8, "9."}, {9, "10."}, {10, "11."}, {15, "16."}};
    for (const auto& l : labels)
        EXPECT_EQ(MixPanel::TabLabel(l.channel), QString::fromLatin1(l.label));
    ASSERT_TRUE(DrawnControlTesting::showExposed(host));
    // "1." and "10." begin with the same glyph at the same place; "11."
    // stands 3 pixels further left.
    const int one = labelLeft(*panel->ButCH[0]);
    ASSERT_GE(one, 20);
    EXPECT_EQ(labelLeft(*panel->ButCH[9]), one);
    EXPECT_EQ(labelLeft(*panel->ButCH[10]), one - 3);
    EXPECT_EQ(labelLeft(*panel->ButCH[15]), one - 3);
}

TEST_F(MixerPanel, EachSlotShowsItsProgramCommonIdAndNothingIsSentWithoutAsking)
{
    // The binding both ways: the strip's ids by slot and the panel's slot by
    // id; 176 and 177 and other ids find no slot.
    for (int slot = 0; slot < MixStrip::Slots; ++slot)
        EXPECT_EQ(MixPanel::SlotOf(panel->ChnV[0]->Par_kIndex[std::size_t(slot)]), slot) << slot;
    const struct {
        int id, value, slot;
    } shows[] = {{100, 1, 0}, {84, 12, 1}, {83, 1, 2},  {96, 40, 3},   {86, 70, 4},  {95, 1, 5},  {186, 1, 6},
                 {108, 8100, 7}, {87, 30, 8}, {107, 1, 9}, {187, 1, 10}, {58, -20, 11}, {55, -10, 12}};
    listen();
    for (const auto& s : shows) {
        SCOPED_TRACE(s.id);
        const int before = stored(5, s.id);
        panel->xMIX_Parameter(5, s.id, s.value, false);
        EXPECT_EQ(panel->ChnV[5]->Par_Value[std::size_t(s.slot)], s.value);
        EXPECT_EQ(panel->ChnV[4]->Par_Value[std::size_t(s.slot)], 0) << "only the channel's own strip";
        EXPECT_EQ(stored(5, s.id), before);
    }
    for (int id : {176, 177, 40})
        EXPECT_EQ(MixPanel::SlotOf(id), -1) << id;
    EXPECT_EQ(wire(), Controls{});
}

TEST_F(MixerPanel, AStripEditIsStoredInTheChannelsProgramAndSent)
{
    ASSERT_TRUE(DrawnControlTesting::showExposed(host));
    MixComp& strip = *panel->ChnV[3];
    strip.ValueChanged(MixStrip::FaderSlot, 0);
    listen();
    // The fader dragged to its top proposes +24 dB on channel 3.
    QTest::mousePress(&strip, Qt::LeftButton, {}, QPoint(25, 500));
    QTest::mouseMove(&strip, QPoint(25, 429));
    QTest::mouseRelease(&strip, Qt::LeftButton, {}, QPoint(25, 429));
    EXPECT_EQ(stored(3, 55), 24);
    EXPECT_EQ(Program_Banks_Module::NQ4EDIT[3]->CMN_E[55], 24);
    EXPECT_EQ(wire(), commonMessage(3, 55, 24));

    // The aux 1 pre/post switch clicked toggles to post; the keyboard takes
    // the output point with the aux 1 send level (0 here), as its bit 7.
    listen();
    QTest::mouseClick(&strip, Qt::LeftButton, {}, QPoint(20, 165));
    EXPECT_EQ(stored(3, 186), 1);
    EXPECT_EQ(wire(), commonMessage(3, 86, 128));
}

TEST_F(MixerPanel, OnlyAValueInsideTheEntrysRangeIsStoredAndSent)
{
    const struct {
        const char* name;
        int id, value;
        bool taken;
    } cases[] = {
        {"send at the program's top, above the strip's", 86, 120, true},
        {"send one past the top", 86, 121, false},
        {"send below 0", 86, -1, false},
        {"gain at the bottom", 55, -96, true},
        {"gain one below", 55, -97, false},
        {"pan one past the right", 58, 65, false},
        {"an id no slot shows is stored and sent too", 40, 2, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        New_ProgramModule::PRG_COM[2][std::size_t(c.id)] = 7;
        listen();
        panel->xMIX_Parameter(2, c.id, c.value, true);
        EXPECT_EQ(stored(2, c.id), c.taken ? c.value : 7);
        EXPECT_EQ(wire(), c.taken ? commonMessage(2, c.id, c.value) : Controls{});
    }
}

TEST_F(MixerPanel, SendTypesDrawNothingAndClearTheStoredSendLevel)
{
    ASSERT_TRUE(DrawnControlTesting::showExposed(host));
    MixComp& strip = *panel->ChnV[2];
    panel->xMIX_Parameter(2, 86, 50, true);
    panel->xMIX_Parameter(2, 87, 60, true);
    QCoreApplication::processEvents();
    const QImage before = strip.grab().toImage();

    panel->xMIX_Parameter(2, 176, 1, false);
    EXPECT_EQ(strip.dbt[4], 1);
    EXPECT_EQ(stored(2, 86), 50) << "without send nothing is stored";
    panel->xMIX_Parameter(2, 177, 1, true);
    EXPECT_EQ(strip.dbt[8], 1);
    EXPECT_EQ(stored(2, 177), 1);
    EXPECT_EQ(stored(2, 87), 0) << "a new send type clears its send level";
    QCoreApplication::processEvents();
    EXPECT_EQ(strip.grab().toImage(), before);

    panel->xMIX_Parameter(2, 87, 60, true);
    EXPECT_EQ(stored(2, 87), 60);
}

TEST_F(MixerPanel, ProgramButtonsOpenTheChooserOrTheEditor)
{
    ASSERT_TRUE(DrawnControlTesting::showExposed(host));
    // The body asks for the chooser of the button's channel.
    QTest::mouseClick(panel->ChanBut[6], Qt::LeftButton, {}, QPoint(20, 30));
    ProgSelect* chooser = ProgSelect::existing();
    ASSERT_NE(chooser, nullptr);
    EXPECT_TRUE(chooser->isVisible());
    EXPECT_EQ(chooser->TypeX, QStringLiteral("CMix"));
    EXPECT_EQ(chooser->MyChan, 6);
    EXPECT_EQ(PrgCOMM::existing(), nullptr);

    // The edit corner makes the channel current and opens its editor, and
    // the mixer's next activation will not receive the channels again.
    QTest::mouseClick(panel->ChanBut[9], Qt::LeftButton, {}, QPoint(50, 5));
    EXPECT_EQ(Declaration_Module::CUR_CHANNEL, 9);
    ASSERT_NE(PrgCOMM::existing(), nullptr);
    EXPECT_TRUE(PrgCOMM::existing()->isVisible());
    EXPECT_TRUE(MixerPView::DISREC);
    EXPECT_EQ(chooser->MyChan, 6);
}

TEST_F(MixerPanel, ChainFieldsOpenTheChainChooserForTheirChain)
{
    ASSERT_TRUE(DrawnControlTesting::showExposed(host));
    const struct {
        int slot, y, kind;
    } fields[] = {{1, 40, FXSelect::ProgramInsert}, {3, 76, FXSelect::ProgramAux1}, {7, 201, FXSelect::ProgramAux2}};
    for (const auto& f : fields) {
        SCOPED_TRACE(f.slot);
        const int before = FXSelect::Chooser.Requests;
        QTest::mouseClick(panel->ChnV[11], Qt::LeftButton, {}, QPoint(10, f.y));
        EXPECT_EQ(FXSelect::Chooser.Requests, before + 1);
        EXPECT_EQ(FXSelect::Chooser.Last.kind, f.kind);
        EXPECT_EQ(FXSelect::Chooser.Last.channel, 11);
        EXPECT_EQ(FXSelect::Chooser.Last.chain, 0);
    }
    // A report about another slot opens nothing.
    const int before = FXSelect::Chooser.Requests;
    MixComp& strip = *panel->ChnV[11];
    strip.CallType = 3;
    strip.Param = 4;
    panel->ChnV_QvsMixCompAct(strip);
    EXPECT_EQ(FXSelect::Chooser.Requests, before);
}

TEST_F(MixerPanel, TabsAndControlsMakeAChannelCurrent)
{
    ASSERT_TRUE(DrawnControlTesting::showExposed(host));
    // A tab released outside itself still makes its channel current.
    QTest::mousePress(panel->ButCH[12], Qt::LeftButton, {}, QPoint(20, 7));
    QTest::mouseRelease(panel->ButCH[12], Qt::LeftButton, {}, QPoint(20, 40));
    EXPECT_EQ(Declaration_Module::CUR_CHANNEL, 12);

    {
        ScriptedMenu dismissed(-1);
        panel->ButCN_Click();
        ASSERT_EQ(dismissed.shown.size(), 16);
        EXPECT_EQ(dismissed.shown.first(), QStringLiteral("Channel 1"));
        EXPECT_EQ(dismissed.shown.last(), QStringLiteral("Channel 16"));
    }
    EXPECT_EQ(SlidWin::existing(), nullptr);
    EXPECT_FALSE(Mix_Module::LoadON);
    {
        ScriptedMenu chosen(4);
        panel->ButCN_Click();
    }
    EXPECT_EQ(Declaration_Module::CUR_CHANNEL, 4);
    EXPECT_TRUE(Mix_Module::LoadON);
    EXPECT_NE(SlidWin::existing(), nullptr);
}

TEST_F(MixerPanel, RendersSixteenNamedChannels)
{
    const QString folder = qEnvironmentVariable("RT9_CONTROL_GALLERY");
    if (folder.isEmpty())
        GTEST_SKIP() << "RT9_CONTROL_GALLERY names no folder to write the picture to";
    const char* categories[16] = {"Piano", "Brass", "Bell",    "Strings", "Pad",   "Organ", "Bass",  "Guitar",
                                  "Vocal", "Synth", "Mallet",  "Wind",    "Drums", "Harp",  "Strings", "E.Piano"};
    for (int c = 0; c < 16; ++c) {
        panel->ChanBut[std::size_t(c)]->SetCaptions(c * 37 + 1, QString::fromLatin1(mixer_panel_test::GalleryNames[c]));
        panel->MixCat[std::size_t(c)]->SetCatCap(QString::fromLatin1(categories[c]));
        MixComp& strip = *panel->ChnV[std::size_t(c)];
        strip.Par_mValue.fill(999);
        panel->xMIX_Parameter(c, 100, c % 3 == 0 ? 1 : 0, false);
        panel->xMIX_Parameter(c, 86, (c * 13) % 101, false);
        panel->xMIX_Parameter(c, 87, (c * 29) % 101, false);
        panel->xMIX_Parameter(c, 186, c % 2, false);
        panel->xMIX_Parameter(c, 187, (c / 2) % 2, false);
        panel->xMIX_Parameter(c, 58, (c - 8) * 8, false);
        panel->xMIX_Parameter(c, 55, 24 - c * 8, false);
        for (int id : {84, 96, 108, 83, 95, 107})
            panel->xMIX_Parameter(c, id, 0, false);
    }
    // The size the mixer window gives the panel, which keeps the captions
    // below the panel's own height in view.
    panel->resize(1126, 730);
    ASSERT_TRUE(DrawnControlTesting::showExposed(host));
    ASSERT_TRUE(QDir().mkpath(folder));
    EXPECT_TRUE(host.grab().save(QDir(folder).filePath(QStringLiteral("MixerNQ4Class.png"))));
}

} // namespace mixer_panel_test
