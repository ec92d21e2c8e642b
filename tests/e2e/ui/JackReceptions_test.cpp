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
//
// A reception across the keyboard switched off and on again goes on by
// itself once its ports are back.
#include "JackEmulatorRoad.h"

#include "support/ScriptedSeams.h"

#include "app/Declaration_Module.h"
#include "device/ClockWin.h"
#include "device/IOClass.h"
#include "device/ReceptionControls.h"
#include "tools/TrafficLog.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QScopeGuard>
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

// The keyboard switched off while a reception runs (its emulator ended by
// SIGTERM just as the editor asks for program 1029) and on again (started
// anew, its ports new ones under the old names): while the ports are gone
// the reception says that it waits for them and sends nothing, however often
// its repeat timer runs out; once they are back it connects them again itself
// (no port watch ticks here), asks for 1029 again without a question and
// ends with every program. JACK drops what passes in a cycle it misses: a
// request lost so is asked about (and answered Yes), so the question counts
// only in a run JACK carried whole.
TEST_F(JackReceptions, AReceptionAcrossAKeyboardSwitchedOffAndOnGoesOnByItself)
{
#if RT9_TEST_JACK
    constexpr int Cut = 1029;
    ScriptedDialogs dialogs;
    dialogs.answers = QList<int>(5, Dialogs::Yes);
    const QByteArray openCut = IOClass::OpenMessage(138, Cut);
    QList<QByteArray> sent;
    TrafficLog::Hooks hooks;
    hooks.TrnSysex = [&sent](const QByteArray& m) { sent << m; };
    TrafficLog::Monitor.install(this, hooks);
    // The keyboard answers within milliseconds: a short repeat period
    // keeps the wait while the ports are gone short.
    QTimer& repeatTimer = *ClockWin::instance().TimerRR;
    const int repeatPeriod = repeatTimer.interval();
    repeatTimer.setInterval(250);
    const auto restored = qScopeGuard([&] { repeatTimer.setInterval(repeatPeriod); });
    int periods = 0;
    QObject counting;
    QObject::connect(&repeatTimer, &QTimer::timeout, &counting, [&periods] { ++periods; });

    StaticText status;
    enum class Step { Asking, SwitchedOff, Gone, On } step = Step::Asking;
    int periodsGone = 0;
    qsizetype sentGone = 0;
    QString shownGone;
    const int xruns = watch.xruns();
    QTimer steps;
    QObject::connect(&steps, &QTimer::timeout, [&] {
        switch (step) {
        case Step::Asking:
            if (sent.contains(openCut)) {
                step = Step::SwitchedOff;
                emulator().terminate();
            }
            break;
        case Step::SwitchedOff:
            if (portsAre(false)) {
                step = Step::Gone;
                periodsGone = periods;
                sentGone = sent.size();
            }
            break;
        case Step::Gone:
            if (periods > periodsGone + 3 * ClockWin::QuietPeriodsBeforeAsking) {
                step = Step::On;
                shownGone = status.Caption();
                sentGone = sent.size() - sentGone;
                steps.stop();
                // A keyboard that could not start again leaves the reception
                // waiting, until the road's minute is over.
                switchOn();
            }
            break;
        case Step::On:
            break;
        }
    });
    steps.start(20);
    const IOClass& engine = receiveAsAWindowDoes(
        [](IOClass& engine) { engine.REQUEST_ROM_BANK(138, 1025, 1032, 0, 0); }, &status);

    ASSERT_EQ(step, Step::On) << "the keyboard was not switched off and on";
    EXPECT_EQ(shownGone.toStdString(), "Keyboard ports gone: waiting for them");
    EXPECT_EQ(sentGone, 0) << "nothing sent while the ports were gone";
    EXPECT_FALSE(engine.Receive_ON) << "the reception ends";
    for (int n = 1025; n <= 1032; ++n)
        EXPECT_TRUE(Declaration_Module::NQ4OBJ->Program[n].OK()) << n;
    EXPECT_TRUE(emulator().taken().contains(openCut)) << "1029 asked for again of the keyboard switched on";
    EXPECT_TRUE(connectedBothWays());
    if (watch.xruns() == xruns)
        EXPECT_TRUE(dialogs.asked.isEmpty()) << dialogs.asked.join('|').toStdString();
#endif
}

} // namespace
} // namespace jack_receptions
