// Fixed-width names, in-place overwriting, whole-file saving and the line
// helpers of the text files.
#include "support/FileSizeLimit.h"
#include "support/ReadOnlyFolder.h"
#include "support/ReadOnlyMount.h"
#include "support/Unprivileged.h"
#include "support/TempFolders.h"

#include "app/Declaration_Module.h"
#include "app/MacModule.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif
#ifdef Q_OS_LINUX
#include <QRegularExpression>

#include <sys/inotify.h>
#include <unistd.h>
#endif

namespace {

QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

QByteArray nuls(int n) { return QByteArray(n, '\0'); }

TEST(FixedWidthNames, NameStrNAndNameStrFillOrCutToTheWidth)
{
    const struct {
        QByteArray text;
        int width;
        QByteArray withNul;
        QByteArray withSpace;
    } cases[] = {
        {"Piano", 20, "Piano" + nuls(15), "Piano" + QByteArray(15, ' ')},
        {"ABCDEFGHIJKLMNOPQRSTUVWXY", 20, "ABCDEFGHIJKLMNOPQRST", "ABCDEFGHIJKLMNOPQRST"},
        {"", 16, nuls(16), QByteArray(16, ' ')},
        {"Exactly twenty bytes", 20, "Exactly twenty bytes", "Exactly twenty bytes"},
        {"anything", 0, "", ""},
        {"", 0, "", ""},
        {"EQ preset", 128, "EQ preset" + nuls(119), "EQ preset" + QByteArray(119, ' ')},
        // Bytes are counted, not characters.
        {"\xC3\xA9t\xC3\xA9", 4, "\xC3\xA9t\xC3", "\xC3\xA9t\xC3"},
    };
    for (const auto& c : cases) {
        QByteArray a = c.text;
        MacModule::NameStrN(a, c.width);
        EXPECT_EQ(a, c.withNul) << c.text.toStdString() << " / " << c.width;
        QByteArray b = c.text;
        MacModule::NameStr(b, c.width);
        EXPECT_EQ(b, c.withSpace) << c.text.toStdString() << " / " << c.width;
    }
}

TEST(FixedWidthNames, FixNameGives16TextBytesAtMostAndTwoNulsAtLeast)
{
    const struct {
        QByteArray text;
        QByteArray name;
    } cases[] = {
        {"Grand Piano Layer 01", "Grand Piano Laye" + nuls(2)},
        {"Piano", "Piano" + nuls(13)},
        {"", nuls(18)},
        {"Sixteen bytes!!!", "Sixteen bytes!!!" + nuls(2)},
        {"Seventeen bytes!!", "Seventeen bytes!" + nuls(2)},
    };
    for (const auto& c : cases) {
        const QByteArray original = c.text;
        EXPECT_EQ(MacModule::FixName(c.text), c.name) << c.text.toStdString();
        EXPECT_EQ(c.text, original) << "the argument is not changed";
    }
}

TEST(FixedWidthNames, MidStrOverwritesInPlaceOrLeavesTheTextAlone)
{
    const struct {
        const char* name;
        int position;
        int length;
        QByteArray replacement;
        QByteArray result;
    } cases[] = {
        {"last byte", 10, 1, "Z", "ABCDEFGHIZ"},
        {"first byte", 1, 1, "Z", "ZBCDEFGHIJ"},
        {"one inside", 5, 1, "\x7F", "ABCD\x7F" "FGHIJ"},
        {"position past the end", 11, 1, "Z", "ABCDEFGHIJ"},
        {"replacement longer than the text", 1, 11, "ZZZZZZZZZZZ", "ABCDEFGHIJ"},
        {"only length bytes of the replacement", 3, 2, "XYZ", "ABXYEFGHIJ"},
        {"shorter replacement shrinks the text", 2, 3, "X", "AXEFGHIJ"},
        {"span past the end grows the text", 10, 3, "XYZ", "ABCDEFGHIXYZ"},
        {"length 0 inserts nothing", 3, 0, "XY", "ABCDEFGHIJ"},
        {"whole text", 1, 10, "0123456789", "0123456789"},
    };
    for (const auto& c : cases) {
        QByteArray text = "ABCDEFGHIJ";
        MacModule::MidStr(text, c.position, c.length, c.replacement);
        EXPECT_EQ(text, c.result) << c.name;
    }
}

TEST(TextLines, LeadingNumberReadsTheDecimalNumberAtTheStart)
{
    const struct {
        const char* line;
        int value;
    } cases[] = {
        {"0", 0},        {"42", 42},     {"-1", -1},        {"+7", 7},       {"12abc", 12},
        {"abc", 0},      {"", 0},        {"-", 0},          {"  33", 33},    {"\t5", 5},
        {"3.9", 3},      {"-3.9", -3},   {"1e3", 1},        {"2147483647", 2147483647},
        {"99999999999", 2147483647},     {"- 4", 0},        {"x12", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MacModule::LeadingNumber(QLatin1String(c.line)), c.value) << '"' << c.line << '"';
}

class FileSaving : public ::testing::Test {
protected:
    void SetUp() override { Declaration_Module::NL = QStringLiteral("\n"); }

    TempFolders folders;
};

TEST_F(FileSaving, SaveFileReplacesTheWholeContent)
{
    const QString path = folders.prefDir() + QStringLiteral("bank.rt9");
    ASSERT_TRUE(MacModule::Save_File(path, QByteArray(5000, 'x')));
    const QByteArray data("\x00\xFF\r\n\x1A binary", 12);
    EXPECT_TRUE(MacModule::Save_File(path, data));
    EXPECT_EQ(readFile(path), data) << "nothing of the longer old file survives";

    EXPECT_TRUE(MacModule::Save_File(path, QByteArray()));
    EXPECT_TRUE(QFileInfo(path).exists());
    EXPECT_EQ(QFileInfo(path).size(), 0);
}

// A write that cannot be made says why, in the words the messages end in,
// and leaves what stood there as it was. The read-only folder and file hold
// for an ordinary user, also where the tests run as root.
TEST_F(FileSaving, SaveFileSaysWhyAWriteFailed)
{
    folders.writePref(QStringLiteral("plain"), "plain file");
    ASSERT_TRUE(QDir(folders.prefDir()).mkpath(QStringLiteral("a folder")));
    const QString locked = folders.prefDir() + QStringLiteral("locked");
    ASSERT_TRUE(MakeReadOnlyFolder(folders.prefDir() + QStringLiteral(".."), locked));
    folders.writePref(QStringLiteral("kept.dat"), "kept file");
    ASSERT_TRUE(QFile::setPermissions(folders.prefDir() + QStringLiteral("kept.dat"),
                                      QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    const struct {
        const char* name;
        QString path;
        const char* why;
    } cases[] = {
        {"empty path", QString(), "the system refused to write it"},
        {"parent is a file", folders.prefDir() + QStringLiteral("plain/x.dat"), "a file stands where its folder should be"},
        {"missing parent folder", folders.prefDir() + QStringLiteral("nowhere/x.dat"), "its folder does not exist"},
        {"path is a folder", folders.prefDir() + QStringLiteral("a folder"), "a folder stands in its place"},
        {"a read-only folder", locked + QStringLiteral("/x.dat"), "there is no permission to write in its folder"},
        {"a read-only file", folders.prefDir() + QStringLiteral("kept.dat"),
         "there is no permission to write over the file there"},
    };
    for (const auto& c : cases) {
        QString why;
        bool written = true;
        {
            const Unprivileged ordinary(locked);
            ASSERT_TRUE(ordinary.ok()) << "root could not give up its ids";
            written = MacModule::Save_File(c.path, "data", &why);
        }
        EXPECT_FALSE(written) << c.name;
        EXPECT_EQ(why.toStdString(), c.why) << c.name;
    }
    EXPECT_EQ(folders.readPref(QStringLiteral("plain")), "plain file");
    EXPECT_EQ(folders.readPref(QStringLiteral("kept.dat")), "kept file");
    EXPECT_TRUE(QFileInfo(folders.prefDir() + QStringLiteral("a folder")).isDir());
    EXPECT_FALSE(QFileInfo::exists(folders.prefDir() + QStringLiteral("nowhere")));
    EXPECT_TRUE(QDir(locked).isEmpty());
}

#ifdef Q_OS_LINUX
// A disk mounted read-only takes no write, root's included: the reason says
// so, not that a permission is missing (a file whose mode lets it be written
// and a new file in a folder anyone may write in), and the file keeps its
// bytes. A save of the bytes a file already holds writes nothing and fails
// nothing, so a quit with nothing changed says nothing there.
TEST_F(FileSaving, OnAReadOnlyDiskAWriteSaysSo)
{
    const QString folder = folders.prefDir() + QStringLiteral("mounted");
    ASSERT_TRUE(QDir().mkpath(folder));
    std::string whyNot;
    const std::optional<QByteArray> told = RunOnReadOnlyMount(
        folder, {{QStringLiteral("vsrt9mc.ini"), "kept\n"}},
        [&folder] {
            QStringList said;
            for (const char* name : {"vsrt9mc.ini", "vnq4med.ini"}) {
                QString why;
                said << (MacModule::Save_File(folder + '/' + name, "written\n", &why) ? QStringLiteral("written") : why);
            }
            said << (MacModule::SaveFileUnlessSame(folder + QStringLiteral("/vsrt9mc.ini"), "kept\n")
                         ? QStringLiteral("left as it was")
                         : QStringLiteral("failed"));
            said << QString::fromLatin1(readFile(folder + QStringLiteral("/vsrt9mc.ini")));
            return said.join('|').toUtf8();
        },
        whyNot);
    if (!told)
        GTEST_SKIP() << "No read-only file system can be made here: " << whyNot;
    EXPECT_EQ(told->toStdString(), "the disk it is on is read-only (mounted for reading only)|"
                                   "the disk it is on is read-only (mounted for reading only)|left as it was|kept\n");
    EXPECT_TRUE(QDir(folder).isEmpty()) << "the mount stayed in the child";
}
#endif

#ifdef Q_OS_UNIX
// A write that fails half-way (here: the file-size limit, which binds root as
// well) must leave the old file as it was, not a half-written one.
TEST_F(FileSaving, AWriteThatFailsHalfWayKeepsTheOldFile)
{
    const QString path = folders.prefDir() + QStringLiteral("Program Data.dat");
    const QByteArray old(100, 'o');
    ASSERT_TRUE(MacModule::Save_File(path, old));

    // Data written at once, and data small enough to wait in the write
    // buffer until the flush.
    for (const qsizetype size : {qsizetype(64 * 1024), qsizetype(6000)}) {
        SCOPED_TRACE(size);
        bool written = true;
        QString why;
        ASSERT_TRUE(
            underFileSizeLimit(4096, [&] { written = MacModule::Save_File(path, QByteArray(size, 'n'), &why); }));

        EXPECT_FALSE(written);
        EXPECT_EQ(why.toStdString(), "the write ended short (the disk may be full)");
        EXPECT_EQ(readFile(path), old);
        EXPECT_EQ(QDir(folders.prefDir()).entryList(QDir::Files), QStringList{"Program Data.dat"})
            << "no temporary file is left behind";
    }
}
#endif

// Only a file holding exactly the bytes is left as it is; anything else is
// written whole, as Save_File writes it. A file left keeps its old time.
TEST_F(FileSaving, SaveFileUnlessSameLeavesOnlyAFileHoldingExactlyTheData)
{
    const QDateTime old(QDate(2001, 2, 3), QTime(4, 5, 6), Qt::UTC);
    const struct {
        const char* name;
        const char* there; // nullptr: no file
        QByteArray data;
        bool left;
    } cases[] = {
        {"the same bytes", "0\n1\nRT9 Port\n", "0\n1\nRT9 Port\n", true},
        {"both empty", "", "", true},
        {"one byte differs", "0\n1\nRT9 Port\n", "0\n2\nRT9 Port\n", false},
        {"the data and more", "0\n1\nRT9 Port\nx", "0\n1\nRT9 Port\n", false},
        {"a part of the data", "0\n1\n", "0\n1\nRT9 Port\n", false},
        {"an empty file", "", "0\n", false},
        {"no file", nullptr, "0\n1\n", false},
    };
    for (const auto& c : cases) {
        const QString path = folders.prefDir() + QLatin1String(c.name);
        if (c.there) {
            folders.writePref(QLatin1String(c.name), c.there);
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::ReadOnly) && file.setFileTime(old, QFileDevice::FileModificationTime));
        }
        EXPECT_TRUE(MacModule::SaveFileUnlessSame(path, c.data)) << c.name;
        EXPECT_EQ(readFile(path), c.data) << c.name;
        EXPECT_EQ(QFileInfo(path).lastModified() == old, c.left) << c.name;
    }
}

#ifdef Q_OS_LINUX
// A save writes its bytes to a temporary file beside the file, named as only
// the editor names its temporary files (the file's name, ".rt9-saving-" and
// six letters), which then takes the file's place: the names the folder saw
// made are that one alone, and it is gone once the save is done. A save
// over a link writes the file the link names, and the link stays.
TEST_F(FileSaving, ASaveGoesThroughATemporaryFileNamedAsOnlyTheEditorNamesIt)
{
    const QString folder = folders.prefDir();
    folders.writePref(QStringLiteral("vnq4med.ini"), "old");
    ASSERT_TRUE(QFile::setPermissions(folder + QStringLiteral("vnq4med.ini"),
                                      QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
    const int watch = inotify_init1(IN_NONBLOCK);
    ASSERT_GE(watch, 0);
    ASSERT_GE(inotify_add_watch(watch, QFile::encodeName(folder).constData(), IN_CREATE | IN_MOVED_TO), 0);
    ASSERT_TRUE(MacModule::Save_File(folder + QStringLiteral("vnq4med.ini"), "new"));
    QStringList created;
    alignas(inotify_event) char buffer[4096];
    for (ssize_t got; (got = read(watch, buffer, sizeof buffer)) > 0;) {
        for (char* at = buffer; at < buffer + got;) {
            const auto* event = reinterpret_cast<const inotify_event*>(at);
            created << QString::fromLocal8Bit(event->name) + (event->mask & IN_MOVED_TO ? " moved in" : "");
            at += sizeof(inotify_event) + event->len;
        }
    }
    close(watch);
    ASSERT_EQ(created.size(), 2) << created.join('|').toStdString();
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^vnq4med\\.ini\\.rt9-saving-[A-Za-z]{6}$")).match(created[0]).hasMatch())
        << created[0].toStdString();
    EXPECT_EQ(created[1], QStringLiteral("vnq4med.ini moved in"));
    EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList{"vnq4med.ini"});
    EXPECT_EQ(readFile(folder + QStringLiteral("vnq4med.ini")), "new");
    EXPECT_EQ(QFileInfo(folder + QStringLiteral("vnq4med.ini")).permissions() & (QFile::ReadOther | QFile::WriteGroup),
              QFile::Permissions()) << "the new file keeps the old one's permissions";

    ASSERT_TRUE(QDir(folder).mkdir(QStringLiteral("kept")));
    folders.writePref(QStringLiteral("kept/vsrt9mc.ini"), "old");
    ASSERT_TRUE(QFile::link(folder + QStringLiteral("kept/vsrt9mc.ini"), folder + QStringLiteral("vsrt9mc.ini")));
    ASSERT_TRUE(MacModule::Save_File(folder + QStringLiteral("vsrt9mc.ini"), "through the link"));
    EXPECT_TRUE(QFileInfo(folder + QStringLiteral("vsrt9mc.ini")).isSymLink());
    EXPECT_EQ(readFile(folder + QStringLiteral("kept/vsrt9mc.ini")), "through the link");
}
#endif

// What a save killed half-way left beside a file: its name, ".rt9-saving-"
// and six letters. Only those go, at a start and at the next save of the
// file; every other name stays, whatever it looks like: a copy a person
// named, the six letters other programs' saves leave (which a person's own
// copy may look like too), another file's leftover, a longer or shorter
// ending, one with digits, a folder and a link.
TEST_F(FileSaving, ASavesLeftoverBesideItsFileIsRemovedAndNothingElse)
{
    const QString folder = folders.prefDir();
    const QString target = folder + QStringLiteral("Program Data.dat");
    const struct {
        const char* name;
        bool removed;
    } files[] = {
        {"Program Data.dat.rt9-saving-AbCdEf", true},
        {"Program Data.dat.rt9-saving-flaams", true},
        {"Program Data.dat.rt9-saving-BACKUP", true},
        {"Program Data.dat.flaams", false}, // another program's, or a person's
        {"Program Data.dat.Bccjxg", false},
        {"Program Data.dat.backup", false},
        {"Program Data.dat.bak", false},
        {"Program Data.dat.rt9-saving-AbCdE", false},
        {"Program Data.dat.rt9-saving-AbCdEfG", false},
        {"Program Data.dat.rt9-saving-AbC1Ef", false},
        {"Program Data.dat.RT9-SAVING-AbCdEf", false},
        {"Program Data.datrt9-saving-AbCdEf", false},
        {"Alg Data.dat.rt9-saving-AbCdEf", false},
        {"program data.dat.rt9-saving-AbCdEf", false},
    };
    const auto lay = [&] {
        for (const auto& f : files)
            folders.writePref(QLatin1String(f.name), f.name);
    };
    lay();
    ASSERT_TRUE(QDir(folder).mkdir(QStringLiteral("Program Data.dat.rt9-saving-FoLdEr")));
    ASSERT_TRUE(QFile::link(folder + QStringLiteral("Alg Data.dat.rt9-saving-AbCdEf"),
                            folder + QStringLiteral("Program Data.dat.rt9-saving-LiNkEd")));
    folders.writePref(QStringLiteral("Program Data.dat"), "the data file");

    MacModule::RemoveLeftoverSaves(target);
    for (const auto& f : files)
        EXPECT_EQ(QFileInfo::exists(folder + QLatin1String(f.name)), !f.removed) << f.name;
    EXPECT_TRUE(QFileInfo(folder + QStringLiteral("Program Data.dat.rt9-saving-FoLdEr")).isDir());
    EXPECT_TRUE(QFileInfo(folder + QStringLiteral("Program Data.dat.rt9-saving-LiNkEd")).isSymLink());
    EXPECT_EQ(folders.readPref(QStringLiteral("Program Data.dat")), "the data file");
    EXPECT_EQ(folders.readPref(QStringLiteral("Alg Data.dat.rt9-saving-AbCdEf")), "Alg Data.dat.rt9-saving-AbCdEf");

    // The next save of the file removes them too.
    lay();
    ASSERT_TRUE(MacModule::Save_File(target, "saved"));
    for (const auto& f : files)
        EXPECT_EQ(QFileInfo::exists(folder + QLatin1String(f.name)), !f.removed) << f.name;
    EXPECT_EQ(folders.readPref(QStringLiteral("Program Data.dat")), "saved");
}

#ifdef Q_OS_UNIX
// A pipe in the file's place is never read (an open of a pipe nobody writes
// to never returns): it is written over as Save_File writes.
TEST_F(FileSaving, SaveFileUnlessSameReadsNoPipe)
{
    const QString path = folders.prefDir() + QStringLiteral("vnq4med.ini");
    ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    EXPECT_TRUE(MacModule::SaveFileUnlessSame(path, QByteArray()));
    EXPECT_TRUE(QFileInfo(path).isFile());
    EXPECT_EQ(readFile(path), QByteArray());
}
#endif

TEST_F(FileSaving, SaveFileFolderMakesTheFolderOnceAndWritesBeside)
{
    const QString folder = folders.appDir() + QStringLiteral("RT9 Data");
    ASSERT_FALSE(QFileInfo::exists(folder));
    EXPECT_TRUE(MacModule::Save_File_Folder(QStringLiteral("RT9 Data"), QStringLiteral("Alg Data.dat"), "alg"));
    EXPECT_TRUE(QFileInfo(folder).isDir());
    EXPECT_TRUE(MacModule::Save_File_Folder(QStringLiteral("RT9 Data"), QStringLiteral("Setup Data.dat"), "set"));
    EXPECT_EQ(readFile(folder + QStringLiteral("/Alg Data.dat")), "alg");
    EXPECT_EQ(readFile(folder + QStringLiteral("/Setup Data.dat")), "set");
    EXPECT_TRUE(MacModule::Save_File_Folder(QStringLiteral("RT9 Data"), QStringLiteral("Alg Data.dat"), ""));
    EXPECT_EQ(QFileInfo(folder + QStringLiteral("/Alg Data.dat")).size(), 0);
}

TEST_F(FileSaving, SaveFileFolderFailsWhenTheFolderCannotBeMade)
{
    QFile blocker(folders.appDir() + QStringLiteral("RT9 Data"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    EXPECT_FALSE(MacModule::Save_File_Folder(QStringLiteral("RT9 Data"), QStringLiteral("x.dat"), "data"));

    MacModule::app_App_Path.clear();
    EXPECT_FALSE(MacModule::Save_File_Folder(QStringLiteral("Other"), QStringLiteral("x.dat"), "data"));
}

TEST_F(FileSaving, TextLinesRoundTripInBothEncodings)
{
    const QString path = folders.prefDir() + QStringLiteral("lines.txt");
    const QStringList lines{QStringLiteral("first"), QString(), QString::fromUtf8("caf\xC3\xA9"), QStringLiteral(" ")};

    ASSERT_TRUE(MacModule::WriteTextLines(path, lines));
    EXPECT_EQ(readFile(path), "first\n\ncaf\xC3\xA9\n \n");
    QStringList back;
    ASSERT_TRUE(MacModule::ReadTextLines(path, back));
    EXPECT_EQ(back, lines);

    ASSERT_TRUE(MacModule::WriteTextLines(path, lines, MacModule::Encoding::Bytes));
    EXPECT_EQ(readFile(path), "first\n\ncaf\xE9\n \n");
    ASSERT_TRUE(MacModule::ReadTextLines(path, back, MacModule::Encoding::Bytes));
    EXPECT_EQ(back, lines);

    folders.writePref(QStringLiteral("empty.txt"), QByteArray());
    ASSERT_TRUE(MacModule::ReadTextLines(folders.prefDir() + QStringLiteral("empty.txt"), back));
    EXPECT_EQ(back, QStringList{QString()}) << "an empty file is one empty line";

    back = QStringList{QStringLiteral("kept")};
    EXPECT_FALSE(MacModule::ReadTextLines(folders.prefDir() + QStringLiteral("missing.txt"), back));
    EXPECT_EQ(back, QStringList{QStringLiteral("kept")});
}

// A line beyond the longest kept is cut there, in UTF-8 at a whole
// character, and the lines behind it are read as usual; a file is read to
// at most the lines asked for. What the writer writes reads back the same.
TEST_F(FileSaving, TextLinesAreReadAndWrittenWithinBounds)
{
    const QString path = folders.prefDir() + QStringLiteral("lines.txt");
    const qsizetype most = MacModule::MaxLineBytes;
    const QByteArray full(most, 'a');
    QByteArray many;
    for (int i = 0; i < 1500; ++i)
        many += QByteArray::number(i) + '\n';
    QStringList first1000;
    for (int i = 0; i < 1000; ++i)
        first1000 << QString::number(i);
    const struct {
        const char* name;
        QByteArray content;
        MacModule::Encoding encoding;
        int maxLines;
        QStringList lines;
    } cases[] = {
        {"one byte too long", full + "b\nnext\n", MacModule::Encoding::Utf8, 100, {QString(full), "next"}},
        {"a 50 MB line", QByteArray(50 * 1024 * 1024, 'a') + "\r\nnext", MacModule::Encoding::Utf8, 100,
         {QString(full), "next"}},
        {"a character across the cut", full.left(most - 1) + "\xC3\xA9\n", MacModule::Encoding::Utf8, 100,
         {QString(full.left(most - 1))}},
        {"the same bytes as Latin-1", full.left(most - 1) + "\xC3\xA9\n", MacModule::Encoding::Bytes, 100,
         {QString(full.left(most - 1)) + QChar(0xC3)}},
        {"exactly the longest", full + "\r\n", MacModule::Encoding::Utf8, 100, {QString(full)}},
        {"more lines than asked for", many, MacModule::Encoding::Utf8, MacModule::MaxTextLines, first1000},
        {"a count of lines", many, MacModule::Encoding::Utf8, 2, {"0", "1"}},
    };
    for (const auto& c : cases) {
        folders.writePref(QStringLiteral("lines.txt"), c.content);
        QStringList lines;
        ASSERT_TRUE(MacModule::ReadTextLines(path, lines, c.encoding, c.maxLines)) << c.name;
        EXPECT_EQ(lines, c.lines) << c.name;
    }

    // Written: a line break inside a text becomes a blank, an overlong text
    // is cut as the reader cuts it and carriage returns that would read as a
    // line end are left out, so each text keeps its own line and reads back
    // as written.
    const QStringList texts{QStringLiteral("in\nside"), QString(full) + QString::fromUtf8("\xC3\xA9"),
                            QStringLiteral("c\rr\r\r"), "last"};
    for (const MacModule::Encoding encoding : {MacModule::Encoding::Utf8, MacModule::Encoding::Bytes}) {
        ASSERT_TRUE(MacModule::WriteTextLines(path, texts, encoding));
        const QByteArray written = readFile(path);
        EXPECT_EQ(written, "in side\n" + full + "\nc\rr\nlast\n");
        QStringList back;
        ASSERT_TRUE(MacModule::ReadTextLines(path, back, encoding));
        ASSERT_TRUE(MacModule::WriteTextLines(path, back, encoding));
        EXPECT_EQ(readFile(path), written);
    }
}

} // namespace
