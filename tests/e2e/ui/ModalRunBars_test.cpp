// A window that runs modally carries the application's bar on Linux and
// Windows, and the bar stays in view; a command chosen from it while the run
// is under way starts nothing over the run: no second fetch or reception in
// its place, no window that would stand behind the run, nothing to the
// keyboard. The progress panel, too small for the bar, carries none. In the started editor against the keyboard emulator, whose
// answers wait while the commands are chosen (a keyboard that answers late),
// each window's run then ends as it ends without them.
#include "e2e/ui/EmulatedKeyboard.h"

#include "emulator/ReplyGate.h"
#include "emulator/StoredImages.h"
#include "emulator/ui/ModalRuns.h"
#include "support/StoreChecks.h"

#include "app/Declaration_Module.h"
#include "app/ui/MenuBars.h"
#include "device/M_BAR_PN.h"
#include "device/ReceptionControls.h"
#include "device/ui/M_REC_SM.h"
#include "device/ui/SpoolProgress.h"
#include "library/Copy_Module.h"
#include "library/ui/ProgProp.h"
#include "main/Program_Banks_Module_Edited.h"
#include "main/Win_Manage_Module.h"
#include "mixer/ui/MixerP.h"
#include "model/NQ4ProgClass.h"
#include "model/ObjProgramClass.h"
#include "organ/GEN_DW6Layer_Module.h"
#include "organ/ui/GEN_DW6.h"

#include <QDialog>
#include <QMenuBar>

#include <functional>

namespace modal_run_bars {

using namespace e2e;
namespace images = rt9emu::images;

constexpr int Channel = 0;
constexpr int Stored = 1030;    // the keyboard's user program the runs fetch
constexpr int Selected = 1032;  // the main window's program, which a copy would fetch
constexpr int PastedTo = 1031;  // empty, in the editor and in the keyboard

// Commands that would each start something over a run: a second fetch in
// the run's place (the main window's copy of its program), the receive
// dialog with its reception, and a window that would open behind the run.
const char* const Commands[] = {"EditCopy", "ReceiveProgramBank", "SETUPEDITMixer"};

images::Program program(char layerByte, int layers)
{
    images::Program p;
    p.common[35] = char(layers);
    for (int i = 0; i < layers; ++i)
        p.layers.append(QByteArray(318, char(layerByte + i)));
    return p;
}

QList<QWidget*> shownWindows()
{
    QList<QWidget*> shown;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible() && !window->inherits("QMenu"))
            shown << window;
    return shown;
}

class ModalRunBars : public EmulatedKeyboard {
protected:
    void SetUp() override
    {
        // Channel 1 edits a two-layer program, "Emu Grand"; the keyboard
        // holds user programs 1030 and 1032.
        rt9emu::KeyboardState& k = emulator.keyboard();
        k.block({ProgramDumpType, 0, Channel, ProgramCommonPart, 0}).name
            = QByteArray("Emu Grand").leftJustified(20, '\0');
        keyboardCommon(Channel)[35] = 2;
        keyboardLayer(Channel, 0) = QByteArray(318, '\x01');
        keyboardLayer(Channel, 1) = QByteArray(318, '\x02');
        k.setLayerCount(0, Channel, 2);
        emulator.putProgram(Stored, "Road Piano", program('\x03', 1));
        emulator.putProgram(Selected, "Other Piano", program('\x05', 1));
        SpoolProgress::install();
        ASSERT_NO_FATAL_FAILURE(startEditor());
        // As the bank's reception leaves the editor's store.
        for (const int n : {Stored, Selected})
            Declaration_Module::NQ4OBJ->ProgramsToWrite()[n].DATA = emulator.objects().get(ProgramType, n);
        Declaration_Module::CUR_CHANNEL = Channel;
        Declaration_Module::CUR_Prg[Channel] = Selected;
        Win_Manage_Module::NQ4_Mode = Win_Manage_Module::ProgramMode;
        App::FRM_FunctionSet(EditMenuCode::MainWindow);
        fetchProgram(Channel, 2);
    }
    void TearDown() override
    {
        dialogs.onModal = nullptr;
        endProcess();
        SpoolProgress::uninstall();
    }
};

// One modal run: how the user starts it, whether the keyboard is still
// answering while the commands are chosen (a fetch or send under way), how
// it ends, and what it left once it ended as it ends without the commands.
struct ModalRun {
    const char* window;
    bool carriesBar;
    std::function<void()> start;
    bool answering;
    std::function<void(QWidget&)> end;
    std::function<bool()> endedAsBefore;
};

