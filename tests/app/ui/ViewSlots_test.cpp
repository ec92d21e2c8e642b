// Every view slot of the editor in one table: each is installed by start-up
// (the openers, the progress windows, the application's own hooks), or by
// its window once that window is open in a started editor and emptied again
// when the window closes. A slot nothing installs in the running editor would be a feature that silently
// does nothing, so a new slot gets its row here.
//
// The reception controls' own slots (StaticText::View, ProgressBar::View)
// are no window's: each goes with the widget that shows it.
#include "program/ProgramTables.h"
#include "support/ShellFixture.h"
#include "support/TopLevelWindows.h"

#include "algorithm/AlgWindows.h"
#include "algorithm/ui/AlgBankWindow.h"
#include "algorithm/ui/AlgWin.h"
#include "algorithm/ui/WriteAlg.h"
#include "app/AppView.h"
#include "app/SetupSelView.h"
#include "app/SongSelectView.h"
#include "app/ui/NoteCatch.h"
#include "app/ui/SongSelect.h"
#include "app/ui/VeloCatch.h"
#include "arpeggiator/ArpCopy.h"
#include "arpeggiator/ArpEditView.h"
#include "arpeggiator/PatternChoosers.h"
#include "arpeggiator/ui/ArpEdit.h"
#include "arpeggiator/ui/ArpLibWindow.h"
#include "controls/Cnt_POPView.h"
#include "controls/QvSVirPRGCont.h"
#include "device/CommandModule.h"
#include "device/M_BAR_PNView.h"
#include "device/M_TRNView.h"
#include "device/ui/SpoolProgress.h"
#include "effects/FXWindows.h"
#include "effects/GetFXAlg.h"
#include "effects/New_FXModule.h"
#include "effects/WriteFX.h"
#include "effects/ui/FXMODWin.h"
#include "effects/ui/FXMore.h"
#include "effects/ui/GetFXAlgWindow.h"
#include "files/NQ4LoadContView.h"
#include "files/NQ4_LoaderView.h"
#include "files/ui/NQ4_Loader.h"
#include "library/ArrangementChoosers.h"
#include "library/LibrarianView.h"
#include "library/ProgramLoaderView.h"
#include "library/SetupLoaderView.h"
#include "library/ProgPropView.h"
#include "library/ArpSelectView.h"
#include "library/WriteARP.h"
#include "library/WriteDialogs.h"
#include "library/WritePRG.h"
#include "library/WriteObj.h"
#include "library/WriteSTP.h"
#include "library/ui/ArpSelect.h"
#include "library/ui/Prg_LIB.h"
#include "library/ui/ProgramLoader.h"
#include "library/ui/SetupLoader.h"
#include "main/KMAINView.h"
#include "main/ProgSelectView.h"
#include "main/ui/ProgSelect.h"
#include "main/ui/KMAIN.h"
#include "master/MasterView.h"
#include "master/MasterWindows.h"
#include "master/ui/MasterEQCOMP.h"
#include "master/ui/MasterRT9.h"
#include "master/ui/Master_AFX.h"
#include "midi/MIDI_Module.h"
#include "midi/MidiFollowers.h"
#include "midi/MIDI_OSX_Module.h"
#include "midi/ui/MIDI_IO.h"
#include "model/ObjProgramClass.h"
#include "multi/NewMLTModule.h"
#include "multi/SetupPageTable.h"
#include "multi/SetupView.h"
#include "multi/ui/MultiFX.h"
#include "multi/ui/RecMLTWin.h"
#include "multi/ui/SetupEQCOMP.h"
#include "multi/ui/SetupWin.h"
#include "multi/ui/WinCopyZone.h"
#include "organ/DW6WinView.h"
#include "organ/GEN_DW6Layer_Module.h"
#include "organ/ui/DW6Win.h"
#include "organ/ui/GEN_DW6.h"
#include "patterns/PatIntEditView.h"
#include "patterns/PatShiftEditView.h"
#include "patterns/PatVelEditView.h"
#include "performance/Key_Piano_Module.h"
#include "program/LAYRPageView.h"
#include "program/LayMixBinding.h"
#include "mixer/ui/MixerP.h"
#include "performance/CCKnobsView.h"
#include "performance/ui/CC_Knobs.h"
#include "performance/CCSlidersView.h"
#include "performance/ui/CC_Sliders.h"
#include "performance/VPianoView.h"
#include "performance/ui/VPiano.h"
#include "speech_front_end/QIVSView.h"
#include "speech_front_end/QivClass.h"
#include "speech_front_end/ui/QIVS.h"
#include "program/MixerPView.h"
#include "program/New_ProgramModule.h"
#include "program/PatIntEdit.h"
#include "program/PrgCOMMView.h"
#include "program/ProgramChoosers.h"
#include "program/ProgramEditViews.h"
#include "program/ProgramInfoWindow.h"
#include "program/ProgramViews.h"
#include "program/ui/LAYR.h"
#include "program/ui/LRARR.h"
#include "program/ui/LRMAKE.h"
#include "program/ui/LayMix.h"
#include "program/ui/PrgCOMM.h"
#include "program/ui/SlidWin.h"
#include "program/ui/WhatPlay.h"
#include "tools/BufferListView.h"
#include "tools/DebARPView.h"
#include "tools/DebMstView.h"
#include "tools/ObjectInspector.h"
#include "tools/ParameterLog.h"
#include "tools/TrafficLog.h"
#include "tools/VPScan.h"
#include "tools/ui/BufferListWindows.h"
#include "tools/ui/DebARP.h"
#include "tools/ui/DebMst.h"
#include "tools/ui/DebNRPN.h"
#include "tools/ui/DebNewVP.h"
#include "tools/ui/DebugIO.h"
#include "tools/ui/Debug_SR.h"

