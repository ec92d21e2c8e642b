// Runs the built editor as a user's system would: started, left to open its
// main window, then asked by the system to stop.

#include "EditorProcess.h"

#include "support/FileBytes.h"
#include "support/OtherEditorLock.h"
#include "support/UsersDataFolder.h"

#include "app/MacModule.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <functional>
#include <map>

#include <csignal>

namespace {

class EditorRun : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        prefs = dir.path() + "/config/RT9 Editor/";
        QDir().mkpath(prefs);
    }

    // Starts the editor with the arguments, waits past the splash, sends the
    // signal and returns the exit code.
    int runAndStop(int signal, const QStringList& arguments = {})
    {
        QProcess editor;
        EXPECT_TRUE(editor_process::start(editor, dir.path(), arguments));
        EXPECT_TRUE(editor.waitForStarted(10000));
        // Seven splash ticks of 180 ms open the main window; the rest is room
        // for a loaded machine. A stop before start-up has run saves nothing,
        // which is right but not what this test is about.
        QThread::msleep(5000);
        EXPECT_EQ(editor.state(), QProcess::Running) << editor.readAll().toStdString();
        ::kill(pid_t(editor.processId()), signal);
        EXPECT_TRUE(editor.waitForFinished(20000));
        output = editor.readAll();
        return editor.exitStatus() == QProcess::NormalExit ? editor.exitCode() : -1;
    }

    QStringList lines(const QString& name)
    {
        QStringList result;
        MacModule::ReadTextLines(prefs + name, result, MacModule::Encoding::Bytes);
        return result;
    }

    QTemporaryDir dir;
    QString prefs;
    QByteArray output;  // what the editor wrote, standard error with it
};

TEST_F(EditorRun, ATerminateRequestSavesTheSettingsFiles)
{
    EXPECT_EQ(runAndStop(SIGTERM), 0);
    const QStringList settings = lines("vsrt9mc.ini");
    ASSERT_EQ(settings.size(), 56);
    EXPECT_EQ(settings[5], "100");   // note velocity
    EXPECT_EQ(settings[22], "1");    // wheel step
    EXPECT_EQ(settings[38], "2048"); // slice sizes
    EXPECT_EQ(settings[39], "1024");
    EXPECT_EQ(settings[41], "0");    // speech off
    EXPECT_EQ(lines("vnq4med.ini").size(), 24);
}

// Nobody may be there to read a message: the settings files the quit could
// not write are named on standard error, and the editor ends as usual.
TEST_F(EditorRun, ATerminateRequestNamesTheSettingsFilesItCouldNotWrite)
{
    ASSERT_TRUE(QDir().mkpath(prefs + "vsrt9mc.ini/kept"));
    ASSERT_TRUE(QDir().mkpath(prefs + "vnq4med.ini/kept"));
    EXPECT_EQ(runAndStop(SIGTERM), 0);
    QString folder = QDir::toNativeSeparators(prefs);
    folder.chop(1);
    const QByteArray told = "These settings files could not be written to the folder \"" + folder.toUtf8()
                          + "\":\nvnq4med.ini: a folder stands in its place\nvsrt9mc.ini: a folder stands in its place\n";
    EXPECT_TRUE(output.contains(told)) << output.toStdString();
    EXPECT_TRUE(QFileInfo(prefs + "vsrt9mc.ini/kept").isDir());
    EXPECT_TRUE(QFileInfo(prefs + "vnq4med.ini/kept").isDir());
}

// The built program takes the speaking front end's option and runs and
// quits as any start does (what the option shows is driven by keys in
// SpeakingFrontEndStart, on the same start in process).
TEST_F(EditorRun, TheSpeakingFrontEndOptionStartsAndQuitsAsAnyStart)
{
    EXPECT_EQ(runAndStop(SIGTERM, {QStringLiteral("--speaking-front-end")}), 0);
    EXPECT_EQ(lines("vsrt9mc.ini").size(), 56);
    EXPECT_EQ(lines("vnq4med.ini").size(), 24);
}

