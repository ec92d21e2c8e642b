// One editor per folder: the locks an editor takes on its data and settings
// folders, what another editor's lock does to them (held while that editor
// runs, taken over once it has ended, whoever ran it), a lock that cannot be
// read, a folder no lock can be made in (written only once its lock is
// held), two editors started at once, and the words the user reads.
#include "platform/FolderLock.h"

#include "support/FileBytes.h"
#include "support/FileSizeLimit.h"
#include "support/OtherEditorLock.h"
#include "support/TempFolders.h"
#include "support/Unprivileged.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSysInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

#ifdef Q_OS_UNIX
#include <sys/wait.h>
#include <unistd.h>
#ifdef Q_OS_LINUX
#include <sys/inotify.h>
#include <thread>
#endif

namespace {

#ifdef Q_OS_LINUX
// Waits until the file watched has been read, then removes it.
void up(int watch, QByteArray path)
{
    char events[4096];
    if (::read(watch, events, sizeof events) > 0)
        ::unlink(path.constData());
}
#endif

const char* kindName(FolderLock::Kind kind)
{
    switch (kind) {
    case FolderLock::Kind::Running:
        return "running";
    case FolderLock::Kind::Unreadable:
        return "unreadable";
    case FolderLock::Kind::Stuck:
        return "stuck";
    case FolderLock::Kind::NotMade:
        return "not made";
    }
    return "?";
}

// An outcome as one text, compared whole: "taken" when every lock was.
QString outcomeText(const FolderLock::Outcome& outcome)
{
    QStringList lines;
    const auto add = [&](const char* list, const FolderLock::Held& lock) {
        QString line = QStringLiteral("%1 %2: %3").arg(QLatin1String(list), lock.folder.words,
                                                        QLatin1String(kindName(lock.kind)));
        if (lock.process > 0)
            line += QStringLiteral(", process %1").arg(lock.process);
        if (lock.otherMachine)
            line += QStringLiteral(" on ") + lock.host;
        if (!lock.why.isEmpty())
            line += QStringLiteral(": ") + lock.why;
        lines << line;
    };
    for (const FolderLock::Held& lock : outcome.others)
        add("held", lock);
    for (const FolderLock::Held& lock : outcome.notHeld)
        add("not held", lock);
    return lines.isEmpty() ? QStringLiteral("taken") : lines.join(u'\n');
}

// The process a lock file names; 0 when there is none or it says nothing.
qint64 lockOwner(const QString& folder)
{
    qint64 process = 0;
    QString host, program;
    return QLockFile(FolderLock::LockFilePath(folder)).getLockInfo(&process, &host, &program) ? process : 0;
}

class FolderLocks : public ::testing::Test {
protected:
    void TearDown() override { FolderLock::Release(); }

    QString data() const { return folders.appDir() + QStringLiteral("RT9 Data"); }
    QString settings() const { return folders.prefDir(); }
    static FolderLock::Folder dataFolder(const QString& path) { return {path, QStringLiteral("the data folder")}; }
    QList<FolderLock::Folder> both() const
    {
        return {dataFolder(data()), {settings(), QStringLiteral("the settings folder")}};
    }
    static bool locked(const QString& folder) { return QFileInfo::exists(FolderLock::LockFilePath(folder)); }
    static QString shown(const QString& path) { return QDir::toNativeSeparators(QDir::cleanPath(path)); }

