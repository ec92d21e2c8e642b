// File > Exit, answered Yes, after a session that opened and used every
// window, run by the application's own event loop with the desktop's real
// questions and windows, against the keyboard emulator: the editor ends
// whatever windows are open, each of them gets its close, the settings are
// written, and an Exit chosen in another window while the main one closes
// ends it too, asking nothing more.
#include "e2e/ui/EmulatedKeyboard.h"

#include "performance/ui/PianoKeyPoints.h"
#include "support/BarCommands.h"
#include "support/LaunchedRun.h"
#include "support/LayerMixerFavourite.h"
#include "support/UsersDataFolder.h"
#include "support/WindowCloses.h"

#include "app/MacModule.h"
#include "app/PopUpMenu.h"
#include "app/ui/App.h"
#include "app/ui/DesktopSeams.h"
#include "arpeggiator/ArpParameters.h"
#include "arpeggiator/Arp_Module.h"
#include "arpeggiator/PatternChoosers.h"
#include "arpeggiator/ui/ArpEdit.h"
#include "arpeggiator/ui/Arp_Con.h"
#include "device/ui/CommandModule.h"
#include "main/ui/KMAIN.h"
#include "midi/ui/MIDI_IO.h"
#include "mixer/ui/MixerP.h"
#include "patterns/ui/PatternChooser.h"
#include "performance/ui/CC_Knobs.h"
#include "performance/ui/GrandPiano_Class.h"
#include "performance/ui/ParameterQVS.h"
#include "performance/ui/VPiano.h"
#include "platform/Speech.h"
#include "program/PatIntEdit.h"
#include "controls/ParameterFamily.h"
#include "program/ui/LayMix.h"
#include "program/ui/PrgCOMM.h"
#include "template_kit/ui/TKit.h"
#include "template_kit/ui/TKitCon.h"
#include "tools/ui/DebugIO.h"
#include "tools/ui/Debug_SR.h"
#include "tools/ui/NRPNORAMA.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTreeWidget>
#include <QWheelEvent>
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

template <typename W>
bool shown()
{
    return W::existing() && W::existing()->isVisible() && !modal();
}

void command(const char* name) { App::Dispatch(QLatin1String(name)); }

// Runs the session's use of each window and names in `idle` every window
// whose use did nothing, so that a window the test only opened shows.
struct SessionUse {
    VirtualMidiBackend& midi;
    QStringList idle;

    // A use that puts something on the wire.
    std::function<void()> sends(const char* window, std::function<void()> use)
    {
        return [this, window, use] {
            const qsizetype before = midi.sent().size();
            use();
            if (midi.sent().size() == before)
                idle << QLatin1String(window);
        };
    }
    // A use that changes what the window shows or holds.
    std::function<void()> changes(const char* window, std::function<void()> use, std::function<bool()> took)
    {
        return [this, window, use, took] {
            use();
            if (!took())
                idle << QLatin1String(window);
        };
    }
};

// One wheel step up on a knob, as the user turns it.
void turnUp(QWidget& knob)
{
    const QPointF where(35, 40);
    QWheelEvent turn(where, knob.mapToGlobal(where), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                     Qt::NoScrollPhase, false);
    QApplication::sendEvent(&knob, &turn);
}

