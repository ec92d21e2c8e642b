// The positional settings file "vsrt9mc.ini": what a first run writes, what a
// written file reads back as, short, empty and overlong files, and the lines
// that are only carried along byte for byte.
#include "support/TempFolders.h"
#include "support/Unprivileged.h"

#include "app/Declaration_Module.h"
#include "app/MacModule.h"
#include "app/Speech_Module.h"
#include "device/ObjectModule.h"
#include "main/Win_Manage_Module.h"
#include "midi/MIDI_Module.h"
#include "midi/NQ4_MIDI_Module.h"
#include "performance/Key_Piano_Module.h"
#include "program/GEN_StrLayer_Module.h"

#include <QDir>
#include <QFileInfo>
#include <QList>

#include <limits>

#include <sys/stat.h>

#include <gtest/gtest.h>

namespace {

const QString Ini = QStringLiteral("vsrt9mc.ini");

// The settings as start-up leaves them just before the file is read, with the
// line buffer of a fresh process unless keepBuffer.
void resetSettings(bool keepBuffer = false)
{
    using namespace Declaration_Module;
    MIDI_Module::MIDI_IN_NUMBER = 0;
    MIDI_Module::MIDI_OUT_NUMBER = 0;
    MIDI_Module::MIDI_KBD_NUMBER = 0;
    MIDIVolume = 100;
    NQ4_MIDI_Module::GLOBAL_CHANNEL = 0;
    Key_Piano_Module::MIDI_CH = 0;
    CubasePatchFileName.clear();
    CakePatchFileName.clear();
    NQ4_MIDI_Module::LocalON = 0;
    Win_Manage_Module::LEdiType = 0;
    Win_Manage_Module::Pref_StartUp.fill(0);
    Win_Manage_Module::Pref_Control.fill(0);
    Win_Manage_Module::Pref_Control[0] = 1;
    GEN_StrLayer_Module::PARAMLAY.fill(0);
    ObjectModule::Chunk_Size_IN = 2048;
    ObjectModule::Chunk_Size_OUT = 1024;
    Speech_Module::SpeechON = false;
    if (!keepBuffer) {
        for (QString& line : sss)
            line.clear();
    }
    NL = QStringLiteral("\n");
    MacModule::INI_FILE = Ini;
}

// Every setting of the file in line order, so that one comparison shows which
// one differs.
struct Snapshot {
    QList<int> numbers;
    QString cubase, cake;
    bool speech = false;

    static Snapshot take()
    {
        Snapshot s;
        s.numbers << MIDI_Module::MIDI_IN_NUMBER << MIDI_Module::MIDI_OUT_NUMBER << MIDI_Module::MIDI_KBD_NUMBER
                  << Declaration_Module::MIDIVolume << NQ4_MIDI_Module::GLOBAL_CHANNEL << Key_Piano_Module::MIDI_CH
                  << NQ4_MIDI_Module::LocalON << Win_Manage_Module::LEdiType;
        for (int i = 0; i < 11; ++i)
            s.numbers << Win_Manage_Module::Pref_StartUp[i];
        for (int i = 0; i < 11; ++i)
            s.numbers << Win_Manage_Module::Pref_Control[i];
        for (int v : GEN_StrLayer_Module::PARAMLAY)
            s.numbers << v;
        s.numbers << ObjectModule::Chunk_Size_IN << ObjectModule::Chunk_Size_OUT;
        s.cubase = Declaration_Module::CubasePatchFileName;
        s.cake = Declaration_Module::CakePatchFileName;
        s.speech = Speech_Module::SpeechON;
        return s;
    }
    bool operator==(const Snapshot&) const = default;
};

void PrintTo(const Snapshot& s, std::ostream* os)
{
    QStringList n;
    for (int v : s.numbers)
        n << QString::number(v);
    *os << "{" << n.join(',').toStdString() << " | " << s.cubase.toStdString() << " | " << s.cake.toStdString()
        << " | speech " << s.speech << "}";
}

QByteArray joinLines(const QList<QByteArray>& lines)
{
    QByteArray text;
    for (const QByteArray& line : lines)
        text += line + '\n';
    return text;
}

// Lines 2 to 39 of a file as the given numbers would have it.
QList<QByteArray> numberLines(int first, int count)
{
    QList<QByteArray> lines;
    for (int i = 0; i < count; ++i)
        lines << QByteArray::number(first + i);
    return lines;
}

class SettingsFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        resetSettings();
        MacModule::ForgetUnreadableSettings();
    }
    void TearDown() override
    {
        resetSettings();
        MacModule::ForgetUnreadableSettings();
    }

    TempFolders folders;
};

