#pragma once

#include "arpeggiator/ArpParameters.h"
#include "controls/QvSVirPRGCont.h"
#include "controls/ui/ParameterPanel.h"

#include <vector>

class Button_Class;
class LCDClass;
class QLabel;
class QTimer;
class ZoneKeyClass;
namespace ArpLayout {
struct Panel;
}

// The arpeggiator settings panel, of a multi zone (family 713) or of a
// program (701): the 23 arpeggiator parameters drawn on the panel itself and
// laid out by the arpeggiator mode, the key-zone parameters and their range
// control, whose click opens the key-range capture, and the preset display,
// whose click opens the preset chooser for the "Arp Preset" parameter and
// whose wheel steps it. Every control is handed channel 0 and the current
// zone, in both families. The buttons: "Copy From" (a program's only) opens
// the copy window, "Mode" chooses how the step grid edits, "Receive" asks the
// keyboard for the arpeggiator. A new mode or step count asks for it too,
// TimerReqArp's 200 ms later, so the panel shows what the keyboard made of it.
// A zone's mode is never changed here: a press on it only says so in the
// window's title, until the release.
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
    // "Shift Pattern" and "Velocity Pattern" drawn again with the names of
    // their patterns as the store holds them now.
    void ShowPatternNames();
    // The preset display's name line.
    void DisplayPreset(const QString& name);
    // Shows or hides one control at once.
    void Par_SetVisibleS(int id, bool visible);
    // Draws one visible control again at once from Arp_Module::ARP_VAL.
    void Par_SetValueS(int id);

    // Arms the request timer, afresh when it is armed already: one request
    // follows a burst of changes.
    void Changed_StepNumber();
    // Asks the keyboard for the arpeggiator of the panel's family at once.
    void RequestArp();

    LCDClass* aLCD = nullptr;
    QLabel* KeyLab = nullptr;
    ZoneKeyClass* ParKZ = nullptr;
    // Never shown: it only gives a zone's button row its place.
    Button_Class* ButWRITE = nullptr;
    Button_Class* ButCOPY = nullptr;
    Button_Class* ButMD = nullptr;
    Button_Class* ButRQ = nullptr;
    QTimer* TimerReqArp = nullptr;

    // The title a zone's "Mode" shows while it is pressed.
    static const QString ModeLocked;

    void aLCD_Click();
    void aLCD_MouseWheel(int x, int y, int deltaX, int deltaY);
    void ButCOPY_Click();
    void ButMD_Click();

protected:
    int eventChannel() const override { return 0; }
    int eventLayer() const override;
    int shownLayer() const override { return eventLayer(); }
    void paintBackground(QPainter& p) override;
    bool canvasPress(int x, int y, bool contextual) override;
    void canvasDrag(int x, int y) override;
    void canvasRelease(int x, int y) override;
    bool canvasWheel(int x, int y, int deltaX, int deltaY) override;
    void canvasHover(int x, int y) override;

private:
    void ParKZ_Click();
    // A dragged end of the key range goes to its parameter; the end under the
    // pointer is the one the keys edit.
    void putKey(int id, int key);
    void armKey(int id);
    // What the layout rules do to this panel.
    ArpLayout::Panel layoutPanel();
    // The buttons' row for the family.
    void PlaceButtons();
    // Whether the press caught a zone's "Mode".
    bool modeLocked() const;
    // The value that asks the keyboard again when it changes: the mode, or
    // the number of steps.
    static bool asksAgain(int id);

    // The title the lock replaced, and the value of the control the press
    // caught when it came.
    QString titleBeforeLock_;
    int valueAtPress_ = 0;
};
