/*
 * Turns a field description into a byte position in a multi image and moves big-endian values of
 * one, two or four bytes to and from it. Read and Write both go through Locate, which answers -1
 * for a field that does not fit, and then through ReadAt or WriteAt. The zone positions come from
 * the caller, so they must stem from a walk of the image as it stands: an edit that changes a
 * block's length makes them stale.
 */
#include "model/MultiFields.h"

#include "model/BlockBytes.h"

namespace {

constexpr int FXNew = 68;
constexpr int FXOld = 50;

// The first byte a field is counted from, and the bytes it must stay in.
struct Span {
    qint64 start = -1;
    qint64 first = 0;
    qint64 end = 0;
};

Span spanOf(const QByteArray& image, const QList<MultiZones::Zone>& zones, int zone, MultiFields::From from)
{
    using MultiFields::From;
    if (from == From::Image)
        return {0, 0, image.size()};
    if (from == From::FX)
        return {MultiZones::NewLayout(image) ? FXNew : FXOld, 0, image.size()};
    if (zone < 0 || zone >= zones.size())
        return {};
    const MultiZones::Zone& z = zones[zone];
    const qint64 first = z.offset;
    // Walk keeps a zone whose tail runs past the image as long as its program field fits, so the
    // end is cut to the image's size here.
    const qint64 end = std::min<qint64>(first + z.length, image.size());
    switch (from) {
    case From::Zone: return {first, first, end};
    case From::Program: return {z.program, first, end};
    case From::Arp: return {z.arp, first, end};
    case From::Riff: return {z.riff, first, end};
    default: return {};
    }
}

} // namespace

namespace MultiFields {

qint64 Locate(const QByteArray& image, const QList<MultiZones::Zone>& zones, int zone, const Field& field)
{
    const Span span = spanOf(image, zones, zone, field.from);
    if (span.start < 0)
        return -1;
    const qint64 at = span.start + field.position;
    return at >= span.first && at + field.width <= span.end ? at : -1;
}

int ReadAt(const QByteArray& image, qint64 at, int width, bool isSigned)
{
    if (at < 0 || !BlockBytes::fits(image, at, width))
        return 0;
    quint32 raw = 0;
    for (int i = 0; i < width; ++i)
        raw = raw << 8 | quint32(BlockBytes::byteAt(image, at + i));
    // Four bytes fill the int, so the cast already gives the sign; sign << 1 below would come to 0
    // at that width.
    if (!isSigned || width == 4)
        return int(raw);
    // One byte 0xFE gives raw 254 and sign 128, so the result is 254 - 256 = -2.
    const quint32 sign = 1u << (8 * width - 1);
    return raw & sign ? int(raw) - int(sign << 1) : int(raw);
}

void WriteAt(QByteArray& image, qint64 at, int width, int value)
{
    if (at < 0 || !BlockBytes::fits(image, at, width))
        return;
    // The low byte goes last: 0x1234 at width 2 stores 0x34 at at + 1, then 0x12 at at.
    for (int i = width - 1; i >= 0; --i) {
        image[at + i] = char(value & 0xFF);
        value = int(quint32(value) >> 8);
    }
}

int Read(const QByteArray& image, const QList<MultiZones::Zone>& zones, int zone, const Field& field)
{
    return ReadAt(image, Locate(image, zones, zone, field), field.width, field.isSigned);
}

bool Write(QByteArray& image, const QList<MultiZones::Zone>& zones, int zone, const Field& field, int value)
{
    const qint64 at = Locate(image, zones, zone, field);
    if (at < 0)
        return false;
    WriteAt(image, at, field.width, value);
    return true;
}

qint64 LocateItem(const QByteArray& image, const QList<MultiZones::Zone>& zones, int zone, Items items, int item,
                  const ItemField& field)
{
    if (zone < 0 || zone >= zones.size() || item < 0)
        return -1;
    const MultiZones::Zone& z = zones[zone];
    const bool controls = items == Items::Controls;
    const int count = controls ? z.controlCount : z.switchCount;
    // A count of -1, from a count field out of range, turns away item 0 as well.
    if (item >= count)
        return -1;
    const bool newLayout = MultiZones::NewLayout(image);
    const auto rules = MultiZones::Rules::EditBuffer;
    const qint64 zoneEnd = std::min<qint64>(qint64(z.offset) + z.length, image.size());
    // controls is the block's start, 8 bytes before its items, while switches already points at
    // the first item.
    qint64 p = controls ? qint64(z.controls) + 8 : qint64(z.switches);
    for (int i = 0; i < item; ++i) {
        if (p >= zoneEnd)
            return -1;
        p += controls ? MultiZones::ControlItemLength(image, p)
                      : MultiZones::SwitchItemLength(image, p, rules, newLayout);
    }
    // The mode byte of an empty item is the next item's first byte; every
    // other field stays inside its own item.
    const int modeAt = controls ? 3 : 4;
    const int length = controls ? MultiZones::ControlItemLength(image, p)
                                : MultiZones::SwitchItemLength(image, p, rules, newLayout);
    // An empty controller item at 200 ends at 203: a two-byte field at position 4 would end at 206
    // and gives -1, while the mode byte at 203 is bounded by the zone's end alone.
    const qint64 itemEnd = field.position == modeAt ? zoneEnd : std::min(p + length, zoneEnd);
    const qint64 at = p + field.position;
    return at + field.width <= itemEnd ? at : -1;
}

} // namespace MultiFields
