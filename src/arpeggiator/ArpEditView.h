#pragma once

#include "app/ViewSlot.h"

#include <QByteArray>
#include <QString>

#include <functional>

// What the widget-free code reaches of the arpeggiator editor (ArpEdit; open
// flag Declaration_Module::ArpEdit_ON; no Edit-menu code of its own). The
// zone loads go through SetupView::ArpEditor, which the window holds only
// while it shows a zone.
namespace ArpEditView {

struct Hooks {
    // A program's arpeggiator block (or a preset's, after its name) into the
    // window: its values, the panel's layout and, in step-sequencer mode, the
    // grid. Nothing of it reaches the keyboard.
    std::function<void(const QByteArray& block)> Arrange_Arp_Prg;
    // One arpeggiator value was stored in Arp_Module::ARP_VAL: its control
    // drawn again and the controls and view it switches shown or hidden.
    std::function<void(int id)> Update_ARP_Par;
    // The preset display's name line.
    std::function<void(const QString& name)> DisplayPreset;
    // After shift or velocity patterns arrived: "Shift Pattern" and
    // "Velocity Pattern" word their numbers again with the names the store
    // now holds, their values unchanged.
    std::function<void()> ShowPatternNames;
};

inline ViewSlot<Hooks> Slot;

} // namespace ArpEditView
