#pragma once

#include <QString>

#include <array>

class QvSVirPRGCont;

namespace Arp_Module {

// The arpeggiator values by parameter id, as the arpeggiator editor last
// stored or received them.
inline std::array<int, 501> ARP_VAL{};
// The arpeggiator preset library window is open.
inline bool ArpLib_on = false;

// The display text of an arpeggiator value by format number. No format has a
// text of its own yet: every value shows in decimal, as an unknown format
// does.
QString Let_Arp_Label(int format, int value);

// A program extra parameter (intonation map, key, arpeggiator preset) of
// channel changed: the value is stored among the channel's program-common
// values, the open program common window shows it again when the channel is
// the current one, and it goes out as the parameter message the control
// addresses (page 1, 111 0, then its NRPN_s, NRPN_i and NRPN_p). A channel
// outside 0..15 or an id outside the store changes nothing.
void EXTRA_ValueChanged(int channel, const QvSVirPRGCont& control, int row, int id, int value);

} // namespace Arp_Module
