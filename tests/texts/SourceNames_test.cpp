#include "texts/NQ4_Labels_Module.h"

#include "program/VP_Module.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <climits>

using namespace NQ4_Labels_Module;

namespace {

using TextFunction = QString (*)(int);

struct SourceCase {
    const char* function;
    TextFunction text;
    int value;
    QString expected;
};

#define FN(f) #f, f

void expectSourceCases(std::initializer_list<SourceCase> cases)
{
    for (const SourceCase& c : cases) {
        const QString actual = c.text(c.value);
        EXPECT_EQ(actual, c.expected) << c.function << "(" << c.value << ") gave \""
                                      << actual.toStdString() << "\", wanted \""
                                      << c.expected.toStdString() << "\"";
    }
}

int rowsWithText(TextFunction text, int min, int max)
{
    int rows = 0;
    for (int v = min; v <= max; ++v)
        rows += text(v).isEmpty() ? 0 : 1;
    return rows;
}

TEST(SourceNames, ControlSourcesAreNamedOrShownAsMidiControllers)
{
    expectSourceCases({
        {FN(PEPModControl), 0, QStringLiteral("OFF")},
        {FN(PEPModControl), 1, QStringLiteral("Mod Wheel")},
        {FN(PEPModControl), 3, QStringLiteral("MIDI 03")},
        {FN(PEPModControl), 9, QStringLiteral("MIDI 09")},
        {FN(PEPModControl), 12, QStringLiteral("MIDI 12")},
        {FN(PEPModControl), 33, QStringLiteral("MPress")},
        {FN(PEPModControl), 50, QStringLiteral("~BCkl4")},
        {FN(PEPModControl), 52, QStringLiteral("~A Ckl2")},
        {FN(PEPModControl), 59, QStringLiteral("~ Bckl")},
        {FN(PEPModControl), 95, QStringLiteral("MIDI 95")},
        {FN(PEPModControl), 126, QStringLiteral("Rel Stat")},
        {FN(PEPModControl), 127, QStringLiteral("ON")},
        {FN(PEPModControl), 128, QStringLiteral("-ON")},
        {FN(PEPModControl), 132, QStringLiteral("GHiKey")},
        {FN(PEPModControl), 133, QString()},
        {FN(PEPModControl), 251, QString()},
        {FN(PEPModControl), 252, QStringLiteral("Roll Off")},
        {FN(PEPModControl), 254, QStringLiteral("Slider I+Switch 9")},
        {FN(PEPModControl), 255, QStringLiteral("Soft Pd+ MW")},
        {FN(PEPModControl), 256, QString()},
        {FN(PEPModControl), 998, QString()},
        {FN(PEPModControl), INT_MAX, QString()},
        // Below the range the "00" mask still prints no sign.
        {FN(PEPModControl), -3, QStringLiteral("MIDI 03")},
        {FN(PEPModControl), INT_MIN, QStringLiteral("MIDI 2147483648")},
    });
}

TEST(SourceNames, SourceMenusHoldTheNamesAndTheUnnamedControllersOnly)
{
    // 93 names and the 44 unnamed MIDI controllers.
    EXPECT_EQ(rowsWithText(PEPModControl, 0, 998), 137);
    EXPECT_EQ(rowsWithText(PEPModControl, 0, 127), 128);
    // Function inputs add the 119 constants to the same sources.
    EXPECT_EQ(rowsWithText(PEPModFunControl, 0, 998), 137 + 119);
    EXPECT_EQ(rowsWithText(PEPFunFun, -1, 200), 53);
    EXPECT_EQ(rowsWithText(PEPLFOShape, -1, 200), 45);
    EXPECT_EQ(rowsWithText(PEPLFOShape, 0, 59), 45);
}

TEST(SourceNames, FunctionInputsSpellSomeSourcesDifferently)
{
    expectSourceCases({
        {FN(PEPModFunControl), 0, QStringLiteral("OFF")},
        {FN(PEPModFunControl), 3, QStringLiteral("MIDI 03")},
        {FN(PEPModFunControl), 32, QStringLiteral("Chan St")},
        {FN(PEPModFunControl), 33, QStringLiteral("M Press")},
        {FN(PEPModFunControl), 34, QStringLiteral("BMPress")},
        {FN(PEPModFunControl), 52, QStringLiteral("~A Ck 2")},
        {FN(PEPModFunControl), 53, QStringLiteral("BCkl2")},
        {FN(PEPModFunControl), 115, QStringLiteral("LFO 1 PH")},
        {FN(PEPModFunControl), 118, QStringLiteral("FUN 3")},
        {FN(PEPModFunControl), 126, QStringLiteral("Rel State")},
        {FN(PEPModFunControl), 127, QStringLiteral("ON")},
        {FN(PEPModFunControl), 128, QStringLiteral("-ON")},
        {FN(PEPModFunControl), 131, QStringLiteral("G Low Key")},
        {FN(PEPModFunControl), 132, QStringLiteral("G Hi Key")},
        {FN(PEPModFunControl), 252, QStringLiteral("Roll Off")},
        {FN(PEPModFunControl), 255, QStringLiteral("Soft Pd")},
        {FN(PEPModFunControl), 256, QString()},
        {FN(PEPModFunControl), -1, QStringLiteral("MIDI 01")},
    });
    // The control-source names themselves are untouched.
    EXPECT_EQ(PEPModControl(33), QStringLiteral("MPress"));
    EXPECT_EQ(PEPModControl(255), QStringLiteral("Soft Pd+ MW"));
}

TEST(SourceNames, FunctionConstantsAtEverySegmentBoundary)
{
    expectSourceCases({
        {FN(PEPModFunControl), 133, QStringLiteral("-0.99")},
        {FN(PEPModFunControl), 141, QStringLiteral("-0.91")},
        {FN(PEPModFunControl), 142, QStringLiteral("-0.90")},
        {FN(PEPModFunControl), 143, QStringLiteral("-0.88")},
        {FN(PEPModFunControl), 181, QStringLiteral("-0.12")},
        {FN(PEPModFunControl), 182, QStringLiteral("-0.10")},
        {FN(PEPModFunControl), 191, QStringLiteral("-0.01")},
        {FN(PEPModFunControl), 192, QStringLiteral("-0.00")},
        {FN(PEPModFunControl), 193, QStringLiteral("0.01")},
        {FN(PEPModFunControl), 201, QStringLiteral("0.09")},
        {FN(PEPModFunControl), 202, QStringLiteral("0.10")},
        {FN(PEPModFunControl), 203, QStringLiteral("0.12")},
        {FN(PEPModFunControl), 242, QStringLiteral("0.90")},
        {FN(PEPModFunControl), 243, QStringLiteral("0.91")},
        {FN(PEPModFunControl), 251, QStringLiteral("0.99")},
    });
}

// Across the whole constant range every text has the two-decimal form and
// the values rise strictly, so no segment overlaps or skips another.
TEST(SourceNames, FunctionConstantsRiseStrictlyFromMinusToPlus)
{
    double previous = -1.0;
    for (int v = 133; v <= 251; ++v) {
        const QString text = PEPModFunControl(v);
        const QString digits = text.startsWith(u'-') ? text.mid(1) : text;
        ASSERT_EQ(digits.size(), 4) << v << " " << text.toStdString();
        EXPECT_EQ(digits.at(0), QChar(u'0')) << v;
        EXPECT_EQ(digits.at(1), QChar(u'.')) << v;
        bool ok = false;
        const double value = text.toDouble(&ok);
        ASSERT_TRUE(ok) << v;
        EXPECT_GT(value, previous) << v << " " << text.toStdString();
        EXPECT_EQ(text.startsWith(u'-'), v <= 192) << v;
        previous = value;
    }
}

TEST(SourceNames, OperatorsAndShapesAtTheEdgesOfTheirLists)
{
    expectSourceCases({
        {FN(PEPFunFun), 0, QStringLiteral("None")},
        {FN(PEPFunFun), 3, QStringLiteral("(a + b) /2")},
        {FN(PEPFunFun), 7, QString()},
        {FN(PEPFunFun), 8, QString()},
        {FN(PEPFunFun), 13, QStringLiteral("a * 10^b")},
        {FN(PEPFunFun), 53, QStringLiteral("Ramp(f = (a + b)/4)")},
        {FN(PEPFunFun), 69, QStringLiteral("Track B While ~A")},
        {FN(PEPFunFun), 70, QStringLiteral("a * (1-b)")},
        {FN(PEPFunFun), 71, QString()},
        {FN(PEPFunFun), -1, QString()},
        {FN(PEPLFOShape), 0, QStringLiteral("None")},
        {FN(PEPLFOShape), 1, QStringLiteral("1/4 Sine")},
        {FN(PEPLFOShape), 28, QStringLiteral("+ Fall Saw")},
        {FN(PEPLFOShape), 29, QString()},
        {FN(PEPLFOShape), 39, QString()},
        {FN(PEPLFOShape), 40, QStringLiteral("3 Step")},
        {FN(PEPLFOShape), 51, QStringLiteral("+ 8 Step")},
        {FN(PEPLFOShape), 52, QString()},
        {FN(PEPLFOShape), 57, QString()},
        {FN(PEPLFOShape), 58, QStringLiteral("12  Step")},
        {FN(PEPLFOShape), 59, QStringLiteral("+ 12 Step")},
        {FN(PEPLFOShape), 60, QString()},
        {FN(PEPLFOShape), -1, QString()},
    });
}

// Each test starts and ends with the channel tables empty, as at start-up.
class ZoneDestinations : public testing::Test {
protected:
    void SetUp() override { clearTables(); }
    void TearDown() override { clearTables(); }

