#pragma once

#include "app/ui/SharedWindow.h"
#include "app/ui/ViewWindow.h"
#include "controls/ParameterFamily.h"

#include <QWidget>

class Arp_Con;
class Button_Class;
class SeqClass;

// The arpeggiator editor, "Arp Settings": the settings panel ArpX and, in
// step-sequencer mode, the step grid ArpSeq below it, for the program on the
// current channel (ParameterFamily::ProgramCommon) or the current zone of the
// edited multi (ParameterFamily::Multi). Every activation asks the keyboard
// for the arpeggiator of the family shown. A program's grid sends each
// edited step; a zone's grid is read-only, for a zone step has no address of
// its own. Nothing a load puts into the grid is sent.
class ArpEdit : public ViewWindow<QWidget>, public SharedWindow<ArpEdit> {
    Q_OBJECT
public:
    ArpEdit();

    // Shows the window, creating it on first use, for the arpeggiator of a
    // family.
    static void showMe(int family = ParameterFamily::Multi);

    Arp_Con* ArpX = nullptr;
    SeqClass* ArpSeq = nullptr;
    Button_Class* ExitC = nullptr;

    // The family shown, as its panel holds it.
    int DomainType() const;

    // Loads a program's arpeggiator block or a preset's: nothing for a block
    // shorter than its common fields; the steps only when the block holds
    // all of them, the grid and the view kept as they were otherwise.
    void Arrange_Arp_Prg(const QByteArray& block);
    // Loads the arpeggiator of a zone (0-based) of the edited multi: the
    // title names the zone.
    void Arrange_Arp_Mlt(int zone);
    // One value changed: the panel shows it, and "Mode" and "Number Steps"
    // switch the view and the grid's step count.
    void Update_ARP_Par(int id);
    void ResizeMe();

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void SetFamily(int family);
    // The step-sequencer view, or the other one.
    void ShowGrid(bool steps);
    // The zone loads come only while a zone is shown: a program's window
    // leaves the received zones to the multi editor.
    void holdZoneSlot();
};
