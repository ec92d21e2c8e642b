#include "multi/NewMLTModule.h"

#include "device/DumpReq_Module.h"

namespace RecMLT {

void Remove_Multi_zones()
{
    // Past the last zone as well: a job never asks beyond the multi.
    if (Exchange_A >= Exchange_B)
        return;
    SetStat(QStringLiteral("Requesting Zone %1").arg(Exchange_A + 2));
    DumpReq_Module::ASK_SETUP_ZONE(0, Exchange_A + 1);
}

} // namespace RecMLT
