// A save takes the place of the file it replaces and keeps what that file
// held beside its bytes: its mode, and where the process may its owner and
// group. A file whose mode lets no one write is refused whoever saves,
// root too. The folder's new entry is on the disk before the save ends, and
// a save whose temporary file another save cleared away says so.
#include "app/MacModule.h"

#include "support/FileBytes.h"
#include "support/ScriptedSeams.h"
#include "support/TempFolders.h"
#include "support/Unprivileged.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QStandardPaths>

#include <gtest/gtest.h>

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Debian's audio group, which a studio machine's users are members of.
constexpr gid_t Audio = 29;
constexpr uid_t Root = 0;

struct Kept {
    mode_t mode = 0;
    uid_t owner = 0;
    gid_t group = 0;
    bool operator==(const Kept&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Kept& kept)
{
    return out << std::oct << "0" << kept.mode << std::dec << " " << kept.owner << ":" << kept.group;
}

Kept keptOf(const QString& path)
{
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return {0777777, 0, 0};
    return {info.st_mode & 07777, info.st_uid, info.st_gid};
}

// A file of bytes, given the mode and, where the process may, the owner.
bool lay(const QString& path, const QByteArray& bytes, const Kept& kept)
{
    const QByteArray name = QFile::encodeName(path);
    return FileBytes::write(path, bytes) && (::chown(name.constData(), kept.owner, kept.group) == 0 || ::geteuid() != 0)
        && ::chmod(name.constData(), kept.mode) == 0;
}

// The names in the folder, temporary files of a save among them.
QStringList namesIn(const QString& folder) { return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System); }

const char* const NoOverwrite = "there is no permission to write over the file there";

struct Case {
    const char* name;
    Kept before;
    // Empty: saved, and the file keeps before.
    const char* why;
    // The owner and group the new file has (before's when not given).
    std::optional<Kept> after = std::nullopt;
};

// Each case's file holds "old" and is saved with "new" in the folder; what
// each save answered comes back as one line, "saved" or its why.
QByteArray saveEach(const QString& folder, const std::vector<Case>& cases)
{
    QByteArray answers;
    for (const Case& c : cases) {
        QString why;
        answers += (MacModule::Save_File(folder + QLatin1String(c.name), "new", &why) ? QStringLiteral("saved") : why)
                       .toUtf8()
            + '\n';
    }
    return answers;
}

void expectKept(const QString& folder, const std::vector<Case>& cases, const QByteArray& answers)
{
    const QList<QByteArray> lines = answers.split('\n');
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        const QString path = folder + QLatin1String(c.name);
        EXPECT_EQ(lines.value(qsizetype(i)).toStdString(), c.why ? c.why : "saved") << c.name;
        EXPECT_EQ(FileBytes::read(path), QByteArray(c.why ? "old" : "new")) << c.name;
        EXPECT_EQ(keptOf(path), c.after.value_or(c.before)) << c.name;
    }
    QStringList names;
    for (const Case& c : cases)
        names << QLatin1String(c.name);
    names.sort();
    EXPECT_EQ(namesIn(folder), names) << "no temporary file is left";
}

// A folder of the unprivileged user's own, in which it may write; empty when
// it could not be made.
QString nobodysFolder(const TempFolders& folders)
{
    const QString folder = folders.prefDir() + QStringLiteral("nobody's/");
    if (!QDir().mkpath(folder)
        || ::chown(QFile::encodeName(folder).constData(), Unprivileged::Nobody, Unprivileged::Nobody) != 0)
        return QString();
    return folder;
}

