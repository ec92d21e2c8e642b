/*
 * Hands the zone strip a zone count and a callback that summarises one zone; requests taken here
 * are dropped.
 */
#include "device/Off_Line_Module.h"

#include "model/EditObjects.h"
#include "multi/ZoneArrayCont.h"

namespace Off_Line_Module {

void Get_OFFLINE(bool, const QByteArray&) {}

void SetV_SetupSum(const MultiClass& multi)
{
    ZoneArrayCont::ZoneArr().ShowZones(multi.read_ZONE_COUNT(), [&multi](int zone) { return multi.ZoneSumValues(zone); });
}

} // namespace Off_Line_Module
