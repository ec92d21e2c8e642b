// Which numbers of the data files count as read from the keyboard after a
// quit and a start: those the record beside them names for the bytes each
// file holds, and no other (a file without a line, every file of a folder
// without a record, the factory set, bytes no line names); the record
// itself, which reads nothing it does not understand, is written only when a
// run changed what it says and says nothing of bytes no longer there; and a
// record the editor cannot keep, which is told and counts nothing.
#include "support/FileBytes.h"
#include "support/FileSizeLimit.h"
#include "support/RecordDamage.h"
#include "support/ScriptedSeams.h"
#include "support/TempFolders.h"
#include "support/UsersDataFolder.h"
#include "support/WholeImages.h"

#include "app/Declaration_Module_Objects.h"
#include "app/MacModule.h"
#include "files/NQ4_File_Module.h"
#include "files/Preset_Module.h"
#include "files/ReadRecord.h"
#include "model/NQ4Class.h"

#include <QCryptographicHash>
#include <QDir>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

constexpr int ProgramType = 138;
const QByteArray Digest(64, 'a');
const QByteArray OtherDigest(64, 'b');
constexpr char Title[] = "RT9 Editor: the numbers of each data file read from the keyboard\n";

// A record's text as a whole one ends: its lines, then "end" and the
// digest of every byte before it.
QByteArray sealed(const QByteArray& text)
{
    return text + "end\t" + QCryptographicHash::hash(text, QCryptographicHash::Blake2b_256).toHex() + '\n';
}

// What a save did not write, a line "name: why" each, compared whole.
QString unwrittenText(const QList<MacModule::Unwritten>& files)
{
    QStringList lines;
    for (const MacModule::Unwritten& file : files)
        lines << file.name + QStringLiteral(": ") + file.why;
    return lines.join(QLatin1Char('\n'));
}

QString readText(const ReadRecord::Record& record)
{
    if (record.state != ReadRecord::Record::State::Whole)
        return QStringLiteral("not whole");
    QStringList out;
    for (const auto& [file, lines] : record.lines) {
        for (const ReadRecord::Line& line : lines) {
            QStringList ranges;
            for (const auto& [first, last] : line.read)
                ranges << QStringLiteral("%1-%2").arg(first).arg(last);
            out << file + QLatin1Char(':') + QString::fromLatin1(line.digest.left(2)) + QLatin1Char(':')
                    + ranges.join(QLatin1Char(','));
        }
    }
    return out.join(QLatin1Char('|'));
}

