#include "device/ui/CommandModule.h"

#include "app/Declaration_Module.h"
#include "app/ui/App.h"
#include "app/ui/PlaceholderWindow.h"
#include "controls/ui/QvsGridControl.h"
#include "multi/ui/SetupWin.h"
#include "program/ui/LAYR.h"

#include <QCoreApplication>
#include <QPointer>

#include <algorithm>
#include <vector>

namespace CommandModule {

void Edit_Program(int channel, bool show)
{
    using namespace Declaration_Module;
    if (channel != CUR_CHANNEL)
        CUR_CHANNEL = channel;
    const bool organ = DW6_MODE[channel];
    if (show) {
        if (organ) {
            CUR_LAYER = 0;
            PlaceholderWindow::show(QStringLiteral("DW6Win"), QStringLiteral("Organ Mode"), 102);
        } else {
            PlaceholderWindow::show(QStringLiteral("PrgCOMM"), QStringLiteral("Program Common"), 100);
        }
    } else {
        App::FRM_FunctionSet(organ ? 102 : 100);
    }
}

void Edit_Layer(int channel, int layer, bool show)
{
    using namespace Declaration_Module;
    if (DW6_MODE[CUR_CHANNEL]) {
        if (LAYR* layr = LAYR::existing())
            layr->hide();
        return;
    }
    if (ALG_Win > 0)
        return;
    CUR_CHANNEL = channel;
    CUR_LAYER = layer;
    if (show) {
        LAYR::showMe();
    } else {
        if (LAYR* layr = LAYR::existing())
            layr->ShowLayerZone();
        App::FRM_FunctionSet(101);
    }
}

void Edit_Setup(bool show)
{
    if (show)
        SetupWin::showMe();
    else
        App::FRM_FunctionSet(200);
}

bool FillList_Object(int kind, QvsGridControl& grid, const QString& heading, bool sorted)
{
    if (kind != 112 || !Declaration_Module::NQ4OBJ)
        return false;
    // A row set loaded into the grid while this fill yields (another view
    // chosen meanwhile) wins over this one.
    const int loadsAtStart = grid.LoadCount();
    QPointer<QvsGridControl> target(&grid);

    struct ListRow {
        int number;
        QString name;
    };
    std::vector<ListRow> rows;
    for (int n = 1; n <= 2560; ++n) {
        // The store may be replaced while we yield; look it up each time.
        const auto* store = Declaration_Module::NQ4OBJ.get();
        if (store && n < int(store->Song.size()) && !store->Song[n].IsEmpty())
            rows.push_back({n, store->Song[n].DisplayName()});
        QCoreApplication::processEvents();
        if (!target || target->LoadCount() != loadsAtStart)
            return false;
    }
    if (sorted) {
        std::stable_sort(rows.begin(), rows.end(), [](const ListRow& a, const ListRow& b) {
            return a.name.compare(b.name, Qt::CaseInsensitive) < 0;
        });
    }
    std::vector<int> values{0};
    for (const ListRow& row : rows)
        values.push_back(row.number);
    target->ChangeMode(1, values, int(rows.size()), heading);
    return true;
}

} // namespace CommandModule
