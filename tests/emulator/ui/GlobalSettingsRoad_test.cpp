// The "Global Settings" window over the virtual back end to the keyboard
// emulator: opening it puts the keyboard into its global mode and fetches
// the four master blocks in order, the page then shows the keyboard's tune
// and tempo, a new tune reaches the keyboard, and closing it stores the settings and returns the keyboard to
// program mode.
#include "emulator/EditorRoad.h"
#include "emulator/Emulator.h"
#include "emulator/EmulatorTesting.h"
#include "emulator/KeyboardState.h"

#include "app/Declaration_Module.h"
#include "app/Declaration_Module_Objects.h"
#include "controls/ui/ParameterControlDrawing.h"
#include "device/NRPN_Module.h"
#include "master/New_MasterModule.h"
#include "master/ui/CMN_MST_rt9.h"
#include "master/ui/MasterRT9.h"
#include "model/MasterClass.h"
#include "program/New_ProgramModule.h"
#include "program/ui/New_ProgramModule_Form.h"

#include <gtest/gtest.h>

namespace global_settings_road {

using namespace rt9emu;
using emulator_testing::waitFor;

// Where the keyboard's MIDI and main block keeps the tune (signed, two
// bytes, high first) and the tempo (hundredths of a beat, two bytes).
constexpr int TuneAt = 3;
constexpr int TempoAt = 25;
wire::Address masterBlock(int part) { return {4, 0, 0, part, 0}; }

class GlobalSettingsRoad : public ::testing::Test {
protected:
    void SetUp() override
    {
        ParameterControlDrawing::Install();
        ASSERT_TRUE(openEditorRoad(backend));
        New_MasterModule::Initialize_MSTPAR();
        Declaration_Module::NQ4MASTER = std::make_unique<MasterClass>();
        NRPN_Module::Reset_NRPNs();
        emulator.attach(backend);
        // Tune -12 cents, tempo 120.05.
        QByteArray& midi = emulator.keyboard().block(masterBlock(0)).data;
        midi[TuneAt] = char(0xFF);
        midi[TuneAt + 1] = char(0xF4);
        midi[TempoAt] = char(12005 / 256);
        midi[TempoAt + 1] = char(12005 % 256);
    }
    void TearDown() override
    {
        delete MasterRT9::existing();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Declaration_Module::MasterTab_Win = 0;
        MIDI_Module::setBackend(nullptr);
        NQ4_MIDI_Declarations_Module::FIFO.reset();
        Declaration_Module::NQ4MASTER.reset();
        New_MasterModule::MSTPAR.clear();
        New_ProgramModule::Cur_Form = nullptr;
        QvSVirPRGCont::Painter = nullptr;
    }

    // The parts of the master blocks the keyboard was asked for, in order.
    QList<int> masterRequests() const
    {
        QList<int> parts;
        for (const wire::Dump& dump : wire::dumpsAmong(emulator.received))
            if (dump.opcode == wire::Request && dump.address.type == 4)
                parts << dump.address.part;
        return parts;
    }

    VirtualMidiBackend backend;
    Emulator emulator;
};

TEST_F(GlobalSettingsRoad, OpeningFetchesTheMasterBlocksAndClosingReturnsToProgramMode)
{
    // As the menu and the main window's "GLOBAL" button open it: shown and
    // activated.
    MasterRT9::showMe();
    MasterRT9& window = *MasterRT9::existing();

    ASSERT_TRUE(waitFor([&] { return masterRequests().contains(5); }));
    // The volume and pan block of program mode, then the chain.
    EXPECT_EQ(masterRequests(), (QList<int>{3, 0, 2, 1, 5}));
    EXPECT_EQ(emulator.keyboard().mode, 2) << "global mode while the window is open";
    ASSERT_TRUE(waitFor([&] { return New_MasterModule::MSTPAR[4].mValue == -12; }));
    const MasterClass& master = *Declaration_Module::NQ4MASTER;
    EXPECT_EQ(master.r_MASTER_TEMPO_bpm(), 120);
    EXPECT_EQ(master.r_MASTER_TEMPO_Fraction(), 5);

    // A new tune, as the page's control puts it: stored, then sent, and the
    // keyboard's block holds it.
    New_MasterModule::MSTPAR[4].PutValue(0, 0, 25);
    EXPECT_EQ(master.r_MASTER_MAIN_1_tune(), 25);
    ASSERT_TRUE(waitFor([&] {
        return emulator.keyboard().block(masterBlock(0)).data.mid(TuneAt, 2) == QByteArray("\x00\x19", 2);
    }));

    emulator.commandMessages.clear();
    window.close();
    ASSERT_TRUE(waitFor([&] { return emulator.keyboard().mode == 0; }));
    ASSERT_FALSE(emulator.commandMessages.isEmpty());
    EXPECT_EQ(emulator.commandMessages.first().command, 12);
}

} // namespace global_settings_road
