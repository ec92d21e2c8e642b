// The keyboard's ports going on a real MIDI server: the keyboard emulator
// runs as a program of its own on JACK ports, which the editor's MIDI
// settings name, and the editor's modules run in this process on their own
// JACK ports, with no port watch ticking. Ended and started again between
// two looks at the lists (a keyboard restarted), the emulator has new ports
// under the old names, which the editor's connections no longer reach: the
// repeat of a request left unanswered opens the ports again and reaches it.
// Ended for good (unplugged), a write and a transmission say at once that
// the ports are gone and send nothing.
#include "JackEmulatorRoad.h"

#include "support/ScriptedSeams.h"

#include "device/ClockWin.h"
#include "device/IOClass.h"
#include "device/ProtocolNumbers.h"
#include "device/ReceptionControls.h"
#include "device/SpoolClass.h"
#include "device/StoreSettle.h"
#include "tools/TrafficLog.h"

#include <QEventLoop>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

namespace jack_ports_gone {
namespace {

constexpr int Held = 1025;

class JackPortsGone : public JackEmulatorRoad {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(startRoad({"--programs", "1025"}));
        TrafficLog::Hooks hooks;
        hooks.TrnSysex = [this](const QByteArray& m) { editorSent << m; };
        TrafficLog::Monitor.install(this, hooks);
    }
    void TearDown() override
    {
        TrafficLog::Monitor.remove(this);
        if (ClockWin* clock = ClockWin::existing())
            clock->TimerRR->stop();
        JackEmulatorRoad::TearDown();
    }

    ScriptedDialogs dialogs;
    QList<QByteArray> editorSent;
};

TEST_F(JackPortsGone, ARepeatReachesAKeyboardRestartedBetweenTwoLooksThroughItsPortsOpenedAgain)
{
#if RT9_TEST_JACK
    switchOff();
    ASSERT_TRUE(switchOn()) << emulator().failure();
    ASSERT_FALSE(watch.connected(emulator().in())) << "the restarted keyboard's ports are new";

    // A stored program fetched as the progress panel fetches one. JACK drops
    // what passes in a cycle it misses on a busy machine: a repeat lost so
    // is asked about, and asked for again.
    dialogs.answers = QList<int>(5, Dialogs::Yes);
    const int xruns = watch.xruns();
    const IOClass& engine = receiveAsAWindowDoes(
        [](IOClass& engine) { engine.REQUEST_ROM_ONE(TransferType::Program, Held, Held, 0, 0); });

    EXPECT_FALSE(engine.Receive_ON) << "the fetch ended";
    EXPECT_TRUE(Declaration_Module::NQ4OBJ->Program[Held].OK()) << "the keyboard's program came";
    EXPECT_TRUE(emulator().taken().contains(IOClass::OpenMessage(TransferType::Program, Held)))
        << emulator().lines().join('\n').toStdString();
    EXPECT_TRUE(watch.connected(emulator().in()) && watch.connected(emulator().out()));
    if (watch.xruns() == xruns)
        EXPECT_TRUE(dialogs.asked.isEmpty()) << "the first repeat reached it: " << dialogs.asked.join('|').toStdString();
#endif
}

TEST_F(JackPortsGone, WithTheKeyboardGoneAWriteAndATransmissionSayItAtOnceAndSendNothing)
{
#if RT9_TEST_JACK
    switchOff();
    editorSent.clear();
    EXPECT_FALSE(StoreSettle::MayStoreInto(TransferType::Program, 1040)) << "the check before a write";
    const auto queue = std::make_shared<SpoolClass>();
    queue->Add(IOClass::PrepareMessage(TransferType::Program, 1040, 4, "Gone"), QString(), TransferType::Program);
    queue->Start(SpoolClass::Small);
    EXPECT_FALSE(queue->Running());
    EXPECT_FALSE(queue->Completed());
    EXPECT_EQ(dialogs.messages,
              QStringList({"The keyboard's ports are gone: nothing was written. Switch the keyboard on or plug it in, "
                           "then write again: the edit stays in its window.",
                           "The keyboard's ports are gone: nothing was written. Switch the keyboard on or plug it in, "
                           "then send again."}));
    EXPECT_TRUE(editorSent.isEmpty());
#endif
}

} // namespace
} // namespace jack_ports_gone