    static void clearTables()
    {
        for (VPTClass& table : VP_Module::INFOVP)
            table.PVP = PVP_Class();
    }

    // Binds entries 0, 1, ... of the channel's table to the given
    // controllers with the given descriptions.
    static void bind(int channel, std::initializer_list<std::pair<int, QString>> entries)
    {
        PVP_Class& pvp = VP_Module::INFOVP[std::size_t(channel)].PVP;
        int i = 0;
        for (const auto& [controller, description] : entries) {
            pvp.vp_MidiCC[std::size_t(i)] = controller;
            pvp.vp_DescriptionSh[std::size_t(i)] = description;
            ++i;
        }
        pvp.MostCount = i;
    }
};

TEST_F(ZoneDestinations, NamedAndUnnamedDestinationsWithoutDescriptions)
{
    struct Case {
        int destination;
        QString expected;
    };
    const Case cases[] = {
        {-1, QStringLiteral("OFF")},
        {0, QStringLiteral("Bank")},
        {1, QStringLiteral("Mod Wheel")},
        {3, QStringLiteral("MIDI 03")},
        {33, QStringLiteral("MIDI 33")},
        {65, QStringLiteral("MIDI 65")},
        {69, QStringLiteral("Freeze ")},
        {105, QStringLiteral("MIDI 105")},
        {122, QStringLiteral("Local (MIDI 122)")},
        {127, QStringLiteral("Mono OFF")},
        {128, QStringLiteral("Pitch")},
        {134, QStringLiteral("Key Numuber")},
        {145, QStringLiteral("Tranpsose Up")},
        {162, QStringLiteral("Solo Zone")},
        {163, QStringLiteral("Unused")},
        {165, QStringLiteral("Unused")},
        {167, QStringLiteral("Unused")},
        {168, QStringLiteral("Tap Tempo")},
        {181, QStringLiteral("ChIntKey")},
        {182, QStringLiteral("Unused")},
        {INT_MAX, QStringLiteral("Unused")},
        {-2, QStringLiteral("MIDI 02")},
    };
    for (const Case& c : cases) {
        const QString actual = SEP_ModDestVP(0, c.destination);
        EXPECT_EQ(actual, c.expected) << c.destination << " gave \"" << actual.toStdString() << "\"";
    }
}

TEST_F(ZoneDestinations, AProgramsDescriptionNamesItsController)
{
    bind(2, {{7, QStringLiteral("Drawbar 1")}, {1, QStringLiteral("Filter Cutoff")}});
    EXPECT_EQ(SEP_ModDestVP(2, 1), QStringLiteral("Filter Cutoff"));
    EXPECT_EQ(SEP_ModDestVP(2, 7), QStringLiteral("Drawbar 1"));
    EXPECT_EQ(SEP_ModDestVP(2, 3), QStringLiteral("MIDI 03"));
    // Only the table of the channel asked for is consulted.
    EXPECT_EQ(SEP_ModDestVP(3, 1), QStringLiteral("Mod Wheel"));
}

TEST_F(ZoneDestinations, OnlyTheFirstBoundEntryCounts)
{
    // An empty first description falls back to the name even when a later
    // entry on the same controller has one.
    bind(0, {{1, QString()}, {1, QStringLiteral("Later")}});
    EXPECT_EQ(SEP_ModDestVP(0, 1), QStringLiteral("Mod Wheel"));

    bind(0, {{1, QStringLiteral("First")}, {1, QStringLiteral("Later")}});
    EXPECT_EQ(SEP_ModDestVP(0, 1), QStringLiteral("First"));
}

TEST_F(ZoneDestinations, DestinationsOutsideTheControllersNeverConsultTheTable)
{
    // Unused entries are zero, and a zero or -1 binding must not show a
    // description in place of "Bank" or "OFF".
    bind(5, {{0, QStringLiteral("Zero")}, {-1, QStringLiteral("Minus")}, {128, QStringLiteral("Pitchy")}});
    EXPECT_EQ(SEP_ModDestVP(5, 0), QStringLiteral("Bank"));
    EXPECT_EQ(SEP_ModDestVP(5, -1), QStringLiteral("OFF"));
    EXPECT_EQ(SEP_ModDestVP(5, 128), QStringLiteral("Pitch"));
}

TEST_F(ZoneDestinations, EntriesBeyondTheCountInUseAreIgnored)
{
    bind(1, {{11, QStringLiteral("Swell")}});
    PVP_Class& pvp = VP_Module::INFOVP[1].PVP;
    pvp.vp_MidiCC[1] = 2;
    pvp.vp_DescriptionSh[1] = QStringLiteral("Stale");
    EXPECT_EQ(SEP_ModDestVP(1, 2), QStringLiteral("Breath"));

    // A count larger than the table stays inside it.
    pvp.MostCount = INT_MAX;
    EXPECT_EQ(SEP_ModDestVP(1, 2), QStringLiteral("Stale"));
    pvp.MostCount = -5;
    EXPECT_EQ(SEP_ModDestVP(1, 11), QStringLiteral("Expression"));
}

TEST_F(ZoneDestinations, DescriptionsChangeWithTheProgramAndKeepTheirText)
{
    EXPECT_EQ(SEP_ModDestVP(9, 16), QStringLiteral("Control A"));
    const QString longText = QStringLiteral("R\u00E9sonance du filtre, tr\u00E8s longue description");
    bind(9, {{16, longText}});
    EXPECT_EQ(SEP_ModDestVP(9, 16), longText);
}

TEST_F(ZoneDestinations, AChannelOutsideTheSixteenFallsBackToTheNames)
{
    bind(0, {{1, QStringLiteral("Described")}});
    bind(15, {{1, QStringLiteral("Described")}});
    EXPECT_EQ(SEP_ModDestVP(15, 1), QStringLiteral("Described"));
    EXPECT_EQ(SEP_ModDestVP(16, 1), QStringLiteral("Mod Wheel"));
    EXPECT_EQ(SEP_ModDestVP(-1, 1), QStringLiteral("Mod Wheel"));
    EXPECT_EQ(SEP_ModDestVP(INT_MIN, 3), QStringLiteral("MIDI 03"));
}

} // namespace
