#include "effects/FX_Module_Chains.h"

#include "app/Declaration_Module.h"
#include "multi/New_SetupModule.h"
#include "program/ProgramChoosers.h"

namespace FX_Module {

void SelectChain(int kind, int /*channel*/, int /*layer*/, int chain)
{
    Declaration_Module::Cur_FXChain = chain;
    int entry = 0;
    switch (kind) {
    case FXSelect::MultiAux1Override: entry = New_SetupModule::Aux1OverrideChainId; break;
    case FXSelect::MultiAux2Override: entry = New_SetupModule::Aux2OverrideChainId; break;
    default: return;
    }
    auto& table = New_SetupModule::MLT_MFX;
    if (std::size_t(entry) < table.size())
        table[std::size_t(entry)].PutValue(0, 0, chain);
}

} // namespace FX_Module
