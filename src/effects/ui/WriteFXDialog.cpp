#include "effects/ui/WriteFXDialog.h"

#include "app/WriteDestination.h"
#include "device/NRPN_Module.h"
#include "device/ObjectModule.h"
#include "device/ProtocolNumbers.h"
#include "device/StoreSettle.h"
#include "device/ui/ShownControls.h"
#include "effects/FX_Module_Chains.h"
#include "effects/WriteFX.h"
#include "files/NQ4LoadCont.h"
#include "platform/Dialogs.h"

#include <QEvent>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>

namespace WriteFX {

namespace {

// A row's name cell: a number the editor's copy was never read under is
// "(not read)".
QString listedName(int number) { return StoreSettle::ListedName(TransferType::FXChain, number, StoredName(number)); }

} // namespace

Dialog::Dialog()
{
    WriteDialogParts::SetUpFrame(*this, QStringLiteral("WriteFX"), QStringLiteral("Save FX Chain to the NQ4"),
                                 QSize(603, 202));

    WriteDialogParts::Layout layout;
    layout.highest = LastChain;
    BuildDestination(*this, layout,
                     {[this](int row) { BankList_Change(row); }, [this](const QString& text) { EFT_TextChange(text); },
                      [this] { WriteB_Action(); }});
    WriteDialogParts::LimitTyping(*NameText, NameLimit);

    Stat = ShownControls::StatusLine(this, {361, 3, 222, 13});
    Stat->hide();
    PBar = ShownControls::ProgressLine(this, {361, 16, 222, 13});
    PBar->hide();
    StatText = ShownControls::StatusShownBy(Stat);
    Progress = ShownControls::ProgressShownBy(PBar);

    TimerReq = new QTimer(this);
    TimerReq->setObjectName(QStringLiteral("TimerReq"));
    TimerReq->setInterval(RequestDelayMs);
    TimerReq->setSingleShot(true);
    connect(TimerReq, &QTimer::timeout, this, [this] { TimerReq_Action(PNX); });

    TimerClose = new QTimer(this);
    TimerClose->setObjectName(QStringLiteral("TimerClose"));
    TimerClose->setInterval(CloseDelayMs);
    TimerClose->setSingleShot(true);
    connect(TimerClose, &QTimer::timeout, this, [this] {
        TimerClose_Action(C_Layer);
        accept();
    });

    WriteFX::StatLab = StatText;
    WriteFX::PBar = Progress;
    WriteFX::TimerClose = TimerClose;
    bindView(WriteFX::Slot, {[this] {
                 if (!finished_)
                     TimerReq->start();
             }});
}

Dialog::~Dialog() { finish(); }

void Dialog::ShowMe(int number, int kind, int layer, const QString& name)
{
    // A dialog that has closed but is not deleted yet is not used again: each
    // opening starts from what it is given.
    if (Dialog* closed = existing(); closed && closed->finished_)
        delete closed;
    Dialog& dialog = instance();
    dialog.PNX = number;
    dialog.TypeX = kind;
    dialog.NameText->setText(name);
    dialog.C_Layer = layer;
    dialog.FXChain_Edit();
    dialog.runModal();
}

void Dialog::FXChain_Edit()
{
    WriteDialogParts::FillRows(*BankList, FirstChain, LastChain,
                               [](int n) { return QStringList{QString::number(n), listedName(n)}; });
    PNX = OpeningNumber(PNX);
    // The number proposed stands in the field as in the list, so that an
    // empty field always means that no number is chosen.
    WriteDialogParts::Propose(*this, PNX - FirstChain, PNX);
}

void Dialog::BankList_Change(int index)
{
    if (index < 0)
        return;
    PNX = index + FirstChain;
    WriteDialogParts::ShowChosen(*this, PNX, gonX);
}

void Dialog::EFT_TextChange(const QString& text)
{
    if (!WriteDialogParts::ChooseTyped(*this, RowForTyped(text), gonX))
        PNX = -1;
}

void Dialog::WriteB_Action()
{
    // Once the store has gone out the dialog waits for the read-back: a
    // second Write would store the chain again and restart that wait.
    if (storing_)
        return;
    if (!Writable(PNX)) {
        WriteDialogParts::TellNoNumberChosen(*this, FirstChain, LastChain);
        return;
    }
    // A number the list shows empty may hold a chain the editor never read:
    // the keyboard is asked first, and what it holds is listed.
    // Held while the store goes out.
    const StoreGate::Clearance cleared
        = WriteDialogParts::MayStoreInto(*this, finished_, TransferType::FXChain, PNX, [this](int n) {
              if (QTreeWidgetItem* row = BankList->topLevelItem(n - FirstChain))
                  row->setText(1, listedName(n));
          });
    if (!cleared)
        return;
    switch (TypeX) {
    case StoreKind:
        Stat->show();
        PBar->show();
        StartAction(NameText->text(), PNX);
        // A store refused before it went (no port reaches the keyboard) arms
        // no read-back, and Write may be given again.
        storing_ = TimerReq->isActive();
        FX_Module::FXCHANGED = false;
        break;
    case LoaderKind:
        NQ4LoadCont::FXcID_DST = PNX;
        accept();
        break;
    default:
        break;
    }
}

void Dialog::done(int result)
{
    finish();
    QDialog::done(result);
}

bool Dialog::event(QEvent* event)
{
    // The next parameter message sends its whole address.
    if (event->type() == QEvent::WindowActivate)
        NRPN_Module::NRPN_1 = 0;
    return ViewWindow<QDialog>::event(event);
}

void Dialog::finish()
{
    if (finished_)
        return;
    finished_ = true;
    TimerReq->stop();
    // A read-back still under way goes on into the object store, but its end
    // no longer reaches this dialog.
    TimerClose->stop();
    if (ObjectModule::I_O_I)
        ObjectModule::I_O_I->TakeBackControls(TimerClose);
    if (WriteFX::TimerClose == TimerClose) {
        WriteFX::StatLab = nullptr;
        WriteFX::PBar = nullptr;
        WriteFX::TimerClose = nullptr;
    }
}

} // namespace WriteFX
