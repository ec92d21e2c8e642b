// The three parameter table builds of start-up (program common, layer,
// organ mode), with the drawn face installed as the editor installs it, so
// that every entry makes its pictures. Together they run inside the splash
// screen's time.
#include "controls/ui/ParameterControlDrawing.h"
#include "program/New_ProgramModule.h"

#include "UiBenchMain.h"

namespace {

// Each build needs the tables before it, as at start-up.
void BM_Initialize_QVSCOM(benchmark::State& state)
{
    for (auto _ : state) {
        New_ProgramModule::Initialize_QVSCOM();
        benchmark::DoNotOptimize(New_ProgramModule::QVSCOM.data());
    }
}
BENCHMARK(BM_Initialize_QVSCOM)->Unit(benchmark::kMillisecond);

void BM_Initialize_QVSLAY(benchmark::State& state)
{
    New_ProgramModule::Initialize_QVSCOM();
    for (auto _ : state) {
        New_ProgramModule::Initialize_QVSLAY();
        benchmark::DoNotOptimize(New_ProgramModule::QVSLAY.data());
    }
}
BENCHMARK(BM_Initialize_QVSLAY)->Unit(benchmark::kMillisecond);

void BM_Initialize_QVSDW6(benchmark::State& state)
{
    New_ProgramModule::Initialize_QVSCOM();
    New_ProgramModule::Initialize_QVSLAY();
    for (auto _ : state) {
        New_ProgramModule::Initialize_QVSDW6();
        benchmark::DoNotOptimize(New_ProgramModule::QVSDW6.data());
    }
}
BENCHMARK(BM_Initialize_QVSDW6)->Unit(benchmark::kMillisecond);

void BM_AllThreeTables(benchmark::State& state)
{
    for (auto _ : state) {
        New_ProgramModule::Initialize_QVSCOM();
        New_ProgramModule::Initialize_QVSLAY();
        New_ProgramModule::Initialize_QVSDW6();
        benchmark::DoNotOptimize(New_ProgramModule::QVSDW6.data());
    }
}
BENCHMARK(BM_AllThreeTables)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return RunUiBenchmarks(argc, argv, [] { ParameterControlDrawing::Install(); });
}
