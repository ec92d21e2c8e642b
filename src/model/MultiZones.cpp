/*
 * Finds the zones of a multi image by adding up block lengths, since each zone starts where the
 * one before it ends. walkZone handles one section, filling a Zone and returning the next start.
 * Walk collects the zones it can place under either set of rules, while Whole takes the same steps
 * only to check that every zone ends inside the image. One wrong length shifts every position
 * after it.
 */
#include "model/MultiZones.h"

#include "model/BlockBytes.h"

#include <algorithm>
#include <climits>

namespace {

constexpr int ZoneTables = 17;
constexpr int WalkedFrom = 100;

using BlockBytes::byteAt;

// A 32-bit count field: the low 16 bits when the high 16 are clear, else -1.
int count32(const QByteArray& image, qint64 p)
{
    // Bytes 0, 0, 1, 2 give 258; 0, 1, 0, 0 give -1, which makes the item loops run zero times and
    // padLength take its default.
    if (byteAt(image, p) != 0 || byteAt(image, p + 1) != 0)
        return -1;
    return byteAt(image, p + 2) * 256 + byteAt(image, p + 3);
}

int signed16(const QByteArray& image, qint64 p)
{
    return static_cast<qint16>(static_cast<quint16>(byteAt(image, p) * 256 + byteAt(image, p + 1)));
}

int padLength(int type)
{
    switch (type) {
    case 0: return 10;
    case 1: return 12;
    case 2: return 21;
    case 3: return 39;
    case 4: return 9;
    default: return 6;
    }
}

// Walks one zone section from p; returns where the next one starts.
qint64 walkZone(const QByteArray& image, qint64 p, MultiZones::Rules rules, bool newLayout, MultiZones::Zone& zone)
{
    const bool stored = rules == MultiZones::Rules::StoredMulti;
    const qint64 end = image.size();
    const qint64 start = p;
    p += 35;

    const auto position = [](qint64 at) { return int(std::min<qint64>(at, INT_MAX)); };
    zone.controls = position(p);
    // The count's four bytes run to p + 8, one past the 8 bytes added below, so its last byte is
    // also byte 0 of the first item.
    zone.controlCount = count32(image, p + 5);
    p += 8;
    // The test against end stops a damaged count, which can reach 65535, from walking on far past
    // the image.
    for (int i = 0; i < zone.controlCount && p < end; ++i)
        p += MultiZones::ControlItemLength(image, p);

    zone.switchCount = count32(image, p + 5);
    p += 8;
    zone.switches = position(p);
    for (int i = 0; i < zone.switchCount && p < end; ++i)
        p += MultiZones::SwitchItemLength(image, p, rules, newLayout);

    for (int pad = 0; pad < 8; ++pad)
        p += padLength(count32(image, p + 3));
    p += 4;

    const qint64 arp = p;
    zone.arp = position(arp + 1);
    if (byteAt(image, arp + 42) == 1) {
        qint64 q = arp + 52;
        q += 6 + byteAt(image, q);
        q += 6 + byteAt(image, q);
        q += 4 + byteAt(image, q);
        q += 6;
        q += 4 + byteAt(image, q);
        // With all four length bytes 0, q ends at arp + 78: arpLength is 77 and the riff block
        // starts at arp + 70.
        zone.arpLength = position(q - (arp + 1));
        p = q - 8;
    } else {
        qint64 q = arp + 46;
        for (int list = 0; list < 4; ++list) {
            const int flag = byteAt(image, q + 3);
            // A flag of 200 carries data in a stored multi but not in the edit buffer.
            const bool carries = stored ? flag != 0 : flag >= 1 && flag <= 127;
            const int length = carries ? signed16(image, q + 5) : 0;
            // A negative length counts as 0, so q moves on by at least 6 and never back.
            q += 6 + std::max(length, 0);
        }
        p = q;
    }

    zone.riff = position(p);
    p += 44;
    zone.program = int(std::min<qint64>(p + 1, INT_MAX));
    p += 5;
    // Counted from riff, program lies at +45 and this entry count at +52; with 2 entries the
    // section ends at +64.
    const int entries = signed16(image, p + 3);
    p += 4 + 4 * qint64(std::max(entries, 0));
    p += 3;
    zone.offset = int(start);
    zone.length = int(std::min<qint64>(p - start, INT_MAX));
    return p;
}

} // namespace

