// A quit while stored programs are on their way from the keyboard, slice by
// slice: the fetch ended with Escape on the progress panel that shows it (the
// panel carries no bar) and File > Exit from the main window, or the
// system's termination signal. The editor runs by the application's
// own event loop with the desktop's real windows and questions, against the
// keyboard emulator answering late (each answer waits until the test lets it
// through), and the quit comes when a program has arrived in part. No
// program of which only some slices arrived reaches the editor's store or a
// data file: the data files hold what the editor held before the fetch
// began, and the programs that arrived whole, which alone the record of the
// numbers read counts as read from the keyboard.
#include "e2e/ui/EmulatedKeyboard.h"

#include "emulator/ObjectServer.h"
#include "emulator/ReplyGate.h"
#include "support/FileBytes.h"
#include "support/LaunchedRun.h"
#include "support/UsersDataFolder.h"

#include "app/Declaration_Module_Objects.h"
#include "app/ui/App.h"
#include "app/ui/DesktopSeams.h"
#include "platform/Speech.h"
#include "app/ui/Intr.h"
#include "app/ui/RT9Application.h"
#include "device/ui/M_BAR_PN_Panel.h"
#include "device/ui/M_REC.h"
#include "device/ui/SpoolProgress.h"
#include "files/NQ4_File_Module.h"
#include "library/Copy_Module.h"
#include "main/Win_Manage_Module.h"
#include "main/ui/KMAIN.h"
#include "midi/MIDI_Module.h"
#include "model/NQ4Class.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <csignal>
#include <functional>
#include <map>
#include <vector>

namespace quit_during_fetch {

using namespace e2e;
using rt9emu::ObjectServer;

constexpr int Chunk = 2048;  // the start-up's slice size for receiving

// What the keyboard holds: a program of one slice, one of two, and one of
// three, which is the one the quit cuts short.
const std::map<int, QByteArray>& keyboardPrograms()
{
    static const std::map<int, QByteArray> programs{
        {1026, programImage("One Slice", 700, 1)},
        {1027, programImage("Two Slices", Chunk + 1, 2)},
        {1028, programImage("Three Slices", 2 * Chunk + 517, 3)},
    };
    return programs;
}

// What the editor held before: older programs at two of those numbers, and
// one the fetch does not reach.
const std::map<int, QByteArray>& editorPrograms()
{
    static const std::map<int, QByteArray> programs{
        {1026, programImage("Earlier 1026", 400, 4)},
        {1028, programImage("Earlier 1028", 900, 5)},
        {1500, programImage("Not Asked", 450, 6)},
    };
    return programs;
}

// The program data file the editor writes at its quit when it holds the
// user's data folder's store with these programs.
QByteArray programFileHolding(const std::map<int, QByteArray>& programs)
{
    Declaration_Module::NQ4OBJ = std::make_unique<NQ4Class>();
    NQ4Class& store = *Declaration_Module::NQ4OBJ;
    fillUsersStore(store);
    for (const auto& [number, image] : programs)
        store.ProgramsToWrite()[number].DATA = image;
    const QByteArray text = NQ4_File_Module::BankText(TransferType::Program);
    Declaration_Module::NQ4OBJ.reset();
    return text;
}

QWidget* modal()
{
    QWidget* window = QApplication::activeModalWidget();
    return window && window->isVisible() ? window : nullptr;
}

using Step = LaunchedStep;

// How the quit comes: Escape on the progress panel, then File > Exit from
// the main window's bar with the exit question answered Yes, or the
// termination signal.
enum class Quit { EscapeThenExit, TerminationSignal };

struct QuitCase {
    const char* name;
    Quit quit;
    // How the fetch starts: the steps up to the moment it runs.
    std::function<std::vector<Step>()> fetch;
    // The program the quit cuts short, and those that arrived whole before.
    int cutShort;
    std::vector<int> whole;
};

std::ostream& operator<<(std::ostream& out, const QuitCase& c) { return out << c.name; }

class QuitDuringFetch : public EmulatedKeyboard, public ::testing::WithParamInterface<QuitCase> {
protected:
    // The seams the application's main installs.
    QuitDuringFetch()
    {
        DesktopSeams::install();
        SpoolProgress::install();
    }
    ~QuitDuringFetch() override
    {
        SpoolProgress::uninstall();
        // Gone whole: no later test meets the desktop's watch of the
        // windows' activation.
        DesktopSeams::uninstall();
        Dialogs::setBackend(&dialogs);
        Speech::setVoice(&voice);
        endProcess();
    }

