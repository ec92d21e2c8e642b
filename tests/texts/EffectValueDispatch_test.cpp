// The text of an effect box parameter value chosen by its display and unit
// type: every pair that hands the value to a formatter, every word list, and
// the rules built here from a factor, a mask and a suffix, with the pairs
// that have no rule.
#include "TextCases.h"

#include "texts/FX_Fun_Module.h"
#include "texts/FX_Module.h"

#include <gtest/gtest.h>

#include <array>
#include <climits>

using FX_Module::Let_FX_VALUELAB;
using namespace FX_Fun_Module;

namespace {

// One dispatch case: the display and unit types together pick the rule, and the value is what that
// rule formats.
struct Expected {
    int display;
    int unit;
    int value;
    // Zero-terminated UTF-16, since the conversion below gets no length.
    const char16_t* text;
};

// Keeps going after a mismatch, so one run reports all the rows that are wrong.
void expectDispatched(const std::vector<Expected>& rows)
{
    for (const Expected& row : rows) {
        const QString got = Let_FX_VALUELAB(row.display, row.unit, row.value);
        // An empty literal also matches a default-constructed QString, because Qt compares null
        // and empty strings as equal. The rows cannot tell the two apart.
        const QString want = QString::fromUtf16(row.text);
        // All rows fail on this same source line, so the message has to carry the pair and the
        // value to show which one it was.
        EXPECT_EQ(got, want) << "(" << row.display << ", " << row.unit << ", " << row.value << ") gave \""
                             << got.toStdString() << "\", wanted \"" << want.toStdString() << "\"";
    }
}

} // namespace

