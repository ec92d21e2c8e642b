#pragma once

// Whole images of the four kinds whose records are read against their own
// layout (programs, multis, FX chains, algorithms), told apart by a seed:
// each is laid out as its kind's fields say, so every reader of a record
// takes it, and no two seeds give the same bytes. Where a test needs an
// image of some other kind, or one that is not whole, it builds that itself.

#include "device/MultiImageFixture.h"
#include "model/FXChainFixture.h"
#include "model/ObjAlgClass.h"
#include "model/ProgramImageFixture.h"

#include <QByteArray>

#include <algorithm>

namespace WholeImages {

inline QByteArray seedName(const char* kind, int seed) { return QByteArray(kind) + ' ' + QByteArray::number(seed); }

// Object data that runs through every byte value, so a file or wire step
// that treats it as text shows.
inline QByteArray patternData(int size, int seed)
{
    QByteArray data(size, '\0');
    for (int i = 0; i < size; ++i)
        data[i] = char((i * 7 + seed * 31) & 0xFF);
    return data;
}

// The data of a stored program laid out whole, behind its 20-byte name, as
// a keyboard keeps it: one layer, a classic arpeggiator, no virtual
// parameter and one description whose text runs through every byte value
// and makes the data size bytes long; never shorter than the smallest such
// program, 660 bytes.
inline QByteArray programData(int size, int seed)
{
    constexpr int Smallest = 660;
    ProgramImageFixture::Options options;
    options.info = {{7, 74, patternData(std::max(size, Smallest) - Smallest, seed)}};
    options.vpsEntries = 0;
    options.arpMode = 0;
    return ProgramImageFixture::build(options).image.mid(20);
}

// The data of a stored FX chain laid out whole, behind its 20-byte name:
// one box of preset seed % 500 and an info block whose one description
// runs through every byte value and makes the data size bytes long; never
// shorter than the smallest such chain.
inline QByteArray chainData(int size, int seed)
{
    const auto build = [seed](const QByteArray& text) {
        return FXChainFixture::Chain("").box(seed % 500, 1, {seed % 1000}).info(1, {{1, 2, text}}).image().mid(20);
    };
    const qsizetype smallest = build(QByteArray()).size();
    return build(patternData(int(std::max<qsizetype>(size - smallest, 0)), seed));
}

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

// 24 bytes, each field within what the record allows there (join flags 0
// to 3 at bytes 1 to 3, connection codes 0 to 10 at 5 to 14, flags 0 or 1
// at 15 to 23); the two bytes carried as they come, 0 and 4, hold the seed,
// so that no two seeds below 65536 give the same bytes.
inline QByteArray algorithm(int seed)
{
    QByteArray image(ObjAlgClass::ImageSize, '\0');
    for (int i = 0; i < ObjAlgClass::ImageSize; ++i)
        image[i] = char((seed + i) % (ObjAlgClass::Highest[i] + 1));
    image[0] = char(seed & 0xFF);
    image[4] = char((seed >> 8) & 0xFF);
    return image;
}

// The data, behind its 20-byte name, of an object of the type laid out
// whole and size bytes long where the kind allows: a program from 660
// bytes (programData), a multi from 349 (one zone where it fits, none
// below, the bytes behind the last zone running through every value), an
// FX chain from its smallest (chainData); an algorithm is always its 24
// bytes, and it has no name (algorithm). Any other kind's data runs through
// every byte value (patternData).
inline QByteArray data(int type, int size, int seed)
{
    switch (type) {
    case 138: return programData(size, seed);
    case 155: {
        QByteArray zones = multi(seed).mid(20);
        if (zones.size() > size)
            zones = multi_image::multiImage(seedName("Multi", seed), {}).mid(20);
        return zones.size() < size ? zones + patternData(int(size - zones.size()), seed) : zones;
    }
    case 156: return chainData(size, seed);
    case 149: return algorithm(seed);
    default: return patternData(size, seed);
    }
}

} // namespace WholeImages
