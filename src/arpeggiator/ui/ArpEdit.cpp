#include "arpeggiator/ui/ArpEdit.h"

#include "app/Declaration_Module.h"
#include "arpeggiator/ui/Arp_Con.h"

#include <QCloseEvent>

ArpEdit::ArpEdit() : QWidget(nullptr, Qt::Window)
{
    setObjectName(QStringLiteral("ArpEdit"));
    setWindowTitle(QStringLiteral("Arpeggiator"));
    setAttribute(Qt::WA_DeleteOnClose);
    resize(240, 60);
    ArpX = new Arp_Con(this);
    ArpX->setGeometry(0, 0, 240, 60);
}

void ArpEdit::showMe()
{
    ArpEdit& window = instance();
    window.show();
    window.raise();
    window.activateWindow();
}

void ArpEdit::showEvent(QShowEvent* event)
{
    if (!opened_) {
        opened_ = true;
        Declaration_Module::ArpEdit_ON = true;
    }
    QWidget::showEvent(event);
}

void ArpEdit::closeEvent(QCloseEvent* event)
{
    Declaration_Module::ArpEdit_ON = false;
    QWidget::closeEvent(event);
}
