#pragma once

// The FX chain window on the program insert chain, sending to the virtual
// back end: the effect catalogue, an empty store and the chain edit objects
// in place, and every store the window and its menus reach emptied again.
#include "../../device/DeviceWire.h"
#include "effects/EffectTables.h"

#include "app/Declaration_Module.h"
#include "app/Declaration_Module_Objects.h"
#include "controls/QvSVirPRGCont.h"
#include "controls/ui/ParameterControlDrawing.h"
#include "device/ObjectModule.h"
#include "device/ui/M_REC_SM.h"
#include "effects/EffectValues.h"
#include "effects/FXBoxObjClass.h"
#include "effects/FXWindows.h"
#include "effects/FX_Module_Chains.h"
#include "effects/FX_menu_Module.h"
#include "effects/New_FXModule.h"
#include "effects/New_FXModule_Values.h"
#include "effects/ui/FXRackCon.h"
#include "effects/ui/FXWin.h"
#include "midi/NQ4_MIDI_Declarations_Module.h"
#include "model/FXCatalogueFixture.h"
#include "model/FXChainClass.h"
#include "model/FX_Alg_Class.h"
#include "model/NQ4Class.h"

#include <gtest/gtest.h>

#include <memory>

namespace chain_window_fixture {

constexpr int Slot = 35; // the program insert chain

// A keyboard command: the header, the fields, the end byte.
inline QByteArray command(std::initializer_list<int> body)
{
    return device_wire::Header + device_wire::bytes(body) + device_wire::F7;
}

class ChainWindowTest : public device_wire::KeyboardOutput {
protected:
    explicit ChainWindowTest(int channel) : channel(channel) {}

    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(KeyboardOutput::SetUp());
        ParameterControlDrawing::Install();
        // The rack's parameter controls are its own; the effects family's value
        // side comes with the effect tables, which are not built here.
        New_FXModule::InstallEffectValues();
        FXALGModule::FX_Alg_Obj = std::make_unique<FX_Alg_Class>(FXCatalogueFixture::Tables());
        Declaration_Module::NQ4OBJ = std::make_unique<NQ4Class>();
        effect_tables::HoldChains(Slot);
        NQ4_MIDI_Declarations_Module::Reset_FIFO();
        Declaration_Module::CUR_CHANNEL = channel;
        ObjectModule::Cur_Chain = Slot;
        FXWin::Install();
    }
    void TearDown() override
    {
        delete FXWin::existing();
        delete M_REC_SM::existing();
        FXWindows::ChainWindow.clear();
        FXWindows::Openers.clear();
        FX_Module::FXCHANGED = false;
        FX_menu_Module::Copy_FXBox.reset();
        FX_menu_Module::Exchange_FXBox.reset();
        Declaration_Module::FXWin_Win = 0;
        Declaration_Module::FXMODWin_Win = 0;
        RecFX::Close();
        RecFX::FlagX = 0;
        effect_tables::ClearEffectStores();
        Declaration_Module::NQ4OBJ.reset();
        FXALGModule::FX_Alg_Obj.reset();
        QvSVirPRGCont::Painter = nullptr;
        NQ4_MIDI_Declarations_Module::FIFO.reset();
        Declaration_Module::CUR_CHANNEL = 0;
        KeyboardOutput::TearDown();
    }

    FXChainClass& chain() { return *Declaration_Module::NQ4Chain[Slot]; }
    static FXWin& window() { return FXWin::instance(); }
    static FXRackCon& unit(int box) { return *window().FXRack[std::size_t(box)]; }

    const int channel;
};

} // namespace chain_window_fixture
