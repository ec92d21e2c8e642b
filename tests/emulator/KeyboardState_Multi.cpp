// Multi parameter messages into the keyboard's multi edit buffer: zone
// settings, riff positions and the tempo (page 5, controller 111 the zone)
// into the zone sections, effects settings (page 6) into the effects
// section. The keyboard finds a zone's riff and arpeggiator blocks by walking
// the zone section's variable blocks.
#include "emulator/KeyboardState.h"

#include <algorithm>
#include <array>
#include <optional>

namespace rt9emu {

namespace {

constexpr int MultiType = 11;
constexpr int BasePart = 0, EffectsPart = 1, ZonePart = 2;
constexpr int ZonePage = 5, EffectsPage = 6;
constexpr int CommonSegment = 0, VelocitySegment = 1, TempoSegment = 5, RiffSegment = 6;

wire::Address multiBlock(int part, int index = 0) { return {MultiType, 0, 0, part, index}; }

int u8(const QByteArray& d, int at) { return at >= 0 && at < d.size() ? int(uchar(d[at])) : 0; }
int s8(const QByteArray& d, int at) { return at >= 0 && at < d.size() ? int(qint8(d[at])) : 0; }
int s16(const QByteArray& d, int at) { return qint16(quint16(u8(d, at) << 8 | u8(d, at + 1))); }

// Most significant byte first; nothing for a field past the block's end.
void put(QByteArray& d, int at, int width, int value)
{
    if (at < 0 || at + width > d.size())
        return;
    for (int i = width - 1; i >= 0; --i, value >>= 8)
        d[at + i] = char(value & 0xFF);
}

// A count the keyboard keeps as four bytes of which only the last two are
// used: -1 when the first two are not 0.
int count32(const QByteArray& d, int at) { return u8(d, at) == 0 && u8(d, at + 1) == 0 ? u8(d, at + 2) * 256 + u8(d, at + 3) : -1; }

struct ZoneBlocks {
    int arp = -1;  // first byte of the arpeggiator block
    int riff = -1; // first byte of the riff block
};

ZoneBlocks walk(const QByteArray& zone, bool newLayout)
{
    int p = 35; // the common block
    const int controls = count32(zone, p + 5);
    p += 8;
    for (int i = 0; i < controls; ++i)
        p += u8(zone, p + 3) == 0xFF ? 3 : 53;
    const int switches = count32(zone, p + 5);
    p += 8;
    for (int i = 0; i < switches; ++i)
        p += s8(zone, p + 4) < 0 ? 4 : (newLayout ? 157 : 153);
    for (int pad = 0; pad < 8; ++pad) {
        static constexpr std::array<int, 5> Lengths{10, 12, 21, 39, 9};
        const int type = count32(zone, p + 3);
        p += type >= 0 && type < int(Lengths.size()) ? Lengths[std::size_t(type)] : 6;
    }
    p += 4; // the zone's effects
    ZoneBlocks at;
    at.arp = p;
    if (u8(zone, p + 42) == 1) {
        int q = p + 52;
        for (int extra : {6, 6, 4})
            q += extra + u8(zone, q);
        q += 6;
        q += 4 + u8(zone, q);
        p = q - 8;
    } else {
        int q = p + 46;
        for (int list = 0; list < 4; ++list) {
            const int length = s8(zone, q + 3) >= 1 ? s16(zone, q + 5) : 0;
            q += 6 + (length >= 1 ? length : 0);
        }
        p = q;
    }
    at.riff = p;
    return at;
}

struct Field {
    int position;
    int width;
};

// The zone common block's fields by parameter message.
std::optional<Field> commonField(int segment, int parameter)
{
    struct Row {
        int segment, parameter;
        Field field;
    };
    static constexpr Row Rows[] = {
        {0, 0, {2, 1}},   {0, 1, {3, 1}},   {0, 2, {5, 1}},   {0, 3, {6, 1}},   {0, 8, {11, 2}},
        {0, 10, {14, 1}}, {0, 11, {15, 1}}, {0, 15, {18, 1}}, {0, 16, {19, 1}}, {0, 17, {20, 1}},
        {0, 18, {21, 2}}, {0, 19, {23, 1}}, {1, 0, {27, 2}},  {1, 1, {29, 2}},  {1, 2, {31, 1}},
        {1, 3, {32, 1}},  {1, 4, {33, 1}},  {1, 5, {34, 1}},  {1, 6, {35, 1}},
    };
    for (const Row& r : Rows)
        if (r.segment == segment && r.parameter == parameter)
            return r.field;
    return std::nullopt;
}

// The riff block's plain fields by parameter; the start and stop points
// (17 to 20) come in two messages.
std::optional<Field> riffField(int parameter)
{
    switch (parameter) {
    case 0: return Field{2, 1};
    case 1: return Field{3, 4};
    default:
        if (parameter >= 2 && parameter <= 13)
            return Field{parameter + 5, 1};
        return std::nullopt;
    }
}

} // namespace

bool KeyboardState::multiNewLayout()
{
    const QByteArray& base = block(multiBlock(BasePart)).data;
    return u8(base, 0) == 3 && u8(base, 1) > 10;
}

void KeyboardState::applyMultiParameter(int page, int zone, int segment, int instance, int parameter, int value)
{
    if (page == EffectsPage) {
        QByteArray& fx = block(multiBlock(EffectsPart)).data;
        if (segment == 1 && instance >= 0 && instance < 16) {
            // The allocation is the keyboard's own choice; it is only
            // recorded.
            static constexpr std::array<Field, 4> Sends{{{34, 2}, {66, 2}, {131, 1}, {163, 1}}};
            if (parameter >= 2 && parameter <= 5) {
                const Field f = Sends[std::size_t(parameter - 2)];
                put(fx, f.position + 2 * instance, f.width, value);
            }
        } else if (segment == 0 && instance == 0 && parameter >= 0 && parameter <= 7) {
            static constexpr std::array<int, 8> NewAt{226, 228, 233, 235, 239, 241, 244, 245};
            static constexpr std::array<int, 8> OldAt{162, 164, 167, 169, 171, 173, 174, 175};
            const int at = (multiNewLayout() ? NewAt : OldAt)[std::size_t(parameter)];
            put(fx, at, parameter < 2 ? 2 : 1, value);
        }
        return;
    }
    if (page != ZonePage)
        return;
    if (segment == TempoSegment) {
        // The multi tempo: the first zone's arpeggiator tempo, beats x 100 +
        // hundredths.
        if (!contains(multiBlock(ZonePart, 0)))
            return;
        QByteArray& first = block(multiBlock(ZonePart, 0)).data;
        const int at = walk(first, multiNewLayout()).arp + 17;
        const int tempo = s16(first, at);
        if (parameter == 24)
            put(first, at, 2, value * 100 + tempo % 100);
        else if (parameter == 25)
            put(first, at, 2, std::max(tempo / 100, 19) * 100 + value);
        return;
    }
    if (!contains(multiBlock(ZonePart, zone)))
        return;
    QByteArray& section = block(multiBlock(ZonePart, zone)).data;
    if (segment == CommonSegment || segment == VelocitySegment) {
        if (const auto f = commonField(segment, parameter))
            put(section, f->position, f->width, value);
        return;
    }
    if (segment != RiffSegment)
        return;
    const int riff = walk(section, multiNewLayout()).riff;
    if (parameter >= 17 && parameter <= 20) {
        // A point goes as its count of 8192s, then the rest.
        const bool stop = parameter >= 19;
        const bool high = parameter % 2 == 1;
        if (high)
            riffHighs_[{zone, stop}] = value;
        else
            put(section, riff + (stop ? 31 : 27), 4, riffHighs_.value({zone, stop}) * 8192 + value);
        return;
    }
    if (const auto f = riffField(parameter))
        put(section, riff + f->position, f->width, value);
}

} // namespace rt9emu
