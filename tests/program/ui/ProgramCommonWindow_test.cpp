// The program common page: its layout, the data request of its activation,
// the visibility rules of the mono and portamento values, its two panel
// arrangements, the layer actions of its title panel and the windows that
// close with it, and the modulation edit pane it hosts.
#include "program/ProgramTables.h"

#include "controls/ui/ParameterControlDrawing.h"
#include "program/ui/ProgramWindowFixture.h"
#include "support/ScriptedSeams.h"
#include "support/StandInHooks.h"

#include "app/AppView.h"
#include "app/Declaration_Module.h"
#include "arpeggiator/ui/ArpEdit.h"
#include "arpeggiator/ui/Arp_Con.h"
#include "controls/ui/ButtonLayerClass.h"
#include "controls/ui/Button_Class.h"
#include "controls/ui/LCDClass.h"
#include "controls/ui/LscrollClass.h"
#include "controls/ui/MoonPanelClass.h"
#include "controls/ui/QvsGridControl.h"
#include "device/M_BAR_PN.h"
#include "main/Program_Banks_Module.h"
#include "main/Win_Manage_Module.h"
#include "main/ui/EditorCleanUp.h"
#include "program/Layer_Module.h"
#include "program/Layer_Module_Change.h"
#include "program/New_ProgramModule.h"
#include "program/PrgCOMMView.h"
#include "program/ui/LayerSumCon.h"
#include "program/ui/ModEditCont.h"
#include "controls/ui/ParameterLAY.h"
#include "program/ui/LRMAKE.h"
#include "program/ui/KeyZones.h"
#include "program/ui/LayMix.h"
#include "program/ui/PrgCOMM.h"
#include "program/ui/VinfoP.h"
#include "program/ui/WinCopyLayer.h"
#include "program/MixerPView.h"
#include "performance/ui/CC_Knobs.h"

#include <QPointer>
#include <QTest>

namespace {

// Runs each test with channel 3 as the current one. Globals that the page and its windows change
// are put back in TearDown, because they outlive the page and would otherwise carry over into the
// next test.
class ProgramCommonWindow : public ProgramWindowFixture {
protected:
    void SetUp() override
    {
        Declaration_Module::CUR_CHANNEL = 3;
        // Requests to close windows by name are led to the editor's own routine for the length of
        // a test. The hook is registered under this fixture's address, and TearDown removes it by
        // the same key.
        setStandInHook(AppView::Slot, this, &AppView::Hooks::CloseWindow, &EditorCleanUp::CloseWindowsNamed);
        // The display shows categories as text, so the names must be filled before a page presents
        // a program; the display test expects "PIANO" and "Japanese".
        Program_Banks_Module::FillCategoryNames();
    }
    // The resets stand here and not at the end of the tests, since a failed ASSERT leaves a test
    // body early while TearDown still runs.
    void TearDown() override
    {
        AppView::Slot.remove(this);
        Declaration_Module::CUR_CHANNEL = 0;
        Declaration_Module::DW6_MODE = {};
        Declaration_Module::LayMix_Win = 0;
        Declaration_Module::KeyZones_Win = 0;
        Declaration_Module::WinCopyLayer_Win = 0;
        PrgCOMMView::NoDump = false;
        Win_Manage_Module::FRMcur = 0;
    }

    // The requests for the program on channel 3: its common block, then its
    // layer summary.
    static QList<QByteArray> commonRequest()
    {
        // The two messages differ in the tenth byte alone. Tests compare the whole list, so the
        // order of the requests counts too.
        return {QByteArray::fromHex("f07d0a020002000003000000f7"), QByteArray::fromHex("f07d0a020002000003030000f7")};
    }
    // A program of `layers` layers on channel 3, shown on the page.
    PrgCOMM& pageShowing(int layers)
    {
        // The program is filled before the page opens, and NoDump is set before showMe so that the
        // activation does not ask the device for the program. Display_Common then brings the
        // values onto the page. The returned reference is good until the page is closed and its
        // deferred deletion has run.
        NQ4ProgClass& program = edited(3);
        program.Rename("Grand Stage");
        program.ProgramCatM = 1;
        program.ProgramCatS = 2;
        program.ProgramLayerNo = layers;
        PrgCOMMView::NoDump = true;
        PrgCOMM::showMe();
        program.Display_Common(3);
        PrgCOMM& page = *PrgCOMM::existing();
        // No layer summary arrives in these tests, so the rows are named by hand. The Remove and
        // Duplicate menus take their texts from these names, as in "Remove 2 Layer2".
        for (int i = 0; i < layers; ++i)
            page.LSUM->LYR[std::size_t(i)]->CapName = QStringLiteral("Layer%1").arg(i + 1);
        return page;
    }

