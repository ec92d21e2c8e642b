#pragma once

#include "model/NQ4ProgClass.h"

#include <array>

// Layer editing state shared by the layer windows and commands.
namespace Layer_Module {

inline constexpr int LayerSlots = NQ4ProgClass::LayerSlots;

// Each layer's solo and mute state as the editor last set them, by channel
// (0..15) and layer.
inline std::array<std::array<bool, LayerSlots>, 16> SoloL_ON{};
inline std::array<std::array<bool, LayerSlots>, 16> MuteL_ON{};

} // namespace Layer_Module
