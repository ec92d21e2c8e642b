#include "program/ui/PrgCOMM.h"

#include "app/Declaration_Module.h"
#include "controls/ui/NoteIndClass.h"
#include "device/DumpReq_Module.h"
#include "device/ProtocolNumbers.h"
#include "midi/MidiFollowers.h"
#include "program/PrgCOMMView.h"

#include <QEvent>
#include <QTimer>

PrgCOMM::PrgCOMM() : ViewWindow<QWidget>(nullptr, Qt::Window)
{
    setObjectName(QStringLiteral("PrgCOMM"));
    setWindowTitle(QStringLiteral("Program Common"));
    setAttribute(Qt::WA_DeleteOnClose);

    Dreq = new QTimer(this);
    Dreq->setObjectName(QStringLiteral("Dreq"));
    Dreq->setSingleShot(true);
    Dreq->setInterval(50);
    connect(Dreq, &QTimer::timeout, this, &PrgCOMM::Dreq_Action);

    NoteInd = new NoteIndClass(this);
    NoteInd->setObjectName(QStringLiteral("NoteInd"));
    NoteInd->setGeometry(10, 2, 336, 6);
    // The timers choose the channel; the strip only draws.
    MidiFollowers::ProgramCommonNotes.install(this, NoteInd->Follower());

    bindOpenFlag(Declaration_Module::PrgCOMM_Win);
    bindView(PrgCOMMView::Slot, {.StartDreq = [this] { Dreq->start(); }});
    bindEditMenu(EditMenuCode::ProgramCommon);
}

PrgCOMM::~PrgCOMM() { MidiFollowers::ProgramCommonNotes.remove(this); }

void PrgCOMM::showMe()
{
    PrgCOMM& window = instance();
    window.show();
    window.raise();
    window.activateWindow();
}

bool PrgCOMM::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate && PrgCOMMView::NoDump)
        PrgCOMMView::NoDump = false;
    return ViewWindow<QWidget>::event(event);
}

void PrgCOMM::Dreq_Action() { DumpReq_Module::ASK_PROGRAM_COMM(0, Declaration_Module::CUR_CHANNEL); }
