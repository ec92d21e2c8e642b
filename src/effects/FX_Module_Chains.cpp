/*
 * Makes a chosen effects chain current and writes it into the parameter that the chooser was
 * opened for. The kind selects a control table and an entry in it, and one PutValue call at the
 * end serves every kind.
 */
#include "effects/FX_Module_Chains.h"

#include "app/Declaration_Module.h"
#include "master/New_MasterModule.h"
#include "model/ObjProgramClass.h"
#include "multi/New_SetupModule.h"
#include "program/LayMixBinding.h"
#include "program/New_ProgramModule.h"
#include "program/ProgramChoosers.h"

namespace FX_Module {

bool SelectChain(int kind, int channel, int layer, int chain)
{
    // These two steps come before the kind is checked, so they remain in effect even when the
    // function returns false.
    Declaration_Module::Cur_FXChain = chain;
    FXSelect::View.run(&FXSelect::Hooks::SetCurrentObject, chain);
    std::vector<QvSVirPRGCont>* table = nullptr;
    int entry = 0;
    int target = 0;
    int index = 0;
    switch (kind) {
    case FXSelect::ProgramAux1:
    case FXSelect::ProgramAux2:
    case FXSelect::ProgramInsert:
        table = &New_ProgramModule::QVSCOM;
        entry = kind == FXSelect::ProgramAux1   ? ObjProgramClass::Aux1ChainId
              : kind == FXSelect::ProgramAux2 ? ObjProgramClass::Aux2ChainId
                                              : ObjProgramClass::InsertChainId;
        target = channel;
        break;
    // The one kind that needs both coordinates: the channel as target and the layer as index. The
    // program kinds leave index at 0, and the multi and master kinds leave both at 0.
    case FXSelect::LayerInsert:
        table = &New_ProgramModule::QVSLAY;
        entry = LayMixBinding::InsertChain;
        target = channel;
        index = layer;
        break;
    case FXSelect::MultiAux1Override:
    case FXSelect::MultiAux2Override:
        table = &New_SetupModule::MLT_MFX;
        entry = kind == FXSelect::MultiAux1Override ? New_SetupModule::Aux1OverrideChainId
                                                    : New_SetupModule::Aux2OverrideChainId;
        break;
    case FXSelect::MasterAux1Override:
    case FXSelect::MasterAux2Override:
        table = &New_MasterModule::MSTPAR;
        entry = kind == FXSelect::MasterAux1Override ? New_MasterModule::Aux1ChainId : New_MasterModule::Aux2ChainId;
        break;
    case FXSelect::AudioInput:
        table = &New_MasterModule::MSTPAR;
        entry = New_MasterModule::AudioInputChainId;
        break;
    default:
        return false;
    }
    // The size test must stay first, since it keeps a table that is still empty or too short from
    // being indexed.
    return std::size_t(entry) < table->size() && (*table)[std::size_t(entry)].PutValue(target, index, chain);
}

} // namespace FX_Module
