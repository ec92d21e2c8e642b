#pragma once

#include <QByteArray>
#include <QString>

#include <array>
#include <optional>

class MultiClass;
class QvSVirPRGCont;
class SeqClassModel;

namespace Arp_Module {

// The arpeggiator values by parameter id, as the arpeggiator editor last
// stored or received them.
inline std::array<int, 501> ARP_VAL{};
// The arpeggiator copy window ArpLib is open (arpeggiator/ArpCopy.h).
inline bool ArpLib_on = false;
// How the step-sequencer grid edits its note and velocity rows: false
// "Slider", a drag changes the pressed step alone; true "Draw", every step the
// pointer passes takes the pressed step's value shifted by the drag. Only the
// settings panel's "Mode" button changes it, and it keeps its value for the
// whole run.
inline bool SeqDrawSteps = false;

// The settings panel's "Mode" button menu at the screen point (x, y):
// "Slider" and "Draw", the one in use ticked. A choice sets SeqDrawSteps; a
// dismissal leaves it. Nothing is sent.
void ShowStepModeMenu(int x, int y);
// Asks the keyboard afresh for the arpeggiator a family edits: for a program
// (ParameterFamily::ProgramCommon) the block of the current channel's edit
// buffer, for a zone (ParameterFamily::Multi) the current zone of the edited
// multi. Any other family asks nothing.
void RequestArp(int family);
// A wheel turn (deltaY as the controls count it) on the preset display:
// "Arp Preset" steps from the value held in ARP_VAL and goes out through its
// change path; when the new number is a preset the keyboard's store holds,
// that preset is shown. A number without a stored preset is sent all the
// same and the display keeps what it showed.
void StepPreset(QvSVirPRGCont& preset, int zone, int deltaY);

// The editor window's title while it shows a zone (0-based):
// "Arp Settings - Zone " and the zone's number from 1.
QString ZoneTitle(int zone);
// The arpeggiator of a zone of the edited multi into ARP_VAL: every zone
// parameter the editor shows; the tempo (17, 18) and id 22 keep their values.
void TakeZone(const MultiClass& multi, int zone);
// Then, once the panel is arranged for them, the zone's number of steps when
// it plays the step sequencer (mode 1).
void TakeZoneSteps(const MultiClass& multi, int zone);

// A program's arpeggiator block (a preset's after its name) holds every
// common field in its first ArpBlockCommon bytes; in step-sequencer mode its
// N steps follow, up to byte 73 + 4N.
inline constexpr int ArpBlockCommon = 46;
// The steps of a block or a zone, as the grid takes them.
struct ArpSteps {
    int count = 0;
    std::array<int, 48> note{}, velocity{}, duration{}, beat{};
};
// The common fields of a block into ARP_VAL: the tempo split into "Tempo"
// (19, "System", below 20) and "Fraction", the sync type 0, the preset
// number and the step count kept. False, and nothing changed, for a block
// too short to hold them.
bool TakeBlock(const QByteArray& block);
// The block's steps when it plays the step sequencer and holds all of them:
// nothing for another mode, a count past the grid's 48 or a block cut short.
std::optional<ArpSteps> BlockSteps(const QByteArray& block);
// The steps of a zone of the edited multi, when ARP_VAL holds the step
// sequencer and a count the grid takes.
std::optional<ArpSteps> ZoneSteps(const MultiClass& multi, int zone);
// The steps into the grid, with every send held back while it takes them.
void ShowSteps(SeqClassModel& grid, const ArpSteps& steps);
// A step of the grid edited (step 0-based, parameter one of ArpParameters'
// Step...Parameter): for a program it goes out on the current channel as
// page 1, layer 0, segment 6, the step as instance; a zone's step, and any
// step while a load holds the sends back (Declaration_Module::GONOT), sends
// nothing.
void SendStep(int family, int parameter, int step, int value);

// The display text of an arpeggiator value by format number (a control's
// Param): 2 "n%", 3 "Fixed"/"Pattern", 4 duration patterns, 9 "Off",
// "Classic", "Step Sequencer", 10 "n ST", 14 "Alg"/"Pattern", 17 "System"
// below 20, else "n bpm", 18 "." and two digits, 30 "OFF"/"ON", 31 latch
// modes, 32 play orders, 33 "1/n", 34 limit options, 35 velocity modes, 51
// sync types, 81, 82 and 815 the shift pattern, velocity pattern and preset
// by number and name, 1000 note names ("NONE" below 0). A format's texts that
// end before a value give the empty string (velocity modes run to 23,
// "MissNotes9", as the shared velocity texts have them); any other format, and the two-way formats past their texts, give n in decimal.
QString Let_Arp_Label(int format, int value);
// -1 and 0 "NONE", 1 "Long-Short" ... 7 "16 Short", any other value n.
QString AP_DurationPattern(int value);
// The value menu of first to last, one item per value that has a text, in
// value order, opened at the screen point (x, y): the chosen value, or 999
// when the menu was closed without a choice.
int PopMenuArpPar(int format, int first, int last, int x, int y);
// A right click on an arpeggiator control: "Velocity Pattern" opens the
// velocity-pattern chooser, "Shift Pattern" the shift-pattern chooser, any
// other the value menu of the control's range at the pointer moved by (dx,
// dy); a chosen value takes the control's PutValue road on channel 0 and the
// zone given. A control of another group is ignored.
void ARP_ShowMenu(QvSVirPRGCont& control, int zone, int id, int dx, int dy);

// A program extra parameter (intonation map, key, arpeggiator preset) of
// channel changed: the value is stored among the channel's program-common
// values, the open program common window shows it again when the channel is
// the current one, and it goes out as the parameter message the control
// addresses (page 1, 111 0, then its NRPN_s, NRPN_i and NRPN_p). A channel
// outside 0..15 or an id outside the store changes nothing.
void EXTRA_ValueChanged(int channel, const QvSVirPRGCont& control, int row, int id, int value);

// An arpeggiator control (group 470) of a multi zone or of a program changed:
// the value is stored in ARP_VAL, the open arpeggiator editor shows it, and
// it goes out as the parameter message the control addresses (NRPN_s, NRPN_i,
// NRPN_p): for a zone (713) on channel 0, page 5, 111 the zone, and the
// multi counts as changed; for a program (701) on the current channel, page
// 1, 111 0. The zone is the index the control was handed. An id outside
// ARP_VAL changes and sends nothing.
void ARP_ValueChanged(const QvSVirPRGCont& control, int zone, int id, int value);
// Registers ARP_ValueChanged and ARP_ShowMenu as the change and right-click
// handling of the arpeggiator group of both families.
void InstallArpeggiatorChanges();

} // namespace Arp_Module
