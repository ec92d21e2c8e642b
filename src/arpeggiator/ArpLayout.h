#pragma once

#include <functional>
#include <vector>

class QvSVirPRGCont;

// Where the arpeggiator panel draws its parameters, for a program
// (ParameterFamily::ProgramCommon) or a multi zone (ParameterFamily::Multi),
// and which of them it shows in each arpeggiator mode and for the values
// that switch others on and off. The panel paints and hits the controls; the
// rules live here.
namespace ArpLayout {

// Places and dresses every arpeggiator control for the family (after the
// parameters are defined): all 24 high, filled with the editor colour,
// captioned; only "Mode" visible until the first UpdateARP. The key-zone
// ends sit left of the panel, never seen nor hit: they only carry the key
// range the panel's key-range control shows. "Arp Preset" gets no place,
// and neither does "Sync Type" for a program or "Tempo" and "Fraction" for a
// zone.
void Initialize_QVSPRG_IF_Arp(std::vector<QvSVirPRGCont>& controls, int family);

// The ids the panel draws and searches under the pointer, in that order:
// 1 to 16, then 17 and 18 for a program, 19 to 21, then 23 for a zone.
std::vector<int> CntP(int family);

// What a layout does to the panel.
struct Panel {
    // Shows or hides one control at once.
    std::function<void(int id, bool visible)> Par_SetVisibleS;
    // Redraws one control at once, when it is visible.
    std::function<void(int id)> Par_SetValueS;
    // The key-range control and its label: hidden, or shown with the range.
    std::function<void(bool shown, int low, int high)> KeyRange;
};

// The layout of the mode held in Arp_Module::ARP_VAL ("Off", "Classic",
// "Step Sequencer"), read from the values there; a mode outside -1 to 1
// leaves the panel as it is and gives false.
bool UpdateARP(const Panel& panel, int family);
void Mode_0(const Panel& panel, int family);
void Mode_1(const Panel& panel, int family);
void Mode_2(const Panel& panel, int family);

// One value of ARP_VAL changed: a new "Mode" lays the panel out afresh, and a
// value that switches others ("Shift Mode", "Velocity", "Duration Mode", a
// program's "Tempo") shows and hides them as the layout of the current mode
// does, so the panel never waits for the next load to follow an edit. Any
// other id, and a switch the current mode hides, changes nothing.
void ApplySwitches(const Panel& panel, int family, int id);

} // namespace ArpLayout
