// File > Exit, answered Yes, after a session that opened and used every
// window, run by the application's own event loop with the desktop's real
// questions and windows: the editor ends whatever windows are open, each of
// them gets its close, the settings are written, and an Exit chosen in
// another window while the main one closes ends it too, asking nothing more.
#include "support/BarCommands.h"
#include "support/LaunchedRun.h"
#include "support/LayerMixerFavourite.h"
#include "support/ShellFixture.h"
#include "support/UsersDataFolder.h"
#include "support/WindowCloses.h"

#include "app/MacModule.h"
#include "app/PopUpMenu.h"
#include "app/ui/App.h"
#include "app/ui/DesktopSeams.h"
#include "app/StartUpOrder.h"
#include "arpeggiator/PatternChoosers.h"
#include "arpeggiator/ui/ArpEdit.h"
#include "device/ui/CommandModule.h"
#include "main/ui/KMAIN.h"
#include "midi/ui/MIDI_IO.h"
#include "mixer/ui/MixerP.h"
#include "patterns/ui/PatternChooser.h"
#include "performance/ui/CC_Knobs.h"
#include "performance/ui/VPiano.h"
#include "platform/Speech.h"
#include "program/PatIntEdit.h"
#include "controls/ParameterFamily.h"
#include "program/ui/LayMix.h"
#include "program/ui/PrgCOMM.h"
#include "template_kit/ui/TKit.h"
#include "tools/ui/DebugIO.h"
#include "tools/ui/Debug_SR.h"
#include "tools/ui/NRPNORAMA.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileInfo>
#include <QMenuBar>
#include <QMessageBox>
#include <QTimer>

#include <functional>
#include <vector>

namespace {

using Step = LaunchedStep;

QWidget* modal() { return QApplication::activeModalWidget(); }

template <typename W>
W* modalOf()
{
    QWidget* window = modal();
    return window && window->isVisible() ? qobject_cast<W*>(window) : nullptr;
}

QMessageBox* exitQuestion()
{
    auto* box = modalOf<QMessageBox>();
    return box && box->text() == QLatin1String(KMAIN::ExitQuestion) ? box : nullptr;
}

bool mainShown() { return StartUpOrder::Done(StartUpOrder::Step::ShowMain) && KMAIN::existing() && !modal(); }

template <typename W>
bool shown()
{
    return W::existing() && W::existing()->isVisible() && !modal();
}

void command(const char* name) { App::Dispatch(QLatin1String(name)); }

// The windows of a long session, each opened as its menu or button opens it
// and used once; the pattern and intonation choosers run modally from the
// arpeggiator and the program page and are closed by their close boxes.
std::vector<Step> openAndUseEveryWindow()
{
    return {
        // The user's program 1025, which has a common page (organ mode
        // off), chosen as in the main window.
        {mainShown,
         [] {
             CommandModule::Select_Program(0, 1025, false);
             command("PROGRAMEDITCommon");
         }},
        {shown<PrgCOMM>, [] { ArpEdit::showMe(ParameterFamily::ProgramCommon); }},
        // The arpeggiator's "Shift Pattern" button.
        {shown<ArpEdit>, [] { PatShiftEdit::ShowMe(9); }},
        {[] { return modalOf<PatternChooser>() != nullptr; }, [] { modalOf<PatternChooser>()->close(); }},
        {[] { return !modal(); },
         [] { PatIntEdit::ShowMe(14, ParameterFamily::ProgramCommon); }},
        {[] { return modalOf<PatternChooser>() != nullptr; }, [] { modalOf<PatternChooser>()->close(); }},
        {[] { return !modal(); }, [] { LayMix::showMe(0); }},
        {shown<LayMix>, addLayerMixerFavourite},
        {[] { return !modal(); }, [] { command("SETUPEDITMixer"); }},
        {shown<MixerP>, [] { command("OptionsVPiano"); }},
        {shown<VPiano>, [] { command("OptionsCC_Sliders"); }},
        {shown<CC_Knobs>, [] { command("DebugTemplateKit"); }},
        {shown<TKit>, [] { command("DebugObjectIO"); }},
        {shown<DebugIO>, [] { command("DebugNRPNORama"); }},
        {shown<NRPNORAMA>, [] { command("DebugDebugWindow"); }},
        {shown<Debug_SR>, [] { command("MIDIMidiSetup"); }},
        {shown<MIDI_IO>, [] {}},
    };
}

// Closes by its close box every window of the session but Program Common
// and NRPN-O-RAMA, as the user had.
void closeAllButTwo()
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && window != KMAIN::existing() && window != PrgCOMM::existing()
            && window != NRPNORAMA::existing() && window->windowType() != Qt::Popup)
            window->close();
    }
}

