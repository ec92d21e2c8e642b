// Effect box values that read as frequencies, pitch, factors, ratios, phases
// and switches: word-list ends, every piece boundary, the values just outside
// and the rows that catch every other value (negatives included, which show
// their magnitude). Expected texts are worked out from the scales by hand.
#include "TextCases.h"

#include "texts/FX_Fun_Module.h"

#include <gtest/gtest.h>

#include <climits>

using namespace FX_Fun_Module;
using text_cases::expectCases;

// The switch has no range to leave: zero reads OFF and other values, negatives included, read ON.
// A word list gives an empty text just outside its indices instead of wrapping or stopping at the
// nearest word. The lists differ in where they begin, so their ends need separate rows: the LFO
// shapes start at 1 and leave 0 empty, while the other lists here start at 0.
TEST(EffectPitchTexts, SwitchesAndWordLists)
{
    // FXF_VibChor runs two sets of three in one index: 0 to 2 give V 1 to V 3, then 3 to 5 start
    // again at C 1. The rows at 2 and 3 pin the change of letter.
    expectCases({
        {TEXT_OF(FXF_OffOn), 0, u"OFF"},
        {TEXT_OF(FXF_OffOn), 1, u"ON"},
        {TEXT_OF(FXF_OffOn), 5, u"ON"},
        {TEXT_OF(FXF_OffOn), -1, u"ON"},
        {TEXT_OF(FXF_LFOCfg), 0, u"Dual 1 Tab"},
        {TEXT_OF(FXF_LFOCfg), 2, u"Link 2 Tab"},
        {TEXT_OF(FXF_LFOCfg), 3, u""},
        {TEXT_OF(FXF_LFOCfg), -1, u""},
        {TEXT_OF(FXF_GateSC), 0, u"L"},
        {TEXT_OF(FXF_GateSC), 3, u"(L-R)/2"},
        {TEXT_OF(FXF_GateSC), 4, u""},
        {TEXT_OF(FXF_LFOMode), 0, u"Flange"},
        {TEXT_OF(FXF_LFOMode), 3, u"Delay"},
        {TEXT_OF(FXF_LFOMode), 4, u""},
        {TEXT_OF(FXF_LFOShape), 0, u""},
        {TEXT_OF(FXF_LFOShape), 1, u"Sine"},
        {TEXT_OF(FXF_LFOShape), 6, u"Expon"},
        {TEXT_OF(FXF_LFOShape), 7, u""},
        {TEXT_OF(FXF_CabPst), 0, u"Basic"},
        {TEXT_OF(FXF_CabPst), 7, u"Hot 12"},
        {TEXT_OF(FXF_CabPst), 8, u""},
        {TEXT_OF(FXF_FiltType), -1, u""},
        {TEXT_OF(FXF_FiltType), 0, u"Lowpass"},
        {TEXT_OF(FXF_FiltType), 3, u"Notch"},
        {TEXT_OF(FXF_FiltType), 4, u""},
        {TEXT_OF(FXF_VibChor), -1, u""},
        {TEXT_OF(FXF_VibChor), 0, u"V 1"},
        {TEXT_OF(FXF_VibChor), 2, u"V 3"},
        {TEXT_OF(FXF_VibChor), 3, u"C 1"},
        {TEXT_OF(FXF_VibChor), 5, u"C 3"},
        {TEXT_OF(FXF_VibChor), 6, u""},
    });
}

