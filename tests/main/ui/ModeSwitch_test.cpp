// The keyboard mode switch: the editor windows it closes, what it tells the
// keyboard for each mode, and the state it leaves behind.
#include "support/ShellFixture.h"

#include "algorithm/ui/AlgBankWindow.h"
#include "algorithm/ui/AlgWin.h"
#include "app/Declaration_Module.h"
#include "app/ui/SetupSel.h"
#include "arpeggiator/Arp_Module.h"
#include "arpeggiator/ArpCopy.h"
#include "arpeggiator/PatternChoosers.h"
#include "arpeggiator/ui/ArpEdit.h"
#include "controls/QvSVirPRGCont.h"
#include "device/Model_Module.h"
#include "device/NRPN_Module.h"
#include "effects/FXWindows.h"
#include "effects/ui/FXMODWin.h"
#include "effects/ui/FXMore.h"
#include "effects/ui/WinCopyFXBox.h"
#include "library/ui/ArpSelect.h"
#include "main/Win_Manage_Module.h"
#include "main/ui/BankCont.h"
#include "main/ui/CategoryControl.h"
#include "main/ui/FrameViewPrgControl.h"
#include "main/ui/ChannelCon.h"
#include "main/ui/KMAIN.h"
#include "midi/NQ4_MIDI_Module.h"
#include "model/ObjProgramClass.h"
#include "multi/New_SetupModule.h"
#include "multi/ui/MultiFX.h"
#include "multi/ui/SetupEQCOMP.h"
#include "multi/ui/SetupWin.h"
#include "multi/ui/WinCopyZone.h"
#include "organ/ui/DW6Win.h"
#include "program/ColStrClass.h"
#include "program/LayMixBinding.h"
#include "program/PatIntEdit.h"
#include "program/ProgramChoosers.h"
#include "program/ui/KeyZones.h"
#include "program/ui/LAYR.h"
#include "program/ui/LFAVORG.h"
#include "program/ui/LRARR.h"
#include "program/ui/LRMAKE.h"
#include "program/ui/LayMix.h"
#include "program/ui/PrgCOMM.h"
#include "program/ui/SlidWin.h"
#include "program/ui/WhatPlay.h"
#include "program/ui/WinCopyLayer.h"
#include "mixer/ui/MixerP.h"
#include "device/DeviceWire.h"
#include "app/AppView.h"
#include "support/StandInHooks.h"
#include "support/TopLevelWindows.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>

#include <map>
#include <string>

namespace {

using device_wire::Header;

using device_wire::controlChange;

// The mode message with its whole address: page 12, layer, segment and
// instance 0, parameter 11.
QList<QByteArray> modeMessage(int value)
{
    // Five control changes carry the address and two the value: 118 stays at 64 and 119 takes the
    // value itself, so modeMessage(2) ends in 119 with 2. A list compared with this for equality
    // must hold the address in full, so it fails if the sender leaves out address parts it has
    // already sent.
    return {controlChange(110, 12), controlChange(111, 0), controlChange(112, 0), controlChange(113, 0),
            controlChange(114, 11), controlChange(118, 64), controlChange(119, value)};
}

// Expected after the mode message in program mode alone; the other modes must not send it.
const QByteArray AskChannel = Header + QByteArray::fromHex("33f7");
// Expected as the last message of a switch in each mode tried here, also in those that send no
// mode message.
const QByteArray AskMasterVolumePan = Header + QByteArray::fromHex("04000000030000f7");

// Gives each test a started shell with the model set, an output port open and the main window on
// screen. Nothing is attached that answers, so the tests read just what the editor sends.
class ModeSwitchTest : public ShellFixture {
protected:
    ModeSwitchTest()
    {
        startUp();
        Model_Module::SetRT9();
        midi.openOutput(QStringLiteral("RT9 Virtual In"));
        KMAIN::showMe();
        // Start-up and opening the window may send messages of their own; dropping them here lets
        // a test compare the whole sent list with what its switch produced.
        midi.clearSent();
    }
    // These flags are globals that outlive the fixture, and some tests set them without opening a
    // window. Left set, they would make the next test's clean-up try to close windows that were
    // never opened.
    ~ModeSwitchTest() override
    {
        Win_Manage_Module::SetupHasChanged = false;
        NQ4_MIDI_Module::Accept_Note = 0;
        Declaration_Module::Setup_Win = 0;
        Declaration_Module::SetupSel_Win = 0;
        Declaration_Module::PrgCOMM_Win = 0;
        Declaration_Module::ArpEdit_ON = false;
        Declaration_Module::DW6Win_win = false;
        Arp_Module::ArpLib_on = false;
        New_SetupModule::MultiFX_ON = false;
    }

