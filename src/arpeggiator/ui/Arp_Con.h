#pragma once

#include "controls/QvSVirPRGCont.h"

#include <QWidget>

#include <vector>

class LCDClass;
class ZoneKeyClass;

// The arpeggiator panel, of a multi zone (family 713) or of a program (701).
// So far it holds the key-zone parameters and their range control, whose
// click opens the key-range capture, and the preset display, whose click
// opens the preset chooser for the "Arp Preset" parameter.
class Arp_Con : public QWidget {
    Q_OBJECT
public:
    static constexpr int KeyZoneHigh = 5;
    static constexpr int KeyZoneLow = 6;
    static constexpr int ArpPreset = 22;

    explicit Arp_Con(QWidget* parent = nullptr, int family = ParameterFamily::Multi);

    // The panel's parameter controls by arpeggiator parameter id: 5 "Key
    // Zone High" and 6 "Key Zone Low" (0 to 127), 22 "Arp Preset" (1 to
    // 2560), all of the arpeggiator group.
    std::vector<QvSVirPRGCont> ARP_PAR;
    // Which arpeggiator the parameters belong to, and so where they go.
    void SetFamily(int family);
    // Shows the values the arpeggiator editor holds (Arp_Module::ARP_VAL):
    // so far the key zone.
    void UpdateARP();
    // One value changed: its control shown again.
    void Update_ARP_Par(int id);
    // The preset display's name line.
    void DisplayPreset(const QString& name);

    LCDClass* aLCD = nullptr;
    ZoneKeyClass* ParKZ = nullptr;

    void aLCD_Click();

private:
    void ParKZ_Click();
};