// Bytes as a damaged disk or a stray write leaves them, the same every run.
QByteArray randomBytes(qsizetype size, quint32 seed)
{
    QByteArray bytes(size, '\0');
    quint32 state = seed;
    for (char& byte : bytes) {
        state = state * 1664525u + 1013904223u;
        byte = char(state >> 24);
    }
    return bytes;
}

TEST_F(SettingsFile, FirstRunKeepsTheStartValuesAndShutDownWritesAll56Lines)
{
    MacModule::ReadWriteIni(QStringLiteral("R"));
    const Snapshot before = Snapshot::take();
    EXPECT_EQ(Declaration_Module::MIDIVolume, 100);
    EXPECT_EQ(ObjectModule::Chunk_Size_IN, 2048);
    EXPECT_EQ(ObjectModule::Chunk_Size_OUT, 1024);
    EXPECT_EQ(Win_Manage_Module::Pref_Control[0], 1);
    EXPECT_FALSE(Speech_Module::SpeechON);

    MacModule::ReadWriteIni(QStringLiteral("W"));
    const QByteArray expected = "\n"        // 0: buffer entry 0
                                "\n"        // 1: buffer entry 1
                                "0\n0\n0\n" // 2-4: port indexes
                                "100\n"     // 5: note velocity
                                "0\n0\n"    // 6-7: global channel, piano channel
                                "\n\n"      // 8-9: the two carried texts
                                "0\n0\n"    // 10-11
                                "0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n" // 12-21: start-up preferences
                                "1\n0\n0\n0\n0\n0\n0\n0\n0\n0\n" // 22-31: control preferences
                                "\n"                             // 32: buffer entry 32
                                "0\n0\n0\n0\n0\n"                // 33-37: layer mixer rows
                                "2048\n1024\n"                   // 38-39: slice sizes
                                "0\n0\n"                         // 40 fixed, 41 speech off
                                "\n\n\n\n\n\n\n\n\n\n\n\n\n"     // 42-54
                                "0\n";                           // 55
    EXPECT_EQ(folders.readPref(Ini), expected);
    EXPECT_EQ(folders.readPref(Ini).count('\n'), 56);
    EXPECT_EQ(Snapshot::take(), before) << "writing changes no setting";
}

TEST_F(SettingsFile, WrittenSettingsReadBackExactly)
{
    MIDI_Module::MIDI_IN_NUMBER = -1;
    MIDI_Module::MIDI_OUT_NUMBER = 3;
    MIDI_Module::MIDI_KBD_NUMBER = 12;
    Declaration_Module::MIDIVolume = 87;
    NQ4_MIDI_Module::GLOBAL_CHANNEL = 5;
    Key_Piano_Module::MIDI_CH = 15;
    Declaration_Module::CubasePatchFileName = QStringLiteral("C:\\Patches\\rt9.txt");
    Declaration_Module::CakePatchFileName = QStringLiteral("  cake name  ");
    NQ4_MIDI_Module::LocalON = 1;
    Win_Manage_Module::LEdiType = 2;
    for (int i = 0; i < 10; ++i) {
        Win_Manage_Module::Pref_StartUp[i] = 10 + i;
        Win_Manage_Module::Pref_Control[i] = i == 0 ? -1 : 20 + i;
    }
    Win_Manage_Module::Pref_StartUp[10] = 777; // entry 10 is not stored
    Win_Manage_Module::Pref_Control[10] = 888;
    GEN_StrLayer_Module::PARAMLAY = {31, 32, 33, 34, 35};
    ObjectModule::Chunk_Size_IN = 4096;
    ObjectModule::Chunk_Size_OUT = 512;
    Speech_Module::SpeechON = true;

    MacModule::ReadWriteIni(QStringLiteral("W"));

    QList<QByteArray> lines{"", "", "-1", "3", "12", "87", "5", "15", "C:\\Patches\\rt9.txt", "  cake name  ",
                            "1", "2"};
    lines << numberLines(10, 10) << "-1" << numberLines(21, 9) << "" << numberLines(31, 5) << "4096" << "512"
          << "0" << "1";
    for (int i = 0; i < 13; ++i)
        lines << "";
    lines << "0";
    ASSERT_EQ(lines.size(), 56);
    EXPECT_EQ(folders.readPref(Ini), joinLines(lines));

    Snapshot written = Snapshot::take();
    written.numbers[8 + 10] = 0;      // Pref_StartUp[10] was not stored
    written.numbers[8 + 11 + 10] = 0; // Pref_Control[10] neither
    resetSettings();
    Win_Manage_Module::Pref_Control[0] = 0;
    MacModule::ReadWriteIni(QStringLiteral("R"));
    EXPECT_EQ(Snapshot::take(), written);
}

