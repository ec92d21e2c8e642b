// One editor per data folder and settings folder, launched as the program
// launches it and run by the application's own event loop: an editor holds
// both folders from its start to the end of its quit; one that finds a
// folder held by another running editor, or a lock it cannot read, says so
// and ends, every file of both folders as it was, nothing of theirs read;
// one that could not make its lock files runs, says so, and writes its
// folders only once it holds their locks.
#include "support/FileBytes.h"
#include "support/FileSizeLimit.h"
#include "support/LaunchedRun.h"
#include "support/OtherEditorLock.h"
#include "support/ShellFixture.h"
#include "support/UsersDataFolder.h"

#include "app/Declaration_Module_Objects.h"
#include "app/MacModule.h"
#include "app/StartUpOrder.h"
#include "app/ui/App.h"
#include "app/ui/Intr.h"
#include "main/ui/KMAIN.h"
#include "midi/MIDI_Module.h"
#include "model/NQ4Class.h"
#include "platform/FolderLock.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>

#include <map>

namespace {

class OneEditorPerFolder : public ShellFixture {
protected:
    void SetUp() override
    {
        writeUsersDataFolder(dataFolder());
        // The keyboard's ports, which an editor that read its MIDI settings
        // would open.
        midi.setPorts({"RT9 In"}, {"RT9 Out"});
        folders.writePref(QStringLiteral("vnq4med.ini"), "0\n-1\n0\nRT9 In\n\nRT9 Out\n");
        folders.writePref(QStringLiteral("vsrt9mc.ini"), "the user's settings\n");
    }

    QString dataFolder() const { return folders.appDir() + QLatin1String(MacModule::DataFolderName) + u'/'; }

    // Every file of both folders, hidden ones (a lock file) among them, with
    // its bytes and the time it was last written.
    std::map<QString, QString> everyFile() const
    {
        std::map<QString, QString> files;
        for (const QString& folder : {dataFolder(), folders.prefDir()}) {
            for (const QFileInfo& file : QDir(folder).entryInfoList(QDir::Files | QDir::Hidden | QDir::System)) {
                QFile f(file.filePath());
                files[file.filePath()] = (f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll().toHex()) : "?")
                    + u' ' + file.lastModified().toString(Qt::ISODateWithMs);
            }
        }
        return files;
    }
    // A folder as the messages name it.
    static QString shown(const QString& folder) { return QDir::toNativeSeparators(QDir::cleanPath(folder)); }
};

TEST_F(OneEditorPerFolder, AnEditorHoldsBothFoldersUntilItsQuitHasWrittenThem)
{
    bool heldWhileRunning = false;
    std::size_t played = 0;
    ASSERT_TRUE(runLaunchedEditor({{[] { return StartUpOrder::Done(StartUpOrder::Step::ShowMain); },
                                    [&] {
                                        heldWhileRunning = QFileInfo::exists(FolderLock::LockFilePath(dataFolder()))
                                                        && QFileInfo::exists(FolderLock::LockFilePath(folders.prefDir()));
                                        StartUpOrder::RequestQuit();
                                    }}},
                                  played));
    EXPECT_TRUE(heldWhileRunning);
    EXPECT_FALSE(QFileInfo::exists(FolderLock::LockFilePath(dataFolder())));
    EXPECT_FALSE(QFileInfo::exists(FolderLock::LockFilePath(folders.prefDir())));
    EXPECT_EQ(App::ExitStatus(), 0);
}

