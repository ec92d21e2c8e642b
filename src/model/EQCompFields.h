#pragma once

#include "model/BlockBytes.h"

// The EQ, the compressor and their routing as an effects block holds them,
// each field at its position in the block: the master's block, and a multi's
// effects section where it keeps them in the same places. A signed field has
// a sign byte before its value byte; the rest are one byte each.
namespace EQCompFields {

// The EQ's gains, frequencies and widths (191 to 217), the compressor's
// output gain (237), crossovers and bands (241 to 279).
constexpr bool IsSigned(int position)
{
    const bool odd = position % 2 != 0;
    return (odd && position >= 191 && position <= 217) || position == 237 || (odd && position >= 241 && position <= 279);
}

// The EQ's in/out (189), the compressor's in/out, side-chain input, feedback
// and character (231, 233, 235, 239), order, bypass and mode (282 to 284).
constexpr bool IsByte(int position)
{
    return position == 189 || position == 231 || position == 233 || position == 235 || position == 239
        || (position >= 282 && position <= 284);
}

constexpr bool Holds(int position) { return IsSigned(position) || IsByte(position); }

// The value at position of the block whose first byte is at from: a signed
// field reads its value byte, less 256 when the sign byte is not 0. 0 for a
// position that holds no field or lies outside the block.
inline int Read(const QByteArray& block, qsizetype from, int position)
{
    const int value = BlockBytes::byteAt(block, from + position);
    if (IsSigned(position))
        return BlockBytes::byteAt(block, from + position - 1) == 0 ? value : value - 256;
    return IsByte(position) ? value : 0;
}

// A signed field takes the low 16 bits high byte first (-5 is FF FB), a byte
// field the low 8 bits; a position that holds no field takes nothing.
inline void Write(QByteArray& block, qsizetype from, int position, int value)
{
    if (IsSigned(position))
        BlockBytes::putPair(block, int(from + position - 1), (value >> 8) & 0xFF, value & 0xFF);
    else if (IsByte(position))
        BlockBytes::putByte(block, int(from + position), value);
}

} // namespace EQCompFields
