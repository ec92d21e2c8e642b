#include "device/ui/M_REC_SM.h"

#include "device/FIFOClass.h"
#include "device/ProtocolNumbers.h"
#include "device/ReceiveThenAct.h"
#include "device/ReceptionControls.h"
#include "device/ui/ShownControls.h"
#include "midi/MIDI_OSX_Module.h"
#include "midi/NQ4_MIDI_Declarations_Module.h"
#include "platform/Dialogs.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

M_REC_SM::M_REC_SM()
{
    setObjectName(QStringLiteral("M_REC_SM"));
    setAttribute(Qt::WA_DeleteOnClose);
    // A small box of its own: its title says what it receives, and it
    // carries no menu bar, whose menus would only stand over its status
    // line. Its close box abandons the fetch as Escape does.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowTitle(QString());
    setFixedSize(397, 30);

    Stat = ShownControls::StatusLine(this, QRect(8, 0, 292, 13));
    PBar = ShownControls::ProgressLine(this, QRect(8, 14, 292, 10));

    // Never seen (laid out beyond the window's width): Return presses it.
    StartCom = new QPushButton(QStringLiteral("X"), this);
    StartCom->setObjectName(QStringLiteral("StartCom"));
    StartCom->setGeometry(558, -4, 48, 22);
    StartCom->setDefault(true);
    StartCom->hide();
    QFont buttonFont = StartCom->font();
    buttonFont.setPointSize(12);
    StartCom->setFont(buttonFont);
    connect(StartCom, &QPushButton::clicked, this, [this] { StartCom_Action(); });

    TimerClose = new QTimer(this);
    TimerClose->setObjectName(QStringLiteral("TimerClose"));
    TimerClose->setInterval(ClosePeriod);
    TimerClose->setSingleShot(true);
    connect(TimerClose, &QTimer::timeout, this, [this] { TimerClose_Action(); });

    StatText = ShownControls::StatusShownBy(Stat);
    StatText->SetCaption(QStringLiteral("-"));
    Progress = ShownControls::ProgressShownBy(PBar);
}

QString M_REC_SM::Title(int kind)
{
    return QLatin1String(kind == RecKind::EditedChain ? "Receiving FX Chain..." : "Receiving Program...");
}

void M_REC_SM::prepare(const QString& function, int kind, int channel)
{
    // A fresh receive engine: a reception under way, whoever started it, is
    // dropped with the old one.
    NQ4_MIDI_Declarations_Module::Reset_FIFO();
    engine_ = NQ4_MIDI_Declarations_Module::FIFO;
    RecType = kind;
    ChanX = channel;
    FunctionX = function;
    setWindowTitle(Title(kind));
}

void M_REC_SM::startReception()
{
    if (const std::shared_ptr<FIFOClass> engine = engine_.lock())
        engine->StartRec(RecType, 0, ChanX, StatText, Progress, TimerClose);
}

bool M_REC_SM::refusedForWantOfPorts(const QString& function)
{
    // No port to ask through: the window would wait for an answer that
    // cannot come. It goes without having shown.
    if (!ReceiveThenAct::AskedByUser(function) || !PortWatch::RefuseRead())
        return false;
    close();
    return true;
}

void M_REC_SM::ShowMe(const QString& function, int kind, int channel, int, int, int, int)
{
    if (refusedForWantOfPorts(function))
        return;
    prepare(function, kind, channel);
    setModal(false);
    show();
    startReception();
}

void M_REC_SM::ShowMeModal(const QString& function, int kind, int channel, int, int, int, int)
{
    if (refusedForWantOfPorts(function))
        return;
    prepare(function, kind, channel);
    startReception();
    // Modal however it is run: the windows behind take no input meanwhile.
    setModal(true);
    runModal();
}

void M_REC_SM::Actions()
{
    if (inActions_)
        return;
    // The keyboard never answered: there is nothing to act on. The message
    // comes once the window has gone, and nothing of the window is used
    // after it.
    if (const std::shared_ptr<FIFOClass> asked = engine_.lock(); asked && !asked->NoAnswer.isEmpty()) {
        const QString message = asked->NoAnswer;
        CloseMe();
        Dialogs::message(message);
        return;
    }
    inActions_ = true;
    const QPointer<M_REC_SM> self(this);
    hide();  // ends a modal showing
    const std::shared_ptr<FIFOClass> engine = NQ4_MIDI_Declarations_Module::FIFO;
    if (engine) {
        engine->RecType = RecKind::None;
        engine->TIMR_ON = false;
        engine->FON = false;
    }
    // Copies: the follow-up may run the event loop, and the window with it.
    const QString function = FunctionX;
    const int kind = RecType;
    const int channel = ChanX;
    ReceiveThenAct::FollowUp(function, kind, channel);
    if (engine)
        engine->RecType = RecKind::None;
    if (self) {
        inActions_ = false;
        close();
    }
}

void M_REC_SM::dropReception()
{
    TimerClose->stop();
    // Only the engine still running this window's reception: one another
    // window has since started a reception in keeps it.
    if (const std::shared_ptr<FIFOClass> engine = engine_.lock())
        engine->Abandon(TimerClose);
}

void M_REC_SM::CloseMe()
{
    dropReception();
    close();
}

bool M_REC_SM::Event_KeyDown(int key)
{
    if (key == Qt::Key_Escape)
        CloseMe();
    return false;
}

void M_REC_SM::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        StartCom->click();  // the default button
    else
        Event_KeyDown(event->key());
    event->ignore();
}

void M_REC_SM::closeEvent(QCloseEvent* event)
{
    // However the window goes, nothing of its reception may run afterwards.
    if (!inActions_)
        dropReception();
    QDialog::closeEvent(event);
}
