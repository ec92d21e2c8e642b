#include "device/ui/M_REC.h"
#include "device/ui/RangeWords.h"
#include "device/ui/ShownControls.h"

#include "algorithm/AlgWindows.h"
#include "app/Declaration_Module.h"
#include "app/Speech_Module.h"
#include "app/ui/SpokenFocus.h"
#include "arpeggiator/ArpEditView.h"
#include "app/SongSelectView.h"
#include "controls/Global_Module.h"
#include "controls/ui/QvsGridControl.h"
#include "device/IOClass.h"
#include "device/ObjectModule.h"
#include "device/ReceptionControls.h"
#include "files/NQ4_File_Module.h"
#include "midi/MIDI_OSX_Module.h"
#include "library/ArpSelectView.h"
#include "main/KMAINView.h"
#include "midi/NQ4_MIDI_Declarations_Module.h"
#include "model/NQ4Class.h"
#include "model/StoredObject.h"
#include "patterns/PatIntEditView.h"
#include "patterns/PatShiftEditView.h"
#include "patterns/PatVelEditView.h"
#include "platform/Dialogs.h"
#include "program/ProgramChoosers.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFont>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int ClosePeriod = 200;

QFont sized(int points)
{
    QFont font;
    font.setPointSize(points);
    return font;
}

QLabel* label(const char* name, const QString& text, int points, QWidget* parent)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(QLatin1String(name));
    l->setFont(sized(points));
    return l;
}

QLineEdit* field(const char* name, const QString& text, QWidget* parent)
{
    auto* f = new QLineEdit(text, parent);
    f->setObjectName(QLatin1String(name));
    f->setFont(sized(11));
    return f;
}

// The field rule of both range fields: a number below 1 becomes "1", an empty
// field stays empty; the last number also stops at the widest one asked.
void applyFieldRule(QLineEdit* edit, bool capHigh)
{
    const QString text = edit->text();
    if (text.isEmpty())
        return;
    const int value = TransferKinds::FieldValue(text);
    if (value < 1)
        edit->setText(QStringLiteral("1"));
    else if (capHigh && value > TransferKinds::HighestNumber)
        edit->setText(QString::number(TransferKinds::HighestNumber));
}

} // namespace

M_REC::M_REC()
{
    setObjectName(QStringLiteral("M_REC"));
    setWindowTitle(QStringLiteral("Receive"));
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(true);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint);
    setFixedSize(397, 94);

    StatT = label("StatT", QStringLiteral("-"), 12, this);
    PBar = new QProgressBar(this);
    PBar->setObjectName(QStringLiteral("PBar"));
    PBar->setRange(0, 100);
    PBar->setValue(0);
    PBar->setTextVisible(false);
    Stat = label("Stat", QStringLiteral("-"), 11, this);
    Stat1 = label("Stat1", QStringLiteral("From"), 11, this);
    Stat1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    E_From = field("E_From", QStringLiteral("1"), this);
    Stat11 = label("Stat11", QStringLiteral("To"), 11, this);
    Stat11->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    E_To = field("E_To", QStringLiteral("2560"), this);
    // Each label names its field, also to the ear.
    Stat1->setBuddy(E_From);
    Stat11->setBuddy(E_To);
    CancelCom = new QPushButton(QStringLiteral("Cancel"), this);
    CancelCom->setObjectName(QStringLiteral("CancelCom"));
    CancelCom->setAutoDefault(false);
    StartCom = new QPushButton(QStringLiteral("Start"), this);
    StartCom->setObjectName(QStringLiteral("StartCom"));
    StartCom->setDefault(true);

    TimerClose = new QTimer(this);
    TimerClose->setObjectName(QStringLiteral("TimerClose"));
    TimerClose->setInterval(ClosePeriod);
    TimerClose->setSingleShot(true);

    BarShown = ShownControls::ProgressShownBy(PBar);
    StatShown = ShownControls::StatusShownBy(Stat);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 4, 8, 4);
    layout->setSpacing(2);
    layout->addWidget(StatT);
    layout->addWidget(PBar);
    layout->addWidget(Stat);
    auto* row = new QHBoxLayout;
    row->addWidget(Stat1);
    row->addWidget(E_From);
    row->addWidget(Stat11);
    row->addWidget(E_To);
    row->addWidget(CancelCom);
    row->addWidget(StartCom);
    layout->addLayout(row);

    connect(E_From, &QLineEdit::textChanged, this, [this] { E_From_TextChange(); });
    connect(E_To, &QLineEdit::textChanged, this, [this] { E_To_TextChange(); });
    connect(StartCom, &QPushButton::clicked, this, [this] { StartCom_Action(); });
    connect(CancelCom, &QPushButton::clicked, this, [this] { CancelCom_Action(); });
    connect(TimerClose, &QTimer::timeout, this, [this] { TimerClose_Action(); });
    spokenFocus_ = std::make_unique<SpokenFocus>(*this);
}

