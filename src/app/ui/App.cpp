#include "app/ui/App.h"

#include "algorithm/AlgControl.h"
#include "algorithm/ui/AlgBankWindow.h"
#include "app/AppView.h"
#include "app/Declaration_Module_Chord.h"
#include "app/ColClass.h"
#include "app/Declaration_Module.h"
#include "app/Declaration_Module_Objects.h"
#include "app/MacModule.h"
#include "app/ui/ParameterFamilies.h"
#include "app/Speech_Module.h"
#include "app/StartUpOrder.h"
#include "app/ui/CommandTarget.h"
#include "app/ui/HelpKey.h"
#include "app/ui/Intr.h"
#include "app/ui/MenuBars.h"
#include "app/ui/SetupSel.h"
#include "app/ui/WindowMenuBar.h"
#include "arpeggiator/Arp_Module.h"
#include "arpeggiator/ui/ArpLibWindow.h"
#include "controls/Global_Module.h"
#include "controls/QvSVirPRGCont.h"
#include "controls/ui/Cnt_POP.h"
#include "controls/ui/ParameterControlDrawing.h"
#include "controls/ui/Visual_Par_Module.h"
#include "device/Model_Module.h"
#include "device/ui/CommandModule.h"
#include "device/ObjectModule.h"
#include "device/ProtocolNumbers.h"
#include "files/FactoryData.h"
#include "files/NQ4_File_Module.h"
#include "library/Lib_Prg_Module.h"
#include "library/ui/ProgProp.h"
#include "main/NQ4_Program_Setup_Module.h"
#include "main/Program_Banks_Module.h"
#include "main/Win_Manage_Module.h"
#include "main/ui/EditorCleanUp.h"
#include "main/ui/KMAIN.h"
#include "main/ui/Menu_Module_Windows.h"
#include "main/ui/ProgSelect.h"
#include "master/MasterEQPresets.h"
#include "master/New_MasterModule.h"
#include "midi/MIDI_Module.h"
#include "midi/MIDI_OSX_Module.h"
#include "midi/NQ4_MIDI_Declarations_Module.h"
#include "midi/NQ4_MIDI_Module.h"
#include "midi/ui/HeldKeys.h"
#include "effects/ui/GetFXAlgWindow.h"
#include "effects/ui/FXSelectWindow.h"
#include "effects/ui/FXWin.h"
#include "effects/ui/RecFXWindow.h"
#include "midi/ui/StatWin.h"
#include "model/FX_Alg_Class.h"
#include "multi/New_SetupModule.h"
#include "patterns/ui/PatIntEditWindow.h"
#include "patterns/ui/PatShiftEditWindow.h"
#include "patterns/ui/PatVelEditWindow.h"
#include "platform/Dialogs.h"
#include "platform/FolderLock.h"
#include "program/KB_BoundsModule.h"
#include "program/LayMixFavorites.h"
#include "program/LayerBoundsModule.h"
#include "program/New_ProgramModule.h"
#include "program/New_ProgramModule_Changes.h"
#include "program/New_ProgramModule_Menus.h"
#include "program/ProgCommExtraModule.h"
#include "program/ui/ProgramChooserWindows.h"
#include "speech_front_end/QivClass.h"
#include "controls/Cnt_POPView.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QMenuBar>
#include <QPointer>
#include <QThread>
#include <QTimer>

#include <algorithm>

