// The MIDI settings file "vnq4med.ini": 24 lines of port numbers, port names
// and switches, what a missing, short or empty file gives, and write failures.
#include "support/TempFolders.h"

#include "app/Declaration_Module.h"
#include "app/MacModule.h"
#include "midi/MIDI_Module.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

// A bare file name: the folder comes from TempFolders when a test reads or writes the file, and
// from MacModule::app_pref_path when ReadWriteMIDI does.
const QString File = QStringLiteral("vnq4med.ini");

// The 18 switches in file order (lines 7 to 24).
bool* const Switches[] = {
    &MIDI_Module::MI_ClockOn,  &MIDI_Module::MI_Update,    &MIDI_Module::VF_SysexOn,  &MIDI_Module::VF_CCOn,
    &MIDI_Module::VF_ClockOn,  &MIDI_Module::VF_NoteOn,    &MIDI_Module::VF_PRGOn,    &MIDI_Module::VFO_CCOn,
    &MIDI_Module::VFO_ClockOn, &MIDI_Module::VFO_NoteOn,   &MIDI_Module::VFO_SysexOn, &MIDI_Module::MC_CCOn,
    &MIDI_Module::MC_PrgOn,    &MIDI_Module::MC_ClockOn,   &MIDI_Module::MC_NoteOn,   &MIDI_Module::MC_SysexOn,
    &MIDI_Module::VFO_MIDIINOn, &MIDI_Module::VF_Update,
};

// All 24 values as text, in file order, for whole comparisons.
QStringList values()
{
    QStringList v{QString::number(MIDI_Module::MIDI_IN_NUMBER), QString::number(MIDI_Module::MIDI_OUT_NUMBER),
                  QString::number(MIDI_Module::MIDI_KBD_NUMBER), MIDI_Module::MIDI_IN_STRING,
                  MIDI_Module::MIDI_KBD_STRING, MIDI_Module::MIDI_OUT_STRING};
    // Switches appear here as "true" and "false", while the file holds "on" and "off". The
    // expected lists therefore describe the values in memory, not the text on disk.
    for (bool* s : Switches)
        v << QLatin1String(*s ? "true" : "false");
    return v;
}

void resetMidiSettings()
{
    MIDI_Module::MIDI_IN_NUMBER = 0;
    MIDI_Module::MIDI_OUT_NUMBER = 0;
    MIDI_Module::MIDI_KBD_NUMBER = 0;
    MIDI_Module::MIDI_IN_STRING.clear();
    MIDI_Module::MIDI_KBD_STRING.clear();
    MIDI_Module::MIDI_OUT_STRING.clear();
    for (bool* s : Switches)
        *s = false;
    MIDI_Module::ForgetPortsRead();
    Declaration_Module::NL = QStringLiteral("\n");
}

// Ends every line with a line feed, the last one too. A full file therefore has 24 line feeds, and
// splitting it at them gives 25 parts, the last one empty.
QByteArray joinLines(const QList<QByteArray>& lines)
{
    QByteArray text;
    for (const QByteArray& line : lines)
        text += line + '\n';
    return text;
}

// Each test gets a fresh preference folder, but the settings and the record of unreadable files
// are static and outlive it. Both are therefore reset before and after a test, so that no test
// sees the values of another. A typical test writes a file or sets the values, calls ReadWriteMIDI
// with "R" or "W", and compares values() or the file's bytes.
class MidiSettingsFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        resetMidiSettings();
        MacModule::ForgetUnreadableSettings();
    }
    void TearDown() override
    {
        resetMidiSettings();
        MacModule::ForgetUnreadableSettings();
    }

    TempFolders folders;
};

TEST_F(MidiSettingsFile, AFirstRunReadsNothingAndQuitWritesTheStartValues)
{
    // With no file to open, the read leaves every value as the reset set it.
    MIDI_Module::ReadWriteMIDI(QStringLiteral("R"));
    QStringList expected{"0", "0", "0", "", "", ""};
    for (int i = 0; i < 18; ++i)
        expected << "false";
    EXPECT_EQ(values(), expected);
    EXPECT_FALSE(MIDI_Module::MI_Update) << "no file: line 8's default does not apply";

    MIDI_Module::ReadWriteMIDI(QStringLiteral("W"));
    QList<QByteArray> lines{"0", "0", "0", "", "", ""};
    for (int i = 0; i < 18; ++i)
        lines << "off";
    EXPECT_EQ(folders.readPref(File), joinLines(lines));
}