    // As a member it is constructed before SetUp and destroyed after TearDown, so it spans the
    // whole test including the opening of the page.
    FreshProgramTables tables;
};

TEST_F(ProgramCommonWindow, IsLaidOutWithItsButtonsAndDisplay)
{
    // The page is created here but not shown. The checks therefore ask isHidden(), which reports a
    // child's own state, whereas isVisible() would be false for each child of an unshown window.
    PrgCOMM& page = PrgCOMM::instance();
    EXPECT_EQ(page.objectName(), "PrgCOMM");
    EXPECT_EQ(page.windowTitle(), "Program Common");
    EXPECT_EQ(page.size(), QSize(955, 600));
    EXPECT_EQ(page.minimumSize(), QSize(935, 250));
    EXPECT_EQ(page.MoonC->geometry(), QRect(12, 2, 923, 56));
    EXPECT_EQ(page.MoonC->Caption, "PROGRAM COMMON");

    // The index is the button's place in ButC. Index 12 is left out of the table because that
    // button has its caption but stays hidden; it is checked on its own below.
    const struct {
        int index;
        const char* caption;
        QRect place;
    } buttons[] = {
        {0, "File", {35, 29, 53, 20}},       {1, "Edit", {88, 29, 53, 20}},
        {2, "Prog FX", {568, 10, 56, 20}},   {3, "Common", {512, 10, 56, 20}},
        {4, "Controls", {624, 10, 56, 20}},  {5, "Write", {141, 29, 53, 20}},
        {6, "Add", {748, 10, 56, 20}},       {7, "K-Zones", {680, 10, 56, 20}},
        {8, "Layer Mixer", {804, 32, 84, 20}}, {9, "Arp", {568, 32, 56, 20}},
        {10, "Remove", {804, 10, 52, 20}},   {11, "LM", {856, 10, 32, 20}},
        {13, "Duplic.", {748, 32, 56, 20}},
    };
    for (const auto& b : buttons) {
        SCOPED_TRACE(b.caption);
        const Button_Class* button = page.ButC[std::size_t(b.index)];
        EXPECT_EQ(button->Caption(), b.caption);
        EXPECT_EQ(button->geometry(), b.place);
        EXPECT_EQ(button->parentWidget(), page.MoonC);
        EXPECT_FALSE(button->isHidden());
    }
    EXPECT_EQ(page.ButC[12]->Caption(), "Prog Wiz");
    EXPECT_TRUE(page.ButC[12]->isHidden()) << "never shown";
    EXPECT_EQ(page.ButMod->Caption(), "Edit Mod Sources");
    EXPECT_EQ(page.ButVPT->Caption(), "Params");
    EXPECT_EQ(page.ButVPT->toolTip(), "Virtual Parameter Table");
    EXPECT_EQ(page.ButC[6]->toolTip(), "Add layer");

    // The display's labels: name, category, subcategory, layer count.
    const LCDClass& lcd = *page.LCD;
    EXPECT_EQ(lcd.geometry(), QRect(222, 11, 270, 38));
    // The loop below reads four entries of each label array, so a different count has to end the
    // test here.
    ASSERT_EQ(lcd.Count, 4);
    // Each rectangle lists left, top, width and height, put together from the display's four
    // separate arrays.
    const QRect labels[] = {{0, 0, 280, 20}, {3, 21, 87, 15}, {93, 21, 107, 15}, {206, 21, 81, 15}};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(QRect(lcd.CapLeft[i], lcd.capTop[i], lcd.CapWidth[i], lcd.CapHeight[i]), labels[i]) << i;
    EXPECT_EQ(lcd.FontSize[0], 14);
    EXPECT_TRUE(lcd.Bold[0]);
}

TEST_F(ProgramCommonWindow, ShowsTheCurrentChannelsProgramOnItsDisplayAndStrip)
{
    PrgCOMM& page = pageShowing(3);
    EXPECT_EQ(page.LCD->Caption[0], "Grand Stage");
    EXPECT_EQ(page.LCD->Caption[1], "PIANO");
    EXPECT_EQ(page.LCD->Caption[2], "Japanese");
    EXPECT_EQ(page.LCD->Caption[3], "Layers:3");
    // L_Count holds the index of the last layer, not the number of layers: 3 layers give 2, row
    // index 2 is shown and row index 3 is hidden.
    EXPECT_EQ(page.LSUM->L_Count, 2);
    EXPECT_FALSE(page.LSUM->LYR[2]->isHidden());
    EXPECT_TRUE(page.LSUM->LYR[3]->isHidden());

    // Another channel's program leaves the page as it is; an organ-mode
    // program closes it.
    edited(4).ProgramLayerNo = 7;
    // Channel 4 is not the current one. Had its 7 layers reached the strip, L_Count would now be
    // 6.
    edited(4).Display_Common(4);
    EXPECT_EQ(page.LSUM->L_Count, 2);
    // A QPointer turns null when its object is destroyed, which the plain reference cannot tell.
    // After the deletion below, page must not be used any more.
    QPointer<PrgCOMM> open = &page;
    edited(3).DW6on = true;
    edited(3).Display_Common(3);
    EXPECT_EQ(Declaration_Module::PrgCOMM_Win, 0);
    // The page is deleted through a posted event, and no event loop runs in the test body, so that
    // event is delivered by hand before the pointer is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(open);
}

// A received common block (as the chain chooser's OK reads one again) shows
// every entry of the Program FX panel at once, aux 2's chain, type, send and
// modulation and both Pre/Post switches with the rest, not only when the
// panel is opened again.
TEST_F(ProgramCommonWindow, AReceivedProgramShowsEveryEntryOfTheProgramFXPanel)
{
    PrgCOMM& page = pageShowing(2);
    // The panel is opened before the values change. An entry that is refreshed just on opening
    // would then keep its old value and fail below.
    QTest::mouseClick(page.ButC[PrgCOMM::ProgFXButton], Qt::LeftButton);
    ASSERT_FALSE(page.CMN_FX->isHidden());
    const struct {
        int id, value;
    } received[] = {{84, 7000}, {96, 7001}, {108, 7002}, {176, 1}, {177, 1}, {86, 50},
                    {87, 60},   {90, 3},    {91, 4},     {186, 1}, {187, 1}};
    // The same id indexes the program's stored values and the entries on screen, so one table
    // serves to write and to check. The values are stored without any display, which is left to
    // Display_Common.
    for (const auto& r : received)
        edited(3).CMN_E[std::size_t(r.id)] = r.value;
    edited(3).Display_Common(3);
    for (const auto& r : received)
        EXPECT_EQ(New_ProgramModule::QVSCOM[std::size_t(r.id)].nValue, r.value) << "entry " << r.id << " not shown";
    // Entries 176 and 177 both hold 1, so they must also read alike.
    EXPECT_EQ(New_ProgramModule::QVSCOM[177].ValueLabel, New_ProgramModule::QVSCOM[176].ValueLabel);
    EXPECT_EQ(New_ProgramModule::QVSCOM[87].Max, 100) << "aux 2's send in %";
}

TEST_F(ProgramCommonWindow, ALayerEditShowsOnItsRowAndTheStripFollowsTheWindow)
{
    PrgCOMM& page = pageShowing(3);
    // The first key is written straight into the record, which shows nothing by itself. The edit
    // of parameter 107 then refreshes the row, and as both keys appear, the row is read from the
    // whole record and not just from the edited value.
    edited(3).LAY_X[1].DAT_L[106] = 30;
    Layer_Module::LAY_Parameter(3, 1, 107, 80);
    EXPECT_EQ(page.LSUM->LYR[1]->KeyL, 30);
    EXPECT_EQ(page.LSUM->LYR[1]->KeyR, 80);

    // Below its top the strip fills the window, the scroll bar at its right
    // edge; with 32 layers the bar's range follows the new height.
    edited(3).ProgramLayerNo = 32;
    edited(3).Display_Common(3);
    page.resize(1200, 700);
    // The strip starts at y = 159, so 700 - 159 = 541 is left for it. The 16-pixel scroll bar
    // starts at 1200 - 16 = 1184.
    EXPECT_EQ(page.LSUM->geometry(), QRect(-4, 159, 1200, 541));
    EXPECT_EQ(page.LSUM->ScrollMe->geometry(), QRect(1184, 0, 16, 541));
    // The division is an integer one: (1240 - 541) / 40 = 699 / 40 = 17, and with 2 added the
    // range ends at 19.
    EXPECT_EQ(page.LSUM->ScrollMe->Max, (1240 - 541) / 40 + 2);
}

TEST_F(ProgramCommonWindow, EachActivationAsksForTheProgramUnlessTheFileMenuHeldIt)
{
    PrgCOMM::showMe();
    ASSERT_TRUE(QTest::qWaitForWindowActive(PrgCOMM::existing()));
    EXPECT_TRUE(sysex().isEmpty()) << "not before 50 ms";
    // The request comes from a timer, so the test polls for both messages for up to two seconds
    // instead of relying on an exact delay.
    EXPECT_TRUE(QTest::qWaitFor([this] { return sysex().size() == 2; }, 2000));
    EXPECT_EQ(sysex(), commonRequest());
    EXPECT_EQ(Win_Manage_Module::FRMcur, EditMenuCode::ProgramCommon);
    PrgCOMM::existing()->close();
    // The closed page has to be really gone before the second half, so that showMe opens a new one
    // with a fresh activation.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    backend.clearSent();
    PrgCOMMView::NoDump = true;
    PrgCOMM::showMe();
    ASSERT_TRUE(QTest::qWaitForWindowActive(PrgCOMM::existing()));
    // 120 ms is well beyond the 50 ms delay of the request, so silence until then means that none
    // was started.
    QTest::qWait(120);
    EXPECT_TRUE(sysex().isEmpty());
    // The flag holds for one activation: the page clears it on using it, so it must be set anew
    // before each opening that is to stay silent.
    EXPECT_FALSE(PrgCOMMView::NoDump) << "the next activation asks again";
}

TEST_F(ProgramCommonWindow, AnActivationTellsAnOpenMixerNotToAskForTheChannelsAgain)
{
    for (const int mixer : {0, 1}) {
        SCOPED_TRACE(mixer);
        // The number alone makes the mixer count as open; no mixer window is created. The page
        // must set DISREC for 1 and leave it false for 0.
        Declaration_Module::MixerP_Win = mixer;
        MixerPView::DISREC = false;
        PrgCOMMView::NoDump = true;
        PrgCOMM::showMe();
        ASSERT_TRUE(QTest::qWaitForWindowActive(PrgCOMM::existing()));
        EXPECT_EQ(MixerPView::DISREC, mixer == 1);
        PrgCOMM::existing()->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // TearDown does not restore these two values, so the test does it itself.
    Declaration_Module::MixerP_Win = 0;
    MixerPView::DISREC = false;
}

TEST_F(ProgramCommonWindow, AnOrganModeProgramHidesThePageWithoutAsking)
{
    Declaration_Module::DW6_MODE[3] = true;
    // A known value is set beforehand, so the check below can tell that the hidden page did not
    // register itself as the current window. NoDump stays false, which leaves the organ mode as
    // the reason for the missing request.
    Win_Manage_Module::FRMcur = EditMenuCode::MainWindow;
    PrgCOMM::showMe();
    // The page does not hide within showMe itself, so the test waits for it. It still exists
    // afterwards, although PrgCOMM_Win already counts it as closed.
    EXPECT_TRUE(QTest::qWaitFor([] { return PrgCOMM::existing()->isHidden(); }, 2000));
    QTest::qWait(120);
    EXPECT_TRUE(sysex().isEmpty());
    EXPECT_EQ(Win_Manage_Module::FRMcur, EditMenuCode::MainWindow);
    EXPECT_EQ(Declaration_Module::PrgCOMM_Win, 0);
}

TEST_F(ProgramCommonWindow, MonoAndPortamentoShowTheirDependentValues)
{
    PrgCOMM& page = PrgCOMM::instance();
    // Entry 102 is mono and 104 portamento. The reference leads into channel 3's stored values, so
    // the assignments in the loop change what the page reads.
    auto& values = New_ProgramModule::PRG_COM[3];
    const int dependent[] = {103, 104, 105, 199, 38};
    // A change of 102 settles all five entries: 103, 104 and 199 follow mono, while 105 and 38
    // need mono and portamento together. A change of 104 settles 105 and 38 alone. That is why the
    // last case, with mono off, still finds 103, 104 and 199 visible.
    const struct {
        int id;
        int mono, portamento;
        std::array<bool, 5> visible; // 103, 104, 105, 199, 38
    } cases[] = {
        {102, 0, 0, {false, false, false, false, false}},
        {102, 0, 1, {false, false, false, false, false}},
        {102, 1, 0, {true, true, false, true, false}},
        {102, 1, 1, {true, true, true, true, true}},
        {104, 1, 0, {true, true, false, true, false}},
        {104, 1, 1, {true, true, true, true, true}},
        {104, 0, 1, {true, true, false, true, false}}, // the rate and attack need mono as well
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " mono " << c.mono << " portamento " << c.portamento);
        // All five entries start visible, so each false in the table must come from the page, and
        // each true under 104 shows an entry left alone.
        for (int id : dependent)
            New_ProgramModule::QVSCOM[std::size_t(id)].Visible = true;
        values[102] = c.mono;
        values[104] = c.portamento;
        page.Par_SetValueC(c.id);
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(New_ProgramModule::QVSCOM[std::size_t(dependent[i])].Visible, c.visible[std::size_t(i)])
                << dependent[i];
    }

    // A slider entry does nothing on the page; a whole refresh applies the
    // rules.
    ASSERT_EQ(New_ProgramModule::QVSCOM[41].Group, 114);
    values[102] = 0;
    page.Par_SetValueC(41);
    EXPECT_TRUE(New_ProgramModule::QVSCOM[103].Visible);
    page.DisplayProg(9);
    EXPECT_FALSE(New_ProgramModule::QVSCOM[103].Visible);
}

TEST_F(ProgramCommonWindow, ArrangesOnePanelUnderTheTitlePanel)
{
    PrgCOMM& page = PrgCOMM::instance();
    EXPECT_EQ(page.ArrType, 1);
    EXPECT_FALSE(page.CMN_Com->isHidden());
    EXPECT_EQ(page.CMN_Com->geometry(), QRect(12, 60, 900, 100));

    QTest::mouseClick(page.ButC[PrgCOMM::ProgFXButton], Qt::LeftButton);
    EXPECT_EQ(page.ArrType, 2);
    EXPECT_TRUE(page.CMN_Com->isHidden());
    // The panel that is not in use is hidden and also moved outside the window, each panel to a
    // parking place of its own.
    EXPECT_EQ(page.CMN_Com->geometry(), QRect(-40, -300, 10, 100));
    EXPECT_FALSE(page.CMN_FX->isHidden());
    EXPECT_EQ(page.CMN_FX->geometry(), QRect(12, 60, 820, 100));

    // Arranging the same panel twice must end in the same layout: the call sets a state and does
    // not toggle it.
    page.ArrangeComm(1);
    page.ArrangeComm(1);
    EXPECT_EQ(page.CMN_Com->geometry(), QRect(12, 60, 900, 100));
    EXPECT_TRUE(page.CMN_FX->isHidden());
    EXPECT_EQ(page.CMN_FX->geometry(), QRect(-40, -200, 10, 100));
    EXPECT_FALSE(page.LSUM->isHidden());
}

TEST_F(ProgramCommonWindow, RemoveAndDuplicateListTheLayersAndActOnTheChosenOne)
{
    PrgCOMM& page = pageShowing(3);
    // The scripted dialogs collect the messages, so a message box does not stop the test waiting
    // for an answer.
    ScriptedDialogs dialogs;
    const struct {
        int button;
        const char* prefix;
        int code;
    } menus[] = {{PrgCOMM::RemoveButton, "Remove ", M_BAR_PN::CodeRemoveLayer},
                 {PrgCOMM::DuplicateButton, "Duplicate ", M_BAR_PN::CodeDuplicateLayer}};
    for (const auto& m : menus) {
        SCOPED_TRACE(m.prefix);
        AnsweringMenu menu;
        // A menu code is 100 plus the layer index, while the text counts from 1. Code 101 is thus
        // the entry numbered 2 and arrives in the request as layer index 1.
        menu.code = 101;
        const int before = M_BAR_PN::Requests;
        page.ButC_Click(m.button);
        const QString p = QString::fromLatin1(m.prefix);
        EXPECT_EQ(menu.shown, (QList<Menu_Module::MenuItem>{
                                  {p + "1 Layer1", 100}, {p + "2 Layer2", 101}, {p + "3 Layer3", 102}}));
        // The click files a request with channel and layer; the program itself keeps its three
        // layers, so the second pass offers the same list.
        EXPECT_EQ(M_BAR_PN::Requests, before + 1);
        EXPECT_EQ(M_BAR_PN::Last.code, m.code);
        EXPECT_EQ(M_BAR_PN::Last.a, 3);
        EXPECT_EQ(M_BAR_PN::Last.b, 1) << "the layer of the entry numbered 2";
    }

    // Dismissed, nothing happens; the only layer of a program stays.
    AnsweringMenu dismiss;
    // The count is taken once for both steps below. The dismissed menu and the refused removal
    // must each leave it unchanged.
    const int before = M_BAR_PN::Requests;
    page.ButC_Click(PrgCOMM::RemoveButton);
    edited(3).ProgramLayerNo = 1;
    edited(3).Display_Common(3);
    AnsweringMenu only;
    only.code = 100;
    page.ButC_Click(PrgCOMM::RemoveButton);
    // With one layer the menu still opens, and the refusal follows the choice. The single message
    // at the end also shows that the dismissed menu reported nothing.
    EXPECT_EQ(only.shown.size(), 1);
    EXPECT_EQ(M_BAR_PN::Requests, before);
    EXPECT_EQ(dialogs.messages, QStringList{"Layer 1 cannot be removed!"});
}

TEST_F(ProgramCommonWindow, AddAppendsTheInitialLayerAndAsksForTheProgramEvenWhenFull)
{
    PrgCOMM& page = pageShowing(3);
    ScriptedDialogs dialogs;
    // Opening the import window lets the event loop run, so on a slow machine
    // the short request timer may already have fired: started is what counts.
    QSignalSpy asked(page.Dreq, &QTimer::timeout);
    page.ButC_Click(PrgCOMM::AddButton);
    EXPECT_TRUE(page.Dreq->isActive() || asked.count() > 0);
    EXPECT_EQ(edited(3).ProgramLayerNo, 4);
    ASSERT_NE(WinCopyLayer::existing(), nullptr);
    EXPECT_FALSE(WinCopyLayer::existing()->isHidden()) << "the new layer is imported into";
    WinCopyLayer::existing()->close();

    // The timer started by the first click is stopped, so that finding it active at the end proves
    // that the second click started it.
    page.Dreq->stop();
    edited(3).ProgramLayerNo = 32;
    backend.clearSent();
    page.ButC_Click(PrgCOMM::AddButton);
    EXPECT_EQ(dialogs.messages, QStringList{"Cannot insert more layers!"});
    EXPECT_EQ(edited(3).ProgramLayerNo, 32);
    // The refused layer sends nothing at once, yet the timer runs: the program is asked for again
    // even though nothing was added.
    EXPECT_TRUE(backend.sent().isEmpty());
    EXPECT_TRUE(page.Dreq->isActive());
}

TEST_F(ProgramCommonWindow, ClosingThePageClosesTheWindowsThatBelongToIt)
{
    PrgCOMM::showMe();
    // The "Layer Mixer" button opens the mixer with one strip per layer.
    edited(3).ProgramLayerNo = 2;
    PrgCOMM::existing()->ButC_Click(PrgCOMM::LayerMixerButton);
    QPointer<LayMix> mixer = LayMix::existing();
    ASSERT_TRUE(mixer);
    // The first index stays fixed and the second is the layer, so with two layers strip 1 is shown
    // and strip 2 hidden.
    EXPECT_FALSE(mixer->ParL[0][1]->isHidden());
    EXPECT_TRUE(mixer->ParL[0][2]->isHidden());
    EXPECT_EQ(Declaration_Module::LayMix_Win, 1);
    // "Prog Wiz" opens the group level window on the program's last layer.
    PrgCOMM::existing()->ButC_Click(PrgCOMM::ProgWizButton);
    QPointer<LRMAKE> group = LRMAKE::existing();
    ASSERT_TRUE(group);
    // CCount holds the index of the last layer, which is 1 for two layers.
    EXPECT_EQ(group->CCount, 1);
    EXPECT_EQ(Declaration_Module::LRMake_Win, 1);
    // "Arp" opens the arpeggiator of the program, not of the multi zone.
    PrgCOMM::existing()->ButC_Click(PrgCOMM::ArpButton);
    ASSERT_TRUE(ArpEdit::existing());
    // The parameter family of one entry tells which arpeggiator was opened, since the same window
    // class serves both.
    EXPECT_EQ(ArpEdit::existing()->ArpX->ARP_PAR[6].DomainType, ParameterFamily::ProgramCommon);
    // A key zones window the editor counts as closed, and the program info
    // window, are not the page's to close.
    KeyZones::showMe(QStringLiteral("L"));
    QPointer<QWidget> zones = KeyZones::existing();
    ASSERT_TRUE(zones);
    QPointer<QWidget> info = &VinfoP::instance();
    info->show();
    // The window stays open while its flag says closed. It must survive, because the page goes by
    // the flag when it picks the windows to close.
    Declaration_Module::KeyZones_Win = 0;
    PrgCOMM::existing()->close();
    // Closing posts the deletions, so they are carried out before the pointers are examined;
    // without this step the mixer and the group window could still be there.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(mixer);
    EXPECT_FALSE(group);
    EXPECT_TRUE(zones);
    EXPECT_TRUE(info) << "the program info window stays";
    EXPECT_EQ(Declaration_Module::PrgCOMM_Win, 0);
}

TEST_F(ProgramCommonWindow, ControlsOpensTheControllerKnobs)
{
    PrgCOMM::showMe();
    PrgCOMM::existing()->ButC_Click(PrgCOMM::ControlsButton);
    // The window and its flag are checked separately, because other windows learn from the flag
    // alone whether the knobs are open.
    ASSERT_NE(CC_Knobs::existing(), nullptr);
    EXPECT_TRUE(CC_Knobs::existing()->isVisible());
    EXPECT_TRUE(Declaration_Module::CC_Knobs_Win);
}

TEST_F(ProgramCommonWindow, ARightClickOnTheBackgroundOffersFullScreen)
{
    PrgCOMM::showMe();
    ScriptedMenu menu(-1);
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(400, 560), QPoint(400, 560));
    // The event goes straight to the page, so no child widget gets a chance to handle it first.
    QApplication::sendEvent(PrgCOMM::existing(), &event);
    EXPECT_EQ(menu.shown, QStringList{"Full Screen ON/OFF"});
}