namespace {

QPointer<QMenuBar> g_menuBar;
bool g_closed = false;
bool g_exiting = false;
// Another editor runs on this editor's folders: this one ends without
// reading or writing any of their files.
bool g_foldersHeld = false;
App::LaunchOptions g_launchOptions;

void hideItem(const char* name)
{
    if (QAction* item = App::menuItem(QLatin1String(name)))
        item->setVisible(false);
}

// Sends every window shown its close. The toolkit's own quit stops at the
// first window that refuses (one that only hides when closed, as the mouse
// piano does), and the windows after it then stay open with the quit undone;
// here each one is closed whatever the one before it answered.
void closeEveryWindow()
{
    QList<QPointer<QWidget>> windows;
    for (QWidget* window : QApplication::topLevelWidgets())
        windows << window;
    for (const QPointer<QWidget>& window : windows) {
        // A close may close or delete other windows.
        if (window && window->isVisible() && window->windowType() != Qt::Desktop)
            window->close();
    }
}

// Ends the editor from the application's event loop. Asked before that loop
// runs (the system can ask that early), the end would be dropped: it then
// waits for the loop. The windows close first, since some keep what they
// hold only then (the layer mixer's favourites); one that refuses (a window
// that only hides, a question that stays) must not keep the editor running,
// so every event loop, nested ones included, then ends, and shut-down runs
// as the main loop returns.
void quitFromTheEventLoop()
{
    // A reset to a fresh process's state (tests) calls off an end still
    // queued.
    if (!g_exiting)
        return;
    if (QThread::currentThread()->loopLevel() == 0) {
        QTimer::singleShot(0, qApp, &quitFromTheEventLoop);
        return;
    }
    closeEveryWindow();
    QCoreApplication::exit(0);
}

// Queued: the handler that asked (a close, a signal, a reply of the keyboard)
// ends before the windows close.
void endTheEditor()
{
    if (g_exiting)
        return;
    g_exiting = true;
    QTimer::singleShot(0, qApp, &quitFromTheEventLoop);
}

// Runs one shut-down step; an error in it is swallowed so that the steps after
// it still save what they save.
template <typename Step>
void runStep(Step step)
{
    try {
        step();
    } catch (...) {
    }
}

// What a quit's writes could not write, and why, as the user is told of it.
struct UnwrittenAtQuit {
    QList<MacModule::Unwritten> settings; // in the preferences folder
    QList<MacModule::Unwritten> data;     // in the data folder
    bool libraryFailed = false;
    QString libraryWhy;
    // Data files another program changed, kept beside before the editor's
    // own took their place: told once, with the quit's words, not asked of.
    QList<NQ4_File_Module::KeptAside> kept;