// Each pair hands the value over as it is, or, for a signed pair, the
// magnitude with "-" in front of the formatter's text.
TEST(EffectValueDispatch, FormatterPairsHandTheValueOver)
{
    // One pair of types and the formatter it must reach. TEXT_OF fills both the name and the
    // function pointer.
    struct Pair {
        int display;
        int unit;
        const char* name;
        // The expected text comes from calling this function directly, so the test proves only the
        // choice of formatter and the handling of the sign, not the scale itself.
        QString (*format)(int);
        // True where the dispatcher strips the sign and puts "-" back itself. False where the
        // formatter gets the negative value, whether it then writes its own sign, as FXF_D20mS
        // does, or shows a bare magnitude, as FXF_25mS does.
        bool showsSign;
    };
    // Neither type is enough on its own. Display 45 leads to five formatters depending on the
    // unit, and FXF_D500mS is reached from three pairs. The sign rule belongs to the pair too:
    // display 78 is signed with unit 5 but not with unit 15.
    const Pair pairs[] = {
        {6, 0, TEXT_OF(FXF_OffOn), false},
        {19, 0, TEXT_OF(FXF_5400ct), false},
        {23, 9, TEXT_OF(FXF_Phase360), false},
        {24, 9, TEXT_OF(FXF_Phase360A), false},
        {26, 4, TEXT_OF(FXF_1020ct), false},
        {42, 19, TEXT_OF(FXF_Scale01X), false},
        {48, 0, TEXT_OF(FXF_VibChor), false},
        {49, 0, TEXT_OF(FXF_Gain), false},
        {53, 0, TEXT_OF(FXF_BMP), false},
        {54, 0, TEXT_OF(FXF_RevEnv), false},
        {61, 0, TEXT_OF(FXF_R30inf), false},
        {62, 0, TEXT_OF(FXF_BoothLarge), false},
        {64, 0, TEXT_OF(FXF_LFOShape), false},
        {65, 0, TEXT_OF(FXF_LFOCfg), false},
        {72, 5, TEXT_OF(FXF_D5000mS), false},
        {73, 5, TEXT_OF(FXF_D5000mS), false},
        {80, 0, TEXT_OF(FXF_LFOMode), false},
        {81, 0, TEXT_OF(FXF_CabPst), false},
        {85, 9, TEXT_OF(FXF_180deg), false},
        {87, 0, TEXT_OF(FXF_FiltType), false},
        {90, 26, TEXT_OF(FXF_DlyTime), false},
        {94, 0, TEXT_OF(FXF_GateSC), false},
        {95, 0, TEXT_OF(FXF_RoomDelay), false},
        {96, 0, TEXT_OF(FXF_R60S), false},
        {98, 0, TEXT_OF(FXF_RoomDelay2), false},
        {99, 0, TEXT_OF(FXF_BoothGate), false},
        {100, 0, TEXT_OF(FXF_BoothGate), false},
        {116, 0, TEXT_OF(FXF_DlySel), false},
        {0, 1, TEXT_OF(FXF_DB), false},
        {0, 7, TEXT_OF(FXF_PerCent), false},
        {0, 8, TEXT_OF(FXF_WetDry), false},
        {1, 1, TEXT_OF(FXF_DB), false},
        {1, 7, TEXT_OF(FXF_PerCent), false},
        {1, 8, TEXT_OF(FXF_WetDry), false},
        {1, 19, TEXT_OF(FXF_Scale1X), false},
        {3, 0, TEXT_OF(FXF_CmpSCMidW), true},
        {11, 19, TEXT_OF(FXF_ScaleBy5X), true},
        {12, 11, TEXT_OF(FXF_RoomSize4m), false},
        {12, 19, TEXT_OF(FXF_ScaleBy5X), true},
        {13, 11, TEXT_OF(FXF_RoomSize16m), false},
        {14, 5, TEXT_OF(FXF_D20mS), false},
        {14, 14, TEXT_OF(FXF_CompRatioM), true},
        {16, 5, TEXT_OF(FXF_25mS), false},
        {25, 2, TEXT_OF(FXF_510Hz), false},
        {25, 19, TEXT_OF(FXF_ScaleBy2X), false},
        {34, 5, TEXT_OF(FXF_D500mS), false},
        {35, 5, TEXT_OF(FXF_D500mS), false},
        {36, 14, TEXT_OF(FXF_CompRatio), true},
        {36, 16, TEXT_OF(FXF_D500mS), false},
        {45, 4, TEXT_OF(FXF_CT01_1), true},
        {45, 5, TEXT_OF(FXF_D230mS), true},
        {45, 7, TEXT_OF(FXF_LFODepth), true},
        {45, 10, TEXT_OF(FXF_D100S), true},
        {45, 15, TEXT_OF(FXF_D230dbs), true},
        {46, 4, TEXT_OF(FXF_CT100100), true},
        {46, 5, TEXT_OF(FXF_S200mS), false},
        {46, 7, TEXT_OF(FXF_DphB), true},
        {46, 10, TEXT_OF(FXF_D100AS), true},
        {47, 2, TEXT_OF(FXF_L10Hz), true},
        {47, 19, TEXT_OF(FXF_10x), true},
        {51, 2, TEXT_OF(FXF_294Hz), true},
        {51, 19, TEXT_OF(FXF_25088HZ), true},
        {58, 5, TEXT_OF(FXF_D620mS), true},
        {59, 5, TEXT_OF(FXF_D620AmS), true},
        {60, 10, TEXT_OF(FXF_2150sec), false},
        {60, 19, TEXT_OF(FXF_12x), true},
        {78, 5, TEXT_OF(FXF_D720mS), true},
        {78, 15, TEXT_OF(FXF_300db), false},
        {79, 0, TEXT_OF(FXF_1000), true},
        {79, 5, TEXT_OF(FXF_D720AmS), true},
        {79, 15, TEXT_OF(FXF_D300DBS), true},
        {79, 25, TEXT_OF(FXF_Gain), false},
        {91, 26, TEXT_OF(FXF_DphA), true},
        {92, 10, TEXT_OF(FXF_D22msd), true},
        {92, 19, TEXT_OF(FXF_34x), true},
    };
    // The walk from -130 to 310 goes below the "OFF" of FXF_Gain at -128 and past 300, where
    // several closed scales stop, so two formatters that agree in the middle can still be told
    // apart. It stays clear of INT_MIN, for which the negation below would overflow.
    for (const Pair& p : pairs) {
        for (int v = -130; v <= 310; ++v) {
            // The flag matters where a scale has no text of its own for negatives. For (45, 5) and
            // -1 the wanted text is "-" plus FXF_D230mS of 1, "-0.1 mS", whereas handing -1 over
            // unchanged would give "282.0 mS". Zero takes the unsigned branch, so "-0.0" is never
            // expected.
            const QString want = p.showsSign && v < 0 ? QStringLiteral("-") + p.format(-v) : p.format(v);
            // Stops the whole test at the first mismatch, as a wrong formatter could otherwise
            // fail for up to 441 values of one pair.
            ASSERT_EQ(Let_FX_VALUELAB(p.display, p.unit, v), want)
                << p.name << " under (" << p.display << ", " << p.unit << ") for " << v;
        }
    }
}

