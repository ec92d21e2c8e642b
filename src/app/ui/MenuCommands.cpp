// The application's handler of every menu command, bound by item name.

#include "app/Declaration_Module.h"
#include "app/Miscellaneous.h"
#include "app/Speech_Module.h"
#include "app/ui/AboutWin.h"
#include "app/ui/App.h"
#include "app/ui/PrefWin.h"
#include "app/ui/ShortCut_Module.h"
#include "device/DumpReq_Module.h"
#include "device/ProtocolNumbers.h"
#include "device/ui/CommandModule.h"
#include "device/ui/M_REC.h"
#include "device/ui/M_TRN.h"
#include "effects/ui/GetFXAlgWindow.h"
#include "files/NQ4_File_Module.h"
#include "files/ui/NQ4_Loader.h"
#include "main/KMAIN_Module.h"
#include "main/Win_Manage_Module.h"
#include "main/ui/KMAIN.h"
#include "tools/Debug_Module.h"
#include "master/ui/MasterEQCOMP.h"
#include "master/ui/MasterRT9.h"
#include "master/ui/Master_AFX.h"
#include "performance/ui/CC_Knobs.h"
#include "platform/Browser.h"
#include "mixer/ui/MixerP.h"
#include "speech_front_end/ui/QIVS.h"
#include "template_kit/ui/TKit.h"
#include "tools/ui/BufferListWindows.h"
#include "tools/ui/DebARP.h"
#include "tools/ui/DebMst.h"
#include "tools/ui/DebNRPN.h"
#include "tools/ui/DebNewVP.h"
#include "tools/ui/DebVPT.h"
#include "tools/ui/DebugIO.h"
#include "tools/ui/Debug_SR.h"
#include "tools/ui/NRPNORAMA.h"
#include "tools/ui/TestWPX.h"

#include <QAction>
#include <QHash>

#include <functional>

