#include "support/RangeDialogShown.h"
#include "support/ShellFixture.h"

#include "app/Speech_Module.h"
#include "app/ui/App.h"
#include "app/ui/MenuBars.h"
#include "app/ui/PrefWin.h"
#include "main/Win_Manage_Module.h"
#include "library/ui/Prg_LIB.h"
#include "main/ui/KMAIN.h"
#include "midi/ui/MIDI_IO.h"
#include "main/KMAIN_Module.h"
#include "master/ui/MasterEQCOMP.h"
#include "master/ui/MasterRT9.h"
#include "master/ui/Master_AFX.h"
#include "tools/Debug_Module.h"

#include <QAction>
#include <QMenu>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTest>

#include <functional>

namespace {

// Start-up has already run when a test's body begins, so anything that must be arranged before
// start-up cannot be set in the body of a test of this class.
class MenuCommands : public ShellFixture {
protected:
    void SetUp() override { startUp(); }
};

TEST_F(MenuCommands, EveryItemOfTheBarHasAHandlerButFullScreen)
{
    for (const QString& name : MenuItemNames(App::menuBar())) {
        QAction* item = App::menuItem(name);
        // Separators and items that open a submenu send no command of their own.
        if (item->isSeparator() || item->menu())
            continue;
        // Compared both ways: a missing handler fails, and so would an application handler for
        // ViewFullScreen, which the main window serves itself.
        EXPECT_EQ(App::hasHandler(name), name != "ViewFullScreen") << name.toStdString();
    }
    // The names up to NQ4forQIV are not in the RT9 bar, so the loop above does not cover them
    // there. The Debug names and ReceiveDataGetFXAlgParam are asked for by name as well.
    for (const char* name :
         {"TransmitDataSongs", "ReceiveDataFXPresets", "ReceiveDataFXAlgs", "ModeSONG", "ModeMIDISETTINGS",
          "EffectsEQCompressor", "RequestMasterVolp", "RequestMasterEdit", "HelpUsersGuide", "NQ4forQIV",
          "DebugTemplateKit", "ReceiveDataGetFXAlgParam", "DebugDebugWindow", "DebugNRPNORama", "DebugWPXIOTest",
          "DebugObjectIO", "DebugNRPNMonitor", "DebugToolsMasterSeqdump", "DebugToolsDw6Segmentdump",
          "DebugToolsProgCommsegmentdump", "DebugToolsDebugVPt", "DebugDebugFX", "DebugDebugExtra", "DebugDebugArp"})
        EXPECT_TRUE(App::hasHandler(name)) << name;
}

TEST_F(MenuCommands, ReceiveAndTransmitItemsOpenTheRangeDialogForTheirKind)
{
    // The status text is compared exactly, punctuation included. Limits belong to the command and
    // not just to the kind of data: FX chains go up to 8191 when received but to 8100 when
    // transmitted.
    const struct {
        const char* command;
        const char* status;
        int first, last;
    } rows[] = {
        {"ReceiveProgramBank", "Receive Programs:", 1025, 2048},
        {"ReceiveSetupBank", "Receive Multi:", 1025, 2048},
        {"ReceiveDataFXData", "Receive FX Chains:", 1, 8191},
        {"ReceiveDataAlgorithms", "Receive Algs:", 1, 2560},
        {"ReceiveDataSongs", "Receive Songs:", 1, 2560},
        {"ReceiveDataSamples", "Receive Samples:", 1, 2560},
        {"ReceiveDataFXPresets", "Receive FX Presets:", 1, 2560},
        {"ReceiveDataArpPresets", "Receive Arp Presets:", 1, 2560},
        {"TransmitDataProgramBanks", "Transmit Programs:", 1025, 2048},
        {"TransmitDataSetups", "Transmit Multi", 1025, 2048},
        {"TransmitDataFXChains", "Transmit FX Chains:", 1, 8100},
        {"TransmitDataShiftPatterns", "Transmit Shift Pattern Data:", 1, 2560},
        {"TransmitDataKeyMaps", "Transmit Keymap Data:", 1, 5120},
        {"TransmitDataSongs", "Transmit Songs:", 1, 2560},
    };
    for (const auto& row : rows) {
        // The helper runs the command and hands back the text and limits of the range dialog it
        // brought up.
        const RangeDialogShown shown = rangeDialogShownBy(dialogs, [&] { App::Dispatch(row.command); });
        EXPECT_EQ(shown.status, row.status) << row.command;
        EXPECT_EQ(shown.first, row.first) << row.command;
        EXPECT_EQ(shown.last, row.last) << row.command;
    }
}

// The switch has to start off. Two dispatches turn it on and off again, and the flag and the
// item's check mark must agree after each.
TEST_F(MenuCommands, SpeechSwitchSpeaksOnlyWhenTurnedOn)
{
    App::Dispatch("OptionsSpeechEnable");
    EXPECT_TRUE(Speech_Module::SpeechON);
    EXPECT_TRUE(App::menuItem("OptionsSpeechEnable")->isChecked());
    App::Dispatch("OptionsSpeechEnable");
    EXPECT_FALSE(Speech_Module::SpeechON);
    EXPECT_FALSE(App::menuItem("OptionsSpeechEnable")->isChecked());
    // Read after both dispatches, so the single entry also shows that turning speech off said
    // nothing.
    EXPECT_EQ(voice.said, QStringList({"Speech d"}));
}

TEST_F(MenuCommands, TheParameterLogSwitchFlipsAndOpensNothing)
{
    // Top-level widgets include hidden ones, so a window that was created but not shown would
    // change the count too.
    const int windows = QApplication::topLevelWidgets().size();
    QAction* item = App::menuItem("DebugNRPNStaturONOFF");
    item->trigger();
    EXPECT_TRUE(Debug_Module::DEBUGNRPN_WIN);
    EXPECT_TRUE(item->isChecked());
    item->trigger();
    EXPECT_FALSE(Debug_Module::DEBUGNRPN_WIN);
    EXPECT_FALSE(item->isChecked());
    EXPECT_EQ(QApplication::topLevelWidgets().size(), windows);
}

// Each item of the developer menu opens the window its command names.
TEST_F(MenuCommands, TheDeveloperMenuOpensItsWindows)
{
    // Needs both the object name and visibility, because a window may exist hidden without having
    // been opened.
    const auto shownWindow = [](const QString& name) {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == name && w->isVisible())
                return true;
        return false;
    };
    const struct {
        const char* item;
        const char* window;
    } rows[] = {
        {"DebugObjectIO", "DebugIO"},
        {"DebugNRPNMonitor", "DebNRPN"},
        {"DebugWPXIOTest", "TestWPX"},
        {"DebugToolsDw6Segmentdump", "DebDW6"},
        {"DebugToolsProgCommsegmentdump", "DebPcomm"},
        {"DebugDebugFX", "DebFX"},
        {"DebugDebugExtra", "DebEXTRA"},
        {"DebugDebugArp", "DebARP"},
        {"DebugToolsMasterSeqdump", "DebMst"},
        {"DebugToolsDebugVPt", "DebVPT"},
        {"DebugToolsVPScan", "DebNewVP"},
        {"DebugTemplateKit", "TKit"},
        {"DebugDebugWindow", "Debug_SR"},
        {"DebugNRPNORama", "NRPNORAMA"},
        {"ReceiveDataGetFXAlgParam", "GetFXAlg"},
    };
    for (const auto& row : rows) {
        QAction* item = App::menuItem(QLatin1String(row.item));
        ASSERT_NE(item, nullptr) << row.item;
        // The parent is checked because a name does not tell the menu: ReceiveDataGetFXAlgParam
        // sits in the developer menu, not under Receive.
        EXPECT_EQ(item->parent()->objectName(), "DebugMenu") << row.item;
        // Triggers the action itself, so the link from item to command is tested along with the
        // handler. Windows from earlier rows stay open, which does no harm as each row looks for
        // its own name.
        item->trigger();
        EXPECT_TRUE(shownWindow(QLatin1String(row.window))) << row.item;
    }
}

