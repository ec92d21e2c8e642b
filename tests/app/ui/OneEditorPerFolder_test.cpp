// One editor per data folder and settings folder, launched as the program
// launches it and run by the application's own event loop: an editor holds
// both folders from its start to the end of its quit; one that finds a
// folder held by another running editor says so and ends, every file of
// both folders as it was, nothing of theirs read.
#include "support/LaunchedRun.h"
#include "support/OtherEditorLock.h"
#include "support/ShellFixture.h"
#include "support/UsersDataFolder.h"

#include "app/Declaration_Module_Objects.h"
#include "app/MacModule.h"
#include "app/StartUpOrder.h"
#include "app/ui/App.h"
#include "app/ui/Intr.h"
#include "midi/MIDI_Module.h"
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

} // namespace
