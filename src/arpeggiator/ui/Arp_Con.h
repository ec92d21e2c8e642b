#pragma once

#include "controls/QvSVirPRGCont.h"

#include <QWidget>

#include <vector>

class ZoneKeyClass;

// The arpeggiator panel, of a multi zone (family 713) or of a program (701).
// So far it holds the key-zone parameters and their range control; a click on
// the control opens the key-range capture.
class Arp_Con : public QWidget {
    Q_OBJECT
public:
    explicit Arp_Con(QWidget* parent = nullptr, int family = ParameterFamily::Multi);

    // The panel's parameter controls by entry: 5 "Key Zone High" and 6 "Key
    // Zone Low" (arpeggiator group, 0 to 127).
    std::vector<QvSVirPRGCont> ARP_PAR;
    // Which arpeggiator the parameters belong to.
    void SetFamily(int family);
    // Shows the values the arpeggiator editor holds (Arp_Module::ARP_VAL):
    // so far the key zone.
    void UpdateARP();

    ZoneKeyClass* ParKZ = nullptr;

private:
    void ParKZ_Click();
};
