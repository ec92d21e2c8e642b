#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <array>

// Which control source each modulation-source parameter of a layer names,
// and the four algorithm blocks of each layer as its record was decoded.
//
// Both are kept per channel: a layer's record is collected back from the
// block rows, and the source map answers for the program of one channel, so
// a row shared by every channel would hand channel 0's layer (or its
// modulation panes) what the same layer index held on the channel decoded
// last.
namespace ModToVP_module {

inline constexpr int Channels = 16;
inline constexpr int LayerRows = 33;
inline constexpr int ParameterIds = 1001;

// One channel's rows: layer index 0 to 32 by slot 0 to 14.
using BlockSlots = std::array<std::array<int, 15>, LayerRows>;
using ChannelBlockSlots = std::array<BlockSlots, Channels>;

// Blocks A to D (1 to 4 in the parameter names) by channel, layer and slot:
// slots 0 to 10 and 13 the block's values as signed bytes, slot 14 its DSP
// function code normalised; slots 11 and 12 have no byte in the record.
inline ChannelBlockSlots Mod_A_Box{};
inline ChannelBlockSlots Mod_B_Box{};
inline ChannelBlockSlots Mod_C_Box{};
inline ChannelBlockSlots Mod_D_Box{};

// The source number each modulation-source parameter id names, by channel,
// layer index and parameter id; ids that are not modulation sources stay 0.
using SourceMap = std::array<std::array<int, ParameterIds>, LayerRows>;
inline std::array<SourceMap, Channels> Mod_L_Src{};

// The slot that holds a block's DSP function code.
inline constexpr int FunctionSlot = 14;
// The slot kept at the block's fifteenth byte; slots 11 and 12 have no byte
// of their own in the layer record.
inline constexpr int LastSourceSlot = 13;

// Where each block (A to D) begins in the layer record: its function code
// byte, followed by its control-source slots 0 to 10, and slot 13 fourteen
// bytes on.
inline constexpr std::array<int, 4> BlockFunctionAt{163, 185, 229, 251};

// True for a channel 0 to 15 and a layer index 0 to 32: the rows that exist.
bool HasRow(int channel, int layer);

// The rows of block 0 to 3 (A to D) of a channel 0 to 15, read as
// ModBox(channel, block)[layer][slot].
BlockSlots& ModBox(int channel, int block);

// The record byte of slot `slot` of the block starting at `functionAt`, or
// -1 for the slots the record does not hold (11 and 12).
int SlotByte(int functionAt, int slot);

// Fills the channel's block rows of layer index `layer` and the layer's
// source map from a layer record. Nothing happens for an empty record or a
// row that does not exist; bytes a short record lacks read 0.
void Set_MODS(int channel, int layer, const QByteArray& record);

// The name of a modulation-source parameter id; empty for any other id.
QString GetModDescriprion(int id);

// The name of a control source number: its own name, "MIDI nn" for an
// unnamed number up to 127, empty above.
QString GetMIDIContr(int source);

// Appends every (parameter id, layer) pair of the channel's layers 0 to
// lastLayer whose source is `source` to the two lists, entry k of both
// forming one pair. The lists are not cleared first; a channel outside 0 to
// 15 appends nothing.
void isAssigned(int source, int channel, int lastLayer, QList<int>& ids, QList<int>& layers);

// The name of the source that parameter id names in a layer of the channel.
QString Get_ModAssignedValue(int id, int channel, int layer);

// Opens parameter id's value menu for the channel's layer at the pointer
// shifted by (dx, dy); a choice is applied as every layer edit is. The map
// follows once the layer's record is decoded again.
void ChangeModValue(int id, int channel, int layer, int dx, int dy);

// What a DSP block adds in front of its source's name: nothing.
QString GetDspBlockDesc();

} // namespace ModToVP_module
