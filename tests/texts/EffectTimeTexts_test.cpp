// Effect box values that read as times, sizes, rates and levels: the first
// and last raw value of every piece of every scale, the values just outside,
// and values whose magnitude or product leaves 32 bits. Expected texts are
// worked out from the scales by hand.
#include "TextCases.h"

#include "texts/FX_Fun_Module.h"

#include <gtest/gtest.h>

#include <climits>

using namespace FX_Fun_Module;
using text_cases::expectCases;

// Each of these scales is one factor over the whole int range, with no pieces and no end.
// FXF_D500mS multiplies by 4, so INT_MAX has to read 8589934588: a product taken in 32 bits would
// wrap. FXF_BMP is the exception to the plain factor, as exactly 0 turns into a word while -1 and
// 1 on either side stay numbers.
TEST(EffectTimeTexts, PlainScalesWriteEveryValue)
{
    // A row is the function's name, the function, the raw value and the expected text; TEXT_OF
    // supplies the first two. The sign needs care when a scale is changed: FXF_RoomSize4m counts
    // 0.05 per step and drops the sign, so -20 reads 1.00, while FXF_D20mS counts 0.2 and keeps
    // it, so -5 reads -1.0. Its INT_MIN row needs the magnitude 2147483648, which no int holds,
    // before the factor gives 429496729.6.
    expectCases({
        {TEXT_OF(FXF_DB), -6, u"-6 dB"},
        {TEXT_OF(FXF_DB), 0, u"0 dB"},
        {TEXT_OF(FXF_PerCent), 50, u"50%"},
        {TEXT_OF(FXF_WetDry), 100, u"100% Wet"},
        {TEXT_OF(FXF_WetDry), -1, u"-1% Wet"},
        {TEXT_OF(FXF_D500mS), -3, u"-12 mS"},
        {TEXT_OF(FXF_D500mS), INT_MAX, u"8589934588 mS"},
        {TEXT_OF(FXF_D5000mS), 250, u"5000 mS"},
        {TEXT_OF(FXF_D5000mS), -1, u"-20 mS"},
        // A masked number shows the magnitude only.
        {TEXT_OF(FXF_25mS), -3, u"0.3 mS"},
        {TEXT_OF(FXF_25mS), 0, u"0.0 mS"},
        {TEXT_OF(FXF_25mS), 255, u"25.5 mS"},
        {TEXT_OF(FXF_RoomSize4m), 1, u"0.05 M"},
        {TEXT_OF(FXF_RoomSize4m), 80, u"4.00 M"},
        {TEXT_OF(FXF_RoomSize4m), -20, u"1.00 M"},
        // This one writes its own sign.
        {TEXT_OF(FXF_D20mS), -5, u"-1.0 mS"},
        {TEXT_OF(FXF_D20mS), 5, u"1.0 mS"},
        {TEXT_OF(FXF_D20mS), 0, u"0.0 mS"},
        {TEXT_OF(FXF_D20mS), INT_MIN, u"-429496729.6 mS"},
        {TEXT_OF(FXF_BMP), 120, u"120 bpm"},
        {TEXT_OF(FXF_BMP), 1, u"1 bpm"},
        {TEXT_OF(FXF_BMP), 0, u"Clock"},
        {TEXT_OF(FXF_BMP), -1, u"-1 bpm"},
    });
}

