#pragma once

// Multi images built block by block, so that a test knows where every zone
// field lies.

#include <QByteArray>

#include <map>
#include <vector>

namespace multi_image {

inline void put16(QByteArray& image, int at, int value)
{
    image[at] = char((value >> 8) & 0xFF);
    image[at + 1] = char(value & 0xFF);
}

struct ZoneSpec {
    int program = 0;
    int low = 0, high = 127, channel = 1;
    // Every block with contents of its own: a controller item, a switch item
    // marked 0x80, a 39-byte pad, an arpeggiator (step mode or a list with
    // data) and two entry/exit entries.
    bool fat = false;
    bool stepMode = false;
    // 0 to 255: one 4-byte switch item whose empty mark (the byte after it)
    // is this value.
    int switchMark = -1;
};

// The smallest zone of zero bytes is 261 long (each pad entry of type 0 is
// 10 bytes).
inline QByteArray zoneSection(const ZoneSpec& z, bool newLayout)
{
    QByteArray common(35, '\0');
    common[3] = char(z.channel);
    common[18] = char(z.low);
    common[19] = char(z.high);

    QByteArray controls(8, '\0'), switches(8, '\0'), pads, arp, entries(4, '\0');
    if (z.fat) {
        QByteArray item(53, '\x11');
        item[0] = 1; // also the count's low byte
        controls += item;
        QByteArray sw(newLayout ? 157 : 153, '\x22');
        sw[0] = 1;
        sw[4] = char(0x80);
        switches += sw;
        QByteArray big(39, '\0');
        big[6] = 3;
        pads += big;
        for (int i = 1; i < 8; ++i)
            pads += QByteArray(10, '\0');
        entries += QByteArray(8, '\x33');
        entries[3] = 0;
        entries[4] = 2; // the count's low byte is the first entry's first byte
    } else {
        for (int i = 0; i < 8; ++i)
            pads += QByteArray(10, '\0');
        if (z.switchMark >= 0) {
            QByteArray sw(4, '\0');
            sw[0] = 1;
            switches += sw;
            pads[0] = char(z.switchMark);
        }
    }
    if (z.stepMode) {
        arp = QByteArray(52, '\0');
        arp[42] = 1;
        // Rows with counts 2, 0, 1, 5 (row 3 is 6 bytes whatever it says), 6.
        for (const auto& [count, length] : std::vector<std::pair<int, int>>{{2, 8}, {0, 6}, {1, 5}, {5, 6}, {6, 10}}) {
            QByteArray row(length, '\x44');
            row[0] = char(count);
            arp += row;
        }
        arp.chop(8); // the block ends 8 bytes before row 4 does
    } else {
        arp = QByteArray(46, '\0');
        for (int list = 0; list < 4; ++list) {
            QByteArray l(6, '\0');
            if (z.fat && list == 1) {
                l += QByteArray(10, '\x55');
                l[3] = 1;
                l[5] = 0;
                l[6] = 10; // the length's low byte is the first data byte
            }
            arp += l;
        }
    }
    QByteArray program(5, '\0');
    put16(program, 1, z.program);
    return common + controls + switches + pads + QByteArray(4, '\0') + arp + QByteArray(44, '\0') + program + entries
        + QByteArray(3, '\0');
}

// A plain new-layout zone with `items` switch items, item number to mode (-1
// "Off", 0 "MIDI CC", 1 "Chord"; every item not named "MIDI CC"). An "Off"
// item is the short empty item, whose mode is the byte after it.
inline QByteArray switchZone(const std::map<int, int>& modes, int items = 30)
{
    constexpr int ItemsAt = 35 + 8 + 8;
    QByteArray block;
    std::vector<int> marks;
    for (int i = 0; i < items; ++i) {
        const auto m = modes.find(i);
        const int mode = m == modes.end() ? 0 : m->second;
        if (mode == -1) {
            block += QByteArray(4, '\0');
            marks.push_back(int(block.size()));
            continue;
        }
        QByteArray item(157, '\0');
        item[4] = char(mode);
        block += item;
    }
    QByteArray zone = zoneSection({}, true);
    zone.insert(ItemsAt, block);
    for (const int at : marks)
        zone[ItemsAt + at] = char(0xFF);
    zone[ItemsAt] = char(items); // the count's low byte
    return zone;
}

inline QByteArray multiImage(const QByteArray& name, const std::vector<ZoneSpec>& zones, bool newLayout = false,
                             int count = -1)
{
    QByteArray image(newLayout ? 462 : 369, '\0');
    image.replace(0, name.size(), name);
    image[23] = 3;
    image[24] = char(newLayout ? 11 : 10);
    image[newLayout ? 67 : 49] = char(count < 0 ? int(zones.size()) : count);
    for (const ZoneSpec& z : zones)
        image += zoneSection(z, newLayout);
    return image;
}

} // namespace multi_image
