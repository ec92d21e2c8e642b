#pragma once

// Builds stored FX chain images block by block: the name, the chain block
// (its base marker at image byte 22, so the base offset is 22), the boxes and
// the info block.

#include <QByteArray>

#include <initializer_list>
#include <vector>

namespace FXChainFixture {

constexpr int Base = 22;
constexpr int BoxCountAt = Base + 349; // 371
constexpr int FirstBoxAt = Base + 350; // 372

// Image position of chain-block byte c (2 to 351).
constexpr int chainByte(int c) { return Base - 2 + c; }

inline void putWord(QByteArray& bytes, int value)
{
    bytes.append(char((value >> 8) & 0xFF));
    bytes.append(char(value & 0xFF));
}

class Chain {
public:
    explicit Chain(const QByteArray& chainName = "Hall Verb")
        : name(chainName.left(20).leftJustified(20, '\0')), block(352, '\0')
    {
        block[2] = char(20); // the base marker behind the two zero bytes 0 and 1
    }

    // One stored box: preset number, two unread bytes, algorithm, value
    // count and the values (raw 16-bit).
    Chain& box(int preset, int algorithm, std::initializer_list<int> values)
    {
        QByteArray b;
        putWord(b, preset);
        putWord(b, 0);
        putWord(b, algorithm);
        putWord(b, int(values.size()));
        for (int v : values)
            putWord(b, v);
        boxes.push_back(b);
        ++count;
        return *this;
    }

    // Modulation row r: target box (-1 not in use), parameter number, and
    // adjust, source and depth in their signed form.
    Chain& row(int r, int target, int parameter, int adjust, int source, int depth)
    {
        const int at = 50 + 10 * r;
        block[at] = char(target < 0 ? 255 : 0);
        block[at + 1] = char(target < 0 ? 255 : target);
        block[at + 2] = char(parameter / 256);
        block[at + 3] = char(parameter % 256);
        const int signedValues[] = {adjust, source, depth};
        for (int i = 0; i < 3; ++i) {
            block[at + 4 + 2 * i] = char(signedValues[i] < 0 ? 255 : 0);
            block[at + 5 + 2 * i] = char(signedValues[i] < 0 ? signedValues[i] + 256 : signedValues[i]);
        }
        return *this;
    }

    // Every row marked as not in use, as the keyboard stores an unused row.
    Chain& noRows()
    {
        for (int r = 0; r < 30; ++r)
            row(r, -1, 0, 0, 0, 0);
        return *this;
    }

    // Chain-block byte c (2 to 351) set directly.
    Chain& set(int c, int value)
    {
        block[c] = char(value);
        return *this;
    }

    // The box count byte as stored, whatever boxes were added.
    Chain& boxCount(int value)
    {
        forcedCount = value;
        return *this;
    }

    // An info block: version and records of control number, controller and
    // text.
    struct InfoRecord {
        int control;
        int controller;
        QByteArray text;
    };
    Chain& info(int version, const std::vector<InfoRecord>& records)
    {
        infoBlock.clear();
        putWord(infoBlock, version);
        putWord(infoBlock, int(records.size()));
        for (const InfoRecord& r : records) {
            putWord(infoBlock, 0);
            putWord(infoBlock, r.control);
            putWord(infoBlock, r.controller);
            putWord(infoBlock, int(r.text.size()));
            infoBlock += r.text;
        }
        return *this;
    }

    QByteArray image() const
    {
        QByteArray chainBlock = block;
        chainBlock[351] = char(forcedCount >= 0 ? forcedCount : count);
        QByteArray all = name + chainBlock;
        for (const QByteArray& b : boxes)
            all += b;
        return all + infoBlock;
    }

private:
    QByteArray name;
    QByteArray block; // chain-block bytes 0 to 351, image bytes 20 to 371
    std::vector<QByteArray> boxes;
    QByteArray infoBlock;
    int count = 0;
    int forcedCount = -1;
};

} // namespace FXChainFixture
