// Editing the program edited on a channel: a program-common value and layer
// values are stored in the edited program and sent as parameter messages,
// which change the keyboard's edit buffer in the form the keyboard keeps
// them; asking the keyboard for those blocks afterwards brings the changed
// values back into the editor.
//
// A program-common edit takes the road of every common control, the change
// handler of the program-common family; a layer edit is made on the layer
// window, by the entries of its panels and by its envelope graph.
#include "e2e/ui/EmulatedKeyboard.h"

#include "emulator/KeyboardState.h"

#include "device/DumpReq_Module.h"
#include "controls/QvSVirPRGCont.h"
#include "controls/ui/EnvClass.h"
#include "controls/ui/LCDClass.h"
#include "device/ui/CommandModule.h"
#include "main/Program_Banks_Module_Edited.h"
#include "model/NQ4ProgClass.h"
#include "program/New_ProgramModule_Changes.h"
#include "program/ui/LAYR.h"
#include "program/layer_panels/ui/LRC_DSPCon.h"
#include "program/layer_panels/ui/LayerPanels.h"

namespace {

using namespace e2e;

using EditParameters = EmulatedKeyboard;

TEST_F(EditParameters, EditedValuesReachTheKeyboardsEditBufferAndComeBackOnRequest)
{
    ASSERT_NO_FATAL_FAILURE(startEditor());
    const int channel = 5;
    NQ4ProgClass* program = Program_Banks_Module::EditedProgram(channel);
    ASSERT_NE(program, nullptr) << "start-up makes the channels' edited programs";

    // The keyboard's program on the channel: two layers, the second with
    // bits the edits must keep and a timbre shift.
    QByteArray common(133, '\0');
    common[35] = 2;         // layer count
    common[37] = 2;         // "Pitch Bend Range Up"
    keyboardCommon(channel) = common;
    emulator.keyboard().setLayerCount(0, channel, 2);
    QByteArray layer1(318, '\0');
    layer1[4] = char(0xC0); // above the two velocities
    layer1[146] = 4;        // timbre shift
    layer1[148] = 4;        // coarse pitch 0
    for (int function : {163, 185, 229, 251})
        layer1[function] = 60;
    keyboardLayer(channel, 1) = layer1;
    ASSERT_NO_FATAL_FAILURE(fetchProgram(channel, 2));
    ASSERT_EQ(program->CMN_E[37], 2);
    LayerIntClass& layer = program->LAY_X[1];
    ASSERT_EQ(layer.MLbL, layer1);

    // The user's edits: output gain and bend ranges of the program, level,
    // low velocity (sharing its byte with high velocity), an envelope time
    // above 127 and coarse pitch (kept with the timbre shift) of layer 2.
    const struct {
        int parameter, value, at, kept;
    } commonEdits[] = {{55, -96, 55, 160}, {37, 12, 37, 12}, {53, -12, 53, 0xF4}};
    for (const auto& e : commonEdits) {
        New_ProgramModule::PCMN_ValueChanged(channel, e.parameter, e.value);
        ASSERT_EQ(program->CMN_E[std::size_t(e.parameter)], e.value) << e.parameter;
    }
    const struct {
        int id, value, at, kept;
    } layerEdits[] = {
        {76, -20, 208, 236},                       // "Level"
        {11, 3, 4, 0xC0 + 8 * 3 + (7 - 7)},        // "Low Velocity", "Hi Velocity" 7
        {28, 200, 85, 200},                        // "AMP Env Att 1 Tm"
        {218, -3, 148, 1},                         // "Pitch Coarse", with the shift of 4
    };
    // Made on the layer window open on layer 2, once it shows what the
    // keyboard holds: the velocities on the bar, the level and coarse pitch
    // on the pitch and amp panel, the attack time by its graph point.
    CommandModule::Edit_Layer(channel, 1, true);
    ASSERT_TRUE(waitFor([] { return LAYR::existing() && LAYR::existing()->LCD->Caption[0].startsWith("02"); }));
    settle();
    LAYR& window = *LAYR::existing();
    const auto put = [&](LayerPanelCanvas* panel, int id, int value) {
        ASSERT_NE(panel->Control(id), nullptr) << id;
        panel->Control(id)->PutValue(channel, 1, value);
    };
    ASSERT_NO_FATAL_FAILURE(put(window.LRC_BAR, 10, 7));
    // The pitch and amp panel's own level control.
    window.LRC_DSP->QVSLEV()->PutValue(channel, 1, -20);
    ASSERT_NO_FATAL_FAILURE(put(window.LRC_BAR, 11, 3));
    emit window.EnvA->ValueChangedX(1, 200);
    ASSERT_NO_FATAL_FAILURE(put(window.LRC_DSP, 218, -3));
    ASSERT_TRUE(waitFor([&] { return uchar(keyboardLayer(channel, 1)[148]) == 1; }));
    settle();
    for (const auto& e : layerEdits)
        EXPECT_EQ(layer.DAT_L[std::size_t(e.id)], e.value) << "kept in the edited program: " << e.id;

    // The keyboard's edit buffer: each value at its byte, as the keyboard
    // keeps it; the first layer and the neighbouring channel untouched.
    for (const auto& e : commonEdits)
        EXPECT_EQ(uchar(keyboardCommon(channel)[e.at]), e.kept) << "common byte " << e.at;
    for (const auto& e : layerEdits)
        EXPECT_EQ(uchar(keyboardLayer(channel, 1)[e.at]), e.kept) << "layer byte " << e.at;
    QByteArray expectedLayer = layer1;
    for (const auto& e : layerEdits)
        expectedLayer[e.at] = char(e.kept);
    EXPECT_EQ(keyboardLayer(channel, 1), expectedLayer) << "no other byte changed";
    EXPECT_EQ(keyboardLayer(channel, 0), QByteArray(318, '\0'));
    EXPECT_FALSE(emulator.keyboard().contains({ProgramDumpType, 0, channel + 1, ProgramLayerPart, 1}));

    // The editor forgets its copy; the editor's own requests bring the
    // keyboard's blocks back, and with them the edited values.
    Program_Banks_Module::NQ4EDIT[std::size_t(channel)] = std::make_unique<NQ4ProgClass>();
    ASSERT_NO_FATAL_FAILURE(fetchProgram(channel, 2));
    const NQ4ProgClass& again = *Program_Banks_Module::EditedProgram(channel);
    EXPECT_EQ(again.DAT_C, keyboardCommon(channel));
    EXPECT_EQ(again.CMN_E[55], -96);
    EXPECT_EQ(again.CMN_E[37], 12);
    EXPECT_EQ(again.CMN_E[53], -12) << "the range down comes back as edited";
    const LayerIntClass& back = again.LAY_X[1];
    EXPECT_EQ(back.MLbL, expectedLayer);
    EXPECT_EQ(back.DAT_L[76], -20);
    EXPECT_EQ(back.DAT_L[11], 3);
    EXPECT_EQ(back.DAT_L[10], 7);
    EXPECT_EQ(back.DAT_L[28], 200);
    EXPECT_EQ(back.DAT_L[218], -3);
    EXPECT_EQ(back.DAT_L[7], 4) << "the timbre shift as it was";
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join('\n').toStdString();
}

} // namespace
