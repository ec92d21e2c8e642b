// The master effects entries as start-up leaves them: per channel the
// allocation, send points and sends, per Aux bus the override settings; what
// each accepts and the text each shows.
#include "master/MasterEditFixture.h"
#include "multi/Setup_Module.h"

#include <string>

namespace MasterEffectsTableTest {

class MasterEffectsTable : public MasterEditFixture {};

// The expected state of one entry, filled by position, so the field order must match the rows
// below. Two names differ from the control's: format is compared with Param and valueWidth with
// ValueLabWidth.
struct Row {
    int id;
    const char* caption;
    int min, max, format, group;
    int left, top, width, height;
    int valueWidth, align;
    bool bevel, hasCaption;
};

// Every field as one text, so a failing row shows all its differences.
std::string describe(const QvSVirPRGCont& c)
{
    // Entry 3000, for example, becomes "1 range 0..1 format 100 group 7 at 9,7 40x32 box 40 align
    // 0 flat captioned".
    return c.caption.toStdString() + " range " + std::to_string(c.Min) + ".." + std::to_string(c.Max) + " format "
        + std::to_string(c.Param) + " group " + std::to_string(c.Group) + " at " + std::to_string(c.Left) + ","
        + std::to_string(c.Top) + " " + std::to_string(c.width) + "x" + std::to_string(c.Height) + " box "
        + std::to_string(c.ValueLabWidth) + " align " + std::to_string(c.Align) + (c.HasBevel ? " bevel" : " flat")
        + (c.HasCaption ? " captioned" : " bare");
}

std::string describe(const Row& r)
{
    // The row is copied into a control so that both sides are worded by the same function. A field
    // added to that text must be copied here as well, or the control's default would be compared
    // instead of the row's value.
    QvSVirPRGCont c;
    c.caption = QString::fromLatin1(r.caption);
    c.Min = r.min, c.Max = r.max, c.Param = r.format, c.Group = r.group;
    c.Left = r.left, c.Top = r.top, c.width = r.width, c.Height = r.height;
    c.ValueLabWidth = r.valueWidth, c.Align = r.align, c.HasBevel = r.bevel, c.HasCaption = r.hasCaption;
    return describe(c);
}

TEST_F(MasterEffectsTable, EveryEntryHasItsCaptionRangeFormatGroupPlaceAndLook)
{
    // Samples from the channel rows, then the override entries of both Aux buses. In a channel row
    // the last two digits of the id are the channel less one, and the left edge follows from them:
    // 3107 is channel 8, at 9 + 59 * 7 = 422. The two Chain Output entries hold a caption text
    // although their HasCaption is false, so the text and the flag are checked separately.
    const Row rows[] = {
        {3000, "1", 0, 1, 100, 7, 9, 7, 40, 32, 40, 0, false, true},
        {3003, "4", 0, 1, 100, 7, 186, 7, 40, 32, 40, 0, false, true},
        {3004, "5", 0, 1, 100, 7, 245, 7, 40, 32, 40, 0, false, true},
        {3015, "16", 0, 1, 100, 7, 894, 7, 40, 32, 40, 0, false, true},
        {3107, "8", 0, 2, 117, 13, 422, 7, 40, 32, 40, 0, false, true},
        {3215, "16", 0, 2, 117, 21, 894, 7, 40, 32, 40, 0, false, true},
        {3300, "AUX 1 chn 1", -1, 127, 116, 11, 9, 7, 40, 32, 50, 0, false, true},
        {3309, "AUX 1 chn 10", -1, 127, 116, 11, 540, 7, 40, 32, 50, 0, false, true},
        {3415, "AUX 2 chn 16", -1, 127, 116, 19, 894, 7, 40, 32, 50, 0, false, true},
        // The second Aux rows: captioned as the sends, inert.
        {3500, "AUX 1 chn 1", -1, 127, 100, 9, 9, 7, 40, 32, 40, 0, false, true},
        {3615, "AUX 2 chn 16", -1, 127, 100, 15, 894, 7, 40, 32, 40, 0, false, true},
        {3167, "Override", 0, 2, 102, 23, 131, 73, 99, 24, 40, 1, false, true},
        {3162, "Chain", 0, 8100, 101, 23, 244, 73, 218, 24, 180, 1, true, true},
        {3174, "Mod Override", 0, 255, 103, 23, 531, 73, 204, 24, 130, 1, true, true},
        {3171, "AUX 1 Override Chain Output", 0, 2, 122, 25, 466, 102, 34, 11, 180, 1, false, false},
        {3169, "Override", 0, 2, 102, 27, 131, 221, 99, 24, 40, 1, false, true},
        {3164, "Chain", 0, 8100, 101, 27, 244, 221, 218, 24, 180, 1, true, true},
        {3175, "Mod Override", 0, 255, 103, 27, 531, 221, 204, 24, 130, 1, true, true},
        {3173, "AUX 2 Override Chain Output", 0, 2, 122, 29, 531, 250, 34, 11, 180, 1, false, false},
    };
    for (const Row& r : rows) {
        const QvSVirPRGCont& c = entry(r.id);
        EXPECT_EQ(describe(c), describe(r)) << r.id;
        EXPECT_EQ(c.xIndex, r.id);
        EXPECT_EQ(c.DomainType, ParameterFamily::Master) << r.id;
        EXPECT_TRUE(c.Visible) << r.id;
        EXPECT_EQ(c.BackStyle, 1) << r.id;
        EXPECT_EQ(c.CntType, ControlKind::ValueBox) << r.id;
        EXPECT_EQ(c.WPX, 1111) << r.id;
        // -999 lies below each minimum in the rows, so no value within those ranges can equal it.
        EXPECT_EQ(c.nValue, -999) << r.id << " paints its first value whatever it is";
    }
}

TEST_F(MasterEffectsTable, EachChannelRowHoldsSixteenEntriesFiftyNineApart)
{
    for (int first : {3000, 3100, 3200, 3300, 3400})
        for (int k = 0; k < 16; ++k) {
            const QvSVirPRGCont& c = entry(first + k);
            EXPECT_EQ(c.Left, 9 + 59 * k) << first + k;
            // Only the ending is compared, because some rows are captioned with the bare channel
            // number and the sends with a text before it, as in "AUX 1 chn 10".
            EXPECT_TRUE(c.caption.endsWith(QString::number(k + 1))) << first + k;
            EXPECT_EQ(c.Group, entry(first).Group) << first + k;
        }
    // Past the rows nothing is an entry.
    EXPECT_EQ(entry(3016).DomainType, 0);
    EXPECT_EQ(entry(3416).DomainType, 0);
}

TEST_F(MasterEffectsTable, ValuesOutsideTheRangeAreIgnoredAndTheOthersShowTheirText)
{
    // The text of a refused value is not looked at. A send shows its value less 96 in dB, so 0
    // reads "-96 dB", 96 reads "0 dB" and 127 reads "31 dB", while -1 stands apart as "PRG". Value
    // 2 of entry 3169 is within its range and is taken although its text is empty, so an empty
    // text does not mean a refusal.
    const struct {
        int id, value;
        bool taken;
        const char* text;
    } cases[] = {
        {3001, 2, false, ""},
        {3001, 1, true, "(Y)"},
        {3001, 0, true, "N "},
        {3305, 128, false, ""},
        {3305, -2, false, ""},
        {3305, -1, true, "PRG"},
        {3305, 0, true, "-96 dB"},
        {3305, 96, true, "0 dB"},
        {3405, 127, true, "31 dB"},
        {3102, 1, true, "POST"},
        {3202, 2, true, "PRE"},
        {3162, 0, true, "---------------"},
        {3167, 1, true, "YES"},
        {3169, 2, true, ""},
        {3171, 0, true, "Auto"},
        {3173, 2, true, "Sub"},
        {3174, 0, true, "OFF"},
        {3175, 256, false, ""},
    };
    for (const auto& c : cases) {
        // The cases share one table and one master, so each starts from what the earlier ones
        // left; the recorded messages are cleared so that only this case's are counted.
        QvSVirPRGCont& e = entry(c.id);
        freshStart();
        e.PutValue(0, 0, c.value);
        if (!c.taken) {
            // Refusal is judged by silence towards the keyboard alone; the stored value is not
            // read back here.
            EXPECT_TRUE(keyboard.sent().isEmpty()) << c.id << " " << c.value;
            continue;
        }
        EXPECT_EQ(master().read_Master(c.id), c.value) << c.id;
        EXPECT_FALSE(keyboard.sent().isEmpty()) << c.id << " " << c.value;
        // The text is looked up through the entry's own Param, so an entry with the wrong format
        // fails here even when its value was stored correctly.
        EXPECT_EQ(Setup_Module::Let_Setup_Label(e.Param, c.value), QString::fromLatin1(c.text)) << c.id << " " << c.value;
    }
}

} // namespace MasterEffectsTableTest
