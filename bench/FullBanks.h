#pragma once

#include "model/NQ4Class.h"

#include <QByteArray>

#include "VaryingBytes.h"

// Whole-keyboard stores for the benches: full banks of realistic sizes, or
// the first part of each bank. The programs, multis, FX chains and
// algorithms are laid out whole, as the editor's readers take them, so that
// every load reads them as the editor reads a user's files; their bytes vary
// where the layout holds any.
namespace FullBanks {

// Bytes that never spell a tag ('*' never occurs).
inline QByteArray image(int number, int size) { return VaryingBytes(number, size, "*", '+'); }

// A program of layers layers (1 to 32): the name, the version stamp, the
// common block (its layer count at 35, a plain program's mode at 132), the
// organ block's tail, the layer records, the layer end byte, empty
// description and virtual parameter tables, a classic arpeggiator block and
// the pad block.
inline QByteArray program(int number, int layers)
{
    QByteArray common = image(number, 133);
    common.replace(0, 5, QByteArray("NQ4\x03\x03", 5));
    common[35] = char(layers);
    common[132] = char(3);
    QByteArray arp = image(number + 7, 74);
    arp[41] = 0;
    QByteArray data = image(number + 1, 20) + QByteArray("NQ4\x04\x05", 5) + common + image(number + 2, 91)
                      + image(number + 3, 318 * layers);
    if (layers < 32)
        data += char(0);
    return data + QByteArray(8, '\0') + arp + image(number + 4, 22);
}

// A multi of the older layout with one zone of the smallest kind, then
// bytes that are not the multi's, to size bytes in all.
inline QByteArray multi(int number, int size)
{
    QByteArray data = image(number, 20) + QByteArray(3, '\0') + char(3) + char(10) + QByteArray(24, '\0') + char(1)
                      + image(number + 1, 319) + QByteArray(261, '\0');
    return data + image(number + 2, size - int(data.size()));
}

// An FX chain of boxes boxes of 71 values each (150 bytes a box), its
// chain block's settings varying, an empty description table behind them.
inline QByteArray chain(int number, int boxes)
{
    QByteArray block = image(number + 1, 352);
    block[0] = 0;
    block[1] = 0;
    block[2] = char(20); // the base marker behind the two zero bytes
    block[351] = char(boxes);
    QByteArray data = image(number, 20) + block;
    for (int box = 0; box < boxes; ++box) {
        QByteArray head(8, '\0');
        head[7] = char(71);
        data += head + image(number + 2 + box, 142);
    }
    return data + QByteArray(4, '\0');
}

// An algorithm record whose bytes vary with the number, each field within
// what the record allows there.
inline QByteArray algorithm(int number)
{
    QByteArray record = image(number, ObjAlgClass::ImageSize);
    for (int i = 0; i < ObjAlgClass::ImageSize; ++i)
        record[i] = char(static_cast<unsigned char>(record[i]) % (ObjAlgClass::Highest[i] + 1));
    return record;
}

// Programs of one to four layers, multis, FX chains of up to three boxes,
// algorithms, and the other kinds with a modest object in every slot: every
// bank filled to percent of its numbers.
inline void fill(NQ4Class& s, int percent = 100)
{
    const auto upTo = [percent](int last) { return last * percent / 100; };
    for (int n = 1; n <= upTo(2048); ++n) {
        s.ProgramsToWrite()[n].DATA = program(n, 1 + n % 4);
        s.MultisToWrite()[n].DATA = multi(n, 1200);
    }
    for (int n = 1; n <= upTo(8100); ++n)
        s.FXXChain[n].DATA = chain(n, n % 4);
    for (int n = 1; n <= upTo(2560); ++n) {
        s.Alg[n].DATA = algorithm(n);
        s.Song[n].DATA = image(n, 64);
        s.Patt_Vel[n].DATA = image(n, 48);
        s.Patt_Shift[n].DATA = image(n, 48);
        s.Patt_Int[n].DATA = image(n, 48);
        s.Arp_Obj[n].DATA = image(n, 96);
        s.FX_Box[n].DATA = image(n, 160);
    }
    for (int n = 1; n <= upTo(5120); ++n)
        s.KeyMap[n].DATA = image(n, 64);
}

} // namespace FullBanks
