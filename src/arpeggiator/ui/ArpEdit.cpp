#include "arpeggiator/ui/ArpEdit.h"

#include "app/Declaration_Module.h"
#include "arpeggiator/Arp_Module.h"
#include "arpeggiator/ui/ArpLibWindow.h"
#include "arpeggiator/ui/Arp_Con.h"
#include "library/ui/ArpSelect.h"
#include "main/Program_Banks_Module_Edited.h"
#include "model/MultiClass.h"
#include "multi/SetupView.h"

#include <QCloseEvent>

ArpEdit::ArpEdit() : ViewWindow<QWidget>(nullptr, Qt::Window)
{
    setObjectName(QStringLiteral("ArpEdit"));
    setWindowTitle(QStringLiteral("Arpeggiator"));
    setAttribute(Qt::WA_DeleteOnClose);
    resize(Arp_Con::PanelSize);
    ArpX = new Arp_Con(this);
    ArpX->move(0, 0);
    bindOpenFlag(Declaration_Module::ArpEdit_ON);
    bindView(SetupView::ArpEditor, {.Arrange_Arp_Mlt = [this](int zone) { Arrange_Arp_Mlt(zone); },
                                    .Update_ARP_Par = [this](int id) { ArpX->Update_ARP_Par(id); },
                                    .DisplayPreset = [this](const QString& name) { ArpX->DisplayPreset(name); }});
}

void ArpEdit::closeEvent(QCloseEvent* event)
{
    // The preset chooser applies its picks to this window's panel, and the
    // copy window copies into the arpeggiator it shows.
    ArpSelect::CloseOpen();
    ArpLibWindow::CloseOpen();
    ViewWindow<QWidget>::closeEvent(event);
}

void ArpEdit::showMe(int family)
{
    ArpEdit& window = instance();
    window.ArpX->SetFamily(family);
    window.show();
    window.raise();
    window.activateWindow();
}

void ArpEdit::Arrange_Arp_Mlt(int zone)
{
    const MultiClass* multi = Program_Banks_Module::NQ4SET.get();
    if (!multi)
        return;
    setWindowTitle(Arp_Module::ZoneTitle(zone));
    Arp_Module::TakeZone(*multi, zone);
    ArpX->UpdateARP();
    Arp_Module::TakeZoneSteps(*multi, zone);
}