// These scales multiply the raw value by one fixed step and have no pieces, so a few points fix
// each of them. What separates them is the step, the number of decimals and whether a negative
// keeps its sign.
TEST(EffectPitchTexts, IntegersAndLinearScales)
{
    // FXF_ScaleBy2X steps by 0.02 and drops the sign, so 50 and -50 both read 1.00 X, whereas
    // FXF_Scale01X steps by 0.01 and turns -50 into -0.50 X. The INT_MIN row guards the width of
    // the product: three degrees a step makes -6442450944, which does not fit in 32 bits, so
    // multiplying as int would overflow.
    expectCases({
        {TEXT_OF(FXF_Scale1X), -3, u"-3 X"},
        {TEXT_OF(FXF_CT01_1), 7, u"7 ct"},
        {TEXT_OF(FXF_CT01_1), -7, u"-7 ct"},
        // Without a sign of their own.
        {TEXT_OF(FXF_ScaleBy2X), 1, u"0.02 X"},
        {TEXT_OF(FXF_ScaleBy2X), 50, u"1.00 X"},
        {TEXT_OF(FXF_ScaleBy2X), -50, u"1.00 X"},
        {TEXT_OF(FXF_ScaleBy5X), -3, u"0.15 X"},
        // With one.
        {TEXT_OF(FXF_Scale01X), -50, u"-0.50 X"},
        {TEXT_OF(FXF_Scale01X), 150, u"1.50 X"},
        {TEXT_OF(FXF_510Hz), 25, u"0.50 Hz"},
        {TEXT_OF(FXF_510Hz), -1, u"-0.02 Hz"},
        {TEXT_OF(FXF_1020ct), 25, u"1.00 Ct"},
        {TEXT_OF(FXF_1020ct), -25, u"-1.00 Ct"},
        {TEXT_OF(FXF_Phase360), 1, u"1.5 deg"},
        {TEXT_OF(FXF_Phase360), -3, u"-4.5 deg"},
        {TEXT_OF(FXF_Phase360), 240, u"360.0 deg"},
        {TEXT_OF(FXF_180deg), -120, u"-180.0 deg"},
        {TEXT_OF(FXF_Phase360A), 0, u"0.0 deg"},
        {TEXT_OF(FXF_Phase360A), -1, u"-3.0 deg"},
        {TEXT_OF(FXF_Phase360A), 100, u"300.0 deg"},
        {TEXT_OF(FXF_Phase360A), INT_MIN, u"-6442450944.0 deg"},
    });
}

// Each scale is a chain of straight pieces with their own start and step, and the row pairs sit on
// the last index of one piece and the first of the next. In FXF_L10Hz, 55 starts at 0.80 with
// steps of 0.05, so 78 gives 0.80 + 23 * 0.05 = 1.95, and 79 opens the next piece at 2.00.
TEST(EffectPitchTexts, RatesAndFactors)
{
    // FXF_10x shares the upper readings of FXF_L10Hz but has no end: its last piece also takes
    // what no earlier piece claims. So 128 goes on to 10.25, and -1 gives 8 + (-1 - 119) * 0.25 =
    // -22, shown as 22.00. FXF_12x does the same from 5.00 at 140 in steps of 0.1, which makes -1
    // read 9.10.
    expectCases({
        {TEXT_OF(FXF_L10Hz), -1, u""},
        {TEXT_OF(FXF_L10Hz), 0, u"0.00 Hz"},
        {TEXT_OF(FXF_L10Hz), 29, u"0.29 Hz"},
        {TEXT_OF(FXF_L10Hz), 30, u"0.30 Hz"},
        {TEXT_OF(FXF_L10Hz), 54, u"0.78 Hz"},
        {TEXT_OF(FXF_L10Hz), 55, u"0.80 Hz"},
        {TEXT_OF(FXF_L10Hz), 78, u"1.95 Hz"},
        {TEXT_OF(FXF_L10Hz), 79, u"2.00 Hz"},
        {TEXT_OF(FXF_L10Hz), 98, u"3.90 Hz"},
        {TEXT_OF(FXF_L10Hz), 99, u"4.00 Hz"},
        {TEXT_OF(FXF_L10Hz), 118, u"7.80 Hz"},
        {TEXT_OF(FXF_L10Hz), 119, u"8.00 Hz"},
        {TEXT_OF(FXF_L10Hz), 126, u"9.75 Hz"},
        {TEXT_OF(FXF_L10Hz), 127, u"10.00 Hz"},
        {TEXT_OF(FXF_L10Hz), 128, u""},
        {TEXT_OF(FXF_10x), 119, u"8.00 x"},
        {TEXT_OF(FXF_10x), 127, u"10.00 x"},
        {TEXT_OF(FXF_10x), 128, u"10.25 x"},
        {TEXT_OF(FXF_10x), -1, u"22.00 x"},
        {TEXT_OF(FXF_12x), 49, u"0.49 x"},
        {TEXT_OF(FXF_12x), 50, u"0.50 x"},
        {TEXT_OF(FXF_12x), 139, u"4.95 x"},
        {TEXT_OF(FXF_12x), 140, u"5.00 x"},
        {TEXT_OF(FXF_12x), 210, u"12.00 x"},
        {TEXT_OF(FXF_12x), 211, u"12.10 x"},
        {TEXT_OF(FXF_12x), -1, u"9.10 x"},
        {TEXT_OF(FXF_34x), -1, u""},
        {TEXT_OF(FXF_34x), 25, u"0.25 x"},
        {TEXT_OF(FXF_34x), 26, u"0.60 x"},
        {TEXT_OF(FXF_34x), 69, u"4.90 x"},
        {TEXT_OF(FXF_34x), 70, u"5.00 x"},
        {TEXT_OF(FXF_34x), 104, u"11.80 x"},
        {TEXT_OF(FXF_34x), 105, u"12.00 x"},
        {TEXT_OF(FXF_34x), 127, u"34.00 x"},
        {TEXT_OF(FXF_34x), 300, u"207.00 x"},
        {TEXT_OF(FXF_34x), 301, u""},
    });
}