TEST_F(SettingsFile, AnEmptyFileZeroesTheNumberLinesButNotTheGuardedOnes)
{
    folders.writePref(Ini, QByteArray());
    Speech_Module::SpeechON = true;
    Declaration_Module::CubasePatchFileName = QStringLiteral("old");
    MacModule::ReadWriteIni(QStringLiteral("R"));

    Snapshot expected;
    expected.numbers = QList<int>(8 + 11 + 11 + 5, 0) << 2048 << 1024;
    expected.speech = true; // line 41 never turns speech off
    EXPECT_EQ(Snapshot::take(), expected);
    EXPECT_EQ(Declaration_Module::sss[0], QString());
}

TEST_F(SettingsFile, AShortFileTakesItsMissingLinesFromTheLastRead)
{
    // A complete file first: every number line holds its own line number.
    QList<QByteArray> full{"zero", "one"};
    full << numberLines(2, 30) << "thirty-two" << numberLines(33, 7) << "0" << "1";
    full[8] = "cubase";
    full[9] = "cake";
    folders.writePref(Ini, joinLines(full));
    MacModule::ReadWriteIni(QStringLiteral("R"));
    ASSERT_EQ(Declaration_Module::MIDIVolume, 5);
    ASSERT_EQ(ObjectModule::Chunk_Size_OUT, 39);

    // Then a file of four lines: lines 0 to 3 are new, the others come from
    // the buffer as the last read left it, whatever the settings hold now.
    folders.writePref(Ini, "a\nb\n-1\n-2\n");
    resetSettings(/*keepBuffer=*/true);
    MacModule::ReadWriteIni(QStringLiteral("R"));
    EXPECT_EQ(MIDI_Module::MIDI_IN_NUMBER, -1);
    EXPECT_EQ(MIDI_Module::MIDI_OUT_NUMBER, -2);
    EXPECT_EQ(MIDI_Module::MIDI_KBD_NUMBER, 4);
    EXPECT_EQ(Declaration_Module::MIDIVolume, 5);
    EXPECT_EQ(Declaration_Module::CubasePatchFileName, QStringLiteral("cubase"));
    EXPECT_EQ(Win_Manage_Module::Pref_Control[9], 31);
    EXPECT_EQ(GEN_StrLayer_Module::PARAMLAY[4], 37);
    EXPECT_EQ(ObjectModule::Chunk_Size_IN, 38);
    EXPECT_TRUE(Speech_Module::SpeechON);

    MacModule::ReadWriteIni(QStringLiteral("W"));
    const QList<QByteArray> written = folders.readPref(Ini).split('\n');
    EXPECT_EQ(written.at(0), "a");
    EXPECT_EQ(written.at(1), "b");
    EXPECT_EQ(written.at(32), "thirty-two");
}

TEST_F(SettingsFile, FirstReadOfAShortFileLeavesTheMissingNumbersAtZero)
{
    folders.writePref(Ini, "x\ny\n1\n2\n3\n64\n");
    MacModule::ReadWriteIni(QStringLiteral("R"));
    EXPECT_EQ(MIDI_Module::MIDI_KBD_NUMBER, 3);
    EXPECT_EQ(Declaration_Module::MIDIVolume, 64);
    EXPECT_EQ(Win_Manage_Module::Pref_Control[0], 0);
    EXPECT_EQ(ObjectModule::Chunk_Size_IN, 2048);
    EXPECT_EQ(ObjectModule::Chunk_Size_OUT, 1024);
    EXPECT_FALSE(Speech_Module::SpeechON);
}