TEST_F(EditorRun, AnInterruptKeepsWhatTheSettingsFileCarried)
{
    QStringList seeded(56);
    seeded[0] = QString::fromLatin1("first line \xE9");
    seeded[1] = "second";
    seeded[8] = "C:\\Patches\\cubase.txt";
    seeded[32] = "kept";
    seeded[41] = "1";
    ASSERT_TRUE(MacModule::WriteTextLines(prefs + "vsrt9mc.ini", seeded, MacModule::Encoding::Bytes));
    EXPECT_EQ(runAndStop(SIGINT), 0);
    const QStringList settings = lines("vsrt9mc.ini");
    ASSERT_EQ(settings.size(), 56);
    EXPECT_EQ(settings[0], QString::fromLatin1("first line \xE9"));
    EXPECT_EQ(settings[1], "second");
    EXPECT_EQ(settings[8], "C:\\Patches\\cubase.txt");
    EXPECT_EQ(settings[32], "kept");
    EXPECT_EQ(settings[41], "1");
}

// True once the process catches SIGTERM, read from /proc: before that (while
// the system still loads the program) a stop ends it as any program.
bool catchesTermination(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return false;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("SigCgt:"))
            return (line.mid(7).trimmed().toULongLong(nullptr, 16) >> (SIGTERM - 1)) & 1;
    return false;
}

// A logout stops the editor whenever it comes: during start-up, while the
// splash loads the data, or once the main window is up. Each time the editor
// quits and the user's data files are left byte for byte as they were. The
// moments count from the start of the editor's own code, so a loaded machine
// loading the program slowly moves none of them before it.
// Starts the editor in the folder, stops it ms after it catches SIGTERM and
// expects it to end of itself.
void stopAfter(const QString& folder, int ms)
{
    QProcess editor;
    ASSERT_TRUE(editor_process::start(editor, folder));
    ASSERT_TRUE(editor.waitForStarted(10000));
    QDeadlineTimer loaded(10000);
    while (!catchesTermination(editor.processId()) && !loaded.hasExpired())
        QThread::msleep(2);
    QThread::msleep(ms);
    ::kill(pid_t(editor.processId()), SIGTERM);
    EXPECT_TRUE(editor.waitForFinished(20000)) << "still running after a stop at " << ms << " ms";
    EXPECT_EQ(editor.exitStatus(), QProcess::NormalExit) << ms << " ms: " << editor.readAll().toStdString();
}

TEST(EditorStopped, AtAnyMomentTheDataFolderStaysAsItWas)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString data = dir.path() + "/RT9 Data/";
    writeUsersDataFolder(data);
    const auto before = folderBytes(data);
    ASSERT_EQ(before.size(), 4u);
    for (int ms : {50, 500, 1000, 2000, 4000}) {
        stopAfter(dir.path(), ms);
        EXPECT_EQ(folderBytes(data), before) << "after a stop at " << ms << " ms";
    }
}

// Files that could not be read whole, stopped before and after the load:
// none is written over, and no copy of one is made while nothing changed.
TEST(EditorStopped, FilesThatCouldNotBeReadWholeStayAsTheyWere)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString data = dir.path() + "/RT9 Data/";
    writeUsersDataFolder(data);
    const QString programs = data + "Program Data.dat";
    ASSERT_TRUE(FileBytes::write(programs, FileBytes::flipped(FileBytes::read(programs), "Prog*Dat*>1025", 1, 1)));
    const QString multis = data + "Setup Data.dat";
    ASSERT_TRUE(FileBytes::write(multis, FileBytes::read(multis).chopped(2000)));
    ASSERT_TRUE(QFile::remove(data + "Alg Data.dat") && QDir().mkpath(data + "Alg Data.dat"));
    {
        QFile chains(data + "FX Chain Data.dat");
        ASSERT_TRUE(chains.resize(qint64(256) * 1024 * 1024 + 1)); // sparse, beyond the reader's limit
    }
    const auto before = folderBytes(data);
    for (int ms : {500, 4000}) {
        stopAfter(dir.path(), ms);
        EXPECT_EQ(folderBytes(data), before) << "after a stop at " << ms << " ms";
        EXPECT_TRUE(QFileInfo(data + "Alg Data.dat").isDir());
    }
}