// The scales fall into two kinds, and the outer rows tell them apart. Bounded ones, such as
// FXF_CompRatio and FXF_1000, give an empty text past either end. Open ones, such as FXF_CT5 and
// FXF_CmpSCMidW, run their last piece backwards for a negative and show the magnitude: for
// FXF_CmpSCMidW, -1 gives 0.5 - 61 * 0.05 = -2.55, read as 2.550.
TEST(EffectPitchTexts, CentsPercentsAndRatios)
{
    // In FXF_CT5 the piece from 8 climbs by 0.02 and reaches 1.00 at 54, and the next piece also
    // starts at 1.00, so 54 and 55 share a text and the reading cannot be turned back into one raw
    // value. FXF_CompRatioM is 1 + 0.2 * raw; its negative rows show the magnitude with two digits
    // before the point, so -10 gives -1.0 and reads 01.0:1.
    expectCases({
        {TEXT_OF(FXF_CT5), 0, u"0.00 ct"},
        {TEXT_OF(FXF_CT5), 7, u"0.07 ct"},
        {TEXT_OF(FXF_CT5), 8, u"0.08 ct"},
        {TEXT_OF(FXF_CT5), 54, u"1.00 ct"},
        {TEXT_OF(FXF_CT5), 55, u"1.00 ct"},
        {TEXT_OF(FXF_CT5), 74, u"1.95 ct"},
        {TEXT_OF(FXF_CT5), 75, u"2.00 ct"},
        {TEXT_OF(FXF_CT5), 105, u"5.00 ct"},
        {TEXT_OF(FXF_CT5), -1, u"5.60 ct"},
        {TEXT_OF(FXF_CT100100), -1, u""},
        {TEXT_OF(FXF_CT100100), 0, u"0.0 ct"},
        {TEXT_OF(FXF_CT100100), 49, u"4.9 ct"},
        {TEXT_OF(FXF_CT100100), 50, u"10.0 ct"},
        {TEXT_OF(FXF_CT100100), 95, u"100.0 ct"},
        {TEXT_OF(FXF_CT100100), 189, u"288.0 ct"},
        {TEXT_OF(FXF_CT100100), 190, u""},
        {TEXT_OF(FXF_LFODepth), 99, u"9.9%"},
        {TEXT_OF(FXF_LFODepth), 100, u"10.0%"},
        {TEXT_OF(FXF_LFODepth), 189, u"99.0%"},
        {TEXT_OF(FXF_LFODepth), 190, u"100.0%"},
        {TEXT_OF(FXF_LFODepth), 191, u"102.0%"},
        {TEXT_OF(FXF_DphB), 49, u"9.8%"},
        {TEXT_OF(FXF_DphB), 50, u"10.0%"},
        {TEXT_OF(FXF_DphB), 94, u"98.0%"},
        {TEXT_OF(FXF_DphB), 95, u"100.0%"},
        {TEXT_OF(FXF_DphB), 96, u"104.0%"},
        {TEXT_OF(FXF_DphB), 201, u"524.0%"},
        {TEXT_OF(FXF_CompRatio), -1, u""},
        {TEXT_OF(FXF_CompRatio), 0, u"1.0:1"},
        {TEXT_OF(FXF_CompRatio), 39, u"4.9:1"},
        {TEXT_OF(FXF_CompRatio), 40, u"5.0:1"},
        {TEXT_OF(FXF_CompRatio), 64, u"9.8:1"},
        {TEXT_OF(FXF_CompRatio), 65, u"10.0:1"},
        {TEXT_OF(FXF_CompRatio), 84, u"19.5:1"},
        {TEXT_OF(FXF_CompRatio), 85, u"20.0:1"},
        {TEXT_OF(FXF_CompRatio), 86, u"30.0:1"},
        {TEXT_OF(FXF_CompRatio), 87, u"50.0:1"},
        {TEXT_OF(FXF_CompRatio), 88, u"100.0:1"},
        {TEXT_OF(FXF_CompRatio), 89, u"INF"},
        {TEXT_OF(FXF_CompRatio), 90, u""},
        {TEXT_OF(FXF_CompRatioM), 0, u"1.0:1"},
        {TEXT_OF(FXF_CompRatioM), 49, u"10.8:1"},
        {TEXT_OF(FXF_CompRatioM), 50, u"11.0:1"},
        {TEXT_OF(FXF_CompRatioM), -1, u"00.8:1"},
        {TEXT_OF(FXF_CompRatioM), -10, u"01.0:1"},
        {TEXT_OF(FXF_CompRatioM), -60, u"11.0:1"},
        {TEXT_OF(FXF_1000), -1, u""},
        {TEXT_OF(FXF_1000), 0, u"0.0"},
        {TEXT_OF(FXF_1000), 29, u"5.8"},
        {TEXT_OF(FXF_1000), 30, u"6.0"},
        {TEXT_OF(FXF_1000), 37, u"9.5"},
        {TEXT_OF(FXF_1000), 38, u"10.0"},
        {TEXT_OF(FXF_1000), 57, u"48.0"},
        {TEXT_OF(FXF_1000), 58, u"50.0"},
        {TEXT_OF(FXF_1000), 67, u"95.0"},
        {TEXT_OF(FXF_1000), 68, u"100.0"},
        {TEXT_OF(FXF_1000), 87, u"290.0"},
        {TEXT_OF(FXF_1000), 88, u"300.0"},
        {TEXT_OF(FXF_1000), 123, u"1000.0"},
        {TEXT_OF(FXF_1000), 125, u"1040.0"},
        {TEXT_OF(FXF_1000), 126, u""},
        {TEXT_OF(FXF_CmpSCMidW), 0, u"0.010"},
        {TEXT_OF(FXF_CmpSCMidW), 3, u"0.013"},
        {TEXT_OF(FXF_CmpSCMidW), 24, u"0.048"},
        {TEXT_OF(FXF_CmpSCMidW), 25, u"0.050"},
        {TEXT_OF(FXF_CmpSCMidW), 34, u"0.095"},
        {TEXT_OF(FXF_CmpSCMidW), 35, u"0.100"},
        {TEXT_OF(FXF_CmpSCMidW), 44, u"0.190"},
        {TEXT_OF(FXF_CmpSCMidW), 45, u"0.200"},
        {TEXT_OF(FXF_CmpSCMidW), 59, u"0.480"},
        {TEXT_OF(FXF_CmpSCMidW), 60, u"0.500"},
        {TEXT_OF(FXF_CmpSCMidW), 61, u"0.550"},
        {TEXT_OF(FXF_CmpSCMidW), 152, u"5.100"},
        {TEXT_OF(FXF_CmpSCMidW), -1, u"2.550"},
    });
}

