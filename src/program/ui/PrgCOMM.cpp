#include "program/ui/PrgCOMM.h"

#include "app/Declaration_Module.h"
#include "app/ui/App.h"
#include "device/DumpReq_Module.h"
#include "device/ProtocolNumbers.h"
#include "program/ProgramCommonPage.h"

#include <QCloseEvent>
#include <QTimer>

PrgCOMM::PrgCOMM() : QWidget(nullptr, Qt::Window)
{
    setObjectName(QStringLiteral("PrgCOMM"));
    setWindowTitle(QStringLiteral("Program Common"));
    setAttribute(Qt::WA_DeleteOnClose);

    Dreq = new QTimer(this);
    Dreq->setObjectName(QStringLiteral("Dreq"));
    Dreq->setSingleShot(true);
    Dreq->setInterval(50);
    connect(Dreq, &QTimer::timeout, this, &PrgCOMM::Dreq_Action);

    ProgramCommonPage::StartDreq = [this] { Dreq->start(); };
}

PrgCOMM::~PrgCOMM()
{
    ProgramCommonPage::StartDreq = nullptr;
    Declaration_Module::PrgCOMM_Win = 0;
}

void PrgCOMM::showMe()
{
    PrgCOMM& window = instance();
    window.show();
    window.raise();
    window.activateWindow();
}

bool PrgCOMM::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate)
        App::FRM_FunctionSet(EditMenuCode::ProgramCommon);
    return QWidget::event(event);
}

void PrgCOMM::showEvent(QShowEvent* event)
{
    Declaration_Module::PrgCOMM_Win = 1;
    QWidget::showEvent(event);
}

void PrgCOMM::closeEvent(QCloseEvent* event)
{
    Declaration_Module::PrgCOMM_Win = 0;
    QWidget::closeEvent(event);
}

void PrgCOMM::Dreq_Action() { DumpReq_Module::ASK_PROGRAM_COMM(0, Declaration_Module::CUR_CHANNEL); }
