// The drawn grid list with the largest row set the editor loads (8100 effects
// chains): a full paint, and the steps a user makes through it with the
// wheel, the thumb and the arrow keys. Only the rows in view are drawn, so
// each figure should not depend on the number of rows.
#include "controls/ui/QvsGridControl.h"

#include <QWidget>

#include "UiBenchMain.h"

namespace {

// A chooser's grid, shown so that every operation composes its face at once.
struct ShownGrid {
    explicit ShownGrid(int rows, int displayType)
    {
        host.resize(300, 450);
        grid = new QvsGridControl(&host);
        grid->setGeometry(0, 0, 290, 404);
        grid->DisplayType = displayType;
        grid->Initialize(40, 160, 70, 3);
        grid->SetCustomColors(8, false);
        grid->GetCaption = [](int value, int column) {
            return column == 0 ? QString::number(value) : QStringLiteral("Chain name %1").arg(value);
        };
        host.show();
        QCoreApplication::processEvents();
        grid->ChangeMode(0, {}, rows, QStringLiteral("All FX Chains:"));
    }
    QWidget host;
    QvsGridControl* grid;
};

void BM_Grid_FullPaint(benchmark::State& state)
{
    ShownGrid shown(int(state.range(0)), 2);
    shown.grid->SetValue(4000, true);
    for (auto _ : state) {
        shown.grid->PaintMe();
        benchmark::DoNotOptimize(shown.grid->Surface().constBits());
    }
}
BENCHMARK(BM_Grid_FullPaint)->Arg(128)->Arg(8100);

void BM_Grid_PaintEvent(benchmark::State& state)
{
    ShownGrid shown(8100, int(state.range(0)));
    for (auto _ : state) {
        shown.grid->repaint();
        benchmark::DoNotOptimize(shown.grid->Surface().constBits());
    }
}
BENCHMARK(BM_Grid_PaintEvent)->Arg(0)->Arg(2);

void BM_Grid_WheelStep(benchmark::State& state)
{
    ShownGrid shown(8100, 2);
    int direction = 1;
    for (auto _ : state) {
        if (shown.grid->IndexTop >= 8000)
            direction = -1;
        else if (shown.grid->IndexTop <= 0)
            direction = 1;
        shown.grid->Event_MouseWheel(60, 100, 0, direction);
    }
}
BENCHMARK(BM_Grid_WheelStep);

void BM_Grid_ThumbStep(benchmark::State& state)
{
    ShownGrid shown(8100, 2);
    int position = 0;
    for (auto _ : state) {
        position = (position + 97) % (shown.grid->Max + 1);
        shown.grid->SetPosition(position);
    }
}
BENCHMARK(BM_Grid_ThumbStep);

void BM_Grid_ArrowStep(benchmark::State& state)
{
    ShownGrid shown(8100, 2);
    const QString down(QChar(31));
    for (auto _ : state) {
        if (shown.grid->Row >= 8099)
            shown.grid->setRow(-1);
        shown.grid->Event_KeyDown(down);
    }
}
BENCHMARK(BM_Grid_ArrowStep);

} // namespace

int main(int argc, char** argv)
{
    return RunUiBenchmarks(argc, argv);
}
