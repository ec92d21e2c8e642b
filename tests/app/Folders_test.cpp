// The application and preferences folders and the recent-files list.
#include "support/TempFolders.h"

#include "app/Declaration_Module.h"
#include "app/MacModule.h"
#include "platform/Folders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The list tests write a list file into a temporary preferences folder, let FileHistory or
// StartMeUp read it, and compare the static NQ4_File_Hist with the entries expected. The folder
// tests steer Folders through its override, call GetSystemFolders and check the two static paths
// it fills. This state is shared by the whole process, so fixtures and tests put it back.
const QString Recent = QStringLiteral("nq4files.log");

// The list starts with a stray entry, so a call that does nothing can be told from one that
// empties the list.
class RecentFiles : public ::testing::Test {
protected:
    void SetUp() override { Declaration_Module::NQ4_File_Hist = {QStringLiteral("left over")}; }
    void TearDown() override { Declaration_Module::NQ4_File_Hist.clear(); }

    TempFolders folders;
};

TEST_F(RecentFiles, ReadsEveryNonEmptyLineInOrderKeepingRepeats)
{
    // Nothing is trimmed: a line of one blank is an entry, while a bare "\r\n" counts as empty and
    // is dropped.
    const struct {
        const char* name;
        QByteArray content;
        QStringList entries;
    } cases[] = {
        {"four lines", "/a/first.rt9\n\n/b/second.rt9\n/a/first.rt9\n",
         {"/a/first.rt9", "/b/second.rt9", "/a/first.rt9"}},
        {"no final line end", "/a/one\n/a/two", {"/a/one", "/a/two"}},
        {"windows line ends", "C:\\x\\one\r\n\r\nC:\\x\\two\r\n", {"C:\\x\\one", "C:\\x\\two"}},
        {"blank lines only", "\n\n\n", {}},
        {"zero bytes", "", {}},
        {"spaces are an entry", " \n", {" "}},
        {"non-ASCII path", "/Users/j\xC3\xBCrgen/Lieder.rt9\n", {QString::fromUtf8("/Users/j\xC3\xBCrgen/Lieder.rt9")}},
    };
    for (const auto& c : cases) {
        folders.writePref(Recent, c.content);
        // Seeded again for each case: "zero bytes" follows a case that leaves the list empty, and
        // would otherwise pass even if nothing were read.
        Declaration_Module::NQ4_File_Hist = {QStringLiteral("left over")};
        MacModule::FileHistory(QStringLiteral("R"));
        EXPECT_EQ(Declaration_Module::NQ4_File_Hist, c.entries) << c.name;
    }
}

// A list the editor did not write is read within bounds: an entry is cut at
// the line limit, and no more than the most lines are read.
TEST_F(RecentFiles, AnOverlongOrEndlessListIsReadWithinBounds)
{
    // The rest of the cut line must be skipped up to its line end, or the second entry would be
    // more x's instead of "/after".
    folders.writePref(Recent, QByteArray(50 * 1024 * 1024, 'x') + "\n/after\n");
    MacModule::FileHistory(QStringLiteral("R"));
    EXPECT_EQ(Declaration_Module::NQ4_File_Hist,
              QStringList({QString(QByteArray(MacModule::MaxLineBytes, 'x')), QStringLiteral("/after")}));

    QByteArray endless;
    for (int i = 0; i < 3 * MacModule::MaxTextLines; ++i)
        endless += "/p\n";
    folders.writePref(Recent, endless);
    MacModule::FileHistory(QStringLiteral("R"));
    EXPECT_EQ(Declaration_Module::NQ4_File_Hist.size(), MacModule::MaxTextLines);
}

TEST_F(RecentFiles, NoFileGivesAnEmptyList)
{
    MacModule::FileHistory(QStringLiteral("R"));
    EXPECT_TRUE(Declaration_Module::NQ4_File_Hist.isEmpty());
}

TEST_F(RecentFiles, StartMeUpReadsTheList)
{
    folders.writePref(Recent, "/x.rt9\n");
    MacModule::StartMeUp();
    EXPECT_EQ(Declaration_Module::NQ4_File_Hist, QStringList{"/x.rt9"});
}

TEST_F(RecentFiles, OnlyTheReadModeDoesAnything)
{
    folders.writePref(Recent, "/x.rt9\n");
    for (const char* mode : {"W", "", "X"}) {
        MacModule::FileHistory(QLatin1String(mode));
        EXPECT_EQ(Declaration_Module::NQ4_File_Hist, QStringList{"left over"}) << mode;
    }
    EXPECT_EQ(folders.readPref(Recent), "/x.rt9\n") << "the list is never written";
    // Runs last, because a successful read replaces the stray entry the loop compares with.
    MacModule::FileHistory(QStringLiteral("r"));
    EXPECT_EQ(Declaration_Module::NQ4_File_Hist, QStringList{"/x.rt9"});
}

TEST_F(RecentFiles, AnUnreadablePlaceGivesAnEmptyList)
{
    // A folder under the file's name cannot be opened as a file even by root, whom a missing read
    // permission would not stop.
    ASSERT_TRUE(QDir(folders.prefDir()).mkpath(Recent));
    MacModule::FileHistory(QStringLiteral("R"));
    EXPECT_TRUE(Declaration_Module::NQ4_File_Hist.isEmpty());
}

TEST(SystemFolders, BothPathsEndWithTheSeparatorAndThePreferencesFolderExists)
{
    QTemporaryDir root;
    const QString app = root.path() + QStringLiteral("/bin");
    const QString prefs = root.path() + QStringLiteral("/config/RT9 Editor");
    // One path is given without its final separator and one with it; both must come out with
    // exactly one. Two levels of the preferences path are missing.
    Folders::overrideForTesting(app, prefs + QStringLiteral("/"));
    MacModule::GetSystemFolders();
    EXPECT_EQ(MacModule::app_App_Path, app + QStringLiteral("/"));
    EXPECT_EQ(MacModule::app_pref_path, prefs + QStringLiteral("/"));
    EXPECT_TRUE(QFileInfo(prefs).isDir()) << "made when missing";
    // Null strings lift the override, which would otherwise outlive the temporary folder.
    Folders::overrideForTesting(QString(), QString());
}

TEST(SystemFolders, ThePlatformsFoldersAreTheExecutablesAndTheUsersConfiguration)
{
    // The user's configuration folder is pointed at a temporary folder, so the
    // real one is never touched.
    QTemporaryDir config;
    const QByteArray oldConfig = qgetenv("XDG_CONFIG_HOME");
    const QString oldName = QCoreApplication::applicationName();
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    QCoreApplication::setApplicationName(QStringLiteral("RT9 Editor"));
    Folders::overrideForTesting(QString(), QString());

    MacModule::GetSystemFolders();
    const QString app = MacModule::app_App_Path;
    const QString prefs = MacModule::app_pref_path;

    QCoreApplication::setApplicationName(oldName);
    // qgetenv gives a null array for an unset variable but an empty one for a variable set to
    // nothing, so each is restored as it was.
    if (oldConfig.isNull())
        qunsetenv("XDG_CONFIG_HOME");
    else
        qputenv("XDG_CONFIG_HOME", oldConfig);

    EXPECT_EQ(app, QCoreApplication::applicationDirPath() + QStringLiteral("/"));
    EXPECT_TRUE(QFileInfo(app + QFileInfo(QCoreApplication::applicationFilePath()).fileName()).isFile());
    EXPECT_EQ(prefs, config.path() + QStringLiteral("/RT9 Editor/"));
    EXPECT_TRUE(QFileInfo(prefs).isDir());
}

} // namespace
