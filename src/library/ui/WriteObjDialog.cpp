#include "library/ui/WriteObjDialog.h"

#include "app/WriteDestination.h"

#include <QLineEdit>
#include <QTimer>
#include <QTreeWidget>

namespace WriteObj {

namespace {

// The helper that owns the opener's hooks at start-up.
const int OpenerOwner = 0;

} // namespace

Dialog::Dialog()
{
    WriteDialogParts::SetUpFrame(*this, QStringLiteral("WriteObj"), QString(), QSize(603, 202));
    WriteDialogParts::Layout layout;
    layout.highest = 5120;
    BuildDestination(*this, layout,
                     {[this](int row) { BankList_Change(row); }, [this](const QString& text) { EFT_TextChange(text); },
                      [this] { WriteBut(); }});

    TimerStart = new QTimer(this);
    TimerStart->setObjectName(QStringLiteral("TimerStart"));
    TimerStart->setInterval(WriteDelayMs);
    TimerStart->setSingleShot(true);
    connect(TimerStart, &QTimer::timeout, this, [this] {
        // A number the list shows empty may hold an object the editor never
        // read: the keyboard is asked first, at the write itself, so that
        // the number asked about is the number written. No leaves the
        // dialog, its row naming what the keyboard holds, for another number.
        // A number typed over the chosen one in the meantime is the one the
        // field shows, and is checked again.
        const std::optional<Kind> kind = KindOf(O_TypeX);
        if (!kind || !numberChosen(*kind))
            return;
        // Held while the object goes out.
        const StoreGate::Clearance cleared
            = WriteDialogParts::MayStoreInto(*this, finished_, kind->type, PNX, [this](int n) { ShowStored(n); });
        if (!cleared)
            return;
        WriteComn();
        accept();
    });

    bindOpenFlag(WriteObj::Open);
}

Dialog::~Dialog() = default;

void Dialog::Install()
{
    if (!Opener.Slot.installed())
        Opener.Slot.install(&OpenerOwner, {[](const Request& r) { ShowMe(r.number, r.type, r.origin, r.data, r.name); }});
}

void Dialog::ShowMe(int number, int type, int origin, const QByteArray& data, const QString& name)
{
    // A dialog that has closed but is not deleted yet is not used again: each
    // opening starts from what it is given.
    if (Dialog* closed = existing(); closed && closed->finished_)
        delete closed;
    Dialog& dialog = instance();
    dialog.O_TypeX = type;
    dialog.TypeX = origin;
    dialog.PNX = number;
    dialog.NameText->setText(name);
    dialog.DataX = data;
    dialog.Set_O_Type();
    dialog.runModal();
}

void Dialog::Set_O_Type()
{
    BankList->clear();
    if (const std::optional<Kind> kind = KindOf(O_TypeX)) {
        WriteDialogParts::FillRows(*BankList, FirstNumber, kind->last, [&](int n) {
            return QStringList{QString::number(n), ListedName(*kind, n)};
        });
        setWindowTitle(Title(*kind));
    }
    PNX = OpeningNumber(PNX);
    // The number proposed stands in the field as in the list, so that an
    // empty field always means that no number is chosen.
    WriteDialogParts::Propose(*this, PNX - FirstNumber, PNX);
}

void Dialog::ShowStored(int number)
{
    const std::optional<Kind> kind = KindOf(O_TypeX);
    if (QTreeWidgetItem* row = BankList->topLevelItem(number - FirstNumber); kind && row)
        row->setText(1, ListedName(*kind, number));
}

void Dialog::BankList_Change(int index)
{
    if (index < 0)
        return;
    PNX = index + FirstNumber;
    WriteDialogParts::ShowChosen(*this, PNX, gonX);
}

void Dialog::EFT_TextChange(const QString& text)
{
    const std::optional<Kind> kind = KindOf(O_TypeX);
    if (kind && !WriteDialogParts::ChooseTyped(*this, RowForTyped(*kind, text), gonX))
        PNX = -1;
}

void Dialog::WriteBut()
{
    const std::optional<Kind> kind = KindOf(O_TypeX);
    if (!kind || finished_ || !numberChosen(*kind))
        return;
    TimerStart->start();
}

bool Dialog::numberChosen(const Kind& kind)
{
    if (Writable(kind, PNX))
        return true;
    WriteDialogParts::TellNoNumberChosen(*this, FirstNumber, kind.last);
    return false;
}

void Dialog::WriteComn()
{
    if (const std::optional<Kind> kind = KindOf(O_TypeX))
        Write(*kind, PNX, DataX, NameText->text());
}

void Dialog::done(int result)
{
    finished_ = true;
    TimerStart->stop();
    QDialog::done(result);
}

} // namespace WriteObj
