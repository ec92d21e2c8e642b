// A quit the system asks for (the termination signal) while the question
// whether a channel keeps its unwritten edits stands, run by the
// application's own event loop with the desktop's real questions against the
// keyboard emulator: the editor ends without anyone answering, and no store
// goes to the keyboard, on each road that asks it.
#include "e2e/ui/StoredNumberRoad.h"

#include "support/LaunchedRun.h"

#include "app/ui/App.h"
#include "app/ui/DesktopSeams.h"
#include "platform/Speech.h"
#include "device/DumpOpcodes.h"
#include "device/ProtocolNumbers.h"
#include "library/Copy_Module.h"
#include "main/Win_Manage_Module.h"
#include "program/ProgramInfoWindow.h"
#include "program/ui/VinfoP.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>

#include <functional>
#include <vector>

namespace quit_during_keep_question {

using namespace e2e;
using Step = LaunchedStep;

QMessageBox* boxUp()
{
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    return box && box->isVisible() ? box : nullptr;
}

bool boxAsks(const QString& text) { return boxUp() && boxUp()->text() == text; }

const QString KeepQuestion = QStringLiteral(
    "Channel 2 plays 1039 with edits that were never written. Keep the edits? (No gives it the new 1039, and the "
    "edits are lost.)");

class QuitDuringKeepQuestion : public StoredNumberRoad {
protected:
    QuitDuringKeepQuestion() { DesktopSeams::install(); }
    ~QuitDuringKeepQuestion() override
    {
        // Gone whole: no later test meets the desktop's watch of the
        // windows' activation.
        DesktopSeams::uninstall();
        Dialogs::setBackend(&dialogs);
        Speech::setVoice(&voice);
    }
};

// Channel 2 plays 1039 with Out Gain turned and not written; channel 1
// writes over 1039: Paste/Write of 1026 (its question answered Yes), or the
// program write dialog's Write into 1039, or the program info window's Write
// of 1039. The quit comes while the user is
// asked whether channel 2 keeps its edits.
TEST_F(QuitDuringKeepQuestion, NoStoreGoesToTheKeyboard)
{
    const struct {
        const char* road;
        std::vector<Step> toTheQuestion;
    } roads[] = {
        {"Paste/Write",
         {{[] { return true; },
           [] {
               Copy_Module::Copy_Program_Fun(0, 1026, true);
               Win_Manage_Module::Editor_ROM_Functions(Win_Manage_Module::KindProgram, Win_Manage_Module::ActionPaste,
                                                       1039);
           }},
          {[] {
               return boxAsks(QStringLiteral("Program 1039 \"Test Prog 1039\" is stored in the keyboard. Replace it "
                                             "with the copied program?"));
           },
           [] { boxUp()->button(QMessageBox::Yes)->click(); }}}},
        {"the program write dialog",
         {{[] { return true; }, [] { Win_Manage_Module::Write_Program(); }},
          {[] {
               auto* dialog = qobject_cast<WritePRG::Window*>(QApplication::activeModalWidget());
               return dialog && dialog->isVisible() && !dialog->NameText->text().isEmpty();
           },
           [] {
               auto* dialog = qobject_cast<WritePRG::Window*>(QApplication::activeModalWidget());
               dialog->EFT->setText(QStringLiteral("1039"));
               dialog->WriteB->click();
           }}}},
        {"the program info window's Write",
         {{[] { return true; }, [] { Win_Manage_Module::Program_Info(); }},
          {[] {
               return VinfoP::existing() && VinfoP::existing()->isVisible() && ProgramInfoWindow::PRGp
                   && ProgramInfoWindow::PRGp->DAT_C.size() == 133;
           },
           [] { VinfoP::existing()->ButF[0]->Click(); }}}},
    };
    for (const auto& road : roads) {
        SCOPED_TRACE(road.road);
        QByteArray before;
        std::vector<Step> steps{{launchedEditorStarted, [&] {
                                     keyboardHoldsPrograms({{1026, 3}, {1039, 1}});
                                     before = held(ProgramType, 1039);
                                     playOn(1, 1039);
                                     editOutGain(1, -5);
                                     playOn(0, 1039);
                                 }}};
        steps.insert(steps.end(), road.toTheQuestion.begin(), road.toTheQuestion.end());
        steps.push_back({[] { return boxAsks(KeepQuestion); }, [this] {
                             midi.clearSent();
                             App::SystemQuit();
                         }});
        std::size_t played = 0;
        ASSERT_TRUE(runLaunchedEditor(steps, played)) << "the editor did not end";
        EXPECT_EQ(played, steps.size()) << "a step never came";
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "a modal window stayed up";
        EXPECT_EQ(held(ProgramType, 1039), before) << "the keyboard keeps its 1039";
        EXPECT_TRUE(objectMessages(midi.sent()).isEmpty()) << "no object went out";
        // A dump store: header, type, number, source, part, index, then its
        // opcode.
        EXPECT_EQ(std::count_if(midi.sent().begin(), midi.sent().end(),
                                [](const QByteArray& m) { return m.size() > 11 && m[11] == Model_Module::OpStore; }),
                  0)
            << "no store went out";
        EXPECT_EQ(std::count_if(midi.sent().begin(), midi.sent().end(),
                                [](const QByteArray& m) {
                                    return m.size() > 11 && m[5] == DumpType::Program && m[8] == DumpSource::Stored;
                                }),
                  0)
            << "no block went into a stored program";
        endProcess();
    }
}

} // namespace quit_during_keep_question