M_REC::~M_REC() = default;

void M_REC::ShowMe(int kind, int, int)
{
    M_REC& dialog = instance();
    dialog.prepare(kind);
    Speech_Module::Talk(RangeWords::Opening(*dialog.StatT, *dialog.E_From, *dialog.E_To));
    Dialogs::backend().runModal(&dialog);
}

void M_REC::prepare(int kind)
{
    RecType = kind;
    // Each opening starts from a fresh engine: whatever transfer was running
    // loses its state.
    NQ4_MIDI_Declarations_Module::Reset_IOI();
    engine_ = ObjectModule::I_O_I;
    TransferKind row;
    known_ = TransferKinds::Receive(kind, row);
    if (known_) {
        kind_ = row;
        RTT = row.label;
        IO_Type = row.objectType;
        IO_ID = row.first;
        IO_Rec_Type = row.last;
        IO_Ofs = row.offset;
        IO_RegLen = row.requestLength;
    }
    E_From->setText(QString::number(IO_ID));
    E_To->setText(QString::number(IO_Rec_Type));
    StatT->setText(QStringLiteral("Receive ") + RTT);
    E_From->setCursorPosition(int(E_From->text().size()));
}

void M_REC::E_From_TextChange() { applyFieldRule(E_From, false); }

void M_REC::E_To_TextChange() { applyFieldRule(E_To, true); }

void M_REC::StartCom_Action()
{
    int first = TransferKinds::FieldValue(E_From->text());
    int last = TransferKinds::FieldValue(E_To->text());
    if ((first != IO_ID || last != IO_Rec_Type) && last < first) {
        Dialogs::message(QStringLiteral("Wrong Range!"));
        return;
    }
    // Numbers past the kind's bank are not on the keyboard and have no place
    // in the store, and object numbers start at 1: the range is held within
    // the bank, and the fields show what is asked.
    if (known_ && kind_.bankEnd > 0 && last > kind_.bankEnd)
        last = kind_.bankEnd;
    if (first < 1)
        first = 1;
    E_From->setText(QString::number(first));
    E_To->setText(QString::number(last));
    if (last < first || last > TransferKinds::HighestNumber || first < 0) {
        Dialogs::message(QStringLiteral("Wrong Range!"));
        return;
    }
    // No port to ask through: the range would wait for ever. The dialog
    // stays for a Start once ports are chosen.
    if (PortWatch::RefuseRead())
        return;
    std::shared_ptr<IOClass> engine = engine_.lock();
    if (!engine) {
        NQ4_MIDI_Declarations_Module::Reset_IOI();
        engine_ = engine = ObjectModule::I_O_I;
    }
    // The focus leaves Start for Cancel, which is what a key can still do
    // while the reception runs (left to itself it would land on From).
    if (StartCom->hasFocus())
        CancelCom->setFocus(Qt::OtherFocusReason);
    StartCom->setEnabled(false);
    IO_ID = first;
    IO_Rec_Type = last;
    Speech_Module::SpeakNow(QStringLiteral("Receiving ") + RangeWords::Range(RTT, first, last));
    engine->PREPARE_CONTROLS(BarShown, StatShown, TimerClose);
    engine->REQUEST_ROM_BANK(IO_Type, first, last, IO_Ofs, IO_RegLen);
}

