// Building a whole-keyboard store: start-up builds one, and so does every
// object browser pane, so it has to stay quick. A store is about 4.3 MB of
// entries (67,452 objects of 64 to 96 bytes). Each bench times a store made
// and dropped again, as a pane that opens and closes makes and drops one;
// that includes the kernel's first touch of the store's memory, which the C
// library hands back to the system when a store this large is dropped, and
// which is most of the time measured (about 2 of about 2.3 ms on the machine
// that measured it; with that hand-back turned off, by
// GLIBC_TUNABLES=glibc.malloc.trim_threshold=100000000:glibc.malloc.mmap_threshold=100000000,
// the making alone takes about 0.3 ms). The store's making never yields.
#include "model/NQ4Class.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

namespace {

QCoreApplication& application()
{
    static int argc = 1;
    static char name[] = "object_store_bench";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    return app;
}

// Runs first, before the application object exists.
void BuildStoreWithoutEventLoop(benchmark::State& state)
{
    for (auto _ : state) {
        NQ4Class store;
        benchmark::DoNotOptimize(store.KeyMap[0].DATA.data());
    }
}
BENCHMARK(BuildStoreWithoutEventLoop)->Unit(benchmark::kMillisecond);

// The same with the application object made, as in the editor.
void BuildStore(benchmark::State& state)
{
    application();
    for (auto _ : state) {
        NQ4Class store;
        benchmark::DoNotOptimize(store.KeyMap[0].DATA.data());
    }
}
BENCHMARK(BuildStore)->Unit(benchmark::kMillisecond);

} // namespace