// Comparing the pointers before and after the second command shows that the window was reused and
// not replaced by a new one.
TEST_F(MenuCommands, TwoWaysInOpenTheSameWindow)
{
    App::Dispatch("FilePreferences");
    PrefWin* preferences = PrefWin::existing();
    ASSERT_NE(preferences, nullptr);
    App::Dispatch("HelpVersion");
    EXPECT_EQ(PrefWin::existing(), preferences);

    App::Dispatch("ModeMASTER");
    MasterRT9* master = MasterRT9::existing();
    ASSERT_NE(master, nullptr);
    App::Dispatch("ModeMIDISETTINGS");
    EXPECT_EQ(MasterRT9::existing(), master);

    // The Effects menu and the browser's master modes open the master
    // effects and EQ windows themselves.
    App::Dispatch("EffectsEffectSettings");
    Master_AFX* effects = Master_AFX::existing();
    ASSERT_NE(effects, nullptr);
    EXPECT_TRUE(effects->isVisible());
    App::Dispatch("EffectsEQCompressor");
    MasterEQCOMP* eq = MasterEQCOMP::existing();
    ASSERT_NE(eq, nullptr);
    EXPECT_TRUE(eq->isVisible());
    // Both calls come after the windows exist, so the unchanged pointers show that selecting these
    // modes makes no second copy.
    KMAIN_Module::Tarvo_SelectMode(5);
    KMAIN_Module::Tarvo_SelectMode(6);
    EXPECT_EQ(Master_AFX::existing(), effects);
    EXPECT_EQ(MasterEQCOMP::existing(), eq);
}

TEST_F(MenuCommands, SaveAllDataAlwaysAsksProposingUntitled)
{
    const QString path = folders.prefDir() + "all.vrt9";
    dialogs.chosenPath = path;
    App::Dispatch("FileSaveNQ4as");
    EXPECT_EQ(dialogs.proposedNames, QStringList({"Untitled"}));
    EXPECT_TRUE(QFile::exists(path));
}