    TempFolders folders;
};

TEST_F(FolderLocks, AnEditorLocksItsFoldersMakingAMissingOneAndLetsThemGo)
{
    ASSERT_FALSE(QFileInfo::exists(data()));
    EXPECT_EQ(outcomeText(FolderLock::Take(both())).toStdString(), "taken");
    EXPECT_TRUE(locked(data()));
    EXPECT_TRUE(locked(settings()));
    // No file of a kind the editor keeps: the lock is hidden where the
    // system hides files.
    EXPECT_EQ(QDir(data()).entryList(QDir::Files), QStringList());
    // Taken again by the same editor (a start-up after its own shut-down
    // kept them), they stay its own.
    EXPECT_EQ(outcomeText(FolderLock::Take(both())).toStdString(), "taken");
    EXPECT_TRUE(locked(data()));
    // Other folders asked for: the old ones are let go.
    TempFolders others;
    EXPECT_EQ(outcomeText(FolderLock::Take({{others.prefDir(), QStringLiteral("the settings folder")}})).toStdString(), "taken");
    EXPECT_FALSE(locked(data()));
    EXPECT_TRUE(locked(others.prefDir()));
    FolderLock::Release();
    EXPECT_FALSE(locked(others.prefDir()));
}

// Whichever of the two folders the other editor holds, the one it does not
// hold is not kept either: the data folder is taken first, so with the
// settings folder held it is let go again.
TEST_F(FolderLocks, AFolderAnotherRunningEditorHoldsIsLeftAloneAndSoIsTheOther)
{
    ASSERT_TRUE(QDir().mkpath(data()));
    for (const bool dataHeld : {true, false}) {
        SCOPED_TRACE(dataHeld ? "the data folder held" : "the settings folder held");
        const QString heldFolder = dataHeld ? data() : settings();
        const QString free = dataHeld ? settings() : data();
        OtherEditorLock other({heldFolder});
        ASSERT_TRUE(other.holds());
        const QByteArray itsLock = FileBytes::read(FolderLock::LockFilePath(heldFolder));

        EXPECT_EQ(outcomeText(FolderLock::Take(both())).toStdString(),
                  QStringLiteral("held %1: running, process %2")
                      .arg(dataHeld ? "the data folder" : "the settings folder")
                      .arg(other.process())
                      .toStdString());
        EXPECT_EQ(FileBytes::read(FolderLock::LockFilePath(heldFolder)), itsLock);
        EXPECT_FALSE(locked(free)) << "this editor runs on neither folder";
    }
}

// A lock whose editor ended is taken over at once, however recent: one left
// by a killed editor, and one naming a process number the system has given
// to another process since (a restart hands the same numbers out again),
// here a process of this very program that holds no lock.
TEST_F(FolderLocks, ALockNoRunningEditorHoldsIsTakenOver)
{
    ASSERT_TRUE(QDir().mkpath(data()));
    OtherEditorLock unrelated({});
    const struct {
        const char* name;
        std::function<void()> leave;
    } cases[] = {
        {"a killed editor's",
         [&] {
             OtherEditorLock killed({data()});
             ASSERT_TRUE(killed.holds());
             killed.killed();
         }},
        {"naming a process that now runs something else",
         [&] {
             ASSERT_TRUE(FileBytes::write(FolderLock::LockFilePath(data()),
                                          QByteArray::number(unrelated.process()) + '\n'
                                              + QFileInfo(QCoreApplication::applicationFilePath()).fileName().toUtf8()
                                              + '\n' + QSysInfo::machineHostName().toUtf8() + '\n'));
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.leave();
        ASSERT_TRUE(locked(data())) << "the lock file is there";
        EXPECT_EQ(outcomeText(FolderLock::Take(both())).toStdString(), "taken");
        EXPECT_EQ(lockOwner(data()), qint64(::getpid()));
        FolderLock::Release();
    }
}

// A lock file this machine cannot check is never taken over, and only one
// of another computer sharing the folder is called a running editor: a file
// that says nothing, or a folder by its name, is a lock that cannot be read.
TEST_F(FolderLocks, ALockFileThisMachineCannotCheckIsLeftAsItIs)
{
    ASSERT_TRUE(QDir().mkpath(data()));
    const QString lock = FolderLock::LockFilePath(data());
    const struct {
        const char* name;
        std::function<bool()> make;
        const char* outcome;
    } cases[] = {
        {"another computer's", [&] { return FileBytes::write(lock, "4242\nrt9-editor\nstudio-mac\n"); },
         "held the data folder: running, process 4242 on studio-mac"},
        {"empty", [&] { return FileBytes::write(lock, ""); }, "held the data folder: unreadable: it is empty"},
        {"garbage", [&] { return FileBytes::write(lock, "\x01\xff lock\n"); },
         "held the data folder: unreadable: it names no editor"},
        {"a folder", [&] { return QDir().mkdir(lock); }, "held the data folder: unreadable: it is a folder"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(c.make());
        const QByteArray before = FileBytes::read(lock);
        EXPECT_EQ(outcomeText(FolderLock::Take(both())).toStdString(), c.outcome);
        EXPECT_TRUE(QFileInfo::exists(lock));
        EXPECT_EQ(FileBytes::read(lock), before);
        EXPECT_FALSE(locked(settings())) << "this editor runs on neither folder";
        ASSERT_TRUE(QFile::remove(lock) || QDir().rmdir(lock));
    }
}

// Another user's lock (the editor once started by root and killed): the lock
// file is made here, by this process, and may not be written by the editor
// that finds it, which runs in a child that, where the test runs as root,
// has given root up for the unprivileged user nobody. Left by an editor that
// ended, it is taken over where the folder lets that user remove it, and
// otherwise the editor runs without the lock and is told why and which file
// to remove; held by that user's running editor, it is that editor's; one
// that user may not read is a lock that cannot be read.
TEST_F(FolderLocks, AnotherUsersLockNeverLocksOutAnEditorForGood)
{
    const bool root = ::geteuid() == 0;
    const QString owner = root ? QStringLiteral(" (the file belongs to the user \"root\")") : QString();
    const QTemporaryDir base;
    ASSERT_TRUE(base.isValid());
    int row = 0;
    const struct {
        const char* name;
        bool editorRuns;
        QFile::Permissions lockMode;
        bool folderWritable;
        const char* outcome;
    } cases[] = {
        {"left in a folder its user may write in", false, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther, true,
         "taken"},
        {"left in a folder its user may not write in", false, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther,
         false,
         "not held the data folder: stuck, process PID: its lock file \"LOCK\" was left by an RT9 Editor that no "
         "longer runs (process PID), and this editor cannot remove it: there is no permission to write in the "
         "folderOWNER"},
        {"held by that user's running editor", true, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther, true,
         "held the data folder: running, process PID"},
        {"that its user may not read", false, {}, true,
         "held the data folder: unreadable: this user may not read itOWNER"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString folder = base.path() + QStringLiteral("/%1/RT9 Data").arg(++row);
        ASSERT_TRUE(QDir().mkpath(folder));
        const QString lock = FolderLock::LockFilePath(folder);
        OtherEditorLock other({folder});
        ASSERT_TRUE(other.holds());
        const qint64 otherProcess = other.process();
        if (!c.editorRuns)
            other.killed();
        ASSERT_TRUE(QFile::setPermissions(lock, c.lockMode));
        constexpr QFile::Permissions open = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup
            | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
        constexpr QFile::Permissions readOnly = QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup
            | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther;
        ASSERT_TRUE(QFile::setPermissions(folder, c.folderWritable ? open : readOnly));

        const std::optional<QByteArray> found = Unprivileged::run(folder, [&] {
            const FolderLock::Outcome outcome = FolderLock::Take({dataFolder(folder)});
            return (outcomeText(outcome) + u'\n' + QString::number(lockOwner(folder) == ::getpid())).toUtf8();
        });
        ASSERT_TRUE(found.has_value()) << "the editor's child did not run";
        const QStringList lines = QString::fromUtf8(*found).split(u'\n');
        EXPECT_EQ(lines.mid(0, lines.size() - 1).join(u'\n').toStdString(),
                  QString::fromLatin1(c.outcome)
                      .replace("PID", QString::number(otherProcess))
                      .replace("LOCK", shown(lock))
                      .replace("OWNER", owner)
                      .toStdString());
        EXPECT_EQ(lines.last() == "1", QString::fromLatin1(c.outcome) == "taken") << "whose lock is there now";
        ASSERT_TRUE(QFile::setPermissions(folder, open));
    }
}

// A folder whose lock file cannot be made: the editor runs on it without
// the lock, and writes nothing there until that changes; then its first
// write takes the lock, and holds it. The other folder's lock is taken all
// the same (a full disk leaves none to take).
TEST_F(FolderLocks, AFolderNoLockFileCanBeMadeInIsWrittenOnlyOnceItsLockIsTaken)
{
    const QString file = data() + QStringLiteral("/Program Data.dat");
    const QString elsewhere = folders.appDir() + QStringLiteral("Saved Bank.txt");
    const struct {
        const char* name;
        bool settingsTaken;
        std::function<void(const std::function<void()>&)> whileInTheWay;
        std::function<void()> clear;
        const char* why;
    } cases[] = {
        {"a full disk", false,
         [&](const std::function<void()>& run) {
             ASSERT_TRUE(QDir().mkpath(data()));
             FileSizeLimit full(0);
             ASSERT_TRUE(full.ok());
             run();
         },
         [] {}, "no lock file could be written in it (the disk may be full)"},
        {"a folder its user may not write in", true,
         [&](const std::function<void()>& run) {
             ASSERT_TRUE(QDir().mkpath(data()));
             ASSERT_TRUE(QFile::setPermissions(settings(), QFile::permissions(settings()) | QFile::WriteOther));
             ASSERT_TRUE(QFile::setPermissions(data(), QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther
                                                           | QFile::ExeOther | QFile::ReadGroup | QFile::ExeGroup));
             const Unprivileged nobody(data());
             ASSERT_TRUE(nobody.ok());
             run();
         },
         [&] { QFile::setPermissions(data(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner); },
         "there is no permission to write in it"},
        {"a file in the folder's place", true,
         [&](const std::function<void()>& run) {
             ASSERT_TRUE(FileBytes::write(data(), "not a folder"));
             run();
         },
         [&] { QFile::remove(data()); }, "a file stands where the folder should be"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QString outcome;
        bool mayWrite = true;
        QString why;
        bool mayWriteElsewhere = false;
        c.whileInTheWay([&] {
            outcome = outcomeText(FolderLock::Take(both()));
            mayWrite = FolderLock::MayWrite(file, &why);
            mayWriteElsewhere = FolderLock::MayWrite(elsewhere);
        });
        EXPECT_EQ(outcome.toStdString(),
                  (QStringLiteral("not held the data folder: not made: ") + c.why
                   + (c.settingsTaken ? QString() : QStringLiteral("\nnot held the settings folder: not made: ") + c.why))
                      .toStdString());
        EXPECT_EQ(locked(settings()), c.settingsTaken);
        EXPECT_FALSE(QFileInfo(FolderLock::LockFilePath(data())).isFile());
        EXPECT_FALSE(mayWrite);
        EXPECT_EQ(why.toStdString(), (QStringLiteral("the editor holds no lock on this folder: ") + c.why).toStdString());
        EXPECT_TRUE(mayWriteElsewhere) << "only the folder of the run waits for its lock";

        c.clear();
        EXPECT_TRUE(FolderLock::MayWrite(file));
        EXPECT_EQ(lockOwner(data()), qint64(::getpid()));
        EXPECT_TRUE(FolderLock::MayWrite(file)) << "the lock taken is kept";
        FolderLock::Release();
        QDir(data()).removeRecursively();
    }
}

// What may have come between an editor's start without the lock and its
// save: only where no other editor holds the folder and nothing in it
// changed is it written; once it changed, never again in this run.
TEST_F(FolderLocks, AnEditorWithoutItsLockWritesNothingWhereAnotherEditorIsOrWas)
{
    const QString file = data() + QStringLiteral("/Program Data.dat");
    ASSERT_TRUE(QDir().mkpath(data()));
    ASSERT_TRUE(FileBytes::write(file, "the user's programs"));
    const struct {
        const char* name;
        std::function<void(std::unique_ptr<OtherEditorLock>&)> meanwhile;
        const char* refusal;
        bool thenWritten;
    } cases[] = {
        {"nothing", [](auto&) {}, nullptr, true},
        {"another editor runs on it",
         [&](std::unique_ptr<OtherEditorLock>& other) {
             other = std::make_unique<OtherEditorLock>(QStringList{data()});
             ASSERT_TRUE(other->holds());
         },
         "another RT9 Editor (process PID) runs on this folder now", true},
        {"another editor saved there and quit",
         [&](std::unique_ptr<OtherEditorLock>& other) {
             OtherEditorLock saved({data()});
             ASSERT_TRUE(saved.holds());
             ASSERT_TRUE(FileBytes::write(file, "the other editor's programs"));
         },
         "files in this folder changed while the editor held no lock on it, so nothing is written over them", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        {
            FileSizeLimit full(0);
            ASSERT_TRUE(full.ok());
            ASSERT_EQ(outcomeText(FolderLock::Take({dataFolder(data())})).toStdString(),
                      "not held the data folder: not made: no lock file could be written in it (the disk may be full)");
        }
        std::unique_ptr<OtherEditorLock> other;
        c.meanwhile(other);
        QString why;
        const bool written = FolderLock::MayWrite(file, &why);
        if (c.refusal) {
            EXPECT_FALSE(written);
            EXPECT_EQ(why.toStdString(),
                      QString::fromLatin1(c.refusal).replace("PID", QString::number(other ? other->process() : 0)).toStdString());
            EXPECT_NE(lockOwner(data()), qint64(::getpid()));
        }
        other.reset();
        EXPECT_EQ(FolderLock::MayWrite(file), c.thenWritten) << "once the other editor has quit";
        EXPECT_EQ(lockOwner(data()) == qint64(::getpid()), c.thenWritten);
        FolderLock::Release();
        ASSERT_TRUE(FileBytes::write(file, "the user's programs"));
    }
}

// An editor's start in a child process: it waits for the word to go, takes
// the locks of its folders, tells what it got and holds what it took, asked
// before each save whether it may write there, until it is told to end.
class StartingEditor {
public:
    StartingEditor(const QList<FolderLock::Folder>& folders, int go)
    {
        int told[2];
        if (::pipe(told) != 0 || ::pipe(end_) != 0)
            return;
        pid_ = ::fork();
        if (pid_ == 0) {
            ::close(told[0]);
            ::close(end_[1]);
            char word = 0;
            if (::read(go, &word, 1) != 1)
                ::_exit(2);
            const auto tell = [&](const QString& text) {
                const QByteArray bytes = text.toUtf8() + '\0';
                if (::write(told[1], bytes.constData(), size_t(bytes.size())) != bytes.size())
                    ::_exit(3);
            };
            tell(outcomeText(FolderLock::Take(folders)));
            // Each save asked for: the path of its file, ended by a zero.
            QByteArray path;
            while (::read(end_[0], &word, 1) == 1) {
                if (word != '\0') {
                    path += word;
                    continue;
                }
                QString why;
                tell(FolderLock::MayWrite(QFile::decodeName(path), &why) ? QStringLiteral("yes") : QStringLiteral("no: ") + why);
                path.clear();
            }
            FolderLock::Release();
            ::_exit(0);
        }
        ::close(told[1]);
        ::close(end_[0]);
        told_ = told[0];
    }
    ~StartingEditor()
    {
        if (pid_ <= 0)
            return;
        ::close(end_[1]);
        ::close(told_);
        ::waitpid(pid_, nullptr, 0);
    }
    StartingEditor(const StartingEditor&) = delete;
    StartingEditor& operator=(const StartingEditor&) = delete;

    qint64 process() const { return pid_; }
    // Whether it may write the file at path now, as a save asks it: "yes",
    // or "no: " and why.
    QString save(const QString& path)
    {
        const QByteArray asked = QFile::encodeName(path) + '\0';
        if (::write(end_[1], asked.constData(), size_t(asked.size())) != asked.size())
            return QStringLiteral("not asked");
        return outcome();
    }
    // What its start got, once it has got it.
    QString outcome()
    {
        QByteArray text;
        char c = 0;
        while (::read(told_, &c, 1) == 1 && c != '\0')
            text += c;
        return QString::fromUtf8(text);
    }

private:
    pid_t pid_ = -1;
    int told_ = -1;
    int end_[2] = {-1, -1};
};

// Two editors started at the same moment on the same folders, each asking
// for them in its own order: every time, one of them holds both and the
// other holds none and names the first.
TEST_F(FolderLocks, TwoEditorsStartedAtOnceOneRunsEveryTime)
{
    const QList<FolderLock::Folder> folders = both();
    const QList<FolderLock::Folder> reversed{folders[1], folders[0]};
    for (int round = 1; round <= 20; ++round) {
        SCOPED_TRACE(round);
        int go[2];
        ASSERT_EQ(::pipe(go), 0);
        QString outcomes[2];
        qint64 processes[2];
        {
            StartingEditor a(folders, go[0]);
            StartingEditor b(reversed, go[0]);
            ASSERT_EQ(::write(go[1], "gg", 2), 2);
            outcomes[0] = a.outcome();
            outcomes[1] = b.outcome();
            processes[0] = a.process();
            processes[1] = b.process();
            ASSERT_NE(outcomes[0] == "taken", outcomes[1] == "taken") << outcomes[0].toStdString() << " | "
                                                                        << outcomes[1].toStdString();
            const int winner = outcomes[0] == "taken" ? 0 : 1;
            EXPECT_EQ(lockOwner(data()), processes[winner]);
            EXPECT_EQ(lockOwner(settings()), processes[winner]);
            // It names the editor that runs, for the folder it lost first
            // and for the other where that one had it already.
            const QString named = QStringLiteral(": running, process %1").arg(processes[winner]);
            for (const QString& line : outcomes[1 - winner].split(u'\n'))
                EXPECT_TRUE(line.startsWith("held the ") && line.endsWith(named)) << line.toStdString();
        }
        ::close(go[0]);
        ::close(go[1]);
        ASSERT_FALSE(locked(data()));
        ASSERT_FALSE(locked(settings()));
    }
}

// The lock file replaced by a copy (a sync of the folder onto itself), by
// the lock of an editor that has ended since (a backup put back) or
// removed (a backup without it put back) while its editor runs: an editor
// started then stays out, the folder itself being held, and names the
// editor where the copy does, never one that no longer runs; the next save
// takes the lock file again. Where
// another editor came in all the same (one that does not look at the
// folder's own lock), no save writes there from then on, and the end lets
// that editor's lock file be.
TEST_F(FolderLocks, ALockFileReplacedOrRemovedWhileItsEditorRunsLetsNoOtherEditorIn)
{
    const QString file = data() + QStringLiteral("/Program Data.dat");
    const QString lock = FolderLock::LockFilePath(data());
    // The editor that runs, in a child of its own, and another started
    // beside it.
    int go[2];
    ASSERT_EQ(::pipe(go), 0);
    const auto started = [&](StartingEditor& editor) {
        [[maybe_unused]] const ssize_t told = ::write(go[1], "g", 1);
        return editor.outcome().toStdString();
    };
    const struct {
        const char* name;
        std::function<void()> happen;
        const char* other; // PID: the editor that runs
    } cases[] = {
        {"replaced by a copy",
         [&] {
             ASSERT_TRUE(QFile::copy(lock, lock + QStringLiteral(".copy")));
             ASSERT_EQ(::rename(QFile::encodeName(lock + QStringLiteral(".copy")).constData(),
                                QFile::encodeName(lock).constData()),
                       0);
         },
         "held the data folder: running, process PID"},
        {"replaced by a backup's, of an editor that ended",
         [&] {
             qint64 ended = 0;
             {
                 const OtherEditorLock gone({});
                 ended = gone.process();
             }
             ASSERT_TRUE(FileBytes::write(lock + QStringLiteral(".copy"),
                                          QByteArray::number(ended) + '\n'
                                              + QFileInfo(QCoreApplication::applicationFilePath()).fileName().toUtf8()
                                              + '\n' + QSysInfo::machineHostName().toUtf8() + '\n'));
             ASSERT_EQ(::rename(QFile::encodeName(lock + QStringLiteral(".copy")).constData(),
                                QFile::encodeName(lock).constData()),
                       0);
         },
         "held the data folder: running"},
        {"removed", [&] { ASSERT_TRUE(QFile::remove(lock)); }, "held the data folder: running"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StartingEditor running(both(), go[0]);
        ASSERT_EQ(started(running), "taken");
        c.happen();
        {
            StartingEditor other({dataFolder(data())}, go[0]);
            EXPECT_EQ(started(other), QString::fromLatin1(c.other).replace("PID", QString::number(running.process())).toStdString());
        }
        EXPECT_EQ(running.save(file).toStdString(), "yes");
        EXPECT_EQ(lockOwner(data()), running.process()) << "the lock file was not taken again";
    }
    EXPECT_FALSE(locked(data())) << "the end leaves its lock file";

    QByteArray itsLock;
    {
        StartingEditor running(both(), go[0]);
        ASSERT_EQ(started(running), "taken");
        ASSERT_TRUE(QFile::remove(lock));
        OtherEditorLock other({data()});
        ASSERT_TRUE(other.holds());
        itsLock = FileBytes::read(lock);
        const std::string refusal = QStringLiteral("no: its lock file was replaced or removed while the editor ran, and "
                                                   "another RT9 Editor (process %1) runs on this folder now")
                                        .arg(other.process())
                                        .toStdString();
        EXPECT_EQ(running.save(file).toStdString(), refusal);
        other.killed();
        EXPECT_EQ(running.save(file).toStdString(), refusal) << "its work is there though it ended";
    }
    EXPECT_EQ(FileBytes::read(lock), itsLock) << "the end removed another editor's lock file";
    ::close(go[0]);
    ::close(go[1]);
}

#ifdef Q_OS_LINUX
// An empty lock file may be one an editor starting at the same moment is
// still writing, or one it removes again as it gives up: looked at again for
// a moment, it is gone, and the folder is free.
TEST_F(FolderLocks, AnEmptyLockFileThatGoesAMomentLaterLeavesTheFolderFree)
{
    ASSERT_TRUE(QDir().mkpath(data()));
    const QString lock = FolderLock::LockFilePath(data());
    ASSERT_TRUE(FileBytes::write(lock, ""));
    const int watch = ::inotify_init1(IN_CLOEXEC);
    ASSERT_GE(watch, 0);
    ASSERT_GE(::inotify_add_watch(watch, QFile::encodeName(lock).constData(), IN_CLOSE_NOWRITE), 0);
    // Removed once the starting editor has read it.
    std::thread giving(up, watch, QFile::encodeName(lock));
    EXPECT_EQ(outcomeText(FolderLock::Take({dataFolder(data())})).toStdString(), "taken");
    giving.join();
    ::close(watch);
}
#endif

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
    const QString dataLock = QStringLiteral("\"%1/.rt9-editor.lock\"").arg(dataPath);
    const QString settingsLock = QStringLiteral("\"%1/.rt9-editor.lock\"").arg(settingsPath);
    const QString remove = QStringLiteral(" If no editor runs there any more, remove %1 and start again.").arg(dataLock);
    using FolderLock::Kind;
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
        {"a lock file that cannot be read", {{data, 0, {}, false, Kind::Unreadable, QStringLiteral("it is empty")}},
         QStringLiteral("The data folder's lock file %1 cannot be read: it is empty. It may be another RT9 Editor's "
                        "lock, so this one quits without reading or writing any file there: if no other editor runs "
                        "there, remove %1 and start again.")
             .arg(dataLock)},
        {"an editor on one, a lock that cannot be read on the other",
         {{data, 812, {}, false}, {settings, 0, {}, false, Kind::Unreadable, QStringLiteral("it is a folder")}},
         QStringLiteral("Another RT9 Editor (process 812) is already running on the data folder \"%1\". The settings "
                        "folder's lock file %2 cannot be read: it is a folder.")
                 .arg(dataPath, settingsLock)
             + quits + QStringLiteral(" If no editor runs there any more, remove %1 and start again.").arg(settingsLock)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FolderLock::HeldText(c.held).toStdString(), c.text.toStdString()) << c.name;
}

TEST(FolderLockText, SaysWhichFoldersTheEditorRunsOnWithoutTheirLockAndWhy)
{
    const FolderLock::Folder data{QStringLiteral("/music/RT9 Data"), QStringLiteral("the data folder")};
    const FolderLock::Folder settings{QStringLiteral("/music/settings/"), QStringLiteral("the settings folder")};
    const QString full = QStringLiteral("no lock file could be written in it (the disk may be full)");
    const QString stuck = QStringLiteral("its lock file \"/music/RT9 Data/.rt9-editor.lock\" was left by an RT9 Editor "
                                         "that no longer runs (process 4721), and this editor cannot remove it: there "
                                         "is no permission to write in the folder (the file belongs to the user "
                                         "\"root\")");
    using FolderLock::Kind;
    const struct {
        const char* name;
        QList<FolderLock::Held> notHeld;
        QString text;
    } cases[] = {
        {"a full disk", {{data, 0, {}, false, Kind::NotMade, full}},
         QStringLiteral("The editor could not take the lock of the data folder \"/music/RT9 Data\": no lock file could "
                        "be written in it (the disk may be full). Another RT9 Editor could start on that folder "
                        "without being told of this one, so this one saves nothing there until it holds the lock: it "
                        "tries to take it again before each save there and at the quit.")},
        {"another user's lock and a full disk",
         {{data, 4721, {}, false, Kind::Stuck, stuck}, {settings, 0, {}, false, Kind::NotMade, full}},
         QStringLiteral("The editor could not take the lock of the data folder \"/music/RT9 Data\": its lock file "
                        "\"/music/RT9 Data/.rt9-editor.lock\" was left by an RT9 Editor that no longer runs (process "
                        "4721), and this editor cannot remove it: there is no permission to write in the folder (the "
                        "file belongs to the user \"root\"). Remove that file, and the editor takes the lock at its "
                        "next save there. The editor could not take the lock of the settings folder "
                        "\"/music/settings\": no lock file could be written in it (the disk may be full). Another RT9 "
                        "Editor could start on those folders without being told of this one, so this one saves "
                        "nothing there until it holds their locks: it tries to take them again before each save there "
                        "and at the quit.")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FolderLock::NotHeldText(c.notHeld).toStdString(), c.text.toStdString()) << c.name;
}

} // namespace
#endif
