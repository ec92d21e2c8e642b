// A quit writes back only what changed. The editor starts from the files an
// earlier quit left, is used, and quits by File > Exit answered Yes, run by
// the application's own event loop against the keyboard emulator: of the
// files a quit writes (the MIDI settings, the settings, the data files, the
// program library, the layer mixer's favourites), only those whose content
// changed are written again; every other one keeps its bytes and its time.
// Each write waits until its bytes are on the disk, which a busy machine
// stretches to a second and more, so a rewrite of an unchanged file is a
// wait the user sees at every quit.
#include "e2e/ui/EmulatedKeyboard.h"

#include "support/LaunchedRun.h"
#include "support/UsersDataFolder.h"

#include "app/PopUpMenu.h"
#include "app/ui/App.h"
#include "controls/ui/Button_Class.h"
#include "device/ui/M_REC.h"
#include "library/Lib_Prg_Module.h"
#include "library/ui/Prg_LIB.h"
#include "main/ui/BankCont.h"
#include "program/LayMixFavorites.h"
#include "model/ObjProgramClass.h"
#include "program/ui/LayMix.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QTest>

#include <functional>
#include <map>
#include <vector>

namespace quit_rewrites {

using namespace e2e;
using Step = LaunchedStep;

// A time no run of the test writes: a file still showing it was left alone.
const QDateTime Untouched(QDate(2001, 2, 3), QTime(4, 5, 6), Qt::UTC);

// The windows that load a file of their own on first need and may write it
// when they close or the editor quits: the librarian, and the layer mixer
// with its favourites menu looked at and left without a choice.
std::vector<Step> openWindowsThatKeepFiles()
{
    return {
        {launchedEditorStarted, [] { QTest::mouseClick(KMAIN::existing()->BankCnt->mButLIB, Qt::LeftButton); }},
        {[] { return Prg_LIB::existing() && Prg_LIB::existing()->isVisible(); }, [] { LayMix::showMe(0); }},
        {[] { return LayMix::existing() && LayMix::existing()->isVisible(); },
         [] {
             PopUpMenu::setPresenter([](const QList<PopUpMenu::Entry>&, int, int) { return -1; });
             GEN_StrLayer_Module::FavoritesButton(0, 0);
         }},
    };
}

struct Use {
    const char* name;
    // What the second run does between opening those windows and the exit.
    std::function<std::vector<Step>(ScriptedDialogs&)> steps;
    // The files its quit writes again; every other one is left.
    QStringList rewritten;
    // The ports the second run lists, as sources and as destinations; none:
    // those of the first.
    QStringList ports = {};
    // The files its quit makes: the record of the numbers read, once some
    // number is read from the keyboard.
    QStringList made = {};
};

std::ostream& operator<<(std::ostream& out, const Use& use) { return out << use.name; }

class QuitRewrites : public EmulatedKeyboard, public ::testing::WithParamInterface<Use> {
protected:
    ~QuitRewrites() override
    {
        PopUpMenu::setPresenter(nullptr);
        dialogs.onModal = nullptr;
        endProcess();
    }

    QString dataFolder() const { return folders.appDir() + QLatin1String(MacModule::DataFolderName) + '/'; }

    // Every file of the preferences and data folders, by folder and name.
    QStringList files() const
    {
        QStringList paths;
        for (const QString& folder : {folders.prefDir(), dataFolder()}) {
            for (const QString& name : QDir(folder).entryList(QDir::Files))
                paths << folder + name;
        }
        return paths;
    }