TEST_F(MidiSettingsFile, WrittenValuesReadBackTheSame)
{
    MIDI_Module::MIDI_IN_NUMBER = -1;
    MIDI_Module::MIDI_OUT_NUMBER = 2;
    MIDI_Module::MIDI_KBD_NUMBER = 11;
    // The names cover a colon, a character of two UTF-8 bytes, and spaces at both ends, which must
    // survive because names are not trimmed.
    MIDI_Module::MIDI_IN_STRING = QStringLiteral("RT9:Port 1");
    MIDI_Module::MIDI_KBD_STRING = QString::fromUtf8("Clavier \xC3\xA9tendu");
    MIDI_Module::MIDI_OUT_STRING = QStringLiteral("  RT9 Virtual In  ");
    const bool pattern[18] = {true,  false, true, true,  false, false, true, false, true,
                              true,  false, false, true, false, true,  true, false, true};
    for (int i = 0; i < 18; ++i)
        *Switches[i] = pattern[i];

    MIDI_Module::ReadWriteMIDI(QStringLiteral("W"));
    QList<QByteArray> lines{"-1", "2", "11", "RT9:Port 1", "Clavier \xC3\xA9tendu", "  RT9 Virtual In  "};
    for (bool on : pattern)
        lines << (on ? "on" : "off");
    EXPECT_EQ(folders.readPref(File), joinLines(lines));

    const QStringList written = values();
    // Clears the values in memory, so that those compared below can only come from the file.
    resetMidiSettings();
    MIDI_Module::ReadWriteMIDI(QStringLiteral("R"));
    EXPECT_EQ(values(), written);
}

TEST_F(MidiSettingsFile, AShortFileRestoresThePortsAndTurnsOnlyLine8On)
{
    // All switches start on, so a false afterwards shows that a missing line turns its switch off
    // and does not leave it as it was.
    for (bool* s : Switches)
        *s = true;
    folders.writePref(File, "1\n0\n-1\nIn Port\nKeys\nOut Port\n");
    MIDI_Module::ReadWriteMIDI(QStringLiteral("R"));
    QStringList expected{"1", "0", "-1", "In Port", "Keys", "Out Port", "false", "true"};
    for (int i = 0; i < 16; ++i)
        expected << "false";
    EXPECT_EQ(values(), expected);
}

TEST_F(MidiSettingsFile, AnEmptyFileClearsEverythingButLine8)
{
    MIDI_Module::MIDI_OUT_NUMBER = 4;
    MIDI_Module::MIDI_OUT_STRING = QStringLiteral("old");
    // The file exists but has no bytes. It counts as a file with all 24 lines missing, so the old
    // number 4 becomes 0 and the old name is cleared, whereas a file that is absent changes
    // nothing.
    folders.writePref(File, QByteArray());
    MIDI_Module::ReadWriteMIDI(QStringLiteral("R"));
    QStringList expected{"0", "0", "0", "", "", "", "false", "true"};
    for (int i = 0; i < 16; ++i)
        expected << "false";
    EXPECT_EQ(values(), expected);
}

