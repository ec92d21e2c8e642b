// The display texts of layer and program-common values: the rule chosen by
// the id, the units that other parameters choose, and the names of stored
// key maps and songs, which never fail for a number the store lacks.
#include "program/Layer_Module.h"

#include "app/Declaration_Module.h"
#include "app/Declaration_Module_Objects.h"
#include "main/Program_Banks_Module_Edited.h"
#include "model/NQ4Class.h"
#include "program/New_ProgramModule.h"
#include "texts/NQ4_Labels_Sources.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Pads the name with NUL bytes to 20 and appends four more bytes, the shape CopyFrom gets here.
// "Grand Map" is nine characters, so eleven NULs follow it; the expected text "5 Grand Map" proves
// that neither the padding nor the bytes after it reach the display.
QByteArray named(const char* name) { return QByteArray(name).leftJustified(20, '\0') + "data"; }

// A store with key map 5 "Grand Map", song 12 "Intro", chain 3 "Hall" and
// intonation table 7 "Just C";
// channel 1, layer 2 with the send units 290 = 0 (dB) and 291 = 1 (%), and the
// edited program of channel 1 holding the opposite units on the same layer.
class ValueTexts : public ::testing::Test {
protected:
    // The store, the value tables, the channel and the edited program are static and outlive a
    // test, so each test starts by setting them anew and TearDown puts them back.
    void SetUp() override
    {
        Declaration_Module::NQ4OBJ = std::make_unique<NQ4Class>();
        Declaration_Module::NQ4OBJ->KeyMap[5].CopyFrom(named("Grand Map"));
        Declaration_Module::NQ4OBJ->Song[12].CopyFrom(named("Intro"));
        Declaration_Module::NQ4OBJ->FXXChain[3].CopyFrom(named("Hall"));
        // The leading blank is the point of this name: id 1008 gives an empty text for song 13,
        // while song 12 shows as "12  Intro".
        Declaration_Module::NQ4OBJ->Song[13].CopyFrom(named(" unused"));
        Declaration_Module::NQ4OBJ->Patt_Int[7].CopyFrom(named("Just C"));
        // Clearing first makes an entry that a test does not set read 0, which for a unit
        // parameter means dB.
        New_ProgramModule::PRG_LAY = {};
        New_ProgramModule::PRG_COM = {};
        New_ProgramModule::PRG_LAY[1][2][290] = 0;
        New_ProgramModule::PRG_LAY[1][2][291] = 1;
        // Let_Layer_LabelX is given a layer but no channel, so the channel whose edited program it
        // reads has to be set here, to the index filled just below.
        Declaration_Module::CUR_CHANNEL = 1;
        Program_Banks_Module::NQ4EDIT[1] = std::make_unique<NQ4ProgClass>();
        // Units opposite to those in PRG_LAY make a text taken from the wrong source visible:
        // value 50 of id 278 reads "50 %" from here and "-46 dB" from the value table.
        Program_Banks_Module::NQ4EDIT[1]->LAY_X[2].DAT_L[290] = 1;
        Program_Banks_Module::NQ4EDIT[1]->LAY_X[2].DAT_L[291] = 0;
    }
    // Also runs after a failed expectation. The reset of the store matters beyond this fixture:
    // ValueTextsWithoutStore asserts that none is left.
    void TearDown() override
    {
        Declaration_Module::NQ4OBJ.reset();
        Program_Banks_Module::NQ4EDIT[1].reset();
        New_ProgramModule::PRG_LAY = {};
        New_ProgramModule::PRG_COM = {};
        Declaration_Module::CUR_CHANNEL = 0;
    }
};

// The text is a QString rather than a C string so that a row can also hold what a label function
// of NQ4_Labels_Module returns.
struct Case {
    int id;
    int value;
    QString text;
};

