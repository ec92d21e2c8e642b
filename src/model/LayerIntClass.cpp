#include "model/LayerIntClass.h"

#include "app/Declaration_Module_Objects.h"
#include "app/MacModule.h"
#include "device/ProtocolNumbers.h"
#include "main/Program_Banks_Module.h"
#include "midi/MIDI_codec_Module.h"
#include "model/BlockBytes.h"
#include "model/NQ4Class.h"
#include "program/ModToVP_module.h"

namespace {

// How a parameter sits in the layer record.
enum class LayerForm {
    U8,        // unsigned byte
    S8,        // two's-complement byte
    BE16,      // two bytes, high byte first
    Bits,      // `width` bits from bit `shift`; the byte's other bits kept
    Inverted,  // as Bits, holding (largest field value - value)
    EnableMin, // the enable range's lower end, folded around 64
    EnableMax, // the enable range's upper end, folded around 128
    MinRate,   // an LFO's lowest rate: 0..184, then -4..-1 from 185
    XPose,     // s8 of XPose without the timbre shift
    Coarse,    // s8 of the coarse pitch with the timbre shift
    OutGain,   // s8 at the second byte; the first is its sign (255 or 0)
    AlgId,     // high byte at 158, low byte at 160; 159 lies between
};

struct LayerField {
    int id;
    int at;
    LayerForm form;
    int shift = 0;
    int width = 8;
};

constexpr int AlgIdHighAt = 158;

// The envelopes' level and time pairs: levels are signed bytes, times
// unsigned, alternating from the first byte.
constexpr std::array<int, 14> AmpEnvelope{35, 28, 36, 29, 37, 30, 38, 31, 39, 32, 40, 33, 144, 34};
constexpr std::array<int, 14> Envelope2{51, 44, 52, 45, 53, 46, 54, 47, 55, 48, 56, 49, 57, 50};
constexpr std::array<int, 14> Envelope3{67, 60, 68, 61, 69, 62, 70, 63, 71, 64, 72, 65, 73, 66};

std::vector<LayerField> recordFields()
{
    using F = LayerForm;
    std::vector<LayerField> f{
        {19, 1, F::EnableMin}, {106, 2, F::U8}, {107, 3, F::U8},
        {10, 4, F::Inverted, 0, 3}, {11, 4, F::Bits, 3, 3},
        {17, 5, F::U8},
        {25, 6, F::Bits, 0, 1}, {22, 6, F::Inverted, 1, 1}, {23, 6, F::Inverted, 2, 1}, {24, 6, F::Inverted, 3, 1},
        {26, 6, F::Bits, 4, 1}, {27, 6, F::Bits, 5, 1},
        {12, 7, F::Bits, 0, 2}, {18, 7, F::Bits, 2, 1}, {21, 7, F::Bits, 3, 1}, {85, 7, F::Bits, 4, 1},
        {6, 7, F::Bits, 5, 1}, {13, 7, F::Bits, 7, 1},
        {20, 9, F::EnableMax}, {14, 10, F::U8}, {15, 11, F::U8}, {16, 12, F::U8}, {83, 13, F::U8},
        {84, 19, F::Bits, 0, 4},
        {120, 34, F::U8}, {112, 35, F::U8}, {116, 36, F::U8},
        {121, 38, F::U8}, {113, 39, F::U8}, {117, 40, F::U8},
        {98, 42, F::U8}, {96, 43, F::MinRate}, {97, 44, F::U8}, {100, 45, F::U8}, {99, 46, F::U8},
        {103, 48, F::U8}, {101, 49, F::MinRate}, {102, 50, F::U8}, {105, 51, F::U8}, {104, 52, F::U8},
        {122, 54, F::U8}, {114, 55, F::U8}, {118, 56, F::U8},
        {123, 58, F::U8}, {115, 59, F::U8}, {119, 60, F::U8},
        {41, 62, F::Bits, 0, 1},
        {124, 63, F::S8}, {128, 64, F::S8}, {132, 65, F::S8}, {136, 66, F::U8}, {140, 67, F::S8},
        {125, 68, F::S8}, {129, 69, F::S8}, {137, 70, F::U8}, {141, 71, F::S8},
        {126, 72, F::S8}, {130, 73, F::S8}, {138, 74, F::U8}, {142, 75, F::S8},
        {127, 77, F::S8}, {131, 78, F::S8}, {135, 79, F::S8}, {139, 80, F::U8}, {143, 81, F::S8},
        {42, 83, F::Bits, 0, 3}, {43, 83, F::Bits, 3, 5},
        {58, 99, F::Bits, 0, 3}, {59, 99, F::Bits, 3, 5},
        {74, 115, F::Bits, 0, 3}, {75, 115, F::Bits, 3, 5},
        {301, 131, F::U8}, {2, 132, F::XPose}, {3, 134, F::S8}, {4, 135, F::S8},
        {1, 138, F::BE16}, {5, 141, F::Bits, 5, 1}, {0, 142, F::BE16}, {9, 145, F::U8}, {7, 146, F::S8},
        {218, 148, F::Coarse}, {219, 149, F::S8}, {220, 150, F::S8}, {221, 151, F::S8}, {222, 152, F::U8},
        {223, 153, F::S8}, {224, 154, F::U8}, {225, 155, F::S8}, {226, 156, F::S8}, {227, 157, F::U8},
        {300, 160, F::AlgId}, {8, 159, F::Bits, 1, 2}, {228, 161, F::S8},
        {76, 208, F::S8}, {80, 209, F::S8}, {210, 210, F::S8}, {211, 211, F::S8}, {212, 212, F::U8},
        {213, 213, F::S8}, {214, 214, F::U8}, {215, 215, F::S8}, {216, 216, F::S8}, {217, 217, F::U8},
        {320, 220, F::Bits, 5, 2}, {79, 221, F::S8}, {323, 222, F::OutGain}, {325, 225, F::U8}, {326, 226, F::S8},
        {275, 275, F::Bits, 0, 1}, {290, 275, F::Bits, 1, 1}, {291, 275, F::Bits, 2, 1},
        {277, 276, F::BE16},
        {278, 278, F::Bits, 0, 7}, {292, 278, F::Bits, 7, 1}, {279, 279, F::Bits, 0, 7}, {293, 279, F::Bits, 7, 1},
        {280, 280, F::U8}, {281, 281, F::U8}, {282, 282, F::U8}, {283, 283, F::U8},
    };
    for (int i = 0; i < 5; ++i) {
        f.push_back({86 + i, 22 + i, F::U8});
        f.push_back({91 + i, 28 + i, F::U8});
    }
    const std::pair<int, const std::array<int, 14>*> envelopes[]{{84, &AmpEnvelope}, {100, &Envelope2}, {116, &Envelope3}};
    for (const auto& [first, ids] : envelopes) {
        for (int i = 0; i < 14; ++i)
            f.push_back({(*ids)[std::size_t(i)], first + i, i % 2 == 0 ? F::S8 : F::U8});
    }
    return f;
}

const std::vector<LayerField>& fields()
{
    static const std::vector<LayerField> table = recordFields();
    return table;
}

// Bytes the writer rebuilds from their fields alone: pan mode keeps only bits
// 5 and 6, the output byte only bits 0 to 2.
constexpr std::array<int, 2> RebuiltBytes{220, 275};

constexpr int NameAt = 290;
constexpr int NamedRecordLength = 100;
constexpr int RecordLength = 318;
constexpr int VersionMajorAt = 14;
constexpr int VersionMinorAt = 15;
constexpr int TimbreShiftAt = 146;
constexpr int KeyMap1At = 142;

using BlockBytes::byteAt;

int signedAt(const QByteArray& record, int at) { return static_cast<signed char>(byteAt(record, at)); }

// One byte stored: only its low 8 bits, and never past the record's end.
void put(QByteArray& record, int at, int value)
{
    if (at >= 0 && at < record.size())
        record[at] = char(value & 0xFF);
}

int fieldMask(const LayerField& f) { return (1 << f.width) - 1; }

// Reads one field; false where the record leaves the value as it was.
bool readField(const QByteArray& r, const LayerField& f, int timbreShift, int& value)
{
    const int b = byteAt(r, f.at);
    switch (f.form) {
    case LayerForm::U8: value = b; return true;
    case LayerForm::S8: value = signedAt(r, f.at); return true;
    case LayerForm::BE16: value = b * 256 + byteAt(r, f.at + 1); return true;
    case LayerForm::Bits: value = (b >> f.shift) & fieldMask(f); return true;
    case LayerForm::Inverted: value = fieldMask(f) - ((b >> f.shift) & fieldMask(f)); return true;
    case LayerForm::EnableMin:
        value = b >= 64 && b <= 128 ? b - 191 : b >= 129 ? b - 192 : b + 64;
        return true;
    case LayerForm::EnableMax:
        if (b == 128)
            return false;
        value = b >= 129 ? b - 129 : b == 0 ? 127 : b - 128;
        return true;
    case LayerForm::MinRate: value = b <= 184 ? b : b - 189; return true;
    case LayerForm::XPose: value = signedAt(r, f.at) + timbreShift; return true;
    case LayerForm::Coarse: value = signedAt(r, f.at) - timbreShift; return true;
    case LayerForm::OutGain: value = signedAt(r, f.at + 1); return true;
    case LayerForm::AlgId: value = byteAt(r, AlgIdHighAt) * 256 + b; return true;
    }
    return false;
}

void writeField(QByteArray& r, const LayerField& f, int v, int timbreShift)
{
    switch (f.form) {
    case LayerForm::U8:
    case LayerForm::S8: put(r, f.at, v); return;
    case LayerForm::BE16:
        put(r, f.at, v >> 8);
        put(r, f.at + 1, v);
        return;
    case LayerForm::Bits:
    case LayerForm::Inverted: {
        const int mask = fieldMask(f);
        const int field = (f.form == LayerForm::Inverted ? mask - v : v) & mask;
        put(r, f.at, (byteAt(r, f.at) & ~(mask << f.shift)) | (field << f.shift));
        return;
    }
    case LayerForm::EnableMin:
        put(r, f.at, v >= -128 && v <= -64 ? v + 191 : v >= -63 && v <= 63 ? v + 192 : v >= 64 && v <= 127 ? v - 64 : v);
        return;
    case LayerForm::EnableMax:
        put(r, f.at, v >= 0 && v <= 126 ? v + 129 : v == 127 ? 0 : v >= -127 && v <= -1 ? v + 128 : v);
        return;
    case LayerForm::MinRate: put(r, f.at, v < 0 ? v + 189 : v); return;
    case LayerForm::XPose: put(r, f.at, v - timbreShift); return;
    case LayerForm::Coarse: put(r, f.at, v + timbreShift); return;
    case LayerForm::OutGain:
        put(r, f.at, v < 0 ? 255 : 0);
        put(r, f.at + 1, v);
        return;
    case LayerForm::AlgId:
        put(r, AlgIdHighAt, v >> 8);
        put(r, f.at, v);
        return;
    }
}

// Folds the values and the channel's block rows of the layer index into
// `record`.
void collectInto(QByteArray& record, const LayerIntClass& lay, int channel, int layer)
{
    if (record.isEmpty())
        return;
    const auto& v = lay.DAT_L;
    for (int at : RebuiltBytes)
        put(record, at, 0);
    const int timbreShift = v[7];
    for (const LayerField& f : fields())
        writeField(record, f, v[std::size_t(f.id)], timbreShift);
    if (ModToVP_module::HasRow(channel, layer)) {
        using namespace ModToVP_module;
        for (int block = 0; block < 4; ++block) {
            const int first = BlockFunctionAt[std::size_t(block)];
            const auto& row = ModBox(channel, block)[std::size_t(layer)];
            for (int slot = 0; slot < FunctionSlot; ++slot) {
                const int at = SlotByte(first, slot);
                if (at >= 0)
                    put(record, at, row[std::size_t(slot)]);
            }
            put(record, first, row[std::size_t(FunctionSlot)]);
        }
    }
    put(record, 0, lay.LayerTag);
}

} // namespace

