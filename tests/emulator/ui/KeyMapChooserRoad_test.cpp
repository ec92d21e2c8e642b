// The key-map chooser over the virtual back end to the keyboard emulator: a
// key map picked in the list for a layer's second slot lands in that layer
// of the keyboard's edit buffer.
#include "emulator/EditorRoad.h"
#include "emulator/Emulator.h"
#include "emulator/EmulatorTesting.h"
#include "emulator/KeyboardState.h"

#include "app/Declaration_Module.h"
#include "library/ui/SamplesGrid.h"
#include "model/NQ4Class.h"
#include "program/New_ProgramModule.h"
#include "program/New_ProgramModule_Changes.h"
#include "program/ProgramChoosers.h"
#include "program/ui/KeyMSelWindow.h"
#include "program/ui/ProgramChooserWindows.h"
#include "program/ui/ProgramWindowFixture.h"

#include <QTest>

#include <gtest/gtest.h>

namespace key_map_chooser_road {

using namespace rt9emu;
using emulator_testing::waitFor;

constexpr int Channel = 5;
// Part 0 is the program's common block and part 1 a layer, with the index counting layers from 0:
// at(1, 2) is layer 3.
wire::Address at(int part, int index = 0) { return {2, 0, Channel, part, index}; }

class KeyMapChooserRoad : public ProgramWindowFixture {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(openEditorRoad(backend));
        emulator.attach(backend);
        New_ProgramModule::InstallChangeHandlers();
        ProgramChooserWindows::Install();
        Declaration_Module::CUR_CHANNEL = Channel;

        // Three layers, alike on both sides.
        KeyboardState& k = emulator.keyboard();
        k.block(at(0)).name = QByteArray("Emu Split").leftJustified(20, '\0');
        k.block(at(0)).data = QByteArray(133, '\0');
        // The editor's program gets the same three layer records as the keyboard, without a
        // transfer. A later difference in a keyboard layer therefore comes from the pick alone.
        NQ4ProgClass& p = edited(Channel);
        p.ProgramLayerNo = 3;
        for (int i = 0; i < 3; ++i) {
            k.block(at(1, i)).data = foldableLayerRecord();
            p.LAY_X[std::size_t(i)].SETLayer(Channel, i, foldableLayerRecord());
            p.Display_Layer(Channel, i);
        }
        k.setLayerCount(0, Channel, 3);
        // Eleven named key maps, "Grand 30" to "Grand 40", give the list entries around number 37.
        // Each is a name padded to 20 bytes followed by two more bytes.
        for (int n = 30; n <= 40; ++n)
            Declaration_Module::NQ4OBJ->KeyMap[std::size_t(n)].CopyFrom(
                ("Grand " + QByteArray::number(n)).leftJustified(20, '\0') + QByteArray("\x01\x02", 2));
    }
    void TearDown() override
    {
        // The handlers and the current channel are static and would otherwise carry over into the
        // next test.
        removeChangeHandlers();
        Declaration_Module::CUR_CHANNEL = 0;
    }

    Emulator emulator;
};

TEST_F(KeyMapChooserRoad, KeyMap37ForSlot2OfLayer3ReachesTheKeyboardsLayer)
{
    KeyMSel::ShowMe(2, false, 1, 0, 0, 0);
    KeyMSelWindow& window = *KeyMSelWindow::existing();
    const SamplesGridModel& list = window.SampleG->Model();
    int row = 0;
    // Column 0 holds the key map number as text. The search ends at Rows when no row reads 37.
    while (row < list.Rows && list.Cell(row, 0) != QStringLiteral("37"))
        ++row;
    // The click below is computed without any scrolling, so the row has to be on screen already.
    ASSERT_LT(row, list.VisibleRows()) << "Piano lists 37 among its first rows";
    const QByteArray before = emulator.keyboard().block(at(1, 2)).data;

    // Rows are 18 high and start 20 down, and the extra 9 hits the middle: row 7 would be clicked
    // at 20 + 126 + 9 = 155.
    QTest::mouseClick(window.SampleG, Qt::LeftButton, Qt::NoModifier, QPoint(60, 20 + row * 18 + 9));

    // Fetches the block anew on each call, so the wait sees the change when it arrives, while
    // `before` keeps the old bytes.
    const auto layer = [&] { return emulator.keyboard().block(at(1, 2)).data; };
    ASSERT_TRUE(waitFor([&] { return layer() != before; }));
    // 37 is 0x25, which fits the low byte and leaves the high byte 0.
    EXPECT_EQ(layer().mid(138, 2), QByteArray::fromHex("0025")) << "key map 2, high byte first";
    EXPECT_EQ(layer().mid(142, 2), before.mid(142, 2)) << "key map 1 untouched";
    // The other two layers must still equal the whole starting record, which would expose a write
    // to the wrong layer.
    for (int i : {0, 1})
        EXPECT_EQ(emulator.keyboard().block(at(1, i)).data, foldableLayerRecord()) << "layer " << i + 1;
}

} // namespace key_map_chooser_road
