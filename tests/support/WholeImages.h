#pragma once

// Whole images of the four kinds whose records are read against their own
// layout (programs, multis, FX chains, algorithms), told apart by a seed:
// each is laid out as its kind's fields say, so every reader of a record
// takes it, and no two seeds give the same bytes. Where a test needs an
// image of some other kind, or one that is not whole, it builds that itself.

#include "device/MultiImageFixture.h"
#include "model/FXChainFixture.h"
#include "model/ProgramImageFixture.h"

#include <QByteArray>

namespace WholeImages {

inline QByteArray seedName(const char* kind, int seed) { return QByteArray(kind) + ' ' + QByteArray::number(seed); }

// A program of layers layers named "Program <seed>", its main category
// seed % 20.
inline QByteArray program(int seed, int layers = 1)
{
    ProgramImageFixture::Options options;
    options.layers = layers;
    return ProgramImageFixture::named(ProgramImageFixture::build(options), seedName("Program", seed), seed % 20).image;
}

// A multi of the older layout named name, one zone playing program
// 1025 + seed % 1000 on channel 1 + seed % 16; multi names it "Multi <seed>".
inline QByteArray namedMulti(const QByteArray& name, int seed)
{
    return multi_image::multiImage(name, {{.program = 1025 + seed % 1000, .channel = 1 + seed % 16}});
}
inline QByteArray multi(int seed) { return namedMulti(seedName("Multi", seed), seed); }

// A chain named name with one box of preset seed % 500 and three values,
// and an info block without records, as the keyboard's own chains end;
// chain names it "Chain <seed>".
inline QByteArray namedChain(const QByteArray& name, int seed)
{
    return FXChainFixture::Chain(name).box(seed % 500, 1 + seed % 60, {seed % 1000, 7, 1}).info(1, {}).image();
}
inline QByteArray chain(int seed) { return namedChain(seedName("Chain", seed), seed); }

// 24 bytes, the first the block pattern.
inline QByteArray algorithm(int seed)
{
    QByteArray image(24, '\0');
    for (int i = 0; i < 24; ++i)
        image[i] = char((seed * 13 + i * 5) % 100);
    return image;
}

} // namespace WholeImages