    QString dataFolder() const { return folders.appDir() + QLatin1String(MacModule::DataFolderName) + "/"; }

    // The editor has asked for the second slice of the program: its first
    // slice has arrived, and the rest has not.
    bool askedForSecondSlice(int number) const
    {
        QByteArray read = QByteArray::fromHex("f07d0a0200 5a 00 00");
        ObjectServer::put2(read, ProgramType);
        ObjectServer::put2(read, number);
        ObjectServer::put3(read, Chunk);
        return std::any_of(emulator.received.begin(), emulator.received.end(),
                           [&](const QByteArray& message) { return message.startsWith(read); });
    }

    // Launches the editor and plays the steps; while `letThrough` holds, each
    // turn lets one held answer of the keyboard through. False when the
    // editor did not end.
    bool runToTheQuit(const std::vector<Step>& steps, const std::function<bool()>& letThrough)
    {
        std::size_t played = 0;
        const bool ended = runLaunchedEditor(steps, played, [&] {
            if (letThrough() && !gate.held.isEmpty())
                gate.release(1);
        });
        EXPECT_EQ(played, steps.size()) << "a step never came";
        return ended;
    }

    rt9emu::ReplyGate gate{emulator};
};

M_BAR_PN::Panel* panelUp()
{
    return qobject_cast<M_BAR_PN::Panel*>(modal());
}

TEST_P(QuitDuringFetch, NoProgramReceivedInPartReachesTheStoreOrADataFile)
{
    const QuitCase& c = GetParam();
    for (const auto& [number, image] : keyboardPrograms())
        emulator.objects().put(ProgramType, number, image);
    writeUsersDataFolder(dataFolder());
    const QString programFile = dataFolder() + QLatin1String(NQ4_File_Module::ProgramFile);
    ASSERT_TRUE(FileBytes::write(programFile, programFileHolding(editorPrograms())));
    const std::map<QString, QByteArray> before = folderBytes(dataFolder());
    std::map<int, QByteArray> expected = editorPrograms();
    for (int number : c.whole)
        expected[number] = keyboardPrograms().at(number);

    bool fetching = false;
    std::vector<Step> steps{{launchedEditorStarted, [&] {
                                 gate.holding = true;
                                 fetching = true;
                             }}};
    for (Step& step : c.fetch())
        steps.push_back(std::move(step));
    // The quit comes once the program has arrived in part; what is in the
    // store then is what the quit finds.
    std::map<int, QByteArray> storeAtTheQuit;
    const auto cutShort = [&] { return fetching && askedForSecondSlice(c.cutShort); };
    const auto keepTheStore = [&] {
        fetching = false;
        for (int number : {1026, 1027, 1028, 1500})
            storeAtTheQuit[number] = Declaration_Module::NQ4OBJ->Program[number].DATA;
    };
    if (c.quit == Quit::EscapeThenExit) {
        steps.push_back({[&] { return cutShort() && panelUp(); }, [&] {
                             keepTheStore();
                             QTest::keyClick(panelUp(), Qt::Key_Escape);
                         }});
        steps.push_back({[] { return !modal(); }, [] {
                             QAction* exit = App::menuItem(QStringLiteral("FileExit"));
                             ASSERT_NE(exit, nullptr);
                             ASSERT_TRUE(exit->isEnabled());
                             exit->trigger();
                         }});
        steps.push_back({[] {
                             auto* box = qobject_cast<QMessageBox*>(modal());
                             return box && box->text() == QLatin1String(KMAIN::ExitQuestion);
                         },
                         [] { qobject_cast<QMessageBox*>(modal())->button(QMessageBox::Yes)->click(); }});
    } else {
        static_cast<RT9Application*>(qApp)->watchTerminationSignals();
        steps.push_back({cutShort, [&] {
                             keepTheStore();
                             ::raise(SIGTERM);
                         }});
    }
    ASSERT_TRUE(runToTheQuit(steps, [&] { return fetching; })) << "the editor did not end";
    EXPECT_EQ(modal(), nullptr) << "a modal window stayed up";

    // Nothing of the program cut short reached the store, and nothing it
    // would have led to ran (the panel's copy of it).
    EXPECT_EQ(storeAtTheQuit[c.cutShort], editorPrograms().count(c.cutShort) ? editorPrograms().at(c.cutShort) : "");
    for (int number : c.whole)
        EXPECT_EQ(storeAtTheQuit[number], keyboardPrograms().at(number)) << number << " arrived whole";
    EXPECT_EQ(Declaration_Module::NQ4OBJ->Program[c.cutShort].DATA, storeAtTheQuit[c.cutShort]);
    EXPECT_FALSE(Copy_Module::Copy_Program[0].startsWith("Three Slices")) << "a copy of a program received in part";

    // The program file holds what the editor held and what arrived whole,
    // and the record counts those alone read; every other data file is as
    // it was.
    std::map<QString, QByteArray> after = folderBytes(dataFolder());
    EXPECT_TRUE(after[QLatin1String(NQ4_File_Module::ProgramFile)] == programFileHolding(expected))
        << "the program file holds something else";
    for (const char* written : {NQ4_File_Module::ProgramFile, ReadRecord::FileName})
        after.erase(QLatin1String(written));
    std::map<QString, QByteArray> othersBefore = before;
    othersBefore.erase(QLatin1String(NQ4_File_Module::ProgramFile));
    EXPECT_TRUE(after == othersBefore) << "another data file changed";
    Declaration_Module::NQ4OBJ = std::make_unique<NQ4Class>();
    NQ4_File_Module::PreLoad_NQ4();
    std::vector<int> read;
    for (const int number : {1026, 1027, 1028, 1500}) {
        if (Declaration_Module::NQ4OBJ->Read(ProgramType, number))
            read.push_back(number);
    }
    EXPECT_EQ(read, c.whole) << "the next start counts as read";
}

// The bank list's copy of stored program 1026, which arrives whole and is
// copied, then of 1028: the progress panel fetches each into the store, then
// copies it.
std::vector<Step> copiesOfStoredPrograms()
{
    const auto copy = [](int number) {
        return [number] {
            Win_Manage_Module::Editor_ROM_Functions(Win_Manage_Module::KindProgram, Win_Manage_Module::ActionCopy,
                                                    number);
        };
    };
    return {{[] { return true; }, copy(1026)},
            {[] { return !modal() && Copy_Module::Copy_Program[0].startsWith("One Slice"); }, copy(1028)}};
}

// MIDI > Receive Data > Programs, 1026 to 1029 typed into the receive dialog
// and Start clicked.
std::vector<Step> programBankReception()
{
    return {{[] { return true; }, [] { App::Dispatch(QStringLiteral("ReceiveProgramBank")); }},
            {[] { return qobject_cast<M_REC*>(modal()) != nullptr; }, [] {
                 auto* dialog = qobject_cast<M_REC*>(modal());
                 dialog->E_From->setText(QStringLiteral("1026"));
                 dialog->E_To->setText(QStringLiteral("1029"));
                 dialog->StartCom->click();
             }}};
}

INSTANTIATE_TEST_SUITE_P(
    , QuitDuringFetch,
    ::testing::Values(QuitCase{"EscapeOnThePanelThenExit", Quit::EscapeThenExit, copiesOfStoredPrograms, 1028, {1026}},
                      QuitCase{"TerminationSignalDuringThePanelsFetch", Quit::TerminationSignal, copiesOfStoredPrograms,
                               1028, {1026}},
                      QuitCase{"TerminationSignalDuringABankReception", Quit::TerminationSignal,
                               programBankReception, 1028, {1026, 1027}}),
    [](const ::testing::TestParamInfo<QuitCase>& info) { return std::string(info.param.name); });

} // namespace quit_during_fetch