// The words are compared letter by letter, arrows and blanks included, so tidying a spelling on
// one side breaks the match.
TEST(EffectValueDispatch, WordListsHaveUnitTypeZeroOnly)
{
    struct List {
        int display;
        // Words for values 0, 1 and 2. A null entry stands for an empty text, either because the
        // list has two words or, for display 118, because value 0 has none.
        std::array<const char*, 3> words;
    };
    const List lists[] = {
        {50, {"OUT", "IN", nullptr}},
        {66, {"Ch->4T", "4T->Ch", nullptr}},
        {67, {"FL->4T", "4T->FL", nullptr}},
        {68, {"Dly->Rvb", "Rvb->Dly", nullptr}},
        {69, {"Dly->Ch", "Ch>Dly", nullptr}},
        {70, {"Ch->Rvb", "Rvb->Ch", nullptr}},
        {76, {"FL->Rvb", "Rvb->FL", nullptr}},
        {77, {"FL->DLY", "DLY->FL", nullptr}},
        {84, {"L*R", "OSC", nullptr}},
        {86, {"Rvb->Shp", "Shp->Rvb", nullptr}},
        {88, {"FL->Shp", "Shp->FL", nullptr}},
        {89, {"FL->Pch", "Pch->FL", nullptr}},
        {93, {"PreDist", "PostDist", "Bypass"}},
        {97, {"Rvb->Cmp", "Cmp->Rvb", nullptr}},
        {101, {"Triangle", "Trapzoid", nullptr}},
        {103, {"EVEN", "ODD", "ALL"}},
        {104, {"L", "R", "L&R"}},
        {111, {"OUTPUT", "INPUT", nullptr}},
        {113, {"(L+R)/2", "L", "R"}},
        {114, {"L & R", "L", "R"}},
        {118, {nullptr, "SLOW", "FAST"}},
        {119, {"CW", "CCW", nullptr}},
        {123, {"Normal", "No Accel", "Stopped"}},
        {124, {"RISE", "FALL", nullptr}},
        {125, {"NOTCH", "PEAK", nullptr}},
        {126, {"LOW", "MID", "HIGH"}},
    };
    for (const List& l : lists) {
        // Walks all three slots, so a two-word list is also checked to be empty at 2.
        for (int v = 0; v < 3; ++v)
            EXPECT_EQ(Let_FX_VALUELAB(l.display, 0, v).toStdString(), l.words[std::size_t(v)] ? l.words[std::size_t(v)] : "")
                << l.display << " value " << v;
        // Just outside the slots and at the ends of int, where an index cut to fewer bits or left
        // unchecked could hit a word.
        for (int v : {INT_MIN, -1, 3, INT_MAX})
            EXPECT_EQ(Let_FX_VALUELAB(l.display, 0, v), QString()) << l.display << " value " << v;
        // The unit is part of the key: display 50 gives "OUT" for value 0 under unit 0 and nothing
        // under unit 1.
        EXPECT_EQ(Let_FX_VALUELAB(l.display, 1, 0), QString()) << l.display;
    }
}

// The factor belongs to the pair, not to the display type. Display 27 doubles with most units
// listed, so 25 gives 50%, but with unit 3 it leaves 5 as "5 ST". Doubling INT_MIN gives
// -4294967296, so the product must be wider than 32 bits.
TEST(EffectValueDispatch, FactorsMasksAndSuffixes)
{
    // Suffixes are matched exactly, including whether a blank precedes them ("1.4samps" but "1.2
    // Samps") and the letter case. Rules with the same factor can still differ in sign: -15 is
    // "-1.5" under (15, 0) and "1.5" under (16, 0), both counting tenths. In the plain decimal
    // group, (55, 19) counts 0.02 per step, so 5 gives "0.1x" and 50 gives "1x" rather than
    // "1.00x".
    expectDispatched({
        // Integer products with their sign.
        {0, 0, -5, u"-5"},
        {0, 3, 5, u"5 ST"},
        {0, 4, -2, u"-2 ct"},
        {0, 19, 3, u"3 x"},
        {0, 25, 7, u"7 samps"},
        {1, 0, 9, u"9"},
        {1, 12, 4, u"4 mm"},
        {1, 25, -1, u"-1 samps"},
        {9, 25, 3, u"30 Samps"},
        {10, 25, 3, u"30 Samp"},
        {11, 11, 3, u"3m"},
        {27, 1, 5, u"10 dB"},
        {27, 1, -5, u"-10 dB"},
        {27, 3, 5, u"5 ST"},
        {27, 4, 3, u"6 ct"},
        {27, 7, 25, u"50%"},
        {27, 8, 50, u"100%"},
        {27, 12, 6, u"12 mm"},
        {27, 16, 60, u"120 bpm"},
        {27, 25, 8, u"16 Samps"},
        {28, 25, 8, u"16 Samp"},
        {34, 35, 3, u"12 Samps"},
        {35, 25, 3, u"12 Samp"},
        {122, 9, -90, u"-90 deg"},
        {27, 1, INT_MIN, u"-4294967296 dB"},
        // Masked products: signed rules put the "-" in front themselves,
        // unsigned ones show the magnitude.
        {8, 7, 3, u"1.5%"},
        {8, 7, -3, u"1.5%"},
        {11, 2, -3, u"-3.00 Hz"},
        {11, 2, 0, u"0.00 Hz"},
        {13, 25, 7, u"1.4samps"},
        {15, 0, -15, u"-1.5"},
        {15, 0, 15, u"1.5"},
        {15, 3, -5, u"-0.5 ct"},
        {15, 4, 5, u"0.5 ct"},
        {16, 0, -15, u"1.5"},
        {21, 5, -3, u"-1.2 mS"},
        {21, 25, 3, u"1.2 Samps"},
        {22, 1, -7, u"-3.5dB"},
        {22, 1, 0, u"0.0dB"},
        {44, 0, 10, u"1:2.0"},
        {44, 0, -10, u"1:2.0"},
        {75, 19, -25, u"-1.00 x"},
        {75, 19, 1, u"0.04 x"},
        // Plain decimals: no trailing zeros, no point when whole.
        {14, 3, 7, u"1.4 ST"},
        {14, 3, 10, u"2 ST"},
        {14, 3, -7, u"-1.4 ST"},
        {14, 11, 1, u"0.2 m"},
        {41, 19, 150, u"1.5 X"},
        {41, 19, 101, u"1.01 X"},
        {41, 19, -100, u"-1 X"},
        {55, 19, 50, u"1x"},
        {55, 19, 5, u"0.1x"},
        {55, 19, 0, u"0x"},
    });
}