// A record is read whole or not at all: a line that does not read, a text
// cut short or changed anywhere, or one of the earlier form, which ends
// without the digest of its lines, counts no number of any file as read.
TEST(ReadRecordText, ReadsARecordWholeOrNotAtAll)
{
    const QByteArray d = Digest, e = OtherDigest;
    const QByteArray two = Title + ("Program Data.dat\t" + d + "\t1025-1032,1040\n") + "Setup Data.dat\t\t\n";
    const struct {
        const char* name;
        QByteArray text;
        const char* read;
    } cases[] = {
        {"two lines", sealed(two), "Program Data.dat:aa:1025-1032,1040-1040|Setup Data.dat::"},
        {"no line", sealed(Title), ""},
        {"two lines of one file for two digests",
         sealed(Title + ("a\t" + d + "\t1\n") + ("a\t" + e + "\t2\n")), "a:aa:1-1|a:bb:2-2"},
        {"the last number there is", sealed(Title + ("a\t" + d + "\t0-99999\n")), "a:aa:0-99999"},
        // A line does not read.
        {"a number past it", sealed(Title + ("a\t" + d + "\t100000\n")), "not whole"},
        {"ranges out of order", sealed(Title + ("a\t" + d + "\t9,3\n")), "not whole"},
        {"ranges that touch", sealed(Title + ("a\t" + d + "\t1-5,5-9\n")), "not whole"},
        {"a range upside down", sealed(Title + ("a\t" + d + "\t9-3\n")), "not whole"},
        {"a sign", sealed(Title + ("a\t" + d + "\t-3\n")), "not whole"},
        {"a letter among the digits", sealed(Title + ("a\t" + d + "\t1x\n")), "not whole"},
        {"a short digest", sealed(Title + ("a\t" + d.left(63) + "\t1\n")), "not whole"},
        {"a digest in capitals", sealed(Title + ("a\t" + d.toUpper() + "\t1\n")), "not whole"},
        {"numbers without a digest", sealed(Title + QByteArray("a\t\t1\n")), "not whole"},
        {"a field too many", sealed(Title + ("a\t" + d + "\t1\t2\n")), "not whole"},
        {"no file name", sealed(Title + ("\t" + d + "\t1\n")), "not whole"},
        {"two lines of one file for one digest", sealed(Title + ("a\t" + d + "\t1\n") + ("a\t" + d + "\t2\n")),
         "not whole"},
        {"another title", sealed("RT9 Editor\n" + two.mid(qstrlen(Title))), "not whole"},
        // The text is not as it was written.
        {"cut after 100 bytes", sealed(two).left(100), "not whole"},
        {"cut at a line's end", sealed(two).left(two.indexOf("Setup")) , "not whole"},
        {"the earlier form, without its end", two, "not whole"},
        {"a digit of a digest changed", FileBytes::replaced(sealed(two), "aaaa", "aaab"), "not whole"},
        {"a digit of a range changed", FileBytes::replaced(sealed(two), "1032", "1033"), "not whole"},
        {"a line ended by CR LF", FileBytes::replaced(sealed(two), "\n", "\r\n"), "not whole"},
        {"garbage", QByteArray(300, '\x9c'), "not whole"},
        {"empty", QByteArray(), "not whole"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(readText(ReadRecord::Parse(c.text)), QString::fromLatin1(c.read)) << c.name;

    const QByteArray rendered = ReadRecord::Render({{QStringLiteral("Program Data.dat"), {Digest, {{0, 0}, {1025, 1032}}}},
                                                    {QStringLiteral("Alg Data.dat"), {{}, {}}}});
    EXPECT_EQ(rendered, sealed(Title + ("Program Data.dat\t" + d + "\t0,1025-1032\n") + "Alg Data.dat\t\t\n"));
}

class NumbersRead : public ::testing::Test {
protected:
    void SetUp() override { Declaration_Module::NQ4OBJ = std::make_unique<NQ4Class>(); }
    void TearDown() override { Declaration_Module::NQ4OBJ.reset(); }

    static NQ4Class& store() { return *Declaration_Module::NQ4OBJ; }
    QString dataPath(const QString& file) const { return folders.appDir() + QStringLiteral("RT9 Data/") + file; }
    QString recordPath() const { return dataPath(QLatin1String(ReadRecord::FileName)); }
    void writeData(const QString& file, const QByteArray& bytes) const
    {
        QDir().mkpath(dataPath(QString()));
        ASSERT_TRUE(FileBytes::write(dataPath(file), bytes));
    }
    // The program data file of a store holding the factory set and these
    // programs, as the editor writes it.
    static QByteArray programFile(const std::vector<int>& numbers)
    {
        auto saved = std::move(Declaration_Module::NQ4OBJ);
        Declaration_Module::NQ4OBJ = std::make_unique<NQ4Class>();
        Preset_Module::Load_Factory_Presets(ProgramType, Declaration_Module::NQ4OBJ.get());
        for (const int number : numbers)
            store().ProgramsToWrite()[std::size_t(number)].DATA = WholeImages::program(number);
        const QByteArray text = NQ4_File_Module::BankText(ProgramType);
        Declaration_Module::NQ4OBJ = std::move(saved);
        return text;
    }
    // A line of the record for a data file of these bytes.
    static QByteArray line(const char* file, const QByteArray& bytes, const QByteArray& numbers)
    {
        return file + ('\t' + ReadRecord::Digest(bytes)) + '\t' + numbers + '\n';
    }
    // A start: a fresh store filled from the data folder.
    static void start()
    {
        Declaration_Module::NQ4OBJ = std::make_unique<NQ4Class>();
        NQ4_File_Module::PreLoad_NQ4();
    }
    // Which of these program numbers count as read.
    static QString readOf(const std::vector<int>& numbers)
    {
        QStringList read;
        for (const int number : numbers) {
            if (store().Read(ProgramType, number))
                read << QString::number(number);
        }
        return read.join(QLatin1Char(' '));
    }
    // A program pasted from a file over the number: not the keyboard's.
    static void paste(int number, int seed)
    {
        store().ProgramsToWrite()[std::size_t(number)].DATA = WholeImages::program(seed);
        store().MarkUnread(ProgramType, number);
    }

    TempFolders folders;
    ScriptedDialogs dialogs;
};

// A record whose lines the data file's bytes match counts as they say; bytes
// no line of the file names, a file without a line, every file of a folder
// without a record, and every file beside a record that cannot be read
// whole or written over count as not read.
TEST_F(NumbersRead, AStartCountsTheNumbersOfAFileAsTheRecordBesideItSays)
{
    const QByteArray users = programFile({1025, 1027});
    const QByteArray factory = programFile({});
    // Record 1026 cut short: the file is damaged there and the record left out.
    const QByteArray damaged = RecordDamage::cutImage(programFile({1025, 1026, 1027}), ProgramType, 1026, 40);
    const QByteArray ofUsers = sealed(Title + line("Program Data.dat", users, "1025"));
    // One hexadecimal digit of the line's digest another.
    QByteArray digitChanged = ofUsers;
    const qsizetype digit = ofUsers.indexOf('\t') + 10;
    digitChanged[digit] = ofUsers[digit] == '0' ? '1' : '0';
    const QByteArray noFolder = "(a folder)";
    const QByteArray readOnly = "(read-only)";
    const struct {
        const char* name;
        QByteArray file;
        QByteArray record;
        const char* read;
    } cases[] = {
        {"a file of the user's, no record", users, {}, ""},
        {"the factory set alone, no record", factory, {}, ""},
        {"a damaged file, no record", damaged, {}, ""},
        {"a line for the file", users, ofUsers, "1025"},
        {"a line for the factory set", factory, sealed(Title + line("Program Data.dat", factory, "1026,2048")),
         "1026 2048"},
        {"lines for the bytes it held and for these",
         users, sealed(Title + line("Program Data.dat", factory, "1026") + line("Program Data.dat", users, "1027")),
         "1027"},
        {"a line for other bytes", users, sealed(Title + line("Program Data.dat", factory, "1025")), ""},
        {"a line without numbers", users, sealed(Title + QByteArray("Program Data.dat\t\t\n")), ""},
        {"a line for another file only", users, sealed(Title + line("Setup Data.dat", users, "1025")), ""},
        {"a record cut after 100 bytes", users, ofUsers.left(100), ""},
        {"a record of garbage", users, QByteArray(200, '\x9c'), ""},
        {"a digit of the digest changed", users, digitChanged, ""},
        {"a record of the earlier form", users, Title + line("Program Data.dat", users, "1025"), ""},
        {"a record that cannot be read", users, noFolder, ""},
        {"a record that cannot be written", users, readOnly, ""},
        {"an empty record", factory, "", ""},
    };
    for (const auto& c : cases) {
        writeData(QStringLiteral("Program Data.dat"), c.file);
        QFile::setPermissions(recordPath(), QFile::ReadOwner | QFile::WriteOwner);
        QFile::remove(recordPath());
        QDir().rmdir(recordPath());
        if (c.record == noFolder)
            QDir().mkpath(recordPath());
        else if (c.record == readOnly) {
            writeData(QLatin1String(ReadRecord::FileName), ofUsers);
            ASSERT_TRUE(QFile::setPermissions(recordPath(), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
        } else if (!c.record.isNull())
            writeData(QLatin1String(ReadRecord::FileName), c.record);
        start();
        EXPECT_EQ(readOf({1, 1025, 1026, 1027, 2048}), QString::fromLatin1(c.read)) << c.name;
    }
}

// A fresh editor's first quit writes the factory set, which the next start
// must not count as the keyboard's; a number read then stays read, and only
// it, across the next quit and start; and a start and quit that read and
// change nothing leave the folder, the record included, as it was.
TEST_F(NumbersRead, ANumberReadStaysReadAcrossAQuitAndAStartAndTheFactorySetNeverCounts)
{
    start();
    NQ4_File_Module::PreSave_App();
    ASSERT_TRUE(QFileInfo::exists(dataPath(QStringLiteral("Program Data.dat"))));
    EXPECT_FALSE(QFileInfo::exists(recordPath())) << "the factory set needs no line";

    start();
    EXPECT_EQ(readOf({1, 1025, 1026}), QString());
    // The keyboard's 1025 filed, and its word that it holds nothing at 1030.
    store().ProgramsToWrite()[1025].DATA = WholeImages::program(1025);
    store().MarkRead(ProgramType, 1025);
    store().MarkRead(ProgramType, 1030);
    NQ4_File_Module::PreSave_App();
    const QByteArray programs = FileBytes::read(dataPath(QStringLiteral("Program Data.dat")));
    EXPECT_EQ(FileBytes::read(recordPath()), sealed(Title + ("Program Data.dat\t" + ReadRecord::Digest(programs))
                                                    + "\t1025,1030\n"));

    const std::map<QString, QByteArray> before = folderBytes(dataPath(QString()));
    start();
    EXPECT_EQ(readOf({1, 1025, 1026, 1030}), QStringLiteral("1025 1030"));
    NQ4_File_Module::PreSave_App();
    EXPECT_EQ(folderBytes(dataPath(QString())), before);
}

// The record says what the file on the disk holds, not what the bank holds:
// a number read that leaves the bank as its file holds it is read in that
// file; a quit whose write of the file fails leaves the file's numbers as
// they were, and so does every later write of the record in that run.
TEST_F(NumbersRead, TheRecordFollowsTheFileAsItIsOnTheDisk)
{
    const QString programs = dataPath(QStringLiteral("Program Data.dat"));
    start();
    NQ4_File_Module::PreSave_App();
    start();
    // The keyboard said it holds nothing at 1030, as the copy holds.
    store().MarkRead(ProgramType, 1030);
    const QByteArray factory = FileBytes::read(programs);
    ASSERT_TRUE(NQ4_File_Module::SaveDataFiles().failed.isEmpty());
    EXPECT_EQ(FileBytes::read(programs), factory) << "the bank did not change";
    start();
    EXPECT_EQ(readOf({1025, 1030, 1031}), QStringLiteral("1030"));

    // The keyboard's 1025 received and its word that 1031 holds nothing,
    // then a quit that cannot write the file.
    store().ProgramsToWrite()[1025].DATA = WholeImages::program(1025);
    store().MarkRead(ProgramType, 1025);
    store().MarkRead(ProgramType, 1031);
    ASSERT_TRUE(QFile::setPermissions(programs, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    const QList<MacModule::Unwritten> failed = NQ4_File_Module::SaveDataFiles().failed;
    ASSERT_EQ(failed.size(), 1);
    EXPECT_EQ(failed[0].name, QStringLiteral("Program Data.dat"));
    EXPECT_EQ(FileBytes::read(programs), factory);
    const std::map<QString, QByteArray> afterQuit = folderBytes(dataPath(QString()));
    // A song received later in the run writes the record again.
    store().Song[2].DATA = "song number two";
    NQ4_File_Module::FILE_OBJ_SAVE(112);
    ASSERT_TRUE(QFileInfo::exists(dataPath(QStringLiteral("RT9_Song_Data.dat"))));
    for (const auto& folder : {afterQuit, folderBytes(dataPath(QString()))}) {
        for (const auto& [name, bytes] : folder)
            ASSERT_TRUE(FileBytes::write(dataPath(name), bytes) || name == QStringLiteral("Program Data.dat")) << name.toStdString();
        start();
        EXPECT_EQ(readOf({1025, 1030, 1031}), QStringLiteral("1030"));
    }
}

// A file whose replacement cannot take its place keeps its line, and its
// numbers read; once a replacement is there, the record has the line of
// its bytes alone, so that the bytes it replaced put back (a backup, an
// undo by hand) count as not read. A quit killed before it wrote the
// record again leaves both lines, and the next start drops the one of bytes
// no longer there.
TEST_F(NumbersRead, AFileReplacedLeavesNoLineForTheBytesItHeld)
{
    const QByteArray users = programFile({1025, 1027});
    const QString programs = dataPath(QStringLiteral("Program Data.dat"));
    const QByteArray allRead = "0-5120";
    writeData(QStringLiteral("Program Data.dat"), users);
    writeData(QLatin1String(ReadRecord::FileName), sealed(Title + line("Program Data.dat", users, allRead)));
    start();
    ASSERT_EQ(readOf({1025, 1026, 1027}), QStringLiteral("1025 1026 1027"));
    paste(1026, 26);
    const QByteArray written = NQ4_File_Module::BankText(ProgramType);

    ASSERT_TRUE(QFile::setPermissions(programs, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    ASSERT_EQ(NQ4_File_Module::SaveDataFiles().failed.size(), 1);
    EXPECT_EQ(FileBytes::read(recordPath()), sealed(Title + line("Program Data.dat", users, allRead)))
        << "the file there is the one it was";
    ASSERT_TRUE(QFile::setPermissions(programs, QFile::ReadOwner | QFile::WriteOwner));
    ASSERT_TRUE(NQ4_File_Module::SaveDataFiles().failed.isEmpty());
    ASSERT_EQ(FileBytes::read(programs), written);
    EXPECT_EQ(FileBytes::read(recordPath()), sealed(Title + line("Program Data.dat", written, "0-1025,1027-5120")));

    const struct {
        const char* name;
        QByteArray record; // the record a quit leaves
    } quits[] = {
        {"a clean quit", FileBytes::read(recordPath())},
        {"a quit killed before it wrote the record again",
         sealed(Title + line("Program Data.dat", users, allRead) + line("Program Data.dat", written, "0-1025,1027-5120"))},
    };
    for (const auto& quit : quits) {
        SCOPED_TRACE(quit.name);
        writeData(QStringLiteral("Program Data.dat"), written);
        writeData(QLatin1String(ReadRecord::FileName), quit.record);
        start();
        EXPECT_EQ(readOf({1025, 1026, 1027}), QStringLiteral("1025 1027"));
        EXPECT_EQ(FileBytes::read(recordPath()), sealed(Title + line("Program Data.dat", written, "0-1025,1027-5120")));
        // The file the quit replaced, put back by hand.
        writeData(QStringLiteral("Program Data.dat"), users);
        start();
        EXPECT_EQ(readOf({1025, 1026, 1027}), QString());
    }
}

// Where the record cannot be written before a file, a file whose new bytes
// the record there would count as read further than they are is not
// written, and says why; one the record there counts no further is. The
// record there names the new bytes where a quit writing them was killed
// before it wrote the record again, and the next start could not drop that
// line (the disk was full): each number it names, the last of a range and a
// range of one number among them, is checked against the numbers read.
TEST_F(NumbersRead, AFileTheRecordCannotDescribeFirstIsLeftAsItWas)
{
    const QByteArray users = programFile({1025, 1027, 1040});
    const QString programs = dataPath(QStringLiteral("Program Data.dat"));
    // The bank this run will write: 1027 as the killed quit had it, and the
    // same image pasted back over it from a file, so not read now.
    const QByteArray pasted = programFile({1025, 1027, 1040, 1050});
    const struct {
        const char* name;
        QByteArray pastedLine; // the killed quit's line of the bytes about to be written
        int pastedOver;
        bool written;
    } cases[] = {
        {"the last number of a range pasted", "1025-1027,1040,1050", 1027, false},
        {"a range of one number pasted", "1025-1027,1040,1050", 1040, false},
        {"the first number of a range pasted", "1025-1027,1040,1050", 1025, false},
        {"a number the line does not name pasted", "1025-1027,1050", 1040, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::setPermissions(recordPath(), QFile::ReadOwner | QFile::WriteOwner);
        writeData(QStringLiteral("Program Data.dat"), users);
        writeData(QLatin1String(ReadRecord::FileName),
                  sealed(Title + line("Program Data.dat", users, "1025-1027,1040")
                         + line("Program Data.dat", pasted, c.pastedLine)));
        {
            FileSizeLimit full(0);
            ASSERT_TRUE(full.ok());
            start();
        }
        ASSERT_EQ(readOf({1025, 1026, 1027, 1040}), QStringLiteral("1025 1026 1027 1040"));
        // The keyboard's 1050 received; the image of 1027 or 1040 pasted
        // back from a file: the bank is the killed quit's again.
        store().ProgramsToWrite()[1050].DATA = WholeImages::program(1050);
        store().MarkRead(ProgramType, 1050);
        store().MarkUnread(ProgramType, c.pastedOver);
        ASSERT_EQ(NQ4_File_Module::BankText(ProgramType), pasted);
        ASSERT_TRUE(QFile::setPermissions(recordPath(), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));

        QList<MacModule::Unwritten> unwritten{
            {QStringLiteral("Numbers Read.txt"), QStringLiteral("there is no permission to write over the file there, "
                                                                "so every number counts as not read at the next start")}};
        if (!c.written)
            unwritten.append({QStringLiteral("Program Data.dat"),
                              QStringLiteral("\"Numbers Read.txt\", which says which of its numbers were read from the "
                                             "keyboard, could not be written first, so it is left as it was")});
        EXPECT_EQ(unwrittenText(NQ4_File_Module::SaveDataFiles().failed), unwrittenText(unwritten));
        EXPECT_TRUE(FileBytes::read(programs) == (c.written ? pasted : users)) << "the file written or left";
        // The record writable again, the next start counts what the disk
        // holds as the record says: the keyboard's object, where the file
        // is the one it was.
        ASSERT_TRUE(QFile::setPermissions(recordPath(), QFile::ReadOwner | QFile::WriteOwner));
        start();
        if (FileBytes::read(programs) == pasted)
            EXPECT_FALSE(store().Read(ProgramType, c.pastedOver)) << "a number pasted from a file counts as read";
    }
}

// A record the editor cannot keep (a folder in its place, a file it may not
// write over) is told at the start and at every save, with what follows:
// no number counts as read while it is so, nor at the next start. Once the
// user clears it away, a data file that no line describes counts as not
// read, though the record could not say so when it was written.
TEST_F(NumbersRead, ARecordThatCannotBeKeptIsToldAndCountsNothing)
{
    const QByteArray users = programFile({1025});
    const QString programs = dataPath(QStringLiteral("Program Data.dat"));
    const QString atStart = QStringLiteral("\"Numbers Read.txt\" in the folder \"RT9 Data\", which says which numbers "
                                           "of the data files were read from the keyboard, ");
    const struct {
        const char* name;
        std::function<void()> block;
        QString told;
        QString why;
    } cases[] = {
        {"a folder in its place",
         [&] { ASSERT_TRUE(QDir().mkpath(recordPath() + QStringLiteral("/kept"))); },
         atStart + QStringLiteral("cannot be read: it is not a file (a folder, a pipe or a device stands in its "
                                  "place). Every number counts as not read; the editor does not write over that "
                                  "file, so every number counts as not read at the next start."),
         QStringLiteral("it is not a file (a folder, a pipe or a device stands in its place)")},
        {"a file it may not write over",
         [&] {
             writeData(QLatin1String(ReadRecord::FileName), sealed(Title + line("Program Data.dat", users, "1025")));
             ASSERT_TRUE(QFile::setPermissions(recordPath(), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
         },
         atStart + QStringLiteral("cannot be written: there is no permission to write over the file there. What the "
                                  "editor reads from the keyboard cannot be kept in it, so no number counts as read "
                                  "now, and every number counts as not read at the next start."),
         QStringLiteral("there is no permission to write over the file there")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QDir(dataPath(QString())).removeRecursively();
        writeData(QStringLiteral("Program Data.dat"), users);
        c.block();
        dialogs.messages.clear();
        start();
        EXPECT_EQ(dialogs.messages, QStringList{c.told});
        EXPECT_EQ(readOf({1025, 1026}), QString());
        const QList<MacModule::Unwritten> notKept{
            {QStringLiteral("Numbers Read.txt"), c.why + QStringLiteral(", so every number counts as not read at the "
                                                                       "next start")}};
        EXPECT_EQ(unwrittenText(NQ4_File_Module::SaveDataFiles().failed), unwrittenText(notKept))
            << "a quit with nothing to save";
        // The keyboard's 1026 received; a song received.
        store().ProgramsToWrite()[1026].DATA = WholeImages::program(1026);
        store().MarkRead(ProgramType, 1026);
        store().Song[2].DATA = "song number two";
        NQ4_File_Module::FILE_OBJ_SAVE(112);
        EXPECT_EQ(dialogs.messages.mid(1),
                  QStringList{QStringLiteral("These data files could not be written to the folder \"RT9 Data\":\n"
                                             "Numbers Read.txt: ")
                              + notKept[0].why});
        EXPECT_EQ(unwrittenText(NQ4_File_Module::SaveDataFiles().failed), unwrittenText(notKept));
        EXPECT_TRUE(FileBytes::read(programs).contains(WholeImages::program(1026)));

        QFile::setPermissions(recordPath(), QFile::ReadOwner | QFile::WriteOwner);
        QDir(recordPath()).removeRecursively();
        QFile::remove(recordPath());
        start();
        EXPECT_EQ(readOf({1025, 1026}), QString()) << "the file the record could not describe";
    }
}

} // namespace
