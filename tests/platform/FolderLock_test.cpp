// One editor per folder: the locks an editor takes on its data and settings
// folders, what another editor's lock does to them (held while that editor
// runs, taken over once it has ended), and the words the user reads.
#include "platform/FolderLock.h"

#include "support/FileBytes.h"
#include "support/OtherEditorLock.h"
#include "support/TempFolders.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QSysInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#ifdef Q_OS_UNIX
#include <unistd.h>

namespace {

class FolderLocks : public ::testing::Test {
protected:
    void TearDown() override { FolderLock::Release(); }

    QString data() const { return folders.appDir() + QStringLiteral("RT9 Data"); }
    QString settings() const { return folders.prefDir(); }
    QList<FolderLock::Folder> both() const
    {
        return {{data(), QStringLiteral("the data folder")}, {settings(), QStringLiteral("the settings folder")}};
    }
    static bool locked(const QString& folder) { return QFileInfo::exists(FolderLock::LockFilePath(folder)); }

    TempFolders folders;
};

TEST_F(FolderLocks, AnEditorLocksItsFoldersMakingAMissingOneAndLetsThemGo)
{
    ASSERT_FALSE(QFileInfo::exists(data()));
    EXPECT_TRUE(FolderLock::Take(both()).isEmpty());
    EXPECT_TRUE(locked(data()));
    EXPECT_TRUE(locked(settings()));
    // No file of a kind the editor keeps: the lock is hidden where the
    // system hides files.
    EXPECT_EQ(QDir(data()).entryList(QDir::Files), QStringList());
    // Taken again by the same editor (a start-up after its own shut-down
    // kept them), they stay its own.
    EXPECT_TRUE(FolderLock::Take(both()).isEmpty());
    EXPECT_TRUE(locked(data()));
    // Other folders asked for: the old ones are let go.
    TempFolders others;
    EXPECT_TRUE(FolderLock::Take({{others.prefDir(), QStringLiteral("the settings folder")}}).isEmpty());
    EXPECT_FALSE(locked(data()));
    EXPECT_TRUE(locked(others.prefDir()));
    FolderLock::Release();
    EXPECT_FALSE(locked(others.prefDir()));
}

TEST_F(FolderLocks, AFolderAnotherRunningEditorHoldsIsLeftAloneAndSoIsTheOther)
{
    ASSERT_TRUE(QDir().mkpath(data()));
    OtherEditorLock other({data()});
    ASSERT_TRUE(other.holds());
    const QByteArray itsLock = FileBytes::read(FolderLock::LockFilePath(data()));

    const QList<FolderLock::Held> held = FolderLock::Take(both());
    ASSERT_EQ(held.size(), 1);
    EXPECT_EQ(held[0].folder.path, data());
    EXPECT_EQ(held[0].process, other.process());
    EXPECT_FALSE(held[0].otherMachine);
    EXPECT_EQ(FileBytes::read(FolderLock::LockFilePath(data())), itsLock);
    EXPECT_FALSE(locked(settings())) << "this editor runs on neither folder";
}

// A lock whose editor was killed is taken over at once, however recent; one
// whose editor quits is gone.
TEST_F(FolderLocks, ALockLeftByAKilledEditorIsTakenOver)
{
    ASSERT_TRUE(QDir().mkpath(data()));
    {
        OtherEditorLock killed({data()});
        ASSERT_TRUE(killed.holds());
        killed.killed();
    }
    ASSERT_TRUE(locked(data())) << "a killed editor leaves its lock file";
    EXPECT_TRUE(FolderLock::Take(both()).isEmpty());
    qint64 process = 0;
    QString host, program;
    EXPECT_TRUE(QLockFile(FolderLock::LockFilePath(data())).getLockInfo(&process, &host, &program));
    EXPECT_EQ(process, qint64(::getpid()));
}

// A lock file this machine cannot check (its editor on another computer
// sharing the folder, or a file that says nothing) is never taken over: the
// user is told which file to remove once no editor runs there.
TEST_F(FolderLocks, ALockThisMachineCannotCheckIsHeld)
{
    const struct {
        const char* name;
        QByteArray lockFile;
        qint64 process;
        bool otherMachine;
    } cases[] = {
        {"another computer's", "4242\nrt9-editor\nstudio-mac\n", 4242, true},
        {"empty", "", 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(QDir().mkpath(data()));
        ASSERT_TRUE(FileBytes::write(FolderLock::LockFilePath(data()), c.lockFile));
        const QList<FolderLock::Held> held = FolderLock::Take(both());
        ASSERT_EQ(held.size(), 1);
        EXPECT_EQ(held[0].process, c.process);
        EXPECT_EQ(held[0].otherMachine, c.otherMachine);
        EXPECT_EQ(FileBytes::read(FolderLock::LockFilePath(data())), c.lockFile);
    }
}

TEST_F(FolderLocks, AFolderNoLockFileCanBeMadeInIsPassedOver)
{
    // A file in the data folder's place: no folder, no lock, nothing saved.
    ASSERT_TRUE(FileBytes::write(data(), "not a folder"));
    EXPECT_TRUE(FolderLock::Take(both()).isEmpty());
    EXPECT_EQ(FileBytes::read(data()), "not a folder");
    EXPECT_TRUE(locked(settings()));
}

TEST(FolderLockText, SaysWhichFoldersWhichEditorAndWhatToDo)
{
    // The texts name the folders only: none of them is made.
    const QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const QString dataPath = home.path() + QStringLiteral("/RT9 Editor/RT9 Data");
    const QString settingsPath = home.path() + QStringLiteral("/.config/RT9 Editor");
    const FolderLock::Folder data{dataPath, QStringLiteral("the data folder")};
    // Given with a slash at its end, named without one.
    const FolderLock::Folder settings{settingsPath + QLatin1Char('/'), QStringLiteral("the settings folder")};
    const QString quits = QStringLiteral(
        " This one quits without reading or writing any file there, so that neither editor's work is lost: go on "
        "in the editor that runs, or quit it and start this one again.");
    const QString remove =
        QStringLiteral(" If no editor runs there any more, remove \"%1/.rt9-editor.lock\" and start again.").arg(dataPath);
    const struct {
        const char* name;
        QList<FolderLock::Held> held;
        QString text;
    } cases[] = {
        {"one editor on both", {{data, 812, {}, false}, {settings, 812, {}, false}},
         QStringLiteral("Another RT9 Editor (process 812) is already running on the data folder \"%1\" and the "
                        "settings folder \"%2\".")
                 .arg(dataPath, settingsPath)
             + quits},
        {"the settings folder alone", {{settings, 812, {}, false}},
         QStringLiteral("Another RT9 Editor (process 812) is already running on the settings folder \"%1\".")
                 .arg(settingsPath)
             + quits},
        {"two editors", {{data, 812, {}, false}, {settings, 907, {}, false}},
         QStringLiteral("Other RT9 Editors are already running on the data folder \"%1\" (process 812) and the "
                        "settings folder \"%2\" (process 907).")
                 .arg(dataPath, settingsPath)
             + quits},
        {"another computer", {{data, 812, QStringLiteral("studio-mac"), true}},
         QStringLiteral("Another RT9 Editor (process 812 on the computer \"studio-mac\") is already running on the "
                        "data folder \"%1\".")
                 .arg(dataPath)
             + quits + remove},
        {"a lock file that says nothing", {{data, 0, {}, false}},
         QStringLiteral("Another RT9 Editor is already running on the data folder \"%1\".").arg(dataPath) + quits
             + remove},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FolderLock::HeldText(c.held).toStdString(), c.text.toStdString()) << c.name;
}

} // namespace
#endif
