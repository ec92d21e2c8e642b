#pragma once

#include "model/NQ4Class.h"

#include <QByteArray>

#include "VaryingBytes.h"

// Whole-keyboard stores for the benches: full banks of realistic sizes, or
// the first part of each bank.
namespace FullBanks {

// Bytes that never spell a tag ('*' never occurs).
inline QByteArray image(int number, int size) { return VaryingBytes(number, size, "*", '+'); }

// Programs of one to four layers, multis, FX chains with a few boxes,
// 24-byte algorithms, and the other kinds with a modest object in every
// slot: every bank filled to percent of its numbers.
inline void fill(NQ4Class& s, int percent = 100)
{
    const auto upTo = [percent](int last) { return last * percent / 100; };
    for (int n = 1; n <= upTo(2048); ++n) {
        s.Program[n].DATA = image(n, 568 + 318 * (n % 4));
        s.Multi[n].DATA = image(n, 1200);
    }
    for (int n = 1; n <= upTo(8100); ++n)
        s.FXXChain[n].DATA = image(n, 376 + 150 * (n % 4));
    for (int n = 1; n <= upTo(2560); ++n) {
        s.Alg[n].DATA = image(n, 24);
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
