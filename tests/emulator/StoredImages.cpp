/*
 * Assembles stored objects as byte strings, each function appending its fields in a fixed order,
 * and takes two of those forms, programs and step patterns, apart again. The functions share no
 * state; writers go through the same two-byte helper, and a program's tables come ready-made from
 * the block builders. Writers mask or cast numbers to their field width without reporting
 * overflow, while the parsers check lengths before they read and return nothing on a mismatch. A
 * layout change in a program or pattern writer therefore needs the same change in its parser.
 */
#include "emulator/StoredImages.h"

namespace rt9emu::images {

namespace {

// Keeps the low 16 bits only, so 0x102 becomes 01 02 and -1 becomes FF FF.
void putWord(QByteArray& out, int value)
{
    out += char((value >> 8) & 0xFF);
    out += char(value & 0xFF);
}

// The chain block behind the name: two bytes, then 350 bytes of common
// settings and modulation rows whose last holds the box count.
constexpr int ChainHead = ChainMarkAt;
// The last body byte lands at 2 + 349 = 351, which is ChainBoxCountAt.
constexpr int ChainBody = 350;

} // namespace

// The size is 4 + the sum of (8 + text length): records with the texts "Cutoff" and "" give 4 + 14
// + 8 = 26 bytes. With no records the subsystem is not written at all.
QByteArray infoBlock(int version, const QList<InfoRecord>& records, int subsystem)
{
    QByteArray block;
    putWord(block, version);
    putWord(block, int(records.size()));
    bool first = true;
    for (const InfoRecord& r : records) {
        putWord(block, first ? subsystem : 0);
        putWord(block, r.control);
        putWord(block, r.value >= 0 && r.value <= 127 ? r.value : 0xFFFF);
        putWord(block, int(r.text.size()));
        block += r.text;
        first = false;
    }
    return block;
}

QByteArray virtualParameterBlock(int version, const QList<VirtualParameter>& entries)
{
    QByteArray block;
    putWord(block, version);
    putWord(block, int(entries.size()));
    for (const VirtualParameter& e : entries)
        for (int byte : {e.subsystem, e.control, e.value, e.controller})
            block += char(byte & 0xFF);
    return block;
}

Program storedProgram(int layers, const std::function<QByteArray(int)>& layer)
{
    constexpr char PlainMode = 3;
    Program p;
    p.common.replace(0, 5, QByteArrayLiteral("NQ4\x03\x03"));
    p.common[35] = char(layers);
    // The mode goes into both blocks because programData drops the organ block's first byte and
    // parseProgramData restores it from the common block.
    p.common[OrganModeAt] = PlainMode;
    p.organ[0] = PlainMode;
    for (int i = 0; i < layers; ++i)
        p.layers.append(layer ? layer(i) : QByteArray(318, '\0'));
    return p;
}

// Layers start at 5 + 133 + 91 = 229; with two layers of 318 bytes the end byte is at 865 and the
// info block at 866. Block sizes are not checked here, so a layer of another length shifts all
// that follows.
QByteArray programData(const Program& p)
{
    constexpr int AllLayers = 32;
    QByteArray data = QByteArrayLiteral("NQ4\x04\x05") + p.common + p.organ.mid(1);
    for (const QByteArray& layer : p.layers)
        data += layer;
    if (p.layers.size() < AllLayers)
        data += char(0);
    return data + p.info + p.vps + p.arp + p.pad;
}

std::optional<Program> parseProgramData(const QByteArray& data)
{
    constexpr int StampLength = 5;
    constexpr int CommonLength = 133;
    constexpr int LayerCountAt = 35;
    constexpr int OrganTail = 91;   // the organ block without its first byte
    constexpr int LayerLength = 318;
    constexpr int AllLayers = 32;
    constexpr int InfoRecordHead = 8;
    constexpr int ParameterLength = 4;
    qsizetype at = 0;
    // Does no bounds check: callers first make sure that both bytes exist. The casts keep bytes
    // from 0x80 up from turning negative.
    const auto word = [&data](qsizetype from) {
        return (static_cast<unsigned char>(data[from]) << 8) | static_cast<unsigned char>(data[from + 1]);
    };
    // On failure neither the position nor the target changes.
    const auto take = [&data, &at](qsizetype length, QByteArray& into) {
        if (length < 0 || at + length > data.size())
            return false;
        into = data.mid(at, length);
        at += length;
        return true;
    };
    Program p;
    QByteArray stamp, organTail, end;
    if (!take(StampLength, stamp) || stamp != QByteArrayLiteral("NQ4\x04\x05") || !take(CommonLength, p.common)
        || !take(OrganTail, organTail))
        return std::nullopt;
    p.organ = p.common.right(1) + organTail;
    const int layers = static_cast<unsigned char>(p.common[LayerCountAt]);
    if (layers > AllLayers)
        return std::nullopt;
    p.layers.clear();
    for (int i = 0; i < layers; ++i) {
        QByteArray layer;
        if (!take(LayerLength, layer))
            return std::nullopt;
        p.layers.append(layer);
    }
    // A full set of 32 layers has no end byte, so the info block follows directly.
    if (layers < AllLayers && (!take(1, end) || end[0] != '\0'))
        return std::nullopt;
    // The info block: version, record count, then per record three words,
    // the text length and the text.
    const qsizetype infoStart = at;
    if (at + 4 > data.size())
        return std::nullopt;
    const int records = word(at + 2);
    qsizetype infoEnd = at + 4;
    for (int r = 0; r < records; ++r) {
        if (infoEnd + InfoRecordHead > data.size())
            return std::nullopt;
        // This may step past the end of the data; the check for the next record, or the take after
        // the loop, then fails.
        infoEnd += InfoRecordHead + word(infoEnd + 6);
    }
    at = infoStart;
    if (!take(infoEnd - infoStart, p.info) || at + 4 > data.size())
        return std::nullopt;
    // The arpeggiator block (74 bytes, and the steps of a step sequence)
    // takes what lies before the pad block.
    if (!take(4 + qsizetype(word(at + 2)) * ParameterLength, p.vps))
        return std::nullopt;
    // The arpeggiator block has no length of its own, so surplus bytes end up in it. The default
    // blocks in p still supply the sizes here: at least 74 bytes, with 22 left for the pad.
    const qsizetype arpLength = data.size() - at - p.pad.size();
    if (arpLength < p.arp.size() || !take(arpLength, p.arp) || !take(p.pad.size(), p.pad))
        return std::nullopt;
    return p;
}

QByteArray chainData(const QList<ChainBox>& boxes, const QByteArray& info)
{
    QByteArray data(ChainHead, '\0');
    QByteArray body(ChainBody, '\0');
    body[0] = char(ChainMark);
    body[ChainBody - 1] = char(boxes.size());
    data += body;
    // Each box takes 8 + 2 bytes per value, so a box with three values takes 14.
    for (const ChainBox& box : boxes) {
        putWord(data, box.preset);
        putWord(data, 0);
        putWord(data, box.algorithm);
        putWord(data, int(box.values.size()));
        for (int v : box.values)
            putWord(data, v);
    }
    return data + info;
}

QByteArray algorithmData(const Algorithm& a)
{
    QByteArray record(24, '\0');
    record[0] = char(a.carried0 & 0xFF);
    record[4] = char(a.carried4 & 0xFF);
    for (int p = 0; p < 3; ++p)
        record[1 + p] = char(a.joins[std::size_t(p)] & 0xFF);
    // Inputs and flags are interleaved differently: stage 4 has its inputs at 13 and 14 and its
    // flag at 19.
    for (int s = 0; s < 5; ++s) {
        record[5 + 2 * s] = char(a.inputs[std::size_t(s)][0] & 0xFF);
        record[6 + 2 * s] = char(a.inputs[std::size_t(s)][1] & 0xFF);
        record[15 + s] = char(a.inputFlags[std::size_t(s)] & 0xFF);
    }
    for (int p = 0; p < 4; ++p)
        record[20 + p] = char(a.outputFlags[std::size_t(p)] & 0xFF);
    return record;
}

namespace {
constexpr int PatternCountAt = 5;
constexpr int PatternTrail = 3;
} // namespace

QByteArray stepPatternData(const QList<int>& steps)
{
    // The explicit length is needed because the literal begins with a zero byte.
    QByteArray data = QByteArray::fromRawData("\0\1\1\0\0", PatternCountAt);
    data += char(steps.size());
    for (int step : steps)
        data += char(step & 0xFF);
    return data + QByteArray(PatternTrail, '\0');
}

// The three trailing bytes are not required: a count of 3 needs 5 + 1 + 3 = 9 bytes, so 8 are
// refused.
std::optional<QList<int>> parseStepPattern(const QByteArray& data)
{
    if (data.size() <= PatternCountAt)
        return std::nullopt;
    const int count = uchar(data[PatternCountAt]);
    if (data.size() < PatternCountAt + 1 + count)
        return std::nullopt;
    QList<int> steps;
    // Going through qint8 brings the sign back: FF reads as -1, not 255.
    for (int i = 0; i < count; ++i)
        steps << int(qint8(data[PatternCountAt + 1 + i]));
    return steps;
}

} // namespace rt9emu::images