TEST_F(ModalRunBars, ACommandFromAModalWindowsBarStartsNothingOverItsRun)
{
    const auto closedByTheUser = [](QWidget& window) { window.close(); };
    const auto runsToItsEnd = [](QWidget& window) { emulator_testing::runUntilClosed(&window); };
    const ModalRun runs[] = {
        {"M_BAR_PN", false,
         [] { Win_Manage_Module::Editor_ROM_Functions(Win_Manage_Module::KindProgram, Win_Manage_Module::ActionCopy,
                                                      Stored); },
         true, runsToItsEnd,
         [] { return Copy_Module::Copy_Program[0].startsWith("Road Piano"); }},
        {"M_BAR_PN", false,
         [] { M_BAR_PN::ShowRecR(M_BAR_PN::CodeRemoveLayer, RecKind::WholeProgram, Channel, 1, 0); }, true,
         runsToItsEnd,
         [] { return Program_Banks_Module::NQ4EDIT[Channel]->ProgramLayerNo == 1; }},
        {"M_BAR_PN", false,
         [] {
             Copy_Module::Copy_Program_Fun(0, Stored, true);
             Win_Manage_Module::Editor_ROM_Functions(Win_Manage_Module::KindProgram, Win_Manage_Module::ActionPaste,
                                                     PastedTo);
         },
         true, runsToItsEnd, [this] { return held(ProgramType, PastedTo).startsWith("Road Piano"); }},
        {"M_REC_SM", false,
         [] { M_REC_SM::instance().ShowMeModal(QStringLiteral("LoadToPrgLoader"), RecKind::WholeProgram, Channel, 0, 0,
                                               0, 0); },
         true, runsToItsEnd, [] { return !M_REC_SM::existing(); }},
        {"GEN_DW6", true, [] { GEN_DW6::ShowMe(); }, false, closedByTheUser,
         [] { return Declaration_Module::GEN_DW6_Win == 0; }},
        {"ProgProp", true,
         [] { ProgProp::instance().Display(Declaration_Module::NQ4OBJ->Program[Stored], Stored); }, false,
         closedByTheUser, [] { return !ProgProp::existing(); }},
    };
    for (const ModalRun& run : runs) {
        SCOPED_TRACE(QStringLiteral("%1, row %2").arg(QLatin1String(run.window)).arg(&run - runs).toStdString());
        rt9emu::ReplyGate gate(emulator);
        gate.holding = run.answering;
        QPointer<QWidget> running;
        bool choosing = false;
        QStringList startedOver;
        QList<QByteArray> sentOver;
        QStringList openedOver;
        dialogs.onModal = [&](QObject* shown) {
            if (!running && isStoreCheck(shown)) {
                // Before the paste writes into the empty number, the keyboard
                // is asked what it holds there, answering at once, run as the
                // desktop runs it.
                gate.holding = false;
                gate.release();
                emulator_testing::runUntilClosed(shown);
                gate.holding = run.answering;
                return;
            }
            if (running && !choosing) {
                // What the run's own end leads to (the fetch that settles a
                // store), run as the desktop runs it.
                emulator_testing::runUntilClosed(shown);
                return;
            }
            if (running) {
                // A window run modally over the run: as if its user had
                // closed it at once.
                startedOver << shown->objectName();
                if (auto* dialog = qobject_cast<QDialog*>(shown); dialog && dialog != running)
                    dialog->reject();
                return;
            }
            running = qobject_cast<QWidget*>(shown);
            ASSERT_NE(running, nullptr);
            EXPECT_EQ(running->objectName(), QLatin1String(run.window));
            running->show();
            settle();
            QMenuBar* bar = running->findChild<QMenuBar*>(QStringLiteral("WindowMenuBar"));
            const qsizetype heard = emulator.received.size();
            const QList<QWidget*> before = shownWindows();
            if (!run.carriesBar) {
                // Nothing to choose over the run: no bar on the panel, and
                // the windows behind a modal run take no input.
                EXPECT_EQ(running->findChild<QMenuBar*>(), nullptr);
                EXPECT_TRUE(running->isModal());
                gate.holding = false;
                gate.release();
                run.end(*running);
                running = nullptr;
                return;
            }
            ASSERT_NE(bar, nullptr) << "the window carries the bar";
            choosing = true;
            for (const char* command : Commands) {
                QAction* item = FindMenuItem(bar, QLatin1String(command));
                ASSERT_NE(item, nullptr) << command;
                EXPECT_TRUE(item->isVisible()) << command << " is shown";
                item->trigger();
                settle();
            }
            choosing = false;
            EXPECT_TRUE(FindMenuItem(bar, QStringLiteral("FileExit"))->isEnabled()) << "Exit stays";
            sentOver = emulator.received.mid(heard);
            for (QWidget* window : shownWindows())
                if (!before.contains(window))
                    openedOver << window->objectName();
            gate.holding = false;
            gate.release();
            run.end(*running);
            running = nullptr;
        };
        midi.clearSent();
        run.start();
        dialogs.onModal = nullptr;
        settle();
        EXPECT_TRUE(startedOver.isEmpty()) << startedOver.join(' ').toStdString();
        EXPECT_TRUE(openedOver.isEmpty()) << openedOver.join(' ').toStdString();
        EXPECT_EQ(MixerP::existing(), nullptr);
        EXPECT_TRUE(sentOver.isEmpty()) << "the keyboard was sent " << sentOver.size() << " messages, first "
                                        << (sentOver.isEmpty() ? std::string() : emulator_testing::hexOf(sentOver[0]));
        EXPECT_TRUE(run.endedAsBefore()) << "the run ended as it ends without the commands";
        EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join('|').toStdString();
        dialogs.messages.clear();
        for (QWidget* window : shownWindows())
            if (window != KMAIN::existing())
                window->close();
        settle();
    }
}

} // namespace modal_run_bars
