#include "algorithm/Alg_Fun_Module.h"

#include <span>

namespace Alg_Fun_Module {

namespace {

struct CodeRange {
    const char* code;
    SlotRange range;
};

// Slot 0 by the unit code of the position's main parameter.
const CodeRange MainSlot[] = {
    {"st", {-120, 60}},   {"k-f", {-48, 79}},  {"frq", {-48, 79}},   {"%q", {0, 100}},       {"%x", {0, 100}},
    {"db", {-122, 48}},   {"dbg", {-96, 48}},  {"dbd", {-96, 18}},   {"dbb", {-96, 16}},     {"ndb", {-96, 24}},
    {"db2", {-24, 48}},   {"dbsa", {-24, 96}}, {"sha", {-128, 127}}, {"num", {-100, 100}},   {"Pwmn", {1, 99}},
    {"nu", {0, 127}},     {"nu2", {1, 99}},    {"pan", {-64, 64}},   {"ctlpn", {-127, 127}}, {"boct", {0, 150}},
    // Balance width is fixed at full width.
    {"%b", {127, 127}},
};

const CodeRange SecondSlot[] = {{"Tune", {-100, 100}}, {"Fine", {-100, 100}}, {"KStart", {-128, 127}}};
// Both pad kinds step 0 to 3; they differ only in the dB each step reads.
const CodeRange PadSlot[] = {{"18", {0, 3}}, {"36", {0, 3}}};
const CodeRange OutputSlot[] = {{"Hz", {-100, 100}}};

// The modulation slots 2, 3, 5, 7 and 8 by the position's modulation unit
// code: slot 2, slot 3 (nullopt: not in use), and slots 5, 7 and 8.
struct ModulationRange {
    const char* code;
    SlotRange keyTrack;
    std::optional<SlotRange> velocityTrack;
    SlotRange depth;
};
const ModulationRange Modulation[] = {
    {"ct", {-120, 120}, SlotRange{-123, 123}, {-123, 123}},
    {"ctlpn", {-125, 125}, SlotRange{-127, 127}, {-127, 127}},
    {"db", {-100, 100}, std::nullopt, {-96, 96}},
    {"dbd", {-100, 100}, SlotRange{-96, 96}, {-96, 96}},
    {"dbt", {-100, 100}, SlotRange{-96, 96}, {-96, 96}},
    {"db9", {-100, 100}, SlotRange{-96, 96}, {-96, 96}},
    {"ndb", {-100, 100}, SlotRange{-60, 60}, {-96, 96}},
    {"db3", {-100, 100}, SlotRange{-60, 60}, {-60, 60}},
    {"db6", {-100, 100}, SlotRange{-60, 60}, {-60, 60}},
    {"dbg", {-125, 125}, SlotRange{-127, 127}, {-127, 127}},
    {"dbb", {-100, 100}, SlotRange{-127, 127}, {-127, 127}},
    {"sh", {-100, 100}, SlotRange{-125, 125}, {-125, 125}},
    {"pan", {-125, 125}, SlotRange{-100, 100}, {-100, 100}},
    {"PwMNu", {-100, 100}, SlotRange{-100, 100}, {-100, 100}},
    {"num", {-100, 100}, SlotRange{-100, 100}, {-100, 100}},
    {"%x", {-100, 100}, SlotRange{0, 100}, {-100, 100}},
    {"%b", {-100, 100}, SlotRange{-127, 127}, {-127, 127}},
    {"boct", {-100, 100}, SlotRange{-105, 105}, {-105, 105}},
};

bool sameCode(const QString& cell, const char* code) { return cell.compare(QLatin1String(code), Qt::CaseInsensitive) == 0; }

std::optional<SlotRange> find(std::span<const CodeRange> table, const QString& cell)
{
    for (const CodeRange& row : table)
        if (sameCode(cell, row.code))
            return row.range;
    return std::nullopt;
}

// The codes only the wide oscillators write, and only at these positions:
// the detune of "SUPER SAW" and "TRIPLE SAW" at 1, the pulse widths of the
// sync pair at 2 and 3.
std::optional<SlotRange> mainAt(int position, const QString& cell)
{
    if (position == 1 && sameCode(cell, "ct50"))
        return SlotRange{0, 50};
    if ((position == 2 || position == 3) && sameCode(cell, "Nss"))
        return SlotRange{1, 99};
    return find(MainSlot, cell);
}

std::optional<SlotRange> modulationAt(int position, int slot, const QString& cell)
{
    if (position == 1 && sameCode(cell, "50co"))
        return SlotRange{-50, 50};
    if ((position == 2 || position == 3) && sameCode(cell, "Nss"))
        return SlotRange{-100, 100};
    for (const ModulationRange& row : Modulation) {
        if (!sameCode(cell, row.code))
            continue;
        if (slot == 2)
            return row.keyTrack;
        if (slot == 3)
            return row.velocityTrack;
        return row.depth;
    }
    return std::nullopt;
}

} // namespace

std::optional<SlotRange> SlotRangeOf(int position, int slot)
{
    if (position < 0 || position > 3)
        return std::nullopt;
    const auto p = std::size_t(position);
    switch (slot) {
    case 0: return mainAt(position, DSPType[p][1]);
    case 1: return find(SecondSlot, DSPCnt[p][0]);
    case 2: case 3: case 5: case 7: case 8: return modulationAt(position, slot, DSPMod[p][0]);
    case 10: return find(PadSlot, DSPCnt[p][2]);
    case 13: return find(OutputSlot, DSPCnt[p][1]);
    default: return std::nullopt;
    }
}

} // namespace Alg_Fun_Module
