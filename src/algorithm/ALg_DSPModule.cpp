#include "algorithm/ALg_DSPModule.h"

#include "texts/NQ4_Labels_Sources.h"

namespace ALg_DSPModule {

QString Let_AlgMod_Label(int /*block*/, int slot, int value)
{
    if (slot == 4 || slot == 6 || slot == 9)
        return NQ4_Labels_Module::PEPModControl(value);
    return QString::number(value);
}

} // namespace ALg_DSPModule