// Lines 38, 39 and 41 change their setting only for a number above 0.
TEST_F(SettingsFile, GuardedLinesApplyOnlyAPositiveNumber)
{
    const struct {
        const char* line;
        int chunkIn;     // input slice size after the read (start 2048)
        bool speechFromOff;
        bool speechFromOn;
    } cases[] = {
        {"0", 2048, false, true},    {"-5", 2048, false, true}, {"", 2048, false, true},
        {"abc", 2048, false, true},  {"4096", 4096, true, true}, {"1", 1, true, true},
        {"12abc", 12, true, true},   {" 7", 7, true, true},
    };
    for (const auto& c : cases) {
        for (bool speechOn : {false, true}) {
            resetSettings();
            Speech_Module::SpeechON = speechOn;
            QList<QByteArray> lines(56);
            lines[38] = c.line;
            lines[39] = c.line;
            lines[41] = c.line;
            folders.writePref(Ini, joinLines(lines));
            MacModule::ReadWriteIni(QStringLiteral("R"));
            EXPECT_EQ(ObjectModule::Chunk_Size_IN, c.chunkIn) << c.line;
            EXPECT_EQ(ObjectModule::Chunk_Size_OUT, c.chunkIn == 2048 ? 1024 : c.chunkIn) << c.line;
            EXPECT_EQ(Speech_Module::SpeechON, speechOn ? c.speechFromOn : c.speechFromOff)
                << c.line << " speech was " << speechOn;
        }
    }
}

TEST_F(SettingsFile, AFileOf101LinesIsReadButOneOf102ChangesNothing)
{
    QList<QByteArray> lines{"first", "second"};
    lines << numberLines(2, 30) << "line 32" << numberLines(33, 7);
    while (lines.size() < 101)
        lines << "x";

    folders.writePref(Ini, joinLines(lines));
    MacModule::ReadWriteIni(QStringLiteral("R"));
    EXPECT_EQ(Declaration_Module::MIDIVolume, 5);

    resetSettings();
    const Snapshot before = Snapshot::take();
    QList<QByteArray> longer = lines;
    while (longer.size() < 102)
        longer << "y";
    folders.writePref(Ini, joinLines(longer));
    MacModule::ReadWriteIni(QStringLiteral("R"));
    EXPECT_EQ(Snapshot::take(), before);
    EXPECT_EQ(Declaration_Module::sss[100], QStringLiteral("x"));

    // The next shut-down carries the long file's lines 0, 1 and 32 and writes
    // everything else from the settings, which the long file did not touch.
    MacModule::ReadWriteIni(QStringLiteral("W"));
    const QList<QByteArray> written = folders.readPref(Ini).split('\n');
    ASSERT_EQ(written.size(), 57);
    EXPECT_EQ(written.at(0), "first");
    EXPECT_EQ(written.at(1), "second");
    EXPECT_EQ(written.at(5), "100");
    EXPECT_EQ(written.at(32), "line 32");
}

TEST_F(SettingsFile, CarriedLinesGoBackOutByteForByte)
{
    // Bytes that are not valid UTF-8, Latin-1 letters, control characters and
    // blanks at both ends: the editor never interprets these lines.
    const QByteArray line0("\xFF\xFE odd \x80\x81\x01\t");
    const QByteArray line1("  caf\xE9 \xC3\xA9 ");
    const QByteArray cubase("D:\\M\xFCsik\\patch.txt");
    const QByteArray cake(QByteArray("nul\0inside", 10));
    const QByteArray line32("\xC3(\xA0\xA1 trailing  ");
    QList<QByteArray> lines(56);
    lines[0] = line0;
    lines[1] = line1;
    lines[8] = cubase;
    lines[9] = cake;
    lines[32] = line32;
    lines[40] = "garbage";
    lines[42] = "not kept";
    lines[55] = "9";
    folders.writePref(Ini, joinLines(lines));

    MacModule::ReadWriteIni(QStringLiteral("R"));
    MacModule::ReadWriteIni(QStringLiteral("W"));

    const QList<QByteArray> written = folders.readPref(Ini).split('\n');
    ASSERT_EQ(written.size(), 57);
    EXPECT_EQ(written.at(0), line0);
    EXPECT_EQ(written.at(1), line1);
    EXPECT_EQ(written.at(8), cubase);
    EXPECT_EQ(written.at(9), cake);
    EXPECT_EQ(written.at(32), line32);
    EXPECT_EQ(written.at(40), "0");
    EXPECT_EQ(written.at(42), "");
    EXPECT_EQ(written.at(55), "0");
}