// Pieces are joined so that the first value of a piece continues the one before with a new step.
// FXF_D100S counts tenths up to 99, then whole seconds as value minus 90: 189 gives 99.0 and 500
// gives 410.0. FXF_D100AS counts 0.2 up to 49, then 2 seconds from 10.0, so 189 gives 10 + 139 * 2
// = 288.0. Both return an empty text outside their range instead of stretching a piece.
TEST(EffectTimeTexts, SecondsAndMetres)
{
    // FXF_RoomSize16m counts 0.2 per step throughout, yet 45 to 49 carry a leading zero ("09.0"),
    // and the rows on both sides of that stretch pin where it starts and stops. FXF_2150sec steps
    // by 0.01, 0.05, 0.1 and from 210 by 0.5. A negative value falls into that last piece: 12 +
    // (-1 - 210) * 0.5 = -93.5, shown without its sign as 93.50.
    expectCases({
        {TEXT_OF(FXF_RoomSize16m), -1, u""},
        {TEXT_OF(FXF_RoomSize16m), 0, u"0.0 M"},
        {TEXT_OF(FXF_RoomSize16m), 44, u"8.8 M"},
        {TEXT_OF(FXF_RoomSize16m), 45, u"09.0 M"},
        {TEXT_OF(FXF_RoomSize16m), 49, u"09.8 M"},
        {TEXT_OF(FXF_RoomSize16m), 50, u"10.0 M"},
        {TEXT_OF(FXF_RoomSize16m), 200, u"40.0 M"},
        {TEXT_OF(FXF_RoomSize16m), 201, u""},
        {TEXT_OF(FXF_D100S), -1, u""},
        {TEXT_OF(FXF_D100S), 0, u"0.0 Sec"},
        {TEXT_OF(FXF_D100S), 99, u"9.9 Sec"},
        {TEXT_OF(FXF_D100S), 100, u"10.0 Sec"},
        {TEXT_OF(FXF_D100S), 189, u"99.0 Sec"},
        {TEXT_OF(FXF_D100S), 190, u"100.0 Sec"},
        {TEXT_OF(FXF_D100S), 500, u"410.0 Sec"},
        {TEXT_OF(FXF_D100S), 501, u""},
        {TEXT_OF(FXF_D100AS), -1, u""},
        {TEXT_OF(FXF_D100AS), 49, u"9.8 Sec"},
        {TEXT_OF(FXF_D100AS), 50, u"10.0 Sec"},
        {TEXT_OF(FXF_D100AS), 189, u"288.0 Sec"},
        {TEXT_OF(FXF_D100AS), 190, u""},
        {TEXT_OF(FXF_2150sec), 0, u"0.00 Sec"},
        {TEXT_OF(FXF_2150sec), 49, u"0.49 Sec"},
        {TEXT_OF(FXF_2150sec), 50, u"0.50 Sec"},
        {TEXT_OF(FXF_2150sec), 139, u"4.95 Sec"},
        {TEXT_OF(FXF_2150sec), 140, u"5.00 Sec"},
        {TEXT_OF(FXF_2150sec), 209, u"11.90 Sec"},
        {TEXT_OF(FXF_2150sec), 210, u"12.00 Sec"},
        {TEXT_OF(FXF_2150sec), 211, u"12.50 Sec"},
        // The last piece has no end on either side; below it the magnitude.
        {TEXT_OF(FXF_2150sec), -1, u"93.50 Sec"},
    });
}