// A right click on a layer's row opens the row's menu alone: the context
// menu request the desktop sends after the press stays with the row, and the
// page's "Full Screen ON/OFF" does not open over it once the menu is closed.
TEST_F(ProgramCommonWindow, ARightClickOnALayerRowOpensItsMenuAlone)
{
    Declaration_Module::CUR_CHANNEL = 3;
    QWidget* row = pageShowing(2).LSUM->LYR[0];
    ASSERT_NE(row, nullptr);
    ASSERT_TRUE(row->isVisible());
    ScriptedMenu menu(-1);
    // The order press, menu request, release copies a real right click on a desktop that sends the
    // request on the press. The row has to open its menu once and keep the request to itself.
    QTest::mousePress(row, Qt::RightButton, Qt::NoModifier, QPoint(10, 8));
    QContextMenuEvent request(QContextMenuEvent::Mouse, QPoint(10, 8), row->mapToGlobal(QPoint(10, 8)));
    QApplication::sendEvent(row, &request);
    QTest::mouseRelease(row, Qt::RightButton, Qt::NoModifier, QPoint(10, 8));
    ASSERT_FALSE(menu.shown.isEmpty());
    EXPECT_EQ(menu.shown.first(), QStringLiteral("Copy Layer 1"));
    EXPECT_FALSE(menu.shown.contains(QStringLiteral("Full Screen ON/OFF"))) << menu.shown.join(", ").toStdString();
    // A request from the keyboard's menu key is the page's, as before.
    menu.shown.clear();
    // Qt hands a context menu event that a widget ignores on to its parent. The row must let a
    // keyboard request pass this way and hold back the mouse's.
    QContextMenuEvent key(QContextMenuEvent::Keyboard, QPoint(10, 8), row->mapToGlobal(QPoint(10, 8)));
    QApplication::sendEvent(row, &key);
    EXPECT_EQ(menu.shown, QStringList{"Full Screen ON/OFF"});
}

