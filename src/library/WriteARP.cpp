#include "library/WriteARP.h"

#include "app/Declaration_Module_Objects.h"
#include "app/MacModule.h"
#include "app/StartUpOrder.h"
#include "controls/Global_Module.h"
#include "device/DumpReq_Module.h"
#include "device/Model_Module.h"
#include "device/ProtocolNumbers.h"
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

// The keyboard's answer to the store, once it came: a refusal leaves the
// preset it held before.
bool storeRefused(int number)
{
    const Write_Module::StoreAnswer& answer = Write_Module::LastStore;
    return answer.type == DumpType::ArpPresetStore && answer.number == number && !answer.owed
           && answer.status != DumpStatus::Acknowledged;
}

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
    Write_Module::LastStore = {DumpType::ArpPresetStore, number, DumpSource::EditBuffer, true, 0};
    Model_Module::Dump_Send(number, DumpType::ArpPresetStore, DumpSource::EditBuffer, 0, 0,
                            MacModule::FixName(name) + EndOfExclusive, Model_Module::OpStore);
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
    DumpReq_Module::ASK_ROM_ARP(number);
    // The read-back ran in its own modal window, which a quit may have
    // ended together with the store.
    preset = storedPreset(number);
    if (!preset)
        return true;
    // A quit asked for meanwhile gets no message, and the data file it
    // writes loses nothing: the old copy stands until the next reception.
    if (StartUpOrder::QuitRequested() || QCoreApplication::closingDown()) {
        if (preset->IsEmpty())
            preset->DATA = kept;
        return true;
    }
    const bool refused = storeRefused(number);
    if (refused && preset->IsEmpty())
        preset->DATA = kept;
    const QString label = QStringLiteral("Arp Preset ") + QString::number(number);
    if (refused)
        Dialogs::message(QStringLiteral("The keyboard did not store ") + label + QLatin1Char('.'));
    else if (preset->IsEmpty())
        Dialogs::message(QStringLiteral("The keyboard did not send ") + label
                         + QStringLiteral(" back; its name shows once the presets are received again."));
    return true;
}

} // namespace WriteARP
