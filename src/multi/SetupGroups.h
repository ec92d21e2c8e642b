/*
 * Gives the integer codes that setup rows carry as their group, so an edit can be told apart by
 * the kind of entry it touches. The values are distinct but have gaps, so they work as labels and
 * not as array indexes.
 */
#pragma once

// The group codes of multi entries: what the change handler does with an edit.
namespace SetupGroup {
// No code is 0, the group a block's Field rows hold until SetupBlocks::Rows fills in the page's.
inline constexpr int None = 1;
inline constexpr int Base = 3;
inline constexpr int Tempo = 4;
inline constexpr int Compressor = 5;
inline constexpr int Wheels = 7;
inline constexpr int EQ = 9;
inline constexpr int EQCompBar = 11;
inline constexpr int FXAllocation = 13;
inline constexpr int FXUnused1 = 15;
inline constexpr int Aux1Level = 17;
inline constexpr int Aux1Route = 19;
inline constexpr int FXUnused2 = 21;
inline constexpr int Aux2Level = 23;
inline constexpr int Aux2Route = 25;
inline constexpr int Aux1Override = 27;
inline constexpr int Aux1OverrideOutput = 29;
inline constexpr int Aux2Override = 31;
inline constexpr int Aux2OverrideOutput = 33;
inline constexpr int Riff = 35;
inline constexpr int Sliders = 37;
inline constexpr int Switches = 39;
inline constexpr int PedalSwitches = 41;
inline constexpr int Zone = 43;
inline constexpr int FXOutput = 46;
inline constexpr int Pressure = 70;
inline constexpr int Keys = 111;
inline constexpr int PedalCC = 441;
} // namespace SetupGroup