TEST_F(ProgramCommonWindow, APictureOfThePageInEachArrangement)
{
    // As at start-up: the drawn face is installed before the tables are
    // built, so that every entry has its pictures.
    ParameterControlPainter* const painter = QvSVirPRGCont::Painter;
    ParameterControlDrawing::Install();
    // The tables are built again after the drawn face is in place, since those built before it
    // lack its pictures.
    New_ProgramModule::Initialize_QVSCOM();
    New_ProgramModule::Initialize_QVSLAY();
    New_ProgramModule::Initialize_QVSDW6();
    PrgCOMM& page = pageShowing(12);
    // The summaries enter through the hook, not by setting fields of the rows. The last one, i =
    // 11, has the keys 21 + 44 = 65 to 60 + 44 = 104.
    for (int i = 0; i < 12; ++i) {
        PrgCOMMView::LayerSummary row;
        row.keyMap1 = 1 + i;
        row.name = QByteArray("Layer ") + QByteArray::number(i + 1);
        row.gain = QStringLiteral("-%1.0 dB").arg(i);
        row.lowKey = 21 + 4 * i;
        row.highKey = 60 + 4 * i;
        row.envelope = {10, 20 + i, 30, 5, 15, 25};
        PrgCOMMView::Slot.run(&PrgCOMMView::Hooks::SetLayerSummary, i, row);
    }
    // pageShowing named this row "Layer12" without a blank, so the name with the blank proves that
    // the summary replaced it.
    EXPECT_EQ(page.LSUM->LYR[11]->CapName, "Layer 12");
    EXPECT_FALSE(page.LSUM->ScrollMe->isHidden()) << "12 rows do not fit the design height";
    // The pictures are written just when the variable names a folder. Otherwise the test still
    // draws the page in both arrangements and checks the size.
    const QString folder = qEnvironmentVariable("RT9_CONTROL_GALLERY");
    for (int arrangement : {1, 2}) {
        page.ArrangeComm(arrangement);
        const QImage picture = page.grab().toImage();
        EXPECT_EQ(picture.size(), QSize(955, 600));
        if (!folder.isEmpty())
            picture.save(folder + QStringLiteral("/ProgramCommon_%1.png").arg(arrangement == 1 ? "Common" : "ProgFX"));
    }
    // The painter is a static member shared by all controls, so the earlier one is put back for
    // the tests that follow.
    QvSVirPRGCont::Painter = painter;
}

