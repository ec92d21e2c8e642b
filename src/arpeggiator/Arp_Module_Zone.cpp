/*
 * Copies a zone's arpeggiator settings from a multi into ARP_VAL in two passes, the common
 * parameters first and the step count second. The second pass decides by the mode the first one
 * stored, so it must follow it for the same zone.
 */
#include "arpeggiator/Arp_Module.h"

#include "controls/ParameterFamily.h"
#include "model/MultiClass.h"

namespace Arp_Module {

namespace {

// In the order the editor takes them.
constexpr int ZoneIds[] = {16, 7, 11, 21, 1, 9, 8, 3, 14, 2, 20, 15, 19, 13, 12, 4, 6, 5, 23};
constexpr int ModeId = 9;
constexpr int StepsId = 10;
constexpr int StepSequencer = 1;

} // namespace

QString ZoneTitle(int zone) { return QStringLiteral("Arp Settings - Zone ") + QString::number(zone + 1); }

void TakeZone(const MultiClass& multi, int zone)
{
    constexpr int group = ParameterFamily::ArpeggiatorGroup;
    for (int id : ZoneIds)
        ARP_VAL[std::size_t(id)] = multi.r_MULTI_PAR_VALUE(group, zone, id);
}

void TakeZoneSteps(const MultiClass& multi, int zone)
{
    // In any other mode the count of an earlier load stays in ARP_VAL.
    if (ARP_VAL[ModeId] == StepSequencer)
        ARP_VAL[StepsId] = multi.r_MULTI_PAR_VALUE(ParameterFamily::ArpeggiatorGroup, zone, StepsId);
}

} // namespace Arp_Module
