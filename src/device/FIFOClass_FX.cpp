#include "device/FIFOClass.h"

#include "app/Declaration_Module.h"
#include "app/Declaration_Module_Objects.h"
#include "device/DumpReq_Module.h"
#include "device/ObjectModule.h"
#include "device/ProtocolNumbers.h"
#include "effects/FXBoxObjClass.h"
#include "effects/GetFXAlg.h"
#include "effects/New_FXModule.h"
#include "library/Copy_FXBox.h"
#include "model/FXChainClass.h"
#include "model/NQ4Class.h"
#include "model/ObjFXChainClass.h"
#include "tools/BufferListView.h"

// The receive engine's effects chain receptions: the edited chain's base,
// boxes and modulation block from an edit buffer, and the walk over stored
// chains during a reception. ReceiveROM also routes the stored algorithms.

namespace {

// A stored chain base reply block is exactly this long.
constexpr int StoredBaseBlock = 300;
// The last stored chain; the all-chains walk ends there.
constexpr int LastStoredChain = 8100;

FXChainClass* chainAt(int slot) { return Declaration_Module::ChainInSlot(slot); }

FXChainClass* currentChain() { return chainAt(ObjectModule::Cur_Chain); }

ObjFXChainClass* storedChain(int number)
{
    NQ4Class* store = Declaration_Module::NQ4OBJ.get();
    if (!store || number < 0 || number >= int(store->FXXChain.size()))
        return nullptr;
    return &store->FXXChain[std::size_t(number)];
}

// Box count of a stored chain as the object store holds it.
int storedBoxCount(int number)
{
    ObjFXChainClass* chain = storedChain(number);
    return chain ? chain->FUN_Box_Count() : 0;
}

void askBox(int box) { DumpReq_Module::ASK_FX_CHAINBOX(0, Declaration_Module::CUR_CHANNEL, box, ObjectModule::Cur_Chain); }

// Keeps a box of the edited chain in slot s of the exchange object.
void copyIntoExchange(std::size_t s, const FXChainClass& chain, int box)
{
    FXBoxObjClass* exchange = FX_menu_Module::Exchange_FXBox.get();
    if (!exchange)
        return;
    const auto at = std::size_t(box);
    exchange->FromBX[s] = box;
    exchange->FID[s] = chain.FXID[at];
    exchange->DATAX[s] = chain.DAT_X[at];
}

} // namespace

void FIFOClass::ReceiveROM(const QByteArray& block, int number, int type, int part, int index, int status)
{
    if (type == DumpType::Algorithm)
        ReceiveROM_Alg(block, number, type, part, index, status);
    else if (type == DumpType::FXPreset)
        ReceiveROM_FXBox(block, number, type, part, index, status);
    else if (type == DumpType::FXChain && part == ChainPart::Base)
        ReceiveROM_FXChain(block, number, type, part, index, status);
    else if (type == DumpType::FXChain && part >= ChainPart::FirstBox && part <= ChainPart::LastBox)
        ReceiveROM_FXChainBox(block, number, type, part, index, status);
}

void FIFOClass::ReceiveROM_FXChain(const QByteArray& block, int number, int type, int part, int index, int status)
{
    if (block.size() != StoredBaseBlock) {
        SendAgain(number, type, part, index, status, int(block.size()), StoredBaseBlock);
        return;
    }
    // The window that lent its controls has gone: the walk ends here.
    if (!PBAR)
        return;
    PBAR->SetValue(number);
    const QByteArray data = ReplyBlock::Payload(block);
    if (Receiving(RecKind::AllChains)) {
        if (!STAT)
            return;
        STAT->SetCaption(QStringLiteral("Received: ") + Receive_ROM_FX_Chain(number, data, false));
        DumpReq_Module::ASK_FX_CHAINBOX(number, 0, 0, 0);
    } else if (Receiving(RecKind::StoredChain)) {
        PBAR->SetValue(number);
        DumpReq_Module::ASK_FX_CHAINBOX(number, 0, 0, 0);
    }
}

void FIFOClass::ReceiveROM_FXChainBox(const QByteArray& block, int number, int, int part, int, int)
{
    if (part < ChainPart::FirstBox || part > ChainPart::LastBox || !PBAR)
        return;
    const int box = part - ChainPart::FirstBox;
    PBAR->SetValue(number);
    ZoneNo = box;
    if (!STAT)
        return;
    STAT->SetCaption(QStringLiteral("Received: ")
                     + Receive_ROM_FX_ChainBox(number, box, ReplyBlock::Payload(block), 0));
    const bool moreBoxes = box < storedBoxCount(number) - 1;
    if (Receiving(RecKind::AllChains)) {
        if (moreBoxes)
            DumpReq_Module::ASK_FX_CHAINBOX(number, 0, box + 1, 0);
        else if (number < LastStoredChain)
            DumpReq_Module::ASK_FX_CHAIN(number + 1, 0, 0);
        else
            TerminateREC(DumpType::FXChain); // the bank has no chain beyond this one
    } else if (Receiving(RecKind::StoredChain)) {
        if (moreBoxes)
            DumpReq_Module::ASK_FX_CHAINBOX(number, 0, box + 1, 0);
        else
            FireTimerOnce();
    }
}

