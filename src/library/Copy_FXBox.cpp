#include "library/Copy_FXBox.h"

#include "app/Declaration_Module_Objects.h"
#include "device/ObjectModule.h"
#include "effects/FXBoxObjClass.h"
#include "effects/FXPresetNamesModule.h"
#include "effects/New_FXModule.h"
#include "model/FXChainClass.h"

namespace Copy_Module {

void Copy_FXBox_Fun(int flag, int box)
{
    const FXChainClass* edited = Declaration_Module::ChainInSlot(ObjectModule::Cur_Chain);
    if (flag != 0 || box < 0 || box >= FXChainClass::BoxCount || !edited)
        return;
    const FXChainClass& chain = *edited;
    // Replaced whole: nothing of an earlier paste (its target, the
    // acknowledgements it waited for) stays with the new box.
    auto clipboard = std::make_shared<FXBoxObjClass>();
    const auto at = std::size_t(box);
    clipboard->FromBX[0] = box;
    clipboard->FID[0] = chain.FXID[at];
    clipboard->NameX[0] = FXPresetNamesModule::FXPresetName(chain.FXID[at]);
    clipboard->DATAX[0] = chain.DAT_X[at];
    FX_menu_Module::Copy_FXBox = std::move(clipboard);
}

void CALL_FXBox_Copy(int flag, int, int box)
{
    if (flag == 0)
        FX_menu_Module::ReceiveFX(RecFX::CopyBox, box, 0);
}

} // namespace Copy_Module