TEST_F(ProgramCommonWindow, TheCommonPageHidesItsPanelsWhileThePaneIsOpen)
{
    PrgCOMM& page = pageShowing(3);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    // Both places are noted before the pane opens, because opening it moves the panels far to the
    // left and their positions are then no longer readable from the widgets.
    const QRect moon = page.MoonC->geometry();
    const QRect common = page.CMN_Com->geometry();
    ASSERT_TRUE(page.ModEdit->isHidden());

    QTest::mouseClick(page.ButMod, Qt::LeftButton, {}, page.ButMod->rect().center());
    ASSERT_TRUE(page.ModEdit->isVisible());
    // The pane covers the whole page, so its own panel is centred by the page's width and follows
    // it on resizing.
    EXPECT_EQ(page.ModEdit->geometry(), QRect(0, 0, page.width(), page.height()));
    EXPECT_EQ(page.ModEdit->AmtDim, 0);
    EXPECT_TRUE(page.MoonC->isHidden());
    EXPECT_TRUE(page.LSUM->isHidden());
    EXPECT_EQ(page.MoonC->x(), -3000);
    EXPECT_EQ(page.CMN_Com->x(), -2000);
    EXPECT_EQ(page.CMN_FX->x(), -2000);
    const QString folder = qEnvironmentVariable("RT9_CONTROL_GALLERY");
    if (!folder.isEmpty())
        page.grab().save(folder + QStringLiteral("/ProgramCommon_ModEdit.png"));

    // Resized while open, the pane follows the page, and the panels still
    // come back to where they stood before it opened.
    page.resize(1100, 640);
    EXPECT_EQ(page.ModEdit->geometry(), QRect(0, 0, 1100, 640));
    // The panel is centred anew for the changed width: (1100 - 618) / 2 = 241.
    EXPECT_EQ(page.ModEdit->BarCan4->x(), (1100 - 618) / 2);

    // Closing the pane must restore the places noted at the start, not the off-window ones that
    // the resize met while the pane was open.
    QTest::keyClick(page.ModEdit->ModGrid, Qt::Key_Return);
    EXPECT_TRUE(page.ModEdit->isHidden());
    EXPECT_FALSE(page.MoonC->isHidden());
    EXPECT_FALSE(page.LSUM->isHidden());
    EXPECT_EQ(page.MoonC->geometry(), moon);
    EXPECT_EQ(page.CMN_Com->geometry().topLeft(), common.topLeft()) << "laid out again as the Common panel";
    EXPECT_FALSE(page.CMN_Com->isHidden());
}

} // namespace
