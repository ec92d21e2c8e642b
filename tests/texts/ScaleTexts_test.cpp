// Program and layer parameters held as indices into nonlinear scales: the
// first and last index of every piece of every scale, the indices just
// outside, and the extremes of the 32-bit range, each with the text a value
// label shows. Expected texts are worked out from the scales by hand.
#include "TextCases.h"

#include "texts/NQ4_Labels_Module.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

using namespace NQ4_Labels_Module;

namespace {

using namespace text_cases;

// The number a text starts with; a "- " sign (hyphen and blank) counts as
// minus, as it does for the impact scales.
double leadingNumber(const QString& text)
{
    QString t = text;
    if (t.startsWith(QStringLiteral("- ")))
        t.remove(1, 1);
    int end = 0;
    while (end < t.size() && (t[end].isDigit() || t[end] == u'.' || (end == 0 && t[end] == u'-')))
        ++end;
    bool ok = false;
    const double number = t.left(end).toDouble(&ok);
    EXPECT_TRUE(ok) << text.toStdString();
    return number;
}

} // namespace

TEST(ScaleTexts, DelayInSeconds)
{
    expectTexts(PEP2MinMax, {
        {INT_MIN, "0.000s"}, {-1, "0.000s"},
        {0, "0.000s"}, {25, "0.050s"},
        {26, "0.055s"}, {35, "0.100s"},
        {36, "0.110s"}, {55, "0.300s"},
        {56, "0.320s"}, {90, "1.000s"},
        {91, "1.050s"}, {170, "5.000s"},
        {171, "5.100s"}, {220, "10.000s"},
        {221, "10.200s"}, {230, "12.000s"},
        {231, "12.500s"}, {254, "24.000s"},
        {255, "25.000s"},
        {256, "0.000s"}, {INT_MAX, "0.000s"},
    });
}

TEST(ScaleTexts, PitchKeyTrackingInCentsPerKey)
{
    expectTexts(PEP1KeyTrk, {
        {INT_MIN, ""}, {-121, ""},
        {-120, "-2400 ct/key"}, {-116, "-1600 ct/key"},
        {-115, "-1500 ct/key"}, {-112, "-1200 ct/key"},
        {-111, "-1150 ct/key"}, {-96, "-400 ct/key"},
        {-95, "-380 ct/key"}, {-86, "-200 ct/key"},
        {-85, "-195 ct/key"}, {-78, "-160 ct/key"},
        {-77, "-158 ct/key"}, {-53, "-110 ct/key"},
        {-52, "-109 ct/key"}, {-33, "-90 ct/key"},
        {-32, "-88 ct/key"}, {-8, "-40 ct/key"},
        {-7, "-35 ct/key"}, {0, "0 ct/key"}, {8, "40 ct/key"},
        {9, "42 ct/key"}, {33, "90 ct/key"},
        {34, "91 ct/key"}, {53, "110 ct/key"},
        {54, "112 ct/key"}, {77, "158 ct/key"},
        {78, "160 ct/key"}, {86, "200 ct/key"},
        {87, "220 ct/key"}, {96, "400 ct/key"},
        {97, "450 ct/key"}, {112, "1200 ct/key"},
        // The two top pieces have no blank before the unit; their mirror
        // images below zero keep it.
        {113, "1300ct/key"}, {116, "1600ct/key"},
        {117, "1800ct/key"}, {120, "2400ct/key"},
        {121, ""}, {INT_MAX, ""},
    });
}

TEST(ScaleTexts, PitchKeyTrackingIsOddSymmetric)
{
    for (int raw = 1; raw <= 120; ++raw)
        EXPECT_EQ(leadingNumber(PEP1KeyTrk(-raw)), -leadingNumber(PEP1KeyTrk(raw))) << "raw " << raw;
}

