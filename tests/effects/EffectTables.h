#pragma once

// The effect editor's tables and stores as the tests set them up and leave
// them: chain edit objects for the slots, and every store emptied again.
#include "app/Declaration_Module_Objects.h"
#include "device/ObjectModule.h"
#include "effects/FXVPClass.h"
#include "effects/New_FXModule.h"
#include "effects/New_FXModule_Values.h"
#include "model/FXChainClass.h"

#include <memory>

namespace effect_tables {

// Empty chain edit objects for the slots 0 to lastSlot.
inline void HoldChains(int lastSlot)
{
    Declaration_Module::NQ4Chain.clear();
    for (int slot = 0; slot <= lastSlot; ++slot)
        Declaration_Module::NQ4Chain.push_back(std::make_unique<FXChainClass>());
}

// The chain objects gone and every effect value store as at start-up.
inline void ClearEffectStores()
{
    using namespace New_FXModule;
    Declaration_Module::NQ4Chain.clear();
    ObjectModule::Cur_Chain = 0;
    QVS_FXR = {};
    QVS_FXM = {};
    QVS_FXF = {};
    MOD_BoxFXID = {};
    MOD_BoxNum.fill(-1);
    FXMOD::INFOFX() = FXVPClass();
}

} // namespace effect_tables
