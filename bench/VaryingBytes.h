#pragma once

#include <QByteArray>

// Bytes for the benches' images: they vary like real images, the same for
// the same number, and never hold one of the bytes in `avoid` (those a
// text's tags are made of), which stand as `instead`.
inline QByteArray VaryingBytes(int number, int size, const char* avoid, char instead)
{
    QByteArray bytes(size, '\0');
    const QByteArray avoided(avoid);
    quint32 x = 2654435761u * quint32(number + 1);
    for (int i = 0; i < size; ++i) {
        x = x * 1664525u + 1013904223u;
        const char c = char(x >> 24);
        bytes[i] = avoided.contains(c) ? instead : c;
    }
    return bytes;
}
