#include "library/WriteARP.h"

#include "app/Declaration_Module_Objects.h"
#include "app/MacModule.h"
#include "app/StartUpOrder.h"
#include "controls/Global_Module.h"
#include "device/IOClass.h"
#include "device/M_BAR_PN.h"
#include "device/Model_Module.h"
#include "device/ProtocolNumbers.h"
#include "device/StoreSettle.h"
#include "device/Write_Module.h"
#include "model/NQ4Class.h"
#include "platform/Dialogs.h"

#include <QCoreApplication>

namespace WriteARP {

namespace {

constexpr char EndOfExclusive = char(0xF7);

ObjArpClass* storedPreset(int number)
{
    NQ4Class* store = Declaration_Module::NQ4OBJ.get();
    return store ? store->Arp_Obj.find(number) : nullptr;
}

QString label(int number) { return IOClass::ObjectLabel(TransferType::ArpPreset, number); }

} // namespace

int LastUser() { return Global_Module::Bank_USER_Mlt_end; }

QString StoredName(int number)
{
    const ObjArpClass* preset = storedPreset(number);
    return preset ? preset->DisplayName() : QString();
}

int Proposal()
{
    // One pass over the store, with nothing yielding in between.
    for (int n = FirstUser; n <= LastUser(); ++n) {
        const ObjArpClass* preset = storedPreset(n);
        if (!preset || preset->Name().isEmpty())
            return n;
    }
    return FirstUser;
}

bool Writable(int number) { return number >= FirstUser && number <= LastUser(); }

int RowForTyped(const QString& text) { return WriteDestination::TypedRow(text, FirstUser, LastUser()); }

void Write_ArpPreset_Obj(const QByteArray& name, int number)
{
    if (number < 1) {
        Dialogs::message(QLatin1String(Write_Module::NoObjectZeroMessage));
        return;
    }
    // The store is answered like every other; the answer tells a refusal
    // from a stored preset once the read-back is over.
    const ObjArpClass* preset = storedPreset(number);
    const QByteArray field = MacModule::FixName(name);
    Write_Module::LastStore = {DumpType::ArpPresetStore, number, DumpSource::EditBuffer, true, 0, field,
                               preset ? preset->DATA : QByteArray()};
    Model_Module::Dump_Send(number, DumpType::ArpPresetStore, DumpSource::EditBuffer, 0, 0, field + EndOfExclusive,
                            Model_Module::OpStore);
}

bool Write_Action(int number, const QString& text)
{
    if (!Writable(number))
        return false;
    ObjArpClass* preset = storedPreset(number);
    const QByteArray kept = preset ? preset->DATA : QByteArray();
    Write_ArpPreset_Obj(WriteDestination::WrittenName(text), number);
    // The old copy no longer stands for what the keyboard holds: a list
    // that showed it now would show a name the keyboard may not have.
    if (preset)
        preset->DATA.clear();
    // The read-back's end is told here, whatever it brought.
    M_BAR_PN::FetchToJudge(TransferType::ArpPreset, number);
    // The read-back ran in its own modal window, which a quit may have
    // ended together with the store.
    preset = storedPreset(number);
    if (!preset)
        return true;
    // Unless the keyboard took the store, the old copy stands until the next
    // reception: it may be what the keyboard holds, and it is all the editor
    // has to keep in its data file.
    const auto keepOldCopy = [&] {
        if (preset->IsEmpty())
            preset->DATA = kept;
    };
    // A quit asked for meanwhile gets no message, and the data file it
    // writes loses nothing.
    if (StartUpOrder::QuitRequested() || QCoreApplication::closingDown()) {
        keepOldCopy();
        return true;
    }
    const std::optional<QByteArray> held = StoreSettle::LastFetchHeld(TransferType::ArpPreset, number);
    const StoreSettle::Holds holds = StoreSettle::ReadBack(DumpType::ArpPresetStore, number, held);
    if (holds != StoreSettle::Holds::Written)
        keepOldCopy();
    switch (holds) {
    case StoreSettle::Holds::Written:
        if (const std::optional<StoreSettle::NotRead> failure
            = StoreSettle::LastReadBackFailure(TransferType::ArpPreset, number))
            StoreSettle::TellNotReadBack(TransferType::ArpPreset, number, *failure);
        else if (preset->IsEmpty())
            // The user gave up on the read-back: the lists show no name there
            // until the presets are received again.
            Dialogs::message(QStringLiteral("The keyboard did not send ") + label(number)
                             + QStringLiteral(" back; its name shows once the presets are received again."));
        break;
    case StoreSettle::Holds::Other:
        Dialogs::message(RefusedText(number, StoreSettle::LastStoreRefusal()));
        break;
    case StoreSettle::Holds::Unknown:
        // Neither the store's answer nor a preset that tells came.
        Dialogs::message(UnsettledText(number));
        break;
    }
    return true;
}

QString RefusedText(int number, const QString& reason)
{
    const QString why = reason.isEmpty() ? QString() : QStringLiteral(" (") + reason + QLatin1Char(')');
    return QStringLiteral("The keyboard did not store %1%2: the arpeggiator settings are still those of the edited "
                          "program.")
        .arg(label(number), why);
}

QString UnsettledText(int number)
{
    return QStringLiteral("The keyboard did not answer the store of %1, nor show what it holds there: it may have "
                          "been stored. The arpeggiator settings are still those of the edited program.")
        .arg(label(number));
}

} // namespace WriteARP