// A save says it was written and where, as every other save does; a write that
// failed says why; a cancelled dialog says nothing.
TEST_F(MenuCommands, SaveAllDataTellsASaveAndAFailedWriteButNotACancel)
{
    // Nothing in this test creates the folders "no/such", so the write has no place to go and must
    // fail.
    const QString missing = folders.prefDir() + "no/such/all.vrt9";
    const struct {
        const char* name;
        QString chosen;
        QStringList told;
    } cases[] = {
        {"cancelled", QString(), {}},
        {"written", folders.prefDir() + "all.vrt9",
         {"RT9 All Data saved!\n" + QDir::toNativeSeparators(folders.prefDir() + "all.vrt9")}},
        {"a folder that is not there", missing,
         {"The data could not be written to \"" + QDir::toNativeSeparators(missing)
          + "\": its folder does not exist. A file that was there is kept as it was."}},
    };
    for (const auto& c : cases) {
        // Messages pile up over the test; without clearing them a case would also see those of the
        // case before.
        dialogs.messages.clear();
        dialogs.chosenPath = c.chosen;
        App::Dispatch("FileSaveNQ4as");
        EXPECT_EQ(dialogs.messages, c.told) << c.name;
    }
}

TEST_F(MenuCommands, HelpOpensTheProductPage)
{
    // Has to exist before the commands run, so that the pages are recorded in the order they are
    // opened.
    RecordingBrowser browser;
    App::Dispatch("HelpHelpOnLine");
    App::Dispatch("HelpUsersGuide");
    EXPECT_EQ(browser.opened, QStringList({"https://rt9-editor.example/",
                                           "https://rt9-editor.example/RT9_Editor_Guide.pdf"}));
}

// F1 gives Help On-Line in a window whose bar carries the item (as its
// shortcut), in one with a bar of its own, and in one that carries no bar.
TEST_F(MenuCommands, F1OpensTheHelpInEveryWindow)
{
    RecordingBrowser browser;
    const struct {
        const char* name;
        std::function<QWidget*()> open;
    } windows[] = {
        {"main window", [] { KMAIN::showMe(); return static_cast<QWidget*>(KMAIN::existing()); }},
        {"librarian", [] { Prg_LIB::instance().Show_Me(); return static_cast<QWidget*>(&Prg_LIB::instance()); }},
        {"MIDI Setup", [] { MIDI_IO::instance().show(); return static_cast<QWidget*>(&MIDI_IO::instance()); }},
    };
    for (const auto& w : windows) {
        SCOPED_TRACE(w.name);
        // With an empty list per window, the comparison below demands exactly one opening: F1
        // answered twice, by a shortcut and by a key handler, would fail as well.
        browser.opened.clear();
        QWidget* window = w.open();
        window->activateWindow();
        // Activation may arrive later through the event loop, and Qt matches shortcuts against the
        // active window, so the key must wait for it.
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        // A window just activated may have no focused widget; the key then goes to the window
        // itself.
        QWidget* focused = QApplication::focusWidget() ? QApplication::focusWidget() : window;
        QTest::keyClick(focused, Qt::Key_F1);
        EXPECT_EQ(browser.opened, QStringList{"https://rt9-editor.example/"});
    }
}

// ModePROGRAM comes last, so its 0 has to replace the 2 left by ModeSONG and cannot be merely the
// value start-up set.
TEST_F(MenuCommands, ModeCommandsSwitchTheEditorsMode)
{
    App::Dispatch("ModeSETUP");
    EXPECT_EQ(Win_Manage_Module::NQ4_Mode, 1);
    App::Dispatch("ModeSONG");
    EXPECT_EQ(Win_Manage_Module::NQ4_Mode, 2);
    App::Dispatch("ModePROGRAM");
    EXPECT_EQ(Win_Manage_Module::NQ4_Mode, 0);
}

TEST_F(MenuCommands, TheFrontmostWindowServesItsOwnCommandsFirst)
{
    KMAIN::showMe();
    KMAIN* main = KMAIN::existing();
    // Dispatch looks at the active window first, so the main window must be active before a
    // command that only it serves.
    QApplication::setActiveWindow(main);
    ASSERT_EQ(QApplication::activeWindow(), main);
    App::Dispatch("ViewFullScreen");
    EXPECT_TRUE(main->windowState() & Qt::WindowFullScreen);
    // The same command toggles: the first dispatch sets the full-screen bit, the second clears it.
    App::Dispatch("ViewFullScreen");
    EXPECT_FALSE(main->windowState() & Qt::WindowFullScreen);
    // A command the main window does not serve reaches the application.
    App::Dispatch("ModeSETUP");
    EXPECT_EQ(Win_Manage_Module::NQ4_Mode, 1);
}

// An unknown name must be ignored quietly, without a modal window to tell the user.
TEST_F(MenuCommands, UnknownCommandsDoNothing)
{
    EXPECT_FALSE(App::hasHandler("NoSuchCommand"));
    App::Dispatch("NoSuchCommand");
    EXPECT_TRUE(dialogs.modalWindows.isEmpty());
}

} // namespace
