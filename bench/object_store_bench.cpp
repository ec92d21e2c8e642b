// Building a whole-keyboard store: start-up builds one, and so does every
// data-file loader and object browser, so it has to stay quick even though it
// lets the event loop run after each number.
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

// Before the application object exists the yields find no event loop to
// run, so this measures the building alone; it must run before BuildStore
// creates the application.
void BuildStoreWithoutEventLoop(benchmark::State& state)
{
    for (auto _ : state) {
        NQ4Class store;
        benchmark::DoNotOptimize(store.KeyMap[0].DATA.data());
    }
}
BENCHMARK(BuildStoreWithoutEventLoop)->Unit(benchmark::kMillisecond);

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
