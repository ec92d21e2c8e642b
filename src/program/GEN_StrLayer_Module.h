#pragma once

#include <array>

namespace GEN_StrLayer_Module {

// The layer parameter shown in each of the layer mixer's five value rows.
inline std::array<int, 5> PARAMLAY{};

} // namespace GEN_StrLayer_Module
