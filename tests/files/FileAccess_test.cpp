// Choosing, reading and writing whole files: the save and open dialogs by kind
// code, the ask-flag-and-path convention, the extension rule of saves, the
// cleaning of suggested names and the reader's refusals.
#include "files/FileDialogRecorder.h"
#include "support/FileBytes.h"
#include "support/TempFolders.h"
#include "support/Unprivileged.h"

#include "app/MacModule.h"
#include "files/FileKinds.h"
#include "files/HLQ_FileM_Module.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace H = HLQ_FileM_Module;

namespace {

// Bytes that a line-end or encoding conversion would change.
const QByteArray Binary = QByteArray("Prog*Dat*>0001\r\n\x00\xff\x80\x7f\n\r", 20) + QByteArray(300, '\xf7');

// Shared ground for the file tests. The module hands results back through namespace globals, so a
// call's inputs and outputs outlive the test that made it. SetUp empties those globals and the
// platform flag, which lets a test read them as the effect of its own calls. A test sets
// dialogs.chosenPath, and for a save FILEMANData, before it calls SetFileDial, then checks the
// return value, the globals and the files in the folder.
class FileAccess : public ::testing::Test {
protected:
    void SetUp() override
    {
        H::FILEMANData.clear();
        H::FILEMANFileName.clear();
        H::FILEMANDialogTitle.clear();
        H::DefExt.clear();
        MacModule::MACX = false;
    }
    // The platform flag is global too, so it is put back here for tests that do not use this
    // fixture.
    void TearDown() override { MacModule::MACX = false; }

    // Joins without adding a separator, so it relies on appDir() ending in one. The name may
    // itself hold folders, as in "shut/inside".
    QString path(const QString& name) const { return folders.appDir() + name; }

    static QByteArray read(const QString& file) { return FileBytes::read(file); }
    // A failed ASSERT returns from this helper only. The calling test is marked as failed but
    // carries on with its next line.
    static void write(const QString& file, const QByteArray& data) { ASSERT_TRUE(FileBytes::write(file, data)); }
    // Lists plain files and leaves out subfolders, in QDir's default order by name, so the result
    // can be compared with a fixed list.
    QStringList filesInFolder() const { return QDir(folders.appDir()).entryList(QDir::Files); }