// The size of the raw value picks the step and the sign is put in front, so 12 and -12 mirror each
// other. Steps widen as the value grows: from 33 each index adds 100, so 82 gives 500 + 49 * 100 =
// 5400. The last three indices, 125 to 127, leave that line and have values of their own.
TEST(EffectPitchTexts, SteppedCents)
{
    // Past 127 there is no number to show, yet the sign is still written, so 128 reads as an empty
    // text and -128 as a lone minus. INT_MIN is included because its magnitude has no int
    // counterpart.
    expectCases({
        {TEXT_OF(FXF_5400ct), 0, u"0 ct"},
        {TEXT_OF(FXF_5400ct), 12, u"24 ct"},
        {TEXT_OF(FXF_5400ct), -12, u"-24 ct"},
        {TEXT_OF(FXF_5400ct), 13, u"27 ct"},
        {TEXT_OF(FXF_5400ct), -13, u"-27 ct"},
        {TEXT_OF(FXF_5400ct), 14, u"30 ct"},
        {TEXT_OF(FXF_5400ct), 19, u"55 ct"},
        {TEXT_OF(FXF_5400ct), 20, u"60 ct"},
        {TEXT_OF(FXF_5400ct), 23, u"90 ct"},
        {TEXT_OF(FXF_5400ct), 24, u"100 ct"},
        {TEXT_OF(FXF_5400ct), 25, u"120 ct"},
        {TEXT_OF(FXF_5400ct), 26, u"150 ct"},
        {TEXT_OF(FXF_5400ct), 32, u"450 ct"},
        {TEXT_OF(FXF_5400ct), 33, u"500 ct"},
        {TEXT_OF(FXF_5400ct), 82, u"5400 ct"},
        {TEXT_OF(FXF_5400ct), 124, u"9600 ct"},
        {TEXT_OF(FXF_5400ct), 125, u"10000 ct"},
        {TEXT_OF(FXF_5400ct), 126, u"10400 ct"},
        {TEXT_OF(FXF_5400ct), 127, u"12800 ct"},
        {TEXT_OF(FXF_5400ct), -127, u"-12800 ct"},
        {TEXT_OF(FXF_5400ct), 128, u""},
        {TEXT_OF(FXF_5400ct), -128, u"-"},
        {TEXT_OF(FXF_5400ct), INT_MIN, u"-"},
    });
}