    bool empty() const { return settings.isEmpty() && data.isEmpty() && !libraryFailed; }
    // Leaves out what the user already chose to quit without.
    void leaveOut(const UnwrittenAtQuit& known)
    {
        const auto told = [](const QList<MacModule::Unwritten>& files, const MacModule::Unwritten& file) {
            return std::any_of(files.begin(), files.end(), [&](const auto& f) { return f.name == file.name; });
        };
        settings.removeIf([&](const auto& file) { return told(known.settings, file); });
        data.removeIf([&](const auto& file) { return told(known.data, file); });
        libraryFailed = libraryFailed && !known.libraryFailed;
    }
};

// The failed writes of a quit the user chose to quit without: the shut-down
// that follows tries them again, and tells only what fails anew.
UnwrittenAtQuit g_quitWithout;

// Two editors on one data folder (or one settings folder) would each load
// the files, and whichever quit last would write its own over the other's
// work: the folders are locked for this run before any of their files is
// touched. An editor that finds them held says so, above every window and
// on standard error, and ends without reading, writing or clearing away
// anything there: false then. One that could not take a folder's lock (a
// full disk, a lock of another user it may not remove) runs, says so, and
// saves nothing there until it holds the lock (FolderLock::MayWrite).
bool lockFolders()
{
    const FolderLock::Outcome locks = FolderLock::Take(
        {{MacModule::app_App_Path.isEmpty() ? QString() : MacModule::app_App_Path + QLatin1String(MacModule::DataFolderName),
          QStringLiteral("the data folder")},
         {MacModule::app_pref_path, QStringLiteral("the settings folder")}});
    if (locks.others.isEmpty()) {
        // A file in the settings folder's place is told once, with the
        // settings it keeps from being saved, not again as a lock not taken.
        QList<FolderLock::Held> untold = locks.notHeld;
        if (!MacModule::SettingsFolderText().isEmpty())
            untold.removeIf([](const FolderLock::Held& lock) {
                return QDir::cleanPath(lock.folder.path) == QDir::cleanPath(MacModule::app_pref_path);
            });
        if (!untold.isEmpty())
            Dialogs::message(FolderLock::NotHeldText(untold));
        return true;
    }
    g_foldersHeld = true;
    // No main window will open for held messages to wait for.
    Dialogs::releaseMessages();
    Dialogs::alert(FolderLock::HeldText(locks.others));
    StartUpOrder::RequestQuit();
    return false;
}

// The writes of a quit, in shut-down's order: the MIDI settings, the
// settings, the layer mixer's favourites, each data file whose bank
// changed, the program library. With closePorts the MIDI back end stops as
// it writes its settings (shut-down itself); without, the ports stay open:
// the writes a menu quit tries while the editor still runs, so that the
// user can stay when one fails.
UnwrittenAtQuit writeAtQuit(bool closePorts)
{
    UnwrittenAtQuit left;
    runStep([&] {
        QString why;
        if (!(closePorts ? MIDI_OSX_Module::KillMIDI_OSX(&why) : MIDI_Module::ReadWriteMIDI(QStringLiteral("W"), &why)))
            left.settings.append({QLatin1String(MIDI_Module::MidiSettingsFileName), why});
    });
    runStep([&] {
        QString why;
        if (!MacModule::ReadWriteIni(QStringLiteral("W"), &why))
            left.settings.append({MacModule::INI_FILE, why});
    });
    runStep([&] {
        // The layer mixer's favourites: those of the open mixer, so that a
        // failed write is told while the user can still stay, and those a
        // failed write at an earlier close kept.
        QString why;
        if (!GEN_StrLayer_Module::SaveFavorites(&why))
            left.settings.append({QLatin1String(GEN_StrLayer_Module::FavoritesFileName), why});
    });
    runStep([&] {
        NQ4_File_Module::DataFilesSaved saved = NQ4_File_Module::SaveDataFiles();
        left.data = std::move(saved.failed);
        left.kept = std::move(saved.kept);
    });
    runStep([&] {
        // The library is the user's only copy of these programs: a write
        // that fails must not pass in silence.
        left.libraryFailed = Lib_Prg_Module::Save_Default_Library(&left.libraryWhy) == Lib_Prg_Module::SaveResult::Failed;
    });
    return left;
}

// One text naming every data file kept beside and every file not written
// and why.
QString unwrittenText(const UnwrittenAtQuit& left)
{
    const QString nl = MacModule::LineEnd();
    QStringList parts{NQ4_File_Module::KeptAsideText(left.kept)};
    // Settings that were not kept would only show at the next start, as
    // ports and preferences gone back to their defaults.
    parts << NQ4_File_Module::FailedWritesText(QStringLiteral("settings"),
                                               QDir::toNativeSeparators(QDir::cleanPath(MacModule::app_pref_path)),
                                               left.settings);
    parts << NQ4_File_Module::FailedWritesText(QStringLiteral("data"), QLatin1String(MacModule::DataFolderName),
                                               left.data);
    if (left.libraryFailed)
        parts << QStringLiteral("The program library could not be saved to %1: %2.")
                     .arg(QDir::toNativeSeparators(Lib_Prg_Module::DefaultLibraryPath()), left.libraryWhy);
    parts.removeAll(QString());
    return parts.join(nl + nl);
}

} // namespace

// The application's command handlers, bound by item name.
namespace AppCommands {
bool run(const QString& name);
bool has(const QString& name);
} // namespace AppCommands

