#pragma once

// Address cache of the last parameter message sent (controllers 110 to 113 and
// its channel). A page that no message uses (0) forces the next parameter
// message to carry its whole address.
namespace NRPN_Module {

inline int NRPN_0 = -1; // channel
inline int NRPN_1 = 0;  // page (controller 110)
inline int NRPN_2 = -1; // layer or zone (111)
inline int NRPN_3 = -1; // segment (112)
inline int NRPN_4 = -1; // instance (113)
inline int NRPN_5 = -1; // parameter (114)

} // namespace NRPN_Module
