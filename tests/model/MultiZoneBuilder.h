#pragma once

// Multi images whose zones are built block by block from their variable
// parts, so that a test chooses each block's length and knows where every
// field lies. Unless a zone says otherwise every block has its smallest
// length: no controller or switch items, eight 6-byte pads, a 70-byte
// arpeggiator block outside step mode and no entries, 229 bytes in all.

#include "device/MultiImageFixture.h"

#include <QByteArray>

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

namespace zone_builder {

struct Zone {
    int program = 0;
    // The byte 3 after each controller item's start (0xFF: an empty item).
    std::vector<int> controls;
    // The raw 32-bit controls count; -1: the number of items.
    long long controlsCount = -1;
    // The byte 4 after each switch item's start (0x80 to 0xFF: empty).
    std::vector<int> switches;
    // Types of the first pads; the others are 256 (a 6-byte entry).
    std::vector<int> padTypes;
    // Step mode with these row counts.
    std::optional<std::array<int, 5>> stepCounts;
    // Outside step mode: the second list's flag and data length.
    int listFlag = 0;
    int listLength = 0;
    // The entry/exit count (-1 is stored FF FF).
    int entries = 0;
};

class Bytes {
public:
    char& at(int position)
    {
        if (position >= bytes.size())
            bytes.append(QByteArray(position + 1 - bytes.size(), '\0'));
        return bytes[position];
    }
    void put16(int position, int value)
    {
        at(position) = char((value >> 8) & 0xFF);
        at(position + 1) = char(value & 0xFF);
    }
    QByteArray bytes;
};

inline QByteArray zone(const Zone& z, bool newLayout)
{
    Bytes b;
    int p = 35;
    const long long controls = z.controlsCount < 0 ? static_cast<long long>(z.controls.size()) : z.controlsCount;
    for (int i = 0; i < 4; ++i)
        b.at(p + 5 + i) = char((controls >> (8 * (3 - i))) & 0xFF);
    p += 8;
    for (const int mode : z.controls) {
        b.at(p + 3) = char(mode);
        p += mode == 0xFF ? 3 : 53;
    }
    b.put16(p + 7, int(z.switches.size()));
    p += 8;
    for (const int mark : z.switches) {
        b.at(p + 4) = char(mark);
        p += mark >= 0x80 ? 4 : (newLayout ? 157 : 153);
    }
    for (int pad = 0; pad < 8; ++pad) {
        const int type = pad < int(z.padTypes.size()) ? z.padTypes[pad] : 0x100;
        b.put16(p + 3, type >> 16);
        b.put16(p + 5, type & 0xFFFF);
        const int lengths[] = {10, 12, 21, 39, 9};
        p += type >= 0 && type <= 4 ? lengths[type] : 6;
    }
    p += 4;
    const int arp = p;
    if (z.stepCounts) {
        b.at(arp + 42) = 1;
        int q = arp + 52;
        const int fixed[] = {6, 6, 4, 6, 4};
        for (int row = 0; row < 5; ++row) {
            const int count = (*z.stepCounts)[row];
            b.at(q) = char(count);
            q += fixed[row] + (row == 3 ? 0 : count);
        }
        p = q - 8;
    } else {
        int q = arp + 46;
        for (int list = 0; list < 4; ++list) {
            const bool carries = list == 1 && z.listLength > 0;
            if (carries) {
                b.at(q + 3) = char(z.listFlag);
                b.put16(q + 5, z.listLength);
            }
            q += 6 + (carries && z.listFlag >= 1 && z.listFlag <= 127 ? z.listLength : 0);
        }
        p = q;
    }
    p += 44;
    b.put16(p + 1, z.program);
    p += 5;
    b.put16(p + 3, z.entries);
    p += 4 + 4 * std::max(z.entries, 0) + 3;
    b.at(p - 1);
    return b.bytes.left(p);
}

inline QByteArray build(const std::vector<Zone>& zones, bool newLayout, int count = -1)
{
    QByteArray image = multi_image::multiImage("Multi", {}, newLayout, count < 0 ? int(zones.size()) : count);
    for (const Zone& z : zones)
        image += zone(z, newLayout);
    return image;
}

} // namespace zone_builder
