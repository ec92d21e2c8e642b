#pragma once

// The FX chain window over the virtual back end to the keyboard emulator,
// whose chain edit slot holds two boxes: preset 1 with algorithm 7, then
// preset 8 with algorithm 600.
#include "emulator/EditorRoad.h"
#include "emulator/Emulator.h"
#include "emulator/EmulatorTesting.h"
#include "emulator/KeyboardState.h"
#include "emulator/Wire.h"

#include "effects/EffectTables.h"

#include "app/Declaration_Module.h"
#include "controls/QvSVirPRGCont.h"
#include "controls/ui/ParameterControlDrawing.h"
#include "device/ObjectModule.h"
#include "device/Opcode_Module.h"
#include "effects/EffectValues.h"
#include "effects/FXBoxObjClass.h"
#include "effects/FXWindows.h"
#include "effects/FX_Module_Chains.h"
#include "effects/FX_menu_Module.h"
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

#include <memory>

namespace chain_window_road_fixture {

// A box block of an algorithm, told apart by its last byte.
inline QByteArray boxBlock(int algorithm, int mark = 0)
{
    QByteArray block = emulator_testing::hex("0001") + QByteArray(1, char(algorithm / 256))
                       + QByteArray(1, char(algorithm % 256)) + emulator_testing::hex("000c") + QByteArray(40, '\0');
    block[45] = char(mark);
    return block;
}

class ChainWindowRoadTest : public ::testing::Test {
protected:
    explicit ChainWindowRoadTest(int slot) : slot(slot) {}

    void SetUp() override
    {
        ASSERT_TRUE(rt9emu::openEditorRoad(backend));
        emulator.attach(backend);
        ParameterControlDrawing::Install();
        // The rack's parameter controls are its own; the effects family's value
        // side comes with the effect tables, which are not built here.
        New_FXModule::InstallEffectValues();
        FXALGModule::FX_Alg_Obj = std::make_unique<FX_Alg_Class>(FXCatalogueFixture::Tables());
        effect_tables::HoldChains(35);
        Declaration_Module::CUR_CHANNEL = 0;
        FXWin::Install();

        rt9emu::KeyboardState::Block& base = k().block(slotPart(0));
        base.name = QByteArray("Wide Hall").leftJustified(20, '\0');
        base.data[351] = char(2);
        base.data.replace(352, 4, emulator_testing::hex("0001 0008"));
        k().block(slotPart(16)).data = boxBlock(7);
        k().block(slotPart(17)).data = boxBlock(600);
    }
    void TearDown() override
    {
        delete FXWin::existing();
        FXWindows::ChainWindow.clear();
        FXWindows::Openers.clear();
        RecFX::Close();
        RecFX::FlagX = 0;
        FX_menu_Module::Exchange_FXBox.reset();
        Opcode_Module::Clear_ACK();
        FX_Module::FXCHANGED = false;
        Declaration_Module::FXWin_Win = 0;
        NQ4_MIDI_Declarations_Module::FIFO.reset();
        effect_tables::ClearEffectStores();
        FXALGModule::FX_Alg_Obj.reset();
        QvSVirPRGCont::Painter = nullptr;
        MIDI_Module::setBackend(nullptr);
    }

    rt9emu::KeyboardState& k() { return emulator.keyboard(); }
    // Part `part` of the keyboard's chain edit slot.
    rt9emu::wire::Address slotPart(int part) const { return {13, 0, 0, part, slot}; }
    static FXRackCon& unit(int box) { return *FXWin::instance().FXRack[std::size_t(box)]; }

    const int slot;
    VirtualMidiBackend backend;
    rt9emu::Emulator emulator;
    ScriptedDialogs dialogs;
};

} // namespace chain_window_road_fixture
