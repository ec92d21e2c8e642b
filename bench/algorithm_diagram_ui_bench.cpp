// The algorithm diagrams as their users draw them: a thumbnail per stored
// algorithm (the grid draws one for every row in view, the stored-object
// lists one per object) and the full-size diagram redrawn after every edit
// in the algorithm window.
#include "algorithm/AlgControl.h"
#include "algorithm/AlgSmControl.h"
#include "algorithm/ui/AlgDiagramPicture.h"
#include "algorithm/ui/AlgGridClass.h"
#include "app/Declaration_Module_Objects.h"
#include "model/NQ4Class.h"

#include "UiBenchMain.h"

namespace {

// Records of every pattern, with double stages and two-output blocks mixed in.
QByteArray record(int i)
{
    QByteArray r(AlgSmControl::RecordSize, '\0');
    for (int bit = 0; bit < 3; ++bit)
        r[1 + bit] = char((i >> bit) & 1 ? 2 : 0);
    for (int k = 0; k < 5; ++k) {
        r[5 + 2 * k] = char((i + k) % 4);
        r[15 + k] = char((i >> k) & 1);
    }
    r[20 + i % 4] = 1;
    return r;
}

void BM_AlgDiagram_Thumbnail(benchmark::State& state)
{
    AlgSmControl diagram;
    int i = 0;
    for (auto _ : state) {
        diagram.SetMe(record(i++ % 64));
        QImage picture = AlgDiagramPicture::Render(diagram);
        benchmark::DoNotOptimize(picture.constBits());
    }
}
BENCHMARK(BM_AlgDiagram_Thumbnail);

void BM_AlgDiagram_FullSizeRedraw(benchmark::State& state)
{
    AlgControl diagram;
    diagram.Caption = {QStringLiteral("LOPASS"), QStringLiteral("HIPASS"), QStringLiteral("DIST"),
                       QStringLiteral("AMP")};
    int i = 0;
    for (auto _ : state) {
        diagram.AlgTypeNo = i % 8;
        diagram.NoIns[std::size_t(i % 5)] = (i / 5) % 2;
        ++i;
        diagram.SetAlg();
        QImage picture = AlgDiagramPicture::Render(diagram);
        benchmark::DoNotOptimize(picture.constBits());
    }
}
BENCHMARK(BM_AlgDiagram_FullSizeRedraw);

// One wheel step of an algorithm grid over a full bank: the rows in view are
// drawn again, each with its thumbnail, however many the bank holds.
void BM_AlgGrid_ScrollStep(benchmark::State& state)
{
    Declaration_Module::NQ4OBJ = std::make_unique<NQ4Class>();
    for (int n = 1; n <= AlgGridClass::LastAlgorithm; ++n)
        Declaration_Module::NQ4OBJ->Alg[std::size_t(n)].DATA = record(n);
    AlgGridClass grid;
    grid.Setup(0, 0, 420, 0);
    int top = 0;
    for (auto _ : state) {
        grid.TopIndex(top++ % 2000);
        benchmark::DoNotOptimize(grid.Surface().constBits());
    }
    Declaration_Module::NQ4OBJ.reset();
}
BENCHMARK(BM_AlgGrid_ScrollStep);

} // namespace

int main(int argc, char** argv) { return RunUiBenchmarks(argc, argv); }