// Effect preset replies answer the algorithm capture's requests.
void FIFOClass::ReceiveROM_FXBox(const QByteArray& block, int, int, int, int, int)
{
    GetFXAlg::MidiExclRec(block, ReplyAsked);
}

QString FIFOClass::Receive_ROM_FX_Chain(int number, const QByteArray&, bool)
{
    const ObjFXChainClass* chain = storedChain(number);
    return QStringLiteral("No.  %1   ").arg(number) + (chain ? chain->DisplayName() : QString());
}

QString FIFOClass::Receive_ROM_FX_ChainBox(int number, int box, const QByteArray& data, int)
{
    return Receive_ROM_FX_Chain(number, data, false) + QStringLiteral(" Box %1").arg(box + 1);
}

void FIFOClass::Receive_ROM_FX_Chain_Cur(int, const QByteArray&) {}
void FIFOClass::Receive_ROM_FX_ChainBox_Cur(int, int, const QByteArray&) {}

void FIFOClass::Receive_Edit_FX_Chain(const QByteArray& data, int slot)
{
    // The base goes into the chain being edited; its slot then becomes the
    // current one.
    FXChainClass* chain = currentChain();
    if (!chain)
        return;
    chain->SetChain(data, slot);
    BufferListView::DebFX.run(&BufferListView::Hooks::ShowMB, chain->DAT_C);
    ObjectModule::Cur_Chain = slot;
    const FXChainClass* named = chainAt(slot);
    const QString name = named ? named->ChainName() : QString();
    const QString baseStat = QStringLiteral("Base: ") + name;
    // A refresh ends with the chain's last box; a chain without boxes has
    // none to come, and would leave the window waiting.
    const auto endEmptyRefresh = [chain] {
        if (New_FXModule::RecFX_ON && RecFX::FlagX == RecFX::RefreshChain && chain->NoOfBoxes() == 0)
            RecFX::Close();
    };

    if (Declaration_Module::FXMODWin_Win == 1) {
        FXMOD::UpdateMeFM();
        if (New_FXModule::RecFX_ON) {
            RecFX::SetStat(baseStat);
            if (RecFX::FlagX == RecFX::SendModInfo)
                FXMOD::Send_INFOFX(slot);
        }
        endEmptyRefresh();
        return;
    }
    if (!New_FXModule::RecFX_ON)
        return;
    RecFX::SetStat(baseStat);
    switch (RecFX::FlagX) {
    case RecFX::ExchangeBoxes:
    case RecFX::RequestBoxes:
    case RecFX::RequestBox:
        askBox(RecFX::Exchange_A);
        break;
    case RecFX::SendBox:
        RecFX::FlagX = RecFX::PasteBoxSent;
        if (const auto clipboard = FX_menu_Module::Copy_FXBox)
            clipboard->Paste_Send_Box();
        break;
    default:
        endEmptyRefresh();
        break;
    }
}

void FIFOClass::Receive_Edit_FX_ChainBox(const QByteArray& data, int box)
{
    FXChainClass* chain = currentChain();
    if (!chain || box < 0 || box >= FXChainClass::BoxCount)
        return;
    chain->SetChainBox(data, box);
    if (!New_FXModule::RecFX_ON)
        return;
    RecFX::SetStat(QStringLiteral("Receiving FX Box: %1").arg(box + 1));

    const int a = RecFX::Exchange_A;
    const int b = RecFX::Exchange_B;
    bool stepTaken = false;
    switch (RecFX::FlagX) {
    case RecFX::ExchangeBoxes:
        if (box == a) {
            copyIntoExchange(0, *chain, box);
            askBox(b);
            stepTaken = true;
        }
        if (box == b) {
            copyIntoExchange(1, *chain, box);
            RecFX::Action();
            stepTaken = true;
        }
        break;
    case RecFX::RequestBoxes:
        if (box == a) {
            askBox(b);
            stepTaken = true;
        }
        if (box == b) {
            RecFX::Action();
            stepTaken = true;
        }
        break;
    case RecFX::CopyBox:
        if (box == a) {
            Copy_Module::Copy_FXBox_Fun(0, box);
            RecFX::Action();
            stepTaken = true;
        }
        break;
    case RecFX::RequestBox:
        if (box == a) {
            RecFX::Action();
            stepTaken = true;
        }
        break;
    default:
        break;
    }
    // Box A of an exchange or a two-box request is not tested as the last
    // box: box B, already asked for, must still arrive for the step to end.
    if (!stepTaken && chain->NoOfBoxes() == box + 1)
        RecFX::Close();
}

void FIFOClass::Receive_Edit_FX_VP(const QByteArray& data, int slot)
{
    // Stored in the slot the reply names, current or not.
    FXChainClass* chain = chainAt(slot);
    if (!chain)
        return;
    chain->Set_FVP(data);
    if (Declaration_Module::FXMODWin_Win == 1)
        FXMOD::UpdateMeVP(chain->DAT_FVP);
}
