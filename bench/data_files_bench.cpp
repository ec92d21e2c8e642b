// Saving and loading an all-data file with full banks, and the start-up load
// of the data folder, which runs inside the splash window's first tick and so
// has to finish well before the splash closes (1.26 s).
#include "app/Declaration_Module_Objects.h"
#include "app/MacModule.h"
#include "files/HLQ_FileM_Module.h"
#include "files/Load_Obj_from_File_Module.h"
#include "files/NQ4_File_Module.h"
#include "files/ROM_Obj_Module.h"
#include "model/NQ4Class.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

#include "FullBanks.h"

namespace {

QCoreApplication& application()
{
    static int argc = 1;
    static char name[] = "data_files_bench";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    return app;
}

// Full banks in the editor's own store.
void fillDevice()
{
    application();
    if (Declaration_Module::NQ4OBJ)
        return;
    Declaration_Module::NQ4OBJ = std::make_unique<NQ4Class>();
    FullBanks::fill(*Declaration_Module::NQ4OBJ);
}

void SaveAllDataFile(benchmark::State& state)
{
    fillDevice();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("all.vrt9"));
    qint64 bytes = 0;
    for (auto _ : state) {
        const QByteArray text = NQ4_File_Module::Save_ALL_NQ4(QStringLiteral("SSS"));
        if (!MacModule::Save_File(path, text))
            state.SkipWithError("the all-data file could not be written");
        bytes += text.size();
    }
    state.SetBytesProcessed(bytes);
}
BENCHMARK(SaveAllDataFile)->Unit(benchmark::kMillisecond);

// Reading the file and its program, multi, FX chain and algorithm sections
// into a store, as the data-file loader does.
void LoadAllDataFile(benchmark::State& state)
{
    fillDevice();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("all.vrt9"));
    MacModule::Save_File(path, NQ4_File_Module::Save_ALL_NQ4(QStringLiteral("SSS")));
    NQ4Class store;
    qint64 bytes = 0;
    for (auto _ : state) {
        const QByteArray text = HLQ_FileM_Module::Load_File(path);
        Load_Obj_from_File_Module::LoadAll({138, 155, 156, 149}, store, text);
        bytes += text.size();
    }
    state.SetBytesProcessed(bytes);
}
BENCHMARK(LoadAllDataFile)->Unit(benchmark::kMillisecond);

// The data-file loader opening an all-data file the editor saved with one
// user program, multi and FX chain, every other record empty: the empty
// records cost it their reading, and no object.
void OpenSmallAllDataFile(benchmark::State& state)
{
    fillDevice();
    auto small = std::make_unique<NQ4Class>();
    small->Program[1025].DATA = Declaration_Module::NQ4OBJ->Program[1025].DATA;
    small->Multi[1025].DATA = Declaration_Module::NQ4OBJ->Multi[1025].DATA;
    small->FXXChain[1000].DATA = Declaration_Module::NQ4OBJ->FXXChain[1000].DATA;
    std::swap(Declaration_Module::NQ4OBJ, small);
    const QByteArray text = NQ4_File_Module::Save_ALL_NQ4(QStringLiteral("SSS"));
    std::swap(Declaration_Module::NQ4OBJ, small);
    ROM_Obj_Module::Initialize_ROM_Obj();
    NQ4Class store;
    for (auto _ : state) {
        if (Load_Obj_from_File_Module::LoadAllData(store, *ROM_Obj_Module::rom_OBJECT, text)
            != Load_Obj_from_File_Module::AllDataLoad::Loaded)
            state.SkipWithError("the small all-data file was not read");
    }
    state.SetBytesProcessed(state.iterations() * text.size());
}
BENCHMARK(OpenSmallAllDataFile)->Unit(benchmark::kMicrosecond);

// The splash's first tick: every data file of a full data folder.
void StartUpLoad(benchmark::State& state)
{
    fillDevice();
    QTemporaryDir dir;
    const QString savedPath = MacModule::app_App_Path;
    MacModule::app_App_Path = dir.path() + QLatin1Char('/');
    // The exit save writes only the kinds this run loaded, and changed since:
    // an unknown fingerprint counts as changed.
    for (const NQ4_File_Module::DataFile& file : NQ4_File_Module::DataFiles())
        Declaration_Module::NQ4OBJ->MarkLoaded(file.type);
    NQ4_File_Module::PreSave_App();
    for (int type : {103, 112, 133, 151, 158, 163, 164, 168})
        NQ4_File_Module::FILE_OBJ_SAVE(type);
    qint64 bytes = 0;
    for (const NQ4_File_Module::DataFile& file : NQ4_File_Module::DataFiles())
        bytes += HLQ_FileM_Module::Load_File(NQ4_File_Module::DataFilePath(QLatin1String(file.name))).size();

    // At start-up the files are read into a store made just before.
    std::unique_ptr<NQ4Class> filled = std::move(Declaration_Module::NQ4OBJ);
    for (auto _ : state) {
        state.PauseTiming();
        Declaration_Module::NQ4OBJ = std::make_unique<NQ4Class>();
        state.ResumeTiming();
        NQ4_File_Module::Load_ALL_NQ4();
    }
    Declaration_Module::NQ4OBJ = std::move(filled);
    state.SetBytesProcessed(bytes * state.iterations());
    MacModule::app_App_Path = savedPath;
}
BENCHMARK(StartUpLoad)->Unit(benchmark::kMillisecond);

} // namespace
