#pragma once

#include <QByteArray>

#include <array>

// The four algorithm blocks of each layer (0 to 32) as the layer blocks were
// decoded: slot 14 of a block's entry holds the block's DSP function code.
// One row per layer index, shared by every channel's program: the layer last
// expanded with that index fills it.
namespace ModToVP_module {

using BlockSlots = std::array<std::array<int, 15>, 33>;

inline BlockSlots Mod_A_Box{};
inline BlockSlots Mod_B_Box{};
inline BlockSlots Mod_C_Box{};
inline BlockSlots Mod_D_Box{};

// The slot that holds a block's DSP function code.
inline constexpr int FunctionSlot = 14;
// The slot kept at the block's fifteenth byte; slots 11 and 12 have no byte
// of their own in the layer record.
inline constexpr int LastSourceSlot = 13;

// Where each block (A to D) begins in the layer record: its function code
// byte, followed by its control-source slots 0 to 10, and slot 13 fourteen
// bytes on.
inline constexpr std::array<int, 4> BlockFunctionAt{163, 185, 229, 251};

// The table of block 0 to 3 (A to D).
BlockSlots& ModBox(int block);

// The record byte of slot `slot` of the block starting at `functionAt`, or
// -1 for the slots the record does not hold (11 and 12).
int SlotByte(int functionAt, int slot);

// Fills the rows of layer index `layer` from a layer record: the source slots
// as signed bytes, the function code normalised. Nothing happens for an empty
// record or a layer index outside 0 to 32; bytes a short record lacks read 0.
void Set_MODS(int layer, const QByteArray& record);

} // namespace ModToVP_module