namespace {

using Handler = std::function<void()>;

// Flips the flag, then copies it to the tick. Qt has already toggled the tick when the item itself
// was chosen, but not when the command came by name; setting it from the flag makes the two agree
// either way.
void toggleSpeech()
{
    Speech_Module::SpeechON = !Speech_Module::SpeechON;
    if (QAction* item = App::menuItem(QStringLiteral("OptionsSpeechEnable")))
        item->setChecked(Speech_Module::SpeechON);
    // Tested after the flip, so only switching on is announced here, and the flag is already set
    // when SpeakNow is called.
    if (Speech_Module::SpeechON)
        Speech_Module::SpeakNow(QStringLiteral("Speech d"));
}

// Works as toggleSpeech does, with DEBUGNRPN_WIN as the state: the flag decides and the tick
// follows. When no item is found, the flag still changes.
void toggleParameterLog()
{
    Debug_Module::DEBUGNRPN_WIN = !Debug_Module::DEBUGNRPN_WIN;
    if (QAction* item = App::menuItem(QStringLiteral("DebugNRPNStaturONOFF")))
        item->setChecked(Debug_Module::DEBUGNRPN_WIN);
}

void exitEditor()
{
    // Closing the main window asks the exit question and quits. Once the exit
    // is under way (the main window closed or closing) there is nothing to
    // ask: the editor ends; with no main window shown, it ends unless a file
    // it cannot write keeps the user there.
    KMAIN* main = KMAIN::existing();
    // The two ways out exclude each other: after main->close() nothing more is done here, and the
    // exit is left to the window. In the other branch a false result from WriteBeforeExit ends the
    // command with the editor still running.
    if (main && main->isVisible() && !App::Exiting())
        main->close();
    else if (App::WriteBeforeExit())
        App::Exit();
}

// Built once, on the first call, and not changed afterwards, so pointers to its entries stay valid
// and handlerOf can return them. Keys are command names; one that no menu row carries can still be
// reached through run.
const QHash<QString, Handler>& handlers()
{
    static const QHash<QString, Handler> table = [] {
        QHash<QString, Handler> t;
        // These three make handlers that differ in one argument only. letter is kept as a bare
        // pointer, so it must be a string literal, which lives as long as the program; kind is
        // copied.
        auto edit = [](const char* letter) { return [letter] { Win_Manage_Module::FRM_Function(QLatin1String(letter)); }; };
        auto receive = [](int kind) { return [kind] { M_REC::ShowMe(kind, 0, 0); }; };
        auto transmit = [](int kind) { return [kind] { M_TRN::ShowMe(kind, 0); }; };

        t["FileSaveNQ4as"] = [] { NQ4_File_Module::SaveAllDataAs(); };
        t["FileLoadNQ4"] = [] { NQ4_Loader::ShowMe(); };
        t["FilePreferences"] = [] { PrefWin::ShowShared(); };
        t["FileExit"] = exitEditor;
        t["EditCopy"] = edit("c");
        t["EditPaste"] = edit("p");
        t["EditUndo"] = edit("u");
        // Redo is "d": the letter "r" belongs to Rename, two rows below.
        t["EditRedo"] = edit("d");
        t["EditWrite"] = edit("w");
        t["EditRename"] = edit("r");
        // 1 selects PROGRAM here; ModeSETUP below passes 0 for MULTI.
        t["ModePROGRAM"] = [] { KMAIN_Module::Tarvo_SelectMode(1); };
        // The current channel, and the layer in the next entry, are read when the command runs,
        // not when the table is built, so the edit follows the selection of that moment.
        t["PROGRAMEDITCommon"] = [] { CommandModule::Edit_Program(Declaration_Module::CUR_CHANNEL, true); };
        t["PROGRAMEDITLayer"] = [] {
            CommandModule::Edit_Layer(Declaration_Module::CUR_CHANNEL, Declaration_Module::CUR_LAYER, true);
        };
        t["SETUPEDITMixer"] = [] { MixerP::showMe(); };
        t["ModeSETUP"] = [] { KMAIN_Module::Tarvo_SelectMode(0); };
        t["SETUPEDITZones"] = [] { CommandModule::Edit_Setup(true); };
        t["ModeMASTER"] = [] { MasterRT9::showMe(); };
        // The first argument chooses the window: 1 for MIDI Setup here, 2 for the mouse piano
        // under OptionsVPiano.
        t["MIDIMidiSetup"] = [] { ShortCut_Module::Editor(1, 0, 0); };
        t["ReceiveProgramBank"] = receive(RangeKind::Programs);
        t["ReceiveSetupBank"] = receive(RangeKind::Multis);
        t["ReceiveDataFXData"] = receive(RangeKind::FXChains);
        t["ReceiveDataAlgorithms"] = receive(RangeKind::Algorithms);
        t["ReceiveDataPatternsShift"] = receive(RangeKind::ShiftPatterns);
        t["ReceiveDataPatternsVelocity"] = receive(RangeKind::VelocityPatterns);
        t["ReceiveDataPatternIntonation"] = receive(RangeKind::IntonationTables);
        t["ReceiveDataArpPresets"] = receive(RangeKind::ArpPresets);
        t["ReceiveDataKeyMaps"] = receive(RangeKind::KeyMaps);
        t["ReceiveDataSamples"] = receive(RangeKind::SampleSettings);
        t["ReceiveDataSongs"] = receive(RangeKind::Songs);
        t["TransmitDataProgramBanks"] = transmit(RangeKind::Programs);
        t["TransmitDataSetups"] = transmit(RangeKind::Multis);
        t["TransmitDataFXChains"] = transmit(RangeKind::FXChains);
        t["TransmitDataAlgorithms"] = transmit(RangeKind::Algorithms);
        t["TransmitDataShiftPatterns"] = transmit(RangeKind::ShiftPatterns);
        t["TransmitDataVelocityPatterns"] = transmit(RangeKind::VelocityPatterns);
        t["TransmitDataIntonationTable"] = transmit(RangeKind::IntonationTables);
        t["TransmitDataArpPresets"] = transmit(RangeKind::ArpPresets);
        t["TransmitDataKeyMaps"] = transmit(RangeKind::KeyMaps);
        t["TransmitDataSamples"] = transmit(RangeKind::SampleSettings);
        t["EffectsEffectSettings"] = [] { Master_AFX::ShowMe(); };
        t["OptionsVPiano"] = [] { ShortCut_Module::Editor(2, 0, 0); };
        // Bound by name, so one handler serves the item under both its captions, "CC Knobs" and
        // "CC Sliders".
        t["OptionsCC_Sliders"] = [] { CC_Knobs::showMe(); };
        t["OptionsSpeechEnable"] = toggleSpeech;
        t["HelpAbout"] = [] { AboutWin::ShowShared(); };
        t["HelpHelpOnLine"] = [] { Browser::opener().open(App::productPageAddress()); };
        // Opens the same window as FilePreferences. Several names may share one action, as
        // ModeMASTER and ModeMIDISETTINGS do too.
        t["HelpVersion"] = [] { PrefWin::ShowShared(); };

        // Commands only the developer menu carries.
        t["DebugToolsVPScan"] = [] { DebNewVP::ShowShared(); };

        // Commands the musician's menus leave out; the developer menu
        // carries those of the developer windows.
        t["TransmitDataSongs"] = transmit(RangeKind::Songs);
        t["ReceiveDataFXPresets"] = receive(RangeKind::FXPresets);
        t["ReceiveDataFXAlgs"] = receive(RangeKind::FXAlgorithms);
        t["ModeSONG"] = [] { Win_Manage_Module::Change_Mode(Win_Manage_Module::SongMode); };
        t["ModeMIDISETTINGS"] = [] { MasterRT9::showMe(); };
        t["EffectsEQCompressor"] = [] { MasterEQCOMP::ShowMe(); };
        t["RequestMasterVolp"] = [] { DumpReq_Module::ASK_MASTER_VOLP(); };
        t["RequestMasterEdit"] = [] { DumpReq_Module::ASK_MASTER_EDIT(); };
        t["HelpUsersGuide"] = [] { Browser::opener().open(App::usersGuideAddress()); };
        t["NQ4forQIV"] = [] { QIVS::showMe(); };
        t["DebugTemplateKit"] = [] { TKit::showMe(); };
        t["ReceiveDataGetFXAlgParam"] = [] { GetFXAlgWindow::ShowShared(); };
        t["DebugDebugWindow"] = [] { Debug_SR::ShowShared(); };
        t["DebugNRPNORama"] = [] { NRPNORAMA::ShowShared(); };
        t["DebugNRPNStaturONOFF"] = toggleParameterLog;
        t["DebugWPXIOTest"] = [] { TestWPX::ShowShared(); };
        t["DebugObjectIO"] = [] { DebugIO::ShowShared(); };
        t["DebugNRPNMonitor"] = [] { DebNRPN::ShowShared(); };
        t["DebugToolsMasterSeqdump"] = [] { DebMst::ShowShared(); };
        t["DebugToolsDw6Segmentdump"] = [] { DebDW6::ShowShared(); };
        t["DebugToolsProgCommsegmentdump"] = [] { DebPcomm::ShowShared(); };
        t["DebugToolsDebugVPt"] = [] { DebVPT::ShowShared(); };
        t["DebugDebugFX"] = [] { DebFX::ShowShared(); };
        t["DebugDebugExtra"] = [] { DebEXTRA::ShowShared(); };
        t["DebugDebugArp"] = [] { DebARP::ShowShared(); };
        return t;
    }();
    return table;
}

} // namespace

namespace AppCommands {

namespace {

// The handler of a command name, the name compared without regard to letter
// case (a window's bar may spell it "MIDIMidiSetup"); nullptr when none.
const Handler* handlerOf(const QString& name)
{
    // An exact spelling costs one hash lookup; only when that fails does the loop below compare
    // key by key. Keys should differ in more than letter case, or the hash order would decide
    // which of them a third spelling runs.
    if (const auto it = handlers().constFind(name); it != handlers().constEnd())
        return &it.value();
    for (auto it = handlers().constBegin(); it != handlers().constEnd(); ++it)
        if (it.key().compare(name, Qt::CaseInsensitive) == 0)
            return &it.value();
    return nullptr;
}

} // namespace

// True means that a handler was found and has returned, not that the command achieved anything,
// since handlers report no result. False means that the name has no handler and nothing was done.
bool run(const QString& name)
{
    const Handler* handler = handlerOf(name);
    if (!handler)
        return false;
    (*handler)();
    return true;
}

// Shares its lookup with run, so it is true for exactly the names run accepts, whatever their
// letter case, and it runs nothing.
bool has(const QString& name) { return handlerOf(name) != nullptr; }

} // namespace AppCommands
