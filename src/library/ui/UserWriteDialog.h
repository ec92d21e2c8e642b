#pragma once

#include "app/WriteDestination.h"
#include "app/ui/SharedWindow.h"
#include "app/ui/ViewWindow.h"
#include "app/ui/WriteDialogParts.h"
#include "device/StoreSettle.h"

#include <QDialog>
#include <QLineEdit>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTreeWidget>

#include <functional>

// What the write dialogs over the user numbers FirstUser to their core's last
// one do alike (the multi and the arpeggiator preset write dialogs): the list
// with the stored names, the proposed number, the row a typed number
// chooses, "Write" through the core, and every way out closing the dialog so
// that the next opening starts anew from the store as it is then.
//
// Self names its core in its own members: ObjectType() (the object-transfer
// type it writes), LastUser(), StoredName(n),
// Proposal(), RowForTyped(text), Write(number, name) (true once written, when
// the dialog closes) and Chosen() (its chosen-number field).
template <typename Self>
class UserWriteDialog : public ViewWindow<QDialog>, public SharedWindow<Self>, public WriteDialogParts::Destination {
public:
    // The number field is moving the list's selection.
    bool gonX = false;

    // Fills the list and proposes the first user number without a name.
    void FillList()
    {
        WriteDialogParts::FillRows(*BankList, WriteDestination::FirstUser, self().LastUser(),
                                   [this](int n) { return QStringList{QString::number(n), listedName(n)}; });
        self().Chosen() = self().Proposal();
        WriteDialogParts::Propose(*this, self().Chosen() - WriteDestination::FirstUser, self().Chosen());
    }
    void BankList_Change(int index)
    {
        if (index < 0)
            return;
        self().Chosen() = index + WriteDestination::FirstUser;
        WriteDialogParts::ShowChosen(*this, self().Chosen(), gonX);
    }
    void EFT_TextChange(const QString& text)
    {
        if (!WriteDialogParts::ChooseTyped(*this, self().RowForTyped(text), gonX))
            self().Chosen() = -1;
    }
    void Write_Action()
    {
        // Once a way out was taken nothing more is written; nor before the
        // name a dialog waits for has come (NameReady, where it has one).
        if (finished_)
            return;
        if constexpr (requires(Self& s) { s.NameReady(); }) {
            if (!self().NameReady())
                return;
        }
        // A write reads back through a modal progress window, which a quit
        // may end together with this dialog.
        const QPointer<UserWriteDialog> alive(this);
        // A number the list shows empty may hold an object the editor never
        // read: the keyboard is asked first, and what it holds is listed.
        const int number = self().Chosen();
        if (number < WriteDestination::FirstUser || number > self().LastUser()) {
            WriteDialogParts::TellNoNumberChosen(*this, WriteDestination::FirstUser, self().LastUser());
            return;
        }
        // Held while the store goes out.
        const StoreGate::Clearance cleared = WriteDialogParts::MayStoreInto(
            *this, finished_, Self::ObjectType(), number, [this](int n) { ShowStored(n); });
        if (cleared && self().Write(number, NameText->text()) && alive)
            accept();
    }
    // The row of number shows what the store holds there now.
    void ShowStored(int number)
    {
        if (QTreeWidgetItem* row = BankList->topLevelItem(number - WriteDestination::FirstUser))
            row->setText(1, listedName(number));
    }
    void done(int result) override
    {
        finished_ = true;
        QDialog::done(result);
    }

protected:
    UserWriteDialog(const QString& name, const QString& title, const WriteDialogParts::Layout& layout)
    {
        WriteDialogParts::SetUpFrame(*this, name, title, QSize(617, 214));
        BuildDestination(*this, layout,
                         {[this](int row) { BankList_Change(row); },
                          [this](const QString& text) { EFT_TextChange(text); }, [this] { Write_Action(); }});
        WriteDialogParts::LimitTyping(*NameText, WriteDestination::NameLimit);
    }

    // The dialog for a new opening, prepared by setUp, filled and run
    // modally; returns when it has closed. A dialog that has closed but is
    // not deleted yet is not used again.
    static void Run(const std::function<void(Self&)>& setUp)
    {
        if (Self* closed = Self::existing(); closed && closed->finished_)
            delete closed;
        Self& dialog = Self::instance();
        setUp(dialog);
        dialog.FillList();
        dialog.runModal();
    }

private:
    Self& self() { return static_cast<Self&>(*this); }
    QString listedName(int number) { return StoreSettle::ListedName(Self::ObjectType(), number, self().StoredName(number)); }

    bool finished_ = false;
};
