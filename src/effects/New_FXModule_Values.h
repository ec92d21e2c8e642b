#pragma once

#include <array>

// The stored effect values that the effect parameter controls show (the
// algorithm of each modulation row's box, MOD_BoxFXID, is in New_FXModule.h).
namespace New_FXModule {

// Modulation rows: 30 rows each of box (0..29), parameter (30..59), adjust
// (60..89), source (90..119) and depth (120..149).
inline std::array<int, 150> QVS_FXM{};
// Function, LFO and ASR settings by entry.
inline std::array<int, 501> QVS_FXF{};
// Effect box parameters by box (0..15) and parameter index (0..70).
inline std::array<std::array<int, 71>, 16> QVS_FXR{};

} // namespace New_FXModule
