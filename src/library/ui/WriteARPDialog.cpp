#include "library/ui/WriteARPDialog.h"

#include "library/WriteARP.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTreeWidget>

namespace WriteARP {

namespace {

// The helper that owns the opener's hooks at start-up.
const int OpenerOwner = 0;

WriteDialogParts::Layout arpLayout()
{
    WriteDialogParts::Layout layout;
    layout.destCap = {13, 9, 75, 20};
    layout.eft = {257, 8, 80, 22};
    layout.bankList = {13, 38, 324, 162};
    layout.destID = {373, 0, 157, 20};
    layout.nameCap = {373, 20, 166, 20};
    layout.nameText = {373, 44, 222, 22};
    layout.cancel = {446, 180, 70, 20};
    layout.write = {525, 180, 70, 20};
    layout.highest = 2048;
    return layout;
}

} // namespace

Dialog::Dialog()
{
    WriteDialogParts::SetUpFrame(*this, QStringLiteral("WriteARP"), QStringLiteral("Write Arp Preset"),
                                 QSize(617, 214));
    BuildDestination(*this, arpLayout(),
                     {[this](int row) { BankList_Change(row); },
                      [this](const QString& text) { EFT_TextChange(text); }, [this] { Write_Action(); }});
    WriteDialogParts::LimitTyping(*NameText, NameLimit);
    bindOpenFlag(WriteARP::Open);
}

Dialog::~Dialog() = default;

void Dialog::Install()
{
    if (!Opener.Slot.installed())
        Opener.Slot.install(&OpenerOwner, {[](const Request& r) { ShowMe(r.first, r.kind, r.name); }});
}

void Dialog::ShowMe(int, int, const QString& name)
{
    // A dialog that has closed but is not deleted yet is not used again: each
    // opening starts from the store as it is now.
    if (Dialog* closed = existing(); closed && closed->finished_)
        delete closed;
    Dialog& dialog = instance();
    dialog.NameText->setText(name);
    dialog.FillList();
    dialog.runModal();
}

void Dialog::FillList()
{
    WriteDialogParts::FillRows(*BankList, FirstUser, LastUser(),
                               [](int n) { return QStringList{QString::number(n), StoredName(n)}; });
    C_ArpNo = Proposal();
    WriteDialogParts::Propose(*this, C_ArpNo - FirstUser, C_ArpNo);
}

void Dialog::BankList_Change(int index)
{
    if (index < 0)
        return;
    C_ArpNo = index + FirstUser;
    WriteDialogParts::ShowChosen(*this, C_ArpNo, gonX);
}

void Dialog::EFT_TextChange(const QString& text) { WriteDialogParts::SelectTypedRow(*BankList, RowForTyped(text), gonX); }

void Dialog::Write_Action()
{
    // Once a way out was taken nothing more is written.
    if (finished_)
        return;
    // The read-back runs in a modal progress window, which a quit may end
    // together with this dialog.
    const QPointer<Dialog> self(this);
    if (WriteARP::Write_Action(C_ArpNo, NameText->text()) && self)
        accept();
}

void Dialog::done(int result)
{
    finished_ = true;
    QDialog::done(result);
}

} // namespace WriteARP
