#include "effects/WriteFX.h"

#include "app/Declaration_Module.h"
#include "app/Declaration_Module_Objects.h"
#include "app/MacModule.h"
#include "app/WriteDestination.h"
#include "device/DumpReq_Module.h"
#include "device/FIFOClass.h"
#include "device/IOClass.h"
#include "device/ObjectModule.h"
#include "device/ProtocolNumbers.h"
#include "device/StoreSettle.h"
#include "device/Write_Module.h"
#include "effects/FX_Module_Chains.h"
#include "midi/NQ4_MIDI_Declarations_Module.h"
#include "model/NQ4Class.h"
#include "platform/Dialogs.h"

namespace WriteFX {

void SetStat(const QString& text)
{
    Stat = text;
    if (StatLab)
        StatLab->SetCaption(text);
}

int OpeningNumber(int number) { return number == 0 ? FirstChain : number; }

bool Writable(int number) { return number >= FirstChain && number <= LastChain; }

int RowForTyped(const QString& text) { return WriteDestination::TypedRow(text, FirstChain, LastChain); }

QString StoredName(int number)
{
    const NQ4Class* store = Declaration_Module::NQ4OBJ.get();
    const ObjFXChainClass* chain = store ? store->FXXChain.find(number) : nullptr;
    return chain ? chain->DisplayName() : QString();
}

void StartAction(const QString& name, int number)
{
    if (!Writable(number))
        return;
    QByteArray field = name.toLatin1();
    MacModule::NameStrN(field, NameField);
    Declaration_Module::Cur_FXChain = number;
    Write_Module::Write_FXChain_Obj(field, number, ObjectModule::Cur_Chain);
}

void Start(int number)
{
    NQ4_MIDI_Declarations_Module::Reset_FIFO();
    Declaration_Module::Cur_FXChain = number;
}

void TimerReq_Action(int number)
{
    Start(number);
    DumpReq_Module::ASK_ROM_FXCHAIN_WRITE(number);
}

void TimerClose_Action(int layer)
{
    if (FIFOClass* engine = NQ4_MIDI_Declarations_Module::FIFO.get()) {
        engine->RecType = 0;
        engine->TIMR_ON = false;
        engine->FON = false;
    }
    using namespace Declaration_Module;
    // A read-back the user gave up on brought nothing to choose.
    const bool declined = ObjectModule::I_O_I && ObjectModule::I_O_I->Declined;
    // What the read-back found the keyboard to hold: the chain, nothing
    // where it holds none, or no answer worth judging (declined, or refused
    // otherwise).
    const std::optional<QByteArray> held = ObjectModule::I_O_I
        ? StoreSettle::FetchHeld(*ObjectModule::I_O_I, TransferType::FXChain, Cur_FXChain)
        : std::nullopt;
    // The slot takes the chain only where the keyboard holds it: a store it
    // did not take would put the chain that was there before into the slot,
    // and the edited chain would be lost.
    switch (StoreSettle::ReadBack(DumpType::FXChain, Cur_FXChain, held)) {
    case StoreSettle::Holds::Written: {
        if (declined)
            return;
        const std::optional<StoreSettle::NotRead> failure = ObjectModule::I_O_I
            ? StoreSettle::ReadBackFailure(*ObjectModule::I_O_I, TransferType::FXChain, Cur_FXChain)
            : std::nullopt;
        // The keyboard took the store: the slot plays the stored chain even
        // where the check could not bring it back, and the user is told why
        // the editor does not list it; but a keyboard that then says it holds
        // no such chain leaves the slot nothing to play there, and one that
        // sends back a chain not laid out whole leaves it nothing the editor
        // may use: the edited chain stays.
        if (failure && (failure->heldNone || failure->notWhole)) {
            FX_Module::FXCHANGED = true;
            StoreSettle::TellNotReadBack(TransferType::FXChain, Cur_FXChain, *failure,
                                         QStringLiteral(" The edited chain is still in its slot."));
            return;
        }
        FX_Module::SelectChain(Cur_LayerPlus, Cur_FXChannel, layer, Cur_FXChain);
        if (failure)
            StoreSettle::TellNotReadBack(TransferType::FXChain, Cur_FXChain, *failure);
        return;
    }
    case StoreSettle::Holds::Other:
        FX_Module::FXCHANGED = true;
        Dialogs::message(RefusedText(Cur_FXChain, StoreSettle::LastStoreRefusal()));
        return;
    case StoreSettle::Holds::Unknown:
        FX_Module::FXCHANGED = true;
        Dialogs::message(QStringLiteral("The keyboard did not answer the store of FX Chain %1, nor show what it "
                                        "holds there: it may have been stored. The edited chain is still in its "
                                        "slot.")
                             .arg(Cur_FXChain));
        return;
    }
}

QString RefusedText(int number, const QString& reason)
{
    const QString why = reason.isEmpty() ? QString() : QStringLiteral(" (") + reason + QLatin1Char(')');
    return QStringLiteral("The keyboard did not store FX Chain %1%2: the edited chain is still in its slot.")
        .arg(QString::number(number), why);
}

} // namespace WriteFX
