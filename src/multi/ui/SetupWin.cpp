#include "multi/ui/SetupWin.h"

#include "app/Declaration_Module.h"
#include "app/ui/App.h"
#include "device/FIFOClass.h"
#include "device/ProtocolNumbers.h"
#include "multi/ui/SetupRiffCon.h"
#include "multi/ui/SetupZoneCon.h"

#include <QCloseEvent>

SetupWin::SetupWin() : QWidget(nullptr, Qt::Window)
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

    FIFOClass::Set_No_Dump = [](bool flag) {
        if (SetupWin* window = existing())
            window->Set_No_Dump(flag);
    };
}

void SetupWin::showMe()
{
    SetupWin& window = instance();
    window.show();
    window.raise();
    window.activateWindow();
}

bool SetupWin::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate)
        App::FRM_FunctionSet(EditMenuCode::MultiEditor);
    return QWidget::event(event);
}

void SetupWin::showEvent(QShowEvent* event)
{
    if (!opened_) {
        opened_ = true;
        Declaration_Module::Setup_Win = 1;
    }
    QWidget::showEvent(event);
}

void SetupWin::closeEvent(QCloseEvent* event)
{
    Declaration_Module::Setup_Win = 0;
    QWidget::closeEvent(event);
}
