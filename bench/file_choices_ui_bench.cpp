// What a musician waits for after choosing a file: an all-data file in
// "Load RT9 Data File" up to the question of how to load it, and an FX chain
// bank file in the FX chain browser's pane up to its painted list. Each is
// taken at a quarter, half and all of every bank, to show how the cost grows
// with the file.
#include "app/Declaration_Module_Objects.h"
#include "controls/Global_Module.h"
#include "files/NQ4_File_Module.h"
#include "files/ui/NQ4_Loader.h"
#include "library/ui/LibControl.h"
#include "model/NQ4Class.h"
#include "platform/Dialogs.h"

#include "FullBanks.h"
#include "UiBenchMain.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <memory>

namespace {

// The open dialog chooses the file; every question is cancelled, the
// loader's load-mode question among them, which ends the measure there.
class ChoosingDialogs : public Dialogs::Backend {
public:
    QString chosen;
    int messages = 0;
    int ask(const QString&, Dialogs::Buttons, Dialogs::Answer) override { return Dialogs::Cancel; }
    void message(const QString&) override { ++messages; }
    QString openFile(const QString&, const QString&) override { return chosen; }
    QString saveFile(const QString&, const QString&, const QString&) override { return {}; }
    int runModal(QObject*) override { return 0; }
};

// A file with the text of a store whose banks are filled to percent, made
// by the editor's own writer.
QString writeFile(const QTemporaryDir& dir, const char* name, int percent,
                  const std::function<QByteArray()>& text)
{
    Declaration_Module::NQ4OBJ = std::make_unique<NQ4Class>();
    FullBanks::fill(*Declaration_Module::NQ4OBJ, percent);
    const QString path = dir.filePath(QLatin1String(name));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text()) < 0)
        return {};
    return path;
}

// Times "Load RT9 Data File" from the file chosen to the load-mode question:
// the all-data file read whole into the loader's store (the user banks
// ending where the editor's start ends them, every record checked against
// its kind's layout) and the question's counts taken; the question is
// cancelled, and closing the window is not timed. A file the loader did not
// take whole, told in a message, fails the run.
void BM_ChooseAnAllDataFileToLoad(benchmark::State& state)
{
    Global_Module::Bank_USER_Prg_end = 2048;
    Global_Module::Bank_USER_Mlt_end = 2048;
    QTemporaryDir dir;
    ChoosingDialogs dialogs;
    dialogs.chosen = writeFile(dir, "all.vrt9", int(state.range(0)),
                               [] { return NQ4_File_Module::Save_ALL_NQ4(QStringLiteral("SSS")); });
    Dialogs::setBackend(&dialogs);
    for (auto _ : state) {
        CloseUntimed<NQ4_Loader>(state);
        NQ4_Loader::ShowMe();
    }
    Dialogs::setBackend(nullptr);
    // A file read in part, or refused, is told in a message.
    if (dialogs.messages > 0)
        state.SkipWithError("the file was not read whole");
}
BENCHMARK(BM_ChooseAnAllDataFileToLoad)->Arg(25)->Arg(50)->Arg(100)->Unit(benchmark::kMillisecond);

void BM_LoadAChainBankIntoTheBrowserPane(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path
        = writeFile(dir, "chains.vfxc", int(state.range(0)), [] { return NQ4_File_Module::S_Format_NQ4_FX_Chain_Bank(); });
    bool loaded = true;
    for (auto _ : state) {
        state.PauseTiming();
        // The pane as the chain browser first shows it, its buffer empty.
        auto pane = std::make_unique<LibControl>();
        pane->resize(600, 465);
        pane->InitializeLib(TransferType::FXChain);
        pane->ResizeMe();
        pane->show();
        QCoreApplication::processEvents();
        state.ResumeTiming();
        loaded = pane->LoadTo_Library(false, path) && loaded;
        benchmark::DoNotOptimize(pane->grab());
        state.PauseTiming();
        pane.reset();
        state.ResumeTiming();
    }
    if (!loaded)
        state.SkipWithError("the bank file was not loaded");
}
BENCHMARK(BM_LoadAChainBankIntoTheBrowserPane)->Arg(25)->Arg(50)->Arg(100)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) { return RunUiBenchmarks(argc, argv); }
