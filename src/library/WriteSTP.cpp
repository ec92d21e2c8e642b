#include "library/WriteSTP.h"

#include "app/Declaration_Module_Objects.h"
#include "controls/Global_Module.h"
#include "device/DumpReq_Module.h"
#include "device/Master_Module.h"
#include "device/ProtocolNumbers.h"
#include "device/Write_Module.h"
#include "files/NQ4LoadCont.h"
#include "library/SetProgCont.h"
#include "library/SetupArrangeClass.h"
#include "main/KMAINView.h"
#include "model/NQ4Class.h"

namespace WriteSTP {

namespace {

void storeEditedMulti(const QByteArray& name, int number)
{
    // A refusal reaches the user; the select and the read-back then leave
    // the object store with what the keyboard still holds there.
    Write_Module::Write_Setup_Obj(name, number);
    // The keyboard plays the multi it has just stored, which is the edit
    // multi: the object store's older copy of that number must not replace
    // the multi being edited.
    Master_Module::COM_SelectSetup(number);
    DumpReq_Module::ASK_ROM_SETUP(number);
}

} // namespace

int LastUser() { return Global_Module::Bank_USER_Mlt_end; }

QString StoredName(int number)
{
    const NQ4Class* store = Declaration_Module::NQ4OBJ.get();
    const ObjMultiClass* multi = store ? store->Multi.find(number) : nullptr;
    return multi ? multi->DisplayName() : QString();
}

int Proposal()
{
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

bool Write_Action(int kind, int number, const QString& text)
{
    if (!Writable(number))
        return false;
    const QByteArray name = WrittenName(text);
    switch (kind) {
    case StoreKind:
        storeEditedMulti(name, number);
        break;
    case ArrangementKind:
    case LoaderKind:
        if (SetupArrangeClass* arrangement = ArrangementOf(kind)) {
            arrangement->WriteON = true;
            arrangement->RenameSet(name);
            arrangement->SetNo = number;
        }
        break;
    default:
        break;
    }
    KMAINView::ShowInBankList(KMAINView::BankList::Multis);
    // After the list is filled again, so that the refill keeps the row.
    if (kind == StoreKind)
        KMAINView::Slot.run(&KMAINView::Hooks::SelectMultiRow, number);
    return true;
}

} // namespace WriteSTP