TEST_F(MidiSettingsFile, ReadRulesOfNumberAndSwitchLines)
{
    const struct {
        const char* line;
        int number;      // as a number line
        bool onSwitch;   // as one of the "on" switches (lines 7, 9 to 24)
        bool updateLine; // as line 8
    } cases[] = {
        {"on", 0, true, true},   {"off", 0, false, false}, {"", 0, false, true},
        {"12", 12, false, true}, {"-3", -3, false, true},  {"abc", 0, false, true},
        {"7x", 7, false, true},  {"on ", 0, false, true},  {"1", 1, false, true},
    };
    for (const auto& c : cases) {
        // The same text goes on every number and switch line, so one read tests all three rules.
        // The three name lines get plain text, as they follow none of these rules.
        QList<QByteArray> lines(24, QByteArray(c.line));
        lines[3] = lines[4] = lines[5] = "name";
        folders.writePref(File, joinLines(lines));
        resetMidiSettings();
        MIDI_Module::ReadWriteMIDI(QStringLiteral("R"));
        EXPECT_EQ(MIDI_Module::MIDI_IN_NUMBER, c.number) << c.line;
        EXPECT_EQ(MIDI_Module::MIDI_OUT_NUMBER, c.number) << c.line;
        EXPECT_EQ(MIDI_Module::MIDI_KBD_NUMBER, c.number) << c.line;
        EXPECT_EQ(MIDI_Module::MI_Update, c.updateLine) << c.line;
        for (int i = 0; i < 18; ++i) {
            if (i != 1)
                EXPECT_EQ(*Switches[i], c.onSwitch) << c.line << " line " << 7 + i;
        }
    }
}

TEST_F(MidiSettingsFile, LinesPastTheTwentyFourthAreIgnoredAndWindowsLineEndsRead)
{
    QList<QByteArray> lines{"3", "4", "5", "In", "Kbd", "Out"};
    for (int i = 0; i < 18; ++i)
        lines << "on";
    for (int i = 0; i < 40; ++i)
        lines << "extra";
    // The carriage return has to be removed before a line is interpreted: "on\r" is not exactly
    // "on", and the names would end in a stray character.
    QByteArray crlf;
    for (const QByteArray& line : lines)
        crlf += line + "\r\n";
    folders.writePref(File, crlf);
    MIDI_Module::ReadWriteMIDI(QStringLiteral("R"));
    QStringList expected{"3", "4", "5", "In", "Kbd", "Out"};
    for (int i = 0; i < 18; ++i)
        expected << "true";
    EXPECT_EQ(values(), expected);
}

// Port names of any bytes (not UTF-8, a name far beyond the line limit) are
// read within the limit, and names holding control characters or zero bytes
// do not read: their names stay as they were. The file written holds its 24
// lines and reads back to the same values, also for a name with a line break
// inside, as a port list may report one.
TEST_F(MidiSettingsFile, GarbagePortNamesAreReadWithinBoundsAndWrittenBackSane)
{
    // The explicit lengths keep the zero bytes, at which a plain C string would end: the first
    // name takes in its closing zero as the ninth byte, and the second has a zero after "k". The
    // third name has no control characters, only 10 MiB of a UTF-8 lead byte that nothing
    // completes, so it is read with replacement characters.
    QList<QByteArray> lines{"1", "2", "3", QByteArray("\xFF\xFE\x80 in\x01\x7F", 9),
                            QByteArray("k\0b\td", 5), QByteArray(10 * 1024 * 1024, '\xC3')};
    for (int i = 0; i < 18; ++i)
        lines << "on";
    folders.writePref(File, joinLines(lines));
    MIDI_Module::MIDI_IN_STRING = QStringLiteral("In before");
    MIDI_Module::ReadWriteMIDI(QStringLiteral("R"));
    // The limit applies to the name encoded again as UTF-8. A replacement character takes three
    // bytes there while the byte it stands for took one, so cutting the raw line at the limit
    // would not be enough.
    EXPECT_LE(MIDI_Module::MIDI_OUT_STRING.toUtf8().size(), MacModule::MaxLineBytes);
    EXPECT_TRUE(MIDI_Module::MIDI_OUT_STRING.startsWith(QChar(0xFFFD)));
    EXPECT_EQ(MIDI_Module::MIDI_IN_STRING, QStringLiteral("In before"));
    EXPECT_EQ(MIDI_Module::MIDI_KBD_STRING, QString());
    EXPECT_EQ(MIDI_Module::MIDI_KBD_NUMBER, 3);
    EXPECT_TRUE(MacModule::UnreadableSettingsText().contains(
        "vnq4med.ini: lines 4 and 5 hold bytes that no text holds. Their settings start as they would without the "
        "file, and the other lines are used."))
        << MacModule::UnreadableSettingsText().toStdString();

    MIDI_Module::MIDI_IN_STRING += QStringLiteral("\nsecond line");
    MIDI_Module::ReadWriteMIDI(QStringLiteral("W"));
    const QByteArray written = folders.readPref(File);
    // A line break written as it is would make a 25th line and move each later value down by one.
    EXPECT_EQ(written.count('\n'), 24);
    for (const QByteArray& line : written.split('\n'))
        EXPECT_LE(line.size(), MacModule::MaxLineBytes);
    // Taken before the reset, while the input name still holds its line break. The file has a
    // space in that place, hence the replacement in the expected list.
    const QStringList read = values();
    resetMidiSettings();
    MIDI_Module::ReadWriteMIDI(QStringLiteral("R"));
    QStringList expected = read;
    expected[3].replace('\n', ' ');
    EXPECT_EQ(values(), expected);
    // Writing the values just read must give the same bytes, so repeated starts and quits do not
    // alter the file further.
    MIDI_Module::ReadWriteMIDI(QStringLiteral("W"));
    EXPECT_EQ(folders.readPref(File), written);
}