    // Dereferences the main window unchecked, which holds because the constructor has shown it
    // before a test body runs.
    static ChannelCon& channelSelector() { return *KMAIN::existing()->BankCnt->SETCHANNEL; }
};

// Each row is one call of Change_Mode, with the complete traffic and state it must leave. The sent
// lists are compared whole, so an extra message or another order fails too.
TEST_F(ModeSwitchTest, EachModeSendsItsMessageAndRequestsAndPointsTheEditMenuAtTheMainWindow)
{
    struct Case {
        const char* name;
        int mode;
        QList<QByteArray> sent;
        int acceptNote;
        bool selectorHidden;
    };
    // The value sent is the mode plus one: mode 0 sends 1 and mode 1 sends 2. Mode 2 and the
    // unknown mode 7 send no mode message, yet the mode is still stored, as the check on NQ4_Mode
    // shows.
    const std::vector<Case> cases = {
        {"program", 0, modeMessage(1) + QList<QByteArray>{AskChannel, AskMasterVolumePan}, 0, false},
        {"multi", 1, modeMessage(2) + QList<QByteArray>{AskMasterVolumePan}, 3, true},
        {"song", 2, {AskMasterVolumePan}, 0, false},
        {"unknown", 7, {AskMasterVolumePan}, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row starts from values the switch has to change. The selector is shown so that
        // hiding it can be seen, and 200 and 2 appear in no row's expectations, so a switch that
        // left them alone would fail.
        channelSelector().ShowMe();
        Win_Manage_Module::FRMcur = 200;
        NQ4_MIDI_Module::Accept_Note = 2;
        midi.clearSent();

        Win_Manage_Module::Change_Mode(c.mode);

        EXPECT_EQ(midi.sent(), c.sent);
        EXPECT_EQ(Win_Manage_Module::NQ4_Mode, c.mode);
        EXPECT_EQ(NQ4_MIDI_Module::Accept_Note, c.acceptNote);
        EXPECT_EQ(Win_Manage_Module::FRMcur, 1);
        // isHidden reads the selector's own hidden state, so the result does not depend on whether
        // its parents are on screen.
        EXPECT_EQ(channelSelector().isHidden(), c.selectorHidden);
        // Hidden by the switch, the selector no longer holds the program
        // panels disabled.
        BankCont& browser = *KMAIN::existing()->BankCnt;
        // One expected value serves both checks: where the selector stays up, as in the program,
        // song and unknown rows, the two frames must still be disabled; in the multi row it is
        // gone and they are enabled.
        EXPECT_EQ(browser.FrameCats->isEnabled(), c.selectorHidden);
        EXPECT_EQ(browser.FrameView_prg->isEnabled(), c.selectorHidden);
    }
}

TEST_F(ModeSwitchTest, SwitchingToTheCurrentModeDoesEverythingAgain)
{
    // Puts the editor in multi mode first, so that the second call is a switch to the mode already
    // set. The multi editor is then opened and the traffic cleared, so that what follows can come
    // from the second call alone.
    Win_Manage_Module::Change_Mode(1);
    SetupWin::showMe();
    midi.clearSent();
    Win_Manage_Module::FRMcur = 200;

    Win_Manage_Module::Change_Mode(1);

    // The window opened between the two calls is closed as well, so the clean-up is not skipped
    // when the mode stays the same.
    EXPECT_EQ(Declaration_Module::Setup_Win, 0);
    EXPECT_EQ(Win_Manage_Module::FRMcur, 1);
    EXPECT_EQ(midi.sent(), modeMessage(2) + QList<QByteArray>{AskMasterVolumePan});
    // The selector stays hidden: the switch never shows it again.
    EXPECT_TRUE(channelSelector().isHidden());
    Win_Manage_Module::Change_Mode(0);
    EXPECT_TRUE(channelSelector().isHidden());
}

TEST_F(ModeSwitchTest, SongModeLeavesTheNextParameterMessageToCarryItsWholeAddress)
{
    Win_Manage_Module::Change_Mode(0);
    // Sends the very address that is sent again below, so that it is the last one remembered.
    // Without this step the final check would not show that song mode forgets it.
    NRPN_Module::Send_NRPN_Any(0, 12, 0, 0, 0, 11, 1);
    Win_Manage_Module::Change_Mode(2);
    midi.clearSent();

    // Same address and value as before the switch. The full seven messages of modeMessage(1) must
    // come out, which needs the remembered address to have been reset in between.
    NRPN_Module::Send_NRPN_Any(0, 12, 0, 0, 0, 11, 1);

    EXPECT_EQ(midi.sent(), modeMessage(1));
}

TEST_F(ModeSwitchTest, UnsavedMultiEditsAskNothingAndKeepTheirFlag)
{
    // Set once, before the loop: the second pass relies on the first having left the flag alone.
    // The three dialog lists together cover questions, plain messages and modal windows.
    Win_Manage_Module::SetupHasChanged = true;
    for (int mode : {0, 2}) {
        Win_Manage_Module::Change_Mode(mode);
        EXPECT_TRUE(Win_Manage_Module::SetupHasChanged) << mode;
        EXPECT_TRUE(dialogs.asked.isEmpty()) << mode;
        EXPECT_TRUE(dialogs.messages.isEmpty()) << mode;
        EXPECT_TRUE(dialogs.modalWindows.isEmpty()) << mode;
    }
}

TEST_F(ModeSwitchTest, ClosesTheOpenEditorWindowsAndLeavesTheRestOpen)
{
    SetupWin::showMe();
    PrgCOMM::showMe();
    LAYR::showMe();
    ArpEdit::showMe();
    // Closing may hide a window or delete it, and a QPointer turns null on deletion. The checks
    // below therefore accept either outcome, where a plain pointer could dangle.
    QPointer<SetupWin> multiEditor = SetupWin::existing();
    QPointer<PrgCOMM> common = PrgCOMM::existing();
    QPointer<LAYR> layers = LAYR::existing();
    QPointer<ArpEdit> arpeggiator = ArpEdit::existing();
    ASSERT_EQ(Declaration_Module::Setup_Win, 1);
    ASSERT_TRUE(Declaration_Module::ArpEdit_ON);
    // On screen, but its flag says it is not open (negative counts as not).
    Declaration_Module::LAYR_Win = -1;

    Win_Manage_Module::Change_Mode(1);

    EXPECT_FALSE(multiEditor && multiEditor->isVisible());
    EXPECT_FALSE(common && common->isVisible());
    EXPECT_FALSE(arpeggiator && arpeggiator->isVisible());
    EXPECT_EQ(Declaration_Module::Setup_Win, 0);
    EXPECT_EQ(Declaration_Module::PrgCOMM_Win, 0);
    EXPECT_FALSE(Declaration_Module::ArpEdit_ON);
    // The pointer is checked first because the next line dereferences it: this window must still
    // exist, not merely be unreported as open.
    ASSERT_TRUE(layers);
    EXPECT_TRUE(layers->isVisible());
    EXPECT_TRUE(KMAIN::existing()->isVisible());
    // The switch left this window up on purpose of the test, so it is closed here by hand.
    layers->close();
}

// The two windows are treated differently although both are open and flagged: the mixer's flag
// must still be 1 after the switch, while the sliders' flag falls to 0.
TEST_F(ModeSwitchTest, ClosesTheSlidersWindowAndLeavesTheMixerOpen)
{
    SlidWin::showMe();
    MixerP::showMe();
    QPointer<SlidWin> sliders = SlidWin::existing();
    QPointer<MixerP> mixer = MixerP::existing();
    ASSERT_EQ(Declaration_Module::Slid_Win, 1);

    Win_Manage_Module::Change_Mode(1);

    EXPECT_FALSE(sliders && sliders->isVisible());
    EXPECT_EQ(Declaration_Module::Slid_Win, 0);
    ASSERT_TRUE(mixer);
    EXPECT_TRUE(mixer->isVisible());
    EXPECT_EQ(Declaration_Module::MixerP_Win, 1);
    mixer->close();
    // Carries out deletions queued by closing. They normally wait for an event loop, and none is
    // running here to get to them before the test ends.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(ModeSwitchTest, ClosesTheAlgorithmWindowAndTheAlgorithmBankByTheirNames)
{
    AlgWin::ShowShared();
    QPointer<AlgWin> wiring = AlgWin::existing();
    ASSERT_TRUE(wiring && wiring->isVisible());
    QPointer<AlgBankWindow> bank;
    // Called while AlgBank::ShowMe runs, which is the time the bank window exists. The window is
    // shown by hand, and the clean-up has to run in here because after ShowMe returns there is no
    // open bank left to close.
    dialogs.onModal = [&](QObject* shown) {
        bank = qobject_cast<AlgBankWindow*>(shown);
        ASSERT_TRUE(bank);
        bank->show();
        ASSERT_EQ(Declaration_Module::ALGBank_Win, 1);
        midi.clearSent();
        // CleanUp is called directly instead of Change_Mode, so the traffic read further down
        // comes from closing windows and has no mode message in it.
        Win_Manage_Module::CleanUp();
        EXPECT_FALSE(bank && bank->isVisible());
    };
    AlgBank::ShowMe(0);
    // The callback refers to local variables of this test, so it must not stay installed after
    // them.
    dialogs.onModal = nullptr;
    ASSERT_EQ(dialogs.modalWindows, QStringList{QStringLiteral("AlgBank")});
    EXPECT_EQ(Declaration_Module::ALGBank_Win, 0);
    EXPECT_FALSE(wiring && wiring->isVisible());
    EXPECT_EQ(Declaration_Module::ALG_Win, 0);
    // Closing the algorithm window ends the keyboard's algorithm editing:
    // page 11, parameter 8.
    EXPECT_TRUE(midi.sent().contains(controlChange(114, 8)));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(ModeSwitchTest, ClosesInTheTableOrderAndOnlyWhatItsFlagsSayIsOpen)
{
    QStringList closed;
    const void* application = AppView::Slot.owner();
    const AppView::Hooks installed = AppView::Slot.current();
    // Replaces the closing itself with a recorder: no window is closed, and the list holds the
    // names in the order they were requested.
    setStandInHook(AppView::Slot, this, &AppView::Hooks::CloseWindow,
                   [&closed](const QString& name) { closed << name; });
    // The flags are set in another order than the expected one, so the result can only follow the
    // table. A count of 2 is open just as 1 is, and SetupSel with 0 must be missing from the list.
    Declaration_Module::DW6Win_win = true;
    New_SetupModule::MultiFX_ON = true;
    Arp_Module::ArpLib_on = true;
    Declaration_Module::Setup_Win = 1;
    Declaration_Module::PrgCOMM_Win = 2;
    Declaration_Module::SetupSel_Win = 0;

    Win_Manage_Module::CleanUp();

    AppView::Slot.install(application, installed);
    EXPECT_EQ(closed, (QStringList{"SetupWin", "ArpLib", "PrgCOMM", "DW6Win", "MultiFX"}));
}

// The mode switch closes a window by its object name: a row of the
// editor-window list whose name is not the one its window sets, or whose
// flag is not its window's, leaves that window open. Every row's window is
// opened here as the editor opens it, and the switch must close it.
TEST_F(ModeSwitchTest, EveryRowClosesTheWindowThatCarriesItsName)
{
    using WhileOpen = std::function<void()>;
    using Opener = std::function<void(const WhileOpen&)>;
    // For windows whose show call returns at once: the window is already up when whileOpen runs.
    const auto shown = [](std::function<void()> show) -> Opener {
        return [show](const WhileOpen& whileOpen) {
            show();
            whileOpen();
        };
    };
    // A window that runs modally through the dialog seam is up, as the
    // desktop shows it, while its run lasts.
    const auto modal = [this](std::function<void()> run) -> Opener {
        return [this, run](const WhileOpen& whileOpen) {
            // Holding whileOpen by reference is sound because run() returns, and the callback is
            // removed, before the enclosing call ends.
            dialogs.onModal = [&whileOpen](QObject* window) {
                // whileOpen runs the clean-up, which may delete the window. After it a null
                // pointer makes both branches below do nothing; a surviving dialog is rejected and
                // another kind of window is closed.
                QPointer<QWidget> up = qobject_cast<QWidget*>(window);
                if (up)
                    up->show();
                whileOpen();
                if (auto* dialog = qobject_cast<QDialog*>(up.data()))
                    dialog->reject();
                else if (up)
                    up->close();
            };
            run();
            dialogs.onModal = nullptr;
        };
    };
    // Being static, it can be used by the captureless opener below, and it stays valid beyond the
    // test body.
    static QvSVirPRGCont arpPreset;
    // By row name; a row without an opener here fails, so a new row brings
    // the way its window opens.
    const std::map<std::string, Opener> openers = {
        {"SetupWin", shown(&SetupWin::showMe)},
        {"SetupEQCOMP", shown(&SetupEQCOMP::showMe)},
        {"SetupSel", shown([] { SetupSel::instance().ShowMe(QStringLiteral("M")); })},
        {"AlgBank", modal([] { AlgBank::ShowMe(0); })},
        {"PatIntEdit", modal([] { PatIntEdit::ShowMe(14, 701); })},
        {"PatVelEdit", modal([] { PatVelEdit::ShowMe(10); })},
        {"PatShiftEdit", modal([] { PatShiftEdit::ShowMe(9); })},
        {"ArpSelect", modal([] { ArpSelect::ShowArpSelect(33, arpPreset); })},
        {"ArpLib", shown([] { ArpLib::ShowMe(); })},
        {"FXWin", modal([] { FXWindows::ShowFXEdit(FXSelect::ProgramInsert, 0); })},
        {"FXMore", shown([] { FXMore::showMe(0); })},
        {"FXMODWin", shown(&FXMODWin::showMe)},
        {"FXSelect", modal([] { FXSelect::ShowMe(FXSelect::ProgramAux1, 0, 0, 0); })},
        {"FXSelectPstID",
         modal([] { FXWindows::Openers.run(&FXWindows::OpenerHooks::ShowPresetChooser, 35, 0); })},
        {"WinCopyFXBox", modal([] { WinCopyFXBox::instance().ShowMe(WinCopyFXBox::Paste, 35, 0, 0); })},
        {"AlgWin", shown(&AlgWin::ShowShared)},
        {"WinCopyZone", shown([] { WinCopyZone::instance().ShowMe(0); })},
        {"PrgCOMM", shown(&PrgCOMM::showMe)},
        {"KeyZones", shown([] { KeyZones::showMe(QStringLiteral("L")); })},
        {"DW6Win", shown(&DW6Win::showMe)},
        {"LAYR", shown(&LAYR::showMe)},
        {"LayMix", shown([] { LayMix::showMe(0); })},
        {"LFAVORG", shown([] { LFAVORG::showMe(QStringLiteral("LF"), ColStrClass()); })},
        {"WhatPlay", shown(&WhatPlay::showMe)},
        {"LRMAKE", shown([] { LRMAKE::instance().ShowSelf(0); })},
        {"LRARR", shown([] { LRARR::instance().ShowMe(0, LayMixBinding::Level); })},
        {"ProgProp", modal([] {
             // A local object is enough, since the modal run is over before it goes out of scope.
             ObjProgramClass library;
             library.DATA = QByteArray(300, '\0');
             library.DisplayProgramProperty(0);
         })},
        {"WinCopyLayer", shown([] { WinCopyLayer::instance().ShowMe(QStringLiteral("P"), 0, 0); })},
        {"KeyMSel", shown([] { KeyMSel::ShowMe(0, false, 0, 0, 0, 0); })},
        {"ArpEdit", shown([] { ArpEdit::showMe(); })},
        {"MultiFX", shown([] { MultiFX::showMe(); })},
        {"SlidWin", shown(&SlidWin::showMe)},
    };
    // The velocity zones window is not built: nothing sets its flag, and no
    // window of that name is there to close.
    const std::string notBuilt = "VelZones";

    for (const Win_Manage_Module::EditorWindow& row : Win_Manage_Module::EditorWindows()) {
        SCOPED_TRACE(row.name);
        if (row.name == notBuilt) {
            EXPECT_FALSE(row.isOpen());
            continue;
        }
        const auto opener = openers.find(row.name);
        // A missing opener fails its own row and the loop goes on, so one run reports all such
        // rows.
        if (opener == openers.end()) {
            ADD_FAILURE() << "no window of this name is opened here";
            continue;
        }
        // A flag already set would make the check inside the callback pass without proving that
        // this window sets it. This assertion stands in the test body, so a failure ends the whole
        // loop.
        ASSERT_FALSE(row.isOpen()) << "before its window opens";
        // Shows that the callback ran. If an opener never brought its window up, the checks inside
        // would be skipped and the row would otherwise pass unnoticed.
        bool looked = false;
        opener->second([&] {
            looked = true;
            // Inside the lambda a failed ASSERT leaves just the lambda, so the tidying after it
            // still runs for this row.
            ASSERT_TRUE(row.isOpen()) << "its flag is not the open window's";
            Win_Manage_Module::CleanUp();
            EXPECT_FALSE(row.isOpen()) << "the mode switch left it open: no window carries the row's name";
        });
        EXPECT_TRUE(looked);
        // Closes whatever the row left on screen apart from the main window, including windows an
        // opener brought up besides its own, then drops the closed ones, so that the next row
        // starts with its flag down.
        TopLevelWindows::CloseEach(
            [](const QWidget& widget) { return &widget != KMAIN::existing() && widget.isVisible(); });
        TopLevelWindows::DropClosed();
    }
}

} // namespace
