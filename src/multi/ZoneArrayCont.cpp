#include "multi/ZoneArrayCont.h"

void ZoneSummaryClass::SetZone(const QList<int>& values) { Values = values; }

void ZoneArrayCont::ArrZones(int highest)
{
    Highest = highest;
    for (int i = 0; i < Summaries; ++i)
        ZoneSum[std::size_t(i)].Visible = i <= highest && i < Fitting;
    if (Changed)
        Changed();
}

ZoneArrayCont& ZoneArrayCont::ZoneArr()
{
    static ZoneArrayCont strip;
    return strip;
}