namespace App {

QString LongVersion() { return QStringLiteral(RT9_LONG_VERSION); }

QMenuBar* menuBar() { return g_menuBar; }

void setMenuBar(QMenuBar* bar) { g_menuBar = bar; }

QAction* menuItem(const QString& name) { return FindMenuItem(g_menuBar, name); }

LaunchOptions LaunchOptions::FromArguments(const QStringList& arguments)
{
    LaunchOptions options;
    // The first argument names the program.
    options.speakingFrontEnd = arguments.mid(1).contains(QLatin1String(SpeakingFrontEndOption));
    return options;
}

void Launch(const LaunchOptions& options)
{
    g_launchOptions = options;
    StartUpOrder::SetQuitAction([] {
        Global_Module::Force_Quit = true;
        endTheEditor();
    });
    // Start-up's messages wait for the main window (the splash opens it on
    // its seventh tick, and a message shown before would hide behind it).
    Dialogs::holdMessages();
    static bool connected = false;
    if (!connected) {
        connected = true;
        // The end of the desktop session quits without the exit question.
        QObject::connect(qApp, &QGuiApplication::commitDataRequest, [] { Global_Module::Force_Quit = true; });
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, [] { Event_Close(); });
    }
    // The splash shows and start-up runs once the event loop does: a quit
    // asked for before then is heard by the loop, never dropped.
    Intr::instance();
    QTimer::singleShot(0, qApp, [] {
        if (StartUpOrder::QuitRequested())
            return;
        Intr::instance().show();
        Event_Open();
    });
}

void SystemQuit()
{
    Global_Module::Force_Quit = true;
    Dialogs::beginSystemQuit();
    // A start-up step under way finishes first.
    StartUpOrder::RequestQuit();
}

void Exit() { endTheEditor(); }

bool WriteBeforeExit()
{
    // Once the editor is ending, or before start-up has loaded anything (and
    // while a step of it runs), the shut-down alone decides what it writes.
    if (Global_Module::Force_Quit || g_exiting || g_closed || cancelquit || g_foldersHeld
        || !StartUpOrder::Done(StartUpOrder::Step::Open) || StartUpOrder::Running())
        return true;
    const UnwrittenAtQuit left = writeAtQuit(false);
    if (left.empty()) {
        g_quitWithout = {};
        // Nothing to stay for: what was kept beside is told as the editor
        // ends.
        if (!left.kept.isEmpty())
            Dialogs::message(unwrittenText(left));
        return true;
    }
    const QString nl = MacModule::LineEnd();
    // Yes and No, as the exit question asks: Return presses No, and the
    // editor stays.
    const int answer = Dialogs::ask(unwrittenText(left) + nl + nl + QLatin1String(QuitAnywayQuestion),
                                    Dialogs::Buttons::YesNo);
    // A quit the system asked for while the question was up closed it: that
    // quit ends the editor, sending every window its own close.
    if (Global_Module::Force_Quit || g_exiting)
        return false;
    if (answer != Dialogs::Yes)
        return false;
    g_quitWithout = left;
    return true;
}

bool Exiting() { return g_exiting; }

void Event_Open() { StartUpOrder::Run(StartUpOrder::Step::Open, &Open_Editor); }

void ShowStartWindows()
{
    KMAIN::showMe();
    if (g_launchOptions.speakingFrontEnd)
        Dispatch(QStringLiteral("NQ4forQIV"));
}

void ShowStartMessages()
{
    Dialogs::releaseMessages();
    // A message box belongs to the main window, and answering it makes the
    // main window the active one: the front end would stay hidden behind it,
    // its keys going to the main window.
    if (g_launchOptions.speakingFrontEnd && !StartUpOrder::QuitRequested() && !Dialogs::systemQuitting())
        Dispatch(QStringLiteral("NQ4forQIV"));
}

void Event_Close()
{
    // Shut-down saves what start-up set up; before start-up has run there is
    // nothing of this run to save, and the files stay as they are, as they
    // do when another editor runs on them.
    if (g_closed || g_foldersHeld || !StartUpOrder::Done(StartUpOrder::Step::Open) || StartUpOrder::Running())
        return;
    g_closed = true;
    Close_Editor();
}