namespace MultiZones {

bool ControlItemEmpty(const QByteArray& image, qint64 p) { return byteAt(image, p + 3) == 0xFF; }

int ControlItemLength(const QByteArray& image, qint64 p) { return ControlItemEmpty(image, p) ? 3 : 53; }

// The stored multi takes only 0xFF as the empty mark, the edit buffer every
// negative byte.
bool SwitchItemEmpty(const QByteArray& image, qint64 p, Rules rules)
{
    const int mark = byteAt(image, p + 4);
    return rules == Rules::StoredMulti ? mark == 0xFF : mark >= 0x80;
}

int SwitchItemLength(const QByteArray& image, qint64 p, Rules rules, bool newLayout)
{
    return SwitchItemEmpty(image, p, rules) ? 4 : (newLayout ? 157 : 153);
}

bool NewLayout(const QByteArray& image) { return byteAt(image, 23) == 3 && byteAt(image, 24) > 10; }

int ZoneCountPosition(const QByteArray& image) { return NewLayout(image) ? 67 : 49; }

int ZoneCount(const QByteArray& image)
{
    const int position = ZoneCountPosition(image);
    return position < image.size() ? byteAt(image, position) : 0;
}

int FirstZone(const QByteArray& image) { return NewLayout(image) ? 462 : 369; }

QList<Zone> Walk(const QByteArray& image, Rules rules)
{
    QList<Zone> zones;
    if (image.size() < WalkedFrom)
        return zones;
    const bool newLayout = NewLayout(image);
    const int count = std::min(ZoneCount(image), ZoneTables);
    qint64 p = FirstZone(image);
    for (int z = 0; z < count && p < image.size(); ++z) {
        Zone zone;
        p = walkZone(image, p, rules, newLayout, zone);
        // Both program bytes must lie inside: in an image of 1000 bytes a program at 998 is kept
        // and one at 999 ends the walk. The closing bytes of a kept zone may still run past the
        // end.
        if (qint64(zone.program) + 1 >= image.size())
            break;
        zones.append(zone);
    }
    return zones;
}

bool Whole(const QByteArray& image)
{
    const qint64 first = FirstZone(image);
    const int count = ZoneCount(image);
    if (image.size() < first || count > MaxZones)
        return false;
    const bool newLayout = NewLayout(image);
    qint64 p = first;
    for (int z = 0; z < count; ++z) {
        Zone zone;
        p = walkZone(image, p, Rules::StoredMulti, newLayout, zone);
        // p is one past the zone, so a p equal to the size is still whole. With a zone count of 0
        // the fixed sections alone are enough.
        if (p > image.size())
            return false;
    }
    return true;
}

int ZoneProgram(const QByteArray& image, const Zone& zone) { return signed16(image, zone.program); }

int FreeChannel(const QList<int>& channels)
{
    constexpr int Channels = 16;
    // With 1, 2 and 4 taken the result is 3; duplicates in the list change nothing.
    for (int channel = 1; channel <= Channels; ++channel)
        if (!channels.contains(channel))
            return channel;
    return 0;
}

QList<int> SummaryValues(const QByteArray& image, int zone, Rules rules)
{
    const QList<Zone> zones = Walk(image, rules);
    if (zone < 0 || zone >= zones.size())
        return {0, 0, 0, 0, 0};
    const Zone& z = zones[zone];
    // Offsets 3, 18 and 19 lie before the program field, so for a zone that Walk placed all five
    // bytes are inside the image.
    return {byteAt(image, z.program), byteAt(image, qint64(z.program) + 1), byteAt(image, qint64(z.offset) + 18),
            byteAt(image, qint64(z.offset) + 19), byteAt(image, qint64(z.offset) + 3)};
}

} // namespace MultiZones
