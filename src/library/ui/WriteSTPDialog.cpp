#include "library/ui/WriteSTPDialog.h"

#include "app/WriteDestination.h"
#include "library/WriteDialogs.h"
#include "library/WriteSTP.h"
#include "main/Win_Manage_Module.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTreeWidget>

namespace WriteSTP {

namespace {

// The helper that owns the opener's hooks at start-up.
const int OpenerOwner = 0;

// The name a caller hands over, up to its first zero byte.
QString shownName(const QByteArray& name)
{
    const qsizetype zero = name.indexOf('\0');
    return QString::fromLatin1(zero < 0 ? name : name.first(zero));
}

} // namespace

Dialog::Dialog()
{
    WriteDialogParts::SetUpFrame(*this, QStringLiteral("WriteSTP"), QStringLiteral("Write Multi"), QSize(617, 214));
    WriteDialogParts::Layout layout;
    layout.highest = 2048;
    BuildDestination(*this, layout,
                     {[this](int row) { BankList_Change(row); },
                      [this](const QString& text) { EFT_TextChange(text); }, [this] { Write_Action(); }});
    WriteDialogParts::LimitTyping(*NameText, NameLimit);
    bindOpenFlag(Win_Manage_Module::Write_Set_ON);
}

Dialog::~Dialog() = default;

void Dialog::Install()
{
    if (!Opener.Slot.installed())
        Opener.Slot.install(&OpenerOwner,
                            {[](const Request& r) { ShowMe(r.number, r.mode, shownName(r.name), r.flag); }});
}

void Dialog::ShowMe(int, int kind, const QString& name, int)
{
    // A dialog that has closed but is not deleted yet is not used again: each
    // opening starts from the store as it is now.
    if (Dialog* closed = existing(); closed && closed->finished_)
        delete closed;
    Dialog& dialog = instance();
    dialog.TypeX = kind;
    dialog.NameText->setText(name);
    dialog.FillList();
    dialog.runModal();
}

void Dialog::FillList()
{
    WriteDialogParts::FillRows(*BankList, FirstUser, LastUser(),
                               [](int n) { return QStringList{QString::number(n), StoredName(n)}; });
    C_SetNo = Proposal();
    WriteDialogParts::Propose(*this, C_SetNo - FirstUser, C_SetNo);
}

void Dialog::BankList_Change(int index)
{
    if (index < 0)
        return;
    C_SetNo = index + FirstUser;
    WriteDialogParts::ShowChosen(*this, C_SetNo, gonX);
}

void Dialog::EFT_TextChange(const QString& text) { WriteDialogParts::SelectTypedRow(*BankList, RowForTyped(text), gonX); }

void Dialog::Write_Action()
{
    // Once a way out was taken nothing more is written.
    if (finished_)
        return;
    // A store reads the multi back through a modal progress window, which a
    // quit may end together with this dialog.
    const QPointer<Dialog> self(this);
    if (WriteSTP::Write_Action(TypeX, C_SetNo, NameText->text()) && self)
        accept();
}

void Dialog::done(int result)
{
    finished_ = true;
    QDialog::done(result);
}

} // namespace WriteSTP
