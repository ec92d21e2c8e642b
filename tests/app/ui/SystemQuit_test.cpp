// A quit the system asks for (a termination signal) while the started editor
// shows something that waits for the user, run by the application's own event
// loop with the desktop's real questions, messages and file dialogs: whatever
// is open, the editor ends through its shut-down without anyone answering,
// and the data folder stays byte for byte as it was.
#include "support/FileBytes.h"
#include "support/LaunchedRun.h"
#include "support/LayerMixerFavourite.h"
#include "support/ShellFixture.h"
#include "support/UsersDataFolder.h"
#include "support/WindowCloses.h"

#include "app/PopUpMenu.h"
#include "app/StartUpOrder.h"
#include "app/ui/App.h"
#include "app/ui/DesktopSeams.h"
#include "app/ui/Intr.h"
#include "device/ClockWin.h"
#include "device/IOClass.h"
#include "device/ObjectModule.h"
#include "device/ui/M_REC.h"
#include "main/ui/KMAIN.h"
#include "midi/MIDI_Module.h"
#include "platform/MidiBackend.h"
#include "platform/Speech.h"
#include "program/ui/LayMix.h"
#include "template_kit/KitFixture.h"
#include "template_kit/TemplateFile.h"
#include "template_kit/ui/MenuBarKit.h"
#include "template_kit/ui/ParameterKIT.h"
#include "template_kit/ui/TKit.h"
#include "template_kit/ui/TKitCon.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <functional>
#include <vector>

