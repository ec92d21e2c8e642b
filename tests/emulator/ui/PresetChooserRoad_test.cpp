// The FX preset chooser over the virtual back end to the keyboard emulator:
// a preset chosen for box 3 of the chain being edited reaches that box of
// the keyboard's edit slot at once: the box then holds the preset's
// algorithm and values, and its number.
#include "emulator/EditorRoad.h"
#include "emulator/Emulator.h"
#include "emulator/EmulatorTesting.h"
#include "emulator/KeyboardState.h"
#include "emulator/ObjectServer.h"

#include "app/Declaration_Module.h"
#include "app/Declaration_Module_Objects.h"
#include "controls/ui/QvsGridControl.h"
#include "device/ObjectModule.h"
#include "effects/FX_Module_Chains.h"
#include "effects/FXWindows.h"
#include "effects/ui/FXWin.h"
#include "effects/ui/FXSelectPstIDWindow.h"
#include "model/NQ4Class.h"
#include "support/ScriptedSeams.h"

#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

namespace preset_chooser_road {

using namespace rt9emu;
using emulator_testing::hex;
using emulator_testing::waitFor;

constexpr int Slot = 2; // the insert chain of layer 3

// A stored preset: its name, then a box block of the preset's own algorithm
// (the number times 2) and three values, the last told apart by the number.
QByteArray presetImage(int number)
{
    const int algorithm = 2 * number;
    return QByteArray("Preset ").append(QByteArray::number(number)).leftJustified(20, '\0')
           + QByteArray::fromHex("0000") + char(algorithm / 256) + char(algorithm % 256) + QByteArray::fromHex("0003")
           + QByteArray::fromHex("0001 fff0 00") + char(number % 128);
}

class PresetChooserRoad : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(openEditorRoad(backend));
        emulator.attach(backend);
        // The presets the keyboard holds, and the editor's copies of them.
        Declaration_Module::NQ4OBJ = std::make_unique<NQ4Class>();
        for (int number : {5, 300}) {
            const QByteArray image = presetImage(number);
            emulator.objects().put(151, number, image);
            Declaration_Module::NQ4OBJ->FX_Box[std::size_t(number)].DATA = image;
        }
        Declaration_Module::CUR_CHANNEL = 0;
        ObjectModule::Cur_Chain = Slot;
        FXWin::Install();

        // Three boxes holding presets 1, 2 and 3.
        KeyboardState::Block& base = emulator.keyboard().block({13, 0, 0, 0, Slot});
        base.data[351] = char(3);
        base.data.replace(352, 6, hex("0001 0002 0003"));
    }
    void TearDown() override
    {
        delete FXSelectPstID::Window::existing();
        FXWindows::Openers.clear();
        FX_Module::FXCHANGED = false;
        ObjectModule::Cur_Chain = 0;
        Declaration_Module::NQ4OBJ.reset();
        NQ4_MIDI_Declarations_Module::FIFO.reset();
        MIDI_Module::setBackend(nullptr);
    }

    VirtualMidiBackend backend;
    Emulator emulator;
    ScriptedDialogs dialogs;
};

TEST_F(PresetChooserRoad, APresetChosenForABoxReachesTheKeyboardsEditSlot)
{
    auto chain = [this] { return emulator.keyboard().block({13, 0, 0, 0, Slot}).data; };
    auto box = [this](int b) { return emulator.keyboard().block({13, 0, 0, 16 + b, Slot}).data; };
    const QByteArray before = box(1);
    bool reached = false;
    dialogs.onModal = [&](QObject* window) {
        QPointer<FXSelectPstID::Window> chooser = qobject_cast<FXSelectPstID::Window*>(window);
        chooser->show();
        QvsGridControl& grid = *chooser->PFXGrid;
        // The stored presets by number: 5, then 300.
        QTest::mouseClick(&grid, Qt::LeftButton, {}, QPoint(60, grid.HeadHeight + grid.RowHeight + 10));
        reached = waitFor([&] { return chain().mid(356, 2) == hex("012c"); });
        chooser->close();
    };
    FXWindows::Openers.run(&FXWindows::OpenerHooks::ShowPresetChooser, Slot, 2);

    EXPECT_TRUE(reached) << "box 3 of the slot holds preset 300";
    EXPECT_TRUE(emulator_testing::sameBytes(box(2), presetImage(300).mid(20).leftJustified(100, '\0')))
        << "with the preset's algorithm 600 and its values";
    EXPECT_EQ(chain().mid(352, 4), hex("0001 0002")) << "the other boxes keep theirs";
    EXPECT_EQ(box(1), before);
}

} // namespace preset_chooser_road
