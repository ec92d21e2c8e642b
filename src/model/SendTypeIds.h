#pragma once

// Program-common ids of aux 1's and aux 2's send type (bits 1 and 2 of common
// block byte 83). A changed type clears its send level, which lies
// LevelOffset below it (86, 87). Kept apart from the program classes, so
// that the change handlers and the mixer that follow a send type include no
// object class for two numbers.
namespace SendTypeIds {
inline constexpr int Aux1 = 176;
inline constexpr int Aux2 = 177;
inline constexpr int LevelOffset = 90;
} // namespace SendTypeIds