std::array<int, 501> LayerIntClass::LayerMap()
{
    std::array<int, 501> map{};
    for (const LayerField& f : fields())
        map[std::size_t(f.id)] = f.at;
    // The block function bytes and the algorithm number's high byte have ids
    // of their own, though the expansion fills none of them.
    map[185] = 163;
    map[201] = 185;
    map[233] = 229;
    map[249] = 251;
    map[299] = AlgIdHighAt;
    return map;
}

namespace Program_Banks_Module {

void SetLayerMap() { LMN = LayerIntClass::LayerMap(); }

} // namespace Program_Banks_Module

void LayerIntClass::SETLayer(int channel, int layer, const QByteArray& record)
{
    // A deep copy: later writes to the caller's buffer never reach the layer.
    MLbL = QByteArray(record.constData(), record.size());
    if (MLbL.isEmpty())
        return;
    ModToVP_module::Set_MODS(channel, layer, MLbL);
    LayerTag = byteAt(MLbL, 0);
    L_VersionMj = byteAt(MLbL, VersionMajorAt);
    L_VersionMn = byteAt(MLbL, VersionMinorAt);
    const int timbreShift = signedAt(MLbL, TimbreShiftAt);
    for (const LayerField& f : fields()) {
        int value = 0;
        if (readField(MLbL, f, timbreShift, value))
            DAT_L[std::size_t(f.id)] = value;
    }
}