namespace {

using Step = LaunchedStep;

// One parameter of the suite. The name becomes part of the test's name, so it must be unique and
// made of letters, digits or underscores. `steps` is called in the test body, once the files are
// in place, and `kept` stays empty in a case with nothing further to check.
struct OpenCase {
    const char* name;
    // What is open when the quit comes, and how it came to be.
    std::function<std::vector<Step>(const QString& folder)> steps;
    // What only the windows' closes keep, checked in the preferences folder.
    std::function<void(const QString& prefFolder)> kept = {};
};

// GoogleTest prints a parameter through this operator; without it a failure would show the raw
// bytes of the struct.
std::ostream& operator<<(std::ostream& out, const OpenCase& c) { return out << c.name; }

QWidget* modal() { return QApplication::activeModalWidget(); }

// Null has three meanings here: no modal window, one that is not visible, or one of another class.
// Conditions can therefore be polled at any time, and actions must check the result before they
// use it.
template <typename W>
W* modalOf()
{
    QWidget* window = modal();
    return window && window->isVisible() ? qobject_cast<W*>(window) : nullptr;
}

bool boxShows(const QString& text)
{
    auto* box = modalOf<QMessageBox>();
    return box && box->text() == text;
}

// Asks for the finished start-up step as well as the window, since a window that merely exists may
// still be in the middle of the start.
bool mainShown() { return StartUpOrder::Done(StartUpOrder::Step::ShowMain) && KMAIN::existing(); }

// A modal window over the kit makes this false, so after a file was chosen it turns true again
// only once the file dialog has gone.
bool kitShown() { return TKit::existing() && TKit::existing()->isVisible() && !modal(); }

bool templateLoaded()
{
    // Dereferences the kit without a check, so it may be called only where kitShown() has just
    // been true; the last step of the load case joins the two with && in that order.
    const TKitCon& surface = *TKit::existing()->KitC;
    // The count is tested first, so element 0 is read only when there is one.
    return surface.CntCount() == 1 && surface.ParK()[0]->Settings.Caption == "Cutoff";
}

void runKitItem(const char* item) { MenuBarKit::shared().Run(QLatin1String(item)); }

// Chooses the file in the file dialog that is up.
void choose(const QString& path)
{
    if (auto* dialog = modalOf<QFileDialog>()) {
        // This is the name field inside Qt's own file dialog. A dialog without that child is
        // accepted with whatever it has selected.
        if (auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
            name->setText(path);
        // accept() is protected in QFileDialog, so it is called by name through the meta-object.
        QMetaObject::invokeMethod(dialog, "accept");
    }
}

// The folder must end in a slash. The test body writes the file and the load case chooses it
// through this one function, so the two paths cannot drift apart.
QString templatePath(const QString& folder) { return folder + "panel.q4t"; }

// The opening words of the message. One case waits for a box that starts with them, and the test
// body looks for them in the error output after the quit.
const char* const DataFilesUnwritten = "These data files could not be written to the folder \"RT9 Data\":";

class SystemQuit : public ShellFixture, public ::testing::WithParamInterface<OpenCase> {
protected:
    SystemQuit()
    {
        // Replaces the fixture's recorded answers with the desktop's real windows. The voice is
        // set after that, so speech still goes to the fixture whatever install() has set.
        DesktopSeams::install();
        Speech::setVoice(&voice);
    }
    // Runs before the destructor of ShellFixture, which then finds its own back ends in place
    // again.
    ~SystemQuit() override
    {
        // The reception the repeat question asked about leaves nothing behind.
        if (ObjectModule::I_O_I)
            ObjectModule::I_O_I->STOP_RECEIVE();
        if (ClockWin* clock = ClockWin::existing())
            clock->nOb_ID = clock->nOb_Type = 0;
        // These hooks are shared by the whole process. Left on the desktop's versions, the next
        // test would open real boxes and wait for an answer.
        Dialogs::setBackend(&dialogs);
        Speech::setVoice(&voice);
        PopUpMenu::setPresenter(nullptr);
    }

    QString dataFolder() const { return folders.appDir() + "RT9 Data/"; }

    // Launches the editor, plays the steps, the last of which is the
    // system's quit, and runs the event loop until the editor has ended;
    // false when only a long watchdog could end it.
    bool runToTheQuit(const std::vector<Step>& steps, std::string& errors)
    {
        // Output is captured from before the launch until after the end, because a message nobody
        // could read is reported there. GoogleTest allows one capture at a time, so it is taken
        // back even when the run failed.
        testing::internal::CaptureStderr();
        std::size_t played = 0;
        const bool ended = runLaunchedEditor(steps, played);
        errors = testing::internal::GetCapturedStderr();
        // An EXPECT, since the ASSERT macros cannot be used in a function that returns a value.
        // The number played shows at which step the run got stuck.
        EXPECT_EQ(played, steps.size()) << "a step never came";
        return ended;
    }
};

TEST_P(SystemQuit, EndsTheEditorWhateverIsOpenAndKeepsTheData)
{
    // Chosen by the case's name, so renaming that case means changing this text as well; otherwise
    // it would run with a proper folder and its message would never come.
    const bool dataFolderIsAFile = std::string(GetParam().name) == "TheMenuQuitsUnwrittenFilesMessage";
    if (dataFolderIsAFile) {
        // A plain file under the folder's name makes it impossible to write data files there,
        // which brings up the message this case waits for.
        ASSERT_TRUE(FileBytes::write(folders.appDir() + "RT9 Data", "a file"));
    } else {
        writeUsersDataFolder(dataFolder());
        // The template lies beside the data folder and not in it, so it takes no part in the
        // comparison of the folder's bytes. Its single control is the one templateLoaded() looks
        // for.
        ASSERT_TRUE(FileBytes::write(templatePath(folders.appDir()),
                                     TemplateFile::Kit_CollectAll(std::vector<KitControl>{kit_fixture::Control(
                                         "Cutoff", 0, 100, 3, {kit_fixture::Row(76, 0, 0, 127)})})));
    }
    // Taken before the launch. In the case with the file there is no folder to read, so an empty
    // value of the same type stands in and is not compared.
    const auto before = dataFolderIsAFile ? decltype(folderBytes(dataFolder())){} : folderBytes(dataFolder());
    std::vector<Step> steps = GetParam().steps(folders.appDir());
    WindowCloses closes;
    // The quit is the last step and has no condition of its own: it comes as soon as the window of
    // the case is open. The open windows are noted first, because after the quit there would be
    // nothing left to note.
    steps.push_back({[] { return true; },
                     [&closes] {
                         closes.noteOpenWindows();
                         App::SystemQuit();
                     }});
    std::string errors;
    ASSERT_TRUE(runToTheQuit(steps, errors)) << "the editor did not end";
    EXPECT_TRUE(StartUpOrder::QuitRequested());
    EXPECT_EQ(modal(), nullptr) << "a modal window stayed up";
    // Ended by closing the windows, not only by leaving the event loops.
    EXPECT_EQ(closes.unclosed(), "") << "of " << closes.noted();
    // Calling an empty std::function throws, so cases without this check are skipped.
    if (GetParam().kept)
        GetParam().kept(folders.prefDir());
    if (dataFolderIsAFile) {
        EXPECT_EQ(FileBytes::read(folders.appDir() + "RT9 Data"), "a file");
        EXPECT_NE(errors.find(DataFilesUnwritten), std::string::npos) << "the message closed unread: " << errors;
    } else {
        EXPECT_EQ(folderBytes(dataFolder()), before);
    }
}

// A step is a condition to wait for and an action to run once it holds. The last step of a case
// has an empty action: it only makes sure the window is really up before the quit is added behind
// it. The empty first argument gives the suite no prefix, and the lambda at the end takes the test
// names from the cases.
INSTANTIATE_TEST_SUITE_P(
    , SystemQuit,
    ::testing::Values(
        OpenCase{"NothingButTheMainWindow", [](const QString&) { return std::vector<Step>{{mainShown, [] {}}}; }},
        OpenCase{"TheExitQuestion",
                 [](const QString&) {
                     return std::vector<Step>{
                         {mainShown, [] { App::Dispatch(QStringLiteral("FileExit")); }},
                         {[] { return boxShows(QLatin1String(KMAIN::ExitQuestion)); }, [] {}},
                     };
                 }},
        OpenCase{"AMessage",
                 [](const QString&) {
                     return std::vector<Step>{
                         {mainShown, [] { Dialogs::message(QStringLiteral("Program 1025 was stored.")); }},
                         {[] { return boxShows(QStringLiteral("Program 1025 was stored.")); }, [] {}},
                     };
                 }},
        OpenCase{"AModalWindow",
                 [](const QString&) {
                     return std::vector<Step>{
                         {mainShown, [] { App::Dispatch(QStringLiteral("ReceiveProgramBank")); }},
                         {[] { return modalOf<M_REC>() != nullptr; }, [] {}},
                     };
                 }},
        OpenCase{"TheRepeatQuestion",
                 [](const QString&) {
                     // No keyboard answers on the port the editor sends to:
                     // the open of 1025 is repeated unasked, then the user
                     // is asked.
                     return std::vector<Step>{
                         {mainShown,
                          [] {
                              MIDI_Module::backend()->openOutput(QStringLiteral("RT9 Virtual In"));
                              MIDI_Module::backend()->openInstrumentInput(QStringLiteral("RT9 Virtual Out"));
                              App::Dispatch(QStringLiteral("ReceiveProgramBank"));
                          }},
                         {[] { return modalOf<M_REC>() != nullptr; },
                          [] {
                              // Looked up again because the condition hands no pointer on to the
                              // action.
                              if (auto* dialog = modalOf<M_REC>()) {
                                  // Three objects are asked for, but the run stays at the first,
                                  // so the question waited for next names 1025.
                                  dialog->E_From->setText(QStringLiteral("1025"));
                                  dialog->E_To->setText(QStringLiteral("1027"));
                                  dialog->StartCom->click();
                              }
                          }},
                         {[] { return boxShows(QStringLiteral("Request object ID# 1025 again?")); }, [] {}},
                     };
                 }},
        OpenCase{"APopUpMenu",
                 [](const QString&) {
                     return std::vector<Step>{
                         {mainShown,
                          [] {
                              // A pop-up is not a modal window and modal() would not see it, so
                              // the next condition asks for the active popup instead.
                              PopUpMenu::show({{QStringLiteral("Copy"), 1}, {QStringLiteral("Paste"), 2}}, 10, 10);
                          }},
                         {[] { return QApplication::activePopupWidget() != nullptr; }, [] {}},
                     };
                 }},
        OpenCase{"TheLayerMixerWithANewFavourite",
                 [](const QString&) {
                     return std::vector<Step>{
                         {mainShown, [] { LayMix::showMe(0); }},
                         {[] { return LayMix::existing() && LayMix::existing()->isVisible(); },
                          addLayerMixerFavourite},
                     };
                 },
                 [](const QString& prefFolder) {
                     // The favourite is made just before the quit, so exactly one in the file
                     // shows that the window went through its own close.
                     EXPECT_EQ(layerMixerFavouritesWritten(prefFolder), 1) << "the favourite made was lost";
                 }},
        OpenCase{"TheKitsFileDialog",
                 [](const QString&) {
                     return std::vector<Step>{
                         {mainShown, [] { App::Dispatch(QStringLiteral("DebugTemplateKit")); }},
                         {kitShown, [] { runKitItem("FileLoadproject"); }},
                         {[] { return modalOf<QFileDialog>() != nullptr; }, [] {}},
                     };
                 }},
        OpenCase{"TheKitAfterLoadProject",
                 [](const QString& folder) {
                     // The path is captured by value in the third step: `folder` refers to the
                     // caller's temporary, which is gone by the time the step runs. The fourth
                     // step waits for the loaded control, so the quit does not fall into the
                     // middle of the loading.
                     return std::vector<Step>{
                         {mainShown, [] { App::Dispatch(QStringLiteral("DebugTemplateKit")); }},
                         {kitShown, [] { runKitItem("FileLoadproject"); }},
                         {[] { return modalOf<QFileDialog>() != nullptr; }, [folder] { choose(templatePath(folder)); }},
                         {[] { return kitShown() && templateLoaded(); }, [] {}},
                     };
                 }},
        OpenCase{"TheMenuQuitsUnwrittenFilesMessage",
                 [](const QString&) {
                     // Here the system's quit meets a shut-down that is already under way: the
                     // menu's quit is answered with Yes, the data files cannot be written, and the
                     // message about them is up when the second request comes.
                     return std::vector<Step>{
                         {mainShown, [] { App::Dispatch(QStringLiteral("FileExit")); }},
                         {[] { return boxShows(QLatin1String(KMAIN::ExitQuestion)); },
                          [] {
                              if (auto* box = modalOf<QMessageBox>())
                                  box->button(QMessageBox::Yes)->click();
                          }},
                         {[] {
                              // Compares only the beginning, because the names of the files follow
                              // in the same text.
                              auto* box = modalOf<QMessageBox>();
                              return box && box->text().startsWith(QLatin1String(DataFilesUnwritten));
                          },
                          [] {}},
                     };
                 }}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