// Run as root, as CI and many studio machines run: the file's own mode
// bits come back as they were, and so do its owner and group. (Run as
// another user, the files are that user's, and their modes are what shows.)
TEST(FileReplace, ASaveKeepsTheFilesModeOwnerAndGroupAndRefusesAFileNoOneMayWrite)
{
    TempFolders folders;
    const bool root = ::geteuid() == 0;
    const uid_t owner = root ? Unprivileged::Nobody : ::geteuid();
    const gid_t group = root ? Audio : ::getegid();
    const std::vector<Case> cases{
        {"read-only for all", {0444, owner, group}, NoOverwrite},
        {"read by the owner alone", {0400, owner, group}, NoOverwrite},
        {"no permission at all", {0000, owner, group}, NoOverwrite},
        {"the group reads and writes", {0660, owner, group}, nullptr},
        {"others read, the owner writes", {0604, owner, group}, nullptr},
        {"written by the owner alone", {0200, owner, group}, nullptr},
        {"new files take its group", {02664, owner, group}, nullptr},
    };
    for (const Case& c : cases)
        ASSERT_TRUE(lay(folders.prefDir() + QLatin1String(c.name), "old", c.before)) << c.name;
    expectKept(folders.prefDir(), cases, saveEach(folders.prefDir(), cases));
}

// An ordinary user (here nobody, in the audio group, in a folder it may
// write in): its own files keep mode, owner and group; another's file it
// may write through the group becomes its own, as every new file does, but
// keeps the group and the mode; a file it may not write is refused.
TEST(FileReplace, AnOrdinaryUsersSaveKeepsWhatItMayAndRefusesWhatItMayNotWrite)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "laying out another user's files needs the superuser, whom CI runs as";
    TempFolders folders;
    const QString folder = nobodysFolder(folders);
    ASSERT_FALSE(folder.isEmpty());
    const uid_t nobody = Unprivileged::Nobody;
    const std::vector<Case> cases{
        {"its own", {0640, nobody, nobody}, nullptr},
        {"its own, in the audio group", {0660, nobody, Audio}, nullptr},
        {"its own, read-only", {0444, nobody, nobody}, NoOverwrite},
        {"root's, the audio group writes", {0664, Root, Audio}, nullptr, Kept{0664, nobody, Audio}},
        {"root's, others read", {0644, Root, Root}, NoOverwrite},
    };
    for (const Case& c : cases)
        ASSERT_TRUE(lay(folder + QLatin1String(c.name), "old", c.before)) << c.name;
    const std::optional<QByteArray> answers =
        Unprivileged::run(folder, [&] { return saveEach(folder, cases); }, {Audio});
    ASSERT_TRUE(answers) << "the child could not give up root";
    expectKept(folder, cases, *answers);
}

// An ordinary user who is not a member of a file's group may still save it
// (through the others' write permission, or as its owner): the new file then
// has the user's own group. That is said once, with both groups' names; a
// member of the group keeps it, and nothing is said.
TEST(FileReplace, ASaveThatCannotKeepTheFilesGroupSaysSoOnce)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "laying out another user's files needs the superuser, whom CI runs as";
    TempFolders folders;
    const QString folder = nobodysFolder(folders);
    ASSERT_FALSE(folder.isEmpty());
    const uid_t nobody = Unprivileged::Nobody;
    const std::vector<Case> files{
        {"root's, anyone writes", {0666, Root, Audio}, nullptr},
        {"its own, in the audio group", {0660, nobody, Audio}, nullptr},
    };
    // Each file saved twice; what each save answered, then every message.
    const auto saveTwice = [&] {
        ScriptedDialogs dialogs;
        const QByteArray answers = saveEach(folder, files) + saveEach(folder, files);
        return answers + dialogs.messages.join(QLatin1Char('\n')).toUtf8();
    };
    const struct {
        const char* name;
        std::vector<gid_t> groups;
        gid_t groupAfter;
        QStringList messages;
    } cases[] = {
        {"a member of the group", {Audio}, Audio, {}},
        {"no member of it", {}, Unprivileged::Nobody,
         {QStringLiteral("%1root's, anyone writes was saved, but it now belongs to the group \"nogroup\" instead of "
                         "\"audio\": you are not a member of \"audio\", so the saved file could not keep that group.")
              .arg(folder),
          QStringLiteral("%1its own, in the audio group was saved, but it now belongs to the group \"nogroup\" "
                         "instead of \"audio\": you are not a member of \"audio\", so the saved file could not keep "
                         "that group.")
              .arg(folder)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (const Case& file : files)
            ASSERT_TRUE(lay(folder + QLatin1String(file.name), "old", file.before)) << file.name;
        const std::optional<QByteArray> told = Unprivileged::run(folder, saveTwice, c.groups);
        ASSERT_TRUE(told) << "the child could not give up root";
        QStringList lines = QString::fromUtf8(*told).split(QLatin1Char('\n'));
        EXPECT_EQ(lines.mid(0, 4), QStringList(4, QStringLiteral("saved")));
        EXPECT_EQ(lines.mid(4).join(QLatin1Char('\n')), c.messages.join(QLatin1Char('\n')));
        for (const Case& file : files)
            EXPECT_EQ(keptOf(folder + QLatin1String(file.name)).group, c.groupAfter) << file.name;
    }
}

QString straceProgram()
{
    return QStandardPaths::findExecutable(QStringLiteral("strace"));
}

// What a save run under the tracer is started with: the leak checker of a
// sanitizer build cannot work under a tracer and would end the save, so it
// is turned off there; every other check stays on.
QProcessEnvironment tracedEnvironment()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    const QString options = environment.value(QStringLiteral("ASAN_OPTIONS"));
    environment.insert(QStringLiteral("ASAN_OPTIONS"),
                       (options.isEmpty() ? QString() : options + QLatin1Char(':')) + QStringLiteral("detect_leaks=0"));
    return environment;
}

