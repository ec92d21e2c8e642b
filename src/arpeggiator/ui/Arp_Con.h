#pragma once

#include "arpeggiator/ArpParameters.h"
#include "controls/QvSVirPRGCont.h"
#include "controls/ui/ParameterPanel.h"

#include <vector>

class LCDClass;
class QLabel;
class ZoneKeyClass;

// The arpeggiator settings panel, of a multi zone (family 713) or of a
// program (701): the 23 arpeggiator parameters drawn on the panel itself and
// laid out by the arpeggiator mode, the key-zone parameters and their range
// control, whose click opens the key-range capture, and the preset display,
// whose click opens the preset chooser for the "Arp Preset" parameter. Every
// control is handed channel 0 and the current zone, in both families.
class Arp_Con : public ParameterPanel {
    Q_OBJECT
public:
    static constexpr int KeyZoneHigh = ArpParameters::KeyZoneHigh;
    static constexpr int KeyZoneLow = ArpParameters::KeyZoneLow;
    static constexpr int ArpPreset = ArpParameters::ArpPreset;
    static constexpr QSize PanelSize{812, 273};

    explicit Arp_Con(QWidget* parent = nullptr, int family = ParameterFamily::Multi);

    // The panel's parameter controls by arpeggiator parameter id (see
    // ArpParameters).
    std::vector<QvSVirPRGCont> ARP_PAR;
    // The family the panel serves.
    int ModeX = ParameterFamily::Multi;
    // Defines, places and lists the parameters afresh for a family: only
    // "Mode" shows until the next UpdateARP.
    void SetFamily(int family);
    // Lays the panel out for the mode held in Arp_Module::ARP_VAL and shows
    // the values there; a mode outside -1 to 1 leaves it as it is.
    void UpdateARP();
    // One value changed: its control drawn again, and the controls it
    // switches shown or hidden.
    void Update_ARP_Par(int id);
    // The preset display's name line.
    void DisplayPreset(const QString& name);
    // Shows or hides one control at once.
    void Par_SetVisibleS(int id, bool visible);
    // Draws one visible control again at once from Arp_Module::ARP_VAL.
    void Par_SetValueS(int id);

    LCDClass* aLCD = nullptr;
    QLabel* KeyLab = nullptr;
    ZoneKeyClass* ParKZ = nullptr;

    void aLCD_Click();

protected:
    int eventChannel() const override { return 0; }
    int eventLayer() const override;
    int shownLayer() const override { return eventLayer(); }
    void paintBackground(QPainter& p) override;

private:
    void ParKZ_Click();
};
