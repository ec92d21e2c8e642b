#include "effects/WriteFX.h"

#include "app/Declaration_Module.h"
#include "app/Declaration_Module_Objects.h"
#include "app/MacModule.h"
#include "app/WriteDestination.h"
#include "device/DumpReq_Module.h"
#include "device/FIFOClass.h"
#include "device/IOClass.h"
#include "device/ObjectModule.h"
#include "device/Write_Module.h"
#include "effects/FX_Module_Chains.h"
#include "midi/NQ4_MIDI_Declarations_Module.h"
#include "model/NQ4Class.h"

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
    // A read-back the user gave up on brought nothing to choose.
    if (ObjectModule::I_O_I && ObjectModule::I_O_I->Declined)
        return;
    using namespace Declaration_Module;
    FX_Module::SelectChain(Cur_LayerPlus, Cur_FXChannel, layer, Cur_FXChain);
}

} // namespace WriteFX