void M_REC::TimerClose_Action()
{
    if (closing_)
        return;
    CloseActions();
}

void M_REC::CloseActions()
{
    // The objects the keyboard refused or sent damaged kept their copies;
    // the status line showed each only until the next number.
    QString notRead;
    int received = 0;
    if (std::shared_ptr<IOClass> engine = engine_.lock()) {
        engine->STOP_RECEIVE();
        notRead = engine->NotReadText();
        received = objectsReceived(*engine);
    }
    TimerClose->stop();
    if (known_ && kind_.saveType != 0)
        NQ4_File_Module::FILE_OBJ_SAVE(kind_.saveType);
    showReceived();
    close();
    Speech_Module::SpeakNow(QStringLiteral("Received %1: %2")
                                .arg(RangeWords::Range(RTT, IO_ID, IO_Rec_Type), RangeWords::Objects(received)));
    if (!notRead.isEmpty())
        Dialogs::message(notRead);
}

int M_REC::objectsReceived(const IOClass& engine) const
{
    int received = 0;
    for (int number = IO_ID; number <= IO_Rec_Type; ++number) {
        const StoredObject* entry = IOClass::StoredEntry(IO_Type, number);
        const bool kept = engine.Failed_IDs.contains(number)
                          || std::any_of(engine.Kept_Refusals.begin(), engine.Kept_Refusals.end(),
                                         [number](const QPair<int, int>& refusal) { return refusal.first == number; });
        if (entry && !entry->IsEmpty() && !kept)
            ++received;
    }
    return received;
}

void M_REC::showReceived()
{
    if (!known_)
        return;
    using View = TransferKind::View;
    switch (kind_.view) {
    case View::ProgramGrid: KMAINView::ShowInBankList(KMAINView::BankList::Programs); break;
    case View::MultiGrid: KMAINView::ShowInBankList(KMAINView::BankList::Multis); break;
    case View::SongSelect:
        SongSelectView::Slot.run(&SongSelectView::Hooks::Received);
        break;
    case View::FXSelect:
        FXSelect::View.run(&FXSelect::Hooks::ShowCurrentView);
        break;
    case View::AlgGrids: AlgWindows::RepaintGrids(); break;
    case View::KeyMapList:
        KeyMSel::View.run(&KeyMSel::Hooks::UpdateList);
        break;
    // Each chooser lists its kind again in the view it shows.
    case View::ArpSelect: ArpSelectView::Slot.run(&ObjectChooserView::Hooks::Received); break;
    case View::PatShift:
        PatShiftEditView::Slot.run(&ObjectChooserView::Hooks::Received);
        ArpEditView::Slot.run(&ArpEditView::Hooks::ShowPatternNames);
        break;
    case View::PatVel:
        PatVelEditView::Slot.run(&ObjectChooserView::Hooks::Received);
        ArpEditView::Slot.run(&ArpEditView::Hooks::ShowPatternNames);
        break;
    case View::PatInt: PatIntEditView::Slot.run(&ObjectChooserView::Hooks::Received); break;
    case View::None: break;
    }
}

void M_REC::CancelCom_Action() { close(); }

void M_REC::endReception()
{
    if (closing_)
        return;
    closing_ = true;
    TimerClose->stop();
    const std::shared_ptr<IOClass> engine = engine_.lock();
    if (!engine || !engine->Receive_ON)
        return;
    // Given up by the user (Cancel, Escape or the close box), also when the
    // keyboard went silent: what came is kept and every view of the kind
    // lists it, and what was not read is named once the window has gone. No
    // data file is written for a reception that did not end.
    const QString notRead = engine->CancelledText();
    engine->STOP_RECEIVE();
    TimerClose->stop();
    showReceived();
    if (!notRead.isEmpty())
        QMetaObject::invokeMethod(QCoreApplication::instance(), [notRead] { Dialogs::message(notRead); },
                                  Qt::QueuedConnection);
}

void M_REC::done(int result)
{
    endReception();
    QDialog::done(result);
}

void M_REC::closeEvent(QCloseEvent* event)
{
    endReception();
    QDialog::closeEvent(event);
}
