#include "device/FIFOClass.h"

#include "app/Declaration_Module.h"
#include "device/ObjectModule.h"

// The receive engine's effects chain and stored-object receptions.

void FIFOClass::ReceiveROM(const QByteArray&, int, int, int, int, int) {}
void FIFOClass::ReceiveROM_FXChain(const QByteArray&, int, int, int, int, int) {}
void FIFOClass::ReceiveROM_FXChainBox(const QByteArray&, int, int, int, int, int) {}
void FIFOClass::ReceiveROM_FXBox(const QByteArray&, int, int, int, int, int) {}
QString FIFOClass::Receive_ROM_FX_Chain(int, const QByteArray&, bool) { return {}; }
QString FIFOClass::Receive_ROM_FX_ChainBox(int, int, const QByteArray&, int) { return {}; }
void FIFOClass::Receive_ROM_FX_Chain_Cur(int, const QByteArray&) {}
void FIFOClass::Receive_ROM_FX_ChainBox_Cur(int, int, const QByteArray&) {}
namespace {

FXChainClass* currentChain()
{
    const int slot = ObjectModule::Cur_Chain;
    auto& chains = Declaration_Module::NQ4Chain;
    if (slot < 0 || slot >= int(chains.size()))
        return nullptr;
    return chains[std::size_t(slot)].get();
}

} // namespace

void FIFOClass::Receive_Edit_FX_Chain(const QByteArray& data, int slot)
{
    if (FXChainClass* chain = currentChain()) {
        chain->SetChain(data, slot);
        if (ShowChain)
            ShowChain();
    }
}

void FIFOClass::Receive_Edit_FX_ChainBox(const QByteArray& data, int box)
{
    if (FXChainClass* chain = currentChain()) {
        chain->SetChainBox(data, box);
        if (ShowChain)
            ShowChain();
    }
}
void FIFOClass::Receive_Edit_FX_VP(const QByteArray&, int) {}
