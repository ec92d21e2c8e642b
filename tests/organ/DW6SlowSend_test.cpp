// The organ editor's timed send: a held-back organ control is stored at each
// step and reaches the keyboard once per timer tick with the value current
// at the tick; a value chosen from its menu is sent too, and a control that
// is replaced while it waits is sent before the new one.
#include "organ/OrganParameterRuns.h"
#include "program/ProgramEditWire.h"

#include "app/Declaration_Module.h"
#include "controls/QvSVirPRGCont.h"
#include "device/NRPN_Module.h"
#include "main/Program_Banks_Module_Edited.h"
#include "model/NQ4ProgClass.h"
#include "organ/DW6SlowSend.h"
#include "program/New_ProgramModule.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <gtest/gtest.h>

namespace dw6_slow_send_test {

using OrganParameterRuns::joined;
using OrganParameterRuns::messages;

constexpr int Channel = 4;
// Two EQ controls, a gain (-120..120) and a width (-64..64): organ values
// the virtual parameter table does not carry, so only the timer sends them.
constexpr int Gain = 30;
constexpr int Width = 32;

class DW6SlowSendTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(road.opened);
        Declaration_Module::CUR_CHANNEL = Channel;
        auto& program = Program_Banks_Module::NQ4EDIT[Channel];
        program = std::make_unique<NQ4ProgClass>();
        program->DW6on = true;
        program->DAT_K = QByteArray(92, '\0');
        for (int id : {Gain, Width})
            organ(id).BlockDragSend = true;
        clear();
    }
    void TearDown() override
    {
        sender.Cancel();
        Program_Banks_Module::NQ4EDIT[Channel].reset();
        Declaration_Module::CUR_CHANNEL = 0;
    }
    static QvSVirPRGCont& organ(int id) { return New_ProgramModule::QVSDW6[std::size_t(id)]; }
    static int stored(int id) { return New_ProgramModule::PRG_DW6[Channel][std::size_t(id)]; }
    // A drag step: the control takes the value and runs its own change path.
    static void step(QvSVirPRGCont& control, int value)
    {
        control.mValue = value;
        control.CEXE_ValueChanged(Channel, 0, control.xIndex, value);
    }
    std::string sent() const { return joined(messages(road.backend.sent())); }
    // Forgets what was sent, and the address the sender keeps, so that every
    // message after it carries its whole address.
    void clear()
    {
        road.backend.clearSent();
        NRPN_Module::Reset_NRPNs();
    }
    // What a direct send of the value puts on the wire.
    std::string directly(int id, int value)
    {
        clear();
        organ(id).CEXE_ValueChanging(Channel, 0, id, value);
        const std::string wire = sent();
        clear();
        return wire;
    }

    ProgramEditWire road;
    DW6SlowSend& sender = DW6SlowSend::Shared();
};

TEST_F(DW6SlowSendTest, HeldBackStepsAreStoredAndTheTickSendsTheValueCurrentThen)
{
    const std::string final = directly(Gain, -7);
    ASSERT_FALSE(final.empty());

    step(organ(Gain), -3);
    sender.SlowParChange(organ(Gain));
    EXPECT_TRUE(sender.ParTimer.isActive());
    EXPECT_EQ(sender.ParTimer.interval(), 100);
    EXPECT_TRUE(sender.ParTimer.isSingleShot());
    step(organ(Gain), -5);
    sender.SlowParChange(organ(Gain));
    step(organ(Gain), -7);
    EXPECT_EQ(stored(Gain), -7) << "each step is stored at once";
    EXPECT_EQ(sent(), "") << "and none is sent";

    sender.ParTimer_Action();
    EXPECT_EQ(sent(), final) << "one message with the value at the tick";
    EXPECT_FALSE(sender.ParTimer.isActive());
}

