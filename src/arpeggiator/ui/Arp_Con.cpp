#include "arpeggiator/ui/Arp_Con.h"

#include "app/AppView.h"
#include "app/Declaration_Module.h"
#include "app/ui/NoteCatch.h"
#include "arpeggiator/ArpLayout.h"
#include "arpeggiator/Arp_Module.h"
#include "controls/ui/DrawingHelpers.h"
#include "controls/ui/Global_Module_Widgets.h"
#include "controls/ui/LCDClass.h"
#include "controls/ui/ZoneKeyClass.h"
#include "library/ui/ArpSelect.h"

#include <QLabel>

namespace {

// The preset chooser's selector code for arpeggiator presets.
constexpr int ArpPresetChooser = 33;

} // namespace

Arp_Con::Arp_Con(QWidget* parent, int family) : ParameterPanel(ARP_PAR, parent)
{
    setObjectName(QStringLiteral("Arp_Con"));
    resize(PanelSize);
    aLCD = new LCDClass(this);
    aLCD->setObjectName(QStringLiteral("aLCD"));
    aLCD->setGeometry(150, 1, 220, 20);
    aLCD->Add_Label(0, 0, 220, 20, false, 13, true, QColor(255, 255, 255));
    aLCD->SetCaption(0, QStringLiteral("Edited Arp"), 0, 0);
    connect(aLCD, &LCDClass::Click, this, &Arp_Con::aLCD_Click);
    KeyLab = new QLabel(QStringLiteral("Key Zone:"), this);
    KeyLab->setObjectName(QStringLiteral("KeyLab"));
    KeyLab->setGeometry(40, 29, 54, 18);
    KeyLab->setFont(DrawingHelpers::PixelFont(11, false));
    KeyLab->setStyleSheet(QStringLiteral("color: #E8E8E8;"));
    ParKZ = new ZoneKeyClass(this);
    ParKZ->setObjectName(QStringLiteral("ParKZ"));
    ParKZ->setGeometry(96, 31, 336, 18);
    connect(ParKZ, &ZoneKeyClass::Click, this, &Arp_Con::ParKZ_Click);
    SetFamily(family);
}

int Arp_Con::eventLayer() const { return Declaration_Module::CUR_Zone; }

void Arp_Con::paintBackground(QPainter& p) { Global_Module::PaintBackground_EDIT_rect(p, 0, 0, width(), height()); }

void Arp_Con::SetFamily(int family)
{
    ModeX = family;
    ArpParameters::Initialize_QVSPRG_ini_Arp(ARP_PAR, family);
    ArpLayout::Initialize_QVSPRG_IF_Arp(ARP_PAR, family);
    SetList(ArpLayout::CntP(family));
    update();
}

void Arp_Con::UpdateARP()
{
    const ArpLayout::Panel panel{
        [this](int id, bool visible) { Par_SetVisibleS(id, visible); }, [this](int id) { Par_SetValueS(id); },
        [this](bool shown, int low, int high) {
            if (shown)
                ParKZ->Set_KeyZone(low, high);
            ParKZ->setVisible(shown);
            KeyLab->setVisible(shown);
        }};
    ArpLayout::UpdateARP(panel, ModeX);
}

void Arp_Con::Update_ARP_Par(int id)
{
    Par_SetValueS(id);
    if (id == KeyZoneLow || id == KeyZoneHigh) {
        const auto& values = Arp_Module::ARP_VAL;
        ParKZ->Set_KeyZone(values[KeyZoneLow], values[KeyZoneHigh]);
    }
}

void Arp_Con::Par_SetVisibleS(int id, bool visible) { SetVisibleAtOnce(ARP_PAR, id, visible); }

void Arp_Con::Par_SetValueS(int id) { DrawAtOnce(ARP_PAR, id, false); }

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
