/*
 * Works out what each row of the info window shows, reading the tables the block decoders filled.
 * Rows run through the VP entries first and then through the INFO entries whose control has no VP
 * entry; ShownRows and InfoOnlyEntry share that rule. findDescription decides which table
 * describes a row, and the description text, its index and renaming all go through it, so they
 * agree on the entry. Parameter_Value does its own search, in another order. Set_DW6_Map stands
 * apart: it runs on construction and after each VP block that is read.
 */
#include "program/VP_Module.h"

// What the info window shows of its rows: which rows there are, a row's
// description and where it comes from, the name of what drives it, the value
// recorded with the description; and the organ control map each decoded VP
// block rebuilds.

namespace {

constexpr int Entries = PVP_Class::Entries;
// Controllers above this one are not shown as what drives an entry.
constexpr int HighestShownController = 126;
constexpr int DescriptionNumber = 128;

struct ControlName {
    int number;
    const char* name;
};
constexpr ControlName ControlNames[] = {
    {1, "ModWheel"},
    {29, "VARIATION Button"},
    {71, "KNOB P1"},
    {72, "KNOB P2"},
    {73, "KNOB P3"},
    {79, "KNOB P4"},
    {12, "KNOB FILTER 1"},
    {13, "KNOB FILTER 2"},
    {22, "KNOB ATTACK"},
    {23, "KNOB RELEASE"},
    {25, "KNOB FX 1"},
    {26, "KNOB FX 2"},
    {27, "KNOB DELAY"},
    {28, "KNOB REVERB"},
    {64, "PED SW1a (SUS)"},
    {66, "PED SW1b"},
    {67, "PED SW2b"},
    {11, "PEDCC (VOL)"},
    {DescriptionNumber, "Description"},
};

// The organ parameters a VP entry can carry: organ parameter, the entry that
// carries it by default and the control id that claims it.
struct OrganMapping {
    int parameter;
    int entry;
    int control;
};
// Each parameter indexes DW6_Control, which has 101 slots, so it must stay within 0 to 100. Slots
// of parameters not listed here are left untouched by Set_DW6_Map.
constexpr OrganMapping OrganMap[] = {
    {72, 1, 6},   {73, 3, 13},  {74, 25, 22}, {75, 4, 23},  {76, 5, 24},  {77, 6, 25},
    {78, 7, 26},  {79, 8, 27},  {80, 9, 28},  {43, 17, 73}, {44, 16, 72}, {45, 14, 70},
    {46, 15, 71}, {9, 18, 88},  {68, 23, 94}, {69, 24, 95}, {70, 22, 93}, {12, 19, 90},
};

// The first of the count entries holding the control number; -1 for none.
int firstWith(const std::array<int, Entries>& controls, int count, int control)
{
    // Bounding the search by the count matters because entries past it keep an earlier program's
    // numbers, which would otherwise match. With duplicates the lowest index wins.
    const auto end = controls.begin() + PVP_Class::InTables(count);
    const auto found = std::find(controls.begin(), end, control);
    return found == end ? -1 : int(found - controls.begin());
}

// Checks a row against the array size only, not against the count in use. A caller that must
// ignore leftover entries compares with the count itself, as findDescription does.
int rowOf(int row) { return row >= 0 && row < Entries ? row : -1; }

// Whether a control has a VP entry, whose row then shows its description.
bool hasVPEntry(const PVP_Class& list, int control)
{
    return firstWith(list.vp_control_id, list.Item_Count_VP, control) >= 0;
}

} // namespace

QString VPTClass::Description_Control_RT9(int number)
{
    for (const ControlName& c : ControlNames) {
        if (c.number == number)
            return QString::fromLatin1(c.name);
    }
    // Reached only by numbers without a name of their own: 74 gives "Controller #74" and 130 gives
    // "CC# 130".
    if (number < DescriptionNumber)
        return QStringLiteral("Controller #%1").arg(number);
    return QStringLiteral("CC# %1").arg(number);
}

QString VPTClass::Description_CntInput(int row) const
{
    const int r = rowOf(row);
    // A row outside the table is named as control 0, "Controller #0", rather than left blank.
    return Description_Control_RT9(r < 0 ? 0 : PVP.vp_control_id[std::size_t(r)]);
}

QString VPTClass::Description_CntAssign(int row) const
{
    const int r = rowOf(row);
    // The 255 for a row outside the table is the same value as for an entry without a controller,
    // so both take the fallback to the control id. Controller 127 takes it too.
    const int controller = r < 0 ? 255 : PVP.vp_MidiCC[std::size_t(r)];
    return controller <= HighestShownController ? Description_Control_RT9(controller) : Description_CntInput(row);
}

int VPTClass::ShownRows() const
{
    const int entries = PVP_Class::InTables(PVP.Item_Count_VP);
    // With VP controls 6 and 13 and INFO controls 13, 22 and 30, entries 22 and 30 have no VP row,
    // so 2 + 2 = 4 rows are shown. INFO entries that repeat such a control count once each.
    int infoOnly = 0;
    for (int j = 0; j < PVP_Class::InTables(PVP.Item_Count_IP); ++j)
        if (!hasVPEntry(PVP, ip_Cnt_No[std::size_t(j)]))
            ++infoOnly;
    return entries + infoOnly;
}

