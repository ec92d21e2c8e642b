#include "device/Off_Line_Module.h"

#include "model/EditObjects.h"
#include "multi/ZoneArrayCont.h"


#include <algorithm>

namespace Off_Line_Module {

void Get_OFFLINE(bool, const QByteArray&) {}

void SetV_SetupSum(const MultiClass& multi)
{
    ZoneArrayCont& strip = ZoneArrayCont::ZoneArr();
    const int highest = std::min(multi.read_ZONE_COUNT() - 1, ZoneArrayCont::Summaries - 1);
    strip.ArrZones(highest);
    for (int zone = 0; zone <= highest; ++zone)
        strip.ZoneSum[std::size_t(zone)].SetZone(multi.ZoneSumValues(zone));
    if (strip.Changed)
        strip.Changed();
}

} // namespace Off_Line_Module
