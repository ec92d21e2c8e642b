// Equaliser and compressor parameters of the multi: the first and last index
// of every piece of every scale, the indices just outside, and the extremes
// of the 32-bit range. Expected texts are worked out from the scales by hand.
#include "TextCases.h"

#include "texts/NQ4_Labels_Module.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

using namespace NQ4_Labels_Module;

namespace {

using namespace text_cases;

double leadingValue(const QString& text)
{
    int end = 0;
    while (end < text.size() && (text[end].isDigit() || text[end] == u'.'))
        ++end;
    bool ok = false;
    const double number = text.left(end).toDouble(&ok);
    EXPECT_TRUE(ok) << text.toStdString();
    return number;
}

} // namespace

TEST(EffectScaleTexts, ShortTimeInMilliseconds)
{
    expectTexts(SCE_228ms, {
        {INT_MIN, ""}, {-1, ""},
        {0, "0.0 mS"}, {99, "9.9 mS"},
        {100, "10.0 mS"}, {189, "99.0 mS"},
        {190, "100.0 mS"}, {254, "228.0 mS"}, {255, "230.0 mS"},
        {256, ""}, {INT_MAX, ""},
    });
}

TEST(EffectScaleTexts, LongTimeInMilliseconds)
{
    expectTexts(SCE_3000ms, {
        {INT_MIN, ""}, {-1, ""},
        {0, "0 mS"}, {59, "59 mS"},
        {60, "60 mS"}, {104, "148 mS"},
        {105, "150 mS"}, {174, "495 mS"},
        {175, "500 mS"}, {224, "990 mS"},
        {225, "1000 mS"}, {244, "1950 mS"},
        {245, "2000 mS"}, {255, "3000 mS"},
        {256, ""}, {INT_MAX, ""},
    });
}

TEST(EffectScaleTexts, FrequencyInWholeHertz)
{
    expectTexts(SCE_25088_Frq, {
        {INT_MIN, "0 Hz"}, {-29, "0 Hz"},
        // Below the lowest note: a table of its own.
        {-28, "8 Hz"}, {-11, "8 Hz"},
        {-10, "9 Hz"}, {-9, "9 Hz"},
        {-8, "10 Hz"},
        {-7, "11 Hz"}, {-6, "11 Hz"},
        {-5, "12 Hz"},
        {-4, "13 Hz"}, {-3, "13 Hz"},
        {-2, "14 Hz"},
        {-1, "15 Hz"},
        // Equal temperament, 440 Hz at 57, nearest whole hertz.
        {0, "16 Hz"}, {1, "17 Hz"}, {12, "33 Hz"}, {45, "220 Hz"}, {57, "440 Hz"},
        {69, "880 Hz"}, {93, "3520 Hz"}, {105, "7040 Hz"}, {117, "14080 Hz"}, {127, "25088 Hz"},
        // Close to a half: 24.4997, exactly 27.5 (goes up), 92.4986, 1046.502.
        {7, "24 Hz"}, {9, "28 Hz"}, {30, "92 Hz"}, {72, "1047 Hz"},
        {128, "0 Hz"}, {INT_MAX, "0 Hz"},
    });
}

TEST(EffectScaleTexts, CompressionRatio)
{
    expectTexts(SCE_EQRatio, {
        {INT_MIN, ""}, {-1, ""},
        {0, "1.0:1"}, {39, "4.9:1"},
        {40, "5.0:1"}, {64, "9.8:1"},
        {65, "10.0:1"}, {84, "19.5:1"},
        {85, "20.0:1"}, {86, "30.0:1"}, {87, "50.0:1"}, {88, "100.0:1"}, {89, "INF"},
        {90, ""}, {INT_MAX, ""},
    });
}

TEST(EffectScaleTexts, BandWidth)
{
    expectTexts(SCE_EQWidth, {
        {INT_MIN, ""}, {-1, ""},
        {0, "0.010"}, {1, "0.010"}, {5, "0.015"}, {6, "0.015"}, {12, "0.024"}, {24, "0.048"},
        {25, "0.050"}, {26, "0.055"}, {34, "0.095"},
        {35, "0.100"}, {44, "0.190"},
        {45, "0.200"}, {59, "0.480"},
        {60, "0.500"}, {151, "5.050"},
        {152, ""}, {INT_MAX, ""},
    });
}

// Between the boundaries the scales must keep climbing (the frequencies of
// the low table and the two pairs of shared widths only must not fall).
TEST(EffectScaleTexts, EveryScaleRisesOverItsRange)
{
    struct Range {
        const char* name;
        QString (*function)(int);
        int first;
        int last;
        bool strict;
    };
    const Range ranges[] = {
        {"SCE_228ms", SCE_228ms, 0, 255, true},
        {"SCE_3000ms", SCE_3000ms, 0, 255, true},
        {"SCE_25088_Frq", SCE_25088_Frq, -28, 127, false},
        {"SCE_EQRatio", SCE_EQRatio, 0, 88, true},
        {"SCE_EQWidth", SCE_EQWidth, 0, 151, false},
    };
    for (const Range& r : ranges) {
        double previous = leadingValue(r.function(r.first));
        for (int raw = r.first + 1; raw <= r.last; ++raw) {
            const double number = leadingValue(r.function(raw));
            if (r.strict)
                EXPECT_GT(number, previous) << r.name << " raw " << raw;
            else
                EXPECT_GE(number, previous) << r.name << " raw " << raw;
            previous = number;
        }
    }
}
