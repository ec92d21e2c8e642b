#include "program/VP_Module.h"

#include "device/NRPN_Module.h"
#include "program/New_ProgramModule.h"

namespace {

// The first virtual-parameter control of the program-common table and the
// last entry that has one.
constexpr int FirstControl = 200;
constexpr int LastControlledEntry = 100;

// The organ parameters a program's virtual parameter table carries: organ
// id, the entry that carries it by default and the control number that
// names it in the table.
struct OrganMapping {
    int id;
    int entry;
    int control;
};
constexpr OrganMapping OrganMap[] = {
    {72, 1, 6},   {73, 3, 13},  {74, 25, 22}, {75, 4, 23},  {76, 5, 24},  {77, 6, 25},
    {78, 7, 26},  {79, 8, 27},  {80, 9, 28},  {43, 17, 73}, {44, 16, 72}, {45, 14, 70},
    {46, 15, 71}, {9, 18, 88},  {68, 23, 94}, {69, 24, 95}, {70, 22, 93}, {12, 19, 90},
};

int byteAt(const QByteArray& block, qsizetype at) { return static_cast<unsigned char>(block[at]); }

} // namespace

void VPTClass::Decode_VP(const QByteArray& block)
{
    VP_Block = block;
    int count = 0;
    if (block.size() >= 4) {
        const int declared = byteAt(block, 2) * 256 + byteAt(block, 3);
        const int whole = int((block.size() - 4) / 4);
        count = std::min({declared, whole, int(vp_subsystem.size())});
    }
    auto& controls = New_ProgramModule::QVSCOM;
    for (int n = 0; n < count; ++n) {
        const qsizetype at = 4 + 4 * qsizetype(n);
        vp_subsystem[std::size_t(n)] = byteAt(block, at);
        vp_control_id[std::size_t(n)] = byteAt(block, at + 1);
        PVP.vp_MidiCC[std::size_t(n)] = byteAt(block, at + 3);
        const int control = FirstControl + n;
        if (n <= LastControlledEntry && control < int(controls.size()))
            controls[std::size_t(control)].mValue = byteAt(block, at + 2);
    }
    PVP.MostCount = count;
    Set_DW6_Map();
}

void VPTClass::Set_DW6_Map()
{
    DW6_Map.fill(0);
    for (const OrganMapping& m : OrganMap) {
        DW6_Map[std::size_t(m.id)] = m.entry;
        for (int n = 0; n < PVP.MostCount; ++n)
            if (vp_control_id[std::size_t(n)] == m.control)
                DW6_Map[std::size_t(m.id)] = n;
    }
}

void VPTClass::Send_NRPN_VPT(int channel, int id, int value, int parameter) const
{
    const int n = id - FirstControl;
    if (n < 0 || n >= int(vp_subsystem.size()))
        return;
    const int word = value + 8192;
    NRPN_Module::Send_NRPN(channel, 1, vp_subsystem[std::size_t(n)], 9, n, parameter, word / 128, word % 128);
}
