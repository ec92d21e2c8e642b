// The group level window opened from the program common page as the user
// opens it: it receives the keyboard's program, a turn of its control moves
// every layer's level in the keyboard's edit buffer, and a key map chosen in
// the layer array it opens reaches the keyboard's layer.
#include "e2e/ui/EmulatedKeyboard.h"

#include "emulator/KeyboardState.h"

#include "app/ui/App.h"
#include "controls/ui/Button_Class.h"
#include "controls/ui/ParameterLAYM.h"
#include "main/Program_Banks_Module_Edited.h"
#include "model/NQ4ProgClass.h"
#include "program/ui/LRARR.h"
#include "program/ui/LRMAKE.h"
#include "program/ui/PrgCOMM.h"

namespace group_level_e2e_test {

using namespace e2e;

constexpr int Channel = 0;
// Where the keyboard keeps a layer's level (one signed byte) and its first
// key map (two bytes, high first).
constexpr int LevelAt = 208;
constexpr int KeyMap1At = 142;

class GroupLevel : public EmulatedKeyboard {
protected:
    QByteArray& keyboardLayer(int layer) { return emulator.keyboard().block({2, 0, Channel, 1, layer}).data; }
    std::array<int, 3> keyboardLevels()
    {
        return {qint8(keyboardLayer(0)[LevelAt]), qint8(keyboardLayer(1)[LevelAt]),
                qint8(keyboardLayer(2)[LevelAt])};
    }
    // Three layers at levels -10, 0 and 20 in the keyboard's edit buffer.
    void keyboardProgram()
    {
        QByteArray common(133, '\0');
        common[35] = 3;
        emulator.keyboard().block({2, 0, Channel, 0, 0}).data = common;
        emulator.keyboard().setLayerCount(0, Channel, 3);
        int layer = 0;
        for (int level : {-10, 0, 20}) {
            QByteArray record(318, '\0');
            for (int function : {163, 185, 229, 251})
                record[function] = 60;
            record[LevelAt] = char(level);
            keyboardLayer(layer++) = record;
        }
    }
};

TEST_F(GroupLevel, ATurnAndAKeyMapReachTheKeyboardsEditBuffer)
{
    ASSERT_NO_FATAL_FAILURE(startEditor());
    keyboardProgram();
    App::Dispatch(QStringLiteral("PROGRAMEDITCommon"));
    const NQ4ProgClass* edited = Program_Banks_Module::EditedProgram(Channel);
    ASSERT_NE(edited, nullptr);
    ASSERT_TRUE(waitFor([&] { return PrgCOMM::existing() && edited->ProgramLayerNo == 3; }));
    settle();

    PrgCOMM::existing()->ButC_Click(PrgCOMM::ProgWizButton);
    ASSERT_TRUE(LRMAKE::existing());
    LRMAKE& window = *LRMAKE::existing();
    EXPECT_EQ(window.CCount, 2);
    ASSERT_TRUE(waitFor([&] { return edited->LAY_X[2].DAT_L[76] == 20; }));
    settle();
    EXPECT_EQ(window.ParLM->HSMem[0], -10) << "the received levels are the reference";

    window.ParLM->PutValue(6);
    EXPECT_TRUE(waitFor([&] { return keyboardLevels() == std::array<int, 3>{-4, 6, 24}; }));
    window.ParLM->PutValue(0);
    EXPECT_TRUE(waitFor([&] { return keyboardLevels() == std::array<int, 3>{-10, 0, 20}; }));

    window.ButC[LRMAKE::KeymapsButton]->Click();
    ASSERT_TRUE(LRARR::existing());
    const QByteArray before = keyboardLayer(1);
    LRARR::existing()->ParK1[1]->PutValue(300);
    ASSERT_TRUE(waitFor([&] { return keyboardLayer(1) != before; }));
    settle();
    EXPECT_EQ(quint8(keyboardLayer(1)[KeyMap1At]) * 256 + quint8(keyboardLayer(1)[KeyMap1At + 1]), 300);
    EXPECT_EQ(keyboardLayer(1).left(KeyMap1At), before.left(KeyMap1At)) << "nothing else of the layer moves";
    EXPECT_EQ(keyboardLayer(1).mid(KeyMap1At + 2), before.mid(KeyMap1At + 2));
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join('\n').toStdString();
}

} // namespace group_level_e2e_test
