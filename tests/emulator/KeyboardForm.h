// A program image of the editor's tests as the emulated keyboard holds it:
// its blocks, for Emulator::putProgram.
#pragma once

#include "emulator/StoredImages.h"
#include "model/ProgramImageFixture.h"

namespace rt9emu {

inline images::Program keyboardForm(const ProgramImageFixture::Program& p)
{
    images::Program k;
    k.common = p.common;
    // The organ block begins with the common block's last byte.
    k.organ = p.image.mid(157, 92);
    k.layers = QList<QByteArray>(p.layers.begin(), p.layers.end());
    k.info = p.info;
    k.vps = p.vps;
    k.arp = p.arp;
    k.pad = p.pad;
    return k;
}

} // namespace rt9emu
