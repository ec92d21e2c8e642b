// Which numbers of the data files count as read from the keyboard after a
// quit and a start: as the record beside them says for the files the editor
// wrote, every number of a file of the user's, none of the factory set; and
// the record itself, which reads nothing it does not understand and is
// written only when a run changed what it says.
#include "support/FileBytes.h"
#include "support/RecordDamage.h"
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

    TempFolders folders;
};

// A record whose lines the data file's bytes match counts as they say; bytes
// no line of the file names, and every file beside a record that cannot be
// read whole, count as not read; a file without a line counts as the user's.
TEST_F(NumbersRead, AStartCountsTheNumbersOfAFileAsTheRecordBesideItSays)
{
    const QByteArray users = programFile({1025, 1027});
    const QByteArray factory = programFile({});
    // Record 1026 cut short: the file is damaged there and the record left out.
    const QByteArray damaged = RecordDamage::cutImage(programFile({1025, 1026, 1027}), ProgramType, 1026, 40);
    const auto line = [](const char* file, const QByteArray& bytes, const QByteArray& numbers) {
        return file + ('\t' + ReadRecord::Digest(bytes)) + '\t' + numbers + '\n';
    };
    const QByteArray ofUsers = sealed(Title + line("Program Data.dat", users, "1025"));
    // One hexadecimal digit of the line's digest another.
    QByteArray digitChanged = ofUsers;
    const qsizetype digit = ofUsers.indexOf('\t') + 10;
    digitChanged[digit] = ofUsers[digit] == '0' ? '1' : '0';
    const QByteArray noFolder = "(a folder)";
    const struct {
        const char* name;
        QByteArray file;
        QByteArray record;
        const char* read;
    } cases[] = {
        {"a file of the user's, no record", users, {}, "1 1025 1026 1027 2048"},
        {"the factory set alone, no record", factory, {}, ""},
        {"a damaged file, no record", damaged, {}, "1 1025 1027 2048"},
        {"a line for the file", users, ofUsers, "1025"},
        {"a line for the factory set", factory, sealed(Title + line("Program Data.dat", factory, "1026,2048")),
         "1026 2048"},
        {"lines for the bytes it held and for these",
         users, sealed(Title + line("Program Data.dat", factory, "1026") + line("Program Data.dat", users, "1027")),
         "1027"},
        {"a line for other bytes", users, sealed(Title + line("Program Data.dat", factory, "1025")), ""},
        {"a line without numbers", users, sealed(Title + QByteArray("Program Data.dat\t\t\n")), ""},
        {"a line for another file only", users, sealed(Title + line("Setup Data.dat", users, "1025")),
         "1 1025 1026 1027 2048"},
        {"a record cut after 100 bytes", users, ofUsers.left(100), ""},
        {"a record of garbage", users, QByteArray(200, '\x9c'), ""},
        {"a digit of the digest changed", users, digitChanged, ""},
        {"a record of the earlier form", users, Title + line("Program Data.dat", users, "1025"), ""},
        {"a record that cannot be read", users, noFolder, ""},
        {"an empty record", factory, "", ""},
    };
    const QString recordPath = dataPath(QLatin1String(ReadRecord::FileName));
    for (const auto& c : cases) {
        writeData(QStringLiteral("Program Data.dat"), c.file);
        QFile::remove(recordPath);
        QDir().rmdir(recordPath);
        if (c.record == noFolder)
            QDir().mkpath(recordPath);
        else if (!c.record.isNull())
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
    const QString record = dataPath(QLatin1String(ReadRecord::FileName));
    start();
    NQ4_File_Module::PreSave_App();
    ASSERT_TRUE(QFileInfo::exists(dataPath(QStringLiteral("Program Data.dat"))));
    EXPECT_FALSE(QFileInfo::exists(record)) << "the factory set needs no line";

    start();
    EXPECT_EQ(readOf({1, 1025, 1026}), QString());
    // The keyboard's 1025 filed, and its word that it holds nothing at 1030.
    store().ProgramsToWrite()[1025].DATA = WholeImages::program(1025);
    store().MarkRead(ProgramType, 1025);
    store().MarkRead(ProgramType, 1030);
    NQ4_File_Module::PreSave_App();
    const QByteArray programs = FileBytes::read(dataPath(QStringLiteral("Program Data.dat")));
    EXPECT_EQ(FileBytes::read(record), sealed(Title + ("Program Data.dat\t" + ReadRecord::Digest(programs))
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
    ASSERT_TRUE(NQ4_File_Module::SaveDataFiles().isEmpty());
    EXPECT_EQ(FileBytes::read(programs), factory) << "the bank did not change";
    start();
    EXPECT_EQ(readOf({1025, 1030, 1031}), QStringLiteral("1030"));

    // The keyboard's 1025 received and its word that 1031 holds nothing,
    // then a quit that cannot write the file.
    store().ProgramsToWrite()[1025].DATA = WholeImages::program(1025);
    store().MarkRead(ProgramType, 1025);
    store().MarkRead(ProgramType, 1031);
    ASSERT_TRUE(QFile::setPermissions(programs, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    const QList<MacModule::Unwritten> failed = NQ4_File_Module::SaveDataFiles();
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

// A file of the user's counts every number read; a quit replacing it names
// its bytes and their numbers beside the new ones, so that the file keeps
// them while its replacement has not taken its place.
TEST_F(NumbersRead, AFileBeingReplacedKeepsItsNumbersReadUntilTheNewOneIsThere)
{
    const QByteArray users = programFile({1025, 1027});
    writeData(QStringLiteral("Program Data.dat"), users);
    start();
    ASSERT_EQ(readOf({1025, 1026, 1027}), QStringLiteral("1025 1026 1027"));
    // A program pasted from a file over 1026; the new file cannot take the
    // old one's place.
    store().ProgramsToWrite()[1026].DATA = WholeImages::program(26);
    store().MarkUnread(ProgramType, 1026);
    const QString programs = dataPath(QStringLiteral("Program Data.dat"));
    ASSERT_TRUE(QFile::setPermissions(programs, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    ASSERT_EQ(NQ4_File_Module::SaveDataFiles().size(), 1);
    const QByteArray record = FileBytes::read(dataPath(QLatin1String(ReadRecord::FileName)));
    const QByteArray written = NQ4_File_Module::BankText(ProgramType);
    EXPECT_EQ(record, sealed(Title + ("Program Data.dat\t" + ReadRecord::Digest(users) + "\t0-5120\n")
                             + ("Program Data.dat\t" + ReadRecord::Digest(written) + "\t0-1025,1027-5120\n")));
    start();
    EXPECT_EQ(readOf({1025, 1026, 1027}), QStringLiteral("1025 1026 1027"));
}

// Where the record cannot be written before a file, a file whose new bytes
// the record there would count as read further than they are is not
// written, and says why; one the record there counts no further is.
TEST_F(NumbersRead, AFileTheRecordCannotDescribeFirstIsLeftAsItWas)
{
    const QByteArray users = programFile({1025, 1027});
    writeData(QStringLiteral("Program Data.dat"), users);
    const QString record = dataPath(QLatin1String(ReadRecord::FileName));
    writeData(QLatin1String(ReadRecord::FileName), sealed(Title + QByteArray("Setup Data.dat\t\t\n")));
    ASSERT_TRUE(QFile::setPermissions(record, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    start();
    ASSERT_EQ(readOf({1025, 1026}), QStringLiteral("1025 1026"));
    // A program pasted from a file over 1026, and a multi filed at 1100.
    store().ProgramsToWrite()[1026].DATA = WholeImages::program(26);
    store().MarkUnread(ProgramType, 1026);
    store().MultisToWrite()[1100].DATA = WholeImages::multi(1100);

    EXPECT_EQ(NQ4_File_Module::SaveDataFiles(),
              (QList<MacModule::Unwritten>{
                  {QStringLiteral("Numbers Read.txt"), QStringLiteral("there is no permission to write over the file there")},
                  {QStringLiteral("Program Data.dat"),
                   QStringLiteral("\"Numbers Read.txt\", which says which of its numbers were read from the keyboard, "
                                  "could not be written first, so it is left as it was")}}));
    EXPECT_EQ(FileBytes::read(dataPath(QStringLiteral("Program Data.dat"))), users);
    EXPECT_TRUE(FileBytes::read(dataPath(QStringLiteral("Setup Data.dat"))).contains(WholeImages::multi(1100)));
    start();
    EXPECT_EQ(readOf({1025, 1026}), QStringLiteral("1025 1026"));
    EXPECT_FALSE(store().Read(155, 1100));
}

} // namespace