// Both note scales double every twelve indices and round to whole hertz, but their offsets differ:
// 440 Hz is at 69 in FXF_25088HZ, while 220 Hz is at 61 in FXF_294Hz, whose first twenty values
// are the raw number itself. Outside the range one reads 0 Hz and the other an empty text.
TEST(EffectPitchTexts, NoteFrequenciesAndTwelfths)
{
    // The rows at 30, 31 and 32 straddle the join with the low table. The formula would give about
    // 46 and 49 Hz at 30 and 31, where the table has 49 and 50; at 32 it gives 51.9, hence 52. For
    // FXF_DphA the whole part is raw / 12 and the rest is the fraction, so 49 reads 4 1/12, and an
    // exact multiple such as 48 keeps its trailing space.
    expectCases({
        {TEXT_OF(FXF_294Hz), -1, u""},
        {TEXT_OF(FXF_294Hz), 0, u"0 Hz"},
        {TEXT_OF(FXF_294Hz), 19, u"19 Hz"},
        {TEXT_OF(FXF_294Hz), 20, u"21 Hz"},
        // 27.5 exactly: a half goes up.
        {TEXT_OF(FXF_294Hz), 25, u"28 Hz"},
        {TEXT_OF(FXF_294Hz), 37, u"55 Hz"},
        {TEXT_OF(FXF_294Hz), 61, u"220 Hz"},
        {TEXT_OF(FXF_294Hz), 66, u"294 Hz"},
        {TEXT_OF(FXF_294Hz), 67, u""},
        {TEXT_OF(FXF_25088HZ), INT_MIN, u"0 Hz"},
        {TEXT_OF(FXF_25088HZ), -1, u"0 Hz"},
        {TEXT_OF(FXF_25088HZ), 0, u"8 Hz"},
        {TEXT_OF(FXF_25088HZ), 1, u"8 Hz"},
        {TEXT_OF(FXF_25088HZ), 15, u"21 Hz"},
        {TEXT_OF(FXF_25088HZ), 30, u"49 Hz"},
        {TEXT_OF(FXF_25088HZ), 31, u"50 Hz"},
        {TEXT_OF(FXF_25088HZ), 32, u"52 Hz"},
        {TEXT_OF(FXF_25088HZ), 45, u"110 Hz"},
        {TEXT_OF(FXF_25088HZ), 60, u"262 Hz"},
        {TEXT_OF(FXF_25088HZ), 69, u"440 Hz"},
        {TEXT_OF(FXF_25088HZ), 96, u"2093 Hz"},
        {TEXT_OF(FXF_25088HZ), 120, u"8372 Hz"},
        {TEXT_OF(FXF_25088HZ), 127, u"12544 Hz"},
        {TEXT_OF(FXF_25088HZ), 139, u"25088 Hz"},
        {TEXT_OF(FXF_25088HZ), 140, u"0 Hz"},
        {TEXT_OF(FXF_DphA), -1, u""},
        {TEXT_OF(FXF_DphA), 0, u"0"},
        {TEXT_OF(FXF_DphA), 1, u"1/12"},
        {TEXT_OF(FXF_DphA), 11, u"11/12"},
        {TEXT_OF(FXF_DphA), 12, u"1 "},
        {TEXT_OF(FXF_DphA), 13, u"1 1/12"},
        {TEXT_OF(FXF_DphA), 48, u"4 "},
        {TEXT_OF(FXF_DphA), 49, u"4 1/12"},
        {TEXT_OF(FXF_DphA), 109, u"9 1/12"},
        {TEXT_OF(FXF_DphA), 120, u"10 "},
        {TEXT_OF(FXF_DphA), 143, u"11 11/12"},
        {TEXT_OF(FXF_DphA), 144, u""},
    });
}

// Between its ends the note scale must keep rising, across the join of the
// fixed low table and the note formula included.
TEST(EffectPitchTexts, FrequenciesNeverFallOverTheRange)
{
    int previous = 0;
    // The loop has to stop at 139, the last note: 140 falls back to 0 Hz and would count as a
    // drop.
    for (int raw = 0; raw <= 139; ++raw) {
        const QString text = FXF_25088HZ(raw);
        // This one is an ASSERT because the next step cuts three characters off the end, which
        // needs a text at least that long; a wrong unit therefore ends the test here.
        ASSERT_TRUE(text.endsWith(QStringLiteral(" Hz"))) << raw;
        const int hertz = text.chopped(3).toInt();
        // Equal neighbours are allowed, since rounding to whole hertz merges close notes: raw 0
        // and 1 both read 8 Hz.
        EXPECT_GE(hertz, previous) << "raw " << raw;
        previous = hertz;
    }
}
