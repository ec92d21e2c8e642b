// The texts a musician reads for every global setting, and the value menu
// built from them.
#include "master/NQ4_MIDI_MODE_Module.h"

#include "app/Declaration_Module_Objects.h"
#include "model/NQ4Class.h"

#include "support/ScriptedSeams.h"

#include <gtest/gtest.h>

#include <climits>
#include <memory>

using NQ4_MIDI_MODE_Module::Let_MASTER_Box;
using NQ4_MIDI_MODE_Module::Let_MASTER_Label;
using NQ4_MIDI_MODE_Module::PopUPMidModes;

namespace {

// Format 222 shows a stored name after the number, so these tests need a global NQ4Class holding a
// known name, here in slot 7.
class MasterValueTexts : public ::testing::Test {
protected:
    void SetUp() override
    {
        Declaration_Module::NQ4OBJ = std::make_unique<NQ4Class>();
        QByteArray image = QByteArrayLiteral("Just Major");
        // The name takes 10 bytes and is filled up with 50 zeros to 60. The expected label "7
        // Just Major" contains none of them, so the padding must be cut off before the name is
        // shown.
        image.append(QByteArray(60 - image.size(), '\0'));
        Declaration_Module::NQ4OBJ->Patt_Int[7].DATA = image;
    }
    void TearDown() override { Declaration_Module::NQ4OBJ.reset(); }
};

// Values without a word of their own are treated differently by format: 233, 223 and 204, among
// others, give an empty text, 240 gives the number, and 242 and 280 fall back to one of their two
// words. A format that is not known, such as 999, gives the plain number.
TEST_F(MasterValueTexts, EachFormatGivesItsText)
{
    // Format 245 shows the value less 32, so 0 reads "-32" and 63 reads "31"; its INT_MIN row
    // expects -2147483680, which does not fit a 32-bit int, so the subtraction needs a wider type.
    // Format 213 combines bits: 3 is "MIDI+LOCAL", and adding 4 puts "USB" in front. Format 287
    // turns from a number to "OFF" one step below -87.
    const struct {
        int format, value;
        const char* text;
    } cases[] = {
        {212, 0, "NONE"},
        {212, 5, "Chn: 5"},
        {212, 16, "Chn: 16"},
        {245, 0, "-32"},
        {245, 32, "0"},
        {245, 63, "31"},
        {287, -87, "-87 dB"},
        {287, -88, "OFF"},
        {287, 10, "10 dB"},
        {242, 1, "Immediate"},
        {242, 2, "AllKeysUp"},
        {242, 0, "AllKeysUp"},
        {233, 0, "15 min"},
        {233, 2, "1 hour"},
        {233, 5, "8 hours"},
        {233, 6, ""},
        {233, -1, ""},
        {223, 0, "C"},
        {223, 1, "C#"},
        {223, 11, "B"},
        {223, 12, ""},
        {241, 0, "Button + Pedal"},
        {241, 1, "Button"},
        {216, 0, "Internal"},
        {216, 1, "External"},
        {216, 2, ""},
        {225, 0, "PERFORMANCE"},
        {225, 1, "MULTI TRACK"},
        {225, 2, ""},
        {211, 0, ""},
        {211, 1, "Ctl 0"},
        {211, 3, "Ctl 0/32"},
        {211, 4, ""},
        {221, -100, "-100 ct"},
        {221, 0, "0 ct"},
        {204, 1, "1 Linear"},
        {204, 8, "8 Piano Touch"},
        {204, 10, "10 GM Receive"},
        {204, 11, ""},
        {205, 0, ""},
        {205, 1, "Linear"},
        {205, 7, "Hardest"},
        {205, 8, ""},
        {213, -1, ""},
        {213, 0, "NONE"},
        {213, 3, "MIDI+LOCAL"},
        {213, 7, "USB+MIDI+LOCAL"},
        {213, 8, ""},
        {240, -1, "None"},
        {240, 0, "Sustain"},
        {240, 7, "Arp On/Off"},
        {240, 8, "Arp Latch"},
        {240, 9, "9"},
        {240, -2, "-2"},
        {232, 0, "OFF"},
        {232, 3, "ON"},
        {244, 0, "OFF"},
        {244, 1, "ON"},
        {280, 1, "ON"},
        {280, 0, "OFF"},
        {280, 2, "OFF"},
        {222, 0, "NONE"},
        {222, 7, "7  Just Major"},
        {250, 120, ""},
        {250, 0, ""},
        {0, 127, "127"},
        {0, -5, "-5"},
        {999, 3, "3"},
        {245, INT_MIN, "-2147483680"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Let_MASTER_Label(c.format, c.value), QString::fromLatin1(c.text))
            << "format " << c.format << ", value " << c.value;
}

// A setting's box never stands empty over a value: where its words have
// none (while its menu leaves the value out), the box shows the number; the
// tempo, drawn by its own display, shows nothing.
TEST_F(MasterValueTexts, ABoxShowsTheNumberWhereTheSettingsWordsHaveNone)
{
    // To be read against the label table above: format 223 with 12 has an empty label but shows
    // "12" in the box, while with 11 both give "B".
    const struct {
        int format, value;
        const char* shown;
    } cases[] = {
        {211, 0, "0"}, {211, 1, "Ctl 0"}, {211, 4, "4"},
        {204, 0, "0"}, {204, 10, "10 GM Receive"}, {204, 11, "11"},
        {223, 11, "B"}, {223, 12, "12"},
        {216, 2, "2"},
        {205, 0, "0"},
        {225, 2, "2"},
        {233, -1, "-1"}, {233, 5, "8 hours"}, {233, 6, "6"},
        {250, 120, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Let_MASTER_Box(c.format, c.value), QString::fromLatin1(c.shown))
            << "format " << c.format << ", value " << c.value;
}

TEST_F(MasterValueTexts, ValueMenuListsTheTextsOfTheRangeAndGivesTheChosenValue)
{
    {
        // Power-off times over a wider range: the values without text are
        // left out, and the pick is the value itself, not its position.
        AnsweringMenu menu;
        menu.path = {"2 hours"};
        // The arguments are the format, the first and last value, and the position. Of the nine
        // values from -1 to 7 only 0 to 5 have a text, which leaves six items; "2 hours" is the
        // fourth of them and stands for value 3.
        EXPECT_EQ(PopUPMidModes(233, -1, 7, 30, 40), 3);
        QStringList shown;
        for (const auto& item : menu.shown)
            shown << item.caption;
        EXPECT_EQ(shown, (QStringList{"15 min", "30 min", "1 hour", "2 hours", "4 hours", "8 hours"}));
        EXPECT_EQ(menu.at, QPoint(30, 40));
    }
    {
        AnsweringMenu menu;
        menu.path = {"None"};
        // Here -1 is an ordinary choice, so a negative result cannot be read as nothing chosen.
        // The values -1 to 8 all have a text, hence ten items.
        EXPECT_EQ(PopUPMidModes(240, -1, 8, 0, 0), -1);
        ASSERT_EQ(menu.shown.size(), 10);
        EXPECT_EQ(menu.shown.last().caption, QStringLiteral("Arp Latch"));
    }
    {
        AnsweringMenu menu;
        menu.path = {"AllKeysUp"};
        // The range starts at 1, so the second item, at position 1, must give 2.
        EXPECT_EQ(PopUPMidModes(242, 1, 2, 0, 0), 2);
    }
}

TEST_F(MasterValueTexts, NothingChosenOrNothingToChooseGives999)
{
    // The first two cases leave no item to show, one for want of texts and the other because 5 to
    // 4 is an empty range. The third has texts to show, so its 999 comes from the menu being
    // closed without a pick. A caller has to compare the result with 999 before storing it as a
    // value.
    const struct {
        const char* name;
        int format, first, last;
    } cases[] = {
        {"tempo has no texts", 250, 20, 320},
        {"first above last", 0, 5, 4},
        {"dismissed", 212, 0, 16},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        AnsweringMenu menu; // closes whatever it is shown
        EXPECT_EQ(PopUPMidModes(c.format, c.first, c.last, 0, 0), 999);
    }
}

} // namespace
