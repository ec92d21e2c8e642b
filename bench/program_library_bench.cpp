// Writing and reading a program library of 20,000 programs of one to four
// layers spread over the 21 categories, and the quit: the check that finds a
// library read from the default file unchanged, and the write of a changed
// one.
#include "app/MacModule.h"
#include "library/Lib_Prg_Module.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

#include "ProgramLibraryText.h"

namespace {

constexpr int Programs = 20000;

QCoreApplication& application()
{
    static int argc = 1;
    static char name[] = "program_library_bench";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    return app;
}

const QByteArray& libraryText()
{
    static const QByteArray text = ProgramLibraryText::of(Programs);
    return text;
}

void BM_WriteLibrary(benchmark::State& state)
{
    Lib_Prg_Module::Reset();
    Lib_Prg_Module::F_Load_Library_Program(libraryText());
    for (auto _ : state)
        benchmark::DoNotOptimize(Lib_Prg_Module::F_Collect_Library_Program());
    state.SetBytesProcessed(state.iterations() * libraryText().size());
}
BENCHMARK(BM_WriteLibrary)->Unit(benchmark::kMillisecond);

void BM_ReadLibrary(benchmark::State& state)
{
    for (auto _ : state) {
        Lib_Prg_Module::Reset();
        benchmark::DoNotOptimize(Lib_Prg_Module::F_Load_Library_Program(libraryText()));
    }
    state.SetBytesProcessed(state.iterations() * libraryText().size());
    if (Lib_Prg_Module::LIB_PRG_SIZE(0) * Lib_Prg_Module::CategoryCount < Programs)
        state.SkipWithError("the library did not read whole");
}
BENCHMARK(BM_ReadLibrary)->Unit(benchmark::kMillisecond);

// The library read from its default file in a preferences folder of its own,
// as at the editor's first need of it.
std::unique_ptr<QTemporaryDir> readDefaultLibrary()
{
    application();
    auto prefs = std::make_unique<QTemporaryDir>();
    MacModule::app_pref_path = prefs->path() + QLatin1Char('/');
    MacModule::Save_File(Lib_Prg_Module::DefaultLibraryPath(), libraryText());
    Lib_Prg_Module::Reset();
    Lib_Prg_Module::Load_Default_Library();
    return prefs;
}

void BM_QuitWithAnUnchangedLibrary(benchmark::State& state)
{
    const auto prefs = readDefaultLibrary();
    for (auto _ : state) {
        if (Lib_Prg_Module::Save_Default_Library() != Lib_Prg_Module::SaveResult::NotNeeded)
            state.SkipWithError("an unchanged library was written");
    }
}
BENCHMARK(BM_QuitWithAnUnchangedLibrary)->Unit(benchmark::kMillisecond);

// A quit after one program of the library changed: the whole library is
// written again, and that write is all it should cost.
void BM_QuitWithAChangedLibrary(benchmark::State& state)
{
    const auto prefs = readDefaultLibrary();
    char name = 'A';
    for (auto _ : state) {
        Lib_Prg_Module::LIB_PRG[0][0].DATA[0] = name++;
        if (Lib_Prg_Module::Save_Default_Library() != Lib_Prg_Module::SaveResult::Saved)
            state.SkipWithError("a changed library was not written");
    }
    state.SetBytesProcessed(state.iterations() * libraryText().size());
}
BENCHMARK(BM_QuitWithAChangedLibrary)->Unit(benchmark::kMillisecond);

} // namespace
