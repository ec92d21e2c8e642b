#include "emulator/KeyboardState.h"

#include <algorithm>

namespace rt9emu {

namespace {

constexpr int NameLength = 20;
constexpr int BendRangeDownAt = 53;   // common block byte of "Pitch Bend Range Dn"

enum Type : int { Program = 2, Master = 4, Algorithm = 5, ArpPreset = 6, Multi = 11, EffectPreset = 12, Chain = 13 };
enum ProgramPart : int { Common = 0, Layer = 1, Organ = 2, LayerSummary = 3, Info = 4, VirtualParameters = 5, Arp = 6, Extra = 7 };
enum MultiPart : int { Base = 0, MultiEffects = 1, Zone = 2, ZoneSummary = 3 };
enum ChainPart : int { ChainBase = 0, Modulation = 4, FirstBox = 16, LastBox = 31 };
enum MasterPart : int { VolumePan = 3 };

constexpr int LayerSummaryRecord = 52;
constexpr int LayerSummaryNameAt = 2;
constexpr int LayerSummaryHighKeyAt = 22;
constexpr int LayerSummaryLowKeyAt = 23;
// Where a layer record keeps what its summary shows.
constexpr int LayerKeyLowAt = 2;
constexpr int LayerKeyHighAt = 3;
constexpr int LayerNameAt = 290;
// Volume and pan of the channels: eight values per channel, the program the
// channel plays as the third (high) and fourth (low).
constexpr int Channels = 16;
constexpr int VolumePanEntry = 8;
constexpr int VolumePanProgramAt = 2;

// A 16-bit number at a byte and the next, high byte first.
void putWide(QByteArray& data, int at, int value)
{
    data[at] = char((value >> 8) & 0xFF);
    data[at + 1] = char(value & 0xFF);
}

// A block behind its 4-byte length header: 0, 0, then the length as a
// 16-bit number, high byte first.
std::optional<QByteArray> headedBlock(const QByteArray& decoded)
{
    constexpr int HeaderLength = 4;
    if (decoded.size() < HeaderLength || decoded[0] != 0 || decoded[1] != 0)
        return std::nullopt;
    const int length = uchar(decoded[2]) * 256 + uchar(decoded[3]);
    if (length != decoded.size() - HeaderLength)
        return std::nullopt;
    return decoded.mid(HeaderLength);
}

// The length header in front of a block.
QByteArray withHeader(const QByteArray& block)
{
    QByteArray headed(2, '\0');
    headed += char((block.size() >> 8) & 0xFF);
    headed += char(block.size() & 0xFF);
    return headed + block;
}

// A program's arpeggiator block as the keyboard keeps it: 74 bytes, and in
// step-sequencer mode (byte 41 = 1) four rows of as many steps as byte 51
// gives behind them. Nothing for a block of any other length.
std::optional<QByteArray> wholeArpBlock(const QByteArray& block)
{
    constexpr int BaseLength = 74;
    constexpr int ModeAt = 41;
    constexpr int StepsAt = 51;
    constexpr int StepRows = 4;
    if (block.size() < BaseLength)
        return std::nullopt;
    const int steps = block[ModeAt] == 1 ? uchar(block[StepsAt]) : 0;
    if (block.size() != BaseLength + StepRows * steps)
        return std::nullopt;
    return block;
}

QByteArray nameField(const QByteArray& text)
{
    QByteArray name = text.left(NameLength);
    name.append(QByteArray(NameLength - name.size(), '\0'));
    return name;
}

} // namespace

std::optional<KeyboardState::BlockLayout> KeyboardState::layout(int type, int part)
{
    switch (type) {
    case Program:
        switch (part) {
        case Common: return BlockLayout{NameLength, 133, true};
        case Layer: return BlockLayout{0, 318, true};
        case Organ: return BlockLayout{0, 92, true};
        case LayerSummary: return BlockLayout{0, 0, false};
        case Info: return BlockLayout{0, 68, false};
        case VirtualParameters: return BlockLayout{0, 132, false};
        case Arp: return BlockLayout{0, 74, false};
        case Extra: return BlockLayout{0, 16, false};
        default: return std::nullopt;
        }
    case Master:
        switch (part) {
        case 0: return BlockLayout{0, 128, false};  // MIDI and main settings
        case 1: return BlockLayout{0, 300, false};  // effects, EQ and compressor
        case 2: return BlockLayout{0, 900, false};  // edit settings (user level at 889)
        case VolumePan: return BlockLayout{0, Channels * VolumePanEntry, false};
        case 5: return BlockLayout{0, 16, false};   // messages (contrast at 11)
        default: return std::nullopt;
        }
    case Algorithm:
        if (part == 0 || part == 1)
            return BlockLayout{0, 24, true};
        return std::nullopt;
    case Multi:
        // The old layout's sizes; the multi's image decides what it takes
        // (MultiImage): a 45-byte base and 394 bytes of effects in the new
        // layout, a zone of any length that is one whole zone.
        switch (part) {
        case Base: return BlockLayout{NameLength, 27, false};
        case MultiEffects: return BlockLayout{0, 319, false};
        case Zone: return BlockLayout{0, 237, false};
        case ZoneSummary: return BlockLayout{0, 0, false};
        default: return std::nullopt;
        }
    case EffectPreset:
        return BlockLayout{0, 64, false};
    case Chain:
        if (part == ChainBase)
            return BlockLayout{NameLength, 234, false};
        if (part == Modulation)
            return BlockLayout{0, 60, false};
        if (part >= FirstBox && part <= LastBox)
            return BlockLayout{0, 100, false};
        return std::nullopt;
    default:
        return std::nullopt;
    }
}

KeyboardState::KeyboardState() { currentProgram.fill(1); }

KeyboardState::Key KeyboardState::keyOf(const wire::Address& a)
{
    if (a.stored())
        return {a.type, a.number, wire::StoredSource, a.part,
                a.type == Chain || (a.type == Program && a.part == Arp) ? 0 : a.index};
    switch (a.type) {
    case Program:
        // The arpeggiator block is asked for at index 0 and sent to index 1.
        return {a.type, 0, a.source & 0x0F, a.part, a.part == Arp ? 0 : a.index};
    case Algorithm:
        return {a.type, 0, a.source & 0x0F, a.part, a.index};
    case Chain:
        // Asked for with the channel, sent with 0: one edit slot either way.
        return {a.type, 0, 0, a.part, a.index};
    case EffectPreset:
        return {a.type, a.number, 0, a.part, a.index};
    default:
        return {a.type, 0, 0, a.part, a.index};
    }
}

KeyboardState::Block KeyboardState::defaultBlock(const wire::Address& a) const
{
    const BlockLayout s = layout(a.type, a.part).value_or(BlockLayout{});
    Block block;
    block.data = a.type == Chain && a.part == ChainBase && !a.stored() ? blankChainSlot() : QByteArray(s.length, '\0');
    if (s.nameLength == 0)
        return block;
    QByteArray name;
    if (a.type == Program)
        name = a.stored() ? "Program " + QByteArray::number(a.number) : "Init " + QByteArray::number((a.source & 0x0F) + 1);
    else if (a.type == Chain)
        name = a.stored() ? "Chain " + QByteArray::number(a.number) : "Init Chain " + QByteArray::number(a.index);
    block.name = nameField(name);
    return block;
}

KeyboardState::Block& KeyboardState::block(const wire::Address& address)
{
    const Key key = keyOf(address);
    auto it = blocks_.find(key);
    if (it == blocks_.end())
        it = blocks_.insert(key, defaultBlock(address));
    return it.value();
}

bool KeyboardState::contains(const wire::Address& address) const { return blocks_.contains(keyOf(address)); }

QByteArray KeyboardState::nameOf(const wire::Address& address)
{
    QByteArray name = block(address).name;
    while (name.endsWith('\0'))
        name.chop(1);
    return name;
}

int KeyboardState::layerCount(int number, int source) const
{
    return layerCounts_.value({number, source == wire::StoredSource ? source : (source & 0x0F)}, 1);
}

void KeyboardState::setLayerCount(int number, int source, int count)
{
    layerCounts_[{number, source == wire::StoredSource ? source : (source & 0x0F)}] = count;
}

QByteArray KeyboardState::layerSummary(const wire::Address& a)
{
    // The count plain, then one record per layer, packed.
    const int count = layerCount(a.number, a.source);
    QByteArray records(count * LayerSummaryRecord, '\0');
    for (int i = 0; i < count; ++i) {
        // A layer the edit buffer holds gives its own name and key range.
        const wire::Address layer{a.type, a.number, a.source, Layer, i};
        const QByteArray record = contains(layer) ? block(layer).data : QByteArray();
        const bool named = record.size() >= LayerNameAt + NameLength;
        const QByteArray name = named ? record.mid(LayerNameAt, NameLength) : nameField("Layer " + QByteArray::number(i + 1));
        const int at = i * LayerSummaryRecord;
        records.replace(at + LayerSummaryNameAt, NameLength, name);
        records[at + LayerSummaryHighKeyAt] = named ? record[LayerKeyHighAt] : char(127);
        records[at + LayerSummaryLowKeyAt] = named ? record[LayerKeyLowAt] : char(0);
    }
    return QByteArray(1, char(count)) + wire::pack(records);
}

QByteArray KeyboardState::volumeAndPan(const wire::Address& a)
{
    // The block as kept, with each channel's program as the program changes
    // left it; a block cut short keeps only the numbers it has room for.
    QByteArray data = block(a).data;
    for (int c = 0; c < Channels; ++c) {
        const int at = c * VolumePanEntry + VolumePanProgramAt;
        if (at + 1 >= data.size())
            break;
        data[at] = char(currentProgram[std::size_t(c)] / 256);
        data[at + 1] = char(currentProgram[std::size_t(c)] % 256);
    }
    return wire::pack(data);
}

MultiImage& KeyboardState::multi(int number)
{
    if (number == 0)
        return editMulti_;
    auto it = storedMultis_.find(number);
    if (it == storedMultis_.end())
        it = storedMultis_.insert(number, MultiImage::blank(false, "Multi " + QByteArray::number(number), 1));
    return it.value();
}

void KeyboardState::putMulti(int number, const MultiImage& image)
{
    if (number == 0) {
        editMulti_ = image;
        return;
    }
    storedMultis_[number] = image;
    if (!userObjects_.contains({Multi, number}))
        userObjects_.append({Multi, number});
}

void KeyboardState::loadMulti(int number)
{
    if (number > 0 && isUserObject(Multi, number))
        editMulti_ = storedMultis_.value(number);
}

std::optional<QByteArray> KeyboardState::multiReply(const wire::Address& a)
{
    const MultiImage& m = multi(a.stored() ? a.number : 0);
    switch (a.part) {
    case Base: return m.name() + wire::pack(m.base());
    case MultiEffects: return wire::pack(m.effects());
    case Zone: {
        const std::optional<QByteArray> zone = m.zone(a.index);
        return zone ? std::optional<QByteArray>(wire::pack(*zone)) : std::nullopt;
    }
    case ZoneSummary: {
        // The count plain, then five bytes per zone packed.
        const QByteArray zones = m.summary();
        return QByteArray(1, char(zones.size() / 5)) + wire::pack(zones);
    }
    default: return std::nullopt;
    }
}

bool KeyboardState::applyMulti(const wire::Address& a, const QByteArray& data)
{
    MultiImage& m = multi(a.stored() ? a.number : 0);
    switch (a.part) {
    case Base:
        return data.size() >= NameLength && m.takeBase(data.left(NameLength), wire::unpack(data.mid(NameLength)));
    case MultiEffects: return m.takeEffects(wire::unpack(data));
    case Zone: return m.takeZone(a.index, wire::unpack(data));
    default: return false;
    }
}

std::optional<QByteArray> KeyboardState::replyData(const wire::Address& a)
{
    if (!layout(a.type, a.part))
        return std::nullopt;
    if (a.type == Program && a.part == LayerSummary)
        return layerSummary(a);
    if (a.type == Multi)
        return multiReply(a);
    if (a.type == Master && a.part == VolumePan)
        return volumeAndPan(a);
    const Block& b = block(a);
    if (a.type == Program && a.part == Arp)
        return wire::pack(withHeader(b.data));
    return b.name + wire::pack(b.data);
}

bool KeyboardState::apply(const wire::Address& a, const QByteArray& data)
{
    const std::optional<BlockLayout> s = layout(a.type, a.part);
    if (!s || (a.type == Program && a.part == LayerSummary))
        return false;
    if (a.type == Multi)
        return applyMulti(a, data);
    if (data.size() < s->nameLength)
        return false;
    const QByteArray decoded = wire::unpack(data.mid(s->nameLength));
    if (s->fixed && decoded.size() != s->length)
        return false;
    const bool payload = a.type == Program && (a.part == Info || a.part == VirtualParameters);
    if (payload && !headedBlock(decoded))
        return false;
    if (a.type == Program && a.part == Arp) {
        const std::optional<QByteArray> headed = headedBlock(decoded);
        const std::optional<QByteArray> arp = headed ? wholeArpBlock(*headed) : std::nullopt;
        if (!arp)
            return false;
        block(a).data = *arp;
        return true;
    }
    Block& b = block(a);
    b.name = data.left(s->nameLength);
    b.data = decoded;
    if (a.type == Program && a.part == Layer) {
        if (std::all_of(decoded.cbegin(), decoded.cend(), [](char c) { return c == 0; }))
            setLayerCount(a.number, a.source, a.index);
        else if (a.index + 1 > layerCount(a.number, a.source))
            setLayerCount(a.number, a.source, a.index + 1);
    }
    return true;
}

std::optional<QByteArray> KeyboardState::payloadBlock(const wire::Address& a)
{
    if (a.type != Program || (a.part != Info && a.part != VirtualParameters) || !contains(a))
        return std::nullopt;
    return headedBlock(block(a).data);
}

bool KeyboardState::putPayloadBlock(const wire::Address& a, const QByteArray& table)
{
    if (a.type != Program || (a.part != Info && a.part != VirtualParameters))
        return false;
    block(a).data = withHeader(table);
    return true;
}

bool KeyboardState::store(const wire::Address& a, const QByteArray& rawName)
{
    if (a.number < 1)
        return false;
    if (a.type == Multi) {
        // The multi as it is, under the store's name; bytes after its last
        // zone are not part of it.
        MultiImage stored(editMulti_.used());
        QByteArray name = rawName;
        while (name.endsWith('\0'))
            name.chop(1);
        stored.setName(name);
        putMulti(a.number, stored);
        return true;
    }
    wire::Address from = a;
    from.number = 0;
    // The edit buffer the store names: a program's is the channel's, a
    // chain's the slot's; a multi's is the one multi edit buffer.
    const Key fromKey = keyOf(from);
    const int type = std::get<0>(fromKey);
    if (type != Program && type != Multi && type != Chain && type != ArpPreset)
        return false;
    const int fromSource = std::get<2>(fromKey);
    const int fromIndex = std::get<4>(fromKey);
    QList<std::pair<Key, Block>> copies;
    for (auto it = blocks_.cbegin(); it != blocks_.cend(); ++it) {
        const auto& [t, number, source, part, index] = it.key();
        if (t != type || number != 0 || source != fromSource)
            continue;
        if (type == Chain && index != fromIndex)
            continue;
        copies.append({Key{t, a.number, int(wire::StoredSource), part, type == Chain ? 0 : index}, it.value()});
    }
    for (const auto& [key, b] : copies)
        blocks_[key] = b;
    // The stored object takes the store's name.
    if (type != ArpPreset) {
        wire::Address named{type, a.number, wire::StoredSource, 0, 0};
        Block& head = block(named);
        if (layout(type, 0) && layout(type, 0)->nameLength > 0) {
            QByteArray name = rawName;
            while (name.endsWith('\0'))
                name.chop(1);
            head.name = nameField(name);
        }
    }
    if (type == Program)
        setLayerCount(a.number, wire::StoredSource, layerCount(0, fromSource));
    if (!userObjects_.contains({type, a.number}))
        userObjects_.append({type, a.number});
    return true;
}

bool KeyboardState::remove(int type, int number)
{
    if (!userObjects_.removeOne({type, number}))
        return false;
    for (auto it = blocks_.begin(); it != blocks_.end();) {
        if (std::get<0>(it.key()) == type && std::get<1>(it.key()) == number
            && std::get<2>(it.key()) == wire::StoredSource)
            it = blocks_.erase(it);
        else
            ++it;
    }
    layerCounts_.remove({number, wire::StoredSource});
    if (type == Multi)
        storedMultis_.remove(number);
    return true;
}

void KeyboardState::load(int number, int channel)
{
    for (auto it = blocks_.begin(); it != blocks_.end();) {
        if (std::get<0>(it.key()) == Program && std::get<1>(it.key()) == 0 && std::get<2>(it.key()) == channel)
            it = blocks_.erase(it);
        else
            ++it;
    }
    QList<std::pair<Key, Block>> copies;
    for (auto it = blocks_.cbegin(); it != blocks_.cend(); ++it) {
        const auto& [t, n, source, part, index] = it.key();
        if (t == Program && n == number && source == wire::StoredSource)
            copies.append({Key{t, 0, channel, part, index}, it.value()});
    }
    for (const auto& [key, b] : copies)
        blocks_[key] = b;
    // The common block names the program even when it was never stored.
    const wire::Address stored{Program, number, wire::StoredSource, Common, 0};
    block(wire::Address{Program, 0, channel, Common, 0}) = block(stored);
    setLayerCount(0, channel, layerCount(number, wire::StoredSource));
}

std::optional<int> KeyboardState::programArpPreset(int channel) const
{
    const auto it = parameters.constFind({channel, 1, 0, 10, 0, 2});
    return it == parameters.cend() ? std::nullopt : std::optional<int>(*it);
}

bool KeyboardState::takeProgramArp(int channel, const QByteArray& block)
{
    const std::optional<QByteArray> arp = wholeArpBlock(block);
    if (!arp)
        return false;
    this->block(wire::Address{Program, 0, channel, Arp, 0}).data = *arp;
    return true;
}

std::optional<int> KeyboardState::zoneArpPreset(int zone) const
{
    const auto it = parameters.constFind({0, 5, zone, 0, 0, 37});
    return it == parameters.cend() ? std::nullopt : std::optional<int>(*it);
}

void KeyboardState::applyParameter(const ParameterAddress& address, int value)
{
    parameters[address] = value;
    const auto [channel, page, layer, segment, instance, parameter] = address;
    constexpr int ProgramCommonPage = 1;
    constexpr int LayerPage = 2;
    constexpr int OrganPage = 3;
    constexpr int VirtualParameterSegment = 9;
    constexpr int FirstMultiPage = 4, LastMultiPage = 6;
    if (page >= FirstMultiPage && page <= LastMultiPage) {
        editMulti_.applyParameter(page, layer, segment, instance, parameter, value);
        return;
    }
    constexpr int GlobalChainPage = 7, LayerChainPage = 8;
    if (page == GlobalChainPage || page == LayerChainPage) {
        applyChainParameter(page, layer, segment, instance, parameter, value);
        return;
    }
    constexpr int AlgorithmPage = 11;
    if (page == AlgorithmPage) {
        applyAlgorithmParameter(channel, layer, instance, parameter, value);
        return;
    }
    constexpr int GlobalPage = 14;
    if (page == GlobalPage) {
        applyGlobalParameter(segment, instance, parameter, value);
        return;
    }
    constexpr int MasterEffectsPage = 15;
    if (page == MasterEffectsPage) {
        applyMasterEffectsParameter(segment, instance, parameter, value);
        return;
    }
    if (page == LayerPage) {
        applyLayerParameter(channel, layer, segment, instance, parameter, value);
        return;
    }
    if (page == OrganPage) {
        applyOrganParameter(channel, segment, parameter, value);
        return;
    }
    if (page != ProgramCommonPage)
        return;
    if (segment == VirtualParameterSegment) {
        applyVirtualParameter(channel, instance, parameter, value);
        return;
    }
    constexpr int ArpeggiatorSegment = 6;
    if (segment == ArpeggiatorSegment) {
        applyArpeggiatorParameter(channel, instance, parameter, value);
        return;
    }
    // The mode switches sent as they are kept: bits of common byte 36
    // (monophonic, portamento, Globals, mono sample crossfade). Globals goes
    // out at byte 36's own address with its bare 0 or 1.
    constexpr int ModesAt = 36;
    static const QMap<int, int> modeBits{{24, 0}, {25, 1}, {2, 2}, {28, 7}};
    if (segment == 1 && instance == 0 && modeBits.contains(parameter)) {
        QByteArray& common = block(wire::Address{Program, 0, channel, 0, 0}).data;
        if (common.size() > ModesAt) {
            const int bit = 1 << modeBits.value(parameter);
            common[ModesAt] = char(value ? (uchar(common[ModesAt]) | bit) : (uchar(common[ModesAt]) & ~bit));
        }
        return;
    }
    // Where a program-common parameter lives in the common block. The other
    // switch bits are only recorded.
    int at = -1;
    bool wide = false;
    if (segment == 0 && instance == 0) {
        if (parameter == 1)
            at = 6;      // sub-category
        else if (parameter == 2)
            at = 7, wide = true;   // the song number, bytes 7 and 8
        else if (parameter == 3)
            at = 9;
    } else if (segment == 1 && instance == 0) {
        static constexpr int outputs[] = {55, 57, 58, 59};   // gain, pan mode, pan, and the byte after
        if (parameter <= 19)
            at = 34 + parameter;
        else if (parameter <= 23)
            at = outputs[parameter - 20];
    } else if (segment == 2 && instance == 0 && parameter <= 4) {
        at = 61 + parameter;     // common ASR
    } else if (segment == 3 && instance == 0 && parameter <= 1) {
        at = 67 + parameter;     // common function 1
    } else if (segment == 3 && instance == 1 && parameter <= 2) {
        at = 77 + parameter;     // common function 2
    } else if (segment == 4 && instance == 0 && parameter <= 4) {
        at = 71 + parameter;     // common LFO
    } else if (segment == 5 && instance >= 0 && instance <= 2 && parameter <= 7) {
        // Each effects slot (insert, aux 1, aux 2, the slot as the instance)
        // from byte 83 + 12 x instance: its output flags, its 16-bit chain
        // number in the two bytes after, then the sends and their sources.
        const int slot = 83 + 12 * instance;
        if (parameter == 0)
            at = slot;
        else if (parameter == 1)
            at = slot + 1, wide = true;
        else
            at = slot + 1 + parameter;
    }
    if (at < 0)
        return;
    // The range down travels as its size; the common block keeps it as the
    // signed byte it is, so a dump gives back what was edited.
    if (at == BendRangeDownAt)
        value = -value;
    QByteArray& common = block(wire::Address{Program, 0, channel, 0, 0}).data;
    if (wide)
        putWide(common, at, value);
    else
        common[at] = char(value & 0xFF);
}

namespace {

// How a layer parameter's value lands in the layer record.
enum class Form {
    Byte,          // the low eight bits (signed values as two's complement)
    Bits,          // only the bits of the mask, the others kept
    Wide,          // 16 bits, high byte first, at the byte and the next
    AlgorithmId,   // 16 bits, high byte at the byte, low byte two further on
    EnableMin,     // the keyboard's offset encodings of the enable range
    EnableMax,
    MinRate,       // LFO minimum rates below zero sit above 184
    Transpose,     // kept without the timbre shift
    Coarse,        // kept with the timbre shift
    TimbreShift,   // moves the two above so their values stay
};

struct LayerField {
    int at = -1;
    Form form = Form::Byte;
    int mask = 0xFF;
};

// The first byte of each algorithm block (its function code); the slots follow.
constexpr int BlockAt[] = {163, 185, 229, 251};
constexpr int EnvelopeAt[] = {83, 99, 115};   // loop byte, then level and time of each stage
constexpr int AsrAt[] = {22, 28};
constexpr int FunctionAt[] = {34, 38, 54, 58};
constexpr int LfoAt[] = {42, 48};
constexpr int TimbreShiftAt = 146;
constexpr int TransposeAt = 132;
constexpr int CoarseAt = 148;

// Where the keyboard keeps the layer parameter of a page-2 address.
LayerField layerField(int segment, int instance, int parameter)
{
    const auto byte = [](int at) { return LayerField{at, Form::Byte}; };
    switch (segment) {
    case 1: {
        if (instance != 0)
            return {};
        switch (parameter) {
        case 0: return {1, Form::EnableMin};
        case 3: return byte(2);     // key zone, low key
        case 4: return byte(3);     // key zone, high key
        case 5: return byte(4);     // both velocities in one byte
        case 6: return byte(5);
        case 7: return byte(6);     // the pedal byte
        case 8: return byte(7);     // the switch byte
        case 10: return {9, Form::EnableMax};
        case 11: return byte(10);
        case 12: return byte(11);
        case 13: return byte(12);
        case 14: return byte(13);
        default: return {};
        }
    }
    case 2:
        return instance == 0 && parameter == 0 ? LayerField{19, Form::Bits, 0x0F} : LayerField{};
    case 3:
        return instance >= 0 && instance < 2 && parameter <= 4 ? byte(AsrAt[instance] + parameter) : LayerField{};
    case 4:
        return instance >= 0 && instance < 4 && parameter <= 2 ? byte(FunctionAt[instance] + parameter) : LayerField{};
    case 5:
        if (instance < 0 || instance >= 2 || parameter > 4)
            return {};
        return parameter == 1 ? LayerField{LfoAt[instance] + 1, Form::MinRate} : byte(LfoAt[instance] + parameter);
    case 6: {
        if (instance != 0)
            return {};
        if (parameter == 0)
            return {62, Form::Bits, 0x01};   // amp envelope mode
        static constexpr int controls[] = {63, 64, 65, 66, 67, 68, 69, 70, 71, 72, 73, 74, 75};
        return parameter <= 13 ? byte(controls[parameter - 1]) : LayerField{};
    }
    case 7:
        return instance == 0 && parameter <= 4 ? byte(77 + parameter) : LayerField{};
    case 9:
        return instance >= 0 && instance < 3 && parameter <= 14 ? byte(EnvelopeAt[instance] + parameter) : LayerField{};
    case 10: {
        if (instance != 0)
            return {};
        if (parameter >= 15 && parameter <= 24)
            return parameter == 15 ? LayerField{CoarseAt, Form::Coarse} : byte(CoarseAt + parameter - 15);
        switch (parameter) {
        case 0: return byte(131);
        case 1: return {TransposeAt, Form::Transpose};
        case 3: return byte(134);
        case 4: return byte(135);
        case 7: return {138, Form::Wide};         // key map 2
        case 9: return {141, Form::Bits, 0x20};   // alternate method
        case 10: return {142, Form::Wide};        // key map 1
        case 12: return byte(145);
        case 13: return {TimbreShiftAt, Form::TimbreShift};
        case 25: return byte(159);                // playback mode, with the byte's other bits
        case 26: return {158, Form::AlgorithmId};
        case 27: return byte(161);
        default: return {};
        }
    }
    case 11: {
        if (instance >= 1 && instance <= 4) {
            const int first = BlockAt[instance - 1];
            if (parameter <= 11)
                return byte(first + parameter);  // function code, then slots 0 to 10
            return parameter == 12 ? byte(first + 14) : LayerField{};   // slot 13
        }
        if (instance != 0)
            return {};
        if (parameter >= 3 && parameter <= 10)
            return byte(207 + parameter);
        switch (parameter) {
        case 1: return byte(208);
        case 2: return byte(209);
        case 13: return {222, Form::Wide};   // output gain, signed 16 bits
        case 14: return byte(225);
        case 15: return byte(226);
        case 17: return byte(221);
        case 18: return byte(220);           // pan mode, already times 32
        default: return {};
        }
    }
    case 12:
        if (instance != 0)
            return {};
        if (parameter == 0)
            return byte(275);
        if (parameter == 1)
            return {276, Form::Wide};        // insert chain
        return parameter <= 7 ? byte(276 + parameter) : LayerField{};
    default:
        return {};
    }
}

qint8 signedByte(const QByteArray& record, int at) { return qint8(record[at]); }

// The organ parameter of an organ-page address (segment, parameter number);
// -1 for an address no organ parameter has.
int organParameter(int segment, int parameter)
{
    if (segment == 0) {
        if (parameter >= 1 && parameter <= 24)
            return parameter + 1;
        if (parameter == 25 || parameter == 26)
            return parameter + 3;    // 28, 29
        if (parameter == 27)
            return 64;
        if (parameter >= 28 && parameter <= 35)
            return parameter + 2;    // 30 to 37
        if (parameter == 36)
            return 65;
        return -1;
    }
    if (segment == 1) {
        if (parameter == 0)
            return 38;
        if (parameter >= 1 && parameter <= 24)
            return parameter + 39;   // 40 to 63
        if (parameter >= 25 && parameter <= 29)
            return parameter + 41;   // 66 to 70
        if (parameter >= 30 && parameter <= 43)
            return parameter + 42;   // 72 to 85
        if (parameter == 44)
            return 87;
    }
    return -1;
}

// The virtual parameter table behind its 4-byte length header: a version and
// an entry count (16 bits each), then subsystem, control number, value and
// controller of each entry.
constexpr int TableHeader = 4;
constexpr int TableHead = 4;
constexpr int TableEntry = 4;
// The fields a virtual-parameter message names by its parameter number, and
// where each lies in the entry.
constexpr int ValueField = 1;
constexpr int ControllerField = 2;
constexpr int EntryValue = 2;
constexpr int EntryController = 3;

} // namespace

void KeyboardState::applyOrganParameter(int channel, int segment, int parameter, int value)
{
    const int id = organParameter(segment, parameter);
    QByteArray& organ = block(wire::Address{Program, 0, channel, Organ, 0}).data;
    if (id >= 0 && id < organ.size())
        organ[id] = char(value & 0xFF);
}

void KeyboardState::applyGlobalParameter(int segment, int instance, int parameter, int value)
{
    // The settings kept in the MIDI and main block (type 4, part 0), by
    // their parameter in the common segment (0) or the MIDI segment (1): the
    // master tune (signed) and the intonation table number, 16 bits each,
    // high byte first; the pressure map and the MIDI destination, a byte
    // each.
    struct Kept {
        int segment, parameter, at;
        bool wide;
    };
    static constexpr Kept kept[] = {
        {0, 1, 3, true}, {0, 4, 14, false}, {0, 5, 15, true}, {1, 1, 47, false},
    };
    if (instance != 0)
        return;
    const wire::Address main{4, 0, 0, 0, 0};
    for (const Kept& k : kept) {
        if (k.segment != segment || k.parameter != parameter || !contains(main))
            continue;
        QByteArray& data = block(main).data;
        if (data.size() < k.at + (k.wide ? 2 : 1))
            return;
        if (k.wide)
            putWide(data, k.at, value);
        else
            data[k.at] = char(value & 0xFF);
        return;
    }
}

void KeyboardState::applyArpeggiatorParameter(int channel, int instance, int parameter, int value)
{
    // What a program's arpeggiator block keeps in one byte each: the key
    // zone's low and high ends (parameters 0 and 1), the velocity pattern's
    // number (7) and the shift pattern's (29). The other arpeggiator
    // settings are only recorded.
    static const QMap<int, int> byteAt{{0, 4}, {1, 5}, {7, 11}, {29, 45}};
    if (instance != 0 || !byteAt.contains(parameter))
        return;
    QByteArray& arp = block(wire::Address{Program, 0, channel, Arp, 0}).data;
    const int at = byteAt.value(parameter);
    if (arp.size() > at)
        arp[at] = char(value & 0xFF);
}

std::optional<int> KeyboardState::programIntonationMap(int channel) const
{
    const auto it = parameters.constFind({channel, 1, 0, 10, 0, 0});
    return it == parameters.cend() ? std::nullopt : std::optional<int>(*it);
}

std::optional<int> KeyboardState::virtualParameter(int channel, int n)
{
    const wire::Address at{Program, 0, channel, VirtualParameters, 0};
    if (!contains(at))
        return std::nullopt;
    const QByteArray& table = block(at).data;
    const qsizetype valueAt = TableHeader + TableHead + TableEntry * qsizetype(n) + EntryValue;
    if (table.size() < TableHeader + TableHead || n < 0)
        return std::nullopt;
    const int count = uchar(table[TableHeader + 2]) * 256 + uchar(table[TableHeader + 3]);
    if (n >= count || valueAt >= table.size())
        return std::nullopt;
    return uchar(table[valueAt]);
}

void KeyboardState::applyVirtualParameter(int channel, int n, int field, int value)
{
    if ((field != ValueField && field != ControllerField) || !virtualParameter(channel, n))
        return;
    QByteArray& table = block(wire::Address{Program, 0, channel, VirtualParameters, 0}).data;
    const qsizetype entryAt = TableHeader + TableHead + TableEntry * qsizetype(n);
    const qsizetype at = entryAt + (field == ValueField ? EntryValue : EntryController);
    if (at < table.size())
        table[at] = char(value & 0xFF);
}

void KeyboardState::applyLayerParameter(int channel, int layer, int segment, int instance, int parameter, int value)
{
    // The keyboard ignores a message for a layer the program does not have.
    if (layer < 0 || layer >= layerCount(0, channel))
        return;
    const LayerField field = layerField(segment, instance, parameter);
    if (field.at < 0)
        return;
    QByteArray& record = block(wire::Address{Program, 0, channel, Layer, layer}).data;
    const BlockLayout shape = *layout(Program, Layer);
    if (record.size() < shape.length)
        record.append(QByteArray(shape.length - record.size(), '\0'));
    const int at = field.at;
    auto put = [&record](int position, int byte) { record[position] = char(byte & 0xFF); };
    switch (field.form) {
    case Form::Byte:
        put(at, value);
        break;
    case Form::Bits:
        put(at, (quint8(record[at]) & ~field.mask) | (value & field.mask));
        break;
    case Form::Wide:
        put(at, value >> 8);
        put(at + 1, value);
        break;
    case Form::AlgorithmId:
        put(at, value >> 8);
        put(at + 2, value);
        break;
    case Form::EnableMin:
        put(at, value <= -64 ? value + 191 : value <= 63 ? value + 192 : value - 64);
        break;
    case Form::EnableMax:
        put(at, value == 127 ? 0 : value >= 0 ? value + 129 : value + 128);
        break;
    case Form::MinRate:
        put(at, value < 0 ? value + 189 : value);
        break;
    case Form::Transpose:
        put(at, value - signedByte(record, TimbreShiftAt));
        break;
    case Form::Coarse:
        put(at, value + signedByte(record, TimbreShiftAt));
        break;
    case Form::TimbreShift: {
        const int shift = signedByte(record, TimbreShiftAt);
        const int transpose = signedByte(record, TransposeAt) + shift;
        const int coarse = signedByte(record, CoarseAt) - shift;
        put(at, value);
        put(TransposeAt, transpose - value);
        put(CoarseAt, coarse + value);
        break;
    }
    }
}

} // namespace rt9emu
