// The organ value texts by label format, their two scales, the organ value
// menu and the conversions of the organ parameters a program carries as
// virtual parameters.
#include "app/Declaration_Module.h"
#include "organ/DW6_Module.h"
#include "program/VP_Module.h"

#include "support/ScriptedSeams.h"

#include <gtest/gtest.h>

namespace dw6_labels_test {

// Each format has its own scale. Format 1 counts five steps to a dB (-120 is -24.0) and format 16
// ten (-120 is -12.0). Format 20 gives (value + 1) * 5 ms, so 99 is 0.500 s. Format 24 climbs by
// half a dB from -96: 172 is -96 + 86 = -10.0 dB. Format 4 is uneven, with 64 at -47 dB and 125 to
// 127 sharing 0 dB. A value past a list, such as 6 in format 5, gives an empty text.
TEST(DW6Labels, EveryFormatGivesItsText)
{
    const struct {
        int format, value;
        const char* text;
    } cases[] = {
        {0, -12, "-12"},
        {0, 91, "91"},
        {1, -120, "- 24.0 dB"},
        {1, 5, "1.0 dB"},
        {1, 0, "0.0 dB"},
        {2, 57, "440 Hz"},
        {2, 0, "16 Hz"},
        {3, -64, "-128 ST"},
        {3, 64, "128 ST"},
        {4, 0, "-96 dB"},
        {4, 1, "-95 dB"},
        {4, 64, "-47 dB"},
        {4, 124, "-2 dB"},
        {4, 125, "0 dB"},
        {4, 126, "0 dB"},
        {4, 127, "0 dB"},
        {5, 0, "None"},
        {5, 5, "Type R"},
        {5, 6, ""},
        {6, 0, "Slow"},
        {6, 1, "Fast"},
        {7, 0, "Vib 1"},
        {7, 2, "Vib 3"},
        {7, 3, "Chr 1"},
        {7, 5, "Chr 3"},
        {7, 6, ""},
        {7, -1, ""},
        {8, -96, "-96 dB"},
        {8, 24, "24 dB"},
        {9, 2, "Sostenuto"},
        {9, 4, ""},
        {10, -12, "-12 ST"},
        {11, 1, "Dask's"},
        {11, 3, "Orun's"},
        {12, 3, "Junky"},
        {13, 0, "Soft"},
        {13, 1, "Loud"},
        {14, 1, "High"},
        {15, 100, "100 %"},
        {16, -120, "-12.0 dB"},
        {16, -5, "-0.5 dB"},
        {16, 0, "0.0 dB"},
        {16, 240, "24.0 dB"},
        {17, 0, "0.01 s"},
        {17, 255, "5.08 s"},
        {18, 0, " None"},
        {18, 3, " DrawBar  3"},
        {19, 3, ""},
        {20, 0, "0.005 s"},
        {20, 1, "0.010 s"},
        {20, 99, "0.500 s"},
        {20, 255, "1.280 s"},
        {21, 2, "Perc Hard"},
        {21, 3, ""},
        {22, 0, "PRESET"},
        {22, 1, "LIVE"},
        {23, 0, "1 - 127"},
        {23, 1, "0 - 8"},
        {24, 0, "-96.0 dB"},
        {24, 1, "-95.5 dB"},
        {24, 172, "-10.0 dB"},
        {24, 173, "-9.5 dB"},
        {24, 174, "-9.0 dB"},
        {24, 191, "-0.5 dB"},
        {24, 192, "0 dB"},
        {24, 193, ""},
        {25, 4, ""},
        {26, 0, "OFF"},
        {26, 1, "ON"},
        {26, 2, "ON"},
        {26, -1, "ON"},
        {27, 1, ""},
        {-1, 1, ""},
    };
    // EXPECT lets the loop run on, so one run reports every wrong entry with its format and value.
    for (const auto& c : cases)
        EXPECT_EQ(DW6_Module::Let_DW6_Label(3, c.format, c.value), QString::fromLatin1(c.text))
            << "format " << c.format << ", value " << c.value;
}

TEST(DW6Labels, FrequencyAndDecayTimeScales)
{
    // The texts follow 440 * 2^((index - 57) / 12), rounded to whole Hz: index 115 gives 12543.9,
    // shown as 12544, and twelve more double it to 25088. An index outside 0 to 127 gives 0 Hz.
    const struct {
        int index;
        const char* text;
    } frequencies[] = {{0, "16 Hz"},     {4, "21 Hz"},       {57, "440 Hz"}, {115, "12544 Hz"},
                       {127, "25088 Hz"}, {128, "0 Hz"}, {-1, "0 Hz"}};
    for (const auto& f : frequencies)
        EXPECT_EQ(DW6_Module::DW6_25088_Frq(f.index), QString::fromLatin1(f.text)) << f.index;

    // Two values can share a text, as 1 and 2 do, so a value cannot be recovered from what is
    // shown.
    const struct {
        int value;
        const char* text;
    } decays[] = {{0, "0.01 s"}, {1, "0.02 s"}, {2, "0.02 s"}, {3, "0.04 s"}, {100, "1.98 s"}, {255, "5.08 s"}};
    for (const auto& d : decays)
        EXPECT_EQ(DW6_Module::DW6_01_510s(d.value), QString::fromLatin1(d.text)) << d.value;
}

TEST(DW6Labels, SteelBarMenuOffersNoneAndTheNineDrawbars)
{
    Declaration_Module::CUR_CHANNEL = 5;
    // The leading blank, and the two blanks before the number, are part of the captions and have
    // to match format 18 exactly.
    QStringList expected{" None"};
    for (int n = 1; n <= 9; ++n)
        expected << QStringLiteral(" DrawBar  %1").arg(n);
    {
        // The inner scope ends this menu before the dismissed one is made, so the two never exist
        // together.
        AnsweringMenu menu;
        menu.path = {" DrawBar  7"};
        // The range 0 to 9 offers ten entries, and the result is the value of the one chosen, with
        // " None" as 0.
        EXPECT_EQ(DW6_Module::PopMenuDW6Par(18, 0, 9, 0, 0), 7);
        QStringList shown;
        for (const auto& item : menu.shown)
            shown << item.caption;
        EXPECT_EQ(shown, expected);
    }
    AnsweringMenu dismissed;
    // No path is set, so nothing is chosen. 999 lies outside the offered range and cannot be
    // mistaken for a choice.
    EXPECT_EQ(DW6_Module::PopMenuDW6Par(18, 0, 9, 0, 0), 999);
    EXPECT_EQ(DW6_Module::PopMenuDW6Par(18, 5, 4, 0, 0), 999) << "an empty range offers nothing";
    Declaration_Module::CUR_CHANNEL = 0;
}

TEST(DW6Labels, VibratoChorusSelectorAndItsVirtualParameterValue)
{
    // The pairs pin both edges of each band: 0-21, 22-42, 43-63, 64-84, 85-105 and 106-127. Values
    // outside 0 to 127 read as position 0.
    const struct {
        int value, position;
    } reads[] = {{0, 0}, {21, 0}, {22, 1}, {42, 1}, {43, 2}, {63, 2}, {64, 3}, {84, 3},
                 {85, 4}, {105, 4}, {106, 5}, {127, 5}, {128, 0}, {-1, 0}};
    for (const auto& r : reads)
        EXPECT_EQ(DW6_Module::VibChorSelect_get(r.value), r.position) << r.value;
    // Each written value falls inside its own band, for instance 75 in 64-84, so a position
    // survives the round trip. A value need not: 42 reads as position 1, which is written as 25.
    const int written[] = {0, 25, 50, 75, 100, 127};
    for (int position = 0; position <= 5; ++position) {
        EXPECT_EQ(DW6_Module::VibChorSelect_set(position), written[position]) << position;
        EXPECT_EQ(DW6_Module::VibChorSelect_get(DW6_Module::VibChorSelect_set(position)), position) << position;
    }
    EXPECT_EQ(DW6_Module::VibChorSelect_set(6), 0);
    EXPECT_EQ(DW6_Module::VibChorSelect_set(-1), 0);
}

TEST(DW6Labels, VirtualParameterMapReadsTheCurrentChannelsTable)
{
    // Version 1, three entries (subsystem, control number, value,
    // controller); control 88 is key click 9, control 6 drawbar 72.
    VP_Module::INFOVP[6].Decode_VP(QByteArray::fromHex("00010003"
                                                       "00000000"
                                                       "00580000"
                                                       "00060000"));
    Declaration_Module::CUR_CHANNEL = 6;
    // The argument is the organ row and the result the zero-based place of its entry: drawbar row
    // 72 is control 6, the third entry, hence 2.
    EXPECT_EQ(DW6_Module::VP_DW6_Map(72), 2);
    EXPECT_EQ(DW6_Module::VP_DW6_Map(9), 1);
    EXPECT_EQ(DW6_Module::VP_DW6_Map(72, 6), 2);
    Declaration_Module::CUR_CHANNEL = 0;
    // Only a difference is checked, because this test does not set up channel 0's table.
    EXPECT_NE(DW6_Module::VP_DW6_Map(72), 2) << "channel 0 keeps its own table";
    // -1 means that no entry carries the row.
    EXPECT_EQ(DW6_Module::VP_DW6_Map(101), -1);
    EXPECT_EQ(DW6_Module::VP_DW6_Map(-1), -1);
    // INFOVP is static, so an empty table is put back for the tests that follow.
    VP_Module::INFOVP[6] = VPTClass();
}

} // namespace dw6_labels_test
