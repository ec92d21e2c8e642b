#pragma once

#include <QByteArray>

// A program's step-sequencer arpeggiator block of n steps whose step i has
// note firstNote + i, velocity 100 + i, duration 50 + i and beat 1 + i; whole
// (74 + 4n bytes) or cut to size bytes.
inline QByteArray stepBlock(int n, int size = -1, int firstNote = -12)
{
    QByteArray block(size < 0 ? 74 + 4 * n : size, '\0');
    if (block.size() > 51) {
        block[41] = char(1);
        block[51] = char(n);
    }
    for (int i = 0; i < n && 74 + 3 * n + i < block.size(); ++i) {
        block[52 + i] = char(firstNote + i);
        block[58 + n + i] = char(100 + i);
        block[64 + 2 * n + i] = char(50 + i);
        block[74 + 3 * n + i] = char(1 + i);
    }
    return block;
}
