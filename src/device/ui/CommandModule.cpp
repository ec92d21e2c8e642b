#include "device/ui/CommandModule.h"

#include "app/Declaration_Module.h"
#include "app/ui/App.h"
#include "app/ui/PlaceholderWindow.h"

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
        if (PlaceholderWindow* layr = PlaceholderWindow::existing(QStringLiteral("LAYR")))
            layr->hide();
        return;
    }
    if (ALG_Win > 0)
        return;
    CUR_CHANNEL = channel;
    CUR_LAYER = layer;
    if (show)
        PlaceholderWindow::show(QStringLiteral("LAYR"), QStringLiteral("Layer"), 101);
    else
        App::FRM_FunctionSet(101);
}

void Edit_Setup(bool show)
{
    if (show)
        PlaceholderWindow::show(QStringLiteral("SetupWin"), QStringLiteral("Multi Edit"), 200);
    else
        App::FRM_FunctionSet(200);
}

} // namespace CommandModule