TEST_F(SettingsFile, ReadsWindowsLineEndsAndWritesThePlatformOne)
{
    QList<QByteArray> lines(56);
    lines[0] = "head";
    lines[5] = "99";
    QByteArray crlf;
    for (const QByteArray& line : lines)
        crlf += line + "\r\n";
    folders.writePref(Ini, crlf);
    MacModule::ReadWriteIni(QStringLiteral("R"));
    EXPECT_EQ(Declaration_Module::MIDIVolume, 99);
    EXPECT_EQ(Declaration_Module::sss[0], QStringLiteral("head"));

    Declaration_Module::NL = QStringLiteral("\r\n");
    MacModule::ReadWriteIni(QStringLiteral("W"));
    const QByteArray written = folders.readPref(Ini);
    EXPECT_TRUE(written.startsWith("head\r\n\r\n0\r\n")) << written.left(20).toStdString();
    EXPECT_EQ(written.count("\r\n"), 56);
    EXPECT_EQ(written.count('\n'), 56);
}

TEST_F(SettingsFile, ModeLettersIgnoreCaseAndOtherModesDoNothing)
{
    folders.writePref(Ini, "a\nb\n1\n2\n3\n44\n");
    for (const char* mode : {"X", "", "RW", "Read"}) {
        MacModule::ReadWriteIni(QLatin1String(mode));
        EXPECT_EQ(Declaration_Module::MIDIVolume, 100) << mode;
        EXPECT_EQ(folders.readPref(Ini), "a\nb\n1\n2\n3\n44\n") << mode;
    }
    MacModule::ReadWriteIni(QStringLiteral("r"));
    EXPECT_EQ(Declaration_Module::MIDIVolume, 44);
    MacModule::ReadWriteIni(QStringLiteral("w"));
    EXPECT_EQ(folders.readPref(Ini).count('\n'), 56);
}

// A file the editor did not write (a 50 MB carried line, an overlong text
// and number) is read within the line limit and written back as a file of
// 56 lines that reads back to the same file.
TEST_F(SettingsFile, OverlongLinesAreCutAndWrittenBackSane)
{
    const qsizetype most = MacModule::MaxLineBytes;
    QList<QByteArray> lines(56);
    lines[0] = QByteArray(50 * 1024 * 1024, '\xFF');
    lines[5] = QByteArray(100000, '9');
    lines[8] = QByteArray(most + 10, 'p');
    folders.writePref(Ini, joinLines(lines));

    MacModule::ReadWriteIni(QStringLiteral("R"));
    EXPECT_EQ(Declaration_Module::sss[0].size(), most);
    EXPECT_EQ(Declaration_Module::MIDIVolume, std::numeric_limits<int>::max());
    EXPECT_EQ(Declaration_Module::CubasePatchFileName, QString(QByteArray(most, 'p')));

    MacModule::ReadWriteIni(QStringLiteral("W"));
    const QByteArray written = folders.readPref(Ini);
    const QList<QByteArray> writtenLines = written.split('\n');
    ASSERT_EQ(writtenLines.size(), 57);
    EXPECT_EQ(writtenLines.at(0), QByteArray(most, '\xFF'));
    EXPECT_EQ(writtenLines.at(8), QByteArray(most, 'p'));
    resetSettings();
    MacModule::ReadWriteIni(QStringLiteral("R"));
    MacModule::ReadWriteIni(QStringLiteral("W"));
    EXPECT_EQ(folders.readPref(Ini), written);
}