// A save run under the system-call tracer: the temporary file is synced,
// renamed over the file, and then the folder is opened and synced, so that
// after a power cut the folder names the new file, not the old one.
TEST(FileReplace, TheFolderIsSyncedOnceTheNewFileHasTakenItsPlace)
{
    const QString strace = straceProgram();
    if (strace.isEmpty())
        GTEST_SKIP() << "strace is missing (scripts/setup.sh installs it)";
    TempFolders folders;
    const QString folder = folders.prefDir() + QStringLiteral("RT9 Data");
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString file = folder + QStringLiteral("/Program Data.dat");
    ASSERT_TRUE(FileBytes::write(file, "old"));
    const QString log = folders.appDir() + QStringLiteral("calls.log");
    QProcess traced;
    traced.setProcessEnvironment(tracedEnvironment());
    traced.start(strace, {"-f", "-qq", "-s", "4096", "-e",
                          "trace=?open,openat,?rename,?renameat,renameat2,fsync,fdatasync", "-o", log,
                          QStringLiteral(RT9_SAVE_FILE_EXE), file, "new"});
    ASSERT_TRUE(traced.waitForFinished(60000)) << traced.errorString().toStdString();
    ASSERT_EQ(traced.exitCode(), 0) << traced.readAllStandardError().toStdString()
                                    << traced.readAllStandardOutput().toStdString();
    EXPECT_EQ(FileBytes::read(file), "new");

    const QString calls = QString::fromUtf8(FileBytes::read(log));
    const QString quotedFile = QRegularExpression::escape('"' + file + '"');
    const QString temporary = QRegularExpression::escape('"' + file) + QStringLiteral("\\.rt9-saving-[A-Za-z]{6}\"");
    // Where in the calls a pattern first matches after from, and its first
    // captured number.
    const auto find = [&calls](const QString& pattern, qsizetype from, int* number = nullptr) {
        const QRegularExpressionMatch match =
            QRegularExpression(pattern, QRegularExpression::MultilineOption).match(calls, from);
        if (match.hasMatch() && number)
            *number = match.captured(1).toInt();
        return match.hasMatch() ? match.capturedStart() : qsizetype(-1);
    };
    int temporaryHandle = -1;
    const qsizetype created = find("open(?:at)?\\((?:AT_FDCWD, )?" + temporary + "[^\\n]*O_CREAT[^\\n]*= (\\d+)$", 0,
                                   &temporaryHandle);
    ASSERT_GE(created, 0) << calls.toStdString();
    const qsizetype fileSynced = find(QStringLiteral("fsync\\(%1\\) += 0$").arg(temporaryHandle), created);
    const qsizetype renamed =
        find("rename(?:at2?)?\\((?:AT_FDCWD, )?" + temporary + ", (?:AT_FDCWD, )?" + quotedFile + "[^\\n]*= 0$",
             created);
    int folderHandle = -1;
    const qsizetype folderOpened = find("open(?:at)?\\((?:AT_FDCWD, )?" + QRegularExpression::escape('"' + folder + '"')
                                            + "[^\\n]*O_DIRECTORY[^\\n]*= (\\d+)$",
                                        std::max<qsizetype>(renamed, 0), &folderHandle);
    const qsizetype folderSynced = folderOpened < 0
        ? -1
        : find(QStringLiteral("fsync\\(%1\\) += 0$").arg(folderHandle), folderOpened);
    EXPECT_GT(fileSynced, created) << calls.toStdString();
    EXPECT_GT(renamed, fileSynced) << "the temporary takes the file's place once on the disk\n" << calls.toStdString();
    EXPECT_GT(folderOpened, renamed) << calls.toStdString();
    EXPECT_GT(folderSynced, folderOpened) << "the folder is synced after the rename\n" << calls.toStdString();
}

