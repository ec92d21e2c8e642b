#pragma once

// A stored program image built block by block, so a test knows where every
// field lies without asking the code under test.

#include <QByteArray>

#include <array>
#include <vector>

namespace ProgramImageFixture {

struct InfoRecord {
    int control = 0;
    int controller = 0;
    QByteArray text;
};

struct Options {
    int layers = 1;
    bool organ = false;
    std::vector<InfoRecord> info{{7, 74, QByteArray("Cutoff\0", 7)}, {9, 200, QByteArray()}};
    int infoVersion = 1 * 256 + 2;
    int vpsEntries = 3;
    int vpsVersion = 3;
    int arpMode = 1;
    int arpSteps = 4;
    // Write the layer end byte behind 32 layers too (the edited program's
    // rendering does so).
    bool endByteAtFull = false;
};

struct Program {
    QByteArray image;
    QByteArray name, common, organ, info, vps, arp, pad;
    std::vector<QByteArray> layers;
    qsizetype infoAt = 0, vpsAt = 0, arpAt = 0, padAt = 0;
};

inline void putWord(QByteArray& b, qsizetype at, int value)
{
    b[at] = char(value / 256);
    b[at + 1] = char(value % 256);
}

// Layer record i: every byte tells layer and position apart; the name field
// holds "Layer <i>" and zero bytes.
inline QByteArray layerRecord(int i)
{
    QByteArray r(318, '\0');
    for (int k = 0; k < 318; ++k)
        r[k] = char((k * 3 + 29 * i + 1) & 0xFF);
    const QByteArray name = QByteArray("Layer ") + QByteArray::number(i);
    r.replace(290, 20, name + QByteArray(20 - name.size(), '\0'));
    return r;
}

inline QByteArray infoBlock(const std::vector<InfoRecord>& records, int version)
{
    QByteArray b(4, '\0');
    putWord(b, 0, version);
    putWord(b, 2, int(records.size()));
    for (const InfoRecord& r : records) {
        QByteArray head(8, '\0');
        putWord(head, 2, r.control);
        putWord(head, 4, r.controller);
        putWord(head, 6, int(r.text.size()));
        b += head + r.text;
    }
    return b;
}

inline QByteArray vpsBlock(int entries, int version)
{
    QByteArray b(4 + 4 * entries, '\0');
    putWord(b, 0, version);
    putWord(b, 2, entries);
    for (int i = 0; i < entries; ++i)
        for (int f = 0; f < 4; ++f)
            b[4 + 4 * i + f] = char(10 * i + f + 1);
    return b;
}

inline QByteArray arpBlock(int mode, int steps)
{
    const int length = 74 + (mode == 1 ? 4 * steps : 0);
    QByteArray b(length, '\0');
    for (int k = 0; k < length; ++k)
        b[k] = char((k * 5 + 2) & 0x7F);
    b[6] = 0; // state off
    b[41] = char(mode);
    b[51] = char(steps);
    return b;
}

inline Program build(const Options& o = {})
{
    Program p;
    p.name = QByteArray("Grand Piano") + QByteArray(9, '\0');
    p.common = QByteArray(133, '\0');
    for (int k = 0; k < 133; ++k)
        p.common[k] = char((k * 7 + 3) & 0x7F);
    p.common.replace(0, 5, QByteArray("NQ4\x03\x03", 5));
    p.common[5] = char(9);  // main category
    p.common[6] = char(4);  // sub category
    p.common[35] = char(o.layers);
    p.common[36] = char(3); // switches, globals off
    p.common[132] = char(o.organ ? 120 : 3);
    p.organ = QByteArray(92, '\0');
    for (int k = 1; k < 92; ++k)
        p.organ[k] = char((k * 11 + 5) & 0x7F);
    p.organ[0] = p.common[132];

    p.image = p.name + QByteArray("NQ4\x04\x05", 5) + p.common + p.organ.mid(1);
    for (int i = 0; i < o.layers; ++i) {
        p.layers.push_back(layerRecord(i));
        p.image += p.layers.back();
    }
    if (o.layers < 32 || o.endByteAtFull)
        p.image += char(0);

    p.info = infoBlock(o.info, o.infoVersion);
    p.vps = vpsBlock(o.vpsEntries, o.vpsVersion);
    p.arp = arpBlock(o.arpMode, o.arpSteps);
    p.pad = QByteArray(22, '\0');
    for (int k = 0; k < 22; ++k)
        p.pad[k] = char(0x60 + k);
    p.infoAt = p.image.size();
    p.vpsAt = p.infoAt + p.info.size();
    p.arpAt = p.vpsAt + p.vps.size();
    p.padAt = p.arpAt + p.arp.size();
    p.image += p.info + p.vps + p.arp + p.pad;
    return p;
}

// The image of a program with these INFO records and VP entries (subsystem,
// control id, value, controller).
inline QByteArray imageWith(const std::vector<InfoRecord>& info, const std::vector<std::array<int, 4>>& entries)
{
    Options o;
    o.info = info;
    o.vpsEntries = int(entries.size());
    Program built = build(o);
    for (std::size_t i = 0; i < entries.size(); ++i)
        for (std::size_t f = 0; f < 4; ++f)
            built.image[built.vpsAt + 4 + qsizetype(4 * i + f)] = char(entries[i][f]);
    return built.image;
}

// The program under another name (zero-filled to 20 bytes) and, when one is
// given, filed under another main category, in its image and its common
// block alike.
inline Program named(Program p, const QByteArray& name, int mainCategory = -1)
{
    p.name = name.leftJustified(20, '\0', true);
    p.image.replace(0, 20, p.name);
    if (mainCategory >= 0) {
        p.common[5] = char(mainCategory);
        p.image[25 + 5] = char(mainCategory);
    }
    return p;
}

inline Program oneLayer() { return build(); }
inline Program fullProgram()
{
    Options o;
    o.layers = 32;
    return build(o);
}

} // namespace ProgramImageFixture