// The octave is 12 added to the value before the scale is read: 57 becomes note 69, which is 440
// Hz. Near INT_MAX that sum leaves 32 bits and must still count as past the end, "0 Hz". Note
// names divide by 12 and take one off the octave, so 127 is 10 remainder 7, "G9", and INT_MAX is
// 178956970 remainder 7, "G178956969".
TEST(EffectValueDispatch, PairsWithATwistOfTheirOwn)
{
    // In the signed rows at the end the "-" is written even when the formatter returns nothing,
    // which leaves it alone for -190 under (46, 4). The magnitude of INT_MIN has no int form, so
    // the text expected there is that of the largest int, one less than the true magnitude.
    expectDispatched({
        // The note-frequency scale read an octave up.
        {2, 2, 0, u"17 Hz"},
        {2, 2, 57, u"440 Hz"},
        {2, 2, 127, u"25088 Hz"},
        {2, 2, 128, u"0 Hz"},
        {2, 2, INT_MAX, u"0 Hz"},
        {4, 0, -3, u"anti-q45"},
        {4, 0, -1, u"anti-q45"},
        {4, 0, 0, u"0.00 ct"},
        {4, 0, 75, u"2.00 ct"},
        {43, 0, 60, u"C4"},
        {43, 0, 0, u"C-1"},
        {43, 0, 127, u"G9"},
        {43, 0, -1, u""},
        {43, 0, INT_MIN, u""},
        {43, 0, INT_MAX, u"G178956969"},
        {52, 19, 0, u"x"},
        {52, 19, -40, u"x"},
        {52, 19, INT_MAX, u"x"},
        // Signed formatters of the magnitude, where it has no text.
        {79, 15, -4, u"-0.8 dB/s"},
        {79, 15, 4, u"0.8 dB/s"},
        {46, 4, -190, u"-"},
        {45, 4, INT_MIN, u"-2147483647 ct"},
    });
}

// Two ways to have no rule are mixed here: display types that none of the tables above lists, such
// as 5 and 200, and known ones with the wrong unit, such as 48 with 19 or 52 with 0. Negative and
// very large display types must end in the same empty text, not in a lookup out of bounds.
TEST(EffectValueDispatch, PairsWithoutARuleHaveNoText)
{
    // Most of these values are small on purpose: they would have a text under a neighbouring pair,
    // as 0 has under (48, 0) and 1 under (122, 9), so an empty result can only come from the pair.
    expectDispatched({
        {5, 0, 0, u""},
        {5, 1, 3, u""},
        {127, 0, 0, u""},
        {200, 19, 1, u""},
        {-1, 0, 0, u""},
        {INT_MIN, 0, 0, u""},
        {65535, 0, 0, u""},
        {0, 2, 4, u""},
        {48, 19, 0, u""},
        {15, 1, 5, u""},
        {27, 0, 1, u""},
        {52, 0, 0, u""},
        {122, 0, 1, u""},
        {6, 9, 0, u""},
    });
}
