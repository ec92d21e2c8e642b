// The librarian's first open on a large library: the window is made, reads
// the default library file and shows its first category, and is painted
// once. A musician with thousands of programs waits for all of it each time
// the editor starts and the librarian is first opened, so the cost is taken
// at three sizes to show how it grows.
#include "app/Declaration_Module_Objects.h"
#include "app/MacModule.h"
#include "library/Lib_Prg_Module.h"
#include "library/ui/Prg_LIB.h"
#include "main/Program_Banks_Module.h"
#include "model/NQ4Class.h"

#include "ProgramLibraryText.h"
#include "UiBenchMain.h"

#include <QCoreApplication>
#include <QTemporaryDir>

namespace {

void BM_FirstOpenOfTheLibrarian(benchmark::State& state)
{
    QTemporaryDir prefs;
    MacModule::app_pref_path = prefs.path() + QLatin1Char('/');
    MacModule::Save_File(Lib_Prg_Module::DefaultLibraryPath(), ProgramLibraryText::of(int(state.range(0))));
    for (auto _ : state) {
        CloseUntimed<Prg_LIB>(state);
        state.PauseTiming();
        Lib_Prg_Module::Reset();
        state.ResumeTiming();
        Prg_LIB& window = Prg_LIB::instance();
        window.Show_Me();
        // Its first paint, of every control in it.
        benchmark::DoNotOptimize(window.grab());
    }
    if (Lib_Prg_Module::EntryCount() != state.range(0))
        state.SkipWithError("the library was not read whole");
    delete Prg_LIB::existing();
    Lib_Prg_Module::Reset();
}
BENCHMARK(BM_FirstOpenOfTheLibrarian)->Arg(1000)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return RunUiBenchmarks(argc, argv, [] {
        Declaration_Module::NQ4OBJ = std::make_unique<NQ4Class>();
        Program_Banks_Module::FillCategoryNames();
    });
}
