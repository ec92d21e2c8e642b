#pragma once

#include <array>

// Layer editing state shared by the layer windows and commands.
namespace Layer_Module {

// Room for every layer a program can hold (0 to 32).
inline constexpr int LayerSlots = 33;

// Each layer's solo and mute state as the editor last set them, by channel
// (0..15) and layer.
inline std::array<std::array<bool, LayerSlots>, 16> SoloL_ON{};
inline std::array<std::array<bool, LayerSlots>, 16> MuteL_ON{};

} // namespace Layer_Module
