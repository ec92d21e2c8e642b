#include "arpeggiator/ui/Arp_Con.h"

#include "app/Declaration_Module.h"
#include "app/ui/NoteCatch.h"
#include "arpeggiator/Arp_Module.h"
#include "controls/ui/ZoneKeyClass.h"

namespace {
constexpr int KeyZoneHigh = 5;
constexpr int KeyZoneLow = 6;
} // namespace

Arp_Con::Arp_Con(QWidget* parent, int family) : QWidget(parent), ARP_PAR(KeyZoneLow + 1)
{
    setObjectName(QStringLiteral("Arp_Con"));
    SetFamily(family);
    ParKZ = new ZoneKeyClass(this);
    ParKZ->setObjectName(QStringLiteral("ParKZ"));
    ParKZ->setGeometry(10, 10, 336, 18);
    connect(ParKZ, &ZoneKeyClass::Click, this, &Arp_Con::ParKZ_Click);
}

void Arp_Con::SetFamily(int family)
{
    const int group = ParameterFamily::ArpeggiatorGroup;
    ARP_PAR[KeyZoneHigh].Setup(KeyZoneHigh, family, group, 0, 127, QStringLiteral("Key Zone High"));
    ARP_PAR[KeyZoneLow].Setup(KeyZoneLow, family, group, 0, 127, QStringLiteral("Key Zone Low"));
}

void Arp_Con::UpdateARP()
{
    const auto& values = Arp_Module::ARP_VAL;
    ParKZ->Set_KeyZone(values[KeyZoneLow], values[KeyZoneHigh]);
}

void Arp_Con::ParKZ_Click()
{
    const bool multi = ARP_PAR[KeyZoneLow].DomainType == ParameterFamily::Multi;
    // The panel's own drags edit the zone being edited, so the capture does too.
    NoteCatch::instance().ShowMe(multi ? QStringLiteral("S432") : QStringLiteral("P432"), 0,
                                 Declaration_Module::CUR_Zone, ParKZ->mValueL, ParKZ->mValueR);
}
