#include "files/ROM_Obj_Module.h"

#include "device/ProtocolNumbers.h"
#include "files/FactoryData.h"
#include "files/Load_Obj_from_File_Module.h"
#include "model/NQ4Class.h"

namespace ROM_Obj_Module {

void Initialize_ROM_Obj()
{
    if (rom_OBJECT_intialized)
        return;
    // A store of the two kinds it holds: a whole one would keep every other
    // kind's thousands of empty entries for the rest of the run.
    rom_OBJECT = std::make_unique<NQ4Class>(std::initializer_list<int>{TransferType::Algorithm, TransferType::FXChain});
    rom_OBJECT_intialized = true;
    Load_Obj_from_File_Module::LoadAll(TransferType::Algorithm, *rom_OBJECT, FactoryData::RT9_Alg_Data());
    Load_Obj_from_File_Module::LoadAll(TransferType::FXChain, *rom_OBJECT, FactoryData::RT9_FX_Chain_Data());
}

} // namespace ROM_Obj_Module