void answerYes()
{
    if (QMessageBox* box = exitQuestion())
        box->button(QMessageBox::Yes)->click();
}

// Program Common's own bar, as the user chooses its File > Exit; false when
// the page or its item was not there.
bool exitFromProgramCommon()
{
    PrgCOMM* page = PrgCOMM::existing();
    auto* bar = page ? page->findChild<QMenuBar*>() : nullptr;
    return bar && chooseItem(*bar, QStringLiteral("FileExit"));
}

struct ExitCase {
    const char* name;
    bool closeAllButTwo;
    // Program Common's File > Exit right behind the main window's Yes.
    bool exitAgainFromAnotherWindow;
};

std::ostream& operator<<(std::ostream& out, const ExitCase& c) { return out << c.name; }

class MenuExit : public ShellFixture, public ::testing::WithParamInterface<ExitCase> {
protected:
    MenuExit()
    {
        DesktopSeams::install();
        Speech::setVoice(&voice);
    }
    ~MenuExit() override
    {
        Dialogs::setBackend(&dialogs);
        Speech::setVoice(&voice);
        PopUpMenu::setPresenter(nullptr);
    }
};

TEST_P(MenuExit, EndsTheEditorAndClosesEveryWindow)
{
    const ExitCase& c = GetParam();
    const QString settings = folders.prefDir() + MacModule::SettingsFileName;
    writeUsersDataFolder(folders.appDir() + "RT9 Data/", false);
    ASSERT_FALSE(QFileInfo::exists(settings));
    ASSERT_EQ(layerMixerFavouritesWritten(folders.prefDir()), 0);

    WindowCloses closes;
    int questions = 0;
    bool exitedAgain = false;
    std::vector<Step> steps = openAndUseEveryWindow();
    if (c.closeAllButTwo)
        steps.push_back({[] { return !modal(); }, closeAllButTwo});
    steps.push_back({[] { return !modal(); },
                     [&closes] {
                         closes.noteOpenWindows();
                         // The main window's File > Exit, as its bar carries it.
                         if (auto* bar = KMAIN::existing()->findChild<QMenuBar*>())
                             chooseItem(*bar, QStringLiteral("FileExit"));
                     }});
    steps.push_back({[] { return exitQuestion() != nullptr; },
                     [&c, &exitedAgain] {
                         answerYes();
                         if (c.exitAgainFromAnotherWindow)
                             QTimer::singleShot(0, qApp, [&exitedAgain] { exitedAgain = exitFromProgramCommon(); });
                     }});
    // A second exit question would wait for an answer: it is counted and
    // answered, so that the run still ends.
    bool asking = false;
    std::size_t played = 0;
    const bool ended = runLaunchedEditor(steps, played, [&] {
        const bool asked = exitQuestion() != nullptr;
        if (asked && !asking && ++questions > 1)
            QTimer::singleShot(0, qApp, answerYes);
        asking = asked;
    });

    EXPECT_EQ(played, steps.size()) << "a step never came";
    EXPECT_TRUE(ended) << "the editor ran on after the exit";
    EXPECT_EQ(questions, 1) << "the exit was asked again";
    EXPECT_EQ(exitedAgain, c.exitAgainFromAnotherWindow) << "Program Common's File > Exit was not chosen";
    EXPECT_EQ(closes.unclosed(), "") << "of " << closes.noted();
    EXPECT_TRUE(QFileInfo::exists(settings)) << "the settings were not written";
    EXPECT_EQ(layerMixerFavouritesWritten(folders.prefDir()), 1) << "the layer mixer's favourite was lost";
}

INSTANTIATE_TEST_SUITE_P(, MenuExit,
                         ::testing::Values(ExitCase{"EveryWindowOpen", false, false},
                                           ExitCase{"AllClosedButProgramCommonAndNRPNORama", true, false},
                                           ExitCase{"AnotherWindowsExitWhileTheMainOneCloses", false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