// Two kinds of scale meet here. FXF_D22msd and FXF_D230mS are open, so a value outside the earlier
// pieces is worked out by the last one: for FXF_D230mS, -1 gives 100 + (-1 - 190) * 2 = -282,
// shown as 282.0. The FXF_D620 and FXF_D720 scales are closed at 0 and 300 and give an empty text
// beyond. Swapping one kind for the other changes only the out-of-range rows.
TEST(EffectTimeTexts, Milliseconds)
{
    // The rows sit on both sides of each join because a wrong start value or step shows there
    // first. FXF_D22msd jumps at its first join, from 0.25 at 25 to 0.60 at 26, and then steps by
    // 0.1. FXF_D620AmS ends in steps of 30, so 87 gives 500 + 4 * 30 = 620 and 300 gives 500 + 217
    // * 30 = 7010. FXF_D720AmS ends in steps of 20: 300 gives 300 + 212 * 20 = 4540.0.
    expectCases({
        {TEXT_OF(FXF_D22msd), 0, u"0.00 mS"},
        {TEXT_OF(FXF_D22msd), 25, u"0.25 mS"},
        {TEXT_OF(FXF_D22msd), 26, u"0.60 mS"},
        {TEXT_OF(FXF_D22msd), 69, u"4.90 mS"},
        {TEXT_OF(FXF_D22msd), 70, u"5.00 mS"},
        {TEXT_OF(FXF_D22msd), 104, u"11.80 mS"},
        {TEXT_OF(FXF_D22msd), 105, u"12.00 mS"},
        {TEXT_OF(FXF_D22msd), 115, u"22.00 mS"},
        {TEXT_OF(FXF_D22msd), 301, u"208.00 mS"},
        {TEXT_OF(FXF_D22msd), -1, u"94.00 mS"},
        {TEXT_OF(FXF_D230mS), 0, u"0.0 mS"},
        {TEXT_OF(FXF_D230mS), 99, u"9.9 mS"},
        {TEXT_OF(FXF_D230mS), 100, u"10.0 mS"},
        {TEXT_OF(FXF_D230mS), 189, u"99.0 mS"},
        {TEXT_OF(FXF_D230mS), 190, u"100.0 mS"},
        {TEXT_OF(FXF_D230mS), 255, u"230.0 mS"},
        {TEXT_OF(FXF_D230mS), 256, u"232.0 mS"},
        {TEXT_OF(FXF_D230mS), -1, u"282.0 mS"},
        {TEXT_OF(FXF_D230dbs), 190, u"100.0 dB/s"},
        {TEXT_OF(FXF_D620mS), -1, u""},
        {TEXT_OF(FXF_D620mS), 0, u"0 mS"},
        {TEXT_OF(FXF_D620mS), 98, u"98 mS"},
        {TEXT_OF(FXF_D620mS), 99, u"100 mS"},
        {TEXT_OF(FXF_D620mS), 123, u"148 mS"},
        {TEXT_OF(FXF_D620mS), 124, u"150 mS"},
        {TEXT_OF(FXF_D620mS), 193, u"495 mS"},
        {TEXT_OF(FXF_D620mS), 194, u"500 mS"},
        {TEXT_OF(FXF_D620mS), 206, u"620 mS"},
        {TEXT_OF(FXF_D620mS), 300, u"1560 mS"},
        {TEXT_OF(FXF_D620mS), 301, u""},
        {TEXT_OF(FXF_D620AmS), -1, u""},
        {TEXT_OF(FXF_D620AmS), 29, u"58 mS"},
        {TEXT_OF(FXF_D620AmS), 30, u"60 mS"},
        {TEXT_OF(FXF_D620AmS), 47, u"145 mS"},
        {TEXT_OF(FXF_D620AmS), 48, u"150 mS"},
        {TEXT_OF(FXF_D620AmS), 82, u"490 mS"},
        {TEXT_OF(FXF_D620AmS), 83, u"500 mS"},
        {TEXT_OF(FXF_D620AmS), 87, u"620 mS"},
        {TEXT_OF(FXF_D620AmS), 300, u"7010 mS"},
        {TEXT_OF(FXF_D620AmS), 301, u""},
        {TEXT_OF(FXF_D720mS), -1, u""},
        {TEXT_OF(FXF_D720mS), 59, u"5.9 mS"},
        {TEXT_OF(FXF_D720mS), 60, u"6.0 mS"},
        {TEXT_OF(FXF_D720mS), 79, u"9.8 mS"},
        {TEXT_OF(FXF_D720mS), 80, u"10.0 mS"},
        {TEXT_OF(FXF_D720mS), 119, u"49.0 mS"},
        {TEXT_OF(FXF_D720mS), 120, u"50.0 mS"},
        {TEXT_OF(FXF_D720mS), 144, u"98.0 mS"},
        {TEXT_OF(FXF_D720mS), 145, u"100.0 mS"},
        {TEXT_OF(FXF_D720mS), 184, u"295.0 mS"},
        {TEXT_OF(FXF_D720mS), 185, u"300.0 mS"},
        {TEXT_OF(FXF_D720mS), 186, u"310.0 mS"},
        {TEXT_OF(FXF_D720mS), 227, u"720.0 mS"},
        {TEXT_OF(FXF_D720mS), 300, u"1450.0 mS"},
        {TEXT_OF(FXF_D720mS), 301, u""},
        {TEXT_OF(FXF_D720AmS), -1, u""},
        {TEXT_OF(FXF_D720AmS), 29, u"5.8 mS"},
        {TEXT_OF(FXF_D720AmS), 30, u"6.0 mS"},
        {TEXT_OF(FXF_D720AmS), 37, u"9.5 mS"},
        {TEXT_OF(FXF_D720AmS), 38, u"10.0 mS"},
        {TEXT_OF(FXF_D720AmS), 57, u"48.0 mS"},
        {TEXT_OF(FXF_D720AmS), 58, u"50.0 mS"},
        {TEXT_OF(FXF_D720AmS), 67, u"95.0 mS"},
        {TEXT_OF(FXF_D720AmS), 68, u"100.0 mS"},
        {TEXT_OF(FXF_D720AmS), 87, u"290.0 mS"},
        {TEXT_OF(FXF_D720AmS), 88, u"300.0 mS"},
        {TEXT_OF(FXF_D720AmS), 109, u"720.0 mS"},
        {TEXT_OF(FXF_D720AmS), 300, u"4540.0 mS"},
        {TEXT_OF(FXF_D720AmS), 301, u""},
    });
}

