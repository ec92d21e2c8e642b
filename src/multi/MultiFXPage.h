#pragma once

#include <array>

// The multi effects page's layout rules that need no window: its drawn
// entries, the per-zone rows, and how wide the zone strips are for the
// multi's zone count.
namespace MultiFXPage {

inline constexpr int Zones = 16;

// Per-zone entries: base + zone index.
inline constexpr int AllocationBase = 3000;
inline constexpr int Aux1RouteBase = 3100;
inline constexpr int Aux2RouteBase = 3200;
inline constexpr int Aux1SendBase = 3300;
inline constexpr int Aux2SendBase = 3400;

// The two override blocks: the switch, and what it shows or hides.
inline constexpr int Aux1OverrideId = 3167;
inline constexpr int Aux2OverrideId = 3169;
inline constexpr std::array<int, 3> Aux1OverrideFields = {3162, 3171, 3174};
inline constexpr std::array<int, 3> Aux2OverrideFields = {3164, 3173, 3175};
inline constexpr int AuxFXChannelId = 1022;

// The page's own drawn entries, in hit and paint order.
inline constexpr std::array<int, 9> DrawnIds = {3162, 3164, 3167, 3169, 3174, 3175, 3171, 3173, 1022};

// The allocation strip and the two send rows end after the last zone in
// use: 58.5 pixels a zone, taken in single precision and cut to whole pixels
// toward zero.
inline int StripWidth(int zones)
{
    const float width = float(zones) * 58.5f;
    return int(width);
}

} // namespace MultiFXPage
