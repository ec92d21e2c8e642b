#pragma once

#include <QString>

#include <array>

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

} // namespace Arp_Module