int ExitStatus() { return g_foldersHeld ? 1 : 0; }

void Reset()
{
    FolderLock::Release();
    g_closed = false;
    g_exiting = false;
    g_foldersHeld = false;
    g_quitWithout = {};
    MacModule::ForgetUnreadableSettings();
    MIDI_Module::ForgetPortsRead();
    GEN_StrLayer_Module::ForgetFavorites();
    g_launchOptions = {};
    StartUpOrder::Reset();
    Dialogs::resetSystemQuit();
}

void Open_Editor()
{
    using namespace Declaration_Module;
    Global_Module::Bank_USER_Prg_end = 2048;
    Global_Module::Bank_USER_Mlt_end = 2048;
    Win_Manage_Module::Pref_Control[0] = 1;
    MIDIVolume = 100;
    Octave = 60;
    // The computer-keyboard piano: its notes end when their keys go up, and
    // its setting changes flash on the status strip.
    HeldKeys::Install();
    StatWin::Install();
    HelpKey::Install();
    // Multi-step effect box operations show their progress in front.
    RecFXWindow::Install();
    FXWin::Install();
    FXSelectWindow::Install();
    AlgBankWindow::Install();
    GetFXAlgWindow::Install();
    // The effect algorithm catalogue comes before any editor window: every
    // effects view asks it for names, categories and parameter ranges.
    FXALGModule::FX_Alg_Obj = std::make_unique<FX_Alg_Class>(FactoryData::FXAlgCatalogue());
    // Both pages' geometry comes before any window opens: the layer page's
    // panels place themselves by its slots, the organ page reads its table.
    LayerBoundsModule::MakeLayerBounds();
    KB_BoundsModule::MakeKBbounds();

    setMenuBar(MenuBarAppRT9());
    hideItem("ReceiveDataSamples");
    hideItem("MIDITSeparator3");
    hideItem("TransmitDataKeyMaps");
    hideItem("TransmitDataSamples");

    ObjectModule::Chunk_Size_IN = 2048;
    ObjectModule::Chunk_Size_OUT = 1024;
    MacModule::GetSystemFolders();
    if (!lockFolders())
        return;
    Model_Module::SetRT9();
    MacModule::INI_FILE = QLatin1String(MacModule::SettingsFileName);
    // A save killed half-way leaves its temporary file beside its file (the
    // data files' go as the data folder is read).
    // The settings folder is looked through once for all of them.
    if (!MacModule::app_pref_path.isEmpty()) {
        MacModule::RemoveLeftoverSaves(QStringList{
            MacModule::app_pref_path + MacModule::INI_FILE,
            MacModule::app_pref_path + QLatin1String(MIDI_Module::MidiSettingsFileName),
            MacModule::app_pref_path + QLatin1String(GEN_StrLayer_Module::FavoritesFileName),
            MacModule::app_pref_path + QLatin1String(MasterEQPresets::FileName), Lib_Prg_Module::DefaultLibraryPath()});
    }
    MacModule::ReadWriteIni(QStringLiteral("R"));

    NQ4_MIDI_Declarations_Module::FIFO = std::make_unique<FIFOClass>();
    ObjectModule::I_O_I = std::make_unique<IOClass>();
    QIVS_Module::QIVC = std::make_unique<QivClass>();
#ifdef Q_OS_MACOS
    MacModule::MACX = true;
#else
    MacModule::MACX = false;
#endif
    NQ4_MIDI_Module::PRMC = std::make_unique<ColClass>();
#ifdef Q_OS_WIN
    NL = QStringLiteral("\r\n");
#else
    NL = QStringLiteral("\n");
#endif
    // macOS quits from the application menu, so the File menu has no Exit.
    if (MacModule::MACX)
        hideItem("FileExit");
    Chord = ChordClass();
    if (QAction* version = menuItem(QStringLiteral("HelpVersion")))
        version->setText(QStringLiteral("Version ") + LongVersion());

    NQ4_Program_Setup_Module::InitializeNQ4Class();
    // The shared LED and value-label pictures, once the edited multi exists
    // and before any window that draws them opens.
    Visual_Par_Module::LoadAllControlSupport();
    static const char valuePopUp = 0;
    Cnt_POPView::Slot.install(&valuePopUp, {&Cnt_POP::OpenAtMouse});
    ParameterControlDrawing::Install();
    ProgProp::Install();
    ProgSelect::Install();
    CommandModule::InstallProgramEditor();
    AppView::Slot.install(qApp, {&FRM_FunctionSet, &EditorCleanUp::CloseWindowsNamed});
    Menu_Module::Windows::Install();
    Program_Banks_Module::SetLayerMap();
    Alg_Fun_Module::AlgCnt = std::make_unique<AlgControl>();
    MacModule::StartMeUp();
    hideItem("Separator1");
    hideItem("EditUndo");
    hideItem("EditRedo");

    // Every family is registered before its first control is built; each
    // table builder registers its own family again, first, so that a table
    // built alone comes out as it does here.
    ParameterFamilies::InstallAll();
    New_ProgramModule::Initialize_QVSCOM();
    New_ProgramModule::Initialize_QVSLAY();
    New_ProgramModule::Initialize_QVSDW6();
    New_ProgramModule::InstallChangeHandlers();
    New_ProgramModule::InstallMenuHandlers();
    ProgCommExtraModule::InstallHandlers();
    Arp_Module::InstallArpeggiatorChanges();
    ProgramChooserWindows::Install();
    SetupSel::Install();
    PatShiftEditWindow::Install();
    PatVelEditWindow::Install();
    PatIntEditWindow::Install();
    ArpLibWindow::Install();
    New_MasterModule::Initialize_MSTPAR();
    New_SetupModule::Initialize_QVSSTP();

    if (QAction* speech = menuItem(QStringLiteral("OptionsSpeechEnable")))
        speech->setChecked(Speech_Module::SpeechON);

    // Last, so that no MIDI message arrives before the receive engine, the
    // tables and the edited objects exist.
    MIDI_OSX_Module::Initialize_MIDI_OSX();
    // Both settings files are read now: one message names those that could
    // not be used.
    MacModule::TellUnreadableSettings();
}