    TempFolders folders;
    FileDialogRecorder dialogs;
};

TEST_F(FileAccess, SaveWritesTheHandedTextToTheChosenFileReplacingIt)
{
    const QString chosen = path(QStringLiteral("bank.t_pb"));
    write(chosen, QByteArray(5000, 'o')); // longer than the new text: nothing of it may survive
    H::FILEMANData = Binary;
    dialogs.chosenPath = chosen;

    // Mode 2 saves and mode 1 opens. Code 10 selects the ".t_pb" kind, and since the chosen path
    // already ends that way the file name comes back unchanged.
    EXPECT_TRUE(H::SetFileDial(10, 2, QStringLiteral("My Bank")));

    EXPECT_EQ(read(chosen), Binary);
    EXPECT_EQ(H::FILEMANFileName, chosen);
    EXPECT_EQ(H::FILEMANData, Binary) << "the handed text stays for the caller";
    EXPECT_EQ(dialogs.proposedNames, QStringList{QStringLiteral("My Bank")});
    EXPECT_EQ(H::DefExt, QStringLiteral(".t_pb"));
    EXPECT_EQ(filesInFolder(), QStringList{QStringLiteral("bank.t_pb")}) << "no temporary file left behind";
}

TEST_F(FileAccess, CancelledSaveWritesNothingAndKeepsTheSuggestedName)
{
    H::FILEMANData = Binary;
    // An empty chosen path stands for a dialog the user cancelled.
    dialogs.chosenPath.clear();

    EXPECT_FALSE(H::SetFileDial(13, 2, QStringLiteral("Grand.Piano")));

    // The global keeps the suggestion as it was passed in, full stop included. Only the copy shown
    // in the dialog is cleaned, with "Grand.Piano" becoming "Grand Piano".
    EXPECT_EQ(H::FILEMANFileName, QStringLiteral("Grand.Piano"));
    EXPECT_EQ(H::FILEMANData, Binary);
    EXPECT_EQ(dialogs.proposedNames, QStringList{QStringLiteral("Grand Piano")});
    EXPECT_TRUE(filesInFolder().isEmpty());
}

TEST_F(FileAccess, OpenReadsTheWholeFileByteForByte)
{
    const QString chosen = path(QStringLiteral("one.t_pr"));
    write(chosen, Binary);
    dialogs.chosenPath = chosen;

    EXPECT_TRUE(H::SetFileDial(13, 1, QStringLiteral("ignored")));

    EXPECT_EQ(H::FILEMANData, Binary);
    EXPECT_EQ(H::FILEMANFileName, chosen);
    EXPECT_EQ(dialogs.titles, QStringList{QStringLiteral("Load RT9 Program")});
    EXPECT_TRUE(dialogs.proposedNames.isEmpty()) << "an open dialog never suggests a name";
}

// The return value of an open tells whether a file was chosen, not whether anything could be read.
// A caller has to look at FILEMANData for that.
TEST_F(FileAccess, OpenOfAnEmptyOrMissingFileStillCountsAsChosenWithNoText)
{
    write(path(QStringLiteral("empty.t_mb")), QByteArray());
    for (const QString& name : {QStringLiteral("empty.t_mb"), QStringLiteral("gone.t_mb")}) {
        SCOPED_TRACE(name.toStdString());
        // Seeded afresh for each name, so that empty text afterwards shows this very call cleared
        // it.
        H::FILEMANData = "stale";
        dialogs.chosenPath = path(name);
        EXPECT_TRUE(H::SetFileDial(15, 1, QString()));
        EXPECT_TRUE(H::FILEMANData.isEmpty());
        EXPECT_EQ(H::FILEMANFileName, path(name));
    }
}

// The counterpart of the cancelled save. A cancelled open drops the earlier text, while a
// cancelled save leaves it with the caller.
TEST_F(FileAccess, CancelledOpenClearsTheTextAndReturnsFalse)
{
    H::FILEMANData = "stale";
    dialogs.chosenPath.clear();
    EXPECT_FALSE(H::SetFileDial(7, 1, QStringLiteral("Untitled")));
    EXPECT_TRUE(H::FILEMANData.isEmpty());
    EXPECT_EQ(H::FILEMANFileName, QStringLiteral("Untitled"));
}

// The kind is valid here, so the extension and the file name are set even though the mode selects
// no dialog. The text and the folder stay as they were, although a chosen path stands ready.
TEST_F(FileAccess, AModeOtherThanOpenOrSaveShowsNothing)
{
    dialogs.chosenPath = path(QStringLiteral("x.t_ag"));
    H::FILEMANData = Binary;
    for (int mode : {0, 3, -1}) {
        EXPECT_FALSE(H::SetFileDial(2, mode, QStringLiteral("Alg 1"))) << mode;
        EXPECT_EQ(H::DefExt, QStringLiteral(".t_ag"));
        EXPECT_EQ(H::FILEMANFileName, QStringLiteral("Alg 1"));
    }
    EXPECT_TRUE(dialogs.titles.isEmpty());
    EXPECT_TRUE(filesInFolder().isEmpty());
    EXPECT_EQ(H::FILEMANData, Binary);
}

// An unknown kind is refused before any global changes, unlike an unknown mode. Each global gets a
// recognisable value first, and the existing file is offered as a target by dialog and by direct
// path, so any side effect would show.
TEST_F(FileAccess, AKindCodeOutsideTheTableChangesNothingAndShowsNoDialog)
{
    const QString existing = path(QStringLiteral("keep.t_pb"));
    write(existing, "old");
    dialogs.chosenPath = existing;
    H::FILEMANData = "new";
    H::FILEMANFileName = QStringLiteral("before");
    H::FILEMANDialogTitle = QStringLiteral("title before");
    H::DefExt = QStringLiteral(".before");

    // The codes sit at the edges of the table, which holds 1 to 22 and 195: 0 and 23 lie just
    // outside the run, 194 and 196 on either side of the lone code.
    for (int code : {0, 23, 194, 196, -7}) {
        SCOPED_TRACE(code);
        EXPECT_FALSE(H::SetFileDial(code, 2, QStringLiteral("x")));
        EXPECT_FALSE(H::SetFileDial(code, 1, QStringLiteral("x")));
        EXPECT_FALSE(H::SaveKindFile(code, false, existing, "direct"));
        EXPECT_FALSE(H::LoadKindFile(code, false, existing));
    }
    EXPECT_TRUE(dialogs.titles.isEmpty());
    EXPECT_EQ(read(existing), QByteArray("old"));
    EXPECT_EQ(H::FILEMANData, QByteArray("new"));
    EXPECT_EQ(H::FILEMANFileName, QStringLiteral("before"));
    EXPECT_EQ(H::FILEMANDialogTitle, QStringLiteral("title before"));
    EXPECT_EQ(H::DefExt, QStringLiteral(".before"));
}

TEST_F(FileAccess, TheAskFlagOrAnEmptyPathRunsTheDialogOtherwiseThePathIsUsed)
{
    const QString given = path(QStringLiteral("given.t_fx"));
    const QString chosen = path(QStringLiteral("chosen.t_fx"));
    dialogs.chosenPath = chosen;

    // Saves.
    EXPECT_TRUE(H::SaveKindFile(5, false, given, "direct"));
    EXPECT_TRUE(dialogs.titles.isEmpty());
    EXPECT_EQ(read(given), QByteArray("direct"));

    EXPECT_TRUE(H::SaveKindFile(5, true, QStringLiteral("Warm.Pad"), "asked"));
    EXPECT_EQ(dialogs.proposedNames, QStringList{QStringLiteral("Warm Pad")}) << "the path is offered, cleaned";
    EXPECT_EQ(read(chosen), QByteArray("asked"));
    // The other file is read again to show that the asked save went to the dialog's choice alone.
    EXPECT_EQ(read(given), QByteArray("direct"));

    // With the flag off, an empty path still brings up the dialog, which makes this the second
    // title recorded. The direct save before it added none.
    EXPECT_TRUE(H::SaveKindFile(5, false, QString(), "empty path"));
    EXPECT_EQ(dialogs.titles.size(), 2);
    EXPECT_EQ(read(chosen), QByteArray("empty path"));

    // Loads.
    dialogs.titles.clear();
    // The titles were emptied just before, so the list now counts loads alone.
    EXPECT_TRUE(H::LoadKindFile(5, false, given));
    EXPECT_TRUE(dialogs.titles.isEmpty());
    EXPECT_EQ(H::FILEMANData, QByteArray("direct"));

    EXPECT_TRUE(H::LoadKindFile(5, true, given));
    // The two files hold different text by now. Reading "empty path" rather than "direct" shows
    // that the dialog's file was loaded and not the path passed in.
    EXPECT_EQ(H::FILEMANData, QByteArray("empty path"));
    EXPECT_TRUE(H::LoadKindFile(5, false, QString()));
    EXPECT_EQ(dialogs.titles, QStringList({QStringLiteral("Load RT9 FX Chain"), QStringLiteral("Load RT9 FX Chain")}));

    dialogs.chosenPath.clear();
    EXPECT_FALSE(H::LoadKindFile(5, true, given)) << "a cancelled dialog";
    // The path is used without a dialog, so the call counts as successful even though there is no
    // such file. Only a cancelled dialog or an unknown kind makes these loads return false.
    EXPECT_TRUE(H::LoadKindFile(5, false, path(QStringLiteral("missing.t_fx"))));
    EXPECT_TRUE(H::FILEMANData.isEmpty()) << "a missing file gives no text, for the loader to judge";
}

// A save under a typed name without the kind's extension gets it, on every
// platform, so that the open dialog, which offers only that extension, finds
// the file again.
TEST_F(FileAccess, ASaveEndsWithTheKindsExtensionOrAnOlderOneOfTheSameLength)
{
    // The typed field is the path the dialog returns, relative to the test folder, and written is
    // the file that must exist afterwards.
    struct Row {
        int code;
        const char* typed;
        const char* written;
    };
    // The rule compares as many characters from the end of the name as the kind's extension has.
    // For code 12 (".tprl", five) "lib.4prl" ends in ".4prl", a known older ending, and stays. For
    // code 13 (".t_pr", five) the last five of "prog.4pr" are "g.4pr", which is no ending, so
    // ".t_pr" is added.
    const Row rows[] = {
        {10, "bank", "bank.t_pb"},
        {10, "bank.t_pb", "bank.t_pb"},
        {10, "bank.T_PB", "bank.T_PB"},         // letter case ignored
        {10, "bank.t_p", "bank.t_p.t_pb"},
        {12, "lib.4prl", "lib.4prl"},           // an older ending of the same length is kept
        {12, "lib.4PRL", "lib.4PRL"},
        {13, "prog.4pr", "prog.4pr.t_pr"},      // too short to be compared as one
        {10, "bank.4mix", "bank.4mix"},         // any same-length older ending counts, whatever the kind
        {195, "arps", "arps.zarpbank"},
        {195, "arps.zarpbank", "arps.zarpbank"},
        {195, "arps.4prl", "arps.4prl.zarpbank"}, // nine bytes compared: no older ending is that long
        {195, ".4prl", ".4prl.zarpbank"},         // a name shorter than the extension never ends with it
        {7, "all.tvro", "all.tvro.vrt9"},
        // Names of folders become files inside the chosen folder, never the
        // folder itself or the one above it.
        {10, ".", "..t_pb"},
        {10, "..", "...t_pb"},
        {10, "sub/..", "sub/...t_pb"},
    };
    // The folder must exist for the "sub/.." row, whose file "...t_pb" is written inside it.
    ASSERT_TRUE(QDir(folders.appDir()).mkdir(QStringLiteral("sub")));
    // Both platform settings run the same rows, since the expected names do not depend on the
    // flag.
    for (const bool mac : {false, true}) {
        MacModule::MACX = mac;
        for (const Row& row : rows) {
            SCOPED_TRACE(std::string(row.typed) + (mac ? " on macOS" : ""));
            dialogs.chosenPath = path(QString::fromLatin1(row.typed));
            // The expected name doubles as the content, so reading it back also proves that this
            // row wrote the file.
            H::FILEMANData = QByteArray(row.written);
            EXPECT_TRUE(H::SetFileDial(row.code, 2, QStringLiteral("x")));
            const QString expected = path(QString::fromLatin1(row.written));
            EXPECT_EQ(H::FILEMANFileName, expected);
            EXPECT_EQ(read(expected), QByteArray(row.written));
            // Several rows lead to the same name, "bank.t_pb" for one. Removing the file keeps a
            // later row or the second pass from finding an earlier result, and lets the check
            // after the loops expose stray files.
            QFile::remove(expected);
        }
    }
    EXPECT_TRUE(filesInFolder().isEmpty()) << filesInFolder().join(QLatin1Char(',')).toStdString();
    EXPECT_TRUE(QDir(path(QStringLiteral("sub"))).entryList(QDir::Files).isEmpty());
    EXPECT_TRUE(QDir(folders.appDir() + QStringLiteral("..")).entryList({QStringLiteral("*.t_pb")}).isEmpty())
        << "nothing written above the chosen folder";
}

TEST_F(FileAccess, ASaveThatCannotBeCompletedReportsFalseAndKeepsTheOldFile)
{
    // The folder the dialog returned cannot exist: a file stands where it would.
    write(path(QStringLiteral("plain")), "a file");
    dialogs.chosenPath = path(QStringLiteral("plain/bank.t_ab"));
    H::FILEMANData = "text";
    EXPECT_FALSE(H::SetFileDial(1, 2, QStringLiteral("x")));

    // The disk fills while writing: the old content must survive whole.
    const QString target = path(QStringLiteral("full.t_ab"));
    write(target, "old bank");
    dialogs.chosenPath = target;
    // 64 KiB is sixteen times the 4096 byte limit set below, so the write is bound to hit it
    // partway.
    H::FILEMANData = QByteArray(64 * 1024, 'n');
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // The copy keeps the hard limit and lowers only the soft one. A process may raise its soft
    // limit again up to the hard one, which is what makes the restore possible without privileges.
    rlimit small = saved;
    small.rlim_cur = 4096;
    // Going over the limit raises SIGXFSZ, whose default action ends the process. While it is
    // ignored the write fails with an error instead, which the save can report.
    auto* previous = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    // The result is only stored here and checked once the limit is lifted, because the limit binds
    // the whole process, including anything the test framework writes to a file.
    const bool written = H::SetFileDial(1, 2, QStringLiteral("x"));
    // The limit is lifted before the signal's old handling returns, so at no moment can an
    // oversized write end the test run.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previous);
    EXPECT_FALSE(written);
    EXPECT_EQ(read(target), QByteArray("old bank"));
    EXPECT_EQ(filesInFolder(), QStringList({QStringLiteral("full.t_ab"), QStringLiteral("plain")}));
}

TEST_F(FileAccess, ASaveIntoAReadOnlyFolderReportsFalseAndKeepsTheOldFile)
{
    const QString folder = path(QStringLiteral("locked"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString target = folder + QStringLiteral("/bank.t_ab");
    write(target, "old bank");
    // Read and search rights remain but the right to write is gone, so no entry can be added or
    // replaced in the folder. Owner and others get the same rights, and the bank file keeps its
    // own permissions.
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther);
    dialogs.chosenPath = target;
    H::FILEMANData = "new bank";
    // Starts as true so that the later check passes only if the save itself returned false.
    bool written = true;
    {
        // As a user the folder's permissions bind, whoever runs the test.
        const Unprivileged user(folder);
        ASSERT_TRUE(user.ok()) << "root could not give up its ids";
        written = H::SetFileDial(1, 2, QStringLiteral("x"));
    }
    // The block above has ended the guard's life by now. Write permission on the folder is needed
    // again before anything in it can be deleted.
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_FALSE(written);
    EXPECT_EQ(read(target), QByteArray("old bank"));
    EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList{QStringLiteral("bank.t_ab")});
}

// Only a missing or an empty file holds nothing of the user's; a file that is
// there but cannot be read whole is told apart, so that nobody writes over
// it as if it were missing. Each gives the caller no text but a whole file.
class FileReads : public FileAccess {
protected:
    // One path with the outcome expected for it. The reason defaults to empty, which is what
    // missing, empty and whole files must report.
    struct Case {
        const char* name;
        QString path;
        H::FileRead result;
        // Why a file that is there could not be read.
        const char* why = "";
    };
    // Both outputs start with leftover text, so the checks show that ReadWholeFile overwrites them
    // on every outcome tried here. Load_File must return the same bytes, which means it gives
    // empty text for a refusal and does not tell the outcomes apart.
    static void check(const Case& c)
    {
        QByteArray bytes = "left from before";
        QString why = QStringLiteral("left from before");
        EXPECT_EQ(H::ReadWholeFile(c.path, bytes, &why), c.result) << c.name;
        EXPECT_EQ(why, QString::fromLatin1(c.why)) << c.name;
        EXPECT_EQ(bytes, c.result == H::FileRead::Whole ? Binary : QByteArray()) << c.name;
        EXPECT_EQ(H::Load_File(c.path), bytes) << c.name;
    }
};

TEST_F(FileReads, TellAMissingOrEmptyFileFromOneThatCannotBeReadWhole)
{
    const QString huge = path(QStringLiteral("huge.vrt9"));
    {
        // The file object lives in its own block, so it is closed before the path is checked.
        QFile f(huge);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_TRUE(f.resize(H::MaxFileBytes + 1)); // sparse: takes no room on disk
    }
    write(path(QStringLiteral("binary")), Binary);
    write(path(QStringLiteral("empty")), QByteArray());
    write(path(QStringLiteral("a file")), "not a folder");
    QDir().mkpath(path(QStringLiteral("a folder")));
    // Opening a pipe for reading waits until a writer appears, so a reader that did not look at
    // the type first would hang here. Mode 0600 lets the owner read it, which leaves its type as
    // the ground for refusal.
    ASSERT_EQ(mkfifo(QFile::encodeName(path(QStringLiteral("a pipe"))).constData(), 0600), 0);
    using R = H::FileRead;
    // A path that leads through a plain file counts as missing, like one in a folder that does not
    // exist, since no file can be there.
    const Case cases[] = {
        {"no path", QString(), R::Missing},
        {"missing", path(QStringLiteral("missing")), R::Missing},
        {"in a missing folder", path(QStringLiteral("no folder/missing")), R::Missing},
        {"behind a file where the folder should be", path(QStringLiteral("a file/missing")), R::Missing},
        {"empty", path(QStringLiteral("empty")), R::Empty},
        {"whole", path(QStringLiteral("binary")), R::Whole},
        {"a folder", path(QStringLiteral("a folder")), R::Unreadable, H::NotAFile},
        {"a pipe, which no read would finish", path(QStringLiteral("a pipe")), R::Unreadable, H::NotAFile},
        {"larger than the limit", huge, R::Unreadable, H::TooLarge},
    };
    for (const Case& c : cases)
        check(c);
}

TEST_F(FileReads, TellAFileOrFolderWithoutPermissionsFromAMissingOne)
{
    write(path(QStringLiteral("locked")), Binary);
    // Read permission is withheld from owner and others alike, so the refusal does not depend on
    // which of the two the reader is.
    QFile::setPermissions(path(QStringLiteral("locked")), QFile::WriteOwner | QFile::WriteOther);
    QDir().mkpath(path(QStringLiteral("shut")));
    write(path(QStringLiteral("shut/inside")), Binary);
    // Without the execute right a folder's names can be listed but nothing in it can be reached.
    // It is taken away only after the inner file has been written, which needs that right.
    QFile::setPermissions(path(QStringLiteral("shut")),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther | QFile::WriteOther);
    write(path(QStringLiteral("readable")), Binary);
    {
        // As a user the permissions bind, whoever runs the test.
        const Unprivileged user(folders.appDir());
        ASSERT_TRUE(user.ok()) << "root could not give up its ids";
        check({"no read permission", path(QStringLiteral("locked")), H::FileRead::Unreadable, H::NoPermission});
        check({"in a folder that cannot be searched", path(QStringLiteral("shut/inside")), H::FileRead::Unreadable,
               H::NoFolderAccess});
        // The system refuses the lookup before it says whether the name exists. Reporting the file
        // as missing would be a guess, so the answer matches that for the file that is there.
        check({"missing from a folder that cannot be searched", path(QStringLiteral("shut/missing")),
               H::FileRead::Unreadable, H::NoFolderAccess});
        // A file the user may read is read whole, beside them.
        check({"readable beside them", path(QStringLiteral("readable")), H::FileRead::Whole});
    }
    // The search right is needed again to delete the file inside. The locked file needs no such
    // step, as deleting depends on the folder's permissions.
    QFile::setPermissions(path(QStringLiteral("shut")), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

TEST(GetRidOdWildCh, EveryPathAndControlCharacterBecomesABlank)
{
    struct Row {
        const char* name;
        QString in;
        QString out;
    };
    // Each replaced character yields exactly one blank, with no merging and no trimming:
    // "../../etc//x" starts with six such characters and so with six blanks. The four control
    // characters that end their row, from NUL to 0x85, become four trailing blanks.
    const Row rows[] = {
        {"empty", QString(), QString()},
        {"plain", QStringLiteral("Grand Piano"), QStringLiteral("Grand Piano")},
        {"each character once", QStringLiteral("a/b\\c,d.e;f:g'h?i*j"), QStringLiteral("a b c d e f g h i j")},
        {"repeated separators", QStringLiteral("../../etc//x"), QStringLiteral("      etc  x")},
        {"repeated backslashes", QStringLiteral("C:\\a\\b\\c"), QStringLiteral("C  a b c")},
        {"three apostrophes", QStringLiteral("it's 'x'"), QStringLiteral("it s  x ")},
        {"two full stops", QStringLiteral("bank.t_pb.old"), QStringLiteral("bank t_pb old")},
        {"control characters", QStringLiteral("a\tb\nc\rd") + QChar(0) + QChar(0x1b) + QChar(0x7f) + QChar(0x85),
         QStringLiteral("a b c d    ")},
        {"other letters stay", QStringLiteral("Fl\u00fcgel-1_(B)"), QStringLiteral("Fl\u00fcgel-1_(B)")},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const QString cleaned = HLQ_FileM_Module::GetRidOdWildCh(row.in);
        EXPECT_EQ(cleaned, row.out);
        // Equal length holds for each row because characters are swapped one for one and none are
        // dropped.
        EXPECT_EQ(cleaned.size(), row.in.size());
    }
}

TEST(CheckExtensions, AcceptsTheOlderEndingsInAnyCaseAndNothingElse)
{
    // Four-character endings such as ".4pb" are accepted here, yet a save compares five or nine
    // characters, so there only the five-character ones can match.
    for (const char* ext : {".nqd", ".4pb", ".4pr", ".4ab", ".4xb", ".4fx", ".4sb", ".4ss", ".4ag", ".4xf",
                            ".dw6", ".4ly", ".4prl", ".4mix", ".4stp", ".4prg", ".4PRL", ".Dw6"})
        EXPECT_TRUE(HLQ_FileM_Module::CheckExtensions(QString::fromLatin1(ext))) << ext;
    // The argument must be the bare ending with its full stop: a missing stop, a trailing blank or
    // a leading letter is refused. A kind's own ending, such as ".t_pb", is not an older one
    // either.
    for (const char* ext : {"", ".t_pb", ".vrt9", "4prl", ".4prl ", "x.4prl", ".4"})
        EXPECT_FALSE(HLQ_FileM_Module::CheckExtensions(QString::fromLatin1(ext))) << ext;
}

} // namespace
