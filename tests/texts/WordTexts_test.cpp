#include "texts/NQ4_Labels_Module.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <climits>

using namespace NQ4_Labels_Module;

namespace {

using TextFunction = QString (*)(int);

struct WordCase {
    const char* function;
    TextFunction text;
    int value;
    QString expected;
};

// The rows a value menu gets: the text of every value in the range that has
// one.
QStringList menuRows(TextFunction text, int min, int max)
{
    QStringList rows;
    for (int v = min; v <= max; ++v) {
        const QString row = text(v);
        if (!row.isEmpty())
            rows << row;
    }
    return rows;
}

#define FN(f) #f, f

TEST(WordTexts, EachFunctionGivesItsTextAtTheEdgesOfItsList)
{
    const WordCase cases[] = {
        {FN(PEP1Xpose), -12, QStringLiteral("-12 ST")},
        {FN(PEP1Xpose), 0, QStringLiteral("0 ST")},
        {FN(PEP1Xpose), 24, QStringLiteral("24 ST")},
        {FN(PEP1AltMethod), 0, QStringLiteral("Switched")},
        {FN(PEP1AltMethod), 1, QStringLiteral("Continuous")},
        {FN(PEP1AltMethod), 2, QString()},
        {FN(PEP1AltMethod), -1, QString()},
        {FN(PEP1PlayBack), 0, QStringLiteral("Normal")},
        {FN(PEP1PlayBack), 2, QStringLiteral("BiDirect")},
        {FN(PEP1PlayBack), 3, QStringLiteral("Noise")},
        {FN(PEP1PlayBack), 4, QString()},
        {FN(PEP2VelZone), 0, QStringLiteral("ppp")},
        {FN(PEP2VelZone), 7, QStringLiteral("fff")},
        {FN(PEP2VelZone), 8, QString()},
        {FN(PEP2VelZone), -1, QString()},
        {FN(PEP2PBMode), 0, QStringLiteral("All")},
        {FN(PEP2PBMode), 2, QStringLiteral("Key")},
        {FN(PEP2PBMode), 3, QString()},
        // The enable sense is the reverse of the playback mode's order.
        {FN(PEP2S), 0, QStringLiteral("Reverse")},
        {FN(PEP2S), 1, QStringLiteral("Normal")},
        {FN(PEP2S), 2, QString()},
        {FN(PEP2AltInput), 127, QStringLiteral("None")},
        {FN(PEP2AltInput), 0, QStringLiteral("Layer 1")},
        {FN(PEP2AltInput), 126, QStringLiteral("Layer 127")},
        {FN(PEPPERCENT), -100, QStringLiteral("-100 %")},
        {FN(PEPPERCENT), 100, QStringLiteral("100 %")},
        {FN(PEPLoopSeg), 0, QStringLiteral("Off")},
        {FN(PEPLoopSeg), 1, QStringLiteral("Seg 1 F")},
        {FN(PEPLoopSeg), 3, QStringLiteral("Seg 3 F")},
        {FN(PEPLoopSeg), 4, QStringLiteral("Seg 1 B")},
        {FN(PEPLoopSeg), 6, QStringLiteral("Seg 3 B")},
        {FN(PEPLoopSeg), 7, QString()},
        {FN(PEPLoopSeg), -1, QString()},
        {FN(PEPLoopX), 0, QStringLiteral("Inf")},
        {FN(PEPLoopX), 1, QStringLiteral("1 x")},
        {FN(PEPLoopX), 31, QStringLiteral("31 x")},
        {FN(PEPEnvMode), 0, QStringLiteral("User")},
        {FN(PEPEnvMode), 1, QStringLiteral("Natural")},
        {FN(PEPEnvMode), 2, QStringLiteral("Natural")},
        {FN(PEPOutPanMode), 0, QStringLiteral("Fixed")},
        {FN(PEPOutPanMode), 1, QStringLiteral("+MIDI")},
        {FN(PEPOutPanMode), 3, QStringLiteral("Reverse")},
        {FN(PEPOutPanMode), 4, QString()},
        {FN(PEPDB), -96, QStringLiteral("-96 dB")},
        {FN(PEPDB), 0, QStringLiteral("0 dB")},
        {FN(PEPLASRMODE), 0, QStringLiteral("Normal")},
        {FN(PEPLASRMODE), 1, QStringLiteral("Hold")},
        {FN(PEPLASRMODE), 2, QStringLiteral("Repeat")},
        {FN(PEPLASRMODE), 5, QStringLiteral("Repeat")},
        {FN(PEPLASRMODE), -1, QStringLiteral("Repeat")},
        {FN(PEPPANT), 0, QStringLiteral("0 None")},
        {FN(PEPPANT), 1, QStringLiteral("1 DrmPan01")},
        {FN(PEPPANT), 2, QStringLiteral("2")},
        {FN(PEPPANT), 7, QStringLiteral("7 Perc Pan")},
        {FN(PEPPANT), 9, QStringLiteral("9 GMPan02")},
        {FN(PEPPANT), 12, QStringLiteral("12")},
        {FN(PEPPANT), -1, QStringLiteral("-1")},
        {FN(PEPLFOPhase), 0, QStringLiteral("0 \u00B0")},
        {FN(PEPLFOPhase), 3, QStringLiteral("270 \u00B0")},
        {FN(PEPLFOPhase), 4, QString()},
        {FN(PEPLFOPhase), -1, QString()},
        {FN(PEPDBFX), 0, QStringLiteral("OFF")},
        {FN(PEPDBFX), 1, QStringLiteral("-95 dB")},
        {FN(PEPDBFX), 95, QStringLiteral("-1 dB")},
        {FN(PEPDBFX), 96, QStringLiteral("0 dB")},
        {FN(PEPDBFX), 120, QStringLiteral("24 dB")},
        {FN(PEPFXMODE), 0, QStringLiteral("Use Program FX")},
        {FN(PEPFXMODE), 1, QStringLiteral("Layer-Specific FX")},
        {FN(PEPFXMODE), 2, QStringLiteral("Use Another Layer FX")},
        {FN(PEPFXMODE), 3, QString()},
        {FN(PEPUSEFX), 0, QStringLiteral("Layer 1")},
        {FN(PEPUSEFX), 31, QStringLiteral("Layer 32")},
        {FN(PEPPREPOST), 0, QStringLiteral("POST")},
        {FN(PEPPREPOST), 1, QStringLiteral("PRE")},
        {FN(PEPPREPOST), 2, QStringLiteral("PRE")},
        {FN(PEPOFFON), 0, QStringLiteral("OFF")},
        {FN(PEPOFFON), 1, QStringLiteral("ON")},
        {FN(PEPOFFON), -1, QStringLiteral("ON")},
        {FN(PEPDBPERCENT), 0, QStringLiteral("dB")},
        {FN(PEPDBPERCENT), 1, QStringLiteral("%")},
        {FN(PEPDBPERCENT), 7, QStringLiteral("%")},
    };
    for (const WordCase& c : cases) {
        const QString actual = c.text(c.value);
        EXPECT_EQ(actual, c.expected) << c.function << "(" << c.value << ") gave \""
                                      << actual.toStdString() << "\", wanted \""
                                      << c.expected.toStdString() << "\"";
    }
}

TEST(WordTexts, ValueMenusListOnlyTheValuesThatExist)
{
    EXPECT_EQ(menuRows(PEP2VelZone, -1, 8),
              QStringList({"ppp", "pp", "p", "mp", "mf", "f", "ff", "fff"}));
    EXPECT_EQ(menuRows(PEPLoopSeg, -1, 7),
              QStringList({"Off", "Seg 1 F", "Seg 2 F", "Seg 3 F", "Seg 1 B", "Seg 2 B", "Seg 3 B"}));
    EXPECT_EQ(menuRows(PEP1PlayBack, -1, 4),
              QStringList({"Normal", "Reverse", "BiDirect", "Noise"}));
    EXPECT_EQ(menuRows(PEPPANT, 0, 9),
              QStringList({"0 None", "1 DrmPan01", "2", "3", "4 PnoPan40", "5 PnoPan25",
                           "6 PnoPan20", "7 Perc Pan", "8 GMPan01", "9 GMPan02"}));
}

// The degree sign must survive as one Unicode character, whatever the
// encoding of the source or of the text's later use.
TEST(WordTexts, PhaseTextsEndInOneDegreeSignAfterABlank)
{
    const QStringList numbers{"0", "90", "180", "270"};
    for (int v = 0; v < 4; ++v) {
        const QString text = PEPLFOPhase(v);
        ASSERT_EQ(text.size(), numbers[v].size() + 2) << v;
        EXPECT_EQ(text.left(numbers[v].size()), numbers[v]);
        EXPECT_EQ(text.at(text.size() - 2), QChar(u' '));
        EXPECT_EQ(text.back().unicode(), 0x00B0);
        EXPECT_EQ(text.toLatin1().back(), char(176));
    }
}

// Offsets and units must not overflow at the ends of the 32-bit range (the
// sanitizer build would report it) and still follow the rule.
TEST(WordTexts, NumberRulesHoldAtTheEndsOfTheIntegerRange)
{
    EXPECT_EQ(PEPUSEFX(INT_MAX), QStringLiteral("Layer 2147483648"));
    EXPECT_EQ(PEP2AltInput(INT_MAX), QStringLiteral("Layer 2147483648"));
    EXPECT_EQ(PEPDBFX(INT_MIN), QStringLiteral("-2147483744 dB"));
    EXPECT_EQ(PEP1Xpose(INT_MIN), QStringLiteral("-2147483648 ST"));
    EXPECT_EQ(PEPPANT(INT_MIN), QStringLiteral("-2147483648"));
    EXPECT_EQ(PEPLoopSeg(INT_MIN), QString());
    EXPECT_EQ(PEPLFOPhase(INT_MAX), QString());
}

} // namespace
