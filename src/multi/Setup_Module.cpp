#include "multi/Setup_Module.h"

#include "texts/NQ4_Labels_Module.h"

namespace Setup_Module {

QString Let_Setup_Label(int format, int value)
{
    if (format == 1101)
        return NQ4_Labels_Module::PEPFXCHAINclean(value);
    return QString::number(value);
}

int r_MULTI_PAR_VALUE(const MultiClass* multi, int group, int zone, int id)
{
    if (!multi || !MultiParReader)
        return 0;
    return MultiParReader(*multi, group, zone, id);
}

} // namespace Setup_Module
