// The master effects and master EQ windows over the virtual back end to the
// keyboard emulator: an Aux 1 send and an override edited in "Master FX"
// land in the keyboard's master effects block, EQ edits arrive as one whole
// block a moment after the last of them, and "Write" has the keyboard store
// its master settings.
#include "emulator/EditorRoad.h"
#include "emulator/Emulator.h"
#include "emulator/EmulatorTesting.h"
#include "emulator/KeyboardState.h"

#include "app/Declaration_Module.h"
#include "app/Declaration_Module_Objects.h"
#include "controls/ui/Button_Class.h"
#include "controls/ui/ParControlRow.h"
#include "controls/ui/ParameterControlDrawing.h"
#include "device/NRPN_Module.h"
#include "effects/FX_Module_Chains.h"
#include "main/Win_Manage_Module.h"
#include "master/MasterEQTimer.h"
#include "master/New_MasterModule.h"
#include "master/ui/MasterEQCOMP.h"
#include "master/ui/Master_AFX.h"
#include "model/MasterClass.h"
#include "program/New_ProgramModule.h"
#include "program/ProgramChoosers.h"
#include "program/ui/New_ProgramModule_Form.h"

#include <QTest>

#include <gtest/gtest.h>

namespace master_effects_road {

using namespace rt9emu;
using emulator_testing::waitFor;

const wire::Address EffectsBlock{4, 0, 0, 1, 0};

class MasterEffectsRoad : public ::testing::Test {
protected:
    void SetUp() override
    {
        ParameterControlDrawing::Install();
        ASSERT_TRUE(openEditorRoad(backend));
        New_MasterModule::Initialize_MSTPAR();
        Declaration_Module::NQ4MASTER = std::make_unique<MasterClass>();
        NRPN_Module::Reset_NRPNs();
        emulator.attach(backend);
        // Aux 2 of channel 2 sends at 50 on the keyboard.
        QByteArray& fx = effects();
        fx[66 + 2] = 0;
        fx[66 + 3] = 50;
    }
    void TearDown() override
    {
        MasterEQTimer::TimerEQ()->stop();
        delete Master_AFX::existing();
        delete MasterEQCOMP::existing();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Declaration_Module::Master_AFX_win = 0;
        Declaration_Module::MasterEQCOMP_Win = 0;
        MIDI_Module::setBackend(nullptr);
        NQ4_MIDI_Declarations_Module::FIFO.reset();
        Declaration_Module::NQ4MASTER.reset();
        New_MasterModule::MSTPAR.clear();
        New_ProgramModule::Cur_Form = nullptr;
        New_ProgramModule::QVSACT = nullptr;
        New_ProgramModule::ACT_READY = false;
        Declaration_Module::Cur_FXChain = 0;
        QvSVirPRGCont::Painter = nullptr;
    }

    QByteArray& effects() { return emulator.keyboard().block(EffectsBlock).data; }
    // The whole effects blocks among the messages.
    static int blockSends(const QList<QByteArray>& messages)
    {
        int n = 0;
        for (const wire::Dump& dump : wire::dumpsAmong(messages))
            n += dump.opcode == wire::SendLast && dump.address.type == 4 && dump.address.part == 1;
        return n;
    }

    VirtualMidiBackend backend;
    Emulator emulator;
};

TEST_F(MasterEffectsRoad, SendsAndOverridesReachTheKeyboardsEffectsBlock)
{
    Master_AFX::ShowMe();
    Master_AFX& window = *Master_AFX::existing();
    // The window shows the block the keyboard answered its activation with.
    ASSERT_TRUE(waitFor([&] { return window.ParAux2->ValueLabel[1] == QStringLiteral("-46 dB"); }));

    // Channel 4's Aux 1 send, a wheel step up on its knob.
    const int wheelStep = Win_Manage_Module::Pref_Control[0];
    Win_Manage_Module::Pref_Control[0] = 3;
    window.ParAux1->Event_MouseWheel(59 * 3 + 30, 60, 0, 120);
    Win_Manage_Module::Pref_Control[0] = wheelStep;
    ASSERT_TRUE(waitFor([&] { return effects().mid(34 + 6, 2) == QByteArray("\x00\x03", 2); }));

    // Aux 1's override switched on at its value box, then a chain picked for
    // it in the chain chooser, which hands its pick to the chain editor.
    const QvSVirPRGCont& override1 = New_MasterModule::MSTPAR[3167];
    window.Event_MouseDown(override1.Left + 80, override1.Top + 14);
    FX_Module::SelectChain(FXSelect::MasterAux1Override, 0, 0, 300);
    ASSERT_TRUE(waitFor([&] { return effects().mid(162, 2) == QByteArray("\x01\x2c", 2); }));
    EXPECT_EQ(effects().at(167), 1);
    EXPECT_EQ(effects().mid(66 + 2, 2), QByteArray("\x00\x32", 2)) << "the rest of the block as it was";
}

TEST_F(MasterEffectsRoad, EQEditsArriveAsOneBlockAndWriteStoresTheMaster)
{
    MasterEQCOMP::ShowMe();
    MasterEQCOMP& window = *MasterEQCOMP::existing();
    // The block the keyboard answered the activation with is in place.
    ASSERT_TRUE(waitFor([] { return Declaration_Module::NQ4MASTER->DAT_F.at(69) == 50; }));

    // Bass gain twice, and Mid 2 gain, which the master table keeps 1000
    // above its place in the block.
    New_MasterModule::MSTPAR[191].PutValue(0, 0, 4);
    New_MasterModule::MSTPAR[191].PutValue(0, 0, -6);
    New_MasterModule::MSTPAR[1207].PutValue(0, 0, 10);
    // Nothing left the editor: the block waits for the timer.
    EXPECT_EQ(blockSends(backend.sent()), 0);
    EXPECT_TRUE(MasterEQTimer::TimerEQ()->isActive());
    ASSERT_TRUE(waitFor([&] { return effects().mid(190, 2) == QByteArray("\xff\xfa", 2); }));
    EXPECT_EQ(effects().mid(206, 2), QByteArray("\x00\x0a", 2));
    QTest::qWait(200);
    EXPECT_EQ(blockSends(backend.sent()), 1) << "one whole block for the three edits";
    EXPECT_EQ(blockSends(emulator.received), 1);
    EXPECT_EQ(effects().mid(66 + 2, 2), QByteArray("\x00\x32", 2)) << "the block the keyboard had, edited";

    EXPECT_TRUE(emulator.keyboard().storedMaster.isEmpty());
    QTest::mouseClick(window.ExitSav, Qt::LeftButton, {}, QPoint(20, 9));
    ASSERT_TRUE(waitFor([&] { return !emulator.keyboard().storedMaster.isEmpty(); }));
    EXPECT_EQ(emulator.keyboard().storedMaster.value(1).mid(190, 2), QByteArray("\xff\xfa", 2));
    EXPECT_TRUE(window.isVisible());
}

} // namespace master_effects_road
