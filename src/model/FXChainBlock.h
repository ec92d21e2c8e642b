#pragma once

#include <QByteArray>

#include <optional>

// The layout of an effects chain block, shared by the chain being edited and
// the stored chains: the chain-wide settings, the 30 modulation rows, the box
// count and each box's effect preset, and how one edited setting is written
// into the block and addressed as a parameter message.
namespace FXChainBlock {

constexpr int FirstRow = 50;
constexpr int RowLength = 10;
constexpr int RowCount = 30;
constexpr int LastRowByte = FirstRow + RowLength * RowCount - 1; // 349
constexpr int BoxCountAt = 351;
constexpr int FirstBoxIdAt = 352;
// A row whose box byte is this or more is not in use.
constexpr int RowUnused = 128;

// A row's adjust, source and depth: a sign byte (128 or more for negative)
// and the low byte, so -256 to 255.
int signedAt(const QByteArray& block, qsizetype at);

// Writes an edited value for chain-block offset into block at position (the
// offset's place in block): a row's box and parameter as two bytes (-1 as
// FF FF), a row's adjust, source and depth in the signed form, any other
// offset as one byte. Nothing is written, and false returned, when the field
// does not fit whole.
bool writeValue(QByteArray& block, qsizetype position, int offset, int value);

// Controllers 112 to 114 of the parameter message of a chain-block offset;
// none for an offset that has no message.
struct Address {
    int segment, instance, parameter;
};
std::optional<Address> addressOf(int offset);

// Controllers 110 and 111 for a chain slot: the edit slots 0 to 31 on page 8
// with the current layer, the slots 32, 33 and 35 on page 7; none for the
// slots that hold only an image.
struct Page {
    int page, layer;
};
std::optional<Page> pageOf(int slot);

// Sends the edited value of offset as a parameter message for chain slot on
// the current channel; nothing when the offset or the slot has no message.
void sendEdit(int slot, int offset, int value);

} // namespace FXChainBlock