int VPTClass::InfoOnlyEntry(int row) const
{
    // Counts down the INFO-only entries still to pass. In the example of ShownRows, row 3 starts
    // at 1: control 13 is skipped, 22 lowers it to 0, and 30 is returned as index 2. The skip test
    // must stay the same as in ShownRows, or rows would be lost or left empty.
    int past = row - PVP_Class::InTables(PVP.Item_Count_VP);
    if (row < 0 || past < 0)
        return -1;
    for (int j = 0; j < PVP_Class::InTables(PVP.Item_Count_IP); ++j) {
        if (hasVPEntry(PVP, ip_Cnt_No[std::size_t(j)]))
            continue;
        if (past-- == 0)
            return j;
    }
    return -1;
}

VPTClass::InfoMatch VPTClass::findDescription(int row) const
{
    // Gives -1 for a VP row, which then goes on to the search by control id below.
    if (const int own = InfoOnlyEntry(row); own >= 0)
        return {InfoSource::Program, own};
    const int r = rowOf(row);
    // Without the check against the count, a row past them all would be described from a leftover
    // VP entry.
    if (r < 0 || r >= PVP.Item_Count_VP)
        return {};
    const int id = PVP.vp_control_id[std::size_t(r)];
    const int subsystem = PVP.vp_subsystem[std::size_t(r)];
    struct Chain {
        InfoSource source;
        int subsystem;
        const std::array<int, Entries>& controls;
        int count;
    };
    const Chain chains[] = {
        {InfoSource::Insert, PVP_Class::InsertSubsystem, fx_ins_Cnt_No, PVP.Item_Count_FX_ins},
        {InfoSource::Aux1, PVP_Class::AuxOneSubsystem, fx_aux1_Cnt_No, PVP.Item_Count_FX_aux1},
        {InfoSource::Aux2, PVP_Class::AuxTwoSubsystem, fx_aux2_Cnt_No, PVP.Item_Count_FX_aux2},
    };
    // The three subsystem numbers differ, so at most one chain is searched. If that chain lacks
    // the control, the search falls through to the program's INFO entries: a subsystem 2 row looks
    // in aux 1 first, then in ip_Cnt_No.
    for (const Chain& chain : chains) {
        if (subsystem != chain.subsystem)
            continue;
        const int j = firstWith(chain.controls, chain.count, id);
        if (j >= 0)
            return {chain.source, j};
    }
    const int j = firstWith(ip_Cnt_No, PVP.Item_Count_IP, id);
    return j >= 0 ? InfoMatch{InfoSource::Program, j} : InfoMatch{};
}

QString VPTClass::Description_Info(int row) const
{
    const InfoMatch match = findDescription(row);
    const auto j = std::size_t(match.index);
    switch (match.source) {
    case InfoSource::Program: return ip_String[j];
    case InfoSource::Insert: return fx_ins_String[j];
    case InfoSource::Aux1: return fx_aux1_String[j];
    case InfoSource::Aux2: return fx_aux2_String[j];
    case InfoSource::None: break;
    }
    return QString();
}

// An index of 0 may also be a real match in the first entry, so it does not prove that a
// description is missing.
int VPTClass::Description_Row_Info(int row) const { return findDescription(row).index; }

bool VPTClass::Rename_Description(int row, const QString& text)
{
    const InfoMatch match = findDescription(row);
    if (match.source != InfoSource::Program || match.index >= PVP.Item_Count_IP)
        return false;
    // VP rows that resolve to the same INFO entry, such as two with one control id, are renamed
    // together. The text is stored uncut; Collect_IP shortens it when the block is built.
    ip_String[std::size_t(match.index)] = text;
    return true;
}

int VPTClass::Parameter_Value(int row) const
{
    const int r = rowOf(row);
    if (PVP.Item_Count_VP == 0 || r < 0)
        return 0;
    const int id = PVP.vp_control_id[std::size_t(r)];
    // By control number alone, the program's own entries first.
    struct Table {
        const std::array<int, Entries>& controls;
        const std::array<int, Entries>& values;
        int count;
    };
    const Table tables[] = {
        {ip_Cnt_No, ip_Cnt_Val, PVP.Item_Count_IP},
        {fx_ins_Cnt_No, fx_ins_Cnt_Val, PVP.Item_Count_FX_ins},
        {fx_aux1_Cnt_No, fx_aux1_Cnt_Val, PVP.Item_Count_FX_aux1},
        {fx_aux2_Cnt_No, fx_aux2_Cnt_Val, PVP.Item_Count_FX_aux2},
    };
    // The row's subsystem plays no part, so value and description may come from different tables:
    // if INFO holds the control with 64 and aux 1 holds it with 10, an aux 1 row shows aux 1's
    // text but the value 64. The first match ends the search even if its value is -1, which
    // Description_Value shows as "---".
    for (const Table& table : tables) {
        const int j = firstWith(table.controls, table.count, id);
        if (j >= 0)
            return table.values[std::size_t(j)];
    }
    return 0;
}

QString VPTClass::Description_Value(int row) const
{
    const int value = Parameter_Value(row);
    return value < 0 ? QStringLiteral("---") : QString::number(value);
}

void VPTClass::Set_DW6_Map()
{
    const int count = PVP_Class::InTables(PVP.Item_Count_VP);
    for (const OrganMapping& m : OrganMap) {
        int& entry = DW6_Control[std::size_t(m.parameter)];
        // The default is restored first, so a mapping from the previous program does not survive
        // when the new one lacks the control.
        entry = m.entry;
        // Runs on after a match so that the last entry wins: with control 6 at entries 0 and 4,
        // parameter 72 maps to 4, and with no such entry it stays at 1.
        for (int n = 0; n < count; ++n) {
            if (PVP.vp_control_id[std::size_t(n)] == m.control)
                entry = n;
        }
    }
}