TEST(ScaleTexts, VelocityTrackingInCents)
{
    expectTexts(PEP1VelTrk, {
        {INT_MIN, ""}, {-124, ""},
        {-123, "-7200 ct"}, {-122, "-6700 ct"},
        {-121, "-6500 ct"}, {-119, "-5500 ct"},
        {-118, "-5300 ct"},
        {-117, "-5000 ct"}, {-77, "-1000 ct"},
        {-76, "-950 ct"}, {-65, "-400 ct"},
        {-64, "-380 ct"}, {-55, "-200 ct"},
        {-54, "-190 ct"}, {-45, "-100 ct"},
        {-44, "-95 ct"}, {-35, "-50 ct"},
        {-34, "-48 ct"}, {-20, "-20 ct"},
        {-19, "-19 ct"}, {0, "0 ct"}, {19, "19 ct"},
        // Not a mirror image of the negative side between 20 and 45.
        {20, "22 ct"}, {34, "50 ct"},
        {35, "55 ct"}, {45, "105 ct"},
        {46, "110 ct"}, {55, "200 ct"},
        {56, "220 ct"}, {65, "400 ct"},
        {66, "450 ct"}, {77, "1000 ct"},
        {78, "1100 ct"}, {117, "5000 ct"},
        {118, "5300 ct"},
        {119, "5500 ct"}, {121, "6500 ct"},
        {122, "6700 ct"}, {123, "7200 ct"},
        {124, ""}, {INT_MAX, ""},
    });
}

TEST(ScaleTexts, LevelKeyTrackingHasATextForEveryValue)
{
    expectTexts(PEPLevKeyTrk, {
        {INT_MIN, "-42949672.96 dB/key"},
        {-120, "-2.40 dB/key"}, {-50, "-1.00 dB/key"}, {-1, "-0.02 dB/key"},
        {0, "0.00 dB/key"}, {1, "0.02 dB/key"}, {120, "2.40 dB/key"},
        {INT_MAX, "42949672.94 dB/key"},
    });
}

TEST(ScaleTexts, PortamentoRateInKeysPerSecond)
{
    expectTexts(PEPPORTO, {
        {INT_MIN, ""}, {-1, ""},
        {0, "1.0 Key/s"}, {20, "5.0 Key/s"},
        {21, "5.3 Key/s"}, {22, "5.6 Key/s"},
        {23, "6.0 Key/s"}, {31, "10.0 Key/s"},
        {32, "11.0 Key/s"}, {47, "26.0 Key/s"},
        {48, "28.0 Key/s"}, {59, "50.0 Key/s"},
        {60, "53.0 Key/s"}, {61, "56.0 Key/s"},
        {62, "60.0 Key/s"}, {70, "100.0 Key/s"},
        {71, "110.0 Key/s"}, {86, "260.0 Key/s"},
        {87, "280.0 Key/s"}, {98, "500.0 Key/s"},
        {99, "530.0 Key/s"}, {100, "560.0 Key/s"},
        {101, "600.0 Key/s"}, {109, "1000.0 Key/s"},
        {110, "1100.0 Key/s"}, {125, "2600.0 Key/s"},
        {126, "2800.0 Key/s"}, {127, "3000.0 Key/s"},
        {128, ""}, {INT_MAX, ""},
    });
}

TEST(ScaleTexts, AsrAndEnvelopeTimesInSeconds)
{
    expectTexts(PEPASR, {
        {INT_MIN, "0.00s"}, {-1, "0.00s"},
        // The three shortest times keep three decimals and a blank.
        {0, "0 s"}, {1, "0.002 s"}, {2, "0.005 s"},
        {3, "0.01s"},
        {4, "0.02s"}, {102, "1.98s"},
        {103, "2.00s"}, {178, "5.00s"},
        {179, "5.10s"}, {228, "10.00s"},
        {229, "10.50s"}, {238, "15.00s"},
        {239, "16.00s"}, {248, "25.00s"},
        {249, "30.00s"}, {255, "60.00s"},
        {256, "0.00s"}, {INT_MAX, "0.00s"},
    });
}

