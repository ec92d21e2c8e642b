// The quit's saving, as the editor runs it at its end (App::Close_Editor, with
// no MIDI back end): the MIDI settings, the settings, the four banks of full
// data files and the library's check. With nothing changed since start-up it
// writes no file, so no write waits for the disk; with one program changed it
// writes the program data file alone, and waits for that write only. An exit
// with nothing to save has to end within half a second, one with a bank to
// write within one, the closing of the windows and the MIDI ports included:
// the saving's share is what is timed here.
#include "app/Declaration_Module.h"
#include "app/Declaration_Module_Objects.h"
#include "app/MacModule.h"
#include "app/ui/App.h"
#include "files/NQ4_File_Module.h"
#include "model/NQ4Class.h"
#include "platform/Folders.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

#include "FullBanks.h"
#include "UiBenchMain.h"

namespace {

// Full banks in the store, and the folders holding what a quit of them wrote,
// each kind marked as read from its file, as after start-up.
struct QuitFolders {
    QTemporaryDir dir;

    QuitFolders()
    {
        Folders::overrideForTesting(dir.path(), dir.path() + QStringLiteral("/prefs"));
        MacModule::GetSystemFolders();
        MacModule::INI_FILE = QLatin1String(MacModule::SettingsFileName);
        Declaration_Module::NL = QStringLiteral("\n");
        Declaration_Module::NQ4OBJ = std::make_unique<NQ4Class>();
        FullBanks::fill(*Declaration_Module::NQ4OBJ);
        // An unknown fingerprint counts as changed: the first quit writes
        // every bank, and what it wrote is then what was loaded.
        for (const NQ4_File_Module::DataFile& file : NQ4_File_Module::DataFiles())
            Declaration_Module::NQ4OBJ->MarkLoaded(file.type);
        App::Close_Editor();
        markWritten();
    }
    ~QuitFolders()
    {
        Declaration_Module::NQ4OBJ.reset();
        Folders::overrideForTesting(QString(), QString());
    }

    static void markWritten()
    {
        for (const NQ4_File_Module::DataFile& file : NQ4_File_Module::DataFiles())
            NQ4_File_Module::MarkWritten(*Declaration_Module::NQ4OBJ, file.type, NQ4_File_Module::BankText(file.type));
    }
    static QByteArray programFile()
    {
        QFile file(NQ4_File_Module::DataFilePath(QLatin1String(NQ4_File_Module::ProgramFile)));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

void BM_QuitWithNothingChanged(benchmark::State& state)
{
    QuitFolders folders;
    const QDateTime written = QFileInfo(MacModule::app_pref_path + MacModule::INI_FILE).lastModified();
    for (auto _ : state)
        App::Close_Editor();
    if (QFileInfo(MacModule::app_pref_path + MacModule::INI_FILE).lastModified() != written)
        state.SkipWithError("an unchanged settings file was written");
}
BENCHMARK(BM_QuitWithNothingChanged)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_QuitWithOneBankChanged(benchmark::State& state)
{
    QuitFolders folders;
    const QByteArray first = folders.programFile();
    char name = 'A';
    for (auto _ : state) {
        state.PauseTiming();
        Declaration_Module::NQ4OBJ->ProgramsToWrite()[1025].DATA[0] = name++;
        state.ResumeTiming();
        App::Close_Editor();
        state.PauseTiming();
        // The next quit compares with what this one wrote.
        QuitFolders::markWritten();
        state.ResumeTiming();
    }
    if (folders.programFile() == first)
        state.SkipWithError("the changed bank was not written");
}
BENCHMARK(BM_QuitWithOneBankChanged)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv) { return RunUiBenchmarks(argc, argv); }
