#include "library/WriteSTP.h"

#include "app/Declaration_Module_Objects.h"
#include "controls/Global_Module.h"
#include "device/Master_Module.h"
#include "device/ProtocolNumbers.h"
#include "device/StoreSettle.h"
#include "device/Write_Module.h"
#include "files/NQ4LoadCont.h"
#include "library/SetProgCont.h"
#include "library/SetupArrangeClass.h"
#include "main/KMAINView.h"
#include "main/NQ4_Program_Setup_Module.h"
#include "model/NQ4Class.h"

namespace WriteSTP {

namespace {

// The keyboard plays the edit multi it stored under number: every view of
// the number follows, the multi display names it by its new number and
// name, and the browser's grid selects the number.
void showWritten(int number)
{
    StoredChange::EditMultiWritten(number, Write_Module::LastStore.name);
    // After the list is filled again, so that the refill keeps the row.
    KMAINView::Slot.run(&KMAINView::Hooks::SelectMultiRow, number);
}

} // namespace

int LastUser() { return Global_Module::Bank_USER_Mlt_end; }

QString StoredName(int number)
{
    const NQ4Class* store = Declaration_Module::NQ4OBJ.get();
    const ObjMultiClass* multi = store ? store->Multi.find(number) : nullptr;
    return multi ? multi->DisplayName() : QString();
}

int Proposal(int destination, int kind)
{
    if ((kind == ArrangementKind || kind == LoaderKind) && Writable(destination))
        return destination;
    // Nothing yields here: the names are read in one pass over the store.
    const NQ4Class* store = Declaration_Module::NQ4OBJ.get();
    int proposal = FirstUser;
    for (int n = FirstUser; n <= LastUser(); ++n) {
        const ObjMultiClass* multi = store ? store->Multi.find(n) : nullptr;
        if (!multi || multi->Name().isEmpty()) {
            proposal = n;
            break;
        }
    }
    return qMin(proposal, LastUser());
}

bool Writable(int number) { return number >= FirstUser && number <= LastUser(); }

int RowForTyped(const QString& text) { return WriteDestination::TypedRow(text, FirstUser, LastUser()); }

SetupArrangeClass* ArrangementOf(int kind)
{
    switch (kind) {
    case ArrangementKind: return SetProgCont::SA.get();
    case LoaderKind: return NQ4LoadCont::SAX.get();
    default: return nullptr;
    }
}

Outcome Write_Action(int kind, int number, const QString& text)
{
    if (!Writable(number))
        return Outcome::Nothing;
    const QByteArray name = WrittenName(text);
    if (kind == StoreKind) {
        Write_Module::Write_Setup_Obj(name, number);
        return Outcome::StoreSent;
    }
    if (SetupArrangeClass* arrangement = ArrangementOf(kind)) {
        arrangement->WriteON = true;
        arrangement->RenameSet(name);
        arrangement->SetNo = number;
    }
    KMAINView::ShowInBankList(KMAINView::BankList::Multis);
    return Outcome::Done;
}

void Stored(int number)
{
    // The keyboard plays the multi it has just stored, which is the edit
    // multi: the object store's older copy of that number must not replace
    // the multi being edited.
    Master_Module::COM_SelectSetup(number);
    StoreSettle::ReadBackStored(TransferType::Multi, number);
    showWritten(number);
}

void Held(int number)
{
    Master_Module::COM_SelectSetup(number);
    showWritten(number);
}

QString NameNotSentText()
{
    return QStringLiteral("The keyboard has not sent the multi's name. Type a name, or press Write again to store "
                          "the multi without one.");
}

} // namespace WriteSTP
