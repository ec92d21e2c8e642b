// Closing the MIDI back end on JACK, as every quit does last: with no port
// open, and with the output open to a peer (its send buffer then has to be
// left to the last cycle before it goes). Needs a JACK server, as the
// real-port tests do: jackd -d dummy -r 48000 -p 256. What a quit waits for
// here is wall time, most of it the waits that keep the close safe.
#include "platform/rtmidi/RtMidiBackend.h"

#include "UiBenchMain.h"

#include <rtmidi/RtMidi.h>

#include <QCoreApplication>

#include <memory>
#include <string>

namespace {

void BM_CloseTheJackBackend(benchmark::State& state)
{
    const bool withOutput = state.range(0) != 0;
    // The peer's input stays for the whole run: only the editor's clients
    // open and close.
    std::unique_ptr<RtMidiIn> peer;
    const std::string peerName = "RT9 Bench Peer " + std::to_string(QCoreApplication::applicationPid());
    try {
        peer = std::make_unique<RtMidiIn>(RtMidi::UNIX_JACK, peerName);
        peer->openVirtualPort("from editor");
    } catch (const RtMidiError& error) {
        state.SkipWithError(error.getMessage().c_str());
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        auto backend = std::make_unique<RtMidiBackend>(RtMidiBackend::Service::Jack);
        if (!backend->isAvailable()) {
            state.SkipWithError("no JACK server to connect to");
            break;
        }
        if (withOutput && !backend->openOutput(QString::fromStdString(peerName + ":from editor"))) {
            state.SkipWithError("the peer's port could not be opened");
            break;
        }
        state.ResumeTiming();
        // As a quit: the ports close first, then the back end goes.
        backend->closeAll();
        backend.reset();
    }
    SettleAfterClose(true);
    peer.reset();
    SettleAfterClose(true);
}
BENCHMARK(BM_CloseTheJackBackend)->ArgName("output")->Arg(0)->Arg(1)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) { return RunUiBenchmarks(argc, argv); }