TEST_F(OneEditorPerFolder, AnEditorWhoseFolderAnotherRunningEditorHoldsSaysSoAndTouchesNothing)
{
    const struct {
        const char* name;
        bool data, settings;
        const char* held;
    } cases[] = {
        {"both", true, true, "the data folder \"DATA\" and the settings folder \"SETTINGS\""},
        {"the data folder", true, false, "the data folder \"DATA\""},
        {"the settings folder", false, true, "the settings folder \"SETTINGS\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QStringList held;
        if (c.data)
            held << dataFolder();
        if (c.settings)
            held << folders.prefDir();
        const OtherEditorLock other(held);
        ASSERT_TRUE(other.holds());
        const auto before = everyFile();
        dialogs.messages.clear();

        std::size_t played = 0;
        ASSERT_TRUE(runLaunchedEditor({}, played)) << "the editor did not end";
        EXPECT_EQ(dialogs.messages,
                  QStringList{QStringLiteral("Another RT9 Editor (process %1) is already running on ").arg(other.process())
                              + QString::fromLatin1(c.held)
                                    .replace("DATA", QDir::toNativeSeparators(QDir::cleanPath(dataFolder())))
                                    .replace("SETTINGS", QDir::toNativeSeparators(QDir::cleanPath(folders.prefDir())))
                              + QStringLiteral(". This one quits without reading or writing any file there, so that "
                                               "neither editor's work is lost: go on in the editor that runs, or quit "
                                               "it and start this one again.")});
        EXPECT_EQ(everyFile(), before) << "a file of either folder was written, made or cleared away";
        // Nothing was read: no store was made to load into, and the MIDI
        // settings did not open the keyboard's ports.
        EXPECT_EQ(Declaration_Module::NQ4OBJ, nullptr);
        EXPECT_TRUE(midi.openOutputName().isEmpty());
        EXPECT_FALSE(StartUpOrder::Done(StartUpOrder::Step::LoadData));
        EXPECT_EQ(App::ExitStatus(), 1);
        ResetShellState();
    }
}

// An empty lock file (one a crash left half made): no editor is named, and
// this one ends as it does beside a running editor, telling which file to
// remove.
TEST_F(OneEditorPerFolder, AnEditorWhoseDataFolderHasALockItCannotReadSaysSoAndTouchesNothing)
{
    ASSERT_TRUE(FileBytes::write(FolderLock::LockFilePath(dataFolder()), ""));
    const auto before = everyFile();
    std::size_t played = 0;
    ASSERT_TRUE(runLaunchedEditor({}, played)) << "the editor did not end";
    const QString lock = u'"' + shown(dataFolder()) + QStringLiteral("/.rt9-editor.lock\"");
    EXPECT_EQ(dialogs.messages,
              QStringList{QStringLiteral("The data folder's lock file %1 cannot be read: it is empty. It may be "
                                         "another RT9 Editor's lock, so this one quits without reading or writing "
                                         "any file there: if no other editor runs there, remove %1 and start again.")
                              .arg(lock)});
    EXPECT_EQ(everyFile(), before) << "a file of either folder was written, made or cleared away";
    EXPECT_EQ(Declaration_Module::NQ4OBJ, nullptr);
    EXPECT_EQ(App::ExitStatus(), 1);
}

#ifdef Q_OS_UNIX
// Started on a full disk (the file-size limit binds root as well): the
// editor runs, and says at once that it holds neither folder's lock. Room
// comes back, a program is received and File > Exit asked for: the quit
// takes the locks first, and writes the data folder only where no other
// editor runs on it and nothing there changed since the start; otherwise it
// names the file and why, and writes nothing there.
TEST_F(OneEditorPerFolder, AnEditorThatCouldNotMakeItsLocksSaysSoAndWritesOnlyWhatItThenHolds)
{
    const QString programs = dataFolder() + QStringLiteral("Program Data.dat");
    const QString full = QStringLiteral("no lock file could be written in it (the disk may be full)");
    const QString told = QStringLiteral("The editor could not take the lock of the data folder \"%1\": %3. The editor "
                                        "could not take the lock of the settings folder \"%2\": %3. Another RT9 "
                                        "Editor could start on those folders without being told of this one, so this "
                                        "one saves nothing there until it holds their locks: it tries to take them "
                                        "again before each save there and at the quit.")
                             .arg(shown(dataFolder()), shown(folders.prefDir()), full);
    const struct {
        const char* name;
        std::function<void(std::unique_ptr<OtherEditorLock>&)> meanwhile;
        const char* refusal;
    } cases[] = {
        {"no other editor", [](auto&) {}, nullptr},
        {"another editor started on the data folder",
         [&](std::unique_ptr<OtherEditorLock>& other) {
             other = std::make_unique<OtherEditorLock>(QStringList{dataFolder()});
             ASSERT_TRUE(other->holds());
         },
         "another RT9 Editor (process PID) runs on this folder now"},
        {"another editor saved there and quit",
         [&](std::unique_ptr<OtherEditorLock>&) {
             const OtherEditorLock saving({dataFolder()});
             ASSERT_TRUE(saving.holds());
             ASSERT_TRUE(FileBytes::write(programs, FileBytes::read(programs) + "\n"));
         },
         "files in this folder changed while the editor held no lock on it, so nothing is written over them"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writeUsersDataFolder(dataFolder());
        dialogs.messages.clear();
        dialogs.asked.clear();
        dialogs.answers = {Dialogs::Yes, Dialogs::Yes}; // exit, then quit anyway
        std::unique_ptr<OtherEditorLock> other;
        QByteArray atTheQuit;
        QStringList toldBeforeTheQuit;
        FileSizeLimit disk(0);
        ASSERT_TRUE(disk.ok());
        std::size_t played = 0;
        ASSERT_TRUE(runLaunchedEditor({{[] { return StartUpOrder::Done(StartUpOrder::Step::ShowMain); },
                                        [&] {
                                            disk.lift();
                                            toldBeforeTheQuit = dialogs.messages;
                                            // As a reception of program 1030 leaves it.
                                            NQ4Class& store = *Declaration_Module::NQ4OBJ;
                                            store.ProgramsToWrite()[1030].DATA = store.ProgramsToWrite()[1].DATA;
                                            store.ProgramsToWrite()[1030].ReName("Received Lead");
                                            c.meanwhile(other);
                                            atTheQuit = FileBytes::read(programs);
                                            App::Dispatch("FileExit");
                                        }}},
                                      played))
            << "the editor did not end";
        ASSERT_EQ(played, 1u);
        EXPECT_EQ(toldBeforeTheQuit, QStringList{told}) << "told at the start, above the main window";
        const QString refusal =
            QString::fromLatin1(c.refusal ? c.refusal : "").replace("PID", QString::number(other ? other->process() : 0));
        QStringList asked{KMAIN::ExitQuestion};
        if (c.refusal)
            asked << QStringLiteral("These data files could not be written to the folder \"RT9 Data\":\nProgram "
                                    "Data.dat: ")
                         + refusal + QStringLiteral("\n\n") + QLatin1String(App::QuitAnywayQuestion);
        EXPECT_EQ(dialogs.asked, asked);
        EXPECT_EQ(dialogs.messages, QStringList{told}) << "nothing told twice";
        if (c.refusal)
            EXPECT_EQ(FileBytes::read(programs), atTheQuit) << "the data file was written over";
        else
            EXPECT_TRUE(FileBytes::read(programs).contains("Received Lead")) << "the reception was not written";
        EXPECT_EQ(QFileInfo::exists(FolderLock::LockFilePath(dataFolder())), other != nullptr);
        EXPECT_FALSE(QFileInfo::exists(FolderLock::LockFilePath(folders.prefDir())));
        EXPECT_EQ(App::ExitStatus(), 0);
        ResetShellState();
    }
}
#endif

} // namespace