TEST_F(SettingsFile, AFailedWriteIsSilentAndLeavesWhatWasThere)
{
    // The settings file's place is taken by a folder: the write cannot replace it.
    ASSERT_TRUE(QDir(folders.prefDir()).mkpath(Ini));
    MacModule::ReadWriteIni(QStringLiteral("W"));
    EXPECT_TRUE(QFileInfo(folders.prefDir() + Ini).isDir());
    MacModule::ReadWriteIni(QStringLiteral("R"));
    EXPECT_EQ(Declaration_Module::MIDIVolume, 100);

    // A preferences path whose parent is a file: nothing can be created there.
    folders.writePref(QStringLiteral("plain"), "keep");
    MacModule::app_pref_path = folders.prefDir() + QStringLiteral("plain/");
    MacModule::ReadWriteIni(QStringLiteral("W"));
    MacModule::ReadWriteIni(QStringLiteral("R"));
    EXPECT_EQ(folders.readPref(QStringLiteral("plain")), "keep");
    EXPECT_EQ(Declaration_Module::MIDIVolume, 100);
}

// A pipe in a settings file's place, which no writer feeds: an open or a
// read of it would never end, and start-up with it. It is passed over as a
// file that cannot be opened.
TEST_F(SettingsFile, APipeInAFilesPlaceIsPassedOverAtOnce)
{
    for (const QString& name : {Ini, QStringLiteral("nq4files.log")}) {
        ASSERT_EQ(mkfifo(QFile::encodeName(folders.prefDir() + name).constData(), 0600), 0) << name.toStdString();
    }
    Declaration_Module::NQ4_File_Hist = {QStringLiteral("earlier")};
    MacModule::ReadWriteIni(QStringLiteral("R"));
    MacModule::FileHistory(QStringLiteral("R"));
    EXPECT_EQ(Declaration_Module::MIDIVolume, 100);
    EXPECT_TRUE(Declaration_Module::NQ4_File_Hist.isEmpty());
}

// A settings file that holds no text is no settings file: it is named in the
// start-up message, nothing of it is taken (the start values stay, and the
// carried lines are not carried), and before the settings are written its
// bytes are kept beside it, once: a second write leaves the kept copy as it
// is and makes no other.
TEST_F(SettingsFile, AFileOfRandomBytesIsToldTakenForNoneAndKeptBesideBeforeItIsWritten)
{
    const QByteArray garbage = randomBytes(700, 7);
    folders.writePref(Ini, garbage);
    Declaration_Module::sss[0] = QStringLiteral("carried from before");
    const Snapshot before = Snapshot::take();
    MacModule::ReadWriteIni(QStringLiteral("R"));
    EXPECT_EQ(Snapshot::take(), before);
    EXPECT_EQ(Declaration_Module::sss[0], QStringLiteral("carried from before"));
    QString folder = QDir::toNativeSeparators(folders.prefDir());
    folder.chop(1);
    EXPECT_EQ(MacModule::UnreadableSettingsText(),
              "These settings files in the folder \"" + folder
                  + "\" could not be read whole:\n"
                    "vsrt9mc.ini: it holds no settings but bytes that no text holds. The editor starts with its "
                    "default settings in its place. The file is kept as it was, beside it as \"vsrt9mc.ini.bak\", "
                    "before settings are next saved to it.");

    EXPECT_TRUE(MacModule::ReadWriteIni(QStringLiteral("W")));
    EXPECT_EQ(folders.readPref(Ini + ".bak"), garbage);
    EXPECT_EQ(folders.readPref(Ini).count('\n'), 56) << "the settings are written anew";
    Declaration_Module::MIDIVolume = 77;
    EXPECT_TRUE(MacModule::ReadWriteIni(QStringLiteral("W")));
    EXPECT_EQ(folders.readPref(Ini + ".bak"), garbage);
    EXPECT_EQ(QDir(folders.prefDir()).entryList(QDir::Files), (QStringList{Ini, Ini + ".bak"}));

    // Read again, the file the editor wrote is taken, and nothing is told.
    resetSettings();
    MacModule::ReadWriteIni(QStringLiteral("R"));
    EXPECT_EQ(Declaration_Module::MIDIVolume, 77);
    EXPECT_EQ(MacModule::UnreadableSettingsText(), QString());
}

