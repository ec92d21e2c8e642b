#include "multi/ui/SetupWin.h"

#include "app/Declaration_Module.h"
#include "device/ProtocolNumbers.h"
#include "multi/SetupView.h"
#include "multi/ui/SetupRiffCon.h"
#include "multi/ui/SetupZoneCon.h"

SetupWin::SetupWin() : ViewWindow<QWidget>(nullptr, Qt::Window)
{
    setObjectName(QStringLiteral("SetupWin"));
    setWindowTitle(QStringLiteral("Multi Edit"));
    setAttribute(Qt::WA_DeleteOnClose);
    resize(340, 180);
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor(40, 44, 48));
    setPalette(palette);

    ZonePanel = new SetupZoneCon(this);
    ZonePanel->setGeometry(0, 5, 190, 170);
    SetupRiff = new SetupRiffCon(this);
    SetupRiff->setGeometry(200, 5, 130, 100);

    bindOpenFlag(Declaration_Module::Setup_Win);
    bindView(SetupView::Slot, {.Set_No_Dump = [this](bool flag) { Set_No_Dump(flag); }});
    bindEditMenu(EditMenuCode::MultiEditor);
}

void SetupWin::showMe()
{
    SetupWin& window = instance();
    window.show();
    window.raise();
    window.activateWindow();
}
