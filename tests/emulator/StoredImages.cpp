#include "emulator/StoredImages.h"

namespace rt9emu::images {

namespace {

void putWord(QByteArray& out, int value)
{
    out += char((value >> 8) & 0xFF);
    out += char(value & 0xFF);
}

// The chain block behind the name: two bytes, then 350 bytes of common
// settings and modulation rows whose last holds the box count.
constexpr int ChainHead = 2;
constexpr int ChainBody = 350;
constexpr int ChainMark = 20;

} // namespace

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

QByteArray chainData(const QList<ChainBox>& boxes, const QByteArray& info)
{
    QByteArray data(ChainHead, '\0');
    QByteArray body(ChainBody, '\0');
    body[0] = char(ChainMark);
    body[ChainBody - 1] = char(boxes.size());
    data += body;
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

} // namespace rt9emu::images
