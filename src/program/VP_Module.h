#pragma once

#include <QByteArray>

#include <array>

// A program's virtual parameter list: entry i is one virtual parameter, and
// vp_MidiCC[i] the MIDI controller assigned to it (the fourth byte of the
// i-th 4-byte entry of the program's virtual parameter block).
class PVP_Class {
public:
    std::array<int, 257> vp_MidiCC{};
};

// The virtual parameter table of the program edited on one channel.
class VPTClass {
public:
    PVP_Class PVP;
    // The organ control map: for each organ parameter id 0..100, the entry
    // of the program virtual parameter list that drives it.
    std::array<int, 101> DW6_Map{};
    // The program's information and virtual parameter blocks as last stored;
    // reading their entries grows from these copies.
    QByteArray IP_Block;
    QByteArray VP_Block;
    void Decode_IP(const QByteArray& block) { IP_Block = block; }
    void Decode_VP(const QByteArray& block) { VP_Block = block; }
};

namespace VP_Module {

// One table per channel.
inline std::array<VPTClass, 16> INFOVP{};

} // namespace VP_Module
