#pragma once

#include "app/ui/SharedWindow.h"
#include "app/ui/ViewWindow.h"
#include "controls/ParameterFamily.h"

#include <QWidget>

class Arp_Con;

// The arpeggiator settings window. So far it holds the arpeggiator panel.
class ArpEdit : public ViewWindow<QWidget>, public SharedWindow<ArpEdit> {
    Q_OBJECT
public:
    ArpEdit();

    // Shows the window, creating it on first use, for the arpeggiator of a
    // family: the current channel's program (ParameterFamily::ProgramCommon)
    // or the current multi zone (ParameterFamily::Multi).
    static void showMe(int family = ParameterFamily::Multi);

    Arp_Con* ArpX = nullptr;

    // Loads the arpeggiator of a zone (0-based) of the edited multi: the
    // title names the zone, the values go into Arp_Module::ARP_VAL and the
    // panel shows them.
    void Arrange_Arp_Mlt(int zone);

protected:
    void closeEvent(QCloseEvent* event) override;
};