TEST(ScaleTexts, LfoRateOrTempoDivision)
{
    expectTexts(PEPLFOMinMax, {
        {INT_MIN, "0.00 H"}, {-5, "0.00 H"},
        {-4, "1/16 nt"}, {-3, "1/8 tr"}, {-2, "1/8 nt"}, {-1, "1/4 nt"},
        {0, "0.00 H"}, {19, "0.19 H"},
        {20, "0.20 H"}, {35, "0.95 H"},
        {36, "1.00 H"}, {125, "9.90 H"},
        {126, "10.00 H"}, {175, "19.80 H"},
        {176, "20.00 H"}, {184, "24.00 H"}, {200, "32.00 H"},
        {201, "0.00 H"}, {INT_MAX, "0.00 H"},
    });
}

TEST(ScaleTexts, EnvelopeControlTimeFactor)
{
    expectTexts(PEPEnvCntAdj, {
        {INT_MIN, ""}, {-44, ""},
        {-43, "0.018 x"}, {-42, "0.020 x"}, {-22, "0.130 x"}, {-2, "0.800 x"}, {-1, "0.900 x"},
        {0, "1.000 x"}, {6, "1.600 x"},
        {7, "1.800 x"}, {9, "2.200 x"},
        {10, "2.500 x"}, {17, "4.700 x"}, {24, "9.000 x"},
        {25, "10.000 x"}, {31, "16.000 x"},
        {32, "18.000 x"}, {34, "22.000 x"},
        {35, "25.000 x"}, {39, "36.000 x"}, {43, "50.000 x"},
        {44, ""}, {INT_MAX, ""},
    });
}

TEST(ScaleTexts, EnvelopeControlImpactSignsWithHyphenAndBlank)
{
    expectTexts(PEPEnvDBAdj, {
        {INT_MIN, "- 429496729.6 dB"},
        {-120, "- 24.0 dB"}, {-1, "- 0.2 dB"},
        {0, "0.0 dB"}, {5, "1.0 dB"}, {120, "24.0 dB"},
        {INT_MAX, "429496729.4 dB"},
    });
    expectTexts(PEPEnvDBKey, {
        {INT_MIN, "- 42949672.96 dB"},
        {-100, "- 2.00 dB"}, {-1, "- 0.02 dB"},
        {0, "0.00 dB"}, {1, "0.02 dB"}, {100, "2.00 dB"},
        {INT_MAX, "42949672.94 dB"},
    });
}

TEST(ScaleTexts, PitchOffsetInHertz)
{
    expectTexts(PEP_L10Hz, {
        {INT_MIN, ""}, {-101, ""},
        {-100, "-10.00 Hz"}, {-99, "-9.90 Hz"}, {-1, "-0.10 Hz"},
        {0, "0.00 Hz"}, {1, "0.10 Hz"}, {99, "9.90 Hz"}, {100, "10.00 Hz"},
        {101, ""}, {INT_MAX, ""},
    });
}

// Between the boundaries the tables must keep climbing: a slipped step or a
// fixed text out of order shows up as a value that fails to rise.
TEST(ScaleTexts, EveryScaleRisesStrictlyOverItsRange)
{
    struct Range {
        const char* name;
        QString (*function)(int);
        int first;
        int last;
    };
    const Range ranges[] = {
        {"PEP2MinMax", PEP2MinMax, 0, 255},
        {"PEP1KeyTrk", PEP1KeyTrk, -120, 120},
        {"PEP1VelTrk", PEP1VelTrk, -123, 123},
        {"PEPLevKeyTrk", PEPLevKeyTrk, -120, 120},
        {"PEPPORTO", PEPPORTO, 0, 127},
        {"PEPASR", PEPASR, 0, 255},
        {"PEPLFOMinMax", PEPLFOMinMax, 0, 200},
        {"PEPEnvCntAdj", PEPEnvCntAdj, -43, 43},
        {"PEPEnvDBAdj", PEPEnvDBAdj, -120, 120},
        {"PEPEnvDBKey", PEPEnvDBKey, -100, 100},
        {"PEP_L10Hz", PEP_L10Hz, -100, 100},
    };
    for (const Range& r : ranges) {
        double previous = leadingNumber(r.function(r.first));
        for (int raw = r.first + 1; raw <= r.last; ++raw) {
            const double number = leadingNumber(r.function(raw));
            EXPECT_GT(number, previous) << r.name << " raw " << raw;
            previous = number;
        }
    }
}