TEST_F(DW6SlowSendTest, TheTimerRunsOutOnceAfterTheFirstArmingWhateverFollows)
{
    const std::string atTheTick = directly(Gain, 11);
    const std::string afterIt = directly(Gain, 12);

    step(organ(Gain), 10);
    sender.SlowParChange(organ(Gain));
    // Handed over again while it runs, the timer is not put back, so a
    // continuous drag still sends every 100 ms. Its remaining time tells,
    // whatever the machine does meanwhile: a restart would show it whole
    // again. (The system may stretch a timer of this length a little, so
    // the remaining time is compared with its own first reading.)
    const int first = sender.ParTimer.remainingTime();
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 30) {
    }
    step(organ(Gain), 11);
    sender.SlowParChange(organ(Gain));
    EXPECT_TRUE(sender.ParTimer.isActive());
    EXPECT_LE(sender.ParTimer.remainingTime(), first - 29);
    EXPECT_EQ(sent(), "");

    // It runs out once, with the value current then.
    clock.restart();
    while (sender.ParTimer.isActive() && clock.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    EXPECT_EQ(sent(), atTheTick);
    EXPECT_FALSE(sender.ParTimer.isActive());

    // The next step arms it anew, and its tick carries the final value.
    clear();
    step(organ(Gain), 12);
    sender.SlowParChange(organ(Gain));
    EXPECT_TRUE(sender.ParTimer.isActive());
    sender.ParTimer_Action();
    EXPECT_EQ(sent(), afterIt);
}

TEST_F(DW6SlowSendTest, AReplacedWaitingControlIsSentAtOnce)
{
    const std::string upper = directly(Gain, -20);
    const std::string lower = directly(Width, 12);

    step(organ(Gain), -20);
    sender.SlowParChange(organ(Gain));
    step(organ(Width), 12);
    sender.SlowParChange(organ(Width));
    EXPECT_EQ(sent(), upper) << "the waiting control's value is not lost";
    EXPECT_EQ(sender.ParRef, &organ(Width));
    sender.ParTimer_Action();
    EXPECT_EQ(sent(), upper + " | " + lower);

    // The same control handed over again sends nothing extra.
    clear();
    sender.SlowParChange(organ(Width));
    sender.SlowParChange(organ(Width));
    EXPECT_EQ(sent(), "");
    sender.ParTimer_Action();
    EXPECT_EQ(sent(), lower);
}

// A move to another channel within the 100 ms: the controls show that
// channel's program by the tick, but the waiting edit belongs to the one it
// was made in and must neither be lost nor land in the other.
TEST_F(DW6SlowSendTest, AnEditWaitingWhenTheChannelChangesGoesToTheProgramItWasMadeIn)
{
    constexpr int Other = 6;
    const std::string edit = directly(Gain, -9);
    auto& other = Program_Banks_Module::NQ4EDIT[Other];
    other = std::make_unique<NQ4ProgClass>();
    other->DW6on = true;
    other->DAT_K = QByteArray(92, '\0');
    New_ProgramModule::PRG_DW6[Other][Gain] = 3;

    step(organ(Gain), -9);
    sender.SlowParChange(organ(Gain));
    Declaration_Module::CUR_CHANNEL = Other;
    organ(Gain).mValue = 3; // the window now shows the other program
    sender.ParTimer_Action();

    EXPECT_EQ(sent(), edit) << "the edit goes out for its own channel";
    EXPECT_EQ(stored(Gain), -9);
    EXPECT_EQ(New_ProgramModule::PRG_DW6[Other][Gain], 3) << "the other program keeps its value";
    EXPECT_EQ(other->DAT_K, QByteArray(92, '\0'));
    other.reset();
}

TEST_F(DW6SlowSendTest, AValueChosenFromAMenuOfAHeldBackControlIsSent)
{
    const std::string chosen = directly(Width, 30);
    New_ProgramModule::PRG_DW6[Channel][Width] = 0;
    organ(Width).PutValue(Channel, 0, 30);
    EXPECT_EQ(stored(Width), 30);
    EXPECT_EQ(sent(), "") << "it waits for the tick like a drag";
    EXPECT_EQ(sender.ParRef, &organ(Width));
    sender.ParTimer_Action();
    EXPECT_EQ(sent(), chosen);

    // With no timed send installed it goes out at once.
    clear();
    const auto installed = std::exchange(QvSVirPRGCont::DeferSend, nullptr);
    organ(Width).PutValue(Channel, 0, 30);
    QvSVirPRGCont::DeferSend = installed;
    EXPECT_EQ(sent(), chosen);
    EXPECT_FALSE(sender.ParTimer.isActive());

    // A control that sends as it goes is not held.
    organ(Gain).BlockDragSend = false;
    const std::string atOnce = directly(Gain, 1);
    organ(Gain).PutValue(Channel, 0, 1);
    EXPECT_EQ(sent(), atOnce);
    EXPECT_FALSE(sender.ParTimer.isActive());
}

} // namespace dw6_slow_send_test
