#include "algorithm/ALg_DSPModule.h"

#include "texts/NQ4_Labels_Sources.h"

namespace ALg_DSPModule {

QString Let_AlgMod_Label(int /*block*/, int slot, int value)
{
    if (slot == 4 || slot == 6 || slot == 9)
        return PEDModControl(value);
    return QString::number(value);
}

bool isMIDIModControl(int source)
{
    return (source >= 1 && source <= 45) || (source >= 64 && source <= 95) || source == 100;
}

QString PEDModControl(int source) { return NQ4_Labels_Module::PEPModControl(source); }

} // namespace ALg_DSPModule
