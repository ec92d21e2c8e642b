#pragma once

#include "model/NQ4ProgClass.h"

#include <QString>

#include <array>

// Layer editing state shared by the layer windows and commands.
namespace Layer_Module {

inline constexpr int LayerSlots = NQ4ProgClass::LayerSlots;

// Each layer's solo and mute state as the editor last set them, by channel
// (0..15) and layer.
inline std::array<std::array<bool, LayerSlots>, 16> SoloL_ON{};
inline std::array<std::array<bool, LayerSlots>, 16> MuteL_ON{};

// The display text of a layer parameter value by format number (normally the
// layer parameter id). No format has a text of its own yet, so every value
// shows in decimal.
inline QString Let_Layer_Label(int /*channel*/, int /*layer*/, int /*format*/, int value)
{
    return QString::number(value);
}

} // namespace Layer_Module
