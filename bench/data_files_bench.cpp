// Saving and loading an all-data file with full banks, and the start-up load
// of the data folder, which runs inside the splash window's first tick and so
// has to finish well before the splash closes (1.26 s). Every bank holds
// objects laid out whole, as the editor writes and reads them, and the user
// banks end where the editor's start puts their end, so each read takes what
// the editor takes.
#include "app/Declaration_Module_Objects.h"
#include "app/MacModule.h"
#include "controls/Global_Module.h"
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

// Full banks in the editor's own store, the user banks ending at 2048 as the
// editor's start sets them.
void fillDevice()
{
    application();
    Global_Module::Bank_USER_Prg_end = 2048;
    Global_Module::Bank_USER_Mlt_end = 2048;
    if (Declaration_Module::NQ4OBJ)
        return;
    Declaration_Module::NQ4OBJ = std::make_unique<NQ4Class>();
    FullBanks::fill(*Declaration_Module::NQ4OBJ);
}

// Times the all-data text of full banks built and written whole to a file,
// as "Save RT9 All Data As..." does.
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

// Times reading a full all-data file and the record readers of its program,
// multi, FX chain and algorithm banks over it into a store, every record
// checked against its kind's layout.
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
    if (store.Program[2048].DATA != Declaration_Module::NQ4OBJ->Program[2048].DATA
        || store.FXXChain[8100].DATA != Declaration_Module::NQ4OBJ->FXXChain[8100].DATA)
        state.SkipWithError("the file was not read whole");
    state.SetBytesProcessed(bytes);
}
BENCHMARK(LoadAllDataFile)->Unit(benchmark::kMillisecond);

// Times the data-file loader's read of an all-data file the editor saved
// with one user program, multi and FX chain, every other record empty, into
// the loader's store, as "Load RT9 Data File" reads it before its question:
// the empty records cost their reading, and no object. The file must come in
// whole (its program and multi are user objects the loader reads).
void OpenSmallAllDataFile(benchmark::State& state)
{
    fillDevice();
    auto small = std::make_unique<NQ4Class>();
    small->ProgramsToWrite()[1025].DATA = Declaration_Module::NQ4OBJ->ProgramsToWrite()[1025].DATA;
    small->MultisToWrite()[1025].DATA = Declaration_Module::NQ4OBJ->MultisToWrite()[1025].DATA;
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

// Times the splash's first tick: every data file of a full data folder read
// into a fresh store, every record checked against its kind's layout; the
// store's making is not timed.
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
    if (Declaration_Module::NQ4OBJ->Program[2048].DATA != filled->Program[2048].DATA
        || Declaration_Module::NQ4OBJ->Multi[1025].DATA != filled->Multi[1025].DATA)
        state.SkipWithError("the data folder was not read whole");
    Declaration_Module::NQ4OBJ = std::move(filled);
    state.SetBytesProcessed(bytes * state.iterations());
    MacModule::app_App_Path = savedPath;
}
BENCHMARK(StartUpLoad)->Unit(benchmark::kMillisecond);

} // namespace