void Close_Editor()
{
    UnwrittenAtQuit left = writeAtQuit(true);
    left.leaveOut(g_quitWithout);
    // The files are written: another editor may run on the folders now.
    FolderLock::Release();
    if (!left.empty() || !left.kept.isEmpty())
        NQ4_File_Module::ReportAtQuit(unwrittenText(left));
}

void Dispatch(const QString& name)
{
    if (auto* target = dynamic_cast<CommandTarget*>(QApplication::activeWindow())) {
        if (target->handleCommand(name))
            return;
    }
    AppCommands::run(name);
}

bool hasHandler(const QString& name) { return AppCommands::has(name); }
bool RunHandler(const QString& name) { return AppCommands::run(name); }

void FRM_FunctionSet(int code)
{
    using namespace Win_Manage_Module;
    FRMcur = code;
    const EditTexts texts = EditMenuTexts(code);
    FRM_Copy = texts.Copy;
    FRM_Paste = texts.Paste;
    FRM_Write = texts.Write;
    FRM_Rename = texts.Rename;
    SetEditItems(g_menuBar, texts);
    // A window carrying the bar itself keeps its own window's texts.
    WindowMenuBar::SetEditTexts(code, texts);
}

QString productPageAddress() { return QStringLiteral("https://rt9-editor.example/"); }

QString usersGuideAddress() { return QStringLiteral("https://rt9-editor.example/RT9_Editor_Guide.pdf"); }

} // namespace App
