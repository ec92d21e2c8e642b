#pragma once

#include <QString>

#include <array>

namespace GEN_StrLayer_Module {

// The layer parameter shown in each of the layer mixer's five value rows.
inline std::array<int, 5> PARAMLAY{};

// The layer-parameter catalogue, by parameter number 0 to 500: each
// parameter's name (empty for numbers without one) and its lowest and highest
// value. Filled once when the catalogue is loaded.
inline constexpr int CatalogueLast = 500;
inline std::array<QString, CatalogueLast + 1> LR_Label{};
inline std::array<int, CatalogueLast + 1> LR_Min{};
inline std::array<int, CatalogueLast + 1> LR_Max{};

} // namespace GEN_StrLayer_Module