TEST_F(MidiSettingsFile, ModeLettersIgnoreCaseAndOtherModesDoNothing)
{
    folders.writePref(File, "9\n");
    // "Write" begins with a valid letter but is still no mode, so the whole text has to match. The
    // number staying 0 shows that nothing was read, and the unchanged file that nothing was
    // written.
    for (const char* mode : {"X", "", "Write"}) {
        MIDI_Module::ReadWriteMIDI(QLatin1String(mode));
        EXPECT_EQ(MIDI_Module::MIDI_IN_NUMBER, 0) << mode;
        EXPECT_EQ(folders.readPref(File), "9\n") << mode;
    }
    MIDI_Module::ReadWriteMIDI(QStringLiteral("r"));
    EXPECT_EQ(MIDI_Module::MIDI_IN_NUMBER, 9);
    MIDI_Module::ReadWriteMIDI(QStringLiteral("w"));
    EXPECT_EQ(folders.readPref(File).count('\n'), 24);
}

TEST_F(MidiSettingsFile, AFileThatCannotBeWrittenIsSkippedSilently)
{
    folders.writePref(File, "5\n");
    folders.writePref(QStringLiteral("plain"), "x");
    const QString prefs = MacModule::app_pref_path;
    // "plain" is an ordinary file, so a path that uses it as a folder cannot be opened. The write
    // fails, and the read that follows finds no file and leaves the 7 in place.
    MacModule::app_pref_path = folders.prefDir() + QStringLiteral("plain/");
    MIDI_Module::MIDI_IN_NUMBER = 7;
    MIDI_Module::ReadWriteMIDI(QStringLiteral("W"));
    MIDI_Module::ReadWriteMIDI(QStringLiteral("R"));
    EXPECT_EQ(MIDI_Module::MIDI_IN_NUMBER, 7);
    // The path is static, so it is put back before the test ends.
    MacModule::app_pref_path = prefs;
    EXPECT_EQ(folders.readPref(File), "5\n");
    EXPECT_EQ(folders.readPref(QStringLiteral("plain")), "x");
}