    // One launched run: the steps, then File > Exit answered Yes.
    void run(std::vector<Step> steps)
    {
        steps.push_back({[] { return QApplication::activeModalWidget() == nullptr; },
                         [this] {
                             dialogs.answers = {Dialogs::Yes};
                             App::Dispatch(QStringLiteral("FileExit"));
                         }});
        std::size_t played = 0;
        ASSERT_TRUE(runLaunchedEditor(steps, played)) << "the editor did not end";
        ASSERT_EQ(played, steps.size()) << "a step never came";
        endProcess();
    }
};

TEST_P(QuitRewrites, WritesAgainOnlyWhatChanged)
{
    const Use& use = GetParam();
    writeUsersDataFolder(dataFolder());
    ObjProgramClass kept;
    kept.DATA = programImage("Library Pad", 500, 3);
    folders.writePref(QLatin1String(Lib_Prg_Module::LibraryFileName), kept.Format_LIB(0));
    for (int number : {1025, 1026})
        emulator.objects().put(ProgramType, number, programImage("Received " + QByteArray::number(number), 600, number));

    // The earlier session: the same windows used, so each of their files is
    // there as its quit left it.
    ASSERT_NO_FATAL_FAILURE(run(openWindowsThatKeepFiles()));
    const QStringList paths = files();
    for (const char* name :
         {"vnq4med.ini", "vsrt9mc.ini", Lib_Prg_Module::LibraryFileName, GEN_StrLayer_Module::FavoritesFileName})
        ASSERT_TRUE(paths.contains(folders.prefDir() + name)) << name << " was not written by the first quit";
    std::map<QString, QByteArray> before;
    for (const QString& path : paths) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        before[path] = file.readAll();
        ASSERT_TRUE(file.setFileTime(Untouched, QFileDevice::FileModificationTime)) << path.toStdString();
    }

    if (!use.ports.isEmpty())
        midi.setPorts(use.ports, use.ports);
    std::vector<Step> steps = openWindowsThatKeepFiles();
    for (Step& step : use.steps(dialogs))
        steps.push_back(std::move(step));
    ASSERT_NO_FATAL_FAILURE(run(steps));

    QStringList made;
    for (const QString& name : use.made)
        made << dataFolder() + name;
    QStringList now = files();
    QStringList expected = paths + made;
    now.sort();
    expected.sort();
    EXPECT_EQ(now.join(", ").toStdString(), expected.join(", ").toStdString()) << "the quit made or removed files";
    QStringList rewritten;
    for (const QString& path : paths) {
        const QFileInfo info(path);
        if (info.lastModified() != Untouched) {
            rewritten << info.fileName();
            continue;
        }
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly) && file.readAll() == before[path]) << path.toStdString();
    }
    EXPECT_EQ(rewritten.join(", ").toStdString(), use.rewritten.join(", ").toStdString());
}

// Receive Data > Programs, 1025 to 1026 typed and Start clicked, until the
// dialog has closed itself with both programs in the editor's bank.
std::vector<Step> receiveTwoPrograms(ScriptedDialogs& dialogs)
{
    return {
        {[] { return QApplication::activeModalWidget() == nullptr; },
         [&dialogs] {
             dialogs.onModal = [](QObject* window) {
                 if (auto* dialog = qobject_cast<M_REC*>(window)) {
                     dialog->E_From->setText(QStringLiteral("1025"));
                     dialog->E_To->setText(QStringLiteral("1026"));
                     QTest::mouseClick(dialog->StartCom, Qt::LeftButton);
                 }
             };
             App::Dispatch(QStringLiteral("ReceiveProgramBank"));
         }},
        // 1026 is empty in the data folder.
        {[] {
             const ObjProgramClass* received = Declaration_Module::NQ4OBJ->Program.find(1026);
             return !M_REC::existing() && received && !received->DATA.isEmpty();
         },
         [] {}},
    };
}

INSTANTIATE_TEST_SUITE_P(
    , QuitRewrites,
    ::testing::Values(Use{"NothingChanged", [](ScriptedDialogs&) { return std::vector<Step>{}; }, {}},
                      // Options > Speech Enable: a setting the settings file keeps.
                      Use{"ASettingChanged",
                          [](ScriptedDialogs&) {
                              return std::vector<Step>{{[] { return QApplication::activeModalWidget() == nullptr; },
                                                        [] { App::Dispatch(QStringLiteral("OptionsSpeechEnable")); }}};
                          },
                          {"vsrt9mc.ini"}},
                      Use{"ProgramsReceived", receiveTwoPrograms, {"Program Data.dat"}, {}, {"Numbers Read.txt"}},
                      // The MIDI service lists the keyboard's ports after
                      // others this time: found by name, as always.
                      Use{"PortsListedInAnotherOrder", [](ScriptedDialogs&) { return std::vector<Step>{}; },
                          {}, {"Other Keyboard", "Through", "RT9 Emulator"}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace quit_rewrites