// The windows of a long session, each opened as its menu or button opens it
// and used once before the next opens: values sent, a note played, a knob
// turned, a favourite added, a control placed, an object asked for, a
// parameter message sent and seen in the traffic monitor. The pattern and
// intonation choosers run modally from the arpeggiator and the program page
// and are closed by their close boxes.
std::vector<Step> openAndUseEveryWindow(SessionUse& use)
{
    return {
        // The user's program 1025, which has a common page (organ mode
        // off), chosen as in the main window.
        {e2e::launchedEditorStarted,
         [] {
             CommandModule::Select_Program(0, 1025, false);
             command("PROGRAMEDITCommon");
         }},
        {shown<PrgCOMM>,
         use.changes(
             "Program Common", [] { PrgCOMM::existing()->ButC_Click(PrgCOMM::ArpButton); },
             [] { return ArpEdit::existing() != nullptr; })},
        {shown<ArpEdit>,
         [&use] {
             use.sends("Arp Settings", [] {
                 auto& velocity = ArpEdit::existing()->ArpX->ARP_PAR[ArpParameters::Velocity];
                 Arp_Module::ARP_ValueChanged(velocity, 0, ArpParameters::Velocity, 5);
             })();
             // Its "Shift Pattern" button.
             PatShiftEdit::ShowMe(9);
         }},
        {[] { return modalOf<PatternChooser>() != nullptr; }, [] { modalOf<PatternChooser>()->close(); }},
        {[] { return !modal(); }, [] { PatIntEdit::ShowMe(14, ParameterFamily::ProgramCommon); }},
        {[] { return modalOf<PatternChooser>() != nullptr; }, [] { modalOf<PatternChooser>()->close(); }},
        {[] { return !modal(); }, [] { PrgCOMM::existing()->ButC_Click(PrgCOMM::LayerMixerButton); }},
        {shown<LayMix>, use.changes("Layer Mixer", addLayerMixerFavourite, [] {
             const auto& kept = GEN_StrLayer_Module::LayMixFav.LFav;
             return kept && kept->Count() == 1;
         })},
        {[] { return !modal(); }, [] { command("SETUPEDITMixer"); }},
        {shown<MixerP>,
         [&use] {
             use.sends("Channel Mixer", [] { MixerP::existing()->Event_KeyDown(QStringLiteral("z")); })();
             command("OptionsVPiano");
         }},
        {shown<VPiano>,
         [&use] {
             use.sends("Piano", [] {
                 QTest::mouseClick(VPiano::existing()->GrandP, Qt::LeftButton, {},
                                   QPoint(PianoKeyPoints::whiteKeyX(24), PianoKeyPoints::WhiteRow));
             })();
             command("OptionsCC_Sliders");
         }},
        {shown<CC_Knobs>,
         [&use] {
             use.sends("Controller Knobs", [] { turnUp(*CC_Knobs::existing()->ParS[0]); })();
             command("DebugTemplateKit");
         }},
        {shown<TKit>,
         [&use] {
             const int placed = TKit::existing()->KitC->Panel.CntCount;
             use.changes(
                 "Template Design Kit", [] { TKit::MenuItem("EditAddControl")->trigger(); },
                 [placed] { return TKit::existing()->KitC->Panel.CntCount == placed + 1; })();
             command("DebugObjectIO");
         }},
        {shown<DebugIO>,
         [&use] {
             use.sends("Object IO", [] {
                 DebugIO& window = *DebugIO::existing();
                 window.EType->setEditText(QStringLiteral("138"));
                 window.EId->setText(QStringLiteral("1030"));
                 QTest::mouseClick(window.BevelButton1, Qt::LeftButton);
             })();
             command("DebugNRPNORama");
         }},
        {shown<NRPNORAMA>,
         [&use] {
             use.sends("NRPN-O-RAMA",
                       [] { NRPNORAMA::existing()->ScrollP[NRPNORAMA::ValueRow]->setValue(5); })();
             command("DebugDebugWindow");
         }},
        // NRPN-O-RAMA's Send, seen in the traffic monitor.
        {shown<Debug_SR>, use.changes(
                              "Debug",
                              [] { QTest::mouseClick(NRPNORAMA::existing()->BevelButton1, Qt::LeftButton); },
                              [] { return Debug_SR::existing()->ListNRPN->topLevelItemCount() > 0; })},
        {[] { return !modal(); }, [] { command("MIDIMidiSetup"); }},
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

class MenuExit : public e2e::EmulatedKeyboard, public ::testing::WithParamInterface<ExitCase> {
protected:
    MenuExit()
    {
        DesktopSeams::install();
        Speech::setVoice(&voice);
    }
    ~MenuExit() override
    {
        // Gone whole: no later test meets the desktop's watch of the
        // windows' activation.
        DesktopSeams::uninstall();
        Dialogs::setBackend(&dialogs);
        Speech::setVoice(&voice);
        PopUpMenu::setPresenter(nullptr);
        endProcess();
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
    SessionUse use{midi, {}};
    std::vector<Step> steps = openAndUseEveryWindow(use);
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
    EXPECT_EQ(use.idle.join(", ").toStdString(), "") << "windows the session did nothing in";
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
