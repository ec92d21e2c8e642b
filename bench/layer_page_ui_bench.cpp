// The layer window's first open, and showing a whole layer on it: that runs
// on every received layer and on every layer switch, so a musician stepping
// through layers waits for it each time.
#include "app/Declaration_Module.h"
#include "controls/ui/ParameterControlDrawing.h"
#include "controls/ui/Visual_Par_Module.h"
#include "main/Program_Banks_Module_Edited.h"
#include "model/NQ4ProgClass.h"
#include "program/New_ProgramModule.h"
#include "program/ui/LAYR.h"

#include "UiBenchMain.h"

#include <QCoreApplication>

namespace {

// Every layer value somewhere inside its entry's range.
void fillLayer(int channel, int layer)
{
    auto& values = New_ProgramModule::PRG_LAY[std::size_t(channel)][std::size_t(layer)];
    const auto& table = New_ProgramModule::QVSLAY;
    for (std::size_t id = 0; id < table.size() && id < values.size(); ++id)
        values[id] = table[id].Min + (table[id].Max - table[id].Min) * int((id * 37) % 100) / 100;
    values[6] = 1;
    values[280] = 1;
}

// The window's first open: its controls built, shown with a layer and
// painted once. The first run in a process also draws the pictures its
// controls share (the knob strips among them), as the editor's first open
// does; later runs find them drawn.
void BM_FirstOpenOfTheLayerWindow(benchmark::State& state)
{
    Declaration_Module::CUR_CHANNEL = 0;
    Declaration_Module::CUR_LAYER = 0;
    fillLayer(0, 0);
    for (auto _ : state) {
        CloseUntimed<LAYR>(state);
        LAYR::showMe();
        LAYR& window = LAYR::instance();
        window.DisplayLayer();
        benchmark::DoNotOptimize(window.grab());
    }
    delete LAYR::existing();
}
// First, so that its single run is the process's first open.
BENCHMARK(BM_FirstOpenOfTheLayerWindow)
    ->Name("BM_FirstOpenOfTheLayerWindowInAProcess")
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FirstOpenOfTheLayerWindow)->Unit(benchmark::kMillisecond);

void BM_DisplayLayer(benchmark::State& state)
{
    Declaration_Module::CUR_CHANNEL = 0;
    Declaration_Module::CUR_LAYER = 0;
    fillLayer(0, 0);
    LAYR& window = LAYR::instance();
    window.show();
    for (auto _ : state)
        window.DisplayLayer();
}
BENCHMARK(BM_DisplayLayer)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return RunUiBenchmarks(argc, argv, [] {
        Visual_Par_Module::LoadAllControlSupport();
        ParameterControlDrawing::Install();
        New_ProgramModule::Initialize_QVSCOM();
        New_ProgramModule::Initialize_QVSLAY();
        for (auto& program : Program_Banks_Module::NQ4EDIT)
            program = std::make_unique<NQ4ProgClass>();
    });
}