#include <QApplication>
#include <QDialog>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>

namespace {

using WhileOpen = std::function<void()>;
using Opener = std::function<void(const WhileOpen&)>;

// The fixture turns the different ways a window comes up into one shape, an Opener, so that a
// single loop can check slots whose windows open quite differently. An Opener receives a callback
// and must call it while its window is up: after the show returns for a window that shows itself,
// from inside the run for a modal dialog. Each test calls startUp() itself, which leaves room to
// install something beforehand or to do without it. The windows and slots are shared by the whole
// process, so whatever a step opens has to be closed again, mostly through closeAll(), before the
// next step can expect an empty slot.
class ViewSlots : public ShellFixture {
protected:
    // The program windows show the parameter tables as start-up builds them.
    FreshProgramTables tables;

    // A window that shows itself: open, looked at, left open for closeAll.
    static Opener shown(std::function<void()> show)
    {
        // The function is captured by value because the opener is stored in the table and runs
        // long after this call has returned. Nothing closes the window here: the caller does that
        // once the callback has made its check.
        return [show](const WhileOpen& whileOpen) {
            show();
            whileOpen();
        };
    }
    // A dialog that runs modally through the dialog seam: looked at while
    // its run lasts, then closed as its close box closes it.
    Opener modal(std::function<void()> run)
    {
        // This opener needs the fixture's own dialog seam, hence the captured this and a member
        // that is not static like shown(). It must therefore not outlive the fixture, which holds
        // for a table local to a test body.
        return [this, run](const WhileOpen& whileOpen) {
            // The handler has to be in place before the run starts, since the seam calls it in the
            // middle of that run. It may hold the callback by reference because it is taken away
            // again before this opener returns.
            dialogs.onModal = [&whileOpen](QObject* shown) {
                whileOpen();
                // The look comes before the reject, because rejecting closes the dialog and that
                // is what empties its slot. If the object passed by the seam is no QDialog, the
                // cast gives null: the check has still been made, and nothing is closed here.
                if (auto* dialog = qobject_cast<QDialog*>(shown))
                    dialog->reject();
            };
            run();
            // Left in place, the handler would keep a reference to a callback that is gone, and
            // the next dialog to go through the seam, perhaps from a later row, would call it.
            dialogs.onModal = nullptr;
        };
    }
    // The speaking front end makes its chain chooser on its first chain
    // edit, for the armed control (here the current channel's insert chain).
    static Opener frontEndChainEdit()
    {
        // No window is opened here, so the callback simply runs after the edit. What it looks at
        // is the slot the edit leaves filled.
        return [](const WhileOpen& whileOpen) {
            // The chain edit takes no argument and works on the control held in this static, so it
            // has to be set first. It is not set back afterwards.
            New_ProgramModule::QVSACT = New_ProgramModule::CommonEntry(84);
            // A failed ASSERT leaves only this lambda, not the test. The callback is then never
            // reached, so the row fails a second time on its "looked" check and the loop goes on
            // with the next row.
            ASSERT_TRUE(QIVS_Module::QIVC);
            EXPECT_TRUE(QIVS_Module::QIVC->EDIT_FXCHAIN());
            whileOpen();
        };
    }
    // The arpeggiator preset chooser as the arpeggiator panel runs it.
    static void runArpSelect()
    {
        // Being static, the control outlives the dialog's run, and both ArpSelect rows work on the
        // same object.
        static QvSVirPRGCont preset;
        ArpSelect::ShowArpSelect(33, preset);
    }
    // A page of the multi editor, shown by its page button.
    static Opener multiPage(int page)
    {
        // The window is shown first so that existing() has something to return when the page is
        // chosen. The page number is captured by value, as the opener runs later. The zone page's
        // rows do without this helper: they expect that page from a plain SetupWin::showMe().
        return shown([page] {
            SetupWin::showMe();
            SetupWin::existing()->DisplayCon(page);
        });
    }
    // Every window but the main window closes, and those that go on closing
    // are gone.
    static void closeAll()
    {
        // The main window is told apart by its address and spared, since the slots it holds must
        // last through all rows. Hidden windows are passed over too. Any other visible top-level
        // window is closed, including MIDI_IO, which start-up builds but which is not exempt here.
        TopLevelWindows::CloseEach(
            [](const QWidget& widget) { return &widget != KMAIN::existing() && widget.isVisible(); });
        // This has to follow the closing: Qt deletes a window marked delete-on-close through a
        // deferred event, so a closed window can still exist at this point. Dropping it now keeps
        // it from lingering into the next row.
        TopLevelWindows::DropClosed();
    }
};

// Expands to the first two members of a row, the slot's name as text and a function that asks it.
// RT9_SLOT(KMAINView::Slot) gives "KMAINView::Slot", [] { return KMAINView::Slot.installed(); }.
// The question is put anew at each call, which lets one row read false, then true, then false
// again. The lambda captures nothing, so the slot must be a global or a static member.
#define RT9_SLOT(slot) #slot, [] { return slot.installed(); }

// One start-up serves the whole table and nothing is reset between rows except by closeAll(), so a
// row can be upset by what an earlier one left behind. The start-up rows stand first, before any
// window has been opened by the test, and the one slot that stays filled after its row stands
// last.
TEST_F(ViewSlots, EverySlotIsInstalledByStartUpOrByItsOpenWindowOrWaitsForItsWindow)
{
    // A core module installs what it makes the first time it is asked, and
    // holds it from then on.
    enum class By { StartUp, Window, WindowForItsLife, ItsMaker };
    // Building the table opens no window and asks no slot: it only stores functions. That is why
    // it can stand before startUp() in the body.
    const struct {
        const char* slot;
        std::function<bool()> installed;
        // Chooses which answers are expected before opening, while open and after closing. Window
        // wants false, true, false; ItsMaker wants false, true, true; WindowForItsLife wants true
        // while open and is not asked at the other two moments. StartUp is asked just once and
        // wants true.
        By by;
        // The window that installs it, or what start-up installs.
        const char* window;
        // Empty for the start-up rows, whose branch never calls it. Every other kind must supply
        // one, because calling an empty std::function throws.
        Opener open;
    } rows[] = {
        // What start-up installs: the application's hooks, the windows the
        // core opens itself, and the openers (stand-ins where the window is
        // not built yet).
        {RT9_SLOT(AppView::Slot), By::StartUp, "the application", {}},
        {RT9_SLOT(Cnt_POPView::Slot), By::StartUp, "the value pop-up's opener", {}},
        {RT9_SLOT(ProgPropView::Slot), By::StartUp, "the program properties window's opener", {}},
        {RT9_SLOT(ProgramInfoWindow::Slot), By::StartUp, "the program info window's opener", {}},
        {RT9_SLOT(M_TRNView::Slot), By::StartUp, "the transmit dialog, before start-up", {}},
        {RT9_SLOT(M_BAR_PNView::Slot), By::StartUp, "the progress panel, before start-up", {}},
        {RT9_SLOT(RecFX::Window), By::StartUp, "the FX transfer progress window", {}},
        {RT9_SLOT(RecMLTView::Slot), By::StartUp, "the zone job progress window, before start-up", {}},
        {RT9_SLOT(Key_Piano_Module::StatusStrip), By::StartUp, "the status strip", {}},
        {RT9_SLOT(FXWindows::Openers), By::StartUp, "the effects windows' openers", {}},
        {RT9_SLOT(GetFXAlg::Opener), By::StartUp, "the algorithm capture window's opener", {}},
        {RT9_SLOT(FXSelect::Chooser.Slot), By::StartUp, "the FX chain chooser's opener", {}},
        {RT9_SLOT(AlgBank::Chooser.Slot), By::StartUp, "the algorithm bank window's opener", {}},
        {RT9_SLOT(SongSelectView::Opener.Slot), By::StartUp, "the song chooser's opener", {}},
        {RT9_SLOT(SetupSelView::Opener.Slot), By::StartUp, "the multi chooser's opener", {}},
        {RT9_SLOT(CommandModule::ProgramEditor.Slot), By::StartUp, "the program editor's opener", {}},
        {RT9_SLOT(KeyMSel::Chooser.Slot), By::StartUp, "the key map chooser's opener", {}},
        {RT9_SLOT(PatIntEdit::Chooser.Slot), By::StartUp, "the intonation chooser's opener", {}},
        {RT9_SLOT(PatShiftEdit::Chooser.Slot), By::StartUp, "the shift-pattern chooser's opener", {}},
        {RT9_SLOT(PatVelEdit::Chooser.Slot), By::StartUp, "the velocity-pattern chooser's opener", {}},
        {RT9_SLOT(ArpLib::Opener.Slot), By::StartUp, "the arpeggiator copy window's opener", {}},
        {RT9_SLOT(WritePRG::Slot), By::StartUp, "the program write dialog's opener", {}},
        {RT9_SLOT(WriteSTP::Slot), By::StartUp, "the multi write dialog's opener", {}},
        {RT9_SLOT(ObjSelect::Slot), By::StartUp, "the destination chooser's opener", {}},
        {RT9_SLOT(SelectLoad::Slot), By::StartUp, "the loading-mode chooser's opener", {}},
        {RT9_SLOT(SelectLoadALL::Slot), By::StartUp, "the load-mode dialog's opener", {}},
        {RT9_SLOT(WriteObj::Opener.Slot), By::StartUp, "the object write dialog's opener", {}},
        {RT9_SLOT(WriteARP::Opener.Slot), By::StartUp, "the arpeggiator preset write dialog's opener", {}},

        // The main window and the windows start-up builds with it hold
        // theirs for the whole run.
        {RT9_SLOT(KMAINView::Slot), By::WindowForItsLife, "KMAIN", shown(&KMAIN::showMe)},
        {RT9_SLOT(PortWatch::MainStatus), By::WindowForItsLife, "KMAIN", shown(&KMAIN::showMe)},
        {RT9_SLOT(MidiFollowers::ZoneStripNotes), By::WindowForItsLife, "KMAIN's zone strip", shown(&KMAIN::showMe)},
        {RT9_SLOT(MIDI_Module::StatusLine), By::WindowForItsLife, "MIDI_IO",
         shown([] { MIDI_IO::instance().show(); })},

        {RT9_SLOT(PrgCOMMView::Slot), By::Window, "PrgCOMM", shown(&PrgCOMM::showMe)},
        {RT9_SLOT(CommonPageView::Slot), By::Window, "PrgCOMM", shown(&PrgCOMM::showMe)},
        {RT9_SLOT(MidiFollowers::ProgramCommonNotes), By::Window, "PrgCOMM", shown(&PrgCOMM::showMe)},
        {RT9_SLOT(LayerPageView::Slot), By::Window, "LAYR", shown(&LAYR::showMe)},
        {RT9_SLOT(LAYRPageView::Slot), By::Window, "LAYR", shown(&LAYR::showMe)},
        {RT9_SLOT(LAYRView::Envelopes), By::Window, "LAYR", shown(&LAYR::showMe)},
        {RT9_SLOT(OrganPageView::Slot), By::Window, "DW6Win", shown(&DW6Win::showMe)},
        {RT9_SLOT(DW6WinView::Slot), By::Window, "DW6Win", shown(&DW6Win::showMe)},
        {RT9_SLOT(MidiFollowers::DW6Win), By::Window, "DW6Win", shown(&DW6Win::showMe)},
        {RT9_SLOT(GEN_DW6View::Slot), By::Window, "GEN_DW6", modal(&GEN_DW6::ShowMe)},
        {RT9_SLOT(ProgPropView::Follow), By::Window, "ProgProp", modal([] {
             // The library is a local of this lambda, so it lives only as long as the call to
             // DisplayProgramProperty. That is enough, since modal() looks at the slot and closes
             // the dialog from within that call. Its data is filled in by hand first, so no
             // program has to be loaded for the row.
             ObjProgramClass library;
             library.DATA = QByteArray(300, '\0');
             library.DisplayProgramProperty(0);
         })},
        {RT9_SLOT(LibrarianView::Slot), By::Window, "Prg_LIB", shown([] { Prg_LIB::instance().Show_Me(); })},
        {RT9_SLOT(SetupLoaderView::Slot), By::Window, "SetupLoader", shown([] { SetupLoader::ShowMeX(1); })},
        {RT9_SLOT(NQ4_LoaderView::Slot), By::Window, "NQ4_Loader", shown([] { NQ4_Loader::instance().show(); })},
        {RT9_SLOT(NQ4LoadContView::Slot), By::Window, "NQ4_Loader's object list",
         shown([] { NQ4_Loader::instance().show(); })},
        {RT9_SLOT(ProgramLoaderView::Slot), By::Window, "ProgramLoader", shown([] { ProgramLoader::ShowMeX(0, 1); })},
        {RT9_SLOT(SlidersView::Slot), By::Window, "SlidWin", shown(&SlidWin::showMe)},
        {RT9_SLOT(LayerMixerView::Slot), By::Window, "LayMix", shown([] { LayMix::showMe(0); })},
        {RT9_SLOT(LayerArrayView::Slot), By::Window, "LRARR",
         shown([] { LRARR::instance().ShowMe(0, LayMixBinding::Level); })},
        {RT9_SLOT(GroupLevelView::Slot), By::Window, "LRMAKE", shown([] { LRMAKE::instance().ShowSelf(0); })},
        {RT9_SLOT(MidiFollowers::LayerMonitorNotes), By::Window, "WhatPlay", shown(&WhatPlay::showMe)},
        {RT9_SLOT(MidiFollowers::NoteCatch), By::Window, "NoteCatch",
         shown([] { NoteCatch::instance().ShowMe(QStringLiteral("LZone"), 0, 0, 36, 96); })},
        {RT9_SLOT(MidiFollowers::VeloCatch), By::Window, "VeloCatch",
         shown([] { VeloCatch::instance().ShowMe(QStringLiteral("LVel"), 0, 0, 1, 127); })},
        {RT9_SLOT(ArpSelectView::Slot), By::Window, "ArpSelect", modal(runArpSelect)},
        {RT9_SLOT(MidiFollowers::ArpSelectPattern), By::Window, "ArpSelect", modal(runArpSelect)},
        {RT9_SLOT(PatShiftEditView::Slot), By::Window, "PatShiftEdit", modal([] { PatShiftEdit::ShowMe(9); })},
        {RT9_SLOT(MidiFollowers::PatShiftEditPattern), By::Window, "PatShiftEdit",
         modal([] { PatShiftEdit::ShowMe(9); })},
        {RT9_SLOT(PatVelEditView::Slot), By::Window, "PatVelEdit", modal([] { PatVelEdit::ShowMe(10); })},
        {RT9_SLOT(PatIntEditView::Slot), By::Window, "PatIntEdit", modal([] { PatIntEdit::ShowMe(14, 701); })},
        {RT9_SLOT(KeyMSel::View), By::Window, "KeyMSel",
         shown([] { KeyMSel::ShowMe(0, false, 0, 0, 0, 0); })},
        {RT9_SLOT(SetupSelView::Slot), By::Window, "SetupSel", shown([] { SetupSelView::ShowMe(QStringLiteral("M")); })},
        {RT9_SLOT(ProgSelectView::Slot), By::Window, "ProgSelect",
         shown([] { ProgSelect::ShowMe(QStringLiteral("CMix"), 0, 0); })},
        {RT9_SLOT(SongSelectView::Slot), By::Window, "SongSelect",
         shown([] { SongSelect::instance().ShowMe(QStringLiteral("PRGR"), 0, 0, 0, 0); })},

        {RT9_SLOT(SetupView::Slot), By::Window, "SetupWin", shown(&SetupWin::showMe)},
        {RT9_SLOT(SetupView::ZonePanel), By::Window, "SetupWin's zone page", shown(&SetupWin::showMe)},
        {RT9_SLOT(MidiFollowers::MultiEditorNotes), By::Window, "SetupWin's zone page", shown(&SetupWin::showMe)},
        {RT9_SLOT(SetupView::SetupCommon), By::Window, "SetupWin's common page", multiPage(SetupPageTable::Common)},
        {RT9_SLOT(SetupView::Multi_Wheels), By::Window, "SetupWin's wheels page", multiPage(SetupPageTable::Wheels)},
        {RT9_SLOT(SetupView::SetupSliders), By::Window, "SetupWin's sliders page", multiPage(SetupPageTable::Sliders)},
        {RT9_SLOT(SetupView::Multi_Pressure), By::Window, "SetupWin's pressure page",
         multiPage(SetupPageTable::Pressure)},
        {RT9_SLOT(SetupView::Multi_PedalCC), By::Window, "SetupWin's pedal page", multiPage(SetupPageTable::PedalCC)},
        {RT9_SLOT(SetupView::Multi_PedalSW), By::Window, "SetupWin's switch pedal page",
         multiPage(SetupPageTable::PedalSW)},
        {RT9_SLOT(SetupView::Multi_Switches), By::Window, "SetupWin's switches page",
         multiPage(SetupPageTable::Switches)},
        {RT9_SLOT(SetupView::Multi_Keys), By::Window, "SetupWin's keys page", multiPage(SetupPageTable::Keys)},
        {RT9_SLOT(SetupView::SetupRiff), By::Window, "SetupWin's riff page", multiPage(SetupPageTable::Riff)},
        {RT9_SLOT(SetupView::Multi_AFX), By::Window, "MultiFX", shown([] { MultiFX::showMe(); })},
        {RT9_SLOT(SetupView::CMN_STPfxalloc), By::Window, "MultiFX", shown([] { MultiFX::showMe(); })},
        {RT9_SLOT(SetupView::EQComp), By::Window, "SetupEQCOMP", shown(&SetupEQCOMP::showMe)},
        {RT9_SLOT(SetupView::CMN_STPeq), By::Window, "SetupEQCOMP", shown(&SetupEQCOMP::showMe)},
        {RT9_SLOT(SetupView::CMN_STPcomp), By::Window, "SetupEQCOMP", shown(&SetupEQCOMP::showMe)},
        {RT9_SLOT(SetupView::CopyZone), By::Window, "WinCopyZone", shown([] { WinCopyZone::instance().ShowMe(0); })},
        {RT9_SLOT(SetupView::ArpEditor), By::Window, "ArpEdit", shown([] { ArpEdit::showMe(); })},
        {RT9_SLOT(ArpEditView::Slot), By::Window, "ArpEdit", shown([] { ArpEdit::showMe(); })},

        {RT9_SLOT(MasterWindows::MasterRT9), By::Window, "MasterRT9", shown(&MasterRT9::showMe)},
        {RT9_SLOT(MasterView::Master_AFXWindow), By::Window, "Master_AFX", shown(&Master_AFX::ShowMe)},
        {RT9_SLOT(MasterView::Master_AFX), By::Window, "Master_AFX", shown(&Master_AFX::ShowMe)},
        {RT9_SLOT(MasterView::CMN_MSTfxalloc), By::Window, "Master_AFX", shown(&Master_AFX::ShowMe)},
        {RT9_SLOT(MasterView::MasterEQCOMP), By::Window, "MasterEQCOMP", shown(&MasterEQCOMP::ShowMe)},
        {RT9_SLOT(MasterView::CMN_MSTeq), By::Window, "MasterEQCOMP", shown(&MasterEQCOMP::ShowMe)},
        {RT9_SLOT(MasterView::CMN_MSTcomp), By::Window, "MasterEQCOMP", shown(&MasterEQCOMP::ShowMe)},
        {RT9_SLOT(MasterView::CMN_MSTeqBar), By::Window, "MasterEQCOMP", shown(&MasterEQCOMP::ShowMe)},

        {RT9_SLOT(FXWindows::ChainWindow), By::Window, "FXWin",
         modal([] { FXWindows::ShowFXEdit(FXSelect::ProgramInsert, 0); })},
        {RT9_SLOT(FXWindows::EffectWindow), By::Window, "FXMore", shown([] { FXMore::showMe(0); })},
        {RT9_SLOT(FXMOD::Pane), By::Window, "FXMODWin", shown(&FXMODWin::showMe)},
        {RT9_SLOT(FXSelect::View), By::Window, "FXSelectWindow",
         modal([] { FXSelect::ShowMe(FXSelect::ProgramAux1, 0, 0, 0); })},
        {RT9_SLOT(WritePRGView::Slot), By::Window, "WritePRG::Window",
         modal([] { WritePRG::ShowMe(1030, WritePRG::EditedKind, "Warm Pad", 1, 0); })},
        {RT9_SLOT(WriteSTPView::Slot), By::Window, "WriteSTP::Dialog",
         modal([] { WriteSTP::ShowMe(0, WriteSTP::StoreKind, "Warm Split", 0); })},
        {RT9_SLOT(WriteFX::Slot), By::Window, "WriteFX::Dialog", modal([] {
             // The dialog is reached through the openers' slot rather than directly, so this row
             // also depends on start-up having installed FXWindows::Openers, which has a row of
             // its own above.
             FXWindows::Openers.run(&FXWindows::OpenerHooks::ShowWriteFX, 1, WriteFX::StoreKind, 0, QString());
         })},
        {RT9_SLOT(GetFXAlg::Slot), By::Window, "GetFXAlgWindow", shown(&GetFXAlgWindow::ShowShared)},
        {RT9_SLOT(AlgWindows::EditWindow), By::Window, "AlgWin", shown(&AlgWin::ShowShared)},
        {RT9_SLOT(AlgWindows::BankWindow), By::Window, "AlgBankWindow", modal([] { AlgBank::ShowMe(0); })},
        {RT9_SLOT(AlgWindows::WriteAlgDialog), By::Window, "WriteAlg", modal([] { WriteAlg::ShowMe(1, 0); })},
        {RT9_SLOT(TrafficLog::Monitor), By::Window, "Debug_SR", shown(&Debug_SR::ShowShared)},
        {RT9_SLOT(BufferListView::DebDW6), By::Window, "DebDW6", shown(&DebDW6::ShowShared)},
        {RT9_SLOT(BufferListView::DebPcomm), By::Window, "DebPcomm", shown(&DebPcomm::ShowShared)},
        {RT9_SLOT(BufferListView::DebFX), By::Window, "DebFX", shown(&DebFX::ShowShared)},
        {RT9_SLOT(BufferListView::DebEXTRA), By::Window, "DebEXTRA", shown(&DebEXTRA::ShowShared)},
        {RT9_SLOT(DebARPView::Slot), By::Window, "DebARP", shown(&DebARP::ShowShared)},
        {RT9_SLOT(DebMstView::Slot), By::Window, "DebMst", shown(&DebMst::ShowShared)},
        {RT9_SLOT(ParameterLog::Slot), By::Window, "DebNRPN", shown(&DebNRPN::ShowShared)},
        {RT9_SLOT(VPScan::Window), By::Window, "DebNewVP", shown(&DebNewVP::ShowShared)},
        {RT9_SLOT(ObjectInspector::View), By::Window, "DebugIO", shown(&DebugIO::ShowShared)},
        {RT9_SLOT(MixerPView::Slot), By::Window, "MixerP", shown(&MixerP::showMe)},
        {RT9_SLOT(CCKnobsView::Slot), By::Window, "CC_Knobs", shown(&CC_Knobs::showMe)},
        {RT9_SLOT(CCSlidersView::Slot), By::Window, "CC_Sliders", shown([] { CC_Sliders::showMe(); })},
        {RT9_SLOT(VPianoView::Slot), By::Window, "VPiano", shown([] { VPiano::showMe(); })},
        {RT9_SLOT(QIVSView::Slot), By::Window, "QIVS", shown([] { QIVS::showMe(); })},

        {RT9_SLOT(FXWindows::ChainChooser), By::ItsMaker, "the speaking front end's chain chooser",
         frontEndChainEdit()},
    };
    // As the program does before it starts up.
    SpoolProgress::install();
    // These two calls come ahead of startUp(), and the rows marked "before start-up" rest on them:
    // the transmit dialog, the progress panel and the zone job progress window. As the test makes
    // these installs itself, it also takes them back at its end.
    RecMLTWin::install();
    startUp();
    for (const auto& row : rows) {
        // All rows share the same few expectations, so a failing line alone would not tell which
        // slot is meant. The trace adds it, for example "LAYRPageView::Slot by LAYR".
        SCOPED_TRACE(std::string(row.slot) + " by " + row.window);
        switch (row.by) {
        // There is nothing to open or close for these: being filled after start-up is the whole
        // check.
        case By::StartUp:
            EXPECT_TRUE(row.installed());
            break;
        case By::Window:
        case By::WindowForItsLife:
        case By::ItsMaker: {
            // Without this check a slot filled by something else would pass as the window's work.
            // It also proves that the row before cleaned up: three rows in turn open PrgCOMM, and
            // the second can find its slot empty only if the first one's window has really gone.
            // Windows that hold their slot for life are left out, because start-up has already
            // built them and their slot is filled by now.
            if (row.by != By::WindowForItsLife)
                EXPECT_FALSE(row.installed()) << "before its window opens or it is made";
            // Whether the callback runs is up to the opener. If a modal dialog never reached the
            // seam, the expectation inside the callback would be skipped in silence and the row
            // would pass; this flag turns that into a failure.
            bool looked = false;
            // Capturing by reference is fine because the openers call the callback before they
            // return and none keeps it.
            row.open([&] {
                looked = true;
                EXPECT_TRUE(row.installed()) << "while its window is open";
            });
            EXPECT_TRUE(looked);
            // A modal dialog has already been rejected by its opener, so for those rows this
            // mainly drops what has closed. For the rows opened with KMAIN::showMe the main window
            // stays up.
            closeAll();
            // A slot still filled here would let the program go on calling into a window that has
            // closed. The slots held for life are not asked, as their owner may be closed or still
            // open at this point.
            if (row.by == By::Window)
                EXPECT_FALSE(row.installed()) << "once its window has closed";
            // The opposite expectation to a window's slot: closing every window must not take away
            // what the core module made for itself.
            if (row.by == By::ItsMaker)
                EXPECT_TRUE(row.installed()) << "held once made";
            break;
        }
        }
    }
    // Slots outlast the fixture, so installs left behind would be found by the next test in the
    // same process. The row checks use EXPECT, which does not end the test, so these lines are
    // reached even after a row has failed.
    SpoolProgress::uninstall();
    RecMLTWin::uninstall();
}

#undef RT9_SLOT

// The layer page's "Alg ID" pop-up opens the algorithm bank window itself,
// not a stand-in.
TEST_F(ViewSlots, TheAlgorithmBankOpenerOpensTheRealWindow)
{
    // Start-up puts the opener into AlgBank::Chooser, which the call to AlgBank::ShowMe below
    // depends on.
    startUp();
    // Stays null both when no dialog reaches the seam and when the dialog is of another class, so
    // the one check after the call covers both cases.
    const AlgBankWindow* bank = nullptr;
    // Unlike the handler in modal(), this one does not reject the dialog, so the test has to
    // remove the window itself further down.
    dialogs.onModal = [&](QObject* shown) {
        bank = qobject_cast<AlgBankWindow*>(shown);
        if (bank)
            EXPECT_EQ(bank->windowTitle(), QStringLiteral("Algorithm Bank (Layer 32)"));
    };
    // Layers are counted from 0 in the call and from 1 in the title, so 31 has to appear as "Layer
    // 32".
    AlgBank::ShowMe(31);
    // EXPECT rather than ASSERT, so that the two clean-up lines below run even if the wrong window
    // came up.
    EXPECT_NE(bank, nullptr);
    // The handler left the window undismissed, so it is deleted outright. If none was made,
    // existing() gives null and the delete does nothing.
    delete AlgBankWindow::existing();
    // The handler refers to the local pointer above and must be gone before the test returns.
    dialogs.onModal = nullptr;
}

// The arpeggiator panel's "Copy From" opens the copy window itself, not a
// stand-in.
TEST_F(ViewSlots, TheArpeggiatorCopyOpenerOpensTheRealWindow)
{
    startUp();
    // No handler is set on the dialog seam here, because this window shows itself and the call
    // comes back with it still open.
    ArpLib::ShowMe();
    // ASSERT, because the next line goes through this pointer and would crash on null.
    ASSERT_NE(ArpLibWindow::existing(), nullptr);
    EXPECT_TRUE(ArpLibWindow::existing()->isVisible());
    closeAll();
}

// There is no startUp() here on purpose of the check: with nothing else installing, the slots can
// have been filled only by SpoolProgress::install() and emptied only by its counterpart.
TEST_F(ViewSlots, TheProgressWindowsAreInstalledTogetherAndGoTogether)
{
    SpoolProgress::install();
    EXPECT_TRUE(M_TRNView::Slot.installed());
    EXPECT_TRUE(M_BAR_PNView::Slot.installed());
    // The panel runs the queues, the fetches and the asking before a send of
    // many alike.
    EXPECT_TRUE(M_BAR_PNView::Slot.has(&M_BAR_PNView::Hooks::RunQueue));
    // installed() says only that the slot has hooks, not which of them were given. Each function
    // is therefore asked for by its member, so a hook forgotten in the install shows up here.
    EXPECT_TRUE(M_BAR_PNView::Slot.has(&M_BAR_PNView::Hooks::RunFetch));
    EXPECT_TRUE(M_BAR_PNView::Slot.has(&M_BAR_PNView::Hooks::RunChecks));
    SpoolProgress::uninstall();
    // A single uninstall has to empty both slots. If one stayed filled, the program would still be
    // offered half of a pair that is put in and taken out together.
    EXPECT_FALSE(M_TRNView::Slot.installed());
    EXPECT_FALSE(M_BAR_PNView::Slot.installed());
}

} // namespace
