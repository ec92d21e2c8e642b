#pragma once

#include <QByteArray>
#include <QString>

#include <algorithm>
#include <array>

// A program's virtual parameter list: entry i is one virtual parameter, and
// vp_MidiCC[i] the MIDI controller assigned to it (the fourth byte of the
// i-th 4-byte entry of the program's virtual parameter block).
class PVP_Class {
public:
    std::array<int, 257> vp_MidiCC{};
    // The number of entries in use, set when the virtual parameter block
    // is decoded.
    int MostCount = 0;
    // The short description of each entry's control; empty until a program
    // names it.
    std::array<QString, 257> vp_DescriptionSh{};

    // The short description of the first entry bound to the controller; the
    // empty text when no entry in use is bound to it.
    QString VP_DestinationSh(int controller) const
    {
        const int count = std::clamp(MostCount, 0, int(vp_MidiCC.size()));
        for (int i = 0; i < count; ++i) {
            if (vp_MidiCC[std::size_t(i)] == controller)
                return vp_DescriptionSh[std::size_t(i)];
        }
        return QString();
    }
};

// The virtual parameter table of the program edited on one channel.
class VPTClass {
public:
    // An empty table: no entries, the organ map on its default entries.
    VPTClass() { Set_DW6_Map(); }

    PVP_Class PVP;
    // The organ control map: for each organ parameter id 0..100, the entry
    // of the program virtual parameter list that drives it.
    std::array<int, 101> DW6_Map{};
    // The program's information and virtual parameter blocks as last stored;
    // reading their entries grows from these copies.
    QByteArray IP_Block;
    QByteArray VP_Block;
    // Per entry of the program virtual parameter list: the subsystem and the
    // control number it drives (the first two bytes of its 4-byte entry).
    std::array<int, 257> vp_subsystem{};
    std::array<int, 257> vp_control_id{};
    void Decode_IP(const QByteArray& block) { IP_Block = block; }
    // Keeps the block (a 2-byte version, a 2-byte entry count, then 4 bytes
    // per entry: subsystem, control number, value, controller) and reads its
    // entries: entry n's value goes to the virtual-parameter control n
    // (New_ProgramModule::QVSCOM entry 200 + n, for n up to 100). Entries the
    // block does not hold whole are not read. Then builds the organ map.
    void Decode_VP(const QByteArray& block);
    // The organ map: each carried organ id's default entry, overridden by the
    // last entry that drives the id's control number.
    void Set_DW6_Map();
    // Sends the value of virtual-parameter control id (200 + n) as a
    // parameter message on the channel: page 1, the subsystem of entry n,
    // segment 9, instance n, the given parameter, value + 8192. An id whose
    // entry the list cannot hold sends nothing.
    void Send_NRPN_VPT(int channel, int id, int value, int parameter) const;

    // ---- Choosers of the VP entries (program/VP_Choosers.cpp) ----------------
    // Whether no VP entry has controller number n, or control id n; the
    // entry being edited counts like every other.
    bool NotAlreadyExist_MidiC_VP(int n) const;
    bool NotAlreadyExist_CntrID_VP(int n) const;
    // Menus at (x, y) of the controller numbers or control ids 1 to 127 that
    // no VP entry has yet: the chosen number, or 999 when nothing was chosen.
    int Pop_MidiCC_VP(int x, int y) const;
    int Pop_ControlID_VP(int x, int y) const;
    int Pop_Add_Parameter(int x, int y) const;
    // Where the choosers read the VP entries: their count, control ids and
    // controller numbers.
    int VPEntryCount() const { return PVP.MostCount; }
    const std::array<int, 257>& VPControlIds() const { return vp_control_id; }
    const std::array<int, 257>& VPMidiCCs() const { return PVP.vp_MidiCC; }
};

namespace VP_Module {

// One table per channel.
inline std::array<VPTClass, 16> INFOVP{};

} // namespace VP_Module
