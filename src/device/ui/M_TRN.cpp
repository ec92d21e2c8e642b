#include "device/ui/M_TRN.h"

#include "app/Declaration_Module_Objects.h"
#include "app/Speech_Module.h"
#include "app/ui/SpokenFocus.h"
#include "device/BulkStore.h"
#include "device/ReceptionControls.h"
#include "device/SpoolClass.h"
#include "device/TransferKinds.h"
#include "device/Write_Module_Queues.h"
#include "device/ui/RangeWords.h"
#include "device/ui/ShownControls.h"
#include "midi/MIDI_OSX_Module.h"
#include "model/NQ4Class.h"
#include "platform/Dialogs.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

using Filler = void (*)(NQ4Class&, int, int, bool);

// Each kind's last number the keyboard holds and the filler that queues a
// range of it. The captions and the proposed ranges are TransferKinds'.
struct Bank {
    int kind;
    int end;
    Filler fill;
};

const Bank Banks[] = {
    {1, 2048, Write_Module::SpoolProgram_ALL},     {3, 2048, Write_Module::SpoolProgram_ALL},
    {8, 2048, Write_Module::SpoolSetup_ALL},       {13, 8100, Write_Module::SpoolFXChain_ALL},
    {200, 2560, Write_Module::SpoolAlg_ALL},       {405, 2560, Write_Module::SpoolSong_ALL},
    {455, 2560, Write_Module::SpoolPattShift_ALL}, {465, 2560, Write_Module::SpoolPattVel_ALL},
    {475, 2560, Write_Module::SpoolPattInt_ALL},   {480, 5120, Write_Module::SpoolKeyMap_ALL},
    {481, 5120, Write_Module::SpoolSample_ALL},    {4555, 2560, Write_Module::SpoolArp_ALL},
};

const Bank* bankOf(int kind)
{
    for (const Bank& bank : Banks)
        if (bank.kind == kind)
            return &bank;
    return nullptr;
}

// The sending Start began last, and the queue it ran: a Start pressed again
// while a held queue waits begins a sending of its own, and only the latest
// says how it ended. Kept outside the dialog, which may be gone when the
// queue's run returns.
struct Sending {
    int run = 0;
    std::shared_ptr<SpoolClass> queue;
};
Sending g_sending;

// A field's number never goes below 1 while the user types; empty stays empty.
void keepAtLeastOne(QLineEdit* field)
{
    if (!field->text().isEmpty() && M_TRN::NumericValue(field->text()) < 1)
        field->setText(QStringLiteral("1"));
}

} // namespace

M_TRN::M_TRN()
{
    setObjectName(QStringLiteral("M_TRN"));
    setWindowTitle(QStringLiteral("Transmit"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint);
    setFixedSize(409, 96);

    QFont large = font();
    large.setPointSize(12);
    QFont small = font();
    small.setPointSize(11);

    StatT = new QLabel(QStringLiteral("-"), this);
    StatT->setObjectName(QStringLiteral("StatT"));
    StatT->setFont(large);
    PBar = new QProgressBar(this);
    PBar->setObjectName(QStringLiteral("PBar"));
    PBar->setRange(0, 100);
    PBar->setValue(0);
    PBar->setTextVisible(false);
    Stat = new QLabel(QStringLiteral("-"), this);
    Stat->setObjectName(QStringLiteral("Stat"));
    Stat->setFont(large);

    E_From_lab = new QLabel(QStringLiteral("From"), this);
    E_From_lab->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    E_From = new QLineEdit(QStringLiteral("1"), this);
    E_From->setObjectName(QStringLiteral("E_From"));
    E_To_Lab = new QLabel(QStringLiteral("To"), this);
    E_To_Lab->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    E_To = new QLineEdit(QStringLiteral("2560"), this);
    E_To->setObjectName(QStringLiteral("E_To"));
    // Each label names its field, also to the ear.
    E_From_lab->setBuddy(E_From);
    E_To_Lab->setBuddy(E_To);
    for (QWidget* w : {static_cast<QWidget*>(E_From_lab), static_cast<QWidget*>(E_From),
                       static_cast<QWidget*>(E_To_Lab), static_cast<QWidget*>(E_To)})
        w->setFont(small);

    CancelCom = new QPushButton(QStringLiteral("Cancel"), this);
    StopCom = new QPushButton(QStringLiteral("Stop"), this);
    StartCom = new QPushButton(QStringLiteral("Start"), this);
    StartCom->setDefault(true);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 4, 6, 4);
    layout->setSpacing(2);
    layout->addWidget(StatT);
    layout->addWidget(PBar);
    layout->addWidget(Stat);
    auto* row = new QHBoxLayout;
    row->addWidget(E_From_lab);
    row->addWidget(E_From);
    row->addWidget(E_To_Lab);
    row->addWidget(E_To);
    row->addWidget(CancelCom);
    row->addWidget(StopCom);
    row->addWidget(StartCom);
    layout->addLayout(row);

    StatText = ShownControls::StatusShownBy(Stat);
    StatText->setObjectName(QStringLiteral("Stat"));
    Progress = ShownControls::ProgressShownBy(PBar);
    Progress->setObjectName(QStringLiteral("PBar"));

    connect(E_From, &QLineEdit::textChanged, this, &M_TRN::E_From_TextChange);
    connect(E_To, &QLineEdit::textChanged, this, &M_TRN::E_To_TextChange);
    connect(StartCom, &QPushButton::clicked, this, &M_TRN::StartCom_Action);
    connect(StopCom, &QPushButton::clicked, this, &M_TRN::StopCom_Action);
    connect(CancelCom, &QPushButton::clicked, this, &M_TRN::CancelCom_Action);
    spokenFocus_ = std::make_unique<SpokenFocus>(*this);
}

