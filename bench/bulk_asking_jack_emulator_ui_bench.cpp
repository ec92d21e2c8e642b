// The asking before a send of many (BulkStore::Occupants): 32 user programs
// the editor read, each asked of the keyboard one after another in the
// progress panel, run modally as the desktop runs it. The keyboard is the
// emulator as a program of its own on JACK ports, on the server the
// environment names (jackd -d dummy -r 48000 -p 256; JACK_DEFAULT_SERVER for
// one of your own), so that each message there and back costs what the
// server's periods make it cost. The asking is to cost the round trips of
// its opens and reads and little more: each run measures a round trip alone
// (an open the keyboard refuses, on the same road) just before each asking,
// so that both meet the machine as busy as it is then, counts the keyboard's
// answers during the asking, one per message asked, and reports the asking
// in those round trips ("per_round_trip", at most 1.1 as the goal). Each
// program is read in three messages (its open and two slices of the read), so
// "round_trips_per_number" is 3; more tells of messages a busy server lost
// (the emulator not done within its period) and asked for again after the
// repeat's wait, which the run then includes: such a run says nothing of the
// asking's own pace.
#include "e2e/ui/EmulatorProgram.h"

#include "app/Declaration_Module_Objects.h"
#include "device/BulkStore.h"
#include "device/IOClass.h"
#include "device/Model_Module.h"
#include "device/ObjectModule.h"
#include "device/ProtocolNumbers.h"
#include "device/ui/M_BAR_PN_Panel.h"
#include "midi/MIDI_Module.h"
#include "midi/NQ4_MIDI_Declarations_Module.h"
#include "midi/NQ4_MIDI_Module.h"
#include "model/NQ4Class.h"
#include "platform/rtmidi/RtMidiBackend.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QEventLoop>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "support/JackBackend.h"

#include "RoundTrips.h"
#include "RunningDialogs.h"
#include "UiBenchMain.h"

namespace {

constexpr int First = 1025;
constexpr int Numbers = 32;
// A number the keyboard holds nothing under: its open is refused at once.
constexpr int Empty = 2000;
constexpr int RoundTripsMeasured = 20;
constexpr int StartMs = 20000;

// The editor's back end on JACK, connected to the emulator program's ports.
struct JackRoad {
    std::unique_ptr<RtMidiBackend> backend;
    EmulatorProgram keyboard;
    RunningDialogs dialogs;
    int answers = 0;

    // Empty when the road stands; otherwise why not.
    std::string open()
    {
        std::string whyNot;
        backend = OpenJackBackend(whyNot);
        if (!backend)
            return whyNot;
        const QString programs = QStringLiteral("%1-%2").arg(First).arg(First + Numbers - 1);
        if (!keyboard.start(StartMs, {QStringLiteral("--programs"), programs}))
            return "The emulator program did not start";
        const QDeadlineTimer deadline(StartMs);
        while (!(keyboard.ready() && backend->destinationNames().contains(keyboard.in())
                 && backend->sourceNames().contains(keyboard.out()))) {
            if (deadline.hasExpired() || !keyboard.running())
                return "The emulator's ports never came: " + keyboard.failure();
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        }
        if (!backend->openOutput(keyboard.in()) || !backend->openInstrumentInput(keyboard.out()))
            return "The emulator's ports did not open";
        Model_Module::SetRT9();
        MIDI_Module::setBackend(backend.get());
        QObject::connect(backend.get(), &MidiBackend::instrumentPacket, backend.get(), [this](const QByteArray& packet) {
            ++answers;
            NQ4_MIDI_Module::SysexFilter(packet);
        });
        Dialogs::setBackend(&dialogs);
        M_BAR_PN::Panel::install();
        Declaration_Module::NQ4OBJ = std::make_unique<NQ4Class>();
        NQ4_MIDI_Declarations_Module::Reset_FIFO();
        NQ4_MIDI_Declarations_Module::Reset_IOI();
        return {};
    }
    ~JackRoad()
    {
        M_BAR_PN::Panel::uninstall();
        Dialogs::setBackend(nullptr);
        MIDI_Module::setBackend(nullptr);
        Declaration_Module::NQ4OBJ.reset();
        ObjectModule::I_O_I.reset();
        keyboard.stop();
        QCoreApplication::processEvents();
    }
};

void BM_AskingBeforeASendOf32Programs(benchmark::State& state)
{
    JackRoad road;
    if (const std::string whyNot = road.open(); !whyNot.empty()) {
        state.SkipWithError(whyNot.c_str());
        return;
    }
    std::vector<BulkStore::Target> plan;
    for (int number = First; number < First + Numbers; ++number)
        plan.push_back({TransferType::Program, number, {}, {}});
    // The editor reads the numbers first, as a reception leaves them: the
    // asking finds the keyboard holding what the editor read.
    static_cast<void>(BulkStore::Occupants(plan));
    for (int number = First; number < First + Numbers; ++number) {
        if (!Declaration_Module::NQ4OBJ->Read(TransferType::Program, number)) {
            state.SkipWithError("the first asking did not read every number");
            return;
        }
    }
    double askingMs = 0, roundTripsMs = 0, roundTripSum = 0;
    int answered = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const double roundTrip = RefusedOpenMs(road.answers, Empty, RoundTripsMeasured);
        state.ResumeTiming();
        const int before = road.answers;
        QElapsedTimer clock;
        clock.start();
        const BulkStore::Findings findings = BulkStore::Occupants(plan);
        askingMs += double(clock.nsecsElapsed()) / 1e6;
        answered += road.answers - before;
        roundTripsMs += double(road.answers - before) * roundTrip;
        roundTripSum += roundTrip;
        if (findings.stopped || findings.asked != Numbers) {
            state.SkipWithError("the asking did not ask every number");
            break;
        }
    }
    if (road.dialogs.told != 0)
        state.SkipWithError("the asking asked or told the user something");
    const double runs = double(std::max<benchmark::IterationCount>(state.iterations(), 1));
    state.counters["round_trip_ms"] = roundTripSum / runs;
    state.counters["round_trips_per_number"] = double(answered) / runs / Numbers;
    state.counters["ms_per_number"] = askingMs / runs / Numbers;
    state.counters["per_round_trip"] = roundTripsMs > 0 ? askingMs / roundTripsMs : 0;
}
BENCHMARK(BM_AskingBeforeASendOf32Programs)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

} // namespace

int main(int argc, char** argv) { return RunUiBenchmarks(argc, argv); }
