// Receptions of stored programs over a real MIDI server: the keyboard
// emulator runs as a program of its own on JACK ports holding user programs
// 1025 to 1032, and the editor, connected to them by the names kept in its
// MIDI settings file, receives a range of programs again and again, as the
// receive window does, inside a modal window's event loop. The keyboard answers every open and read within
// milliseconds, so every answer is acted on as it comes: the repeat timer
// never runs out and no open goes out a second time.
//
// JACK drops what passes in a cycle it misses on a busy machine: a reception
// during which it reported one is received again, and only a reception it
// carried whole counts.
#include "JackEmulatorRoad.h"

#include "app/Declaration_Module.h"
#include "device/ClockWin.h"
#include "device/IOClass.h"
#include "device/ReceptionControls.h"
#include "tools/TrafficLog.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <map>

namespace jack_receptions {
namespace {

constexpr int First = 1025;
constexpr int Held = 1032;   // the last program the keyboard holds
constexpr int Last = 1060;
constexpr int Receptions = 30;
// Receptions JACK carried whole; beyond these tries the machine is too busy
// to tell anything.
constexpr int Tries = 60;

class JackReceptions : public JackEmulatorRoad {
protected:
    void SetUp() override { startRoad({"--programs", "1025-1032"}); }
    void TearDown() override
    {
        TrafficLog::Monitor.remove(this);
        JackEmulatorRoad::TearDown();
    }
};

TEST_F(JackReceptions, EveryAnswerIsActedOnAsItComes)
{
#if RT9_TEST_JACK
    // What the editor sent and took, in order, with the time: what a failure
    // shows of the reception it happened in.
    QElapsedTimer clock;
    clock.start();
    QStringList traffic;
    const auto note = [&](const char* way, const QByteArray& m) {
        if (const std::optional<IOClass::Message> message = IOClass::ParseMessage(m))
            traffic << QStringLiteral("%1 ms %2 code %3 number %4")
                           .arg(clock.elapsed())
                           .arg(QLatin1String(way))
                           .arg(message->code)
                           .arg(message->number);
    };
    TrafficLog::Hooks hooks;
    hooks.RecSysex = [&](const QByteArray& m) { note("in ", m); };
    hooks.TrnSysex = [&](const QByteArray& m) { note("out", m); };
    TrafficLog::Monitor.install(this, hooks);
    int timedOut = 0;
    QObject::connect(ClockWin::instance().TimerRR, &QTimer::timeout, [&] { ++timedOut; });

    int whole = 0;
    for (int tried = 0; tried < Tries && whole < Receptions; ++tried) {
        const int from = int(emulator().lines().size());
        const int xruns = watch.xruns();
        const int timedOutBefore = timedOut;
        traffic.clear();
        const IOClass& engine
            = receiveAsAWindowDoes([](IOClass& engine) { engine.REQUEST_ROM_BANK(138, First, Last, 0, 0); });
        ASSERT_FALSE(engine.Receive_ON) << "the reception ends";
        if (watch.xruns() != xruns)
            continue;
        ++whole;
        SCOPED_TRACE(traffic.join('\n').toStdString());
        std::map<int, int> opens;
        for (const QByteArray& m : emulator().taken(from))
            if (const std::optional<IOClass::Message> open = IOClass::ParseMessage(m); open && open->code == IOClass::CodeOpen)
                ++opens[open->number];
        for (int n = First; n <= Last; ++n)
            EXPECT_EQ(opens[n], 1) << "program " << n << " opened";
        EXPECT_EQ(timedOut, timedOutBefore) << "the repeat timer ran out";
        for (int n = First; n <= Held; ++n)
            EXPECT_TRUE(Declaration_Module::NQ4OBJ->Program[n].OK()) << n;
        if (HasFailure())
            return;
    }
    EXPECT_GE(whole, 1) << "JACK missed cycles in every reception";
#endif
}

} // namespace
} // namespace jack_receptions
