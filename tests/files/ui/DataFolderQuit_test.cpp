// The editor started and quit by its own event loop, as the program runs:
// what the start-up load could not read is said once, above the main window,
// and left as it was whichever way the editor quits; a quit from the menu
// writes while the editor is still there and, when a write fails, asks
// whether to quit anyway, naming each file and why, while a quit the system
// asked for tells standard error and ends.
#include "support/FileBytes.h"
#include "support/FileSizeLimit.h"
#include "support/ScriptedSeams.h"
#include "support/ShellFixture.h"
#include "support/UsersDataFolder.h"

#include "app/Declaration_Module_Objects.h"
#include "model/NQ4Class.h"

#include "app/StartUpOrder.h"
#include "app/ui/App.h"
#include "app/ui/Intr.h"
#include "controls/ui/Button_Class.h"
#include "main/ui/KMAIN.h"
#include "program/LayMixBinding.h"
#include "program/LayMixFavorites.h"
#include "program/ui/LayMix.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QTest>
#include <QTimer>

namespace {

class DataFolderQuit : public ShellFixture {
protected:
    QString dataFolder() const { return folders.appDir() + "RT9 Data/"; }
    // The preferences folder as the messages name it.
    QString prefFolderShown() const
    {
        QString folder = QDir::toNativeSeparators(folders.prefDir());
        folder.chop(1);
        return folder;
    }
    // The message of a layer mixer close whose favourites were not written.
    QString unsavedFavouritesText(const QString& why) const
    {
        return "The layer mixer's favourites could not be saved to \"" + prefFolderShown() + "/vnq4lfav.ini\": " + why
            + ". They are kept while the editor runs, and saved again when the layer mixer next closes and when the "
              "editor quits.";
    }
    // File > Exit, Yes to the exit question and No to "Quit anyway?", inside
    // the running editor: what it asked, and whether the editor stayed. The
    // next question is then answered Yes.
    struct Stay {
        QStringList asked;
        bool stayed = false;
    };
    Stay exitThenStay(const std::function<void()>& exit)
    {
        dialogs.answers = {Dialogs::Yes, Dialogs::No};
        exit();
        Stay stay{dialogs.asked, KMAIN::existing() && KMAIN::existing()->isVisible() && !App::Exiting()};
        dialogs.asked.clear();
        dialogs.answers = {Dialogs::Yes};
        return stay;
    }
    // What the start says of a data folder that a file stands in the place of.
    QString dataFolderNotLocked() const
    {
        return "The editor could not take the lock of the data folder \"" + QDir::toNativeSeparators(folders.appDir())
            + "RT9 Data\": a file stands where the folder should be. Another RT9 Editor could start on that folder "
              "without being told of this one, so this one saves nothing there until it holds the lock: it tries to "
              "take it again before each save there and at the quit.";
    }