// Both scales pick the piece by the magnitude and put the sign in front, so -50 and 50 differ only
// by "-". They part company past the end: FXF_S200mS checks out as fully empty there, while
// FXF_R60S keeps a lone "-". A caller that treats an empty text as "no value" therefore sees the
// two differently.
TEST(EffectTimeTexts, SignedMilliseconds)
{
    // The last piece of FXF_S200mS steps by 4 from 100.0 at 95, so 200 gives 100 + 105 * 4 =
    // 520.0. That of FXF_R60S steps by 5 from 40.00 at 120, so 224 gives 40 + 104 * 5 = 560.00.
    // INT_MIN is listed for both because its negation does not fit an int, and it must still land
    // past the end.
    expectCases({
        {TEXT_OF(FXF_S200mS), 0, u"0.0 mS"},
        {TEXT_OF(FXF_S200mS), 49, u"9.8 mS"},
        {TEXT_OF(FXF_S200mS), -50, u"-10.0 mS"},
        {TEXT_OF(FXF_S200mS), 50, u"10.0 mS"},
        {TEXT_OF(FXF_S200mS), 94, u"98.0 mS"},
        {TEXT_OF(FXF_S200mS), 95, u"100.0 mS"},
        {TEXT_OF(FXF_S200mS), 200, u"520.0 mS"},
        {TEXT_OF(FXF_S200mS), -200, u"-520.0 mS"},
        // Past the end: no text, and no sign either.
        {TEXT_OF(FXF_S200mS), 201, u""},
        {TEXT_OF(FXF_S200mS), -201, u""},
        {TEXT_OF(FXF_S200mS), INT_MIN, u""},
        {TEXT_OF(FXF_R60S), 0, u"0.00 mS"},
        {TEXT_OF(FXF_R60S), -10, u"-0.20 mS"},
        {TEXT_OF(FXF_R60S), 49, u"0.98 mS"},
        {TEXT_OF(FXF_R60S), 50, u"1.00 mS"},
        {TEXT_OF(FXF_R60S), 89, u"4.90 mS"},
        {TEXT_OF(FXF_R60S), 90, u"5.00 mS"},
        {TEXT_OF(FXF_R60S), 99, u"9.50 mS"},
        {TEXT_OF(FXF_R60S), 100, u"10.00 mS"},
        {TEXT_OF(FXF_R60S), 109, u"19.00 mS"},
        {TEXT_OF(FXF_R60S), 110, u"20.00 mS"},
        {TEXT_OF(FXF_R60S), 119, u"38.00 mS"},
        {TEXT_OF(FXF_R60S), 120, u"40.00 mS"},
        {TEXT_OF(FXF_R60S), 224, u"560.00 mS"},
        {TEXT_OF(FXF_R60S), -224, u"-560.00 mS"},
        // Past the end the sign stays alone.
        {TEXT_OF(FXF_R60S), 225, u""},
        {TEXT_OF(FXF_R60S), -225, u"-"},
        {TEXT_OF(FXF_R60S), INT_MIN, u"-"},
    });
}

