#pragma once

#include <array>
#include <optional>

class LayerIntClass;

// Layer parameter messages: one edited layer value of the program edited on a
// channel goes to the keyboard as one parameter message on page 2, with the
// layer index on controller 111.
namespace NRPN_Module {

inline constexpr int PageLayer = 2;
inline constexpr int LayerIdCount = 513;

// Segment (controller 112), instance (113) and parameter (114) of each layer
// parameter id; an id with segment and parameter both 0 has no message.
inline std::array<int, LayerIdCount> NR_LAY_S{};
inline std::array<int, LayerIdCount> NR_LAY_I{};
inline std::array<int, LayerIdCount> NR_LAY_P{};
// Whether the three tables have been filled.
inline bool LayerSetNRPN = false;

// Fills the three tables; running it again writes the same values.
void Set_Layer_NRPN();

// Whether the address is an envelope time: segment 9, instance 0 to 2, an
// even parameter 2 to 14.
bool Exception_Env(int segment, int instance, int parameter);

// Sends layer parameter `id` of layer `layer` (0 to 32) of the program edited
// on `channel`. True when a message went out; false, sending nothing, when
// the id has no message or the value cannot be sent (no such channel,
// program or layer, a layer record lacking the byte a shared value keeps
// bits of, a pedal switch other than 0 or 1, a value outside -8192 to 8191).
bool Send_NRPN_Layer(int channel, int layer, int id, int value);

// For an id the keyboard keeps in one value with others (or sends in a form
// of its own that both the normal and the organ-mode sender use), the id
// whose address carries it and the whole value rebuilt from the layer's
// current values. Empty for any other id.
struct LayerValue {
    int id;
    int value;
    bool sendable; // false: the layer's record or a switch value forbids it
};
std::optional<LayerValue> SharedLayerValue(const LayerIntClass& layer, int id, int value);

} // namespace NRPN_Module