// What tells a file of no text from a settings file with lines that do not
// read: a file none of whose lines but empty ones is free of control
// characters (tab aside) is no text; of any other file, each line that
// reads is taken and a line of a setting that holds a control character
// leaves its setting as it was (the velocity of line 5 starts at 100). The
// carried lines hold what they hold.
TEST_F(SettingsFile, OnlyAFileWithoutALineOfTextIsTakenForNone)
{
    QString folder = QDir::toNativeSeparators(folders.prefDir());
    folder.chop(1);
    const QString head = "These settings files in the folder \"" + folder + "\" could not be read whole:\n";
    const QString noText = head
                         + "vsrt9mc.ini: it holds no settings but bytes that no text holds. The editor starts with "
                           "its default settings in its place. The file is kept as it was, beside it as "
                           "\"vsrt9mc.ini.bak\", before settings are next saved to it.";
    const auto unread = [&](const char* lines) {
        return head + "vsrt9mc.ini: " + lines
             + " The file is kept as it was, beside it as \"vsrt9mc.ini.bak\", before settings are next saved to it.";
    };
    const struct {
        const char* name;
        QByteArray bytes;
        QString told;
        int velocity;
        int channel; // line 6
    } cases[] = {
        {"random bytes", randomBytes(300, 11), noText, 100, 0},
        {"a block of zeros, as a crash can leave a file", QByteArray(4096, '\0'), noText, 100, 0},
        {"control bytes and empty lines only", "\x01\n\n\x7F\n\n", noText, 100, 0},
        {"line ends and tabs only", QByteArray("\t\r\n").repeated(20), QString(), 0, 0},
        {"one control byte on the velocity line", "a\nb\n1\n2\n3\n6\x01\n9\n", unread(
             "line 6 holds bytes that no text holds. Its setting starts as it would without the file, and the "
             "other lines are used."), 100, 9},
        {"zeros on two lines of settings", QByteArray("a\nb\n1\n2\n3\n\0\0\n9\n\0\n", 17), unread(
             "lines 6 and 8 hold bytes that no text holds. Their settings start as they would without the "
             "file, and the other lines are used."), 100, 9},
        {"control bytes on a carried line only", "\x01\x7F\x02\nb\n1\n2\n3\n42\n9\n", QString(), 42, 9},
    };
    for (const auto& c : cases) {
        resetSettings();
        MacModule::ForgetUnreadableSettings();
        folders.writePref(Ini, c.bytes);
        MacModule::ReadWriteIni(QStringLiteral("R"));
        EXPECT_EQ(MacModule::UnreadableSettingsText(), c.told) << c.name;
        EXPECT_EQ(Declaration_Module::MIDIVolume, c.velocity) << c.name;
        EXPECT_EQ(NQ4_MIDI_Module::GLOBAL_CHANNEL, c.channel) << c.name;
    }
}

// A settings file with a line that does not read keeps every other line:
// they are taken, and the quit writes them back, after the file as it was
// is kept beside it under the name the start-up message gave (".bak2" when
// an earlier copy of other bytes holds ".bak").
TEST_F(SettingsFile, ALineThatDoesNotReadLeavesTheOtherLinesTakenAndWrittenBack)
{
    QList<QByteArray> lines{"first", "second", "1", "2", "-1", QByteArray(16, '\0'), "3", "4", "cubase.txt"};
    lines << numberLines(1, 23) << "carried" << numberLines(7, 7) << "0" << "1";
    const QByteArray file = joinLines(lines);
    folders.writePref(Ini, file);
    folders.writePref(Ini + ".bak", "an earlier copy");
    MacModule::ReadWriteIni(QStringLiteral("R"));
    EXPECT_EQ(Declaration_Module::MIDIVolume, 100) << "the line of zeros leaves the velocity as it starts";
    EXPECT_EQ((QList<int>{MIDI_Module::MIDI_IN_NUMBER, MIDI_Module::MIDI_OUT_NUMBER, MIDI_Module::MIDI_KBD_NUMBER,
                          NQ4_MIDI_Module::GLOBAL_CHANNEL, Key_Piano_Module::MIDI_CH}),
              (QList<int>{1, 2, -1, 3, 4}));
    EXPECT_EQ(Declaration_Module::CubasePatchFileName, "cubase.txt");
    EXPECT_EQ(ObjectModule::Chunk_Size_IN, 12);
    EXPECT_TRUE(Speech_Module::SpeechON);
    EXPECT_TRUE(MacModule::UnreadableSettingsText().endsWith(
        "vsrt9mc.ini: line 6 holds bytes that no text holds. Its setting starts as it would without the file, and "
        "the other lines are used. The file is kept as it was, beside it as \"vsrt9mc.ini.bak2\", before settings "
        "are next saved to it."))
        << MacModule::UnreadableSettingsText().toStdString();

    EXPECT_TRUE(MacModule::ReadWriteIni(QStringLiteral("W")));
    EXPECT_EQ(folders.readPref(Ini + ".bak"), "an earlier copy");
    EXPECT_EQ(folders.readPref(Ini + ".bak2"), file);
    const QList<QByteArray> written = folders.readPref(Ini).split('\n');
    ASSERT_EQ(written.size(), 57);
    EXPECT_EQ(written.mid(0, 9), (QList<QByteArray>{"first", "second", "1", "2", "-1", "100", "3", "4", "cubase.txt"}));
    EXPECT_EQ(written.at(32), "carried");
    EXPECT_EQ(written.at(38), "12");
    EXPECT_EQ(written.at(41), "1");
}

