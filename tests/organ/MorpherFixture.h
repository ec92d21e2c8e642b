#pragma once

// The organ program morpher's module state put back as a fresh start leaves
// it, and parents whose organ blocks hold every bred row within its limits.
#include "app/Declaration_Module_Objects.h"
#include "device/SpoolClass.h"
#include "device/Write_Module.h"
#include "library/Lib_Prg_Module.h"
#include "model/NQ4ProgClass.h"
#include "model/STCollection.h"
#include "organ/GEN_DW6Layer_Module.h"

#include <random>

namespace morpher_fixture {

using namespace GEN_DW6Layer_Module;

inline void resetMorpher()
{
    LoadDW6Labels_OK = false;
    DW6_Label = {};
    DW6_Min = {};
    DW6_Max = {};
    DW6_PValue = {};
    DW6_Excl = {};
    DW6_GenName.clear();
    for (auto& kid : PCRGEN_DW6)
        kid.reset();
    G_Function = G_Destin = G_SendType = 0;
    RandomDraw = nullptr;
    GEN_DW6View::Slot.clear();
    Declaration_Module::TopKids.reset();
    Lib_Prg_Module::Reset();
}

// Draws from a generator seeded by the test, counting the draws.
struct SeededDraw {
    explicit SeededDraw(unsigned seed) : engine(seed) {}
    std::mt19937 engine;
    int draws = 0;
    int operator()(int low, int high)
    {
        ++draws;
        return std::uniform_int_distribution<int>(low, high)(engine);
    }
};

// An organ block of 92 bytes with every organ row at the lower of its
// limits (LoadDW6Labels must have run), then the given bytes. Its first byte
// is the organ-mode mark of the common block, as the keyboard sends it.
inline QByteArray organBlock(std::initializer_list<std::pair<int, int>> bytes = {})
{
    QByteArray block(92, '\0');
    block[0] = char(120);
    for (int row = 0; row < FirstNameRow; ++row) {
        if (Bred(row))
            block[row] = char(EncodeValue(row, DW6_Min[std::size_t(row)]));
    }
    for (const auto& [row, byte] : bytes)
        block[row] = char(byte);
    return block;
}

// A parent in organ mode: a common block that tells its bytes apart, the
// organ block and the name.
inline NQ4ProgClass parent(const QByteArray& name, const QByteArray& organ)
{
    NQ4ProgClass p;
    QByteArray common(133, '\0');
    for (int k = 0; k < common.size(); ++k)
        common[k] = char((k * 7 + 3) & 0x7F);
    common[35] = 1;
    common[132] = 120;
    p.CopyFrom_Common(name, common);
    p.CopyFrom_DW6(organ);
    p.pName = name;
    return p;
}

// The value row r holds in a child's organ block.
inline int valueIn(const NQ4ProgClass& program, int row) { return DecodeByte(row, quint8(program.DAT_K[row])); }

// The send queue holds a whole program for the channel's edit buffer whose
// organ block message carries the program's organ block, and its first
// message is among those sent (the queue sends the rest as the keyboard
// answers).
inline bool auditioned(const NQ4ProgClass& program, int channel, const QList<QByteArray>& sent)
{
    const SpoolClass* queue = Write_Module::SendSpool.get();
    if (!queue || queue->Count() == 0)
        return false;
    bool organ = false;
    for (const QByteArray& m : queue->Item) {
        const bool editBuffer = m.size() > 12 && m[6] == 0 && m[7] == 0 && m[8] == char(channel);
        if (!editBuffer)
            return false;
        organ = organ || (m[9] == 2 && m.endsWith(program.PackDW6()));
    }
    return organ && sent.contains(queue->Item.first());
}

} // namespace morpher_fixture