// Let_Layer_Label picks the rule by id alone and then applies it to the value, so the same number
// reads differently from row to row: 5 is "5 ST" for id 2 and "5 Grand Map" for id 0.
TEST_F(ValueTexts, LayerTextsFollowTheIdsRule)
{
    // Ids 277 and 1277 name the same chains but differ at the edges: 0 is a row of dashes for the
    // first and "NONE" for the second, and 1277 gives an empty text for a chain the store lacks.
    // Id 281 counts layers from zero, so value 2 reads "Layer 3".
    const Case cases[] = {
        {7, -12, "-12 ST"},
        {7, 0, "0 ST"},
        {218, -24, "-24 ST"},
        {2, 5, "5 ST"},
        {211, 3, "3 dB"},
        {219, -50, "-50 ct"},
        {0, 5, "5 Grand Map"},
        {1, 5, "5 Grand Map"},
        {0, 6, "6 "},            // never received
        {0, 8121, "8121 "},      // past the key maps the store holds
        {1, -1, "-1 "},
        {0, 0, "0 QLX Sine            "}, // its name unchanged, blanks and all
        {6, 1, "ON"},
        {27, 0, "OFF"},
        {8, 3, "Noise"},
        {8, 7, ""},              // no playback word for 7
        {12, 2, "Key"},
        {41, 0, "User"},
        {84, 4, "4 PnoPan40"},
        {87, 1, "Hold"},
        {100, 3, NQ4_Labels_Module::PEPLFOPhase(3)},
        {140, 0, NQ4_Labels_Module::PEPEnvCntAdj(0)},
        {143, 5, "1.0 dB"},
        {9, 127, "ON"},
        {277, 0, "---------------"},
        {277, 3, "3  Hall"},
        {280, 0, "Use Program FX"},
        {281, 2, "Layer 3"},
        {290, 0, "dB"},
        {291, 1, "%"},
        {293, 0, "POST"},
        {1277, 0, "NONE"},
        {1277, 3, "3  Hall"},
        {1277, 4, ""},           // no chain 4 stored: not listed
        {19, -3, "-3"},
        {326, 9, "9"},
        {106, 60, "60"},         // no rule of its own
    };
    // No row changes the shared state, so their order is free. EXPECT_EQ lets the loop go on after
    // a mismatch, and the streamed id and value tell which row it was.
    for (const Case& c : cases)
        EXPECT_EQ(Layer_Module::Let_Layer_Label(1, 2, c.id, c.value), c.text)
            << "id " << c.id << " value " << c.value;
}

// With unit 0 a level reads as value minus 96 in dB, except that 0 is "OFF": 1 gives -95, 96 gives
// 0 and 120 gives 24. Units 1 and 2 both show the bare value as a percentage.
TEST_F(ValueTexts, LayerSendLevelsFollowTheirUnitParameter)
{
    const struct {
        int layer;
        int id;
        int unit;   // written to the unit parameter of the row's send
        int value;
        const char* text;
    } cases[] = {
        {2, 278, 0, 0, "OFF"},
        {2, 278, 0, 1, "-95 dB"},
        {2, 278, 0, 96, "0 dB"},
        {2, 278, 0, 120, "24 dB"},
        {2, 278, 1, 50, "50 %"},
        {2, 278, 2, 50, "50 %"},
        {2, 279, 0, 96, "0 dB"},
        {2, 279, 1, 96, "96 %"},
        {3, 278, 0, 96, "0 dB"},
    };
    for (const auto& c : cases) {
        // Wiped for each row, so that a unit written for an earlier row, perhaps on another layer,
        // cannot make this one pass.
        New_ProgramModule::PRG_LAY = {};
        // The unit parameter lies 12 ids above its send level: 278 + 12 = 290 and 279 + 12 = 291.
        New_ProgramModule::PRG_LAY[1][std::size_t(c.layer)][std::size_t(c.id + 12)] = c.unit;
        // The other send's unit says the opposite, so a mixed-up unit shows.
        New_ProgramModule::PRG_LAY[1][std::size_t(c.layer)][std::size_t(c.id == 278 ? 291 : 290)] = c.unit == 0;
        // For the row with id 279, unit 1 and value 96, entry 291 holds 1 and entry 290 holds 0.
        // The right unit gives "96 %"; the other send's would give "0 dB".
        EXPECT_EQ(Layer_Module::Let_Layer_Label(1, c.layer, c.id, c.value), QString::fromLatin1(c.text))
            << "id " << c.id << " unit " << c.unit << " value " << c.value;
    }
}