    // Launches the editor, quits it once the main window is up, and runs the
    // event loop until it has quit; false when only a long watchdog could
    // end it. What the quit wrote on standard error goes to errors.
    bool runAndQuit(const std::function<void()>& quit, std::string& errors)
    {
        App::Launch();
        Intr::instance().Timer3.setInterval(0);
        QTimer afterMain;
        QObject::connect(&afterMain, &QTimer::timeout, [&] {
            if (StartUpOrder::Done(StartUpOrder::Step::ShowMain)) {
                afterMain.stop();
                quit();
            }
        });
        afterMain.start(0);
        bool watchdogFired = false;
        // A timer of this run's own, gone with it: one that ended in time
        // leaves nothing to fire into a later test's event loop.
        QTimer watchdog;
        watchdog.setSingleShot(true);
        QObject::connect(&watchdog, &QTimer::timeout, [&] {
            watchdogFired = true;
            QCoreApplication::quit();
        });
        watchdog.start(20000);
        testing::internal::CaptureStderr();
        QApplication::exec();
        errors = testing::internal::GetCapturedStderr();
        return !watchdogFired;
    }
};

const char* const Failed = "These data files could not be written to the folder \"RT9 Data\":\n"
                           "Program Data.dat: a file stands where its folder should be\n"
                           "Alg Data.dat: a file stands where its folder should be\n"
                           "FX Chain Data.dat: a file stands where its folder should be\n"
                           "Setup Data.dat: a file stands where its folder should be";
const char* const QuitAnyway = "\n\nQuit anyway? Yes quits, and what they were to keep is lost; No keeps the editor "
                               "open with everything in it, to free space or to save elsewhere.";

// Records, with each question, whether the main window was still there.
class WatchingMainWindow : public ScriptedDialogs {
public:
    int ask(const QString& text, Dialogs::Buttons buttons, Dialogs::Answer defaultButton) override
    {
        mainShown << (KMAIN::existing() && KMAIN::existing()->isVisible());
        return ScriptedDialogs::ask(text, buttons, defaultButton);
    }
    QList<bool> mainShown;
};

// "RT9 Data" a file: the factory data loads and cannot be written back, and
// the start says that the folder's lock could not be taken. The question
// comes while the main window is up; Yes ends the editor, and what it was
// told already is not told again as it ends.
TEST_F(DataFolderQuit, AMenuQuitAsksWhileTheEditorIsThereAndYesQuitsAnyway)
{
    ASSERT_TRUE(FileBytes::write(folders.appDir() + "RT9 Data", "a file"));
    WatchingMainWindow watching;
    watching.answers = {Dialogs::Yes, Dialogs::Yes}; // exit, then quit anyway
    std::string errors;
    ASSERT_TRUE(runAndQuit([] { App::Dispatch("FileExit"); }, errors)) << "the editor did not end";
    EXPECT_EQ(watching.asked, (QStringList{KMAIN::ExitQuestion, QString(Failed) + QuitAnyway}));
    EXPECT_EQ(watching.buttons.value(1), Dialogs::Buttons::YesNo);
    EXPECT_EQ(watching.defaults.value(1), Dialogs::No) << "Return keeps the editor";
    EXPECT_EQ(watching.mainShown, (QList<bool>{true, true}));
    EXPECT_EQ(watching.messages, QStringList{dataFolderNotLocked()}) << "told at the start";
    EXPECT_EQ(errors.find("could not be written"), std::string::npos) << errors;
    EXPECT_EQ(FileBytes::read(folders.appDir() + "RT9 Data"), "a file");
}

#ifdef Q_OS_UNIX
// Programs received, then File > Exit > Yes with the disk nearly full (the
// file-size limit binds root as well): the user stays, and the editor keeps
// running with the programs, their bank still to be written; the next quit,
// with room again, writes them.
TEST_F(DataFolderQuit, StayingAfterAFailedWriteKeepsTheWorkForTheNextQuit)
{
    writeUsersDataFolder(dataFolder());
    const QString programs = dataFolder() + "Program Data.dat";
    const QByteArray before = FileBytes::read(programs);
    WatchingMainWindow watching;
    watching.answers = {Dialogs::Yes, Dialogs::No}; // exit, then stay
    bool stayed = false;
    bool keptTheReception = false;
    QStringList firstQuit;
    QByteArray whileStaying;
    std::string errors;
    const auto quit = [&] {
        // As a reception of program 1030 leaves it.
        NQ4Class& store = *Declaration_Module::NQ4OBJ;
        store.ProgramsToWrite()[1030].DATA = store.ProgramsToWrite()[1].DATA;
        store.ProgramsToWrite()[1030].ReName("Received Lead");
        ASSERT_TRUE(underFileSizeLimit(4096, [] { App::Dispatch("FileExit"); }));
        stayed = KMAIN::existing() && KMAIN::existing()->isVisible() && !App::Exiting();
        keptTheReception = store.Program[1030].Name() == "Received Lead";
        whileStaying = FileBytes::read(programs);
        firstQuit = watching.asked;
        watching.asked.clear();
        watching.answers = {Dialogs::Yes};
        App::Dispatch("FileExit");
    };
    ASSERT_TRUE(runAndQuit(quit, errors)) << "the second quit did not end the editor";
    EXPECT_EQ(firstQuit, (QStringList{KMAIN::ExitQuestion,
                                      "These data files could not be written to the folder \"RT9 Data\":\nProgram "
                                      "Data.dat: the write ended short (the disk may be full)"
                                          + QString(QuitAnyway)}))
        << firstQuit.join('|').toStdString();
    EXPECT_TRUE(stayed) << "No keeps the editor running";
    EXPECT_TRUE(keptTheReception);
    EXPECT_EQ(whileStaying, before) << "the file there stays whole";
    EXPECT_EQ(watching.asked, QStringList{KMAIN::ExitQuestion}) << "the second quit writes without a question";
    EXPECT_TRUE(watching.messages.isEmpty()) << watching.messages.join('|').toStdString();
    EXPECT_TRUE(FileBytes::read(programs).contains("Received Lead")) << "the next quit writes the received program";
    EXPECT_EQ(QDir(dataFolder()).entryList(QDir::Files).filter("Program Data.dat."), QStringList())
        << "no temporary file is left";
}
#endif

#ifdef Q_OS_UNIX
// The layer mixer's Favorites button, its menu answered with the entry of
// code (1 "Add current configuration"; none: dismissed); what it listed.
QStringList useFavorites(std::optional<int> code)
{
    AnsweringMenu menu;
    menu.code = code;
    QTest::mouseClick(LayMix::existing()->ButC[3], Qt::LeftButton);
    QStringList shown;
    for (const Menu_Module::MenuItem& item : menu.shown)
        shown << item.caption;
    return shown;
}

// A favourite made in the layer mixer, with the settings disk full (the
// file-size limit binds root as well) when the mixer closes: the close says
// the favourites were not saved, and they are kept: the mixer opened again
// lists the favourite. A menu quit with the disk still full names the file
// while the user can stay; staying keeps the favourite, and the next quit,
// with room again, writes it. The settings files were written by an earlier
// run, so the favourites are all the later run has to write.
TEST_F(DataFolderQuit, AFavouriteTheDiskHadNoRoomForIsToldKeptAndWrittenByTheNextQuit)
{
    std::string errors;
    ASSERT_TRUE(runAndQuit(
        [] {
            LayMix::showMe(0);
            LayMix::existing()->close();
            StartUpOrder::RequestQuit();
        },
        errors));
    ResetShellState();
    const QString favourites = folders.prefDir() + "vnq4lfav.ini";
    ASSERT_FALSE(QFileInfo::exists(favourites));
    // The mixer's rows as it first opens them.
    const QByteArray favourite = GEN_StrLayer_Module::MakeFavorite(LayMixBinding::DefaultRows);
    const QString added = GEN_StrLayer_Module::FavoriteText(favourite);
    const QStringList menuWithIt{"Add current configuration", "Organize", "-", added};
    QStringList toldAtClose, listedAgain;
    Stay quit;
    ASSERT_TRUE(runAndQuit(
        [&] {
            LayMix::showMe(0);
            useFavorites(1);
            ASSERT_TRUE(underFileSizeLimit(4, [] { LayMix::existing()->close(); }));
            toldAtClose = dialogs.messages;
            dialogs.messages.clear();
            LayMix::showMe(0);
            listedAgain = useFavorites(std::nullopt);
            quit = exitThenStay([] { ASSERT_TRUE(underFileSizeLimit(4, [] { App::Dispatch("FileExit"); })); });
            App::Dispatch("FileExit");
        },
        errors))
        << "the editor did not end";
    EXPECT_EQ(toldAtClose, QStringList{unsavedFavouritesText("the write ended short (the disk may be full)")});
    EXPECT_EQ(listedAgain, menuWithIt) << "the favourite was lost";
    EXPECT_EQ(quit.asked, (QStringList{KMAIN::ExitQuestion,
                                       "These settings files could not be written to the folder \"" + prefFolderShown()
                                           + "\":\nvnq4lfav.ini: the write ended short (the disk may be full)"
                                           + QuitAnyway}));
    EXPECT_TRUE(quit.stayed) << "No keeps the editor running";
    EXPECT_EQ(dialogs.asked, QStringList{KMAIN::ExitQuestion}) << "the second quit writes without a question";
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join('|').toStdString();
    EXPECT_EQ(FileBytes::read(favourites), favourite + '\n');
    EXPECT_EQ(QDir(folders.prefDir()).entryList({"vnq4lfav.ini*"}, QDir::Files), QStringList{"vnq4lfav.ini"});
}
#endif

#ifdef Q_OS_UNIX
// A favourite made in the layer mixer while a folder stands in the place of
// its favourites file (which no one, root included, can read): the mixer's
// close says so, the menu quit names the file while the user can stay, and
// the file is not written over. Once the file reads again (here: holding one
// favourite of its own), the next quit adds the new favourite after it, and
// the next start lists both.
TEST_F(DataFolderQuit, AFavouriteWhoseFileCannotBeReadIsToldKeptAndAddedOnceItReads)
{
    const QString favourites = folders.prefDir() + "vnq4lfav.ini";
    ASSERT_TRUE(QDir().mkpath(favourites));
    const QByteArray held = GEN_StrLayer_Module::MakeFavorite({76, 2, 3, 4, 5});
    const QByteArray favourite = GEN_StrLayer_Module::MakeFavorite(LayMixBinding::DefaultRows);
    QStringList toldAtClose;
    Stay quit;
    bool folderKept = false;
    std::string errors;
    ASSERT_TRUE(runAndQuit(
        [&] {
            LayMix::showMe(0);
            useFavorites(1);
            LayMix::existing()->close();
            toldAtClose = dialogs.messages;
            dialogs.messages.clear();
            quit = exitThenStay([] { App::Dispatch("FileExit"); });
            folderKept = QFileInfo(favourites).isDir();
            // The user puts the file back.
            QDir(favourites).removeRecursively();
            FileBytes::write(favourites, held + '\n');
            App::Dispatch("FileExit");
        },
        errors))
        << "the editor did not end";
    const QString why = "the file there cannot be read, so it is not written over: it is not a file (a folder, a "
                        "pipe or a device stands in its place)";
    EXPECT_EQ(toldAtClose, QStringList{unsavedFavouritesText(why)}) << toldAtClose.join('|').toStdString();
    EXPECT_EQ(quit.asked, (QStringList{KMAIN::ExitQuestion, "These settings files could not be written to the folder \""
                                                                + prefFolderShown() + "\":\nvnq4lfav.ini: " + why
                                                                + QuitAnyway}))
        << quit.asked.join('|').toStdString();
    EXPECT_TRUE(quit.stayed) << "No keeps the editor running";
    EXPECT_TRUE(folderKept) << "what stood in the file's place is left as it was";
    EXPECT_EQ(dialogs.asked, QStringList{KMAIN::ExitQuestion}) << "the second quit writes without a question";
    EXPECT_EQ(FileBytes::read(favourites), held + '\n' + favourite + '\n');

    // The next start.
    ResetShellState();
    QStringList listed;
    ASSERT_TRUE(runAndQuit(
        [&] {
            LayMix::showMe(0);
            listed = useFavorites(std::nullopt);
            StartUpOrder::RequestQuit();
        },
        errors));
    EXPECT_EQ(listed, (QStringList{"Add current configuration", "Organize", "-",
                                   GEN_StrLayer_Module::FavoriteText(held),
                                   GEN_StrLayer_Module::FavoriteText(favourite)}))
        << listed.join('|').toStdString();
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join('|').toStdString();
}
#endif

TEST_F(DataFolderQuit, ASystemQuitTellsStandardErrorWhatTheExitSaveCouldNotWriteAndEnds)
{
    ASSERT_TRUE(FileBytes::write(folders.appDir() + "RT9 Data", "a file"));
    std::string errors;
    ASSERT_TRUE(runAndQuit(&StartUpOrder::RequestQuit, errors)) << "the editor did not end";
    EXPECT_TRUE(dialogs.asked.isEmpty());
    EXPECT_EQ(dialogs.messages, QStringList{dataFolderNotLocked()}) << "told at the start";
    EXPECT_NE(errors.find(std::string(Failed) + "\n"), std::string::npos) << errors;
    EXPECT_EQ(FileBytes::read(folders.appDir() + "RT9 Data"), "a file");
}

// A folder in the place of a settings file: the quit cannot write it, and
// says which, in a message after a menu quit, on standard error after a quit
// the system asked for; the folder stays as it was.
struct BlockedSettings {
    const char* name;
    QStringList blocked;
    bool fromTheMenu;
};

std::ostream& operator<<(std::ostream& out, const BlockedSettings& row) { return out << row.name; }

class SettingsQuit : public DataFolderQuit, public ::testing::WithParamInterface<BlockedSettings> {};

TEST_P(SettingsQuit, ASettingsFileThatCannotBeWrittenIsToldAtEitherQuit)
{
    const BlockedSettings& row = GetParam();
    for (const QString& name : row.blocked)
        ASSERT_TRUE(QDir().mkpath(folders.prefDir() + name + "/kept"));
    const QString folder = prefFolderShown();
    QStringList lines;
    for (const QString& name : row.blocked)
        lines << name + ": a folder stands in its place";
    const QString told = "These settings files could not be written to the folder \"" + folder + "\":\n" + lines.join('\n');
    dialogs.answers = {Dialogs::Yes, Dialogs::Yes}; // to the exit question, then quit anyway
    std::string errors;
    const auto quit = row.fromTheMenu ? std::function<void()>([] { App::Dispatch("FileExit"); })
                                      : std::function<void()>(&StartUpOrder::RequestQuit);
    ASSERT_TRUE(runAndQuit(quit, errors)) << "the editor did not end";
    if (row.fromTheMenu) {
        EXPECT_EQ(dialogs.asked, (QStringList{KMAIN::ExitQuestion, told + QuitAnyway}));
        EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join('|').toStdString();
        EXPECT_EQ(errors.find("could not be written"), std::string::npos) << errors;
    } else {
        EXPECT_TRUE(dialogs.asked.isEmpty()) << dialogs.asked.join('|').toStdString();
        EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join('|').toStdString();
        EXPECT_NE(errors.find(told.toStdString() + "\n"), std::string::npos) << errors;
    }
    for (const QString& name : row.blocked)
        EXPECT_TRUE(QFileInfo(folders.prefDir() + name + "/kept").isDir());
}

INSTANTIATE_TEST_SUITE_P(, SettingsQuit,
                         ::testing::Values(BlockedSettings{"SettingsFileMenuQuit", {"vsrt9mc.ini"}, true},
                                           BlockedSettings{"MidiSettingsFileMenuQuit", {"vnq4med.ini"}, true},
                                           BlockedSettings{"BothSystemQuit", {"vnq4med.ini", "vsrt9mc.ini"}, false},
                                           BlockedSettings{"MidiSettingsFileSystemQuit", {"vnq4med.ini"}, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// A program data file copied into the folder while the editor runs, then a
// reception and a quit: the quit keeps the copy beside the file under a name
// that says so, writes the editor's own, and names both, on standard error
// when the system asked for the quit, in a message before the editor ends
// when the user did.
TEST_F(DataFolderQuit, AQuitKeepsADataFileCopiedInAndNamesBoth)
{
    const QString programs = dataFolder() + "Program Data.dat";
    const QByteArray copied = "Prog*Bank>another editor's programs<Prog*Bank";
    const QString told = "These data files in the folder \"RT9 Data\" changed on the disk while the editor ran, not "
                         "through it. Each was kept as it was, beside it under the name given, and the editor's own "
                         "was written in its place:\nProgram Data.dat (kept as \"Program Data.dat.changed\")";
    for (const bool system : {true, false}) {
        SCOPED_TRACE(system ? "a quit the system asked for" : "File > Exit");
        QDir(dataFolder()).removeRecursively();
        writeUsersDataFolder(dataFolder());
        dialogs.messages.clear();
        dialogs.asked.clear();
        dialogs.answers = {Dialogs::Yes}; // the exit question
        std::string errors;
        ASSERT_TRUE(runAndQuit(
            [&] {
                // As a reception of program 1030 leaves it.
                NQ4Class& store = *Declaration_Module::NQ4OBJ;
                store.ProgramsToWrite()[1030].DATA = store.ProgramsToWrite()[1].DATA;
                store.ProgramsToWrite()[1030].ReName("Received Lead");
                ASSERT_TRUE(FileBytes::write(programs, copied));
                if (system)
                    StartUpOrder::RequestQuit();
                else
                    App::Dispatch("FileExit");
            },
            errors))
            << "the editor did not end";
        EXPECT_EQ(FileBytes::read(programs + ".changed"), copied);
        EXPECT_TRUE(FileBytes::read(programs).contains("Received Lead")) << "the editor's own was not written";
        if (system) {
            EXPECT_NE(errors.find(told.toStdString() + "\n"), std::string::npos) << errors;
            EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join('|').toStdString();
        } else {
            EXPECT_EQ(dialogs.asked, QStringList{KMAIN::ExitQuestion}) << "nothing to stay for";
            EXPECT_EQ(dialogs.messages, QStringList{told});
            EXPECT_EQ(errors.find("changed on the disk"), std::string::npos) << errors;
        }
        ResetShellState();
    }
}

// The record of the numbers read a folder, or a file the editor may not
// write over: the start says so, and what follows, once; the quit, which
// cannot write it either, names it with the other files it could not write,
// on standard error after a quit the system asked for and in the question
// of a quit from the menu; a folder in its place stays, and the next start
// and quit say all of it again.
TEST_F(DataFolderQuit, ARecordThatCannotBeWrittenIsToldAtTheStartAndAtTheQuit)
{
    const QString record = dataFolder() + "Numbers Read.txt";
    const QString atStart = "\"Numbers Read.txt\" in the folder \"RT9 Data\", which says which numbers of the data "
                            "files were read from the keyboard, ";
    const struct {
        const char* name;
        std::function<void()> block;
        bool system;
        QString toldAtStart;
        QString atQuit;
    } cases[] = {
        {"a folder in its place, a quit the system asked for", [&] { ASSERT_TRUE(QDir().mkpath(record + "/kept")); }, true,
         atStart + "cannot be read: it is not a file (a folder, a pipe or a device stands in its place). Every number "
                   "counts as not read; the editor does not write over that file, so every number counts as not read "
                   "at the next start.",
         "Numbers Read.txt: it is not a file (a folder, a pipe or a device stands in its place), so every number "
         "counts as not read at the next start"},
        {"a file it may not write over, File > Exit",
         [&] {
             ASSERT_TRUE(FileBytes::write(record, "RT9 Editor: the numbers of each data file read from the keyboard\n"));
             ASSERT_TRUE(QFile::setPermissions(record, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
         },
         false,
         atStart + "cannot be written: there is no permission to write over the file there. What the editor reads "
                   "from the keyboard cannot be kept in it, so no number counts as read now, and every number counts "
                   "as not read at the next start.",
         "Numbers Read.txt: there is no permission to write over the file there, so every number counts as not read "
         "at the next start"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writeUsersDataFolder(dataFolder());
        c.block();
        // The quit leaves the record as it found it, so the next start
        // tells it again.
        for (const char* run : {"the first start", "the next start"}) {
            SCOPED_TRACE(run);
            dialogs.messages.clear();
            dialogs.asked.clear();
            dialogs.answers = {Dialogs::Yes, Dialogs::Yes}; // exit, then quit anyway
            std::string errors;
            ASSERT_TRUE(runAndQuit(c.system ? std::function<void()>(&StartUpOrder::RequestQuit)
                                            : std::function<void()>([] { App::Dispatch("FileExit"); }),
                                   errors))
                << "the editor did not end";
            EXPECT_EQ(dialogs.messages, QStringList{c.toldAtStart});
            const QString unwritten = "These data files could not be written to the folder \"RT9 Data\":\n" + c.atQuit;
            if (c.system)
                EXPECT_NE(errors.find(unwritten.toStdString() + "\n"), std::string::npos) << errors;
            else
                EXPECT_EQ(dialogs.asked, (QStringList{KMAIN::ExitQuestion, unwritten + QuitAnyway}));
            EXPECT_TRUE(QFileInfo(record).isDir() || FileBytes::read(record).startsWith("RT9 Editor"));
            ResetShellState();
        }
        QFile::setPermissions(record, QFile::ReadOwner | QFile::WriteOwner);
        QDir(record).removeRecursively();
        QFile::remove(record);
    }
}

TEST_F(DataFolderQuit, WhatCouldNotBeReadIsSaidOnceAndLeftAsItWas)
{
    writeUsersDataFolder(dataFolder());
    const QString programs = dataFolder() + "Program Data.dat";
    ASSERT_TRUE(FileBytes::write(programs, FileBytes::flipped(FileBytes::read(programs), "Prog*Dat*>1025", 1, 1)));
    ASSERT_TRUE(QDir().mkpath(dataFolder() + "RT9_Song_Data.dat"));
    const auto before = folderBytes(dataFolder());
    std::string errors;
    ASSERT_TRUE(runAndQuit(&StartUpOrder::RequestQuit, errors)) << "the editor did not end";
    EXPECT_EQ(dialogs.messages,
              QStringList{"Some data files in the folder \"RT9 Data\" could not be read whole.\n\nThese could not be "
                          "read. Each is left as it is and nothing is saved to it while the editor runs; the factory "
                          "data stands in for it:\nRT9_Song_Data.dat\n\nThese hold parts that could not be read. What "
                          "could be read is loaded, and each file is kept as it was, beside it under the name given, "
                          "before it is first written again; the records named were left out:\nProgram Data.dat "
                          "(kept as \"Program Data.dat.bak\"): Program 1025"});
    EXPECT_EQ(folderBytes(dataFolder()), before);
    EXPECT_TRUE(QFileInfo(dataFolder() + "RT9_Song_Data.dat").isDir());
}

// What saves killed half-way left beside the data and settings files and
// the record of the numbers read goes at the next start: the files named as only the editor names its temporary
// files. Every other name stays, a six-letter ending of the kind other
// programs' saves leave, or a person gives a copy, among them; the data
// files keep their bytes.
TEST_F(DataFolderQuit, AStartRemovesWhatKilledSavesLeftBesideTheEditorsFiles)
{
    writeUsersDataFolder(dataFolder());
    const auto data = folderBytes(dataFolder());
    const QStringList leftovers{dataFolder() + "Program Data.dat.rt9-saving-flaams",
                                dataFolder() + "RT9_Arp_Data.dat.rt9-saving-zXcVbN",
                                dataFolder() + "Numbers Read.txt.rt9-saving-PqRsTu",
                                folders.prefDir() + "vnq4med.ini.rt9-saving-Bccjxg",
                                folders.prefDir() + "vsrt9mc.ini.rt9-saving-XyZaBc",
                                folders.prefDir() + "nqd.4prl.rt9-saving-MnOpQr",
                                folders.prefDir() + "vnq4lfav.ini.rt9-saving-QwErTy",
                                folders.prefDir() + "NQ4EqCompPresets.ini.rt9-saving-AbCdEf"};
    const QStringList kept{dataFolder() + "Program Data.dat.backup", dataFolder() + "Program Data.dat.flaams",
                           dataFolder() + "Notes.txt.rt9-saving-AbCdEf", folders.prefDir() + "vsrt9mc.ini.bak",
                           folders.prefDir() + "vnq4med.ini.Bccjxg",
                           folders.prefDir() + "vnq4med.ini.rt9-saving-AbCdEf1"};
    for (const QString& file : leftovers + kept)
        ASSERT_TRUE(FileBytes::write(file, "half a save"));
    QStringList leftAtStart;
    std::string errors;
    ASSERT_TRUE(runAndQuit(
        [&] {
            for (const QString& file : leftovers + kept)
                if (QFileInfo::exists(file))
                    leftAtStart << file;
            StartUpOrder::RequestQuit();
        },
        errors))
        << "the editor did not end";
    EXPECT_EQ(leftAtStart, kept);
    auto after = folderBytes(dataFolder());
    for (const char* name : {"Program Data.dat.backup", "Program Data.dat.flaams", "Notes.txt.rt9-saving-AbCdEf"})
        after.erase(name);
    EXPECT_EQ(after, data);
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join('|').toStdString();
}

// Both settings files filled with bytes that no text holds: one message at
// start names each, the editor runs on its defaults, and the quit keeps each
// as it was beside it before it writes the settings anew. The next start
// takes what that quit wrote, says nothing, and its quit leaves every
// settings file as it was, the kept copies too.
TEST_F(DataFolderQuit, UnreadableSettingsAreNamedOnceKeptAsideAndNeverWrittenOver)
{
    QByteArray garbage(900, '\0');
    quint32 state = 5;
    for (char& byte : garbage) {
        state = state * 1103515245u + 12345u;
        byte = char(state >> 23);
    }
    folders.writePref("vsrt9mc.ini", garbage);
    folders.writePref("vnq4med.ini", garbage.mid(100));
    dialogs.answers = {Dialogs::Yes}; // to the exit question
    std::string errors;
    ASSERT_TRUE(runAndQuit([] { App::Dispatch("FileExit"); }, errors)) << "the editor did not end";
    const QString folder = prefFolderShown();
    EXPECT_EQ(dialogs.messages,
              QStringList{"These settings files in the folder \"" + folder
                          + "\" could not be read whole:\n"
                            "vnq4med.ini: it holds no settings but bytes that no text holds. The editor starts with "
                            "its default settings in its place. The file is kept as it was, beside it as "
                            "\"vnq4med.ini.bak\", before settings are next saved to it.\n"
                            "vsrt9mc.ini: it holds no settings but bytes that no text holds. The editor starts with "
                            "its default settings in its place. The file is kept as it was, beside it as "
                            "\"vsrt9mc.ini.bak\", before settings are next saved to it."});
    EXPECT_EQ(folders.readPref("vsrt9mc.ini.bak"), garbage);
    EXPECT_EQ(folders.readPref("vnq4med.ini.bak"), garbage.mid(100));
    const QByteArray settings = folders.readPref("vsrt9mc.ini");
    const QByteArray midiSettings = folders.readPref("vnq4med.ini");
    EXPECT_EQ(settings.count('\n'), 56);
    EXPECT_TRUE(settings.startsWith("\n\n")) << "nothing of the random bytes is carried";
    EXPECT_EQ(midiSettings.count('\n'), 24);

    ResetShellState();
    dialogs.messages.clear();
    dialogs.asked.clear();
    dialogs.answers = {Dialogs::Yes};
    ASSERT_TRUE(runAndQuit([] { App::Dispatch("FileExit"); }, errors)) << "the second run did not end";
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join('|').toStdString();
    EXPECT_EQ(folders.readPref("vsrt9mc.ini"), settings);
    EXPECT_EQ(folders.readPref("vnq4med.ini"), midiSettings);
    EXPECT_EQ(folders.readPref("vsrt9mc.ini.bak"), garbage);
    EXPECT_EQ(folders.readPref("vnq4med.ini.bak"), garbage.mid(100));
    EXPECT_EQ(QDir(folders.prefDir()).entryList({"*.bak*"}, QDir::Files),
              (QStringList{"vnq4med.ini.bak", "vsrt9mc.ini.bak"}));
}

} // namespace
