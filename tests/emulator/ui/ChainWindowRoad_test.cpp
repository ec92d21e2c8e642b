// The FX chain window over the virtual back end to the keyboard emulator:
// opening it on an edit slot starts box editing on the keyboard and shows the
// keyboard's boxes, switching a box off reaches the keyboard, and closing the
// window ends box editing.
#include "emulator/EditorRoad.h"
#include "emulator/Emulator.h"
#include "emulator/EmulatorTesting.h"
#include "emulator/KeyboardState.h"

#include "app/Declaration_Module.h"
#include "controls/ui/Button_Class.h"
#include "controls/ui/LCDClass.h"
#include "controls/ui/ParameterControlDrawing.h"
#include "device/ObjectModule.h"
#include "device/ui/CommandModule.h"
#include "effects/FXWindows.h"
#include "effects/New_FXModule.h"
#include "effects/New_FXModule_Values.h"
#include "effects/ui/FXRackCon.h"
#include "effects/ui/FXWin.h"
#include "midi/MIDI_Module.h"
#include "midi/NQ4_MIDI_Declarations_Module.h"
#include "model/FXCatalogueFixture.h"
#include "model/FXChainClass.h"
#include "model/FX_Alg_Class.h"
#include "support/ScriptedSeams.h"

#include <gtest/gtest.h>

namespace chain_window_road {

using namespace rt9emu;
using emulator_testing::waitFor;

constexpr int Slot = 2; // the insert chain of layer 3

wire::Address chainSlotPart(int part) { return {13, 0, 0, part, Slot}; }

class ChainWindowRoad : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(openEditorRoad(backend));
        emulator.attach(backend);
        ParameterControlDrawing::Install();
        FXALGModule::FX_Alg_Obj = std::make_unique<FX_Alg_Class>(FXCatalogueFixture::Tables());
        for (int slot = 0; slot <= 35; ++slot)
            Declaration_Module::NQ4Chain.push_back(std::make_unique<FXChainClass>());
        Declaration_Module::CUR_CHANNEL = 0;
        FXWin::Install();

        // Two boxes in the keyboard's slot: algorithm 7, then algorithm 600.
        KeyboardState& k = emulator.keyboard();
        KeyboardState::Block& base = k.block(chainSlotPart(0));
        base.name = QByteArray("Wide Hall").leftJustified(20, '\0');
        base.data[351] = char(2);
        base.data.replace(352, 4, emulator_testing::hex("0001 0008"));
        int box = 0;
        for (int algorithm : {7, 600}) {
            QByteArray& data = k.block(chainSlotPart(16 + box++)).data;
            data = emulator_testing::hex("0001") + QByteArray(1, char(algorithm / 256))
                   + QByteArray(1, char(algorithm % 256)) + emulator_testing::hex("000c") + QByteArray(40, '\0');
        }
    }
    void TearDown() override
    {
        delete FXWin::existing();
        FXWindows::ChainWindow.clear();
        RecFX::Close();
        RecFX::FlagX = 0;
        Declaration_Module::FXWin_Win = 0;
        NQ4_MIDI_Declarations_Module::FIFO.reset();
        Declaration_Module::NQ4Chain.clear();
        ObjectModule::Cur_Chain = 0;
        New_FXModule::QVS_FXR = {};
        FXALGModule::FX_Alg_Obj.reset();
        QvSVirPRGCont::Painter = nullptr;
        MIDI_Module::setBackend(nullptr);
    }

    static FXRackCon& unit(int box) { return *FXWin::instance().FXRack[std::size_t(box)]; }

    VirtualMidiBackend backend;
    Emulator emulator;
    ScriptedDialogs dialogs;
};

TEST_F(ChainWindowRoad, OpeningShowsTheKeyboardsBoxesASwitchBypassesAndClosingLeaves)
{
    KeyboardState& k = emulator.keyboard();
    bool shown = false;
    int editing = KeyboardState::NoChain;
    bool bypassed = false;
    bool backOn = false;
    dialogs.onModal = [&](QObject*) {
        // While the window runs, the keyboard's chain and boxes arrive.
        shown = waitFor([&] { return unit(1).LCD->Caption[1] == "0600 Tilt EQ"; });
        editing = k.editedChain[0];
        unit(1).OnOff->Click();
        bypassed = waitFor([&] { return k.bypassedBoxes[Slot] == std::set<int>{1}; });
        unit(1).OnOff->Click();
        backOn = waitFor([&] { return k.bypassedBoxes[Slot].empty(); });
        FXWin::instance().reject();
    };
    CommandModule::Edit_FXChains(504, Slot);

    EXPECT_TRUE(shown);
    EXPECT_EQ(editing, Slot) << "box editing started on the slot";
    EXPECT_TRUE(bypassed);
    EXPECT_TRUE(backOn);
    EXPECT_TRUE(waitFor([&] { return k.editedChain[0] == KeyboardState::NoChain; })) << "and ended on closing";
    EXPECT_EQ(unit(0).LCD->Caption[1], "0007 Velvet Hall");
    EXPECT_EQ(FXWin::instance().LCD->Caption[0], "Wide Hall");
    EXPECT_TRUE(unit(1).exists);
    EXPECT_FALSE(unit(2).exists);
}

} // namespace chain_window_road