M_TRN::~M_TRN() = default;

void M_TRN::ShowMe(int kind, int)
{
    M_TRN& dialog = instance();
    dialog.TrnType = kind;
    TransferKind proposed;
    if (TransferKinds::Transmit(kind, proposed)) {
        dialog.RTT = proposed.label;
        dialog.IO_IDL = proposed.first;
        dialog.IO_IDH = proposed.last;
    }
    dialog.E_From->setText(QString::number(dialog.IO_IDL));
    dialog.E_To->setText(QString::number(dialog.IO_IDH));
    dialog.StatT->setText(QStringLiteral("Transmit ") + dialog.RTT);
    dialog.E_From->setCursorPosition(int(dialog.E_From->text().size()));
    Speech_Module::Talk(RangeWords::Opening(*dialog.StatT, *dialog.E_From, *dialog.E_To));
    Dialogs::backend().runModal(&dialog);
}

int M_TRN::NumericValue(const QString& text)
{
    const QString t = text.trimmed();
    qsizetype i = 0;
    bool negative = false;
    if (i < t.size() && (t[i] == QLatin1Char('-') || t[i] == QLatin1Char('+')))
        negative = t[i++] == QLatin1Char('-');
    qint64 value = 0;
    for (; i < t.size() && t[i].isDigit() && t[i].unicode() < 128; ++i)
        value = std::min<qint64>(value * 10 + (t[i].unicode() - '0'), 1'000'000'000);
    return int(negative ? -value : value);
}

void M_TRN::E_From_TextChange() { keepAtLeastOne(E_From); }
void M_TRN::E_To_TextChange() { keepAtLeastOne(E_To); }

void M_TRN::StartCom_Action() { StartSending(); }

void M_TRN::StartSending()
{
    Started = true;
    const Bank* bank = bankOf(TrnType);
    if (!bank || !Declaration_Module::NQ4OBJ)
        return;
    const int first = NumericValue(E_From->text());
    int last = NumericValue(E_To->text());
    if (first != IO_IDL || last != IO_IDH) {
        if (last < first) {
            Dialogs::message(QStringLiteral("Wrong Range!"));
            return;
        }
        last = std::min(last, bank->end);
    }
    // Told before the range is queued, which would change the store only
    // to give it back: the dialog stays for a Start once the ports are back.
    if (PortWatch::RefuseWhileGone(PortWatch::Refused::Sent))
        return;

    // A queue held by Stop sends nothing more: it ends here, so that the
    // store gives back the images it never delivered before the new range
    // is queued from the store.
    if (Write_Module::SendSpoolON && Write_Module::SendSpool && Write_Module::SendSpool->Running())
        Write_Module::SendSpool->Cancel();

    // Told first what the range stores and replaces in the keyboard; No
    // sends nothing and leaves the dialog for another range.
    const bool selective = Check_If_exists;
    const auto fill = [bank, first, last, selective] {
        if (Declaration_Module::NQ4OBJ)
            bank->fill(*Declaration_Module::NQ4OBJ, first, last, selective);
    };
    const QPointer<M_TRN> self(this);
    // Held while the range is sent.
    StoreGate::Clearance cleared;
    if (const std::vector<BulkStore::Target> plan = BulkStore::Plan(fill); !plan.empty()) {
        cleared = BulkStore::MayStore(plan);
        if (!cleared || !self)
            return;
    }

    const QString range = RangeWords::Range(RTT, first, last);
    sending_ = range;
    const int run = ++g_sending.run;
    g_sending.queue.reset();
    fill();
    if (self)
        self->sending_.clear();
    // A Start pressed again meanwhile tells how its own sending ended.
    if (g_sending.run == run) {
        const std::shared_ptr<SpoolClass> ran = std::move(g_sending.queue);
        if (!ran) {
            // Shown where a sending shows its progress, and said: the
            // window would otherwise look as though Start did nothing.
            const QString nothing = QStringLiteral("Nothing to send in ") + range;
            if (self) {
                self->StatText->SetCaption(nothing);
                Speech_Module::SpeakNowAgain(nothing);
            }
        } else if (ran->Completed()) {
            const QString sent = RangeWords::Objects(ran->LastTally().stored);
            Speech_Module::SpeakNow(QStringLiteral("Sent %1: %2").arg(range, sent));
        } else {
            const SpoolClass::Tally tally = ran->LastTally();
            Speech_Module::SpeakNow(QStringLiteral("Sending %1 ended: %2 of %3 sent")
                                        .arg(range)
                                        .arg(tally.stored)
                                        .arg(RangeWords::Objects(tally.units)));
        }
    }
    if (!self)
        return;
    const std::shared_ptr<SpoolClass> queue = Write_Module::SendSpool;
    if (!queue)
        return;
    if (Write_Module::SendSpoolON && queue->Pause)
        queue->Contin();
    else
        queue->Start(SpoolClass::Large);
}

void M_TRN::StopCom_Action()
{
    if (Write_Module::SendSpoolON && Write_Module::SendSpool) {
        Write_Module::SendSpool->Pause = true;
        Speech_Module::SpeakNowAgain(QStringLiteral("Held: Start sends the range again, Cancel ends it"));
    } else {
        Speech_Module::SpeakNowAgain(QStringLiteral("Nothing is being sent"));
    }
}

void M_TRN::CancelCom_Action()
{
    if (Started && Write_Module::SendSpoolON && Write_Module::SendSpool) {
        const std::shared_ptr<SpoolClass> queue = Write_Module::SendSpool;
        queue->Finish();
        return;
    }
    close();
}

void M_TRN::Hide_FromTo()
{
    for (QWidget* w : {static_cast<QWidget*>(E_To), static_cast<QWidget*>(E_From),
                       static_cast<QWidget*>(E_To_Lab), static_cast<QWidget*>(E_From_lab)})
        w->setVisible(false);
}

void M_TRN::RunQueue(SpoolClass& queue, int mode)
{
    queue.Attach(StatText, Progress);
    if (!sending_.isEmpty() && Write_Module::SendSpool.get() == &queue) {
        g_sending.queue = Write_Module::SendSpool;
        Speech_Module::SpeakNow(QStringLiteral("Sending ") + sending_);
        // The focus waits on Stop, what a key can do while the range goes
        // out: left on Start or a field, the next Return would start the
        // range over.
        StopCom->setFocus(Qt::OtherFocusReason);
    }
    if (mode == SpoolClass::Mixed)
        Hide_FromTo();
    if (!isVisible()) {
        Dialogs::backend().runModal(this);
        return;
    }
    // Shown already, modally, by ShowMe: a second modal run of the same
    // dialog is not possible, so wait here until the dialog closes, while
    // the keyboard's acknowledgements and the buttons drive the queue.
    QEventLoop wait;
    const QPointer<M_TRN> self(this);
    connect(this, &M_TRN::closed, &wait, &QEventLoop::quit);
    connect(this, &QDialog::finished, &wait, &QEventLoop::quit);
    connect(this, &QObject::destroyed, &wait, &QEventLoop::quit);
    if (self && isVisible())
        wait.exec();
}

void M_TRN::closeEvent(QCloseEvent* event)
{
    QDialog::closeEvent(event);
    if (event->isAccepted())
        emit closed();
}
