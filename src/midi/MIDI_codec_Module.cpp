#include "midi/MIDI_codec_Module.h"

#include <algorithm>

// These run on the GUI thread and finish in microseconds even for the largest
// dumps, so they never yield to the event loop part-way: a yield would let
// another handler run in the middle of building or reading a message.

namespace {

constexpr char EndOfExclusive = char(0xF7);

// Packs e0..e6 into s0..s7 with the keyboard's arithmetic: packed byte k takes
// the bits of e(k-1) that the previous packed byte could not hold, then as many
// low bits of e(k) as fit above them. T is unsigned for byte images and int for
// the integer arrays, whose entries are packed as they are; a packed byte keeps
// the low 8 bits of its value.
template <typename T>
void packGroup(const T* e, char* s)
{
    s[0] = char(e[0] % 128);
    s[1] = char(e[0] / 128 + (e[1] % 64) * 2);
    s[2] = char(e[1] / 64 + (e[2] % 32) * 4);
    s[3] = char(e[2] / 32 + (e[3] % 16) * 8);
    s[4] = char(e[3] / 16 + (e[4] % 8) * 16);
    s[5] = char(e[4] / 8 + (e[5] % 4) * 32);
    s[6] = char(e[5] / 4 + (e[6] % 2) * 64);
    s[7] = char(e[6] / 2);
}

// The inverse: e(k) = s(k) div 2^k + (s(k+1) mod 2^(k+1)) * 2^(7-k), except
// that the last takes s7 whole: e6 = s6 div 64 + s7 * 2. The packed bytes are
// deliberately not masked to 7 bits first, so a stray high bit shows up in
// the values (Data_DeCode keeps them whole, Data_Unpack keeps 8 bits).
void unpackGroup(const unsigned char* s, int* e)
{
    for (int k = 0; k < 6; ++k)
        e[k] = int(s[k] >> k) + int(s[k + 1] & ((2u << k) - 1)) * (1 << (7 - k));
    e[6] = int(s[6] >> 6) + int(s[7]) * 2;
}

const unsigned char* bytesOf(const QByteArray& bytes)
{
    return reinterpret_cast<const unsigned char*>(bytes.constData());
}

QByteArray packBytes(const QByteArray& data, bool closeWithF7)
{
    const qsizetype n = data.size();
    const qsizetype groups = n / 7;
    const qsizetype rest = n - groups * 7;
    const qsizetype packedSize = groups * 8 + (rest > 0 ? rest + 1 : 0);

    QByteArray result(packedSize + (closeWithF7 ? 1 : 0), Qt::Uninitialized);
    const unsigned char* in = bytesOf(data);
    char* out = result.data();

    for (qsizetype g = 0; g < groups; ++g) {
        unsigned e[7];
        std::copy_n(in + g * 7, 7, e);
        packGroup(e, out + g * 8);
    }
    if (rest > 0) {
        // A short group is packed as a whole one with zeros for the missing
        // bytes; only the packed bytes that carry data bits are kept.
        unsigned e[7] = {};
        std::copy_n(in + groups * 7, rest, e);
        char s[8];
        packGroup(e, s);
        std::copy_n(s, rest + 1, out + groups * 8);
    }
    if (closeWithF7)
        result[packedSize] = EndOfExclusive;
    return result;
}

} // namespace

namespace MIDI_codec_Module {

QByteArray Data_Pack(const QByteArray& data)
{
    return packBytes(data, true);
}

QByteArray Data_Pack_NoF7(const QByteArray& data)
{
    return packBytes(data, false);
}

bool SevenBit(const QByteArray& packed)
{
    const qsizetype end = packed.endsWith(char(0xF7)) ? packed.size() - 1 : packed.size();
    for (qsizetype i = 0; i < end; ++i) {
        if (static_cast<unsigned char>(packed[i]) > 0x7F)
            return false;
    }
    return true;
}

bool WholePacked(const QByteArray& packed)
{
    return packed.size() >= 2 && packed.endsWith(char(0xF7)) && SevenBit(packed);
}

QByteArray Data_Unpack(const QByteArray& packed)
{
    qsizetype n = packed.size();
    if (n > 0 && packed.back() == EndOfExclusive)
        --n;

    const qsizetype groups = n / 8;
    const qsizetype rest = n - groups * 8;
    const qsizetype restData = rest >= 2 ? rest - 1 : 0;

    QByteArray result(groups * 7 + restData, Qt::Uninitialized);
    const unsigned char* in = bytesOf(packed);
    char* out = result.data();

    int e[7];
    for (qsizetype g = 0; g < groups; ++g) {
        unpackGroup(in + g * 8, e);
        for (int k = 0; k < 7; ++k)
            out[g * 7 + k] = char(e[k]);
    }
    if (restData > 0) {
        unsigned char s[8] = {};
        std::copy_n(in + groups * 8, rest, s);
        unpackGroup(s, e);
        for (qsizetype k = 0; k < restData; ++k)
            out[groups * 7 + k] = char(e[k]);
    }
    return result;
}

QByteArray Data_EnCode(const std::vector<int>& values, std::int32_t length)
{
    // The bound for group starts is U - 8 as the keyboard's layer block was
    // always built; it is not a multiple of 7, and the last two entries are
    // never packed.
    const qsizetype upper = qsizetype(values.size()) - 1;
    QByteArray packed;
    for (qsizetype start = 0; start <= upper - 8; start += 7) {
        char s[8];
        packGroup(values.data() + start, s);
        packed.append(s, 8);
    }
    QByteArray result = packed.left(std::max<std::int32_t>(length, 0));
    result.append(EndOfExclusive);
    return result;
}

std::vector<int> Data_DeCode(const QByteArray& text, std::int32_t start)
{
    const qsizetype from = std::max<qsizetype>(start, 1) - 1;
    const qsizetype m = std::max<qsizetype>(text.size() - from, 0);
    const unsigned char* in = bytesOf(text) + (m > 0 ? from : 0);

    // Eight zero bytes follow the text, and a read past those counts as 0 too.
    // The result has room for every group: 7 * (m div 8 + 2) <= m + 17.
    std::vector<int> result(std::size_t(m + 17), 0);
    const qsizetype groups = m / 8 + 2;
    for (qsizetype g = 0; g < groups; ++g) {
        unsigned char s[8] = {};
        const qsizetype at = g * 8;
        if (at < m)
            std::copy_n(in + at, std::min<qsizetype>(8, m - at), s);
        unpackGroup(s, result.data() + g * 7);
    }
    return result;
}

} // namespace MIDI_codec_Module