QByteArray& LayerIntClass::Collect_Layer(int channel, int layer)
{
    collectInto(MLbL, *this, channel, layer);
    return MLbL;
}

QByteArray LayerIntClass::Collect_Layer(int channel, int layer) const
{
    QByteArray record = MLbL;
    collectInto(record, *this, channel, layer);
    return record;
}

QByteArray LayerIntClass::PackLayer(int channel, int layer)
{
    return MIDI_codec_Module::Data_Pack(Collect_Layer(channel, layer));
}

QByteArray LayerIntClass::Layer_Name() const
{
    if (MLbL.size() < NamedRecordLength)
        return {};
    QByteArray name;
    for (int at = NameAt; at < NameAt + NameBytes::Field; ++at) {
        const int b = byteAt(MLbL, at);
        if (b <= 20)
            break;
        name.append(char(b));
    }
    if (name != "LayerNameHere0123456" && !name.startsWith(' '))
        return name;
    // A layer the keyboard left unnamed shows the name of its first key map.
    const int keyMap = byteAt(MLbL, KeyMap1At) * 256 + byteAt(MLbL, KeyMap1At + 1);
    QByteArray mapName;
    const auto& store = Declaration_Module::NQ4OBJ;
    if (store && keyMap < int(store->KeyMap.size()))
        mapName = store->KeyMap[std::size_t(keyMap)].Name();
    MacModule::NameStrN(mapName, NameBytes::Field);
    return mapName;
}

void LayerIntClass::RenameLayer(const QByteArray& name)
{
    QByteArray field = name;
    MacModule::NameStrN(field, NameBytes::Field);
    if (MLbL.size() < NameAt + NameBytes::Field)
        MLbL.append(QByteArray(RecordLength - MLbL.size(), '\0'));
    MLbL.replace(NameAt, NameBytes::Field, field);
}