// Two editors saving one file at once: the first is held (by the tracer,
// at the sync of its temporary file) while the second saves, which clears
// the first's temporary file away as a killed save's leftover. The second
// save stands; the first says what happened to it, and leaves nothing.
TEST(FileReplace, ASaveWhoseTemporaryFileAnotherSaveRemovedSaysSo)
{
    const QString strace = straceProgram();
    if (strace.isEmpty())
        GTEST_SKIP() << "strace is missing (scripts/setup.sh installs it)";
    TempFolders folders;
    const QString file = folders.prefDir() + QStringLiteral("vnq4lfav.ini");
    ASSERT_TRUE(FileBytes::write(file, "old"));
    QProcess first;
    first.setProcessEnvironment(tracedEnvironment());
    // Written to a named file, each line of the trace starts with the
    // process id, which the hold is ended by.
    first.start(strace, {"-f", "-qq", "-o", "/dev/stderr", "-e", "trace=fsync", "-e",
                         "inject=fsync:signal=SIGSTOP:when=1", QStringLiteral(RT9_SAVE_FILE_EXE), file,
                         "the first editor's"});
    // The tracer says on its standard error when it holds the save.
    first.setReadChannel(QProcess::StandardError);
    const QRegularExpression held(QStringLiteral("^(\\d+) +--- stopped by SIGSTOP ---$"),
                                  QRegularExpression::MultilineOption);
    QString traced;
    QRegularExpressionMatch stopped;
    const QDeadlineTimer deadline(60000);
    while (!(stopped = held.match(traced)).hasMatch() && first.waitForReadyRead(int(deadline.remainingTime())))
        traced += QString::fromUtf8(first.readAllStandardError());
    ASSERT_TRUE(stopped.hasMatch()) << "the first save was not held: " << traced.toStdString();
    ASSERT_EQ(namesIn(folders.prefDir()).size(), 2) << "the first save's temporary file is there";

    QString why;
    EXPECT_TRUE(MacModule::Save_File(file, "the second editor's", &why)) << why.toStdString();
    ASSERT_EQ(::kill(pid_t(stopped.captured(1).toInt()), SIGCONT), 0);
    ASSERT_TRUE(first.waitForFinished(60000));
    EXPECT_EQ(first.exitCode(), 1);
    EXPECT_EQ(first.readAllStandardOutput().toStdString(),
              "another program removed or replaced its temporary file before that could take the file's place "
              "(another editor saving the same file at the same time does so)");
    EXPECT_EQ(FileBytes::read(file), "the second editor's");
    EXPECT_EQ(namesIn(folders.prefDir()), QStringList{"vnq4lfav.ini"});
}

} // namespace
#endif
