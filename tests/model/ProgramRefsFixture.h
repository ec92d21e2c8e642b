#pragma once

// Stored program images for the reference fields: the program-level chains,
// each layer's FX type, route, insert chain and algorithm, written at the
// byte positions the keyboard keeps them at, so a test states the layout
// once and independently of the code under test.
#include "ProgramImageFixture.h"

#include "model/ObjProgramClass.h"

#include <QByteArray>

#include <vector>

namespace ProgramRefsFixture {

struct LayerRefs {
    int fxType = 0;
    int route = 0;
    int chain = 0;
    int algorithm = 0;
    int between = 0x5A; // the byte between the algorithm halves
};

struct Refs {
    int insert = 0;
    int aux1 = 0;
    int aux2 = 0;
    std::vector<LayerRefs> layers{LayerRefs{}};
    bool organ = false;
    QByteArray name = QByteArray("Grand Piano");
    int catM = 9;
    int catS = 4;
};

constexpr qsizetype layerAt(int layer) { return 249 + 318 * qsizetype(layer); }

inline QByteArray image(const Refs& r)
{
    ProgramImageFixture::Options o;
    o.layers = int(r.layers.size());
    o.organ = r.organ;
    QByteArray d = ProgramImageFixture::build(o).image;
    d.replace(0, 20, r.name.left(20) + QByteArray(20 - std::min<qsizetype>(20, r.name.size()), '\0'));
    d[30] = char(r.catM);
    d[31] = char(r.catS);
    ProgramImageFixture::putWord(d, 109, r.insert);
    ProgramImageFixture::putWord(d, 121, r.aux1);
    ProgramImageFixture::putWord(d, 133, r.aux2);
    for (int i = 0; i < int(r.layers.size()); ++i) {
        const LayerRefs& l = r.layers[std::size_t(i)];
        const qsizetype at = layerAt(i);
        d[at + 158] = char(l.algorithm / 256);
        d[at + 159] = char(l.between);
        d[at + 160] = char(l.algorithm % 256);
        ProgramImageFixture::putWord(d, at + 276, l.chain);
        d[at + 280] = char(l.fxType);
        d[at + 281] = char(l.route);
    }
    return d;
}

// A stored program holding the image of r.
inline ObjProgramClass programOf(const Refs& r)
{
    ObjProgramClass p;
    p.DATA = image(r);
    return p;
}

} // namespace ProgramRefsFixture
