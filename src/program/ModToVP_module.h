#pragma once

#include <array>

// The four algorithm blocks of each layer (0 to 32) as the layer blocks were
// decoded: slot 14 of a block's entry holds the block's DSP function code.
namespace ModToVP_module {

using BlockSlots = std::array<std::array<int, 15>, 33>;

inline BlockSlots Mod_A_Box{};
inline BlockSlots Mod_B_Box{};
inline BlockSlots Mod_C_Box{};
inline BlockSlots Mod_D_Box{};

// The slot that holds a block's DSP function code.
inline constexpr int FunctionSlot = 14;

} // namespace ModToVP_module