// Started and stopped by the system again and again with nothing edited,
// the editor leaves every data and settings file byte for byte as the first
// run left it, also when a message waits for the user at the moment of the
// stop (the start-up's report of a file it could not read whole): the
// message closes unanswered, its text goes to standard error, and the
// editor ends.
TEST_F(EditorRun, WithNothingEditedEveryDataAndSettingsFileStaysAsItWas)
{
    const QString data = dir.path() + "/RT9 Data/";
    writeUsersDataFolder(data);
    stopAfter(dir.path(), 4000);  // the first run writes the settings files
    const auto prefsBefore = folderBytes(prefs);
    ASSERT_TRUE(prefsBefore.count("vsrt9mc.ini") && prefsBefore.count("vnq4med.ini"));
    const auto dataBefore = folderBytes(data);
    for (int ms : {300, 4000}) {
        stopAfter(dir.path(), ms);
        EXPECT_EQ(folderBytes(prefs), prefsBefore) << "after a stop at " << ms << " ms";
        EXPECT_EQ(folderBytes(data), dataBefore) << "after a stop at " << ms << " ms";
    }

    const QString songs = data + "RT9_Song_Data.dat";
    ASSERT_TRUE(QDir().mkpath(songs));  // a folder where a data file belongs: the start-up says so
    const auto damaged = folderBytes(data);
    // The report opens over the main window, which the run waits for.
    ASSERT_EQ(runAndStop(SIGTERM), 0) << "still running with the report open, or not ended well";
    EXPECT_TRUE(output.contains("could not be read whole"));
    EXPECT_EQ(folderBytes(data), damaged);
    EXPECT_EQ(folderBytes(prefs), prefsBefore);
    EXPECT_TRUE(QFileInfo(songs).isDir());
}

// What a folder holds, hidden files (a lock file) among them: every file's
// bytes and the moment it was last written.
std::map<QString, QString> everyFileOf(const QString& folder)
{
    std::map<QString, QString> files;
    for (const QFileInfo& file : QDir(folder).entryInfoList(QDir::Files | QDir::Hidden | QDir::System))
        files[file.fileName()] = QString::fromLatin1(FileBytes::read(file.filePath()).toHex()) + u' '
                               + file.lastModified().toString(Qt::ISODateWithMs);
    return files;
}

// The process a lock file names; 0 when there is none.
qint64 lockHolder(const QString& folder)
{
    return FileBytes::read(folder + "/.rt9-editor.lock").split('\n').first().toLongLong();
}

// An editor in the folder (the data folder "RT9 Data" beside it, the
// settings folder in "config"), started and left until it holds both
// folders' locks.
void startHolding(QProcess& editor, const QString& folder)
{
    EXPECT_TRUE(editor_process::start(editor, folder));
    EXPECT_TRUE(editor.waitForStarted(10000));
    const QString data = folder + "/RT9 Data", prefs = folder + "/config/RT9 Editor";
    QDeadlineTimer up(30000);
    while (!(catchesTermination(editor.processId()) && lockHolder(data) == editor.processId()
             && lockHolder(prefs) == editor.processId())
           && !up.hasExpired())
        QThread::msleep(10);
    EXPECT_EQ(lockHolder(data), editor.processId()) << editor.readAll().toStdString();
    EXPECT_EQ(lockHolder(prefs), editor.processId());
}

// An editor started on a fresh data folder in the folder, whose factory
// data its quit writes, and left until its start-up has loaded the data
// folder: the load clears away first what a killed save left there.
void startLoaded(QProcess& editor, const QString& folder)
{
    const QString data = folder + "/RT9 Data";
    QDir(data).removeRecursively();
    const QString leftover = data + "/Program Data.dat.rt9-saving-Loaded";
    ASSERT_TRUE(QDir().mkpath(data) && FileBytes::write(leftover, "half a save"));
    startHolding(editor, folder);
    QDeadlineTimer loaded(30000);
    while (QFileInfo::exists(leftover) && !loaded.hasExpired())
        QThread::msleep(10);
    ASSERT_FALSE(QFileInfo::exists(leftover)) << "the data folder was not loaded";
}

// An editor in the folder killed once it holds its folders' locks: its
// process.
qint64 killedHolding(const QString& folder)
{
    QProcess killed;
    startHolding(killed, folder);
    const qint64 process = killed.processId();
    ::kill(pid_t(process), SIGKILL);
    EXPECT_TRUE(killed.waitForFinished(20000));
    return process;
}

// The system's stop of a process, once it has ended: its exit code, -1 when
// it crashed.
int stop(QProcess& editor, qint64 process = 0)
{
    ::kill(pid_t(process ? process : editor.processId()), SIGTERM);
    EXPECT_TRUE(editor.waitForFinished(20000));
    return editor.exitStatus() == QProcess::NormalExit ? editor.exitCode() : -1;
}

