// The captions of multi values under their value-label formats and the value
// menu built from them.
#include "app/Declaration_Module_Objects.h"
#include "model/NQ4Class.h"
#include "multi/Setup_Module.h"

#include "support/ScriptedSeams.h"

#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>

namespace {

using Setup_Module::Let_Setup_Label;

// An image whose name field holds name, padded with zero bytes.
QByteArray imageNamed(const char* name) { return QByteArray(name).leftJustified(20, '\0') + "data"; }

// A store with a named program and song, a song without a name, and a named
// chain, shift pattern and velocity pattern.
class SetupCaptions : public ::testing::Test {
protected:
    void SetUp() override
    {
        Declaration_Module::NQ4OBJ = std::make_unique<NQ4Class>();
        NQ4Class& store = *Declaration_Module::NQ4OBJ;
        store.ProgramsToWrite()[1025].DATA = imageNamed("Grand Piano");
        store.Song[12].DATA = imageNamed("Blues Riff");
        store.Song[13].DATA = imageNamed("");
        store.FXXChain[5].DATA = imageNamed("Big Hall");
        store.Patt_Shift[1].DATA = imageNamed("Swing");
        store.Patt_Vel[12].DATA = imageNamed("Accent");
    }
    void TearDown() override { Declaration_Module::NQ4OBJ.reset(); }
};

// The formats that name an object, at a number where every kind holds one
// of its own name: each names its own kind's, so a format that read another
// kind's list, or a parameter given another kind's format, shows.
TEST_F(SetupCaptions, EachObjectFormatNamesItsOwnKindsObjectAtTheSameNumber)
{
    NQ4Class& store = *Declaration_Module::NQ4OBJ;
    store.ProgramsToWrite()[3].DATA = imageNamed("Program Three");
    store.Song[3].DATA = imageNamed("Song Three");
    store.FXXChain[3].DATA = imageNamed("Chain Three");
    store.Patt_Shift[3].DATA = imageNamed("Shift Three");
    store.Patt_Vel[3].DATA = imageNamed("Velocity Three");
    store.Arp_Obj[3].DATA = imageNamed("Arp Three");
    store.MultisToWrite()[3].DATA = imageNamed("Multi Three");
    const struct {
        int format;
        const char* caption;
    } cases[] = {
        {1, "3   Program Three"}, {50, "3  Song Three"},      {71, "RIFF NO: 3 Song Three"},
        {101, "3  Chain Three"}, {81, "3  Shift Three"},      {82, "3  Velocity Three"},
        {815, "3  Arp Three"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Setup_Module::Let_Setup_Label(c.format, 3), QString::fromLatin1(c.caption)) << c.format;
}

TEST_F(SetupCaptions, EveryFormatCaptionsItsValue)
{
    const struct {
        int format;
        int value;
        const char* caption;
    } cases[] = {
        // The plain number, also for formats without a rule of their own.
        {0, 5, "5"}, {2, 16, "16"}, {3, -7, "-7"}, {4, 127, "127"}, {13, 0, "0"},
        {8, 12, "12"}, {15, -1, "-1"}, {999, -5, "-5"}, {-3, 40, "40"}, {0, INT_MIN, "-2147483648"},
        // Programs and songs by their stored names; past the store's lists
        // the number alone.
        {1, 1025, "1025   Grand Piano"}, {1, 7, "7   "}, {1, 5121, "5121"}, {1, -1, "-1"},
        {50, 12, "12  Blues Riff"}, {50, 13, "13  "}, {50, 60000, "NONE"}, {50, INT_MAX, "NONE"},
        {50, 59999, "59999"},
        {71, 12, "RIFF NO: 12 Blues Riff"}, {71, 13, "RIFF NO: 13 "}, {71, 60000, "NONE"},
        // Value texts of their kind, unchanged, empty ones included.
        {5, 1, "Muted"}, {5, 5, "Solo + Muted"}, {5, 3, ""}, {6, 7, "USB+MIDI+LOCAL"}, {7, 4, "M4800"},
        {9, 0, "OFF"}, {30, 2, "ON"}, {11, 12, "Constant"}, {14, 6, "Rvrs Linear"}, {14, 0, ""},
        {22, 0, "----"}, {22, 5, "4"}, {23, 1, "Relative"}, {24, 1, "Three Sections"}, {25, 1, "Toggled"},
        {26, -1, "NONE"}, {27, 120, "120 bpm"}, {31, 9, "1NoteAutoHi"}, {32, 8, "Simultaneous"},
        {33, 6, "32nd Triplets"}, {34, 6, "Float Bipolar"}, {35, 5, "Fixed"}, {40, 18, "Arp 1"},
        {41, 10, "Stop Wait"}, {42, -1, "ALL"}, {42, 0, "1"}, {43, -2, "SEQUENCE"}, {62, 0, "Not In Sync"},
        {63, 16, "1/16"}, {68, 5, "Param 5"}, {81, 1, "1  Swing"}, {82, 12, "12  Accent"},
        {101, 0, "---------------"}, {101, 5, "5  Big Hall"}, {103, 127, "ON"}, {108, 127, "25088 Hz"},
        {109, 0, "0.010"}, {110, 5, "0.5 mS"}, {111, 59, "59 mS"}, {112, 89, "INF"}, {117, 1, "POST"},
        {121, 4, "Riff"}, {122, 2, "Sub"}, {167, 34, "Any MIDI"}, {815, 0, "NONE"}, {1101, 0, "NONE"},
        {1101, 6, ""},
        // Gains: whole decibels at the bottom, halves above -48 dB.
        {107, -128, "OFF"}, {107, -127, "-79.0 dB"}, {107, -96, "-48.0 dB"}, {107, -95, "-47.5 dB"},
        {107, -20, "-10.0 dB"}, {107, -19, "-9.5 dB"}, {107, -1, "-0.5 dB"}, {107, 0, "0.0 dB"},
        {107, 19, "9.5 dB"}, {107, 20, "10.0 dB"},
        // Numbers with a unit or a word in their place.
        {10, -12, "-12 ST"}, {12, 300, "300%"}, {19, -300, "-300%"},
        {16, -1, "NONE"}, {16, -2, "-2"}, {16, 0, "0"},
        {17, -1, "PROG"}, {17, 0, "0 ST"}, {36, -1, "PROG"}, {36, 50, "50 ct"},
        {37, -1, "NONE"}, {37, 0, "0"}, {69, -1, "PRG"}, {69, 0, "0%"},
        {28, 0, "OFF"}, {28, 3, "Arp 3"}, {28, -1, "Arp -1"},
        {64, 0, "AUTO"}, {64, 5, "5"}, {302, 0, "AUTO"}, {302, 127, "127"},
        {60, 0, "Channel 1"}, {60, 15, "Channel 16"}, {60, INT_MAX, "Channel 2147483648"},
        {116, -1, "PRG"}, {116, 0, "-96 dB"}, {116, 96, "0 dB"}, {116, -2, "-98 dB"},
        {116, INT_MIN, "-2147483744 dB"},
        {303, -1, "NONE"}, {303, 0, "Both"}, {303, 1, "Only SW"}, {303, 7, "Only SW"},
        {1000, -1, "NONE"}, {1000, 0, "C-1"}, {1000, 60, "C4"}, {1000, 127, "G9"},
        {18, -1, "OFF"}, {188, 0, "Bank"}, {188, 182, "Unused"},
        // Word lists, their blanks kept; a value they do not name has none.
        {61, 0, "Zone Mutes "}, {61, 1, "DW6 Control"}, {61, 2, ""},
        {65, 0, "This Zone"}, {65, 1, "All Zones"}, {65, 2, ""},
        {66, 0, "Start/Stop"}, {66, 1, "One Shot"},
        {67, -1, "Off"}, {67, 0, "MIDI CC"}, {67, 1, "Chord"}, {67, -2, ""},
        {70, 0, "None "}, {70, 1, "Forever"}, {70, 2, "Once"}, {70, 3, ""},
        {83, 0, "Traditional"}, {83, 1, "Fixed"},
        {100, 0, "N "}, {100, 1, "(Y)"}, {100, 2, "Y"}, {100, -1, ""},
        {102, 0, "NO"}, {102, 1, "YES"}, {104, 0, "OUT"}, {104, 1, "IN"},
        {105, 0, "(L+R)/2"}, {105, 1, "LEFT"}, {105, 2, "RIGHT"},
        {106, 0, "L+R"}, {106, 1, "LEFT"}, {106, 2, "RIGHT"},
        {113, 0, "EQ=>Compressor"}, {113, 1, "Compressor=>EQ"},
        {114, 0, "Master FX Enabled"}, {114, 1, "Master FX Bypassed"},
        {115, 0, "MASTER"}, {115, 1, "MULTI"}, {216, 0, "Internal"}, {216, 1, "External"},
        // The tempo sliders draw their own value.
        {250, 20, ""}, {250, 0, ""}, {250, 120, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Let_Setup_Label(c.format, c.value).toStdString(), std::string(c.caption))
            << "format " << c.format << ", value " << c.value;
}

// Songs and programs read the store only when one exists.
TEST(SetupCaptionsWithoutStore, NamesAreLeftOut)
{
    ASSERT_FALSE(Declaration_Module::NQ4OBJ);
    EXPECT_EQ(Let_Setup_Label(1, 1025), QStringLiteral("1025   "));
    EXPECT_EQ(Let_Setup_Label(71, 12), QStringLiteral("RIFF NO: 12 "));
}

QStringList captionsOf(const QList<Menu_Module::MenuItem>& items)
{
    QStringList captions;
    for (const Menu_Module::MenuItem& item : items) {
        // Flat: no groups, no separators, no mark on the current value.
        EXPECT_TRUE(item.submenu.isEmpty()) << item.caption.toStdString();
        EXPECT_FALSE(item.checked) << item.caption.toStdString();
        EXPECT_TRUE(item.enabled) << item.caption.toStdString();
        captions << item.caption;
    }
    return captions;
}

TEST(SetupValueMenu, OffersTheCaptionedValuesInOrderAndGivesTheChosenOne)
{
    constexpr int NothingChosen = 999;
    const struct {
        const char* name;
        int format, first, last;
        QStringList path; // the caption clicked; none closes the menu
        QStringList shown;
        int chosen;
    } cases[] = {
        {"words named only", 65, 0, 2, {"All Zones"}, {"This Zone", "All Zones"}, 1},
        {"below zero", 67, -1, 1, {"Off"}, {"Off", "MIDI CC", "Chord"}, -1},
        {"blanks kept", 70, 0, 2, {"None "}, {"None ", "Forever", "Once"}, 0},
        {"gaps skipped", 5, 0, 6, {"Solo"}, {"Muted", "Active", "Solo + Muted", "Solo"}, 6},
        {"numbers with a unit", 116, -1, 1, {"-95 dB"}, {"PRG", "-96 dB", "-95 dB"}, 1},
        {"closed", 60, 0, 3, {}, {"Channel 1", "Channel 2", "Channel 3", "Channel 4"}, NothingChosen},
        // A value of 999 cannot be told from no choice.
        {"999 chosen", 0, 998, 1000, {"999"}, {"998", "999", "1000"}, NothingChosen},
        {"no caption in the range", 250, 20, 22, {}, {}, NothingChosen},
        {"first past last", 0, 5, 4, {}, {}, NothingChosen},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        AnsweringMenu menu;
        menu.path = c.path;
        EXPECT_EQ(Setup_Module::PopMenuSetupPar(c.format, c.first, c.last, 40, 50), c.chosen);
        EXPECT_EQ(captionsOf(menu.shown), c.shown);
    }
}

TEST(SetupValueMenu, OpensWhereItIsAsked)
{
    AnsweringMenu menu;
    Setup_Module::PopMenuSetupPar(65, 0, 1, 312, 207);
    EXPECT_EQ(menu.at, QPoint(312, 207));
}

} // namespace
