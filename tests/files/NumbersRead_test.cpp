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
#include "files/NQ4_File_Module.h"
#include "files/Preset_Module.h"
#include "files/ReadRecord.h"
#include "model/NQ4Class.h"

#include <QDir>

#include <gtest/gtest.h>

#include <memory>

namespace {

constexpr int ProgramType = 138;
const QByteArray Digest(64, 'a');

QString readText(const ReadRecord::Lines& lines)
{
    QStringList out;
    for (const auto& [file, line] : lines) {
        QStringList ranges;
        for (const auto& [first, last] : line.read)
            ranges << QStringLiteral("%1-%2").arg(first).arg(last);
        out << file + QLatin1Char(':') + QString::fromLatin1(line.digest.left(2)) + QLatin1Char(':')
                + ranges.join(QLatin1Char(','));
    }
    return out.join(QLatin1Char('|'));
}

TEST(ReadRecordText, ReadsOnlyWholeLinesOfAscendingNumbers)
{
    const QByteArray d = Digest;
    const struct {
        const char* name;
        QByteArray text;
        const char* read;
    } cases[] = {
        {"a line", "title\nProgram Data.dat\t" + d + "\t1025-1032,1040\n", "Program Data.dat:aa:1025-1032,1040-1040"},
        {"no numbers read", "Setup Data.dat\t" + d + "\t\n", "Setup Data.dat:aa:"},
        {"a line ended by CR LF", "Setup Data.dat\t" + d + "\t7\r\n", "Setup Data.dat:aa:7-7"},
        {"the last number there is", "a\t" + d + "\t0-99999", "a:aa:0-99999"},
        {"a number past it", "a\t" + d + "\t100000", ""},
        {"ranges out of order", "a\t" + d + "\t9,3", ""},
        {"ranges that touch", "a\t" + d + "\t1-5,5-9", ""},
        {"a range upside down", "a\t" + d + "\t9-3", ""},
        {"a sign", "a\t" + d + "\t-3", ""},
        {"a letter among the digits", "a\t" + d + "\t1x", ""},
        {"a short digest", "a\t" + d.left(63) + "\t1", ""},
        {"a digest in capitals", "a\t" + d.toUpper() + "\t1", ""},
        {"a field too many", "a\t" + d + "\t1\t2", ""},
        {"no file name", "\t" + d + "\t1", ""},
        {"two lines for one file: the first counts", "a\t" + d + "\t1\na\t" + d + "\t2\n", "a:aa:1-1"},
        {"a bad line among good ones", "a\t" + d + "\t1\nb\tzz\t2\nc\t" + d + "\t3\n", "a:aa:1-1|c:aa:3-3"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(readText(ReadRecord::Parse(c.text)), QString::fromLatin1(c.read)) << c.name;

    const ReadRecord::Lines lines = ReadRecord::Parse(ReadRecord::Render(
        {{QStringLiteral("Program Data.dat"), {Digest, {{0, 0}, {1025, 1032}}}},
         {QStringLiteral("Alg Data.dat"), {Digest, {}}}}));
    EXPECT_EQ(readText(lines), QStringLiteral("Alg Data.dat:aa:|Program Data.dat:aa:0-0,1025-1032"));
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

TEST_F(NumbersRead, AStartCountsTheNumbersOfAFileAsTheRecordBesideItSays)
{
    const QByteArray users = programFile({1025, 1027});
    const QByteArray factory = programFile({});
    // Record 1026 cut short: the file is damaged there and the record left out.
    const QByteArray damaged = RecordDamage::cutImage(programFile({1025, 1026, 1027}), ProgramType, 1026, 40);
    const auto record = [](const QByteArray& file, const QByteArray& numbers) {
        return "title\nProgram Data.dat\t" + ReadRecord::Digest(file) + '\t' + numbers + '\n';
    };
    const struct {
        const char* name;
        QByteArray file;
        QByteArray record;
        const char* read;
    } cases[] = {
        {"a file of the user's, no record", users, {}, "1 1025 1026 1027 2048"},
        {"the factory set alone, no record", factory, {}, ""},
        {"a line for the file", users, record(users, "1025"), "1025"},
        {"a line for the factory set", factory, record(factory, "1026,2048"), "1026 2048"},
        {"a line for other bytes", users, record(factory, "1025"), "1 1025 1026 1027 2048"},
        {"a line that does not read", users, record(users, "1025-"), "1 1025 1026 1027 2048"},
        {"a damaged file, no record", damaged, {}, "1 1025 1027 2048"},
    };
    for (const auto& c : cases) {
        writeData(QStringLiteral("Program Data.dat"), c.file);
        QFile::remove(dataPath(QLatin1String(ReadRecord::FileName)));
        if (!c.record.isEmpty())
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
    EXPECT_EQ(FileBytes::read(record), "RT9 Editor: the numbers of each data file read from the keyboard\n"
                                       "Program Data.dat\t" + ReadRecord::Digest(programs) + "\t1025,1030\n");

    const std::map<QString, QByteArray> before = folderBytes(dataPath(QString()));
    start();
    EXPECT_EQ(readOf({1, 1025, 1026, 1030}), QStringLiteral("1025 1030"));
    NQ4_File_Module::PreSave_App();
    EXPECT_EQ(folderBytes(dataPath(QString())), before);
}

} // namespace
