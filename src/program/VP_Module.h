#pragma once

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
};

namespace VP_Module {

// One table per channel.
inline std::array<VPTClass, 16> INFOVP{};

} // namespace VP_Module
