#pragma once

#include <array>

// Organ-mode parameter messages: organ parameters on page 3, and the layer
// parameters of a program in organ mode on page 2 with a value composition of
// their own.
namespace NRPN_Module {

inline constexpr int PageOrgan = 3;
inline constexpr int OrganIdCount = 151;

// Segment (controller 112), instance (113, always 0) and parameter (114) of
// each organ parameter id; segment and parameter both 0 means no message.
inline std::array<int, OrganIdCount> NR_DW6_S{};
inline std::array<int, OrganIdCount> NR_DW6_I{};
inline std::array<int, OrganIdCount> NR_DW6_P{};
// Whether the organ table has been filled.
inline bool DW6SetNRPN = false;

// Fills the organ table; running it again writes the same values.
void Set_DW6_NRPN();

// Sends organ parameter `id` (0 to 150) on `channel`, 111 = 0. True when a
// message went out; false, sending nothing, for an id without a message, an
// id or channel out of range, or a value outside -8192 to 8191.
bool Send_NRPN_DW6(int channel, int id, int value);

// Sends layer parameter `id` of layer `layer` of the organ-mode program
// edited on `channel`, under the layer addresses. True when a message went
// out; false, sending nothing, when the id has no message or the value
// cannot be sent (no such channel, program or layer, a layer record lacking
// a byte a shared value keeps bits of, a pedal switch other than 0 or 1).
bool Send_NRPN_LayerSTDW6(int channel, int layer, int id, int value);

} // namespace NRPN_Module
