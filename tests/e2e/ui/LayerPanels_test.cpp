// Edits made with the pointer on the layer window's panels reach the
// keyboard's edit buffer as parameter messages: a knob dragged, a value box
// turned by the wheel, and, while the program's Globals switch is on, the
// LFO 2 panel editing the program's global LFO instead of the layer's.
#include "e2e/ui/EmulatedKeyboard.h"

#include "emulator/KeyboardState.h"

#include "controls/QvSVirPRGCont.h"
#include "controls/ui/LCDClass.h"
#include "device/DumpReq_Module.h"
#include "device/ui/CommandModule.h"
#include "main/Program_Banks_Module_Edited.h"
#include "main/Win_Manage_Module.h"
#include "model/NQ4ProgClass.h"
#include "program/New_ProgramModule.h"
#include "program/layer_panels/ui/FunWinCon.h"
#include "program/layer_panels/ui/LRC_LFO2P.h"
#include "program/layer_panels/ui/LayerPanels.h"
#include "program/ui/LAYR.h"

#include <QTest>
#include <QWheelEvent>

namespace layer_panels_e2e_test {

using namespace e2e;

constexpr int Channel = 6;
// The switch byte of the common block; Globals is its bit 2.
constexpr int SwitchByte = 36;
constexpr int GlobalsBit = 4;

class LayerPanels : public EmulatedKeyboard {
protected:
    QByteArray& keyboardCommon() { return EmulatedKeyboard::keyboardCommon(Channel); }
    QByteArray& keyboardLayer() { return EmulatedKeyboard::keyboardLayer(Channel, 0); }
    // A one-layer program on the keyboard, with Globals as given.
    void keyboardProgram(bool globals)
    {
        QByteArray common(133, '\0');
        common[35] = 1;
        common[SwitchByte] = char(globals ? GlobalsBit : 0);
        keyboardCommon() = common;
        emulator.keyboard().setLayerCount(0, Channel, 1);
        QByteArray layer(318, '\0');
        for (int function : {163, 185, 229, 251})
            layer[function] = 60;
        keyboardLayer() = layer;
    }
    static QPoint middle(const QvSVirPRGCont& entry)
    {
        return {entry.Left + entry.width / 2, entry.Top + entry.Height / 2};
    }
    // One notch of the wheel turned towards the user, which raises a value.
    static void wheelUp(QWidget* panel, QPoint at)
    {
        QWheelEvent event(at, panel->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(panel, &event);
    }
    // The bytes that differ between two blocks, as (place, new value).
    static QList<QPair<int, int>> changes(const QByteArray& before, const QByteArray& after)
    {
        QList<QPair<int, int>> found;
        for (int i = 0; i < std::min(before.size(), after.size()); ++i)
            if (before[i] != after[i])
                found << qMakePair(i, int(uchar(after[i])));
        return found;
    }
};

TEST_F(LayerPanels, PointerEditsOnThePanelsReachTheKeyboardsEditBuffer)
{
    ASSERT_NO_FATAL_FAILURE(startEditor());
    ASSERT_NE(Program_Banks_Module::EditedProgram(Channel), nullptr);
    keyboardProgram(false);
    ASSERT_NO_FATAL_FAILURE(fetchProgram(Channel, 1));
    CommandModule::Edit_Layer(Channel, 0, true);
    ASSERT_TRUE(waitFor([] { return LAYR::existing() && LAYR::existing()->LCD->Caption[0].startsWith("01"); }));
    settle();
    LAYR& window = *LAYR::existing();
    const LayerIntClass& layer = Program_Banks_Module::EditedProgram(Channel)->LAY_X[0];

    // "Max Rate" of LFO 1 dragged upwards: the keyboard keeps it in layer
    // byte 44.
    QByteArray before = keyboardLayer();
    const QPoint knob = middle(New_ProgramModule::QVSLAY[97]) - QPoint(0, 10);
    QTest::mousePress(window.LRC_LFO1, Qt::LeftButton, {}, knob);
    for (int step = 1; step <= 4; ++step)
        QTest::mouseMove(window.LRC_LFO1, knob - QPoint(0, 5 * step));
    QTest::mouseRelease(window.LRC_LFO1, Qt::LeftButton, {}, knob - QPoint(0, 20));
    ASSERT_TRUE(waitFor([&] { return keyboardLayer() != before; }));
    settle();
    const int maxRate = layer.DAT_L[97];
    EXPECT_GT(maxRate, 0);
    EXPECT_EQ(changes(before, keyboardLayer()), (QList<QPair<int, int>>{{44, maxRate}}));

    // The "Function" box of the first function row turned one notch: layer
    // byte 34.
    before = keyboardLayer();
    wheelUp(window.LRC_Fun, middle(New_ProgramModule::QVSLAY[120]));
    ASSERT_TRUE(waitFor([&] { return keyboardLayer() != before; }));
    settle();
    EXPECT_EQ(layer.DAT_L[120], 1);
    EXPECT_EQ(changes(before, keyboardLayer()), (QList<QPair<int, int>>{{34, 1}}));

    // The keyboard's program with Globals on, brought in again: LFO 2's
    // "Rate Control" now edits the program's global LFO (common byte 71),
    // and the layer's own (layer byte 48) stays as it was.
    keyboardCommon()[SwitchByte] = char(GlobalsBit);
    ASSERT_NO_FATAL_FAILURE(fetchProgram(Channel, 1));
    ASSERT_TRUE(Program_Banks_Module::EditedProgram(Channel)->GlobalsON);
    ASSERT_TRUE(window.GLLFO->isVisibleTo(&window));
    const QByteArray commonBefore = keyboardCommon();
    before = keyboardLayer();
    const QPoint rate = middle(New_ProgramModule::QVSCOM[71]);
    QTest::mousePress(window.LRC_LFO2, Qt::LeftButton, {}, rate);
    EXPECT_EQ(window.LRC_LFO2->Cur_Cnt, 71);
    QTest::mouseRelease(window.LRC_LFO2, Qt::LeftButton, {}, rate);
    wheelUp(window.LRC_LFO2, rate);
    ASSERT_TRUE(waitFor([&] { return keyboardCommon() != commonBefore; }));
    settle();
    EXPECT_EQ(changes(commonBefore, keyboardCommon()), (QList<QPair<int, int>>{{71, 1}}));
    EXPECT_EQ(keyboardLayer(), before);
    EXPECT_EQ(layer.DAT_L[103], 0);
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join('\n').toStdString();
}

} // namespace layer_panels_e2e_test
