// The editor started and quit by its own event loop, as the program runs:
// what the start-up load could not read is said once, above the main window,
// and left as it was whichever way the editor quits; an exit save that fails
// is shown after a quit from the menu, while a quit the system asked for
// tells standard error and ends.
#include "support/FileBytes.h"
#include "support/ShellFixture.h"
#include "support/UsersDataFolder.h"

#include "app/StartUpOrder.h"
#include "app/ui/App.h"
#include "app/ui/Intr.h"
#include "main/ui/KMAIN.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QTimer>

namespace {

class DataFolderQuit : public ShellFixture {
protected:
    QString dataFolder() const { return folders.appDir() + "RT9 Data/"; }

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

const char* const Failed = "These data files could not be written to the folder \"RT9 Data\":\nProgram Data.dat\n"
                           "Alg Data.dat\nFX Chain Data.dat\nSetup Data.dat";

// "RT9 Data" a file: the factory data loads and cannot be written back.
TEST_F(DataFolderQuit, AMenuQuitShowsWhatTheExitSaveCouldNotWrite)
{
    ASSERT_TRUE(FileBytes::write(folders.appDir() + "RT9 Data", "a file"));
    dialogs.answers = {Dialogs::Yes}; // to the exit question
    std::string errors;
    ASSERT_TRUE(runAndQuit([] { App::Dispatch("FileExit"); }, errors)) << "the editor did not end";
    EXPECT_EQ(dialogs.asked, QStringList{KMAIN::ExitQuestion});
    EXPECT_EQ(dialogs.messages, QStringList{Failed});
    EXPECT_EQ(errors.find("could not be written"), std::string::npos) << errors;
    EXPECT_EQ(FileBytes::read(folders.appDir() + "RT9 Data"), "a file");
}

TEST_F(DataFolderQuit, ASystemQuitTellsStandardErrorWhatTheExitSaveCouldNotWriteAndEnds)
{
    ASSERT_TRUE(FileBytes::write(folders.appDir() + "RT9 Data", "a file"));
    std::string errors;
    ASSERT_TRUE(runAndQuit(&StartUpOrder::RequestQuit, errors)) << "the editor did not end";
    EXPECT_TRUE(dialogs.asked.isEmpty());
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join('|').toStdString();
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
    QString folder = QDir::toNativeSeparators(folders.prefDir());
    folder.chop(1);
    const QString told
        = "These settings files could not be written to the folder \"" + folder + "\":\n" + row.blocked.join('\n');
    dialogs.answers = {Dialogs::Yes}; // to the exit question
    std::string errors;
    const auto quit = row.fromTheMenu ? std::function<void()>([] { App::Dispatch("FileExit"); })
                                      : std::function<void()>(&StartUpOrder::RequestQuit);
    ASSERT_TRUE(runAndQuit(quit, errors)) << "the editor did not end";
    if (row.fromTheMenu) {
        EXPECT_EQ(dialogs.messages, QStringList{told});
        EXPECT_EQ(errors.find("could not be written"), std::string::npos) << errors;
    } else {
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
                          "could be read is loaded, and each file is kept as it was, beside it with \".bak\" added to "
                          "its name, before it is first written again; the records named were left out:\nProgram "
                          "Data.dat: Program 1025"});
    EXPECT_EQ(folderBytes(dataFolder()), before);
    EXPECT_TRUE(QFileInfo(dataFolder() + "RT9_Song_Data.dat").isDir());
}

} // namespace
