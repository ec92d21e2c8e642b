#pragma once

#include <QByteArray>

// Byte access to the blocks the keyboard sends and the files hold. A short or
// damaged block may not reach a field: reading past its end gives 0, and a
// store that does not fit whole is dropped, so no field is ever half written.
namespace BlockBytes {

inline bool fits(const QByteArray& block, qsizetype position, qsizetype width)
{
    return position >= 0 && position + width <= block.size();
}

inline int byteAt(const QByteArray& block, qsizetype position)
{
    return fits(block, position, 1) ? static_cast<unsigned char>(block[position]) : 0;
}

// A byte read as two's complement: 128 to 255 are -128 to -1.
inline int signedByte(int byte) { return byte < 128 ? byte : byte - 256; }

// Unsigned, high byte first.
inline int u16At(const QByteArray& block, qsizetype position)
{
    return byteAt(block, position) * 256 + byteAt(block, position + 1);
}

// Only the value's low eight bits fit a byte.
inline void putByte(QByteArray& block, int position, int value)
{
    if (fits(block, position, 1))
        block[position] = char(value & 0xFF);
}

inline void putPair(QByteArray& block, int position, int high, int low)
{
    if (!fits(block, position, 2))
        return;
    block[position] = char(high & 0xFF);
    block[position + 1] = char(low & 0xFF);
}

} // namespace BlockBytes