// A second editor started in the folder beside the first: it says on
// standard error that the first runs on both folders, and ends at the
// system's stop (its message waits for the user, as an alert does, and the
// stop closes it).
void secondStaysOut(const QString& folder, qint64 first)
{
    QProcess second;
    ASSERT_TRUE(editor_process::start(second, folder));
    ASSERT_TRUE(second.waitForStarted(10000));
    const QByteArray told = QStringLiteral("Another RT9 Editor (process %1) is already running on the data folder "
                                           "\"%2\" and the settings folder \"%3\". This one quits without reading "
                                           "or writing any file there, so that neither editor's work is lost: go on "
                                           "in the editor that runs, or quit it and start this one again.")
                                .arg(first)
                                .arg(QDir::cleanPath(folder + "/RT9 Data"), QDir::cleanPath(folder + "/config/RT9 Editor"))
                                .toUtf8();
    QByteArray said;
    QDeadlineTimer telling(30000);
    while (!said.contains(told) && !telling.hasExpired() && second.state() == QProcess::Running) {
        second.waitForReadyRead(100);
        said += second.readAll();
    }
    EXPECT_TRUE(said.contains(told)) << said.toStdString();
    EXPECT_EQ(stop(second), 1) << second.readAll().toStdString();
}

// Two editors started from one installation, on one data folder and one
// settings folder: the second says on standard error that the first runs
// there, and ends at the system's stop without a file of either folder
// read, written or made; the first goes on, and its quit leaves the data
// files as they were. An editor killed leaves its lock, and the next one
// takes it over and runs.
TEST_F(EditorRun, ASecondEditorOnTheSameFoldersSaysSoAndLeavesThemToTheFirst)
{
    const QString data = dir.path() + "/RT9 Data/";
    writeUsersDataFolder(data);
    const auto dataBefore = folderBytes(data);

    QProcess first;
    startHolding(first, dir.path());
    const auto dataWhileRunning = everyFileOf(data);
    const auto prefsWhileRunning = everyFileOf(prefs);

    secondStaysOut(dir.path(), first.processId());
    EXPECT_EQ(everyFileOf(data), dataWhileRunning);
    EXPECT_EQ(everyFileOf(prefs), prefsWhileRunning);

    EXPECT_EQ(first.state(), QProcess::Running);
    EXPECT_EQ(stop(first), 0) << first.readAll().toStdString();
    EXPECT_EQ(folderBytes(data), dataBefore) << "nothing was edited";
    EXPECT_EQ(lockHolder(data), 0) << "the quit lets the folders go";
    EXPECT_EQ(lockHolder(prefs), 0);

    const qint64 killedProcess = killedHolding(dir.path());
    ASSERT_EQ(lockHolder(data), killedProcess) << "a killed editor leaves its lock";
    QProcess next;
    startHolding(next, dir.path());
    EXPECT_EQ(stop(next), 0);
    EXPECT_FALSE(next.readAll().contains("already running"));
    EXPECT_EQ(folderBytes(data), dataBefore);
    EXPECT_EQ(lockHolder(data), 0);
}

