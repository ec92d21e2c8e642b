// The "FX Mods" window over the virtual back end to the keyboard emulator:
// opening it fetches the edited chain from the keyboard's slot, and an LFO
// rate turned in the window changes the keyboard's chain block.
#include "emulator/EditorRoad.h"
#include "emulator/Emulator.h"
#include "emulator/EmulatorTesting.h"
#include "emulator/KeyboardState.h"
#include "effects/EffectTables.h"

#include "app/Declaration_Module.h"
#include "app/Declaration_Module_Objects.h"
#include "controls/ui/ParameterControlDrawing.h"
#include "device/NRPN_Module.h"
#include "device/ObjectModule.h"
#include "effects/New_FXModule.h"
#include "effects/New_FXModule_Tables.h"
#include "effects/New_FXModule_Values.h"
#include "effects/ui/FXMODWin.h"
#include "main/Win_Manage_Module.h"
#include "midi/NQ4_MIDI_Declarations_Module.h"
#include "model/FXChainClass.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

namespace fx_mods_road {

using namespace rt9emu;
using emulator_testing::sameBytes;
using emulator_testing::waitFor;

constexpr int Slot = 2; // the chain of layer 2

// Editor and emulated keyboard share one backend here, while the editor's half of the state sits
// in static modules. SetUp therefore points those modules at the slot and fills the keyboard's
// block before a test opens the window, and TearDown puts the statics back for the next test.
class FXModsRoad : public ::testing::Test {
protected:
    void SetUp() override
    {
        ParameterControlDrawing::Install();
        ASSERT_TRUE(openEditorRoad(backend));
        emulator.attach(backend);
        effect_tables::HoldChains(35);
        Declaration_Module::CUR_CHANNEL = 0;
        // The layer and the current chain both name the slot, the same index the emulator's block
        // address ends in, so the request and the edit meet the block prepared below.
        Declaration_Module::CUR_LAYER = Slot;
        ObjectModule::Cur_Chain = Slot;
        NRPN_Module::Reset_NRPNs();
        New_FXModule::Initialize_QVSFX();

        KeyboardState::Block& base = emulator.keyboard().block({13, 0, 0, 0, Slot});
        base.name = QByteArray("Slow Sweep").leftJustified(20, '\0');
        // Index 5 is the same on every side: this byte arrives as chain().DAT_C[5] and is shown as
        // QVS_FXF[5]. Starting at 30 leaves room to turn either way.
        base.data[5] = char(30); // LFO 1 Min Rate
        base.data[351] = char(0);
    }
    void TearDown() override
    {
        delete FXMODWin::existing();
        // Deferred deletions are not carried out by processEvents outside a running event loop, so
        // they are sent by hand, before the stores the window reads are cleared.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        NQ4_MIDI_Declarations_Module::FIFO.reset();
        effect_tables::ClearEffectStores();
        Declaration_Module::CUR_LAYER = 0;
        Declaration_Module::FXMODWin_Win = 0;
        QvSVirPRGCont::Painter = nullptr;
        Win_Manage_Module::Pref_Control[0] = 0;
        // The backend is a member and is destroyed after TearDown, so the static module has to let
        // go of it first.
        MIDI_Module::setBackend(nullptr);
    }

    FXChainClass& chain() { return *Declaration_Module::NQ4Chain[Slot]; }

    VirtualMidiBackend backend;
    Emulator emulator;
};

TEST_F(FXModsRoad, AnLfoRateTurnedInTheWindowChangesTheKeyboardsChain)
{
    FXMODWin::showMe();
    ASSERT_TRUE(waitFor([&] { return chain().ChainName() == "Slow Sweep"; }));
    EXPECT_EQ(New_FXModule::QVS_FXF[5], 30) << "the window shows the keyboard's LFO";

    FXMODWin& window = *FXMODWin::existing();
    (void)window.grab();
    ParameterPanel& settings = *window.FXMOD->Settings;
    const QvSVirPRGCont& minRate = New_FXModule::QVSFXF[5];
    // Halfway across the control and 6 above its bottom edge, taken from its own geometry so the
    // point follows the layout.
    const QPoint at(minRate.Left + minRate.width / 2, minRate.Top + minRate.Height - 6);
    Win_Manage_Module::Pref_Control[0] = 1; // one step a wheel notch
    settings.Event_MouseMove(at.x(), at.y());
    settings.Event_MouseWheel(at.x(), at.y(), 0, 120);
    // Read back instead of assuming 31, so the test does not depend on the direction or size of a
    // step.
    const int turned = New_FXModule::QVS_FXF[5];
    // If the wheel had changed nothing, the wait below would succeed at once on the 30 the
    // keyboard started with.
    ASSERT_NE(turned, 30);

    KeyboardState& keyboard = emulator.keyboard();
    ASSERT_TRUE(waitFor([&] { return quint8(keyboard.block({13, 0, 0, 0, Slot}).data[5]) == turned; }));
    // The window asks for the chain again: the editor then holds the
    // keyboard's block.
    ASSERT_TRUE(waitFor([&] { return quint8(chain().DAT_C[5]) == turned; }));
    EXPECT_TRUE(sameBytes(chain().DAT_C, keyboard.block({13, 0, 0, 0, Slot}).data));
}

} // namespace fx_mods_road
