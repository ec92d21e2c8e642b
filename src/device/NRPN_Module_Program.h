#pragma once

#include <array>

// Program-common parameter messages: one edited program-level value of the
// program being edited on a channel goes to the keyboard as one parameter
// message on page 1, rebuilt with the values that share its byte.
namespace NRPN_Module {

inline constexpr int PageProgramCommon = 1;

// Segment (controller 112), instance (113) and parameter (114) of a
// program-common number; 0, 0, 0 for a number without a message. Switch bits
// of byte 36 are looked up as 1102, 1103, 1104, 1105 and 1199.
std::array<int, 3> Get_Prog_NRPN(int number);

// Sends program-common parameter `parameter` of the program edited on
// `channel`, with `layer` on controller 111. The value is `value` or, where
// the keyboard keeps the parameter in a byte with others, that whole byte
// rebuilt from the program's current values. True when a message went out;
// false, sending nothing, when the parameter has no message or the value
// cannot be sent (no such channel or program, a missing common block, an
// inverted switch other than 0 or 1, a value outside -8192 to 8191), so the
// caller can send the whole common block instead. Setting "Monophonic" (102)
// or "Portamento" (104) also has the program common page ask for the
// block back, since the keyboard adjusts other values with them.
bool Send_NRPN_Prg(int channel, int layer, int parameter, int value);

} // namespace NRPN_Module
