// The check before a write into a number the editor's copy holds nothing
// under (StoreSettle::MayStoreInto): the keyboard is asked what it holds
// there through the progress panel, run modally as the desktop runs it, and
// the write may go on as soon as the keyboard's answer is in. The keyboard
// is the emulator over the virtual back end, answering every message after a
// fixed delay as a keyboard behind a cable does, so that a round trip has a
// length of its own: the check is to cost one round trip and the little the
// editor does around it, not one round trip and then an idle wait. Each run
// also measures that round trip alone (an open the keyboard refuses, on the
// same road) and reports the check in round trips ("round_trips" near 1).
#include "emulator/EditorRoad.h"
#include "emulator/Emulator.h"

#include "app/Declaration_Module_Objects.h"
#include "device/IOClass.h"
#include "device/ProtocolNumbers.h"
#include "device/StoreSettle.h"
#include "device/ui/M_BAR_PN_Panel.h"
#include "midi/MIDI_Module.h"
#include "model/NQ4Class.h"
#include "platform/VirtualMidiBackend.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>

#include "RoundTrips.h"
#include "RunningDialogs.h"
#include "UiBenchMain.h"

namespace {

// How long the keyboard takes to answer a message: a short message there
// and back over a 31,250-baud cable, and the keyboard's look into its memory.
constexpr int AnswerDelayMs = 5;
// The number asked about: the keyboard holds nothing there either.
constexpr int Number = 1026;
constexpr int RoundTripsMeasured = 20;

// The editor's road to the emulated keyboard, with an empty object store.
struct CheckedRoad {
    VirtualMidiBackend backend;
    rt9emu::Emulator keyboard;
    RunningDialogs dialogs;
    int answers = 0;

    CheckedRoad()
    {
        keyboard.attach(backend);
        keyboard.faults.replyDelayMs = AnswerDelayMs;
        rt9emu::openEditorRoad(backend);
        QObject::connect(&backend, &MidiBackend::instrumentPacket, [this] { ++answers; });
        Dialogs::setBackend(&dialogs);
        M_BAR_PN::Panel::install();
        Declaration_Module::NQ4OBJ = std::make_unique<NQ4Class>();
        NQ4_MIDI_Declarations_Module::Reset_IOI();
    }
    ~CheckedRoad()
    {
        M_BAR_PN::Panel::uninstall();
        Dialogs::setBackend(nullptr);
        MIDI_Module::setBackend(nullptr);
        Declaration_Module::NQ4OBJ.reset();
        QCoreApplication::processEvents();
    }
};

void BM_CheckBeforeAWriteIntoAnEmptyNumber(benchmark::State& state)
{
    CheckedRoad road;
    const double roundTrip = RefusedOpenMs(road.answers, Number, RoundTripsMeasured);
    QElapsedTimer clock;
    clock.start();
    for (auto _ : state) {
        if (!StoreSettle::MayStoreInto(TransferType::Program, Number)) {
            state.SkipWithError("the check did not let the write go ahead");
            break;
        }
    }
    const double checkMs = double(clock.nsecsElapsed()) / 1e6 / double(std::max<benchmark::IterationCount>(state.iterations(), 1));
    if (road.dialogs.told != 0)
        state.SkipWithError("the check asked or told the user something");
    state.counters["round_trip_ms"] = roundTrip;
    state.counters["round_trips"] = checkMs / roundTrip;
}
BENCHMARK(BM_CheckBeforeAWriteIntoAnEmptyNumber)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv) { return RunUiBenchmarks(argc, argv); }