// A MIDI settings file is set aside whole only when it holds no text (a
// block of zeros, as a crash can leave a file): it sets no port and no
// switch. One with a line that does not read (16 zero bytes on the unused
// controller-keyboard name, every other line as the editor writes them)
// keeps every other line: the keyboard's ports are named again, and the
// quit writes them back. Either is named for the start-up message with the
// name its copy takes, and kept beside itself under it before the quit
// writes it.
TEST_F(MidiSettingsFile, OnlyAFileOfNoTextIsSetAsideAndEveryOtherKeepsTheLinesThatRead)
{
    // 72 bytes: ten zeros, a line feed and 61 more zeros. The line feed alone does not make it a
    // file with text.
    QByteArray zeros(24 * 3, '\0');
    zeros[10] = '\n';
    QList<QByteArray> lines{"1", "2", "-1", "RT9 Emulator:out", QByteArray(16, '\0'), "RT9 Emulator:in"};
    for (int i = 0; i < 18; ++i)
        lines << (i % 3 == 0 ? "on" : "off");
    const QByteArray oneBadLine = joinLines(lines);
    QString folder = QDir::toNativeSeparators(folders.prefDir());
    // Removes the separator at the end of the folder path, which the message shows without it.
    folder.chop(1);
    const QString head = "These settings files in the folder \"" + folder + "\" could not be read whole:\n";
    const QString kept = " The file is kept as it was, beside it as \"%1\", before settings are next saved to it.";

    QStringList startValues{"0", "0", "0", "", "start name", "start value"};
    for (int i = 0; i < 18; ++i)
        startValues << (i == 1 ? "true" : "false");
    QStringList takenFromTheFile{"1", "2", "-1", "RT9 Emulator:out", "start name", "RT9 Emulator:in"};
    for (int i = 0; i < 18; ++i)
        takenFromTheFile << (i % 3 == 0 ? "true" : "false");
    const struct {
        const char* name;
        QByteArray file;
        bool earlierCopy; // a ".bak" of other bytes is there already
        QStringList values;
        QString told;
        QString keptAs;
    } cases[] = {
        {"a block of zeros", zeros, false, startValues,
         head + "vnq4med.ini: it holds no settings but bytes that no text holds. The editor starts with its default "
                "settings in its place." + kept.arg("vnq4med.ini.bak"),
         "vnq4med.ini.bak"},
        {"zeros on the controller keyboard's name", oneBadLine, false, takenFromTheFile,
         head + "vnq4med.ini: line 5 holds bytes that no text holds. Its setting starts as it would without the "
                "file, and the other lines are used." + kept.arg("vnq4med.ini.bak"),
         "vnq4med.ini.bak"},
        {"the same with an earlier copy", oneBadLine, true, takenFromTheFile,
         head + "vnq4med.ini: line 5 holds bytes that no text holds. Its setting starts as it would without the "
                "file, and the other lines are used." + kept.arg("vnq4med.ini.bak2"),
         "vnq4med.ini.bak2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        resetMidiSettings();
        MacModule::ForgetUnreadableSettings();
        // A copy left by the previous case would change the name chosen for the next one: with
        // ".bak" taken, the copy becomes ".bak2".
        for (const QString& copy : QDir(folders.prefDir()).entryList({File + ".bak*"}))
            QFile::remove(folders.prefDir() + copy);
        folders.writePref(File, c.file);
        if (c.earlierCopy)
            folders.writePref(File + ".bak", "an earlier copy");
        // These start values differ from those of the reset, so a setting that was kept can be
        // told from one that was cleared.
        MIDI_Module::MIDI_KBD_STRING = QStringLiteral("start name");
        MIDI_Module::MIDI_OUT_STRING = QStringLiteral("start value");
        MIDI_Module::MI_Update = true;
        MIDI_Module::ReadWriteMIDI(QStringLiteral("R"));
        EXPECT_EQ(values(), c.values);
        EXPECT_EQ(MacModule::UnreadableSettingsText(), c.told);

        // The read only announces the copy's name; by the end of this write the copy must exist
        // with the original bytes, and an earlier ".bak" must be unchanged.
        EXPECT_TRUE(MIDI_Module::ReadWriteMIDI(QStringLiteral("W")));
        EXPECT_EQ(folders.readPref(c.keptAs), c.file);
        if (c.earlierCopy)
            EXPECT_EQ(folders.readPref(File + ".bak"), "an earlier copy");
        const QList<QByteArray> written = folders.readPref(File).split('\n');
        // 24 lines, and the empty part after the last line feed.
        ASSERT_EQ(written.size(), 25);
        EXPECT_EQ(written.mid(3, 3), (QList<QByteArray>{c.values[3].toUtf8(), "start name", c.values[5].toUtf8()}));

        // What the quit wrote is read at the next start as it was written,
        // and nothing is told.
        resetMidiSettings();
        MacModule::ForgetUnreadableSettings();
        MIDI_Module::ReadWriteMIDI(QStringLiteral("R"));
        EXPECT_EQ(MacModule::UnreadableSettingsText(), QString());
        EXPECT_EQ(MIDI_Module::MIDI_IN_STRING, c.values[3]);
    }
}

} // namespace
