#include "arpeggiator/ui/Arp_Con.h"

#include "app/AppView.h"
#include "app/Declaration_Module.h"
#include "app/ui/NoteCatch.h"
#include "arpeggiator/Arp_Module.h"
#include "controls/ui/LCDClass.h"
#include "controls/ui/ZoneKeyClass.h"
#include "library/ui/ArpSelect.h"

namespace {

// Where each parameter goes: segment, instance and parameter number of its
// parameter message, for a zone and for a program.
struct Address {
    int segment;
    int instance;
    int parameter;
};
struct ArpParameter {
    int id;
    const char* caption;
    int min;
    int max;
    Address zone;
    Address program;
};
constexpr ArpParameter Parameters[] = {
    {Arp_Con::KeyZoneHigh, "Key Zone High", 0, 127, {5, 0, 1}, {6, 0, 1}},
    {Arp_Con::KeyZoneLow, "Key Zone Low", 0, 127, {5, 0, 0}, {6, 0, 0}},
    {Arp_Con::ArpPreset, "Arp Preset", 1, 2560, {0, 0, 37}, {10, 0, 2}},
};

// The preset chooser's selector code for arpeggiator presets.
constexpr int ArpPresetChooser = 33;

} // namespace

Arp_Con::Arp_Con(QWidget* parent, int family) : QWidget(parent), ARP_PAR(ArpPreset + 1)
{
    setObjectName(QStringLiteral("Arp_Con"));
    SetFamily(family);
    aLCD = new LCDClass(this);
    aLCD->setObjectName(QStringLiteral("aLCD"));
    aLCD->setGeometry(150, 1, 220, 20);
    aLCD->Add_Label(0, 0, 220, 20, false, 13, true, QColor(255, 255, 255));
    aLCD->SetCaption(0, QStringLiteral("Edited Arp"), 0, 0);
    connect(aLCD, &LCDClass::Click, this, &Arp_Con::aLCD_Click);
    ParKZ = new ZoneKeyClass(this);
    ParKZ->setObjectName(QStringLiteral("ParKZ"));
    ParKZ->setGeometry(96, 31, 336, 18);
    connect(ParKZ, &ZoneKeyClass::Click, this, &Arp_Con::ParKZ_Click);
}

void Arp_Con::SetFamily(int family)
{
    const bool zone = family == ParameterFamily::Multi;
    for (const ArpParameter& p : Parameters) {
        QvSVirPRGCont& control = ARP_PAR[std::size_t(p.id)];
        control.Setup(p.id, family, ParameterFamily::ArpeggiatorGroup, p.min, p.max, QString::fromLatin1(p.caption));
        const Address& at = zone ? p.zone : p.program;
        control.NRPN_s = at.segment;
        control.NRPN_i = at.instance;
        control.NRPN_p = at.parameter;
    }
}

void Arp_Con::UpdateARP()
{
    const auto& values = Arp_Module::ARP_VAL;
    ParKZ->Set_KeyZone(values[KeyZoneLow], values[KeyZoneHigh]);
}

void Arp_Con::Update_ARP_Par(int id)
{
    // The preset number shows as the name its chooser puts on the display.
    if (id == KeyZoneLow || id == KeyZoneHigh)
        UpdateARP();
}

void Arp_Con::DisplayPreset(const QString& name) { aLCD->SetCaption(0, name, 0, 0); }

void Arp_Con::aLCD_Click()
{
    if (Arp_Module::ArpLib_on)
        AppView::Slot.run(&AppView::Hooks::CloseWindow, QStringLiteral("ArpLib"));
    ArpSelect::ShowArpSelect(ArpPresetChooser, ARP_PAR[ArpPreset]);
}

void Arp_Con::ParKZ_Click()
{
    const bool multi = ARP_PAR[KeyZoneLow].DomainType == ParameterFamily::Multi;
    // The panel's own drags edit the zone being edited, so the capture does too.
    NoteCatch::instance().ShowMe(multi ? QStringLiteral("S432") : QStringLiteral("P432"), 0,
                                 Declaration_Module::CUR_Zone, ParKZ->mValueL, ParKZ->mValueR);
}
