#include "emulator/MultiImage.h"

#include <algorithm>
#include <iterator>

namespace rt9emu {

namespace {

// A reader of the image that notes any read outside it instead of reading.
struct Reader {
    const QByteArray& bytes;
    bool outside = false;

    int at(qsizetype i)
    {
        if (i < 0 || i >= bytes.size()) {
            outside = true;
            return 0;
        }
        return uchar(bytes[i]);
    }
    // A count of four bytes: the low two when the high two are 0, else -1.
    int count(qsizetype i)
    {
        const int b0 = at(i), b1 = at(i + 1), b2 = at(i + 2), b3 = at(i + 3);
        return b0 == 0 && b1 == 0 ? b2 * 256 + b3 : -1;
    }
    int signed16(qsizetype i) { return qint16(quint16(at(i) * 256 + at(i + 1))); }
    int signed8(qsizetype i) { return qint8(quint8(at(i))); }
};

constexpr int CommonLength = 35;
constexpr int HeaderLength = 8;     // the controls and switches blocks' headers
constexpr int EmptyControl = 3, FullControl = 53;
constexpr int EmptySwitch = 4, OldSwitch = 153, NewSwitch = 157;
constexpr int Pads = 8;
constexpr int FxLength = 4;
constexpr int ArpModeAt = 42, StepRowsAt = 52, ListsAt = 46, Lists = 4, ListHead = 6;
constexpr int RiffLength = 44;
constexpr int ProgramLength = 5;
constexpr int EntryHead = 4, EntryLength = 4;
constexpr int Closing = 3;
constexpr int ArpTempoAt = 16;       // from the arpeggiator offset
constexpr int VolumeAt = 11, PanAt = 15, BendDownAt = 2;   // from the program offset
constexpr int SmallestWalk = 100;
constexpr int RiffSegment = 6;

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

int controlLength(Reader& r, qsizetype item) { return r.at(item + 3) == 0xFF ? EmptyControl : FullControl; }

int switchLength(Reader& r, qsizetype item, bool newLayout)
{
    return r.signed8(item + 4) < 0 ? EmptySwitch : newLayout ? NewSwitch : OldSwitch;
}

// Walks one zone from p; nothing when it would read or end past the image.
std::optional<MultiImage::Zone> walkZone(const QByteArray& image, qsizetype p, bool newLayout)
{
    Reader r{image};
    MultiImage::Zone zone;
    zone.at = int(p);
    const qsizetype end = image.size();
    p += CommonLength;
    const int controls = r.count(p + 5);
    p += HeaderLength;
    zone.controlsAt = int(p);
    zone.controls = controls;
    for (int i = 0; i < controls && !r.outside && p <= end; ++i)
        p += controlLength(r, p);
    const int switches = r.count(p + 5);
    p += HeaderLength;
    zone.switchesAt = int(p);
    zone.switches = switches;
    for (int i = 0; i < switches && !r.outside && p <= end; ++i)
        p += switchLength(r, p, newLayout);
    for (int i = 0; i < Pads; ++i)
        p += padLength(r.count(p + 3));
    p += FxLength;
    const qsizetype arp = p;
    zone.arpAt = int(arp + 1);
    if (r.at(arp + ArpModeAt) == 1) {
        qsizetype q = arp + StepRowsAt;
        q += 6 + r.at(q);
        q += 6 + r.at(q);
        q += 4 + r.at(q);
        q += 6;
        q += 4 + r.at(q);
        p = q - 8;
    } else {
        qsizetype q = arp + ListsAt;
        for (int i = 0; i < Lists; ++i) {
            const int flag = r.signed8(q + 3);
            const int length = flag >= 1 ? r.signed16(q + 5) : 0;
            q += ListHead + std::max(length, 0);
        }
        p = q;
    }
    zone.riffAt = int(p);
    p += RiffLength;
    zone.programAt = int(p + 1);
    p += ProgramLength;
    const int entries = r.signed16(p + 3);
    p += EntryHead + EntryLength * std::max(entries, 0);
    p += Closing;
    if (r.outside || p > end)
        return std::nullopt;
    zone.length = int(p - zone.at);
    return zone;
}

} // namespace

MultiImage MultiImage::blank(bool newLayout, const QByteArray& name, int zones)
{
    QByteArray image((newLayout ? 462 : 369), '\0');
    image.replace(0, NameLength, name.left(NameLength).leftJustified(NameLength, '\0'));
    image[23] = 3;
    image[24] = char(newLayout ? 11 : 10);
    MultiImage multi(image);
    multi.setZoneCount(0);
    for (int z = 0; z < zones; ++z)
        multi.takeZone(z, smallZone(z % 16 + 1, z + 1));
    return multi;
}

QByteArray MultiImage::smallZone(int channel, int program, int lowKey, int highKey)
{
    QByteArray zone;
    QByteArray common(CommonLength, '\0');
    common[2] = 2;   // active
    common[3] = char(channel);
    common[18] = char(lowKey);
    common[19] = char(highKey);
    common[32] = 127;   // velocity high
    common[33] = 1;     // linear curve
    zone += common;
    zone += QByteArray(HeaderLength, '\0');   // no controller items
    zone += QByteArray(HeaderLength, '\0');   // no switch items
    for (int i = 0; i < Pads; ++i)
        zone += QByteArray::fromHex("000000ff0000");   // a pad of no type
    zone += QByteArray(FxLength, '\0');
    zone += QByteArray(ListsAt + Lists * ListHead, '\0');   // list mode, four empty lists
    zone += QByteArray(RiffLength, '\0');
    QByteArray programBlock(ProgramLength, '\0');
    programBlock[1] = char((program >> 8) & 0xFF);
    programBlock[2] = char(program & 0xFF);
    programBlock[3] = char(0xFF);   // bend range down from the program
    zone += programBlock;
    // Two entries; the count's low byte is also the first entry's first.
    QByteArray entries(EntryHead + 2 * EntryLength, '\0');
    entries[4] = 2;
    entries[EntryHead + 3] = 100;   // volume
    entries[EntryHead + 7] = 64;    // pan
    zone += entries;
    zone += QByteArray(Closing, '\0');
    return zone;
}

QByteArray MultiImage::itemZone(bool newLayout)
{
    const QByteArray small = smallZone(1, 1);
    QByteArray controls(HeaderLength, '\0');
    controls += QByteArray::fromHex("020000");   // empty; the count's low byte is its first
    QByteArray full(FullControl, '\0');
    full[0] = char(0xFF);                          // the empty item's mode byte
    controls += full;
    QByteArray switches(HeaderLength, '\0');
    QByteArray sw(newLayout ? NewSwitch : OldSwitch, '\0');
    sw[0] = 2;
    switches += sw + QByteArray(EmptySwitch, '\0');
    QByteArray rest = small.mid(CommonLength + 2 * HeaderLength);
    rest[0] = char(0x80);                          // the empty switch item's mode byte
    return small.left(CommonLength) + controls + switches + rest;
}

bool MultiImage::newLayout() const
{
    return image_.size() > 24 && uchar(image_[23]) == 3 && uchar(image_[24]) > 10;
}

int MultiImage::zoneCount() const
{
    const int at = zoneCountAt();
    return at < image_.size() ? uchar(image_[at]) : 0;
}

void MultiImage::setZoneCount(int count)
{
    const int at = zoneCountAt();
    if (at < image_.size())
        image_[at] = char(count & 0xFF);
}

QList<MultiImage::Zone> MultiImage::zones() const
{
    QList<Zone> found;
    if (image_.size() < SmallestWalk)
        return found;
    const int count = std::min(zoneCount(), MaxZones);
    qsizetype p = firstZoneAt();
    const bool layout = newLayout();
    for (int z = 0; z < count; ++z) {
        const std::optional<Zone> zone = walkZone(image_, p, layout);
        if (!zone)
            break;
        found.append(*zone);
        p += zone->length;
    }
    return found;
}

bool MultiImage::isWholeZone(const QByteArray& block) const
{
    const std::optional<Zone> zone = walkZone(block, 0, newLayout());
    return zone && zone->length == block.size();
}

QByteArray MultiImage::used() const
{
    const QList<Zone> placed = zones();
    const qsizetype end = placed.isEmpty() ? firstZoneAt() : placed.last().at + placed.last().length;
    return image_.left(end);
}

QByteArray MultiImage::name() const { return image_.left(NameLength).leftJustified(NameLength, '\0'); }

QByteArray MultiImage::base() const
{
    const int length = newLayout() ? LongBaseLength : BaseLength;
    return image_.mid(BaseAt, length).leftJustified(length, '\0');
}

QByteArray MultiImage::effects() const { return image_.mid(effectsAt(), effectsLength()).leftJustified(effectsLength(), '\0'); }

std::optional<QByteArray> MultiImage::zone(int z) const
{
    const QList<Zone> placed = zones();
    if (z < 0 || z >= placed.size())
        return std::nullopt;
    return image_.mid(placed[z].at, placed[z].length);
}

QByteArray MultiImage::summary() const
{
    QByteArray out;
    for (const Zone& z : zones()) {
        out += image_.mid(z.programAt, 2);
        out += image_[z.at + 18];
        out += image_[z.at + 19];
        out += image_[z.at + 3];
    }
    return out;
}

bool MultiImage::takeBase(const QByteArray& name, const QByteArray& base)
{
    const bool layout = newLayout();
    if (base.size() != BaseLength && !(layout && base.size() == LongBaseLength))
        return false;
    const bool baseNew = uchar(base[0]) == 3 && uchar(base[1]) > 10;
    if (baseNew != layout)
        return false;
    if (image_.size() < BaseAt + base.size())
        image_.append(QByteArray(BaseAt + base.size() - image_.size(), '\0'));
    image_.replace(BaseAt, base.size(), base);
    setName(name);
    return true;
}

void MultiImage::setName(const QByteArray& name)
{
    if (image_.size() < NameLength)
        image_.append(QByteArray(NameLength - image_.size(), '\0'));
    image_.replace(0, NameLength, name.left(NameLength).leftJustified(NameLength, '\0'));
}

bool MultiImage::takeEffects(const QByteArray& block)
{
    if (block.size() != effectsLength())
        return false;
    if (image_.size() < effectsAt() + effectsLength())
        image_.append(QByteArray(effectsAt() + effectsLength() - image_.size(), '\0'));
    image_.replace(effectsAt(), effectsLength(), block);
    return true;
}

bool MultiImage::takeZone(int z, const QByteArray& block)
{
    const QList<Zone> placed = zones();
    if (z < 0 || z >= MaxZones || z > placed.size() || !isWholeZone(block))
        return false;
    if (image_.size() < firstZoneAt())
        image_.append(QByteArray(firstZoneAt() - image_.size(), '\0'));
    if (z == placed.size()) {
        // The zone after the last: whatever followed the last zone is not used.
        image_ = used() + block;
        setZoneCount(z + 1);
        return true;
    }
    const Zone& old = placed[z];
    image_.replace(old.at, old.length, block);
    return true;
}

bool MultiImage::put(qsizetype at, int width, int value)
{
    if (at < 0 || at + width > image_.size())
        return false;
    for (int i = 0; i < width; ++i)
        image_[at + i] = char((value >> (8 * (width - 1 - i))) & 0xFF);
    return true;
}

std::optional<int> MultiImage::tempo() const
{
    const QList<Zone> placed = zones();
    if (placed.isEmpty())
        return std::nullopt;
    Reader r{image_};
    const int t = r.signed16(placed[0].arpAt + ArpTempoAt);
    return r.outside ? std::nullopt : std::optional<int>(t);
}

std::optional<int> MultiImage::eqComp(int id) const
{
    // One byte: the two in/out switches, side-chain input, feedback,
    // character and the routing row. Gains, frequencies, widths, the
    // compressor's output gain, crossovers and bands: a sign byte, then the
    // value, which is less 256 when the sign byte is set.
    static constexpr int bytes[] = {2189, 2231, 2233, 2235, 2239, 2282, 2283, 2284};
    const bool single = std::find(std::begin(bytes), std::end(bytes), id) != std::end(bytes);
    const bool pair = id % 2 == 1 && ((id >= 2191 && id <= 2217) || id == 2237 || (id >= 2241 && id <= 2279));
    if (newLayout() || !(single || pair))
        return std::nullopt;
    Reader r{image_};
    const qsizetype at = effectsAt() + id - 2000;
    const int value = r.at(at);
    const int result = single || r.at(at - 1) == 0 ? value : value - 256;
    return r.outside ? std::nullopt : std::optional<int>(result);
}

void MultiImage::applyParameter(int page, int zone, int segment, int instance, int parameter, int value)
{
    constexpr int CommonPage = 4, ZonePage = 5, EffectsPage = 6;
    constexpr int TempoSegment = 5;
    if (page == ZonePage && segment == TempoSegment) {
        if (instance == 0)
            applyTempo(parameter, value);
        return;
    }
    if (page == ZonePage) {
        applyZoneParameter(zone, segment, instance, parameter, value);
        return;
    }
    if (page == EffectsPage) {
        applyEffectsParameter(segment, instance, parameter, value);
        return;
    }
    if (page != CommonPage || segment != 0 || instance != 0)
        return;
    // Multi-wide settings of the base section, by image byte; the ribbon
    // sections and the arpeggiator sync are not kept in the multi.
    int at = -1;
    switch (parameter) {
    case 2: at = 38; break;    // number of ribbon sections
    case 3: at = 39; break;    // mutes
    case 7: at = 33; break;    // arpeggiator global
    case 9: at = 46; break;    // AUX effects channel
    case 10: at = 48; break;   // organ-mode channel
    default: return;
    }
    put(at, 1, value);
}

void MultiImage::applyZoneParameter(int zone, int segment, int instance, int parameter, int value)
{
    const QList<Zone> placed = zones();
    if (zone < 0 || zone >= placed.size())
        return;
    const Zone& z = placed[zone];
    constexpr int ControllerSegment = 2, SwitchSegment = 3;
    if (segment == ControllerSegment || segment == SwitchSegment) {
        applyItemParameter(z, segment, instance, parameter, value);
        return;
    }
    if (instance != 0)
        return;
    // Position from the zone's first byte (or, for the fields behind the
    // zone program block, from its program offset) and width.
    enum From { ZoneStart, Program, Riff };
    struct Field {
        int at = -1;
        int width = 1;
        From from = ZoneStart;
    };
    Field f;
    if (segment == 0) {
        switch (parameter) {
        case 0: f = {2}; break;     // status
        case 1: f = {3}; break;     // channel
        case 2: f = {5}; break;     // destination
        case 3: f = {6}; break;     // bend range up
        case 8: f = {11, 2}; break; // MIDI bank
        case 9:
            // The MIDI program travels one below what the zone keeps (255
            // for a kept 0).
            f = {13};
            value = (value + 1) & 0xFF;
            break;
        case 10: f = {14}; break;   // entry program change
        case 11: f = {15}; break;   // bank mode
        case 14: f = {0, 2, Program}; break;   // the zone's program
        case 15: f = {18}; break;   // key zone low
        case 16: f = {19}; break;   // key zone high
        case 17: f = {20}; break;   // note map
        case 18: f = {21, 2}; break;   // transpose
        case 19: f = {23}; break;   // arpeggiator off/on
        case 23: f = {VolumeAt, 1, Program}; break;
        case 25: f = {PanAt, 1, Program}; break;
        case 34: f = {BendDownAt, 1, Program}; break;
        default: return;
        }
    } else if (segment == 1) {
        switch (parameter) {
        case 0: f = {27, 2}; break;   // velocity scale
        case 1: f = {29, 2}; break;   // velocity offset
        case 2: f = {31}; break;      // velocity low
        case 3: f = {32}; break;      // velocity high
        case 4: f = {33}; break;      // velocity curve
        case 5: f = {34}; break;      // mode
        case 6: f = {35}; break;      // fixed-mode value
        default: return;
        }
    } else if (segment == RiffSegment) {
        switch (parameter) {
        case 0: f = {2, 1, Riff}; break;    // active
        case 1: f = {3, 4, Riff}; break;    // song
        case 14:
            // The tempo source, or a fixed tempo in whole beats per minute
            // kept as hundredths.
            f = {19, 2, Riff};
            if (value > 19)
                value *= 100;
            break;
        case 17:   // start, high half
        case 19:   // stop, high half
            riffHighs_[{zone, parameter == 19}] = value;
            return;
        case 18:   // start (bytes 27 to 30), low half
        case 20:   // stop (bytes 31 to 34), low half
            f = {parameter == 18 ? 27 : 31, 4, Riff};
            value += riffHighs_.value({zone, parameter == 20}) * 8192;
            break;
        case 16: f = {23, 1, Riff}; break;   // source track
        case 21: f = {33, 1, Riff}; break;   // velocity
        case 22: f = {34, 2, Riff}; break;   // duration
        case 23: f = {36, 2, Riff}; break;   // tick offset
        case 24: f = {17, 1, Riff}; break;   // release sync zone, on the sync zone's byte
        case 25: f = {18, 1, Riff}; break;   // release sync type, on the sync type's byte
        default:
            // Loop to sync type, one byte each from 7.
            if (parameter >= 2 && parameter <= 13)
                f = {parameter + 5, 1, Riff};
            else
                return;
        }
    } else {
        return;
    }
    const qsizetype at = (f.from == Program ? z.programAt : f.from == Riff ? z.riffAt : z.at) + f.at;
    // A field the zone does not reach (volume and pan of a zone with fewer
    // than two entries) is not there to change.
    if (at + f.width > z.at + z.length)
        return;
    put(at, f.width, value);
}

void MultiImage::applyItemParameter(const Zone& zone, int segment, int item, int parameter, int value)
{
    const bool controller = segment == 2;
    const bool layout = newLayout();
    int at = -1;
    int width = 1;
    if (controller) {
        switch (parameter) {
        case 0: at = 4, width = 2; break;    // destination
        case 1: at = 14, width = 2; break;   // scale
        case 2: at = 16, width = 2; break;   // offset
        case 5: at = 21; break;              // entry position
        case 6: at = 23; break;              // exit value
        case 7: at = 18; break;              // curve
        default: return;
        }
    } else if (parameter >= 21 && parameter <= 28) {
        at = (layout ? 46 : 42) + parameter - 21;   // keys 1 to 8
    } else {
        switch (parameter) {
        case 0: at = 5, width = 2; break;                       // destination
        case 2: at = 25, width = layout ? 2 : 1; break;         // ON value
        case 3: at = layout ? 27 : 26, width = layout ? 2 : 1; break;   // OFF value
        case 4: at = layout ? 33 : 29; break;                   // entry state
        case 5: at = layout ? 35 : 31; break;                   // exit state
        case 6: at = 3; break;                                  // type
        case 20: at = layout ? 45 : 41; break;                  // velocity
        case 17:
            // The mode: "MIDI CC" (0) and "Chord" (1) are both full items;
            // "Off" is the short empty item, a change of length.
            if (value < 0 || value > 1)
                return;
            at = 4;
            break;
        default: return;
        }
    }
    const int count = controller ? zone.controls : zone.switches;
    if (item < 0 || item >= count)
        return;
    Reader r{image_};
    qsizetype p = controller ? zone.controlsAt : zone.switchesAt;
    for (int i = 0; i < item; ++i)
        p += controller ? controlLength(r, p) : switchLength(r, p, layout);
    const int length = controller ? controlLength(r, p) : switchLength(r, p, layout);
    // An empty item is too short for its fields: they would land on the next.
    if (r.outside || at + width > length)
        return;
    put(p + at, width, value);
}

void MultiImage::applyEffectsParameter(int segment, int instance, int parameter, int value)
{
    const bool layout = newLayout();
    const qsizetype section = effectsAt();
    if (segment == 0 && instance == 0) {
        // The AUX overrides: chain (two bytes), on/off, chain output, modulation.
        struct Override {
            int newAt;
            int oldAt;
            int width;
        };
        static constexpr Override overrides[] = {
            {226, 162, 2}, {228, 164, 2}, {233, 167, 1}, {235, 169, 1},
            {239, 171, 1}, {241, 173, 1}, {244, 174, 1}, {245, 175, 1},
        };
        if (parameter < 0 || parameter >= int(std::size(overrides)))
            return;
        const Override& o = overrides[parameter];
        put(section + (layout ? o.newAt : o.oldAt), o.width, value);
        return;
    }
    if (segment != 1 || instance < 0 || instance > 15)
        return;
    const int c = instance;
    int at = -1;
    int width = 1;
    switch (parameter) {
    case 2: at = 34 + 2 * c, width = 2; break;   // AUX 1 send level
    case 3: at = 66 + 2 * c, width = 2; break;   // AUX 2 send level
    case 4: at = 131 + 2 * c; break;             // AUX 1 send output
    case 5: at = 163 + 2 * c; break;             // AUX 2 send output
    default: return;   // the allocation and the effect outputs are the keyboard's own
    }
    // The old layout keeps its overrides where the later channels' send
    // outputs would be: they are not written over.
    constexpr int OldOverridesFirst = 162, OldOverridesLast = 175;
    if (!layout && at + width - 1 >= OldOverridesFirst && at <= OldOverridesLast)
        return;
    put(section + at, width, value);
}

void MultiImage::applyTempo(int parameter, int value)
{
    constexpr int BeatsParameter = 24, HundredthsParameter = 25;
    const std::optional<int> t = tempo();
    if (!t)
        return;
    const int whole = *t / 100;
    int next = 0;
    if (parameter == BeatsParameter)
        next = value < 20 ? 0 : 100 * value + (*t - 100 * whole);   // below 20: the system clock
    else if (parameter == HundredthsParameter)
        next = 100 * std::max(whole, 19) + value;
    else
        return;
    put(zones().first().arpAt + ArpTempoAt, 2, next);
}

} // namespace rt9emu
