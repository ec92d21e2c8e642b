// The layer editor over the virtual back end to the keyboard emulator:
// opening it fetches the layer and its algorithm and shows what the keyboard
// holds, and a dragged envelope point changes the keyboard's edit buffer.
#include "emulator/EditorRoad.h"
#include "emulator/Emulator.h"
#include "emulator/EmulatorTesting.h"
#include "emulator/KeyboardState.h"

#include "app/Declaration_Module.h"
#include "controls/ui/EnvClass.h"
#include "controls/ui/KeyZoneClass.h"
#include "controls/ui/LCDClass.h"
#include "device/ui/CommandModule.h"
#include "program/New_ProgramModule_Changes.h"
#include "program/ProgramTables.h"
#include "program/ui/LAYR.h"
#include "program/ui/ProgramWindowFixture.h"

#include <gtest/gtest.h>

namespace layer_editor_road {

using namespace rt9emu;
using emulator_testing::waitFor;

constexpr int Channel = 3;
wire::Address at(int part, int index = 0) { return {2, 0, Channel, part, index}; }

class LayerEditorRoad : public ProgramWindowFixture {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(openEditorRoad(backend));
        emulator.attach(backend);
        New_ProgramModule::InstallChangeHandlers();
        Declaration_Module::CUR_CHANNEL = Channel;
        Declaration_Module::CUR_LAYER = 0;

        // The keyboard holds two layers on channel 4; the first spans keys
        // 36 to 96.
        KeyboardState& k = emulator.keyboard();
        k.block(at(0)).name = QByteArray("Emu Pad").leftJustified(20, '\0');
        k.block(at(0)).data = QByteArray(133, '\0');
        for (int i = 0; i < 2; ++i) {
            QByteArray layer = foldableLayerRecord();
            layer.replace(290, 6, QByteArray("Pad  ") + QByteArray::number(i + 1));
            layer[2] = char(36);
            layer[3] = char(96);
            k.block(at(1, i)).data = layer;
        }
        k.setLayerCount(0, Channel, 2);
        edited(Channel).ProgramLayerNo = 2;
    }
    void TearDown() override
    {
        using Kind = QvSVirPRGCont::HandlerKind;
        for (Kind kind : {Kind::ValueChanged, Kind::RightClick, Kind::MouseUp})
            for (int route : {701, 707, 709, 379, 799})
                QvSVirPRGCont::setHandler(kind, route, nullptr);
        Declaration_Module::CUR_CHANNEL = 0;
    }

    // The editor opened on layer 1 of the channel, showing what arrived.
    LAYR& openEditor()
    {
        CommandModule::Edit_Layer(Channel, 0, true);
        LAYR& window = *LAYR::existing();
        EXPECT_TRUE(waitFor([&] { return window.LCD->Caption[0] == "01   Pad  1"; }));
        return window;
    }

    Emulator emulator;
};

TEST_F(LayerEditorRoad, OpeningTheEditorAsksForTheLayerAndItsAlgorithmAndShowsThem)
{
    LAYR& window = openEditor();
    const QList<QByteArray> asked = sysex();
    ASSERT_GE(asked.size(), 2);
    EXPECT_EQ(asked.mid(0, 2), (QList<QByteArray>{QByteArray::fromHex("f07d0a0200020000030100" "00f7"),
                                                   QByteArray::fromHex("f07d0a0200050000030100" "00f7")}))
        << "the layer, then its algorithm";
    EXPECT_EQ(window.windowTitle(), "Layer 1");
    EXPECT_EQ(window.KeyZone->ValueL[0], 36);
    EXPECT_EQ(window.KeyZone->ValueR[0], 96);
}

TEST_F(LayerEditorRoad, DraggingAmpPoint4ChangesTheKeyboardsLayer)
{
    LAYR& window = openEditor();
    KeyboardState& k = emulator.keyboard();
    const QByteArray before = k.block(at(1, 0)).data;
    emit window.EnvA->ValueChangedX(4, 200);
    ASSERT_TRUE(waitFor([&] { return k.block(at(1, 0)).data != before; }));
    const QByteArray after = k.block(at(1, 0)).data;
    QList<int> changed;
    for (int i = 0; i < after.size(); ++i)
        if (i >= before.size() || after[i] != before[i])
            changed << i;
    ASSERT_EQ(changed.size(), 1) << "one value of the layer's edit buffer";
    EXPECT_EQ(quint8(after[changed[0]]), 200);
    EXPECT_EQ(window.EnvA->ValueX[4], 200);
}

} // namespace layer_editor_road
