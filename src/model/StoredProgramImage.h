#pragma once


#include "device/ProtocolNumbers.h"
#include <QByteArray>

class ObjProgramClass;

// The layout of a stored program's image, in one place: ObjProgramClass's
// accessors and the block readers below both find every field here.
//
// Name 0-19, version stamps 20-24 and 25-29, common block 25-157, organ
// block 157-248 (its byte 0 is common byte 132, the program mode), the layer
// records of 318 bytes from 249, one layer end byte behind the last record
// while there are fewer than 32 layers, then the information, virtual
// parameter, arpeggiator and pad blocks, back to back. Two-byte numbers are
// high byte first.
namespace ProgramImage {

inline constexpr int NameLength = NameBytes::Field;
inline constexpr int StampAt = 20; // "NQ4", 4, 5, then the common block's "NQ4", 3, 3
inline constexpr int CatMAt = 30;
inline constexpr int CatSAt = 31;
inline constexpr int LayerCountAt = 60;
inline constexpr int SwitchesAt = 61;
inline constexpr int GlobalsBit = 4;
inline constexpr int ModeAt = 157;
inline constexpr int OrganMode = 120;

inline constexpr int CommonAt = 25;
inline constexpr int CommonLength = 133;
inline constexpr int OrganAt = 157;
inline constexpr int OrganLength = 92;
inline constexpr int LayersAt = 249;
inline constexpr int LayerLength = 318;
inline constexpr int MaxLayers = 32;
inline constexpr int PadLength = 22;
// Where the records of a 32-layer program end and its info block begins.
inline constexpr int FullLayersEnd = LayersAt + LayerLength * MaxLayers;

// Fields of a layer record, from the record's start.
namespace Layer {
inline constexpr int CatM = 16;
inline constexpr int KeyMap = 142;   // two bytes: the first key map
inline constexpr int AlgHigh = 158;  // byte 159 between the halves is another setting
inline constexpr int AlgLow = 160;
inline constexpr int FXChain = 276;  // two bytes; 0 = none
inline constexpr int FXMode = 280;   // 0 program FX, 1 own chain, 2 another layer's
inline constexpr int FXRoute = 281;  // the layer whose FX mode 2 uses
inline constexpr int Name = 290;
} // namespace Layer

// Fields of the arpeggiator block.
namespace Arp {
inline constexpr int State = 6;
inline constexpr int Mode = 41;  // 0 classic, 1 step sequencer
inline constexpr int Steps = 51; // read in mode 1
inline constexpr int BaseLength = 74;
inline constexpr int StepSequencer = 1;
} // namespace Arp

// Info and virtual-parameter blocks: version, count, then the records.
inline constexpr int BlockHeaderLength = 4;
inline constexpr int InfoRecordHead = 8;
inline constexpr int VPSEntryLength = 4;

// Start of layer record layer; any index gives its position.
constexpr qsizetype LayerAt(int layer) { return LayersAt + qsizetype(LayerLength) * layer; }

// What the image holds of [at, at + length): a new block, cut at the
// image's end, empty where at lies outside it.
QByteArray Slice(const QByteArray& image, qsizetype at, qsizetype length);

// Whether the image is laid out as its own fields say: 1 to 32 layers, each
// record there whole, and the information, virtual parameter and
// arpeggiator blocks (with or without the pad behind them) ending where the
// image ends. A record cut short, or a damaged layer count or block length,
// gives an image that is not whole, which must never be stored or sent.
bool Whole(const QByteArray& image);

// Image byte 60 (common byte 35); 0 when the image does not reach it.
int LayerCount(const QByteArray& image);
// Where the information block starts: one byte behind the last layer record
// (the layer end byte) below 32 layers, right behind it at 32. An image of
// 32 layers that still carries the end byte (the edited program writes one
// there too) is recognised by its blocks filling the image only when read
// with it.
qsizetype InfoAt(const QByteArray& image);

// Lengths the blocks give themselves, read at a position of the image; a
// block whose header the image does not reach is as long as what is left.
qsizetype InfoLength(const QByteArray& image, qsizetype at);
qsizetype VPSLength(const QByteArray& image, qsizetype at);
qsizetype ArpLength(const QByteArray& image, qsizetype at);

// The starts of the blocks behind the info block, each found by measuring
// the ones before it.
qsizetype VPSAt(const QByteArray& image);
qsizetype ArpAt(const QByteArray& image);
qsizetype PadAt(const QByteArray& image);

// Info record index (0-based) of the info block starting at at: the record's
// start, or -1 for an index outside the count or a record the image does not
// reach. Records follow each other by their two-byte text lengths.
qsizetype InfoRecordAt(const QByteArray& image, qsizetype at, int index);

// The readers of the edited program's loading; each is the stored program's
// accessor of the same name.
QByteArray GET_Common(const ObjProgramClass& program);
QByteArray GET_DW6(const ObjProgramClass& program);
QByteArray GET_Layer(const ObjProgramClass& program, int layer);
QByteArray GET_Info(const ObjProgramClass& program);
QByteArray GET_VPS(const ObjProgramClass& program);
QByteArray GET_ARP(const ObjProgramClass& program);
QByteArray GET_PAD(const ObjProgramClass& program);

} // namespace ProgramImage
