#include "arpeggiator/ui/ArpEdit.h"

#include "app/Declaration_Module.h"
#include "arpeggiator/ui/Arp_Con.h"

ArpEdit::ArpEdit() : ViewWindow<QWidget>(nullptr, Qt::Window)
{
    setObjectName(QStringLiteral("ArpEdit"));
    setWindowTitle(QStringLiteral("Arpeggiator"));
    setAttribute(Qt::WA_DeleteOnClose);
    resize(240, 60);
    ArpX = new Arp_Con(this);
    ArpX->setGeometry(0, 0, 240, 60);
    bindOpenFlag(Declaration_Module::ArpEdit_ON);
}

void ArpEdit::showMe(int family)
{
    ArpEdit& window = instance();
    window.ArpX->SetFamily(family);
    window.show();
    window.raise();
    window.activateWindow();
}
