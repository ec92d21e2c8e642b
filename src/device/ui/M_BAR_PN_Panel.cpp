#include "device/ui/M_BAR_PN_Panel.h"

#include "device/M_BAR_PNView.h"
#include "device/ReceptionControls.h"
#include "device/SpoolClass.h"
#include "device/ui/ShownControls.h"
#include "platform/Dialogs.h"

#include <QCloseEvent>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPalette>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

namespace M_BAR_PN {

namespace {

constexpr int EscapeKey = Qt::Key_Escape;

} // namespace

Panel::Panel()
{
    setObjectName(QStringLiteral("M_BAR_PN"));
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(true);
    // A title bar without close, minimise or maximise buttons.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setWindowTitle(QString());
    // No menu bar: eight menus squeezed into 300 pixels above a status line
    // would hide both, and nothing may start from them while it runs.
    setFixedSize(300, 36);
    setFocusPolicy(Qt::StrongFocus);

    Stat = ShownControls::StatusLine(this, QRect(6, 3, 292, 20));
    Stat->installEventFilter(this);
    PBar = ShownControls::ProgressLine(this, QRect(3, 23, 292, 10));
    PBar->installEventFilter(this);

    StopB = new QPushButton(QStringLiteral("Stop"), this);
    StopB->setObjectName(QStringLiteral("StopB"));
    StopB->setGeometry(218, 37, 76, 24);
    StopB->hide();
    connect(StopB, &QPushButton::clicked, this, [this] { closeByHand(); });

    TimerClose = new QTimer(this);
    TimerClose->setObjectName(QStringLiteral("TimerClose"));
    TimerClose->setInterval(ClosePeriod);
    TimerClose->setSingleShot(true);
    connect(TimerClose, &QTimer::timeout, this, [this] { TimerClose_Action(); });

    StatText = ShownControls::StatusShownBy(Stat);
    StatText->setObjectName(QStringLiteral("Stat"));
    StatText->SetCaption(QStringLiteral("-"));
    Progress = ShownControls::ProgressShownBy(PBar);
    Progress->setObjectName(QStringLiteral("PBar"));

    current_ = this;
}

Panel& Panel::instance()
{
    if (!current_)
        new Panel;  // makes itself the current panel
    return *current_;
}

Panel* Panel::existing() { return current_.data(); }

void Panel::install()
{
    M_BAR_PNView::Slot.install(&staticMetaObject, {.RunQueue = [](SpoolClass& queue) { instance().RunQueue(queue); },
                                                   .CloseQueue =
                                                       [] {
                                                           if (Panel* panel = existing())
                                                               panel->close();
                                                       },
                                                   .RunFetch = [](const Reception&, int) { instance().RunFetch(); },
                                                   .RunChecks = [](Checks& checks) { instance().RunChecks(checks); }});
}

void Panel::uninstall() { M_BAR_PNView::Slot.remove(&staticMetaObject); }

void Panel::RunQueue(SpoolClass& queue)
{
    queue.Attach(StatText, Progress);
    runModal();
}

void Panel::RunFetch()
{
    // The mode's own text first (a store being settled says so); the engine
    // may replace it as it starts.
    if (const QString own = Caption; !own.isEmpty())
        StatText->SetCaption(own);
    // The fetch runs with the status line alone.
    PBar->hide();
    endFetch();  // a fetch of this panel still under way gives way to the new one
    // A write that asks the keyboard first, or settles or reads back its
    // store, goes on as the keyboard's answer comes: the panel has no
    // follow-up of its own to wait for.
    TimerClose->setInterval(CallerTells ? 0 : ClosePeriod);
    fetch_ = StartFetch(StatText, Progress, TimerClose);
    fetching_ = fetch_.Started();
    if (StatText->Caption() == QLatin1String("-"))
        StatText->SetCaption(QStringLiteral("Receiving..."));
    runModal();
}

void Panel::RunChecks(Checks& checks)
{
    endFetch();  // a fetch of this panel still under way gives way to the asking
    checks_ = &checks;
    setFixedSize(300, CheckingHeight);
    Progress->SetMaximum(int(checks.Count()));
    Progress->SetValue(0);
    PBar->show();
    StopB->show();
    // Each number's answer starts the next one's fetch at once.
    TimerClose->setInterval(0);
    const QPointer<Panel> self(this);
    if (checks.StartNext(StatText, Progress, TimerClose))
        runModal();
    if (self) {
        self->checks_ = nullptr;
        if (self->isVisible())
            self->close();
    }
}

void Panel::nextCheck()
{
    const QPointer<Panel> self(this);
    checks_->FetchEnded();
    if (!self || !checks_)
        return;
    if (!checks_->StartNext(StatText, Progress, TimerClose)) {
        Progress->SetValue(int(checks_->Answers()));
        close();
    }
}

void Panel::TimerClose_Action()
{
    if (checks_) {
        nextCheck();
        return;
    }
    // Only a fetch that is still this panel's reaches its follow-up.
    if (!fetching_ || inActions_)
        return;
    QString unanswered;
    if (EndedUnanswered(fetch_, unanswered)) {
        // Nothing came to act on. The message comes once the panel has gone,
        // and nothing of the panel is used after it.
        closeByHand();
        if (!unanswered.isEmpty())
            Dialogs::message(unanswered);
        return;
    }
    fetching_ = false;
    inActions_ = true;
    const QPointer<Panel> self(this);
    // Hidden and no longer the open panel: the follow-up's own progress (a
    // send queue) shows in a panel of its own rather than in this one, whose
    // modal showing is ending.
    if (current_ == this)
        current_ = nullptr;
    hide();
    Actions();
    if (self) {
        inActions_ = false;
        close();
    }
}

void Panel::Stat_MouseDown() { closeByHand(); }

void Panel::PBar_KeyDown(int key)
{
    if (key == EscapeKey)
        closeByHand();
}

void Panel::Event_KeyDown(int key)
{
    if (key == EscapeKey)
        closeByHand();
}

void Panel::closeByHand()
{
    endFetch();
    if (current_ == this)
        current_ = nullptr;
    close();
}

void Panel::endFetch()
{
    if (checks_)
        checks_->Stop();
    if (!fetching_)
        return;
    fetching_ = false;
    CancelFetch(fetch_);
    fetch_ = Fetch{};
}

void Panel::done(int result)
{
    if (!inActions_)
        endFetch();
    QDialog::done(result);
}

void Panel::closeEvent(QCloseEvent* event)
{
    if (!inActions_)
        endFetch();
    if (current_ == this)
        current_ = nullptr;
    QDialog::closeEvent(event);
}

bool Panel::eventFilter(QObject* watched, QEvent* event)
{
    // Each handler reports its event as not handled.
    if (watched == Stat && event->type() == QEvent::MouseButtonPress)
        Stat_MouseDown();
    else if (watched == PBar && event->type() == QEvent::KeyPress)
        PBar_KeyDown(static_cast<QKeyEvent*>(event)->key());
    return QDialog::eventFilter(watched, event);
}

bool Panel::event(QEvent* event)
{
    // The panel itself takes the keyboard focus; no control holds it, but
    // for Stop while it asks about many numbers: Return or Space stops.
    if (event->type() == QEvent::WindowActivate) {
        if (checks_)
            StopB->setFocus();
        else
            setFocus();
    }
    return ViewWindow<QDialog>::event(event);
}

void Panel::keyPressEvent(QKeyEvent* event)
{
    // Not the dialog's own keys: Return presses no button here.
    Event_KeyDown(event->key());
    event->ignore();
}

void Panel::mousePressEvent(QMouseEvent* event)
{
    closeByHand();
    event->ignore();
}

} // namespace M_BAR_PN