// The data folder's lock file replaced by a copy, as `rsync -aI` of the
// folder onto itself replaces it, or removed, as `rsync -a --delete` from a
// backup taken before the start removes it, while the editor runs: a second
// editor started then says that the first runs there and ends; the first
// takes its lock file again at its quit, writes its files and leaves no lock
// file. Where another editor came in all the same (one that does not look at
// the folder's own lock), the first's quit writes nothing there, names the
// files on standard error, and leaves that editor's lock file as it is.
TEST_F(EditorRun, ALockFileReplacedOrRemovedWhileTheEditorRunsLetsNoSecondEditorIn)
{
    const QString data = dir.path() + "/RT9 Data";
    const QString lock = data + "/.rt9-editor.lock";
    const struct {
        const char* name;
        std::function<void()> happen;
    } cases[] = {
        {"replaced by a copy",
         [&] {
             ASSERT_TRUE(QFile::copy(lock, lock + ".copy"));
             ASSERT_EQ(::rename(QFile::encodeName(lock + ".copy").constData(), QFile::encodeName(lock).constData()), 0);
         }},
        {"removed", [&] { ASSERT_TRUE(QFile::remove(lock)); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QProcess first;
        ASSERT_NO_FATAL_FAILURE(startLoaded(first, dir.path()));
        c.happen();
        secondStaysOut(dir.path(), first.processId());
        EXPECT_EQ(stop(first), 0) << first.readAll().toStdString();
        EXPECT_TRUE(QFileInfo::exists(data + "/Program Data.dat")) << "the first's quit wrote nothing";
        EXPECT_EQ(lockHolder(data), 0) << "the quit leaves a lock file";
    }

    QProcess first;
    ASSERT_NO_FATAL_FAILURE(startLoaded(first, dir.path()));
    ASSERT_TRUE(QFile::remove(lock));
    OtherEditorLock other({data});
    ASSERT_TRUE(other.holds());
    const QByteArray itsLock = FileBytes::read(lock);
    EXPECT_EQ(stop(first), 0);
    const QByteArray said = first.readAll();
    EXPECT_TRUE(said.contains(QStringLiteral("Program Data.dat: its lock file was replaced or removed while the editor "
                                             "ran, and another RT9 Editor (process %1) runs on this folder now\n")
                                  .arg(other.process())
                                  .toUtf8()))
        << said.toStdString();
    EXPECT_FALSE(QFileInfo::exists(data + "/Program Data.dat")) << "written over the other editor's work";
    EXPECT_EQ(FileBytes::read(lock), itsLock) << "the other editor's lock file";
}

// On a file system where files cannot be locked (flock fails, here by the
// tracer's hand), a killed editor's lock is known stale only by the process
// it names: the next start finds that process gone, takes the lock over and
// runs.
TEST_F(EditorRun, AKilledEditorsLockIsTakenOverWhereFilesCannotBeLocked)
{
    const QString strace = QStandardPaths::findExecutable(QStringLiteral("strace"));
    ASSERT_FALSE(strace.isEmpty()) << "strace is missing (scripts/setup.sh installs it)";
    const QString data = dir.path() + "/RT9 Data";
    const qint64 killedProcess = killedHolding(dir.path());
    ASSERT_EQ(lockHolder(data), killedProcess) << "a killed editor leaves its lock";

    QProcess next;
    ASSERT_TRUE(editor_process::start(next, dir.path(), {},
                                      {strace, "-f", "-qq", "-o", "/dev/null", "--seccomp-bpf", "-e", "trace=flock",
                                       "-e", "inject=flock:error=ENOLCK"}));
    ASSERT_TRUE(next.waitForStarted(10000));
    // The editor runs under the tracer: the process the lock names.
    qint64 editor = 0;
    QByteArray said;
    QDeadlineTimer up(60000);
    while (!up.hasExpired() && next.state() == QProcess::Running && !said.contains("already running")) {
        const qint64 holder = lockHolder(data);
        if (holder > 0 && holder != killedProcess && holder == lockHolder(prefs) && catchesTermination(holder)) {
            editor = holder;
            break;
        }
        next.waitForReadyRead(20);
        said += next.readAll();
    }
    ASSERT_GT(editor, 0) << "the start did not take the lock: " << said.toStdString();
    EXPECT_EQ(stop(next, editor), 0) << (said + next.readAll()).toStdString();
    EXPECT_EQ(lockHolder(data), 0);
}

// A program data file copied into the data folder while the editor runs
// (where the start found none): the system's stop keeps it beside under a
// name that says so, writes the editor's own, and names both on standard
// error.
TEST_F(EditorRun, ADataFileCopiedInWhileTheEditorRunsIsKeptAtTheSystemsStop)
{
    const QString programs = dir.path() + "/RT9 Data/Program Data.dat";
    const QByteArray copied = "Prog*Bank>a bank copied in by hand<Prog*Bank";
    QProcess editor;
    ASSERT_NO_FATAL_FAILURE(startLoaded(editor, dir.path()));
    ASSERT_TRUE(FileBytes::write(programs, copied));
    EXPECT_EQ(stop(editor), 0);
    const QByteArray said = editor.readAll();
    EXPECT_TRUE(said.contains("These data files in the folder \"RT9 Data\" changed on the disk while the editor ran, "
                              "not through it. Each was kept as it was, beside it under the name given, and the "
                              "editor's own was written in its place:\nProgram Data.dat (kept as \"Program "
                              "Data.dat.changed\")\n"))
        << said.toStdString();
    EXPECT_EQ(FileBytes::read(programs + ".changed"), copied);
    EXPECT_TRUE(FileBytes::read(programs).startsWith("Prog*Bank>Prog*Dat*>0001")) << "the editor's own programs";
}

} // namespace