// FXF_300db has no upper end: its last piece adds 5 per step from 100.0 at 145, so 1000 gives 100
// + 855 * 5 = 4375.0. The same piece takes negative values, where -1 works out to -630 and shows
// as 630.0. FXF_D300DBS is closed instead, and 301 is empty.
TEST(EffectTimeTexts, DecayRatesAndReverbTimes)
{
    // FXF_R30inf writes bare numbers with no unit, and its steps grow from 0.1 to 0.2, 0.5, 1 and
    // 5. Its top value 45 is a word, so it has to be caught before the step of 5 would turn it
    // into 35.0.
    expectCases({
        {TEXT_OF(FXF_D300DBS), 109, u"720.0 dB/s"},
        {TEXT_OF(FXF_D300DBS), 301, u""},
        {TEXT_OF(FXF_300db), 0, u"0.0 dB/s"},
        {TEXT_OF(FXF_300db), 59, u"5.9 dB/s"},
        {TEXT_OF(FXF_300db), 60, u"6.0 dB/s"},
        {TEXT_OF(FXF_300db), 80, u"10.0 dB/s"},
        {TEXT_OF(FXF_300db), 119, u"49.0 dB/s"},
        {TEXT_OF(FXF_300db), 120, u"50.0 dB/s"},
        {TEXT_OF(FXF_300db), 145, u"100.0 dB/s"},
        // Where the millisecond twin turns to 10 ms steps this keeps 5.
        {TEXT_OF(FXF_300db), 185, u"300.0 dB/s"},
        {TEXT_OF(FXF_300db), 186, u"305.0 dB/s"},
        {TEXT_OF(FXF_300db), 1000, u"4375.0 dB/s"},
        {TEXT_OF(FXF_300db), -1, u"630.0 dB/s"},
        {TEXT_OF(FXF_R30inf), -1, u""},
        {TEXT_OF(FXF_R30inf), 0, u"0.0"},
        {TEXT_OF(FXF_R30inf), 19, u"1.9"},
        {TEXT_OF(FXF_R30inf), 20, u"2.0"},
        {TEXT_OF(FXF_R30inf), 29, u"3.8"},
        {TEXT_OF(FXF_R30inf), 30, u"4.0"},
        {TEXT_OF(FXF_R30inf), 38, u"8.0"},
        {TEXT_OF(FXF_R30inf), 39, u"9.0"},
        {TEXT_OF(FXF_R30inf), 40, u"10.0"},
        {TEXT_OF(FXF_R30inf), 44, u"30.0"},
        {TEXT_OF(FXF_R30inf), 45, u"INF"},
        {TEXT_OF(FXF_R30inf), 46, u""},
    });
}

// Two step sizes share this scale. From -127 the text rises by a whole decibel per step, value
// plus 48, so -127 reads -79.0. From -96 up it is half the value, so -95 reads -47.5. At -96 both
// rules give -48.0, which is why the join shows no jump.
TEST(EffectTimeTexts, GainInWholeAndHalfDecibels)
{
    // The word is tied to -128 alone. -129 goes back to the half-decibel rule and reads -64.5, so
    // the texts do not fall steadily across the bottom of the scale.
    expectCases({
        // Below "OFF" no keyboard gain exists; it still reads as a cut.
        {TEXT_OF(FXF_Gain), -129, u"-64.5 dB"},
        {TEXT_OF(FXF_Gain), -128, u"OFF"},
        {TEXT_OF(FXF_Gain), -127, u"-79.0 dB"},
        {TEXT_OF(FXF_Gain), -96, u"-48.0 dB"},
        {TEXT_OF(FXF_Gain), -95, u"-47.5 dB"},
        {TEXT_OF(FXF_Gain), -20, u"-10.0 dB"},
        {TEXT_OF(FXF_Gain), -19, u"-9.5 dB"},
        {TEXT_OF(FXF_Gain), -1, u"-0.5 dB"},
        {TEXT_OF(FXF_Gain), 0, u"0.0 dB"},
        {TEXT_OF(FXF_Gain), 19, u"9.5 dB"},
        {TEXT_OF(FXF_Gain), 20, u"10.0 dB"},
        {TEXT_OF(FXF_Gain), 48, u"24.0 dB"},
    });
}
