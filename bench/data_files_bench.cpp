// Saving and loading an all-data file with full banks, and the start-up load
// of the data folder, which runs inside the splash window's first tick and so
// has to finish well before the splash closes (1.26 s).
#include "app/Declaration_Module_Objects.h"
#include "app/MacModule.h"
#include "files/HLQ_FileM_Module.h"
#include "files/Load_Obj_from_File_Module.h"
#include "files/NQ4_File_Module.h"
#include "model/NQ4Class.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

QCoreApplication& application()
{
    static int argc = 1;
    static char name[] = "data_files_bench";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    return app;
}

// Bytes that vary like real images but never spell a tag ('*' never occurs).
QByteArray image(int number, int size)
{
    QByteArray bytes(size, '\0');
    quint32 x = 2654435761u * quint32(number + 1);
    for (int i = 0; i < size; ++i) {
        x = x * 1664525u + 1013904223u;
        const char c = char(x >> 24);
        bytes[i] = c == '*' ? '+' : c;
    }
    return bytes;
}

// Full banks of realistic sizes: programs of one to four layers, multis,
// FX chains with a few boxes, 24-byte algorithms, and the other kinds with a
// modest object in every slot.
void fillDevice()
{
    application();
    if (Declaration_Module::NQ4OBJ)
        return;
    Declaration_Module::NQ4OBJ = std::make_unique<NQ4Class>();
    NQ4Class& s = *Declaration_Module::NQ4OBJ;
    for (int n = 1; n <= 2048; ++n) {
        s.Program[n].DATA = image(n, 568 + 318 * (n % 4));
        s.Multi[n].DATA = image(n, 1200);
    }
    for (int n = 1; n <= 8100; ++n)
        s.FXXChain[n].DATA = image(n, 376 + 150 * (n % 4));
    for (int n = 1; n <= 2560; ++n) {
        s.Alg[n].DATA = image(n, 24);
        s.Song[n].DATA = image(n, 64);
        s.Patt_Vel[n].DATA = image(n, 48);
        s.Patt_Shift[n].DATA = image(n, 48);
        s.Patt_Int[n].DATA = image(n, 48);
        s.Arp_Obj[n].DATA = image(n, 96);
        s.FX_Box[n].DATA = image(n, 160);
    }
    for (int n = 1; n <= 5120; ++n)
        s.KeyMap[n].DATA = image(n, 64);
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
