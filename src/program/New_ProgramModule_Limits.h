#pragma once

#include <array>
#include <climits>

// The limits of the parameters whose range depends on other values of the
// same program: the shown range of layer parameters 2, 218, 278 and 279 by
// channel and layer, of common parameters 86 and 87 and of the organ
// drawbars (8) by channel. The program editing logic fills them from the edited program;
// NoLimit marks a limit not known yet, which leaves a control's range alone.
namespace New_ProgramModule {

inline constexpr int NoLimit = INT_MIN;

using LayerLimits = std::array<std::array<int, 33>, 16>;
using ChannelLimits = std::array<int, 16>;

inline LayerLimits filledLayerLimits()
{
    LayerLimits limits;
    for (auto& row : limits)
        row.fill(NoLimit);
    return limits;
}

inline ChannelLimits filledChannelLimits()
{
    ChannelLimits limits;
    limits.fill(NoLimit);
    return limits;
}

inline LayerLimits PRG_LAY_MIN_2 = filledLayerLimits();
inline LayerLimits PRG_LAY_MAX_2 = filledLayerLimits();
inline LayerLimits PRG_LAY_MIN_218 = filledLayerLimits();
inline LayerLimits PRG_LAY_MAX_218 = filledLayerLimits();
inline LayerLimits PRG_LAY_MAX_278 = filledLayerLimits();
inline LayerLimits PRG_LAY_MAX_279 = filledLayerLimits();
inline ChannelLimits PRG_COM_MAX_86 = filledChannelLimits();
inline ChannelLimits PRG_COM_MAX_87 = filledChannelLimits();
inline ChannelLimits PRG_DW6_MAX_8 = filledChannelLimits();

} // namespace New_ProgramModule