// Let_Layer_LabelX shares many rules with Let_Layer_Label but returns an empty text where it has
// none. Id 106 with value 60 is "60" there and "" here, and 1277 is a chain list there but has no
// knob text.
TEST_F(ValueTexts, KnobTextsTakeUnitsFromTheEditedProgramAndHaveNoFallback)
{
    // The fixture gives the edited layer 2 the units 290 = 1 and 291 = 0, so 278 must read as a
    // percentage and 279 as dB, the reverse of what PRG_LAY would yield.
    const Case cases[] = {
        {278, 50, "50 %"},       // the edited layer's 290 is 1
        {279, 96, "0 dB"},       // and its 291 is 0
        {7, -12, "-12 ST"},
        {0, 5, "5 Grand Map"},
        {19, 4, "4"},
        {300, 12, "12"},
        {106, 60, ""},
        {1277, 0, ""},
        {5000, 1, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Layer_Module::Let_Layer_LabelX(2, c.id, c.value), c.text)
            << "id " << c.id << " value " << c.value;
    // The value store holds the other units for the same layer.
    EXPECT_EQ(Layer_Module::Let_Layer_Label(1, 2, 278, 50), QStringLiteral("-46 dB"));

    // Without an edited program the sends read unit 0.
    Program_Banks_Module::NQ4EDIT[1].reset();
    // Unit 0 turns 96 into 96 - 96, "0 dB". With the edited program still present the same call
    // would give "96 %", so this also shows that no unit is remembered from before. This step
    // comes last because the rows above need that program.
    EXPECT_EQ(Layer_Module::Let_Layer_LabelX(2, 278, 96), QStringLiteral("0 dB"));
}

// Unlike the knob texts, Let_PrgCommon_Label falls back to the decimal number, both for an id
// without a rule (402) and for a value its rule has no word for (id 40 with 3, id 57 with 2).
TEST_F(ValueTexts, ProgramCommonTextsFollowTheIdsRule)
{
    // Songs appear under two ids. Id 8 puts one blank between number and name and still shows the
    // number when the store has no such song; 1008 puts two and returns an empty text for an
    // unused one. 60000 is "NONE" under both. Id 100 is on for values above zero, so -1 reads
    // "OFF", and 401 names the notes 0 to 11 and gives other numbers as they are.
    const Case cases[] = {
        {8, 12, "12 Intro"},
        {8, 14, "14 "},          // never received
        {8, 60000, "NONE"},
        {8, 5121, "5121 "},      // past the songs the store holds
        {8, -1, "-1 "},
        {1008, 12, "12  Intro"},
        {1008, 13, ""},          // a name beginning with a blank: unused
        {1008, 60000, "NONE"},
        {40, 0, "OFF"},
        {40, 1, "Zalt 1"},
        {40, 2, "Zalt 2"},
        {40, 3, "3"},
        {55, -6, "-6 dB"},
        {57, 1, "+MIDI"},
        {57, 2, "2"},
        {58, -64, "-64"},
        {61, 0, "OFF"},
        {62, 2, "Repeat"},
        {63, 0, NQ4_Labels_Module::PEPASR(0)},
        {67, 0, NQ4_Labels_Module::PEPFunFun(0)},
        {79, 127, "ON"},
        {74, 1, NQ4_Labels_Module::PEPLFOPhase(1)},
        {75, 0, NQ4_Labels_Module::PEPLFOShape(0)},
        {83, 0, "MAIN"},
        {83, 7, "SEC."},
        {84, 0, "---------------"},
        {96, 3, "3  Hall"},
        {1084, 0, "NONE"},
        {1108, 4, ""},
        {100, -1, "OFF"},
        {100, 0, "OFF"},
        {100, 1, "ON"},
        {100, 5, "ON"},
        {104, 1, "ON"},
        {52, 0, "OFF"},
        {176, 0, "dB"},
        {177, 1, "%"},
        {177, 2, "2"},
        {187, 1, "PRE"},
        {400, 0, "NONE"},
        {400, 7, "7  Just C"},
        {401, 0, "C"},
        {401, 1, "C#"},
        {401, 11, "B"},
        {401, 12, "12"},
        {401, -1, "-1"},
        {402, 7, "7"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Layer_Module::Let_PrgCommon_Label(1, c.id, c.value), c.text)
            << "id " << c.id << " value " << c.value;
}

// These two levels use the same dB scale as the layer sends, but unit 2 is treated differently:
// the plain number "50" here, "50 %" there. The two rules cannot be merged without changing one of
// these texts.
TEST_F(ValueTexts, AuxSendLevelsFollowTheirTypeEntry)
{
    const struct {
        int id;
        int unit;
        int value;
        const char* text;
    } cases[] = {
        {86, 0, 0, "OFF"},
        {86, 0, 1, "-95 dB"},
        {86, 0, 120, "24 dB"},
        {86, 1, 50, "50 %"},
        {86, 2, 50, "50"},
        {87, 0, 96, "0 dB"},
        {87, 1, 96, "96 %"},
    };
    for (const auto& c : cases) {
        New_ProgramModule::PRG_COM = {};
        // The type entry is 90 ids above the level: 86 reads its unit from 176 and 87 from 177.
        New_ProgramModule::PRG_COM[1][std::size_t(c.id + 90)] = c.unit;
        // The other send gets 1 when this one has unit 0, and 0 when it has 1 or 2, so a lookup
        // that takes the wrong entry changes the text.
        New_ProgramModule::PRG_COM[1][std::size_t(c.id == 86 ? 177 : 176)] = c.unit == 0;
        EXPECT_EQ(Layer_Module::Let_PrgCommon_Label(1, c.id, c.value), QString::fromLatin1(c.text))
            << "id " << c.id << " unit " << c.unit << " value " << c.value;
    }
}

// Every range of ids that shares a rule, at its first and last id and at the
// ids just before and past it, each with a value whose text tells the rule
// apart from its neighbours': a range that ends one id early or late shows.
// Ids without a rule give the value in decimal, and nothing on a knob.
struct EdgeCase {
    int id;
    int value;
    const char* text;
    // Read by the layer test alone, to decide whether a knob text is expected. The program-common
    // rows leave it at true even where the text is the decimal fallback, since nothing there looks
    // at it.
    bool ruled = true;
};
// Lets a row spell out why its last member is false.
constexpr bool NoRule = false;

TEST_F(ValueTexts, EveryRangeOfLayerIdsKeepsItsRuleToItsEnds)
{
    // To see how a range is pinned, take ids 21 to 27: value 1 reads "ON" at both ends, while 20
    // gives "1" and 28 gives "0.002 s". A new or moved range needs its two ends and its two
    // neighbours here. Small differences are meant: 15 and 16 have no blank before the "s", 28 and
    // later times do.
    const EdgeCase cases[] = {
        {-1, 1, "1", NoRule}, {0, 5, "5 Grand Map"}, {1, 5, "5 Grand Map"}, {2, 1, "1 ST"}, {3, 1, "5 ct/key"},
        {4, 1, "1 ct"}, {5, 1, "Continuous"}, {6, 1, "ON"}, {7, 1, "1 ST"}, {8, 1, "Reverse"}, {9, 1, "Mod Wheel"},
        {10, 1, "pp"}, {11, 1, "pp"}, {12, 1, "OFF"}, {13, 1, "Reverse"}, {14, 1, "Mod Wheel"}, {15, 1, "0.002s"},
        {16, 1, "0.002s"}, {17, 1, "Mod Wheel"}, {18, 1, "Normal"}, {19, 1, "1"}, {20, 1, "1"}, {21, 1, "ON"},
        {27, 1, "ON"}, {28, 1, "0.002 s"}, {34, 1, "0.002 s"}, {35, 1, "1 %"}, {40, 1, "1 %"}, {41, 1, "Natural"},
        {42, 1, "Seg 1 F"}, {43, 1, "1 x"}, {44, 1, "0.002 s"}, {50, 1, "0.002 s"}, {51, 1, "1 %"}, {57, 1, "1 %"},
        {58, 1, "Seg 1 F"}, {59, 1, "1 x"}, {60, 1, "0.002 s"}, {66, 1, "0.002 s"}, {67, 1, "1 %"}, {73, 1, "1 %"},
        {74, 1, "Seg 1 F"}, {75, 1, "1 x"}, {76, 1, "1 dB"}, {77, 1, "1", NoRule}, {78, 1, "1", NoRule},
        {79, 1, "1"}, {80, 1, "1"}, {81, 1, "1", NoRule}, {82, 1, "1", NoRule}, {83, 1, "Mod Wheel"},
        {84, 1, "1 DrmPan01"}, {85, 1, "Reverse"}, {86, 1, "Mod Wheel"}, {87, 1, "Hold"}, {88, 1, "0.002 s"},
        {90, 1, "0.002 s"}, {91, 1, "Mod Wheel"}, {92, 1, "Hold"}, {93, 1, "0.002 s"}, {95, 1, "0.002 s"},
        {96, 1, "0.01 H"}, {97, 1, "0.01 H"}, {98, 1, "Mod Wheel"}, {99, 1, "1/4 Sine"}, {100, 1, "90 \u00B0"},
        {101, 1, "0.01 H"}, {102, 1, "0.01 H"}, {103, 1, "Mod Wheel"}, {104, 1, "1/4 Sine"}, {105, 1, "90 \u00B0"},
        {106, 1, "1", NoRule}, {111, 1, "1", NoRule}, {112, 33, "M Press"}, {119, 33, "M Press"}, {120, 1, "a + b"},
        {123, 1, "a + b"}, {124, 1, "1.100 x"}, {126, 1, "1.100 x"}, {127, 1, "0.2 dB"}, {128, 1, "1.100 x"},
        {130, 1, "1.100 x"}, {131, 1, "0.02 dB"}, {132, 1, "1.100 x"}, {134, 1, "1.100 x"}, {135, 1, "0.2 dB"},
        {136, 1, "Mod Wheel"}, {139, 1, "Mod Wheel"}, {140, 1, "1.100 x"}, {142, 1, "1.100 x"}, {143, 1, "0.2 dB"},
        {144, 1, "1 %"}, {145, 1, "1", NoRule}, {209, 1, "1", NoRule}, {210, 1, "0.02 dB/key"}, {211, 1, "1 dB"},
        {212, 1, "Mod Wheel"}, {213, 1, "1 dB"}, {214, 1, "Mod Wheel"}, {215, 1, "1 dB"}, {216, 1, "1 dB"},
        {217, 1, "Mod Wheel"}, {218, 1, "1 ST"}, {219, 30, "30 ct"}, {220, 1, "5 ct/key"}, {221, 1, "1 ct"},
        {222, 1, "Mod Wheel"}, {223, 1, "1 ct"}, {224, 1, "Mod Wheel"}, {225, 1, "1 ct"}, {226, 1, "1 ct"},
        {227, 1, "Mod Wheel"}, {228, 1, "0.10 Hz"}, {229, 1, "1", NoRule}, {276, 1, "1", NoRule},
        {277, 3, "3  Hall"}, {278, 1, "-95 dB"}, {279, 1, "1 %"}, {280, 1, "Layer-Specific FX"}, {281, 1, "Layer 2"},
        {282, 1, "Mod Wheel"}, {283, 1, "Mod Wheel"}, {284, 1, "1", NoRule}, {289, 1, "1", NoRule}, {290, 1, "%"},
        {291, 1, "%"}, {292, 1, "PRE"}, {293, 1, "PRE"}, {294, 1, "1", NoRule}, {299, 1, "1", NoRule}, {300, 1, "1"},
        {301, 1, "Layer 2"}, {302, 1, "1", NoRule}, {319, 1, "1", NoRule}, {320, 1, "+MIDI"}, {321, 1, "1", NoRule},
        {322, 1, "1", NoRule}, {323, 1, "1 dB"}, {324, 1, "1", NoRule}, {325, 1, "+MIDI"}, {326, 1, "1"},
        {327, 1, "1", NoRule}, {1276, 1, "1", NoRule}, {1277, 3, "3  Hall"}, {1278, 1, "1", NoRule},
    };
    for (const EdgeCase& c : cases) {
        const QString text = QString::fromUtf8(c.text);
        EXPECT_EQ(Layer_Module::Let_Layer_Label(1, 2, c.id, c.value), text) << "id " << c.id << " value " << c.value;
        // The knob texts take the sends' units from the edited program.
        if (c.id == 278 || c.id == 279)
            continue;
        // Id 1277 has a rule in Let_Layer_Label but no knob text, so the flag alone would expect
        // too much. For 106 the knob text must be empty, for 277 it must equal "3  Hall".
        const bool knobText = c.ruled && c.id != 1277;
        EXPECT_EQ(Layer_Module::Let_Layer_LabelX(2, c.id, c.value), knobText ? text : QString())
            << "knob text of id " << c.id << " value " << c.value;
    }
}

TEST_F(ValueTexts, EveryRangeOfProgramCommonIdsKeepsItsRuleToItsEnds)
{
    // SetUp leaves PRG_COM at zero, so both send levels are read in dB: 86 with 1 gives "-95 dB"
    // and 87 with 120 gives "24 dB". Rows such as 66 and 70, which read plain "1", mark the gaps
    // between ranges.
    const EdgeCase cases[] = {
        {7, 1, "1"}, {8, 12, "12 Intro"}, {9, 1, "1"}, {36, 1, "1"}, {37, 1, "1 ct"}, {38, 1, "1.2 Key/s"},
        {39, 1, "1"}, {40, 1, "Zalt 1"}, {41, 1, "1"}, {51, 1, "1"}, {52, 1, "ON"}, {53, 1, "1 ct"}, {54, 1, "1"},
        {55, 1, "1 dB"}, {56, 1, "1"}, {57, 1, "+MIDI"}, {58, 1, "1"}, {59, 1, "1"}, {60, 1, "1"},
        {61, 1, "Mod Wheel"}, {62, 1, "Hold"}, {63, 1, "0.002 s"}, {65, 1, "0.002 s"}, {66, 1, "1"},
        {67, 1, "a + b"}, {68, 33, "M Press"}, {69, 33, "M Press"}, {70, 1, "1"}, {71, 1, "Mod Wheel"},
        {72, 1, "0.01 H"}, {73, 1, "0.01 H"}, {74, 1, "90 \u00B0"}, {75, 1, "1/4 Sine"}, {76, 1, "1"},
        {77, 1, "a + b"}, {78, 33, "M Press"}, {79, 33, "M Press"}, {80, 1, "1"}, {82, 1, "1"}, {83, 1, "SEC."},
        {84, 3, "3  Hall"}, {85, 1, "1"}, {86, 1, "-95 dB"}, {87, 120, "24 dB"}, {88, 1, "1"}, {89, 1, "1"},
        {90, 1, "Mod Wheel"}, {91, 1, "Mod Wheel"}, {92, 1, "1"}, {94, 1, "1"}, {95, 1, "SEC."}, {96, 3, "3  Hall"},
        {97, 1, "1"}, {99, 1, "1"}, {100, 1, "ON"}, {101, 1, "1"}, {102, 1, "ON"}, {104, 1, "ON"}, {105, 1, "ON"},
        {106, 1, "1"}, {107, 1, "SEC."}, {108, 3, "3  Hall"}, {109, 1, "1"}, {175, 1, "1"}, {176, 1, "%"},
        {177, 1, "%"}, {178, 1, "1"}, {185, 1, "1"}, {186, 1, "PRE"}, {187, 1, "PRE"}, {188, 1, "1"}, {399, 1, "1"},
        {400, 7, "7  Just C"}, {401, 1, "C#"}, {402, 1, "1"}, {1007, 1, "1"}, {1008, 12, "12  Intro"},
        {1009, 1, "1"}, {1083, 1, "1"}, {1084, 3, "3  Hall"}, {1085, 1, "1"}, {1095, 1, "1"}, {1096, 3, "3  Hall"},
        {1097, 1, "1"}, {1107, 1, "1"}, {1108, 3, "3  Hall"}, {1109, 1, "1"},
    };
    for (const EdgeCase& c : cases)
        EXPECT_EQ(Layer_Module::Let_PrgCommon_Label(1, c.id, c.value), QString::fromUtf8(c.text))
            << "id " << c.id << " value " << c.value;
}

// A plain TEST, so the fixture's SetUp does not run and the store pointer stays null. The number
// followed by one blank is the same text that a number missing from an existing store gets.
TEST(ValueTextsWithoutStore, ObjectNumbersShowAsNumberAndBlank)
{
    // Asserted rather than expected: with a store left over from elsewhere the two checks below
    // would say nothing about the case meant here.
    ASSERT_FALSE(Declaration_Module::NQ4OBJ);
    EXPECT_EQ(Layer_Module::Let_Layer_Label(0, 0, 0, 5), QStringLiteral("5 "));
    EXPECT_EQ(Layer_Module::Let_PrgCommon_Label(0, 8, 12), QStringLiteral("12 "));
}

} // namespace
