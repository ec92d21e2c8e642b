// The key-zones window over the virtual back end to the keyboard emulator:
// the rows show the key zones the keyboard reports for its layers, and a
// dragged end reaches the keyboard's layer once for every key it passes,
// ending at the key where it is dropped.
#include "emulator/EditorRoad.h"
#include "emulator/Emulator.h"
#include "emulator/EmulatorTesting.h"
#include "emulator/KeyboardState.h"

#include "app/Declaration_Module.h"
#include "controls/ui/Button_Class.h"
#include "controls/ui/ButtonLayerClass.h"
#include "program/New_ProgramModule_Changes.h"
#include "program/ProgramTables.h"
#include "program/ui/KeyZones.h"
#include "program/ui/LayerSumCon.h"
#include "program/ui/PrgCOMM.h"
#include "program/ui/KeyZoneDrag.h"
#include "program/ui/ProgramWindowFixture.h"
#include "support/ScriptedSeams.h"

#include <QTest>

#include <gtest/gtest.h>

namespace keyzones_road_test {

using namespace rt9emu;
using emulator_testing::waitFor;

constexpr int Channel = 5;
// Where the layer record keeps its key zone.
constexpr int LowKeyAt = 2;
constexpr int HighKeyAt = 3;
wire::Address layerAt(int index) { return {2, 0, Channel, 1, index}; }

class KeyZonesRoad : public ProgramWindowFixture {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(openEditorRoad(backend));
        emulator.attach(backend);
        New_ProgramModule::InstallChangeHandlers();
        Declaration_Module::CUR_CHANNEL = Channel;

        // Two layers: 0 to 120, and 36 to 60.
        KeyboardState& k = emulator.keyboard();
        QByteArray common(133, '\0');
        common[35] = 2;
        k.block({2, 0, Channel, 0, 0}).data = common;
        const std::pair<int, int> zones[] = {{0, 120}, {36, 60}};
        for (int i = 0; i < 2; ++i) {
            QByteArray layer = foldableLayerRecord();
            layer[LowKeyAt] = char(zones[i].first);
            layer[HighKeyAt] = char(zones[i].second);
            k.block(layerAt(i)).data = layer;
        }
        k.setLayerCount(0, Channel, 2);
    }
    void TearDown() override
    {
        removeChangeHandlers();
        Declaration_Module::CUR_CHANNEL = 0;
        Declaration_Module::KeyZones_Win = 0;
    }

    // The layer parameter messages the keyboard took: each ends with
    // controller 119.
    int parameterMessagesTaken() const
    {
        int n = 0;
        for (const QByteArray& m : emulator.received)
            n += m.size() == 3 && quint8(m[0]) == (0xB0 | Channel) && quint8(m[1]) == 119;
        return n;
    }
    Emulator emulator;
    ScriptedDialogs dialogs;
    FreshProgramTables tables;
};

TEST_F(KeyZonesRoad, ADraggedEndReachesTheKeyboardAtEveryKeyItPasses)
{
    PrgCOMM::showMe();
    PrgCOMM& page = *PrgCOMM::existing();
    ASSERT_TRUE(waitFor([&] { return page.LSUM->L_Count == 1 && page.LSUM->LYR[1]->KeyL == 36; }));
    emit page.ButC[PrgCOMM::KZonesButton]->Click();
    KeyZones& window = *KeyZones::existing();
    ASSERT_EQ(window.CCount, 2);
    KeyZoneClass& editor = *window.KeyZ;
    EXPECT_EQ(std::make_pair(editor.ValueL[1], editor.ValueR[1]), std::make_pair(36, 60));

    KeyboardState& k = emulator.keyboard();
    int before = parameterMessagesTaken();
    DragZoneEnd(editor, 1, false, {37, 38, 39, 40});
    ASSERT_TRUE(waitFor([&] { return parameterMessagesTaken() == before + 4; }));
    EXPECT_EQ(quint8(k.block(layerAt(1)).data[LowKeyAt]), 40);

    // Past the top the end stops at 120: the keyboard takes 119 and 120
    // only.
    before = parameterMessagesTaken();
    DragZoneEnd(editor, 0, true, {119, 120, 121, 127});
    ASSERT_TRUE(waitFor([&] { return parameterMessagesTaken() >= before + 2; }));
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents();
    EXPECT_EQ(parameterMessagesTaken(), before + 2);
    EXPECT_EQ(quint8(k.block(layerAt(0)).data[HighKeyAt]), 120);
    EXPECT_EQ(k.block(layerAt(1)).data[HighKeyAt], 60) << "the other layer keeps its zone";
}

} // namespace keyzones_road_test