// A settings file that cannot be read at all is named too, and never
// written: the quit would replace what it may hold with the defaults.
TEST_F(SettingsFile, AFileThatCannotBeReadIsToldAndNeverWrittenOver)
{
    folders.writePref(Ini, "a\nb\n1\n2\n3\n64\n");
    const QString path = folders.prefDir() + Ini;
    ASSERT_TRUE(QFile::setPermissions(path, QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther));
    bool written = false;
    {
        const Unprivileged ordinary(folders.prefDir());
        ASSERT_TRUE(ordinary.ok()) << "root could not give up its ids";
        MacModule::ReadWriteIni(QStringLiteral("R"));
        written = MacModule::ReadWriteIni(QStringLiteral("W"));
    }
    ASSERT_TRUE(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner));
    EXPECT_EQ(Declaration_Module::MIDIVolume, 100);
    EXPECT_TRUE(written) << "start-up told of it: the quit has nothing more to say";
    EXPECT_EQ(folders.readPref(Ini), "a\nb\n1\n2\n3\n64\n");
    EXPECT_TRUE(MacModule::UnreadableSettingsText().endsWith(
        "vsrt9mc.ini: there is no permission to read it. The editor starts with its default settings in its place. "
        "The file is left as it is, and no settings are saved to it while the editor runs."))
        << MacModule::UnreadableSettingsText().toStdString();
}

// A file read as text can carry, in the lines kept for others, more control
// characters than the file the editor writes may hold, once the long lines
// that made it text are not written back: those characters are left out,
// so the file written always reads back as the same settings, with nothing
// told.
TEST_F(SettingsFile, WhatTheEditorWritesAlwaysReadsBackAsSettings)
{
    QList<QByteArray> lines(101, QByteArray(1000, 'a'));
    lines[0] = QByteArray(30, '\x01');
    lines[1] = "kept";
    lines[5] = "42";
    lines[8] = lines[9] = lines[32] = QByteArray(20, '\0');
    folders.writePref(Ini, joinLines(lines));
    MacModule::ReadWriteIni(QStringLiteral("R"));
    ASSERT_EQ(Declaration_Module::MIDIVolume, 42) << "taken as settings";
    EXPECT_EQ(MacModule::UnreadableSettingsText(), QString());
    MacModule::ReadWriteIni(QStringLiteral("W"));
    const QByteArray written = folders.readPref(Ini);
    EXPECT_TRUE(written.startsWith("\nkept\n")) << written.left(20).toStdString();

    resetSettings();
    MacModule::ReadWriteIni(QStringLiteral("R"));
    EXPECT_EQ(MacModule::UnreadableSettingsText(), QString());
    EXPECT_EQ(Declaration_Module::MIDIVolume, 42);
    MacModule::ReadWriteIni(QStringLiteral("W"));
    EXPECT_EQ(folders.readPref(Ini), written);
}

} // namespace
