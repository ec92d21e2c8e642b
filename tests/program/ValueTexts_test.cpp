// The display texts of layer and program-common values: the rule chosen by
// the id, the units that other parameters choose, and the names of stored
// key maps and songs, which never fail for a number the store lacks.
#include "program/Layer_Module.h"

#include "app/Declaration_Module.h"
#include "main/Program_Banks_Module.h"
#include "model/NQ4Class.h"
#include "program/New_ProgramModule.h"
#include "texts/NQ4_Labels_Sources.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

QByteArray named(const char* name) { return QByteArray(name).leftJustified(20, '\0') + "data"; }

// A store with key map 5 "Grand Map", song 12 "Intro", chain 3 "Hall" and
// intonation table 7 "Just C";
// channel 1, layer 2 with the send units 290 = 0 (dB) and 291 = 1 (%), and the
// edited program of channel 1 holding the opposite units on the same layer.
class ValueTexts : public ::testing::Test {
protected:
    void SetUp() override
    {
        Declaration_Module::NQ4OBJ = std::make_unique<NQ4Class>();
        Declaration_Module::NQ4OBJ->KeyMap[5].CopyFrom(named("Grand Map"));
        Declaration_Module::NQ4OBJ->Song[12].CopyFrom(named("Intro"));
        Declaration_Module::NQ4OBJ->FXXChain[3].CopyFrom(named("Hall"));
        Declaration_Module::NQ4OBJ->Song[13].CopyFrom(named(" unused"));
        Declaration_Module::NQ4OBJ->Patt_Int[7].CopyFrom(named("Just C"));
        New_ProgramModule::PRG_LAY = {};
        New_ProgramModule::PRG_COM = {};
        New_ProgramModule::PRG_LAY[1][2][290] = 0;
        New_ProgramModule::PRG_LAY[1][2][291] = 1;
        Declaration_Module::CUR_CHANNEL = 1;
        Program_Banks_Module::NQ4EDIT[1] = std::make_unique<NQ4ProgClass>();
        Program_Banks_Module::NQ4EDIT[1]->LAY_X[2].DAT_L[290] = 1;
        Program_Banks_Module::NQ4EDIT[1]->LAY_X[2].DAT_L[291] = 0;
    }
    void TearDown() override
    {
        Declaration_Module::NQ4OBJ.reset();
        Program_Banks_Module::NQ4EDIT[1].reset();
        New_ProgramModule::PRG_LAY = {};
        New_ProgramModule::PRG_COM = {};
        Declaration_Module::CUR_CHANNEL = 0;
    }
};

struct Case {
    int id;
    int value;
    QString text;
};

TEST_F(ValueTexts, LayerTextsFollowTheIdsRule)
{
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
    for (const Case& c : cases)
        EXPECT_EQ(Layer_Module::Let_Layer_Label(1, 2, c.id, c.value), c.text)
            << "id " << c.id << " value " << c.value;
}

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
        New_ProgramModule::PRG_LAY = {};
        New_ProgramModule::PRG_LAY[1][std::size_t(c.layer)][std::size_t(c.id + 12)] = c.unit;
        // The other send's unit says the opposite, so a mixed-up unit shows.
        New_ProgramModule::PRG_LAY[1][std::size_t(c.layer)][std::size_t(c.id == 278 ? 291 : 290)] = c.unit == 0;
        EXPECT_EQ(Layer_Module::Let_Layer_Label(1, c.layer, c.id, c.value), QString::fromLatin1(c.text))
            << "id " << c.id << " unit " << c.unit << " value " << c.value;
    }
}

TEST_F(ValueTexts, KnobTextsTakeUnitsFromTheEditedProgramAndHaveNoFallback)
{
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
    EXPECT_EQ(Layer_Module::Let_Layer_LabelX(2, 278, 96), QStringLiteral("0 dB"));
}

TEST_F(ValueTexts, ProgramCommonTextsFollowTheIdsRule)
{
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
        New_ProgramModule::PRG_COM[1][std::size_t(c.id + 90)] = c.unit;
        New_ProgramModule::PRG_COM[1][std::size_t(c.id == 86 ? 177 : 176)] = c.unit == 0;
        EXPECT_EQ(Layer_Module::Let_PrgCommon_Label(1, c.id, c.value), QString::fromLatin1(c.text))
            << "id " << c.id << " unit " << c.unit << " value " << c.value;
    }
}

TEST(ValueTextsWithoutStore, ObjectNumbersShowAsNumberAndBlank)
{
    ASSERT_FALSE(Declaration_Module::NQ4OBJ);
    EXPECT_EQ(Layer_Module::Let_Layer_Label(0, 0, 0, 5), QStringLiteral("5 "));
    EXPECT_EQ(Layer_Module::Let_PrgCommon_Label(0, 8, 12), QStringLiteral("12 "));
}

} // namespace
