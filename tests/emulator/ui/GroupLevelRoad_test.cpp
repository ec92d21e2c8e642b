// The group level window and the layer array over the virtual back end to the
// keyboard emulator: opening the group window receives the keyboard's
// program, a group turn moves every layer's level in the keyboard's edit
// buffer from the received levels, and a key map chosen in the array reaches
// the keyboard's layer.
#include "emulator/EditorRoad.h"
#include "emulator/Emulator.h"
#include "emulator/EmulatorTesting.h"
#include "emulator/KeyboardState.h"

#include "app/Declaration_Module.h"
#include "controls/ui/Button_Class.h"
#include "controls/ui/ParameterLAYM.h"
#include "main/Program_Banks_Module_Edited.h"
#include "program/New_ProgramModule_Changes.h"
#include "program/ProgramTables.h"
#include "program/ui/LRARR.h"
#include "program/ui/LRMAKE.h"
#include "program/ui/ProgramWindowFixture.h"
#include "support/ScriptedSeams.h"

#include <gtest/gtest.h>

namespace group_level_road {

using namespace rt9emu;
using emulator_testing::waitFor;

constexpr int Channel = 3;
// Where the keyboard keeps a layer's level (one signed byte) and its first
// key map (two bytes, high first).
constexpr int LevelAt = 208;
constexpr int KeyMap1At = 142;
wire::Address at(int part, int index = 0) { return {2, 0, Channel, part, index}; }

class GroupLevelRoad : public ProgramWindowFixture {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(openEditorRoad(backend));
        emulator.attach(backend);
        New_ProgramModule::InstallChangeHandlers();
        Declaration_Module::CUR_CHANNEL = Channel;

        // Three layers on channel 4 at levels -10, 0 and 20.
        KeyboardState& k = emulator.keyboard();
        QByteArray common(133, '\0');
        common[35] = 3;
        k.block(at(0)).data = common;
        int layer = 0;
        for (int level : {-10, 0, 20}) {
            QByteArray record = foldableLayerRecord();
            record[LevelAt] = char(level);
            k.block(at(1, layer++)).data = record;
        }
        k.setLayerCount(0, Channel, 3);
    }
    void TearDown() override
    {
        removeChangeHandlers();
        Declaration_Module::CUR_CHANNEL = 0;
    }
    QByteArray& keyboardLayer(int layer) { return emulator.keyboard().block(at(1, layer)).data; }
    std::array<int, 3> keyboardLevels()
    {
        return {qint8(keyboardLayer(0)[LevelAt]), qint8(keyboardLayer(1)[LevelAt]),
                qint8(keyboardLayer(2)[LevelAt])};
    }

    Emulator emulator;
    ScriptedDialogs dialogs;
    FreshProgramTables tables;
};

TEST_F(GroupLevelRoad, AGroupTurnAndAKeyMapReachTheKeyboardsLayers)
{
    LRMAKE::instance().ShowSelf(2);
    LRMAKE& window = *LRMAKE::existing();
    const NQ4ProgClass& edited = *Program_Banks_Module::EditedProgram(Channel);
    ASSERT_TRUE(waitFor([&] { return edited.ProgramLayerNo == 3 && edited.LAY_X[2].DAT_L[76] == 20; }));
    EXPECT_EQ(window.ParLM->HSMem[0], -10) << "the received levels are the reference";

    window.ParLM->PutValue(6);
    EXPECT_TRUE(waitFor([&] { return keyboardLevels() == std::array<int, 3>{-4, 6, 24}; }))
        << keyboardLevels()[0] << " " << keyboardLevels()[1] << " " << keyboardLevels()[2];
    window.ParLM->PutValue(0);
    EXPECT_TRUE(waitFor([&] { return keyboardLevels() == std::array<int, 3>{-10, 0, 20}; }));

    window.ButC[LRMAKE::KeymapsButton]->Click();
    LRARR* array = LRARR::existing();
    ASSERT_NE(array, nullptr);
    const QByteArray before = keyboardLayer(1);
    array->ParK1[1]->PutValue(300);
    ASSERT_TRUE(waitFor([&] { return keyboardLayer(1) != before; }));
    EXPECT_EQ(quint8(keyboardLayer(1)[KeyMap1At]) * 256 + quint8(keyboardLayer(1)[KeyMap1At + 1]), 300);
    EXPECT_EQ(keyboardLayer(1).left(KeyMap1At), before.left(KeyMap1At)) << "nothing else of the layer moves";
    EXPECT_EQ(keyboardLayer(1).mid(KeyMap1At + 2), before.mid(KeyMap1At + 2));
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join('\n').toStdString();
}

} // namespace group_level_road
