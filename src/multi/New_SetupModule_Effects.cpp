#include "multi/New_SetupModule.h"
#include "multi/SetupRows.h"

#include <array>
#include <string>

namespace {

constexpr int Zones = 16;

// One row of per-zone entries: id = base + zone index.
struct PerZoneRow {
    int base;
    int min;
    int max;
    int group;
    int format;
    int labelWidth;
};

// Allocation, aux 1 and aux 2 routing, aux 1 and aux 2 level, and three rows
// no page shows (the third sends the zone's effect output).
constexpr PerZoneRow PerZoneRows[] = {
    {3000, 0, 1, 13, 100, 40},   {3100, 0, 2, 19, 117, 40},   {3200, 0, 2, 25, 117, 40},
    {3300, -1, 100, 17, 69, 50}, {3400, -1, 100, 23, 69, 50}, {3500, -1, 127, 15, 100, 40},
    {3600, -1, 127, 21, 100, 40}, {3700, -1, 127, 46, 100, 40},
};

std::string zoneCaption(int base, int z)
{
    const std::string number = std::to_string(z + 1);
    switch (base) {
    case 3000:
    case 3100:
        return number;
    case 3200:
        return "1";
    case 3300:
        return "AUX 1";
    case 3400:
        return z < 4 ? "AUX 2 chn 1" : "AUX 2";
    case 3500:
        return "AUX 1 chn " + number;
    case 3600:
        return "AUX 2 chn " + number;
    default:
        return "Out  " + number;
    }
}

constexpr SetupPlace overrideBox(int left, int top, int width, int labelWidth, bool bevel, int sliderSize)
{
    return {left, top, width, 32, true, 1, {ControlKind::ValueBox, labelWidth, 0, bevel, true, sliderSize}};
}

using SetupRows::row;

// The two aux overrides, in pairs: whether the multi overrides the aux, and
// while it does the chain, the output and the modulation source.
constexpr int Aux1Top = 72;
constexpr int Aux2Top = 238;
constexpr SetupRow OverrideRows[] = {
    row(3167, "Override", 0, 1, 27, 102, overrideBox(70, Aux1Top, 50, 50, false, 0)),
    row(3169, "Override", 0, 1, 31, 102, overrideBox(70, Aux2Top, 50, 50, false, 0)),
    row(3162, "Chain", 0, 8100, 27, 101, overrideBox(130, Aux1Top, 160, 160, true, 0)),
    row(3164, "Chain", 0, 8100, 31, 101, overrideBox(130, Aux2Top, 160, 160, true, 0)),
    row(3171, "Output", 0, 2, 29, 122, overrideBox(300, Aux1Top, 50, 50, false, 1)),
    row(3173, "Output", 0, 2, 33, 122, overrideBox(300, Aux2Top, 50, 50, false, 1)),
    row(3174, "Mod Override", 0, 255, 27, 103, overrideBox(370, Aux1Top, 130, 130, true, 0)),
    row(3175, "Mod Override", 0, 255, 31, 103, overrideBox(370, Aux2Top, 130, 130, true, 0)),
};

} // namespace

namespace New_SetupModule {

void Initialize_QVSST_effect()
{
    SetupRows::Create(MLT_MFX, 3000, 3015);
    SetupRows::Create(MLT_MFX, 3162, 3175);
    for (int start = 3100; start <= 3700; start += 100)
        SetupRows::Create(MLT_MFX, start, start + Zones - 1);

    // Every zone's entries are visible: the pages show as many as the multi
    // has zones, and an invisible entry would be drawn there but never hit.
    for (int z = 0; z < Zones; ++z) {
        std::array<std::string, std::size(PerZoneRows)> captions;
        std::array<SetupRow, std::size(PerZoneRows)> rows;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const PerZoneRow& r = PerZoneRows[i];
            captions[i] = zoneCaption(r.base, z);
            rows[i] = row(r.base + z, captions[i].c_str(), r.min, r.max, r.group, r.format,
                          overrideBox(9 + 60 * z, 7, 40, r.labelWidth, false, 0));
        }
        SetupRows::SetUpComputed(MLT_MFX, rows);
    }
    SetupRows::SetUpComputed(MLT_MFX, OverrideRows);
}

} // namespace New_SetupModule
